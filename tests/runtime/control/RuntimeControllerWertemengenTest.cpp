/*
 * Checks the controller's set, duplicate, range-overlap, type and table conditions against small
 * hand-stored data; their answers are True, False or Unknown. The fixture stores the shared values
 * and registers two extra fields, and the tests ask through references that span a run of persons
 * or name a single field. Many checks sit in tables of lambdas handed to pruefe and see the data
 * as it stands, so values are changed before or after a table, not between its rows. Where a test
 * needs separate data, it builds its own RtDaten with a controller on top.
 */
#include "runtime/control/RuntimeController.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/GepackteTabellen.h"
#include "runtime/control/RegelFixture.h"
#include "runtime/control/RepetitionNotUniqueErrorCache.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/ITableCache.h"

namespace mirtakrules_51_0 {
namespace {

using regeltest::Fall;
using regeltest::pruefe;

const DatumFormatParameter kBereich{"dd.MM.yyyy", false, 0, "-", 0};
const char* const kZone[] = {"Zone", nullptr};
// Table and column names here must match the name and the header row of the table text packed in
// the fixture.
const TabellenEnumerationFormatParameter kLand{"", "Laender", "Land", kZone};

// Persons 1 to 3 hold the texts "a", "b", "c", the amounts "1,5", "2" and the
// ranges of each test; Name, a single text field, holds "b".
class RuntimeControllerWertemengenTest : public regeltest::RegelFixture {
protected:
    // Members are built before the constructor body runs, so the two addresses handed to the
    // metadata point at finished formats.
    RuntimeControllerWertemengenTest() {
        typ.meta.feld("Zeitraum", {"/Anmeldungssteuern/Person/Zeitraum", &bereich});
        typ.meta.feld("Land", {"/Anmeldungssteuern/Steuerfall/Pemo/Land", &land});
        personen("PersonName", {"a", "b", "c"});
        personen("Betrag", {"1,5", "2"});
        rtDaten.speichereWert(einzel("Name"), "b", "b");
    }
    // The second index runs from person a to person b, the others stay at 1: von("PersonName", 3,
    // 5) covers persons 3 to 5, of whom only 3 has a value. gefiltert attaches the shared filter,
    // with which the tests turn a certain False into Unknown.
    static FeldReferenz von(const char* feld, std::int32_t a, std::int32_t b, bool gefiltert = false) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {a, b}, {1, 1}}, SemanticIndexTemplate(), false, "",
                            gefiltert ? &regeltest::kFilter : nullptr, 0);
    }
    static std::set<std::string> texte(std::initializer_list<const char*> t) { return {t.begin(), t.end()}; }

    FormatDefinitionDatumBereich bereich{kBereich};
    // Declaration order matters from here on: gepackt packs tabellen, cache is built on tabellen
    // and land on cache. Moving one above what it uses would hand on an object that is not yet
    // built.
    testtabellen::GepackteTabellen gepackt;
    // Zone 1 holds DE and FR, zone 2 only US, and no row has zone 3. TableValuesOfTheKeys relies
    // on all three cases.
    const TabellenDeskriptor tabellen[2] = {
        gepackt.satz("Laender", "Land;Land_Display;Zone\nDE;Deutschland;1\nFR;Frankreich;1\nUS;USA;2\n"),
        testtabellen::kEnde};
    const ITableCache cache{tabellen};
    const FormatDefinitionString land{kLand, cache};
};

