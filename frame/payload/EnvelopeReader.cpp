/*
 * Parses an envelope once with a fixed query tree, then turns each Nutzdatenblock into a payload
 * block whose header values come from that parse and whose payload bytes go to the run time's
 * reader. readNutzdaten drives the loop, and readXml wraps leseBlock for a single block so that
 * its exceptions become result codes. The blocks collect in a local list, which the request
 * receives only after the last one was read. The DatenTeil bytes, by contrast, are set on the
 * request before the first block is looked at and stay set when a later block fails.
 */
#include "frame/payload/EnvelopeReader.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "frame/WruLoggerAdapter.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUKoluDaten.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/payload/WRUQErklDaten.h"
#include "frame/payload/WruSteuerungsInformation.h"
#include "host/IProgress.h"
#include "host/IRequest.h"
#include "runtime/control/XMLException.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IXMLReader.h"
#include "util/Conversions.h"
#include "util/xml/XmlParser.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace tarq::wru2 {

namespace iface = plugin2::iface;
namespace xml = util::xml;

namespace {

constexpr std::uint32_t kLesePhase = 10;

// Positions of the queries within their parents, in the order they are added.
constexpr std::size_t kBloecke = 0;
constexpr std::size_t kDatenTeil = 1;
// These two count within one Nutzdatenblock, not within the document, so they start again at 0. A
// change in the order of the addQuery calls below has to be made here as well.
constexpr std::size_t kKopf = 0;
constexpr std::size_t kNutzdaten = 1;
// Must follow the path list in envelopeQueries: kTicket is 1 because NutzdatenTicket[1] is the
// second path there. A path inserted in the middle without its enumerator shifts every value after
// it.
enum KopfWert : std::size_t {
    kVersion,
    kTicket,
    kEmpfaenger,
    kEmpfaengerId,
    kProduktName,
    kProduktVersion,
    kDatenLieferant,
    kZusatzInfo,
};

// Built once: the tree is the same for every envelope.
const xml::XmlQuery& envelopeQueries() {
    // A function-local static is initialised once even when several threads arrive together; later
    // calls only return the reference.
    static const xml::XmlQuery root = [] {
        constexpr auto kAlle = xml::XmlQuery::kUnlimited;
        xml::XmlQuery kopf("NutzdatenHeader", kAlle);
        for (const char* pfad : {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id",
                                 "Hersteller[1]/ProduktName[1]", "Hersteller[1]/ProduktVersion[1]",
                                 "DatenLieferant[1]", "Zusatz/Info"}) {
            kopf.addQuery(xml::XmlQuery(pfad, kAlle));
        }
        xml::XmlQuery bloecke("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock", kAlle);
        bloecke.addQuery(kopf);
        // Carries no [1], because readNutzdaten counts the matches to refuse a block with two or
        // more payload elements.
        bloecke.addQuery(xml::XmlQuery("Nutzdaten", kAlle));
        xml::XmlQuery wurzel;
        wurzel.addQuery(bloecke);
        // Selects the section itself, beside the query for its blocks, so that its raw bytes can
        // be fetched as one range through kDatenTeil.
        wurzel.addQuery(xml::XmlQuery("/Mirtak[1]/DatenTeil[1]", kAlle));
        return wurzel;
    }();
    return root;
}

// The host's progress object for one read, released with the read; absent when
// the host offers none.
class Fortschritt {
public:
    explicit Fortschritt(iface::IHostObject* host) {
        // Without a factory progress_ stays null, and both melde and the destructor then do
        // nothing.
        if (const iface::ProgressFactory factory = getProgressFactory()) progress_ = factory(host);
    }
    ~Fortschritt() {
        if (progress_) progress_->release();
    }
    // A copy would release the same progress object a second time.
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    void melde(std::size_t erledigt, std::size_t gesamt) {
        if (progress_) {
            progress_->report(kLesePhase, static_cast<std::uint32_t>(erledigt), static_cast<std::uint32_t>(gesamt));
        }
    }

private:
    iface::IProgress* progress_ = nullptr;
};

// Positions in XPath count from 1, so the caller passes its loop index plus one: index 1 becomes
// nummer 2 and gives /Mirtak[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1].
std::string blockPfad(std::size_t nummer) {
    return "/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[" + util::toString(nummer) + "]/Nutzdaten[1]";
}

// A ParseException from one of the lookups leaves the block partly filled; readNutzdaten catches
// it and gives the block up.
void leseKopf(const xml::XmlResultSet& kopf, WRUDaten& block) {
    block.setNutzdatenTicket(kopf.getWert(kTicket));
    block.setHeaderVersion(kopf.getWert(kVersion));
    block.setEmpfaenger(kopf.getWert(kEmpfaenger));
    block.setEmpfaengerId(kopf.getWert(kEmpfaengerId));
    block.setProduktName(kopf.getWert(kProduktName));
    block.setProduktVersion(kopf.getWert(kProduktVersion));
    block.setDatenLieferant(kopf.getWert(kDatenLieferant));
    // The Zusatz/Info path has no position, so a header may supply several texts, and each is
    // appended.
    for (const std::string& info : kopf.getWerte(kZusatzInfo)) block.addZusatzInfo(info);
}

// The scratch Kolu data and the "alias" values become the block's own.
void uebernehmeSteuerfallDaten(WRUDaten& block, const WRUKoluDaten& kolu, const WRUDaten& alias) {
    block.setKoluDaten(kolu);
    // readNutzdaten creates a WRUQErklDaten whenever the flag is set, so the cast fails only when
    // a direct caller of readXml pairs the flag with another block type. The Kolu data has been
    // stored by then.
    auto* steuerfall = dynamic_cast<WRUQErklDaten*>(&block);
    if (steuerfall == nullptr) {
        logText(log::kError, "Nutzdaten liegen nicht im erwartetem Typ vor.");
        return;
    }
    const std::unique_ptr<mirtakrules_51_0::IDatenIterator> it(alias.createIterator());
    // A number already stored for an address makes setPrivateKennnummer throw; the exception
    // passes through leseBlock and becomes kAllgemeinerFehler in readXml.
    for (; it->hasNext(); it->next()) steuerfall->setPrivateKennnummer(*it->getIdentifier(), it->getWert());
}

ResultCode leseBlock(iface::IHostObject* host, const std::string& text, mirtakrules_51_0::IXMLReader& reader,
                     WRUDaten& block, bool qxmlSteuerfall) {
    // The scratch targets are new for each block, so nothing carries over from the one before.
    WruSteuerungsInformation steuerung;
    std::map<std::string, std::string> reserviert;
    WRUDaten alias("");
    WRUKoluDaten kolu;
    // Holds the addresses of the locals above and of the block, so it must not be used after this
    // call.
    mirtakrules_51_0::LeseZiele ziele{&steuerung, &block, &reserviert, &alias, &kolu};
    std::vector<std::pair<std::string, std::string>> fehler;
    WruLoggerAdapter logger(host);

    logText(log::kDetail, "Beginne einlesen XML...");
    reader.read(text, ziele, &logger, &fehler);
    // Runs before the error list is checked: a block with read errors is still completed, and only
    // the result code tells the caller to discard it.
    if (qxmlSteuerfall) uebernehmeSteuerfallDaten(block, kolu, alias);
    block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
    logText(log::kDetail, "Ende einlesen XML.");
    block.setNutzdatenVersion(steuerung.getVersion());
    block.setNutzdatenArt(steuerung.getName());

    // The reader can fail in two ways: entries in this list, which end in a code here, and
    // exceptions, which readXml handles.
    if (fehler.empty()) return result::kOk;
    logMessage(log::kError, "Das Einlesen durch den WRU-Reader hat ", fehler.size(), " Fehler geliefert: ");
    for (const auto& [code, text] : fehler) {
        logMessage(log::kError, "Einlesefehler: Code ", code, "; Text \"", text, "\"");
    }
    return result::kNutzdatenblockUnlesbar;
}

}  // namespace

