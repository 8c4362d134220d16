/*
 * Parses a payload with a Xerces SAX2 parser and lets QXMLNutzdatenHandler, which receives the
 * parser's events, fill the caller's targets. QXMLReader::read sets up parser and handler, feeds
 * the payload as one or more byte buffers and turns whatever the parse throws into the runtime's
 * own XMLException. After a parse that went through, a logger in debug mode also gets the stored
 * addresses as a test-case text. Parser, handler and input live for one call, so only the
 * constructor's settings last between reads.
 */
#include "runtime/data/QXMLReader.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "runtime/control/ILogger.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/control/XMLException.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IIdentifier.h"
#include "runtime/data/ISteuerungsInformation.h"
#include "runtime/data/MemBufSequenceInputSource.h"
#include "runtime/data/detail/QXMLNutzdatenHandler.h"
#include "util/Conversions.h"

namespace mirtakrules_51_0 {

namespace xc = xercesc;

namespace {

constexpr char kEinbettungAnfang[] = "<Nutzdaten>";
constexpr char kEinbettungEnde[] = "</Nutzdaten>";

const XMLByte* bytes(const char* text) { return reinterpret_cast<const XMLByte*>(text); }

// A payload's qXML declares no entities of its own; the limit stops a hostile
// payload's entities from expanding without bound.
constexpr XMLSize_t kEntityExpansionLimit = 100;

std::unique_ptr<xc::SAX2XMLReader> erzeugeParser(xc::SecurityManager& sicherheit) {
    std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager));
    // Without validation the parser needs no grammar for the payload and checks only that it is
    // well-formed.
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    // This feature and the next keep the parser from opening external entities by default and from
    // loading an external DTD that a payload names.
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    sicherheit.setEntityExpansionLimit(kEntityExpansionLimit);
    // The parser keeps this pointer and makes no copy, so the caller's manager has to outlive the
    // parser.
    parser->setProperty(xc::XMLUni::fgXercesSecurityManager, &sicherheit);
    return parser;
}

// A part without an index gets an empty text, so adressText prints empty brackets for it instead
// of reading past the vector.
std::string indexPart(const std::vector<std::int32_t>& indizes, std::size_t k) {
    return k < indizes.size() ? tarq::util::toString(indizes[k]) : std::string();
}

// The address as the test-case dump names a field: "/[usb]" and every path part
// with its index in brackets; with two indices and a deeper path only the first
// and the last part carry one.
std::string adressText(const IIdentifier& adresse) {
    std::vector<std::string> teile;
    const std::string& pfad = adresse.getPfad();
    if (!pfad.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t ende = pfad.find('/', start);
            // On the last part ende is npos, and substr cuts the overlong count at the end of the
            // path.
            teile.push_back(pfad.substr(start, ende - start));
            if (ende == std::string::npos) break;
            start = ende + 1;
        }
        // A leading slash produces an empty first part; dropping it makes "/a/b" and "a/b" give
        // the same parts.
        if (teile.front().empty()) teile.erase(teile.begin());
    }
    const std::vector<std::int32_t>& indizes = adresse.getIndizes();
    const std::size_t n = indizes.size();
    const std::size_t m = teile.size();
    std::string text = "/[";
    if (adresse.getUsb() != -2) text += tarq::util::toString(adresse.getUsb());
    text += "]";
    // For path "/a/b/c" with indices 1 and 2 and no sub-area the result is "/[]/a[1]/b[]/c[2]".
    if (n == 2 && m > 2) {
        text += "/" + teile.front() + "[" + indexPart(indizes, 0) + "]/";
        for (std::size_t k = 1; k + 1 < m; ++k) text += teile[k] + "[]/";
        return text + teile.back() + "[" + indexPart(indizes, 1) + "]";
    }
    // Running to the larger count keeps surplus indices visible: they appear as brackets behind an
    // empty name.
    for (std::size_t k = 0; k < std::max(n, m); ++k) {
        text += "/" + (k < m ? teile[k] : std::string()) + "[" + indexPart(indizes, k) + "]";
    }
    return text;
}

