// What the validation-run tests share: the small metadata set with occurrence limits
// and allowed characters, a format whose check answers by the value, a collector
// that keeps findings by severity, a rule runner with a few hand-written rules, and
// a controller over its own data store with a plain or a recording logger.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/KleineMetaDaten.h"
#include "runtime/control/DatenImpl.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/control/IValidatorIntern.h"
#include "runtime/control/IterationsKontext.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/FeldPruefKontext.h"

namespace mirtakrules_51_0::regeltest {

// "falsch" fails with a formal error, "zwei" passes with result 2 after one error.
class PruefFormat : public testmeta::TestFormat {
public:
    PruefFormat() : TestFormat(1, "") {}
    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const override {
        if (kontext.getWert() == "falsch") {
            return meldeFormalenFehler("stringFalschesMuster", "Falsch in '$<fieldName>$'.", kontext);
        }
        if (kontext.getWert() == "zwei") {
            // The return value is dropped on purpose: the finding is recorded, yet the check
            // answers 2 and not the result of the report.
            meldeFormalenFehler("testIDNummer", "Zwei in '$<fieldName>$'.", kontext);
            return 2;
        }
        return 0;
    }
};

class LaufMeta : public testmeta::KleineMetaDaten {
public:
    LaufMeta() {
        // Code points, not bytes: the loop covers the printable ASCII range from the space to the
        // tilde and leaves out 0x7F. Other characters have to be added one by one, as below.
        for (int c = 0x20; c < 0x7F; ++c) {
            zeichen_.insert(c);
        }
        zeichen_.insert(0xE4);  // ä
        zeichen_.insert('\n');
        zeichen_.insert('\t');
    }
    // A second call for the same name replaces the earlier limits.
    void maxIndices(const std::string& uniqueName, std::vector<long> maxima) { maxima_[uniqueName] = std::move(maxima); }
    const std::vector<long>& getMaxIndices(const std::string& uniqueName) const override {
        const auto it = maxima_.find(uniqueName);
        // Unknown names get the empty member list. The method returns a reference, so a temporary
        // here would leave the caller with a dangling one.
        return it == maxima_.end() ? keine_ : it->second;
    }
    const std::unordered_set<int>& getIdMenge() const override { return zeichen_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getAppVersion() const override { return version_; }
    const std::string& getDatenart() const override { return datenart_; }

private:
    std::map<std::string, std::vector<long>> maxima_;
    std::vector<long> keine_;
    std::unordered_set<int> zeichen_;
    // These three values turn up as the contexts of a ValidatorException, so tests that check the
    // contexts depend on them.
    std::string anwendung_ = "Anwendung";
    std::string version_ = "1.0";
    std::string datenart_ = "Pemo";
};

// Two single amounts, a checked text and a repeated person group.
struct LaufTyp {
    // The metadata is given the addresses of these formats. They are declared before it and so
    // outlive it; a copied LaufTyp would still point at the formats of the original.
    testmeta::TestFormat betrag{0, ""};
    testmeta::TestFormat nummer{0, "1"};
    PruefFormat text;
    LaufMeta meta;