ResultCode readXml(iface::IHostObject* host, const char* nutzdaten, std::size_t laenge, std::size_t blockNummer,
                   mirtakrules_51_0::IXMLReader& reader, WRUDaten& block, bool qxmlSteuerfall) {
    const ScopeTrace trace(log::kDetail, "tarq::wru2::readXml");
    logText(log::kDetail, "nutzdatenIdx=" + util::toString(blockNummer));
    // Whatever a block's read throws ends this block's read with a code; the
    // failure is the exception itself, whatever its text says.
    try {
        // The copy of the payload bytes is made inside the try, so a failed allocation also ends
        // as kAllgemeinerFehler.
        return leseBlock(host, std::string(nutzdaten, laenge), reader, block, qxmlSteuerfall);
    } catch (const mirtakrules_51_0::XMLException& e) {
        // Without this handler an XMLException would land in one of the two below and be answered
        // with kAllgemeinerFehler instead.
        logMessage(log::kError, "XMLException aufgetreten, Nachricht: ", e.what());
        return result::kNutzdatenblockUnlesbar;
    } catch (const std::exception& e) {
        logMessage(log::kError, "Laufzeitfehler aufgetreten, Nachricht: ", e.what());
        return result::kAllgemeinerFehler;
    } catch (...) {
        logText(log::kError, "Laufzeitfehler aufgetreten, Nachricht: unbekannte Ausnahme");
        return result::kAllgemeinerFehler;
    }
}

