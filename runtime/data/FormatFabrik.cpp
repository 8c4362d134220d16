// Until the field formats are built in, the factory makes formats that describe
// themselves to the metadata from their records (type name, lengths, enumeration
// values and texts, date pattern, yes/no texts) but check and compare nothing:
// those operations refuse with std::logic_error rather than accept every value.
#include "runtime/data/FormatFabrik.h"

#include "runtime/data/FormatParameter.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {

namespace {

std::vector<std::string> textListe(const char* const* liste) {
    std::vector<std::string> texte;
    for (; liste != nullptr && *liste != nullptr; ++liste) {
        texte.emplace_back(*liste);
    }
    return texte;
}

class BeschreibendesFormat : public IFormatDefinition {
public:
    explicit BeschreibendesFormat(int typ) : typ_(typ) {}

    void setze(const std::string& schluessel, boost::any wert) { werte_[schluessel] = std::move(wert); }

    int validate(FeldPruefKontext&, const IMetaDataValidierung*) const override { nichtVerfuegbar(); }
    const boost::any& getMetaInfo(const std::string& schluessel) const override {
        auto it = werte_.find(schluessel);
        return it == werte_.end() ? leer_ : it->second;
    }
    std::string getText(const IMetaDataValidierung*, const DarstellungsInformation*) const override {
        nichtVerfuegbar();
    }
    int getTyp() const override { return typ_; }
    std::string konvertiereWert(const std::string&, const DarstellungsKonfiguration*, bool,
                                const IDefdatenSteuernummer*) const override {
        nichtVerfuegbar();
    }
    int vergleiche(const std::string&, const std::string&) const override { nichtVerfuegbar(); }

private:
    [[noreturn]] static void nichtVerfuegbar() {
        throw std::logic_error("field format checks and conversions are not built into this module yet");
    }

    int typ_;
    std::map<std::string, boost::any> werte_;
};

}  // namespace

IFormatDefinition* erzeugeFormatDefinition(std::int32_t typ, const void* formatDaten,
                                           MetaDatenartVZApp* metadaten) {
    if (typ < FORMAT_ZAHL || typ > FORMAT_TABELLEN_ENUMERATION || formatDaten == nullptr) {
        return nullptr;
    }
    if (typ == FORMAT_TABELLEN_ENUMERATION) {
        metadaten->getTableCache();  // throws when the generated code gave none
    }
    const bool stringKlasse = typ == FORMAT_STRING || typ >= FORMAT_ENUMERATION;
    auto format = std::make_unique<BeschreibendesFormat>(stringKlasse ? FORMAT_STRING : typ);
    switch (typ) {
    case FORMAT_ZAHL: {
        const auto& p = *static_cast<const ZahlFormatParameter*>(formatDaten);
        format->setze("Feldtyp", std::string(!p.istGeldBetrag ? "Zahl"
                                             : p.anzahlNachkommastellen != 0 ? "GeldBetragMitCent"
                                                                             : "GeldBetragOhneCent"));
        format->setze("Nachkommastellen", p.anzahlNachkommastellen == -1 ? 0 : int(p.anzahlNachkommastellen));
        format->setze("MinLaenge", int(p.metaMinLaenge));
        format->setze("MaxLaenge", int(p.metaMaxLaenge));
        break;
    }
    case FORMAT_STRING:
        format->setze("Feldtyp", std::string("String"));
        break;
    case FORMAT_DATUM:
    case FORMAT_DATUM_BEREICH: {
        const auto& p = *static_cast<const DatumFormatParameter*>(formatDaten);
        format->setze("Feldtyp", std::string(typ == FORMAT_DATUM ? "Datum" : "DatumBereich"));
        format->setze("Format", std::string(p.format));
        break;
    }
    case FORMAT_JA:
        format->setze("Feldtyp", std::string("Ja"));
        format->setze("WertWahr", std::string(static_cast<const JaFormatParameter*>(formatDaten)->wahrWert));
        break;
    case FORMAT_JA_NEIN: {
        const auto& p = *static_cast<const JaNeinFormatParameter*>(formatDaten);
        format->setze("Feldtyp", std::string("JaNein"));
        format->setze("WertWahr", std::string(p.wahrWert));
        format->setze("WertFalsch", std::string(p.falschWert));
        break;
    }
    case FORMAT_VORDEFINIERT: {
        const auto& p = *static_cast<const VordefiniertFormatParameter*>(formatDaten);
        format->setze("Feldtyp", std::string(p.typName));
        format->setze("MinLaenge", int(p.minLaenge));
        format->setze("MaxLaenge", int(p.maxLaenge));
        break;
    }
    case FORMAT_ENUMERATION: {
        const auto& p = *static_cast<const EnumerationFormatParameter*>(formatDaten);
        format->setze("Feldtyp", std::string("Enumeration"));
        format->setze("Fehlertext", std::string(p.fehlertext));
        format->setze("EnumerationWerte", textListe(p.werte));
        format->setze("EnumerationOberflaechenwerte", textListe(p.oberflaechenwerte));
        if (p.sValue != nullptr && *p.sValue != '\0') {
            format->setze("SValue", std::string(p.sValue));
        }
        break;
    }
    case FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION: {
        const auto& p = *static_cast<const NichtAbgeschlosseneEnumerationFormatParameter*>(formatDaten);
        format->setze("Feldtyp", std::string("NichtAbgeschlosseneEnumeration"));
        format->setze("EnumerationWerte", textListe(p.werte));
        break;
    }
    default:
        format->setze("Feldtyp", std::string("Enumeration"));
        format->setze("Fehlertext",
                      std::string(static_cast<const TabellenEnumerationFormatParameter*>(formatDaten)->fehlertext));
        break;
    }
    return format.release();
}

}  // namespace mirtakrules_51_0
