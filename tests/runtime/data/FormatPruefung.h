// Test scaffolding for the field formats: a collector that keeps what it is told,
// a payload that names every field by its path, and one call that checks a value
// against a format under given display settings and returns the finding.
#pragma once

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatFabrik.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mirtakrules_51_0::testformat {

struct Meldung {
    std::string art;  // "Fehler", "Hinweis" or "Info"
    std::string regel;
    std::string schluessel;
    std::string pfad;
    std::string text;
};

class SammelErgebnis : public IErgebnis {
public:
    void addInfo(const std::string& r, const std::string& k, const IIdentifier& f, const std::string& t) override {
        meldungen.push_back({"Info", r, k, f.getPfad(), t});
    }
    void addHinweis(const std::string& r, const std::string& k, const IIdentifier& f, const std::string& t) override {
        meldungen.push_back({"Hinweis", r, k, f.getPfad(), t});
    }
    void addFehler(const std::string& r, const std::string& k, const IIdentifier& f, const std::string& t) override {
        meldungen.push_back({"Fehler", r, k, f.getPfad(), t});
    }
    std::int32_t getAnzahlFehler() const override { return static_cast<std::int32_t>(meldungen.size()); }

    std::vector<Meldung> meldungen;
};

// Every field's indexed path is its plain path, so texts show "$/A/Feld$".
class PfadDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return std::string(); }
    std::string getIndizierterPfad(const IIdentifier* feld) const override { return feld->getPfad(); }
    IDatenIterator* createIterator() const override { return nullptr; }
};

inline const IMetaDataValidierung* pemoMetadaten() {
    return tarq_pemo_2023::Meta_tarq_pemo_2023::instanz().getMetaDataValidierung();
}

inline DarstellungsInformation einstellungen(std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsInformation info;
    for (const auto& [schluessel, wert] : werte) {
        info.set(schluessel, wert);
    }
    return info;
}

inline std::unique_ptr<IFormatDefinition> format(std::int32_t typ, const void* satz) {
    return std::unique_ptr<IFormatDefinition>(erzeugeFormatDefinition(typ, satz, nullptr));
}

// What one check gave: its result code and the one finding, if any.
struct Befund {
    int code = 0;
    std::string schluessel;
    std::string text;
    std::size_t anzahl = 0;
};

inline Befund pruefe(const IFormatDefinition& format, const std::string& wert,
                     const DarstellungsInformation& info = {}, bool stumm = false) {
    const IMetaDataValidierung* meta = pemoMetadaten();
    const DarstellungsKonfiguration darstellung(meta->getDezimaltrenner(), info, meta->getVZJahr());
    const RtExternalIdentifier feld("/A/Feld", {1}, -2);
    const PfadDaten daten;
    SammelErgebnis ergebnis;
    FeldPruefKontext kontext(wert, &feld, &ergebnis, stumm, &darstellung, nullptr, nullptr, &daten);
    Befund befund;
    befund.code = format.validate(kontext, meta);
    befund.anzahl = ergebnis.meldungen.size();
    if (!ergebnis.meldungen.empty()) {
        befund.schluessel = ergebnis.meldungen.front().schluessel;
        befund.text = ergebnis.meldungen.front().text;
    }
    return befund;
}

// One row of a format's value table: the value, the key of the finding ("" when
// the value passes) and its exact text.
struct Fall {
    const char* name;
    std::string wert;
    std::string schluessel;
    std::string text;
};

inline void pruefeTabelle(const IFormatDefinition& format, const std::vector<Fall>& faelle,
                          const DarstellungsInformation& info = {}) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Befund befund = pruefe(format, fall.wert, info);
        const bool gut = fall.schluessel.empty();
        EXPECT_EQ(befund.code, gut ? 0 : 1);
        EXPECT_EQ(befund.anzahl, gut ? 0u : 1u);
        EXPECT_EQ(befund.schluessel, fall.schluessel);
        EXPECT_EQ(befund.text, fall.text);
    }
}

}  // namespace mirtakrules_51_0::testformat