    LaufTyp() {
        meta.feld("Kz42", {"/Anmeldungssteuern/Steuerfall/Pemo/Kz42", &betrag});
        meta.feld("Kz43", {"/Anmeldungssteuern/Steuerfall/Pemo/Kz43", &betrag});
        meta.feld("Name", {"/Anmeldungssteuern/Steuerfall/Pemo/Name", &text});
        // The unique name differs from the last path element: "PersonName" is the name of a
        // person, while plain "Name" is the field under Pemo.
        meta.feld("PersonName", {"/Anmeldungssteuern/Person/Name", &text});
        for (const char* feld : {"Kz42", "Kz43", "Name"}) {
            // One limit per path level: the path of Kz42 has four elements, so four ones allow a
            // single occurrence.
            meta.maxIndices(feld, {1, 1, 1, 1});
        }
        // The 5 belongs to the element "Person", so persons 1 to 5 are within the limits.
        meta.maxIndices("PersonName", {1, 5, 1});
        // Containers follow the same scheme, with as many limits as their path has elements.
        meta.containerMaxIndices("/Anmeldungssteuern", {1});
        meta.containerMaxIndices("/Anmeldungssteuern/Steuerfall", {1, 1});
        meta.containerMaxIndices("/Anmeldungssteuern/Steuerfall/Pemo", {1, 1, 1});
        meta.containerMaxIndices("/Anmeldungssteuern/Person", {1, 5});
    }
};

struct Befund {
    std::int32_t art;  // 0 error, 1 hint, 2 info
    std::string regel;
    std::string fehlerId;
    // Held by value: the collector is handed a reference to an identifier and makes its own copy,
    // so findings stay readable after the reporting call has returned.
    RtExternalIdentifier feld;
    std::string text;
};

// Keeps findings in the order in which they arrive, in one list for the three severities; the
// number stored with each tells them apart.
class SammelErgebnis : public IErgebnis {
public:
    void addInfo(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t) override {
        befunde.push_back({2, r, id, RtExternalIdentifier(f), t});
    }
    void addHinweis(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t) override {
        befunde.push_back({1, r, id, RtExternalIdentifier(f), t});
    }
    void addFehler(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t) override {
        befunde.push_back({0, r, id, RtExternalIdentifier(f), t});
    }
    // Hints and infos do not count as errors.
    std::int32_t getAnzahlFehler() const override { return anzahl(0); }
    std::int32_t anzahl(std::int32_t art) const {
        std::int32_t n = 0;
        for (const Befund& b : befunde) {
            n += b.art == art ? 1 : 0;
        }
        return n;
    }
    std::vector<Befund> befunde;
};

// Rule kinds as the generated runner dispatches them: 0 mandatory-field and error
// rules, 1 hint rules, 2 none, 3 all.
class TestRegeln : public IValidatorIntern {
public:
    // Counts the calls, so a test can tell how often the rules were initialised.
    void init(RuntimeController&) override { ++initAufrufe; }
    void runRules(RuntimeController& controller, const ValidierungsModus& modus) override {
        // A cast to a reference: a controller of another type raises std::bad_cast here instead of
        // failing later inside a rule.
        auto& c = dynamic_cast<MainValidatorController&>(controller);
        switch (modus.regelart) {
        case ValidierungsModus::RegelartFehler:
            // The mandatory rule runs before the throwing one, and the collector preserves that
            // order. Tests comparing the list of findings depend on it.
            pflichtRegel(c);
            ausnahmeRegel(c);
            break;
        case ValidierungsModus::RegelartHinweise:
            hinweisRegel(c);
            break;
        case ValidierungsModus::RegelartKeine:
            break;
        case ValidierungsModus::RegelartAlle:
            pflichtRegel(c);
            ausnahmeRegel(c);
            hinweisRegel(c);
            break;
        default:
            // An unknown kind is an error and does not count as "no rules"; the message names the
            // number.
            throw std::runtime_error("Regelart " + std::to_string(modus.regelart) + " wird nicht unterstuetzt.");
        }
    }
    int initAufrufe = 0;

private:
    // Each range holds a single value, so the reference names the same occurrence for whatever
    // state it is resolved against.
    static FeldReferenz kz(const char* feld) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, SemanticIndexTemplate(), true, "",
                            nullptr, 0);
    }
    // The frame shared by the rules: announce the rule, walk its combinations, run the body for
    // each. The try block surrounds the whole loop, so a std::runtime_error ends this rule at once
    // but not the rules after it, and becomes a finding of its own. Other exception types pass
    // through to the caller.
    template <typename Rumpf>
    static void regel(MainValidatorController& c, const char* pfad, std::int32_t schweregrad, const char* feld,
                      const char* fehlerId, Rumpf rumpf) {
        // Comes first because later reports are filed under the path and severity set here.
        c.starteRegel(pfad, schweregrad, false);
        // Start and end are equal on each level, so the body runs exactly once.
        const IterationsKontext kontext({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
        try {
            auto it = kontext.iterator();
            while (it->hasNext()) {
                const IterationState zustand = it->next();
                rumpf(zustand);
            }
        } catch (const std::runtime_error& e) {
            // The state of the failed step is out of scope in the handler, so the finding is
            // placed at the first state of the context.
            c.meldeAusnahme(feld, kontext.ersterZustand(), fehlerId, e);
        }
    }
    static void pflichtRegel(MainValidatorController& c) {
        regel(c, "/Anmeldungssteuern/Steuerfall/Kz42_Pflicht", 0, "Kz42", "150085206", [&](const IterationState& z) {
            if (!c.getString(z, kz("Kz42")).hasValue()) {
                c.meldeErgebnis("Kz42", z, "150085206", "Bitte machen Sie Angaben im Feld '$Kz42@-2@1@1@1@1$'.");
            }
        });
    }
    static void ausnahmeRegel(MainValidatorController& c) {
        regel(c, "/Anmeldungssteuern/Steuerfall/Kz43_Ausnahme", 0, "Kz43", "150085207", [&](const IterationState& z) {
            if (c.getString(z, kz("Kz43")).getText() == "13") {
                // The text holds a complete token and then a lone dollar sign, three signs in all,
                // so the handling of exception texts meets one that has no partner.
                throw std::runtime_error("Wert $Kz43@-2@1@1@1@1$ kostet 5 $");
            }
        });
    }
    static void hinweisRegel(MainValidatorController& c) {
        regel(c, "/Anmeldungssteuern/Steuerfall/Kz43_Hinweis", 1, "Kz43", "150085208", [&](const IterationState& z) {
            // The comparison is strict: an amount of exactly 1000 raises no hint.
            if (c.getZahl(z, kz("Kz43")) > WRURationalNumber(1000, false, false, false, false)) {
                // The doubled sign stands for one literal "$" in the finished message.
                c.meldeErgebnis("Kz43", z, "150085208", "Kz43 ist $$ hoch.");
            }
        });
    }
};

// Keeps one line per trace, info text and time measurement; traces are on.
class MerkLogger : public ValidationLogger {
public:
    // Ignores its argument and hands null to the base. The parameter is there so that the
    // environment below can construct either logger in the same way.
    explicit MerkLogger(ILogger*) : ValidationLogger(nullptr) {}
    void ruleNotEvaluated(const std::string& regel, const std::string& grund) const override {
        zeilen.push_back("nicht ausgewertet <" + regel + ">: " + grund);
    }
    void logText1(const std::string& text) const override { zeilen.push_back("info: " + text); }
    bool getLogStufe() const override { return true; }
    // A constant instead of a clock, so that the lines for time measurements are the same in each
    // run and can be compared as text.
    std::int64_t startZeit() const override { return 4711; }
    void logDauerMitAnzahl(const std::string& label, std::int32_t anzahl, std::int64_t start) const override {
        zeilen.push_back("dauer: " + label + " " + std::to_string(anzahl) + " " + std::to_string(start));
    }
    // Mutable because the logging methods are const.
    mutable std::vector<std::string> zeilen;
};

// A controller over a data store of its own, for tests that fill the store directly;
// Typ holds the metadata (`meta`) and what it points to.
template <typename Logger, typename Typ = LaufTyp>
struct ControllerUmgebungMit {
    // The initialisers follow the declaration order of the members below. The command needs rules,
    // mode and metadata, and the controller needs nearly everything, so it is declared last and
    // destroyed first. Moving a member means checking who receives it here.
    ControllerUmgebungMit()
        : kommando(regeln, modus, typ.meta, nullptr), rtDaten(typ.meta, &modus, nullptr), logger(nullptr),
          controller(ergebnis, rtDaten, logger, modus, typ.meta, kommando) {
        // The store and the data object are linked only once both exist, before a derived fixture
        // starts to fill the store in its own constructor.
        rtDaten.setDaten(&daten);
    }

    Typ typ;
    TestRegeln regeln;
    SammelErgebnis ergebnis;
    ValidierungsModus modus;
    ValidationCommand kommando;
    DatenImpl daten;
    RtDaten rtDaten;
    Logger logger;
    MainValidatorController controller;
};

using ControllerUmgebung = ControllerUmgebungMit<ValidationLogger>;

}  // namespace mirtakrules_51_0::regeltest
