/*
 * Drives validation runs over a small set of test rules and checks which findings they leave
 * behind. A run stores its entries in daten, sets the stop mode and the rule kind, and lets
 * execute do the formal check first and the rules after it, as far as the two settings allow. The
 * collector ergebnis keeps the findings in order. Rules, data and collector are fixture members
 * that a run adds to but does not clear, so a test that loops over cases has to reset what it uses
 * again.
 */
#include "runtime/control/ValidationCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control/DatenImpl.h"
#include "runtime/control/RegelTestUmgebung.h"

namespace mirtakrules_51_0 {
namespace {

using regeltest::Befund;
using Indizes = std::vector<std::int32_t>;

const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

struct Eingabe {
    std::string pfad;
    Indizes indizes;
    std::string wert;
    std::int32_t usb = -2;
};

class ValidationCommandTest : public ::testing::Test {
protected:
    // Runs one validation of the entries; the collector keeps the findings.
    void pruefe(const std::vector<Eingabe>& eingaben, std::int32_t abbruchModus, std::int32_t regelart) {
        for (const Eingabe& e : eingaben) {
            const RtExternalIdentifier adresse(e.pfad, e.indizes, e.usb);
            daten.addWert(&adresse, e.wert);
        }
        ValidierungsModus modus;
        modus.abbruchModus = abbruchModus;
        modus.regelart = regelart;
        ValidationCommand kommando(regeln, modus, typ.meta, nullptr);
        kommando.execute(daten, {}, ergebnis);
        anzahlErgebnis2 = kommando.getAnzahlErgebnis2();
    }
    // The payload's indexed path, as messages show it.
    std::string pfadText(const std::string& pfad, Indizes indizes) const {
        const RtExternalIdentifier adresse(pfad, std::move(indizes), -2);
        return "$" + daten.getIndizierterPfad(&adresse) + "$";
    }
    // Keeps the order in which the findings came in, so a comparison also checks that formal
    // errors stand before the findings of the rules.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const Befund& b : ergebnis.befunde) {
            out.push_back(b.fehlerId);
        }
        return out;
    }

    regeltest::LaufTyp typ;
    regeltest::TestRegeln regeln;
    regeltest::SammelErgebnis ergebnis;
    DatenImpl daten;
    std::int32_t anzahlErgebnis2 = 0;
};