// One hit is enough for True. A miss is False only while the references are fully covered by data:
// "x" gives False for persons 1 to 3, but Unknown for persons 1 to 5, who reach past the three
// stored texts.
TEST_F(RuntimeControllerWertemengenTest, SomeValueContained) {
    const std::vector<FeldReferenz> personen3 = {von("PersonName", 1, 3)};
    const std::vector<FeldReferenz> personen5 = {von("PersonName", 1, 5)};
    // In the two prepared-set rows no person holds "x", which as a literal set gives False.
    // Setting the second of the three flags makes the answer True, setting the first makes it
    // Unknown.
    pruefe({
        {"one of the values in the literal set", [&] { return controller.einerDerWerteEnthalten(zustand, personen3, texte({"x", "b"})); }, True},
        {"none in the literal set", [&] { return controller.einerDerWerteEnthalten(zustand, personen3, texte({"x"})); }, False},
        {"range lowered to the data stays open", [&] { return controller.einerDerWerteEnthalten(zustand, personen5, texte({"x"})); }, Unknown},
        {"numbers compare by value", [&] { return controller.einerDerWerteEnthalten(zustand, {von("Betrag", 1, 2)}, texte({"1.50"})); }, True},
        {"other reference holds the value", [&] { return controller.einerDerWerteEnthalten(zustand, personen3, {eine("Name")}); }, True},
        {"other reference holds another value", [&] { return controller.einerDerWerteEnthalten(zustand, {von("PersonName", 1, 1)}, {eine("Name")}); }, False},
        {"other reference empty", [&] { return controller.einerDerWerteEnthalten(zustand, {von("PersonName", 1, 1)}, {eine("Kz43")}); }, Unknown},
        {"prepared sets, skipped", [&] { return controller.einerDerWerteEnthalten(zustand, personen3, {}, texte({"x"}), false, true, false); }, True},
        {"prepared sets, open", [&] { return controller.einerDerWerteEnthalten(zustand, personen3, {}, texte({"x"}), true, false, false); }, Unknown},
    });
    // Has to follow the table, where the same call with Kz43 merely empty gives Unknown. The
    // formal error turns the answer into True.
    rtDaten.setzeFormalenFehler(einzel("Kz43"));
    EXPECT_EQ(controller.einerDerWerteEnthalten(zustand, {von("PersonName", 1, 1)}, {eine("Kz43")}), True)
        << "other reference failed the formal check";
    personen("PersonName", {"a", "!"});
    EXPECT_EQ(controller.einerDerWerteEnthalten(zustand, personen3, texte({"x"})), True)
        << "tested occurrence failed the formal check";
}

// A hit decides for False here, so an empty set gives True whatever the persons hold. A hit
// through a filtered reference gives Unknown, whether the filter sits on the tested side or on the
// list compared against.
TEST_F(RuntimeControllerWertemengenTest, NoValueContained) {
    const std::vector<FeldReferenz> personen3 = {von("PersonName", 1, 3)};
    pruefe({
        {"empty literal set", [&] { return controller.keinerDerWerteEnthalten(zustand, personen3, std::set<std::string>()); }, True},
        {"a value in the set", [&] { return controller.keinerDerWerteEnthalten(zustand, personen3, texte({"b"})); }, False},
        {"a value in the set, filtered", [&] { return controller.keinerDerWerteEnthalten(zustand, {von("PersonName", 1, 3, true)}, texte({"b"})); }, Unknown},
        {"no value in the set", [&] { return controller.keinerDerWerteEnthalten(zustand, personen3, texte({"x"})); }, True},
        {"single field in the set", [&] { return controller.keinerDerWerteEnthalten(zustand, {eine("Name")}, texte({"b"})); }, False},
        {"among the other references", [&] { return controller.keinerDerWerteEnthalten(zustand, {eine("Name")}, personen3); }, False},
        {"among filtered other references", [&] { return controller.keinerDerWerteEnthalten(zustand, {eine("Name")}, {von("PersonName", 1, 3, true)}); }, Unknown},
        {"not among the other references", [&] { return controller.keinerDerWerteEnthalten(zustand, {eine("Name")}, {von("PersonName", 3, 3)}); }, True},
    });
}

// One value outside the set is enough for False, while a surplus entry such as "d" does no harm.
// With no value to test, as for Kz43, the answer is True.
TEST_F(RuntimeControllerWertemengenTest, EveryValueContained) {
    const std::vector<FeldReferenz> personen3 = {von("PersonName", 1, 3)};
    // Name holds "b". Persons 3 to 3 offer only "c", so the answer is False; persons 3 to 5 offer
    // the same "c" but reach past the stored data, so the miss is not final and the answer is
    // Unknown.
    pruefe({
        {"all in the set", [&] { return controller.alleWerteEnthalten(zustand, personen3, texte({"a", "b", "c", "d"})); }, True},
        {"one missing from the set", [&] { return controller.alleWerteEnthalten(zustand, personen3, texte({"a", "b"})); }, False},
        {"one missing, filtered", [&] { return controller.alleWerteEnthalten(zustand, {von("PersonName", 1, 3, true)}, texte({"a", "b"})); }, Unknown},
        {"single field missing from the set", [&] { return controller.alleWerteEnthalten(zustand, {eine("Name")}, texte({"a"})); }, False},
        {"nothing tested holds a value", [&] { return controller.alleWerteEnthalten(zustand, {eine("Kz43")}, {eine("Name")}); }, True},
        {"among the other references", [&] { return controller.alleWerteEnthalten(zustand, {eine("Name")}, personen3); }, True},
        {"not among the other references", [&] { return controller.alleWerteEnthalten(zustand, {eine("Name")}, {von("PersonName", 3, 3)}); }, False},
        {"not among others whose range was lowered", [&] { return controller.alleWerteEnthalten(zustand, {eine("Name")}, {von("PersonName", 3, 5)}); }, Unknown},
        {"prepared sets, skipped", [&] { return controller.alleWerteEnthalten(zustand, personen3, {}, texte({"a"}), false, true, false); }, True},
    });
}

