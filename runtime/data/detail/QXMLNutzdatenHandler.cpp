/*
 * Turns the SAX events of one payload into stored leaf values. startElement reads the attributes
 * and pushes the element, characters gathers its text, and endElement stores that text if no child
 * came in between, then pops. push and pop keep the element, index, counter-start and path-length
 * stacks at equal height and the path text in step with them. Faults in the payload's attributes
 * go to the error list as codes, while the parser's own messages go to the logger.
 */
#include "runtime/data/detail/QXMLNutzdatenHandler.h"

#include <cctype>
#include <locale>
#include <string_view>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "runtime/control/ILogger.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IKoluDaten.h"
#include "runtime/data/ISteuerungsInformation.h"
#include "runtime/data/QXMLIdentifierImpl.h"
#include "util/Conversions.h"

namespace mirtakrules_51_0 {

namespace xc = xercesc;

namespace {

constexpr const XMLCh* kNutzdaten = u"Nutzdaten";
constexpr const XMLCh* kAnhaenge = u"Anhaenge";
constexpr const char* kAnhaengeName = "Anhaenge";
constexpr const XMLCh* kVersion = u"version";
constexpr const XMLCh* kArt = u"art";
constexpr const XMLCh* kAlias = u"alias";
constexpr const XMLCh* kReferenzId = u"referenzId";
constexpr const XMLCh* kKoluId = u"koluId";
constexpr const XMLCh* kVerifikationsId = u"verifikationsId";

bool gleich(const XMLCh* a, const XMLCh* b) { return xc::XMLString::equals(a, b); }

// Attributes of the schema-instance namespace, such as a schema location, are permitted on the
// root and must not count as unknown.
XMLSize_t anzahlXsiAttribute(const xc::Attributes& attrs) {
    XMLSize_t anzahl = 0;
    for (XMLSize_t k = 0; k < attrs.getLength(); ++k) {
        if (gleich(attrs.getURI(k), xc::SchemaSymbols::fgURI_XSI)) ++anzahl;
    }
    return anzahl;
}

std::string indexText(const std::vector<std::int32_t>& indizes) {
    std::string text = "[";
    for (std::size_t k = 0; k < indizes.size(); ++k) {
        if (k != 0) text += ",";
        text += tarq::util::toString(indizes[k]);
    }
    return text + "]";
}

}  // namespace

// The targets, logger and error list are borrowed and must outlive the handler. aliasDaten and
// koluDaten may be null; the other pointers are used without a check.
QXMLNutzdatenHandler::QXMLNutzdatenHandler(const LeseZiele& ziele, QXMLLeseEinstellung einstellung,
                                           ILogger* logger,
                                           std::vector<std::pair<std::string, std::string>>* fehlerListe)
    : pfad_("/"),
      daten_(ziele.daten),
      steuerungsInformation_(ziele.steuerungsInformation),
      aliasDaten_(ziele.aliasDaten),
      koluDaten_(ziele.koluDaten),
      logger_(logger),
      fehlerListe_(fehlerListe),
      einstellung_(std::move(einstellung)),
      adresse_("", {}) {
    // Room for the usual payload, so that a parse does not grow its stacks step by step.
    elementStapel_.reserve(32);
    indizes_.reserve(32);
    pfadLaengen_.reserve(32);
    zaehlerAnfang_.reserve(32);
    zaehler_.reserve(128);
    pfad_.reserve(256);
    // Numbered up front so that speichereBlatt can compare numbers instead of texts.
    anhaengeNummer_ = namen_.number(kAnhaengeName);
}

void QXMLNutzdatenHandler::melde(const QXMLReaderFehler& fehler) {
    std::string code = fehler.code;
    // The classic locale keeps the reported code independent of the global locale.
    if (!code.empty()) code[0] = std::tolower(code[0], std::locale::classic());
    fehlerListe_->emplace_back(std::move(code), fehler.text);
}

// Clears the target even when the attribute is absent, so no value of an earlier element remains.
// True with an empty text means present but empty.
bool QXMLNutzdatenHandler::attribut(const xc::Attributes& attrs, const XMLCh* name, std::string& wert) const {
    const XMLCh* text = attrs.getLength() == 0 ? nullptr : attrs.getValue(name);
    wert.clear();
    if (text == nullptr) return false;
    transcoder_.appendUtf8(wert, text, xc::XMLString::stringLen(text));
    return true;
}

// Adds up in erlaubt the attributes it knows and reports the root if it has more. With version,
// art and one schema location the limit is 3, so a fourth, unknown attribute is reported. The name
// comes from art if present, even when empty, then from the configured data type name, then from
// the element.
void QXMLNutzdatenHandler::starteWurzel(const std::string& name, const xc::Attributes& attrs,
                                        const std::string*& pfadName) {
    std::string version;
    std::string art;
    const bool hatVersion = attribut(attrs, kVersion, version);
    const bool hatArt = attribut(attrs, kArt, art);
    XMLSize_t erlaubt = 0;
    if (hatVersion) {
        steuerungsInformation_->setVersion(version);
        erlaubt = 1;
    }
    std::string art_;
    if (hatArt) {
        art_ = art;
        ++erlaubt;
    } else if ((einstellung_.wurzelImPfad || !einstellung_.wurzelElementName.empty()) &&
               !einstellung_.datenartName.empty()) {
        art_ = einstellung_.datenartName;
    } else {
        art_ = name;
    }
    // Reported only; the read goes on with the remaining attributes.
    if (!hatVersion || version.empty()) melde(kVersionNotSet);
    steuerungsInformation_->setName(art_);
    erlaubt += anzahlXsiAttribute(attrs);

    std::string koluId;
    std::string verifikationsId;
    const bool hatKoluId = attribut(attrs, kKoluId, koluId);
    const bool hatVerifikationsId = attribut(attrs, kVerifikationsId, verifikationsId);
    // Counted as permitted even when these ids are not being read.
    if (hatKoluId) ++erlaubt;
    if (hatVerifikationsId) ++erlaubt;
    if (einstellung_.koluDatenLesen && koluDaten_ != nullptr) {
        if (!koluId.empty()) koluDaten_->setKoluId(koluId);
        if (!verifikationsId.empty()) koluDaten_->setVerifikationsId(verifikationsId);
    }
    wurzelErwartet_ = false;
    if (attrs.getLength() > erlaubt) melde(kInvalidAttributesPresent);
    // Only the name used in paths is replaced; the name passed to setName above is unaffected.
    if (einstellung_.wurzelImPfad && name != kAnhaengeName && !einstellung_.pfadWurzelName.empty()) {
        pfadName = &einstellung_.pfadWurzelName;
    }
}

// Stores the version only when it is the element's sole attribute. The flags are cleared because
// startElement does not read them for this element, and those of an enclosing element would
// otherwise still stand.
void QXMLNutzdatenHandler::leseAnhaengeVersion(const xc::Attributes& attrs) {
    hatAlias_ = false;
    hatReferenzId_ = false;
    std::string version;
    if (!attribut(attrs, kVersion, version) || version.empty()) {
        melde(kAnhaengeVersionNotSet);
    } else if (attrs.getLength() > 1) {
        melde(kInvalidAttributesPresent);
    } else {
        steuerungsInformation_->setAnhaengeVersion(version);
    }
}

void QXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                        const xc::Attributes& attrs) {
    // Drops text that preceded a child, so mixed content never reaches a leaf.
    text_.clear();
    // A wrapper element, at any depth: neither stacked nor counted.
    if (gleich(localname, kNutzdaten)) return;
    // Holds until the next end event: if that is this element's own, it had no child and is a
    // leaf.
    ohneKind_ = true;
    name_.clear();
    transcoder_.appendUtf8(name_, localname, xc::XMLString::stringLen(localname));
    const std::string* pfadName = &name_;
    const bool anhaenge = gleich(localname, kAnhaenge);
    if (wurzelErwartet_) {
        starteWurzel(name_, attrs, pfadName);
        // A root outside the paths is neither stacked nor counted.
        if (!einstellung_.wurzelImPfad) return;
    } else if (!anhaenge) {
        hatAlias_ = attribut(attrs, kAlias, alias_);
        hatReferenzId_ = attribut(attrs, kReferenzId, referenzId_);
        const XMLSize_t erlaubt = (hatAlias_ ? 1 : 0) + (hatReferenzId_ ? 1 : 0);
        if (attrs.getLength() > erlaubt) melde(kInvalidAttributesPresent);
    }
    if (anhaenge) leseAnhaengeVersion(attrs);
    push(*pfadName);
}