// The dump is only a debugging aid, so a standard exception raised while building it is logged and
// does not fail a read that has already succeeded.
void schreibeTestfall(const ISteuerungsInformation& info, const IDaten& daten, ILogger& logger) {
    const std::string art = info.getName();
    const std::string version = info.getVersion();
    const std::string praefix = "Ergebnis des qXML-Readers (" + art + "_" + version + "): ";
    try {
        std::string text = "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut qXML-Reader: " +
                           art + "-" + version + "\" methodName=\"checkAll\"><Daten>";
        const std::unique_ptr<IDatenIterator> it(daten.createIterator());
        // Only the addresses go into the text; the stored values are left out.
        for (; it->hasNext(); it->next()) text += "<Feld name=\"" + adressText(*it->getIdentifier()) + "\"/>";
        text += "</Daten><Ergebnis></Ergebnis></Testfall>";
        logger.info(praefix + text);
    } catch (const std::exception& e) {
        logger.info(praefix + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: " + e.what());
    }
}

// The parser's message in UTF-8; one that cannot be converted is left out.
std::string nachricht(const QXMLNutzdatenHandler& handler, const XMLCh* text) {
    try {
        return handler.transcoder().toUtf8(text);
    } catch (...) {
        return {};
    }
}

}  // namespace

QXMLReader::QXMLReader(std::string datenartName, std::string wurzelElementName, bool wurzelImPfad,
                       std::string pfadWurzelName, bool nutzdatenEinbetten, bool koluDatenLesen)
    : datenartName_(std::move(datenartName)),
      wurzelElementName_(std::move(wurzelElementName)),
      wurzelImPfad_(wurzelImPfad),
      pfadWurzelName_(std::move(pfadWurzelName)),
      nutzdatenEinbetten_(nutzdatenEinbetten),
      koluDatenLesen_(koluDatenLesen) {}

QXMLReader::QXMLReader(bool wurzelImPfad) : QXMLReader("", "", wurzelImPfad, "", false, false) {}

void QXMLReader::read(const std::string& nutzdaten, LeseZiele& ziele, ILogger* logger,
                      std::vector<std::pair<std::string, std::string>>* fehler) {
    if (nutzdaten.empty()) throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    // A caller without a logger gets the silent one, so no value is lost to a crash.
    LoggerImpl stumm;
    if (logger == nullptr) logger = &stumm;
    // Declared before the parser so that it is destroyed after it, since the parser holds a
    // pointer to it.
    xc::SecurityManager sicherheit;
    const std::unique_ptr<xc::SAX2XMLReader> parser = erzeugeParser(sicherheit);
    QXMLNutzdatenHandler handler(
        ziele, QXMLLeseEinstellung{datenartName_, wurzelElementName_, wurzelImPfad_, pfadWurzelName_, koluDatenLesen_},
        logger, fehler);
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);

    MemBufSequenceInputSource eingabe("");
    // XML allows a single root element, so the wrapper lets a payload of several sibling elements
    // parse as one document. The minus one leaves out the terminating zero, which is not a legal
    // XML character.
    if (nutzdatenEinbetten_) eingabe.appendBuffer(bytes(kEinbettungAnfang), sizeof(kEinbettungAnfang) - 1);
    eingabe.appendBuffer(bytes(nutzdaten.data()), nutzdaten.size());
    if (nutzdatenEinbetten_) eingabe.appendBuffer(bytes(kEinbettungEnde), sizeof(kEinbettungEnde) - 1);

    // The read fails whenever the parse threw, whatever the exception's text: an
    // empty message must not pass for success.
    bool gescheitert = true;
    std::string fehlertext;
    try {
        parser->parse(eingabe);
        // Reached only when parse returned normally; each handler below leaves the flag set and
        // merely supplies a text.
        gescheitert = false;
    } catch (const xc::XMLException& e) {
        fehlertext = nachricht(handler, e.getMessage());
    } catch (const xc::SAXParseException& e) {
        fehlertext = nachricht(handler, e.getMessage());
    } catch (...) {
        fehlertext = "Unexpected Exception\n";
    }
    // The unqualified name is the runtime's exception type, not the Xerces one caught above, so
    // callers need not know the parser library.
    if (gescheitert) throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: " + fehlertext);
    // Runs after the failure check, so the targets of a failed parse are not dumped.
    if (logger->isDebugMode()) schreibeTestfall(*ziele.steuerungsInformation, *ziele.daten, *logger);
}

}  // namespace mirtakrules_51_0