// A row gets False when another row agrees with it in both fields. Amounts compare by value, so
// "1" and "1,0" make rows 1 and 2 twins, and a text missing on both sides counts as agreement for
// rows 3 and 4.
TEST_F(RuntimeControllerWertemengenTest, RepeatedRowsAreDuplicates) {
    // Rows 1 and 2 agree, rows 3 and 4 agree on the amount and both lack the text,
    // row 5 differs in the amount.
    RtDaten frisch(typ.meta, &modus, nullptr);
    // Works on frisch, so the persons stored by the fixture cannot act as additional rows.
    MainValidatorController c(ergebnis, frisch, logger, modus, typ.meta, kommando);
    // An empty text is not stored at all: the row then lacks the field instead of holding an empty
    // value.
    const auto zeileMit = [&](std::int32_t r, const char* betrag, const char* text) {
        frisch.speichereWert(person("Betrag", r), betrag, betrag);
        if (*text != '\0') {
            frisch.speichereWert(person("PersonName", r), text, text);
        }
    };
    zeileMit(1, "1", "a");
    zeileMit(2, "1,0", "a");
    zeileMit(3, "2", "");
    zeileMit(4, "2", "");
    zeileMit(5, "3", "a");
    const std::vector<FeldReferenz> zeilen = {zeile("Betrag"), zeile("PersonName")};
    RepetitionNotUniqueErrorCache cache;
    const std::vector<ValidationResult> erwartet = {False, False, False, False, True};
    // All five calls share one cache. Rows count from 1 and erwartet from 0, hence r - 1.
    for (std::int32_t r = 1; r <= 5; ++r) {
        const IterationState zeileR({-2, 1, r, 1}, "");
        EXPECT_EQ(c.sindWiederholungenEindeutig(zeileR, zeilen, {2}, cache, {}), erwartet[r - 1]) << "row " << r;
    }
    EXPECT_TRUE(cache.istGefuellt());
    // A filled cache answers later calls as it stands: row 5's new twin goes unseen.
    zeileMit(6, "3", "a");
    EXPECT_EQ(c.sindWiederholungenEindeutig(IterationState({-2, 1, 5, 1}, ""), zeilen, {2}, cache, {}), True);
}

// Each case is asked in two ways that must agree: whether persons 1 to 3 are free of overlaps
// among themselves, and whether person 1 meets neither 2 nor 3. This works because each case
// stores exactly two ranges, one of them for person 1.
TEST_F(RuntimeControllerWertemengenTest, OverlappingRanges) {
    struct Bereiche {
        const char* name;
        std::vector<std::string> werte;
        bool gefiltert;
        ValidationResult erwartet;
    };
    // Both bounds belong to a range: an end on 30.06. and a start on 01.07. do not touch, but an
    // end and a start on 30.06. share that day and overlap.
    const std::vector<Bereiche> faelle = {
        {"adjacent halves", {"01.01.2023-30.06.2023", "01.07.2023-31.12.2023"}, false, True},
        {"shared bound day", {"01.01.2023-30.06.2023", "30.06.2023-31.12.2023"}, false, False},
        {"shared bound day, filtered", {"01.01.2023-30.06.2023", "30.06.2023-31.12.2023"}, true, Unknown},
        {"gap between", {"01.01.2023-30.06.2023", "", "01.07.2023-31.12.2023"}, false, True},
    };
    for (const Bereiche& f : faelle) {
        // New data for each case, since a range left over for person 2 would fill the gap that the
        // last case needs.
        RtDaten frisch(typ.meta, &modus, nullptr);
        MainValidatorController c(ergebnis, frisch, logger, modus, typ.meta, kommando);
        for (std::size_t i = 0; i < f.werte.size(); ++i) {
            if (!f.werte[i].empty()) {
                frisch.speichereWert(person("Zeitraum", static_cast<std::int32_t>(i + 1)), f.werte[i], f.werte[i]);
            }
        }
        EXPECT_EQ(c.sindZeitraeumeUeberschneidungsfrei(zustand, {von("Zeitraum", 1, 3, f.gefiltert)}), f.erwartet)
            << f.name;
        EXPECT_EQ(c.ueberschneidetKeinenZeitraum(zustand, von("Zeitraum", 1, 1), {von("Zeitraum", 2, 3, f.gefiltert)}),
                  f.erwartet)
            << f.name;
    }
    // February has no 31st, so person 3 has an invalid bound. The table below keeps to persons 1
    // and 2; the throwing call after it reaches person 3 through the range 1 to 3.
    personen("Zeitraum", {"01.01.2023-30.06.2023", "", "31.02.2023-01.03.2023"});
    // The tested range is not left out of the list: persons 1 to 2 include person 1, whose range
    // overlaps itself.
    pruefe({
        {"list holds the first range", [&] { return controller.ueberschneidetKeinenZeitraum(zustand, von("Zeitraum", 1, 1), {von("Zeitraum", 1, 2)}); }, False},
        {"first range empty", [&] { return controller.ueberschneidetKeinenZeitraum(zustand, von("Zeitraum", 2, 2), {von("Zeitraum", 1, 1)}); }, True},
    });
    EXPECT_THROW(controller.sindZeitraeumeUeberschneidungsfrei(zustand, {von("Zeitraum", 1, 3)}), std::runtime_error)
        << "a bound that is no date";
}