// Searches only the counters of the current parent. Example: the first A gets index 1 and leaves
// the counters at [A=1] with its children starting at position 1. Two B inside it get 1 and 2.
// When A ends, the stack shrinks back to [A=1], so a second A gets 2 and its first B gets 1 again.
void QXMLNutzdatenHandler::push(const std::string& pfadName) {
    const std::uint32_t name = namen_.number(pfadName);
    const std::size_t anfang = zaehlerAnfang_.empty() ? 0 : zaehlerAnfang_.back();
    std::int32_t index = 1;
    auto it = zaehler_.begin() + static_cast<std::ptrdiff_t>(anfang);
    while (it != zaehler_.end() && it->first != name) ++it;
    if (it == zaehler_.end()) {
        zaehler_.emplace_back(name, 1);
    } else {
        index = ++it->second;
    }
    elementStapel_.push_back(name);
    indizes_.push_back(index);
    // Taken after the element's own counter was added, so that counter belongs to the parent's
    // range and survives pop.
    zaehlerAnfang_.push_back(zaehler_.size());
    // The document level is already "/", so the first name follows without another slash: "/A",
    // then "/A/B".
    if (pfad_.size() > 1) pfad_ += '/';
    pfad_ += pfadName;
    pfadLaengen_.push_back(pfad_.size());
}

