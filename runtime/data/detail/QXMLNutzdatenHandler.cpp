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
      einstellung_(std::move(einstellung)) {}

void QXMLNutzdatenHandler::melde(const QXMLReaderFehler& fehler) {
    std::string code = fehler.code;
    if (!code.empty()) code[0] = std::tolower(code[0], std::locale::classic());
    fehlerListe_->emplace_back(std::move(code), fehler.text);
}

std::optional<std::string> QXMLNutzdatenHandler::attribut(const xc::Attributes& attrs, const XMLCh* name) const {
    const XMLCh* wert = attrs.getValue(name);
    if (wert == nullptr) return std::nullopt;
    return transcoder_.toUtf8(wert);
}

void QXMLNutzdatenHandler::starteWurzel(const std::string& name, const xc::Attributes& attrs,
                                        std::string& pfadName) {
    const std::optional<std::string> version = attribut(attrs, kVersion);
    const std::optional<std::string> art = attribut(attrs, kArt);
    XMLSize_t erlaubt = 0;
    if (version) {
        steuerungsInformation_->setVersion(*version);
        erlaubt = 1;
    }
    std::string art_;
    if (art) {
        art_ = *art;
        ++erlaubt;
    } else if ((einstellung_.wurzelImPfad || !einstellung_.wurzelElementName.empty()) &&
               !einstellung_.datenartName.empty()) {
        art_ = einstellung_.datenartName;
    } else {
        art_ = name;
    }
    if (!version || version->empty()) melde(kVersionNotSet);
    steuerungsInformation_->setName(art_);
    erlaubt += anzahlXsiAttribute(attrs);

    const std::optional<std::string> koluId = attribut(attrs, kKoluId);
    const std::optional<std::string> verifikationsId = attribut(attrs, kVerifikationsId);
    if (koluId) ++erlaubt;
    if (verifikationsId) ++erlaubt;
    if (einstellung_.koluDatenLesen && koluDaten_ != nullptr) {
        if (koluId && !koluId->empty()) koluDaten_->setKoluId(*koluId);
        if (verifikationsId && !verifikationsId->empty()) koluDaten_->setVerifikationsId(*verifikationsId);
    }
    wurzelErwartet_ = false;
    if (attrs.getLength() > erlaubt) melde(kInvalidAttributesPresent);
    if (einstellung_.wurzelImPfad && name != kAnhaengeName && !einstellung_.pfadWurzelName.empty()) {
        pfadName = einstellung_.pfadWurzelName;
    }
}

void QXMLNutzdatenHandler::leseAnhaengeVersion(const xc::Attributes& attrs) {
    alias_.reset();
    referenzId_.reset();
    const std::optional<std::string> version = attribut(attrs, kVersion);
    if (!version || version->empty()) {
        melde(kAnhaengeVersionNotSet);
    } else if (attrs.getLength() > 1) {
        melde(kInvalidAttributesPresent);
    } else {
        steuerungsInformation_->setAnhaengeVersion(*version);
    }
}

void QXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                        const xc::Attributes& attrs) {
    text_.clear();
    // A wrapper element, at any depth: neither stacked nor counted.
    if (gleich(localname, kNutzdaten)) return;
    ohneKind_ = true;
    const std::string name = transcoder_.toUtf8(localname);
    std::string pfadName = name;
    const bool anhaenge = gleich(localname, kAnhaenge);
    if (wurzelErwartet_) {
        starteWurzel(name, attrs, pfadName);
        // A root outside the paths is neither stacked nor counted.
        if (!einstellung_.wurzelImPfad) return;
    } else if (!anhaenge) {
        alias_ = attribut(attrs, kAlias);
        referenzId_ = attribut(attrs, kReferenzId);
        const XMLSize_t erlaubt = (alias_ ? 1 : 0) + (referenzId_ ? 1 : 0);
        if (attrs.getLength() > erlaubt) melde(kInvalidAttributesPresent);
    }
    if (anhaenge) leseAnhaengeVersion(attrs);
    push(pfadName);
}

void QXMLNutzdatenHandler::push(const std::string& pfadName) {
    elementStapel_.push_back(pfadName);
    if (pfad_.size() > 1) pfad_ += '/';
    pfad_ += pfadName;
    pfadLaengen_.push_back(pfad_.size());
    kindNamen_.try_emplace(pfad_);
    ++zaehler_[pfad_];
}

void QXMLNutzdatenHandler::pop() {
    const std::string eigenerPfad = pfad_;
    const std::string name = std::move(elementStapel_.back());
    elementStapel_.pop_back();
    pfadLaengen_.pop_back();
    pfad_.resize(pfadLaengen_.empty() ? 1 : pfadLaengen_.back());
    if (!elementStapel_.empty()) kindNamen_[pfad_].insert(name);
    // The element's next occurrence counts its children from 1 again.
    const auto kinder = kindNamen_.find(eigenerPfad);
    if (kinder == kindNamen_.end()) return;
    for (const std::string& kind : kinder->second) zaehler_.erase(eigenerPfad + "/" + kind);
}

void QXMLNutzdatenHandler::speichereBlatt(const std::string& wert) {
    std::vector<std::int32_t> indizes;
    indizes.reserve(pfadLaengen_.size() + 1);
    for (const std::size_t laenge : pfadLaengen_) {
        const auto it = zaehler_.find(std::string_view(pfad_).substr(0, laenge));
        if (it != zaehler_.end()) indizes.push_back(it->second);
    }
    if (indizes.empty() || elementStapel_.empty()) return;
    std::string pfad = pfad_;
    const std::string& anhaengeVersion = steuerungsInformation_->getAnhaengeVersion();
    if (!anhaengeVersion.empty() && anhaengeVersion != "1" && elementStapel_.front() == kAnhaengeName) {
        pfad.insert(0, std::string("/") + kAnhaengeName);
        indizes.insert(indizes.begin() + 1, 1);
    }
    if (logger_->isDebugMode()) {
        logger_->info("Fuege Element '" + pfad + "' mit Indices " + indexText(indizes) + " und Wert hinzu.");
    }
    const QXMLIdentifierImpl adresse(std::move(pfad), std::move(indizes));
    daten_->addWert(&adresse, wert);
    if (aliasDaten_ != nullptr && alias_ && !alias_->empty()) aliasDaten_->addWert(&adresse, *alias_);
    if (einstellung_.koluDatenLesen && koluDaten_ != nullptr && referenzId_ && !referenzId_->empty()) {
        koluDaten_->setReferenzId(&adresse, *referenzId_);
    }
}

void QXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    if (gleich(localname, kNutzdaten)) return;
    if (ohneKind_) speichereBlatt(text_);
    ohneKind_ = false;
    text_.clear();
    alias_.reset();
    referenzId_.reset();
    if (!elementStapel_.empty()) pop();
}

void QXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    text_ += transcoder_.toUtf8(chars, length);
}

void QXMLNutzdatenHandler::warning(const xc::SAXParseException& exc) {
    if (logger_->isWarnEnabled()) logger_->warn(transcoder_.toUtf8(exc.getMessage()));
}

void QXMLNutzdatenHandler::error(const xc::SAXParseException& exc) {
    if (logger_->isErrorEnabled()) logger_->error(transcoder_.toUtf8(exc.getMessage()));
}

void QXMLNutzdatenHandler::fatalError(const xc::SAXParseException& exc) {
    error(exc);
    throw xc::SAXParseException(exc);
}

}  // namespace mirtakrules_51_0