// Rule kind 0 reports errors, kind 1 hints and kind 3 both, while kind 2 runs no rule. Under kinds
// 1 and 2 the formal findings stay silent as well, and stop mode 1 then does not stop: the entries
// that end the run under kind 0 reach the rules under kind 1.
TEST_F(ValidationCommandTest, StopModesAndRuleKindsDecideWhichRulesRun) {
    struct Fall {
        const char* name;
        std::vector<Eingabe> eingaben;
        std::int32_t abbruchModus;
        std::int32_t regelart;
        // Expected calls of the rules' init. 0 shows that the run ended before the rules, which an
        // empty list of findings alone could not tell.
        int initAufrufe;
        std::vector<std::string> ids;
    };
    // None of these entries fills Kz42, so the mandatory-field error 150085206 appears wherever
    // rules run and errors are reported. The value 5000 in Kz43 adds the hint 150085208.
    const Eingabe falsch{kPemo + "Name", {1, 1, 1, 1}, "falsch"};
    const Eingabe zwei{kPemo + "Name", {1, 1, 1, 1}, "zwei"};
    const Eingabe zweiPerson{"/Anmeldungssteuern/Person/Name", {1, 2, 1}, "zwei"};
    const Eingabe hoch{kPemo + "Kz43", {1, 1, 1, 1}, "5000"};
    // In the fifth case both "zwei" entries fail the formal check. Two errors do not end the run
    // in stop mode 1, although the single "falsch" does, because each "zwei" also counts as a
    // result 2 and so raises the number allowed.
    const std::vector<Fall> faelle{
        {"stop mode 0 without findings runs no rule", {hoch}, 0, 3, 0, {}},
        {"stop mode 0 reports the formal errors only", {falsch}, 0, 3, 0, {"stringFalschesMuster"}},
        {"stop mode 1 stops after a formal error", {falsch, hoch}, 1, 0, 0, {"stringFalschesMuster"}},
        {"stop mode 1 and hint rules: nothing reported, the rules run", {falsch, hoch}, 1, 1, 1, {"150085208"}},
        {"stop mode 1 allows one error per result 2",
         {zwei, zweiPerson, hoch},
         1,
         3,
         1,
         {"testIDNummer", "testIDNummer", "150085206", "150085208"}},
        {"stop mode 2 runs the rules after formal errors", {falsch}, 2, 0, 1, {"stringFalschesMuster", "150085206"}},
        {"rule kind 2 calls init and runs no rule", {falsch}, 2, 2, 1, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // initAufrufe has to start at 0 and old entries in daten would be checked again, so all
        // three members are replaced for each case.
        regeln = {};
        ergebnis = {};
        daten = {};
        pruefe(fall.eingaben, fall.abbruchModus, fall.regelart);
        EXPECT_EQ(regeln.initAufrufe, fall.initAufrufe);
        EXPECT_EQ(ids(), fall.ids);
    }
}

// Kind 4 is rejected late: by then "falsch" has passed the formal check without a finding and init
// has been called once. After this exception an empty collector says nothing about whether the
// data had errors.
TEST_F(ValidationCommandTest, AnUnsupportedRuleKindLeavesTheRunAfterASilentFormalCheck) {
    try {
        pruefe({{kPemo + "Name", {1, 1, 1, 1}, "falsch"}}, 2, 4);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Regelart 4 wird nicht unterstuetzt.");
    }
    EXPECT_TRUE(ergebnis.befunde.empty());
    EXPECT_EQ(regeln.initAufrufe, 1);
}

TEST_F(ValidationCommandTest, FindingsAreCountedBySeverityWithResolvedMessages) {
    // 5000 without Kz42 brings one finding of each severity: art 0 for the missing field and art 1
    // for the hint. The error points at the absent Kz42, not at the Kz43 that was entered.
    pruefe({{kPemo + "Kz43", {1, 1, 1, 1}, "5000"}}, 2, 3);
    ASSERT_EQ(ergebnis.befunde.size(), 2U);
    EXPECT_EQ(ergebnis.anzahl(0), 1);
    EXPECT_EQ(ergebnis.anzahl(1), 1);
    const Befund& pflicht = ergebnis.befunde[0];
    EXPECT_EQ(pflicht.regel, "/Anmeldungssteuern/Steuerfall/Kz42_Pflicht");
    EXPECT_EQ(pflicht.text, "Bitte machen Sie Angaben im Feld '" + pfadText(kPemo + "Kz42", {1, 1, 1, 1}) + "'.");
    EXPECT_EQ(pflicht.feld.getPfad(), kPemo + "Kz42");
    EXPECT_EQ(pflicht.feld.getIndizes(), (Indizes{1, 1, 1, 1}));
    EXPECT_EQ(pflicht.feld.getUsb(), -2);
    // A lone dollar sign has no partner with which to enclose a path, so it has to come through
    // unchanged.
    EXPECT_EQ(ergebnis.befunde[1].text, "Kz43 ist $ hoch.");
}

// Kz42 is filled so that the mandatory-field rule stays quiet and the exception is the only
// finding. It is reported as an error at Kz43 while execute returns normally, and the marker
// $Kz43@-2@1@1@1@1$ is left unresolved.
TEST_F(ValidationCommandTest, AnExceptionInARuleBecomesItsFindingWithTheTextAsItStands) {
    pruefe({{kPemo + "Kz42", {1, 1, 1, 1}, "1"}, {kPemo + "Kz43", {1, 1, 1, 1}, "13"}}, 2, 0);
    ASSERT_EQ(ergebnis.befunde.size(), 1U);
    const Befund& b = ergebnis.befunde[0];
    EXPECT_EQ(b.art, 0);
    EXPECT_EQ(b.regel, "/Anmeldungssteuern/Steuerfall/Kz43_Ausnahme");
    EXPECT_EQ(b.fehlerId, "150085207");
    EXPECT_EQ(b.text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Wert $Kz43@-2@1@1@1@1$ kostet 5 $");
    EXPECT_EQ(b.feld.getPfad(), kPemo + "Kz43");
}

// Each entry must yield exactly one error, under the rule name formalePruefung. An index of 0 has
// three keys depending on its place: zuKleineLfdNummer for the first, zuKleineKontextnummer for an
// inner one and zuKleineZeile for the last.
TEST_F(ValidationCommandTest, FormalFindingsOfTheAddressAndTheValue) {
    struct Fall {
        const char* name;
        Eingabe eingabe;
        std::string schluessel;
        std::string text;  // "" when only the key is checked
    };
    const std::string name = kPemo + "Name";
    // The bytes C3 B6 form a complete two-byte character outside the allowed set, while C3 alone
    // is a sequence cut short; both get the same key. For the unknown field the message shows
    // indices of 0 instead of the 1, 2, 3, 4 given.
    const std::vector<Fall> faelle{
        {"too few indices", {name, {1, 1, 1}, "a"}, "falscheAnzahlIndices",
         "Für das Feld '" + name + "' wurden 3 Indices spezifiziert, aber 4 Indices erwartet."},
        {"first index 0", {name, {0, 1, 1, 1}, "a"}, "zuKleineLfdNummer", ""},
        {"last index 0", {name, {1, 1, 1, 0}, "a"}, "zuKleineZeile", ""},
        {"inner index 0", {name, {1, 0, 1, 1}, "a"}, "zuKleineKontextnummer",
         "Die Instanznummer für Kontext '/Anmeldungssteuern/Steuerfall' wurde mit 0 spezifiziert, es sind aber "
         "nur Zahlen größer 0 erlaubt."},
        {"single field given twice", {name, {1, 1, 1, 2}, "a"}, "zuGrosseZeile",
         "Zeilenangabe für das Feld '" + pfadText(name, {1, 1, 1, 2}) +
             "' ist größer als die maximal erlaubte Zeilenangabe."},
        {"inner index too big", {name, {1, 2, 1, 1}, "a"}, "zuGrosseKontextnummer",
         "Die Instanznummer für Kontext '/Anmeldungssteuern/Steuerfall' wurde mit 2 spezifiziert, es sind aber "
         "maximal 1 erlaubt."},
        {"sub-area without limit", {name, {1, 1, 1, 1}, "a", 1}, "usbAngegebenBeiMaxUsbNull", ""},
        {"empty value", {name, {1, 1, 1, 1}, ""}, "feldLeer", ""},
        {"leading blank", {name, {1, 1, 1, 1}, " a"}, "fuehrendesBlank", ""},
        {"trailing tab", {name, {1, 1, 1, 1}, "a\t"}, "nachfolgendesBlank", ""},
        {"character not allowed", {name, {1, 1, 1, 1}, "a\xC3\xB6"}, "ZeichenNichtImZeichensatz", ""},
        {"invalid UTF-8", {name, {1, 1, 1, 1}, "a\xC3"}, "ZeichenNichtImZeichensatz", ""},
        {"the format's own finding", {name, {1, 1, 1, 1}, "falsch"}, "stringFalschesMuster",
         "Falsch in '" + pfadText(name, {1, 1, 1, 1}) + "'."},
        {"unknown field", {"/Anmeldungssteuern/Steuerfall/Pemo/Kz99", {1, 2, 3, 4}, "1"}, "feldUnbekannt",
         "Das Feld '" + pfadText(kPemo + "Kz99", {0, 0, 0, 0}) + "' wird im angegebenen "
         "Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // regeln needs no reset here, since stop mode 0 calls neither init nor a rule.
        ergebnis = {};
        daten = {};
        // Stop mode 0: only the formal check runs.
        pruefe({fall.eingabe}, 0, 0);
        ASSERT_EQ(ergebnis.befunde.size(), 1U);
        const Befund& b = ergebnis.befunde[0];
        EXPECT_EQ(b.art, 0);
        EXPECT_EQ(b.regel, "formalePruefung");
        EXPECT_EQ(b.fehlerId, fall.schluessel);
        if (!fall.text.empty()) {
            EXPECT_EQ(b.text, fall.text);
        }
    }
}

// The length limit counts code points, not bytes: 100000 of them are too many,
// 99999 are not, and neither are 50000 two-byte characters.
TEST_F(ValidationCommandTest, TheLengthLimitCountsCodePoints) {
    std::string oe;
    // 50000 characters of two bytes each make 100000 bytes, as many as the letters that fail with
    // wertZuLang. Getting the character-set finding instead shows that the length check let them
    // pass.
    for (int i = 0; i < 50000; ++i) {
        oe += "\xC3\xB6";
    }
    struct Fall {
        const char* name;
        std::string wert;
        std::vector<std::string> schluessel;
    };
    const std::vector<Fall> faelle{
        {"100000 letters", std::string(100000, 'a'), {"wertZuLang"}},
        {"99999 letters", std::string(99999, 'a'), {}},
        {"50000 two-byte letters", oe, {"ZeichenNichtImZeichensatz"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ergebnis = {};
        daten = {};
        pruefe({{kPemo + "Name", {1, 1, 1, 1}, fall.wert}}, 0, 0);
        EXPECT_EQ(ids(), fall.schluessel);
    }
}

// The three Kz99 entries have different indices but give a single finding. It comes last although
// they were stored first, and its zeroed indices do not tell which entry caused it.
TEST_F(ValidationCommandTest, AnUnknownPathIsReportedOnceWithZeroIndicesAfterTheOtherFindings) {
    const std::string kz99 = kPemo + "Kz99";
    pruefe({{kz99, {1, 1, 1, 1}, "1"}, {kz99, {1, 1, 1, 2}, "2"}, {kz99, {1, 2, 1, 3}, "3"},
            {kPemo + "Name", {1, 1, 1, 1}, ""}},
           0, 3);
    ASSERT_EQ(ids(), (std::vector<std::string>{"feldLeer", "feldUnbekannt"}));
    EXPECT_EQ(ergebnis.befunde[1].feld.getIndizes(), (Indizes{0, 0, 0, 0}));
    EXPECT_EQ(ergebnis.befunde[1].feld.getUsb(), -2);
}

// A value that fails the formal check is kept from the rules even when its finding is silent. " x"
// starts with a blank, so Name reads as undefined and its state is not addressable; "\r\na" is
// accepted and loses only its carriage return. The group above the fields still counts as present.
TEST_F(ValidationCommandTest, WithheldValuesReadAsUndefinedAndAcceptedOnesAreStoredCleaned) {
    // Reads the data from inside the run, where the controller is handed to the rules, and keeps
    // the answers for the checks after execute.
    struct Leser : regeltest::TestRegeln {
        void runRules(RuntimeController& c, const ValidierungsModus&) override {
            const IterationState z({-2, 1, 1, 1, 1}, "");
            const auto ref = [](const char* feld) {
                return FeldReferenz(feld, {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, SemanticIndexTemplate(), true,
                                    "", nullptr, 0);
            };
            name = c.getString(z, ref("Name"));
            kz42 = c.getString(z, ref("Kz42"));
            zustandName = c.getFeldzustand(c.getRtInternalIdentifier(z, ref("Name")), false);
            gruppeDa = c.getDaten().hatWert(RtInternalIdentifier("/Anmeldungssteuern/Steuerfall", {1, 1}, -2));
        }
        WRUString name = UNKNOWN_STRING;
        WRUString kz42 = UNKNOWN_STRING;
        std::int32_t zustandName = -1;
        // Starts as false, so a true value afterwards also proves that runRules was reached.
        bool gruppeDa = false;
    };
    struct Fall {
        const char* name;
        std::int32_t regelart;
        std::size_t befunde;
    };
    for (const Fall& fall : std::vector<Fall>{{"rule kind 0 reports", 0, 1}, {"rule kind 1 is silent", 1, 0}}) {
        SCOPED_TRACE(fall.name);
        Leser leser;
        ergebnis = {};
        daten = {};
        // The steps of pruefe are written out because pruefe would run the fixture's regeln and
        // not leser.
        for (const Eingabe& e : {Eingabe{kPemo + "Name", {1, 1, 1, 1}, " x"}, Eingabe{kPemo + "Kz42", {1, 1, 1, 1}, "\r\na"}}) {
            const RtExternalIdentifier adresse(e.pfad, e.indizes, e.usb);
            daten.addWert(&adresse, e.wert);
        }
        // abbruchModus keeps its default, under which the rules are expected to run in spite of
        // the formal error.
        ValidierungsModus modus;
        modus.regelart = fall.regelart;
        ValidationCommand kommando(leser, modus, typ.meta, nullptr);
        kommando.execute(daten, {}, ergebnis);
        EXPECT_EQ(ergebnis.befunde.size(), fall.befunde);
        EXPECT_TRUE(leser.name.isUndefined());
        EXPECT_EQ(leser.zustandName, FeldzustandNichtAdressierbar);
        EXPECT_EQ(leser.kz42.getText(), "\na");
        EXPECT_TRUE(leser.gruppeDa);
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