void QXMLNutzdatenHandler::pop() {
    // Must read the start position before it is popped; this discards the children's counters
    // only.
    zaehler_.resize(zaehlerAnfang_.back());
    zaehlerAnfang_.pop_back();
    elementStapel_.pop_back();
    indizes_.pop_back();
    pfadLaengen_.pop_back();
    // Length 1 leaves the bare "/" of the document level.
    pfad_.resize(pfadLaengen_.empty() ? 1 : pfadLaengen_.back());
}

// For an attachments version other than "1", addresses below the top-level attachments element get
// that element once more in front, with index 1. Example: "/Anhaenge/X" with [1,2] is stored as
// "/Anhaenge/Anhaenge/X" with [1,1,2]. The stack is empty when a childless root outside the paths
// ends, and nothing is stored then.
void QXMLNutzdatenHandler::speichereBlatt() {
    if (elementStapel_.empty()) return;
    const std::string& anhaengeVersion = steuerungsInformation_->getAnhaengeVersion();
    const bool anhang = !anhaengeVersion.empty() && anhaengeVersion != "1" && elementStapel_.front() == anhaengeNummer_;
    blattIndizes_ = indizes_;
    // The stack is not empty here, so the position after the first index exists.
    if (anhang) blattIndizes_.insert(blattIndizes_.begin() + 1, 1);
    adresse_.setze(anhang ? std::string("/") + kAnhaengeName + pfad_ : pfad_, blattIndizes_);
    if (logger_->isDebugMode()) {
        logger_->info("Fuege Element '" + adresse_.getPfad() + "' mit Indices " + indexText(blattIndizes_) +
                      " und Wert hinzu.");
    }
    // A text too long for a string's own buffer is handed over whole instead of
    // copied; a short one is copied, and the collecting keeps its buffer.
    static const std::size_t kKurz = std::string().capacity();
    if (text_.size() > kKurz) {
        daten_->addWert(&adresse_, std::move(text_));
    } else {
        daten_->addWert(&adresse_, text_);
    }
    if (aliasDaten_ != nullptr && hatAlias_ && !alias_.empty()) aliasDaten_->addWert(&adresse_, alias_);
    if (einstellung_.koluDatenLesen && koluDaten_ != nullptr && hatReferenzId_ && !referenzId_.empty()) {
        koluDaten_->setReferenzId(&adresse_, referenzId_);
    }
}

void QXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    if (gleich(localname, kNutzdaten)) return;
    if (ohneKind_) speichereBlatt();
    // Keeps the parent, whose end comes later, from being stored as a leaf.
    ohneKind_ = false;
    // Also returns a text that was moved from to a known empty state.
    text_.clear();
    hatAlias_ = false;
    hatReferenzId_ = false;
    // Empty when the root was left out of the paths and so never pushed.
    if (!elementStapel_.empty()) pop();
}

// The parser may deliver one text in several calls, hence appending.
void QXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    transcoder_.appendUtf8(text_, chars, length);
}

void QXMLNutzdatenHandler::warning(const xc::SAXParseException& exc) {
    if (logger_->isWarnEnabled()) logger_->warn(transcoder_.toUtf8(exc.getMessage()));
}

// Only logged: the parse continues and the error list gets no entry.
void QXMLNutzdatenHandler::error(const xc::SAXParseException& exc) {
    if (logger_->isErrorEnabled()) logger_->error(transcoder_.toUtf8(exc.getMessage()));
}

void QXMLNutzdatenHandler::fatalError(const xc::SAXParseException& exc) {
    error(exc);
    throw xc::SAXParseException(exc);
}

}  // namespace mirtakrules_51_0