// entsprichtNichtTyp is not the plain negation of entsprichtTyp. They differ for persons 4 and 5,
// but both give True for person 6, whose value has a formal error, and for person 7, who has no
// value.
TEST_F(RuntimeControllerWertemengenTest, PredefinedTypes) {
    personen("PersonName", {"a", "b", "c", "info@example.de", "kein-at", "!"});
    pruefe({
        {"passes", [&] { return controller.entsprichtTyp(zustand, von("PersonName", 4, 4), "EMail"); }, True},
        {"fails", [&] { return controller.entsprichtTyp(zustand, von("PersonName", 5, 5), "EMail"); }, False},
        {"formal error", [&] { return controller.entsprichtTyp(zustand, von("PersonName", 6, 6), "EMail"); }, True},
        {"empty", [&] { return controller.entsprichtTyp(zustand, von("PersonName", 7, 7), "EMail"); }, True},
        {"not: passes", [&] { return controller.entsprichtNichtTyp(zustand, von("PersonName", 4, 4), "EMail"); }, False},
        {"not: fails", [&] { return controller.entsprichtNichtTyp(zustand, von("PersonName", 5, 5), "EMail"); }, True},
        {"not: formal error", [&] { return controller.entsprichtNichtTyp(zustand, von("PersonName", 6, 6), "EMail"); }, True},
        {"not: empty", [&] { return controller.entsprichtNichtTyp(zustand, von("PersonName", 7, 7), "EMail"); }, True},
    });
    EXPECT_THROW(controller.entsprichtTyp(zustand, von("PersonName", 4, 4), "Unbekannt"), std::runtime_error);
}

// With "DE" stored, key "1" selects DE and FR and gives True; "2" selects only US and "3" no row,
// so both give False. An empty or unknown key and an empty field give True, whereas a filled field
// without a table gives False.
TEST_F(RuntimeControllerWertemengenTest, TableValuesOfTheKeys) {
    rtDaten.speichereWert(einzel("Land"), "DE", "DE");
    const auto schluessel = [](const char* text) { return std::vector<WRUString>{WRUString(text, false, false)}; };
    pruefe({
        {"value among the key's codes", [&] { return controller.istTabellenWert(zustand, {eine("Land")}, schluessel("1")); }, True},
        {"value not among the key's codes", [&] { return controller.istTabellenWert(zustand, {eine("Land")}, schluessel("2")); }, False},
        {"key without rows", [&] { return controller.istTabellenWert(zustand, {eine("Land")}, schluessel("3")); }, False},
        {"empty key", [&] { return controller.istTabellenWert(zustand, {eine("Land")}, schluessel("")); }, True},
        {"unknown key", [&] { return controller.istTabellenWert(zustand, {eine("Land")}, {UNKNOWN_STRING}); }, True},
        {"empty value", [&] { return controller.istTabellenWert(zustand, {eine("Kz43")}, schluessel("1")); }, True},
        {"field without a table", [&] { return controller.istTabellenWert(zustand, {eine("Name")}, schluessel("1")); }, False},
    });
    // The list needs at least one reference; an empty one raises an exception instead of giving an
    // answer.
    EXPECT_THROW(controller.istTabellenWert(zustand, {}, schluessel("1")), std::out_of_range);
}

}  // namespace
}  // namespace mirtakrules_51_0