// The checks go from the whole to the part, and the first failure decides the code. If the second
// of three blocks fails, the first has been read but the request still gets no list.
ResultCode readNutzdaten(iface::IHostObject* host, iface::IRequest& request, mirtakrules_51_0::IXMLReader* reader,
                         bool qxmlSteuerfall) {
    const ScopeTrace trace(log::kSummary, "tarq::wru2::readNutzdaten");
    const xml::XmlQuery& queries = envelopeQueries();
    logText(log::kSummary, "Lese DatenTeil...");
    const std::string& envelope = request.getEnvelope();
    const xml::XmlResultSet dokument =
        xml::parseDocument(envelope.data(), envelope.size(), queries, "", nullptr, "UTF-8");
    if (dokument.hatFehler()) {
        logMessage(log::kError, "Fehler beim Lesen der XML-Daten: ", dokument.getFehlertext());
        return result::kNutzdatenblockUnlesbar;
    }
    const char* datenTeil = nullptr;
    std::uint64_t datenTeilLaenge = 0;
    if (!dokument.getRohdaten(kDatenTeil, datenTeil, datenTeilLaenge)) {
        logText(log::kError, "Keinen DatenTeil in den XML-Daten gefunden");
        return result::kKeinDatenTeil;
    }
    request.setDatenTeil(datenTeil, static_cast<std::size_t>(datenTeilLaenge));

    const std::vector<xml::XmlResultSet> bloecke = dokument.getResultSets(kBloecke);
    if (bloecke.empty()) {
        logText(log::kError, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return result::kNutzdatenblockUnlesbar;
    }
    Fortschritt fortschritt(host);
    auto liste = std::make_unique<WRUNutzdatenListe>();
    const std::size_t n = bloecke.size();
    for (std::size_t i = 0; i < n; ++i) {
        const xml::XmlResultSet& satz = bloecke[i];
        // Two or more elements get a code of their own here; a block with none passes this test
        // and fails at getRohdaten below.
        if (satz.getAnzahl(kNutzdaten) >= 2) {
            logMessage(log::kError, "Mehrere Nutzdaten-Elemente innerhalb des ", i + 1, ". Nutzdatenblocks gefunden");
            return result::kMehrereNutzdaten;
        }
        const xml::XmlResultSet kopf = satz.getResultSet(kKopf);
        std::unique_ptr<WRUDaten> block;
        if (qxmlSteuerfall)
            block = std::make_unique<WRUQErklDaten>();
        else
            block = std::make_unique<WRUDaten>(blockPfad(i + 1));
        try {
            leseKopf(kopf, *block);
        } catch (const xml::XmlResultSet::ParseException& e) {
            logMessage(log::kError, "Fehler beim Einlesen des XML-Daten: ", e.what(), e.path);
            return result::kNutzdatenblockUnlesbar;
        }
        const char* nutzdaten = nullptr;
        std::uint64_t laenge = 0;
        if (!satz.getRohdaten(kNutzdaten, nutzdaten, laenge)) {
            logMessage(log::kError, "Kein Nutzdaten-Element innerhalb des ", i + 1, ". Nutzdatenblock gefunden");
            return result::kNutzdatenblockUnlesbar;
        }
        // Reports the blocks finished so far, before this one is read: with three blocks the host
        // is told 0, 1 and 2 of 3, and the call after the loop adds 3 of 3.
        fortschritt.melde(i, n);
        // Tested this late, a missing reader does not hide envelope errors: a missing DatenTeil or
        // a faulty first header is still answered with its own code.
        if (reader == nullptr) {
            logText(log::kError, "Kein WRU-Reader vorhanden");
            return result::kKeinLeser;
        }
        logText(log::kSummary, "Lese mit WRU-XML Reader");
        const ResultCode code =
            readXml(host, nutzdaten, static_cast<std::size_t>(laenge), i + 1, *reader, *block, qxmlSteuerfall);
        if (code != result::kOk) return code;
        liste->add(std::move(block));
    }
    // release gives up the local ownership, so from here on the list is the request's concern.
    request.setNutzdaten(liste.release());
    fortschritt.melde(n, n);
    return result::kOk;
}

}  // namespace tarq::wru2
