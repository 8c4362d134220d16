/*
 * Feeds small sets of field values through a complete validation run and checks what the amount
 * rules report: the error id, the severity, the field address and, for some rules, the exact text.
 * Most tests build a table of cases and hand it to pruefeFaelle, which goes through regelBefunde
 * and pruefe into a ValidationCommand; that command calls back into Regelauswahl, which runs the
 * chosen rules. Findings of the formal check are filtered out by rule path, so a case can use a
 * rejected value and still expect silence from its rule. The tables for zero hints, year fields
 * and states serve as input and as expectation at once, so a changed row shifts both.
 */
#include "generated/rules/PemoBetragsRegeln.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/RegelTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarq_pemo_2023 {
namespace {

using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::RtExternalIdentifier;
using mirtakrules_51_0::RuntimeController;
using mirtakrules_51_0::ValidierungsModus;
using mirtakrules_51_0::regeltest::Befund;
using mirtakrules_51_0::regeltest::SammelErgebnis;

using Regel = BetragsRegel*;

// Prefix of both field paths and rule paths. regelBefunde relies on the latter to tell rule
// findings from formal ones, so the trailing slash and the spelling matter for both uses.
const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

// Runs the given rules after the formal check, as the runner's groups would.
class Regelauswahl : public mirtakrules_51_0::IValidatorIntern {
public:
    // An empty list is valid and leaves only the formal check, which is how the test of the
    // rejected values uses it.
    explicit Regelauswahl(std::vector<Regel> regeln) : regeln_(std::move(regeln)) {}
    void init(RuntimeController&) override {}
    void runRules(RuntimeController& controller, const ValidierungsModus&) override {
        // The rules need the concrete controller. The reference cast throws std::bad_cast if the
        // command ever passes another kind.
        auto& c = dynamic_cast<MainValidatorController&>(controller);
        for (const Regel regel : regeln_) {
            regel(*this, c, {1});
        }
    }

private:
    // Rules run in this order, and the tests that index into the findings count on getting them
    // back in the same order.
    std::vector<Regel> regeln_;
};

// The fields of the return by field id, each at its only occurrence.
using Werte = std::map<std::string, std::string>;

// Every finding of one validation run over the real metadata: formal findings and
// those of the given rules. The formal check does not stop the rules.
std::vector<Befund> pruefe(const std::vector<Regel>& regeln, const Werte& werte) {
    mirtakrules_51_0::DatenImpl daten;
    for (const auto& [feld, wert] : werte) {
        // The path has four elements, Anmeldungssteuern, Steuerfall, Pemo and the field, and each
        // gets index 1. pruefeFaelle expects the same four indices back in the finding.
        const RtExternalIdentifier adresse(kPemo + feld, {1, 1, 1, 1}, -2);
        daten.addWert(&adresse, wert);
    }
    Regelauswahl auswahl(regeln);
    SammelErgebnis ergebnis;
    ValidierungsModus modus;
    // A rejected value must not end the run, because several cases state one next to valid fields
    // and test what the rule then does.
    modus.abbruchModus = ValidierungsModus::KeinAbbruch;
    modus.regelart = ValidierungsModus::RegelartAlle;
    mirtakrules_51_0::ValidationCommand kommando(auswahl, modus,
                                                 *Meta_tarq_pemo_2023::instanz().getMetaDataValidierung(), nullptr);
    kommando.execute(daten, {}, ergebnis);
    return ergebnis.befunde;
}

// The findings of the rules (rule paths under the Pemo element), formal ones left out.
std::vector<Befund> regelBefunde(const std::vector<Regel>& regeln, const Werte& werte) {
    std::vector<Befund> befunde = pruefe(regeln, werte);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // 0 means a rule under the Pemo element, npos something else. The remaining findings keep
    // their order.
    std::erase_if(befunde, [](const Befund& b) { return b.regel.rfind(kPemo, 0) != 0; });
    return befunde;
}

// A tax number in the stored form (13 digits, a "0" in the fifth place) that the
// formal check accepts without the host's definition data.
std::string steuernummer(const std::string& praefix) { return praefix + "480" + "12345678"; }

// The one finding of a rule, or none.
struct Erwartung {
    std::string fehlerId;  // "" for no finding
    std::string feld;      // reported field id
};

// One rule with the fields it sees. Leaving the expectation as {} gives an empty fehlerId and so
// demands silence from the rule.
struct Fall {
    std::string name;
    Regel regel;
    Werte werte;
    Erwartung erwartet;
};

// Each case gets its own validation run with a single rule, so cases cannot influence each other.
// The severity applies to the whole table: the callers pass 1 for the hints and 0 for the year and
// church tax rules. Rule path and text are not compared here; tests that care about them look at
// the findings themselves.
void pruefeFaelle(const std::vector<Fall>& faelle, std::int32_t schweregrad) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Befund> befunde = regelBefunde({fall.regel}, fall.werte);
        if (fall.erwartet.fehlerId.empty()) {
            // The streamed operands are evaluated only when the expectation fails, and then the
            // list has an element, so front() is never called on an empty list.
            EXPECT_TRUE(befunde.empty()) << befunde.front().fehlerId << " " << befunde.front().text;
            continue;
        }
        // A wrong count leaves this function, which protects the index 0 below but also skips the
        // remaining cases of the table. The calling test carries on after the call.
        ASSERT_EQ(befunde.size(), 1u);
        EXPECT_EQ(befunde[0].fehlerId, fall.erwartet.fehlerId);
        EXPECT_EQ(befunde[0].art, schweregrad);
        EXPECT_EQ(befunde[0].feld.getPfad(), kPemo + fall.erwartet.feld);
        EXPECT_EQ(befunde[0].feld.getIndizes(), (std::vector<std::int32_t>{1, 1, 1, 1}));
    }
}

// The values the cases below take as rejected by the formal check are rejected.
TEST(PemoJahresRegeln, AbgelehnteWerteDerFaelle) {
    // Guards the silent cases further down. If the formal check began to accept one of these
    // values, a case such as "formal abgelehnt" would no longer test what its name says. Each
    // value is stated alone and without rules, so the single finding must come from the formal
    // check and concern that field.
    const std::vector<std::pair<std::string, std::string>> abgelehnt = {
        {"Kz33", "0,00"}, {"Kz10", "2"}, {"Kz48", "0"}, {"Zeitraum", "13"}, {"Kz42_Folgejahr", "1"},
        {"Steuernummer", "40/123/45678"}, {"Kz63", "1"}};
    for (const auto& [feld, wert] : abgelehnt) {
        SCOPED_TRACE(feld + "=" + wert);
        const std::vector<Befund> befunde = pruefe({}, {{feld, wert}});
        ASSERT_EQ(befunde.size(), 1u);
        EXPECT_EQ(befunde[0].feld.getPfad(), kPemo + feld);
        EXPECT_EQ(befunde[0].art, 0);
    }
    // The counterpart: these values must pass. The stored tax number for prefix 91 is
    // 9148012345678, and Kz90 and Kz86 take a plain "0", whereas Kz48 rejects it.
    EXPECT_TRUE(pruefe({}, {{"Steuernummer", steuernummer("91")}, {"Kz90", "0"}, {"Kz86", "0"}}).empty());
}

// ---------------------------------------------------------------------------
// Zero-value hints

struct NullwertRegel {
    // Serves as the id of the field that is stated and of the field where the hint is expected.
    const char* kennzahl;
    Regel regel;
    const char* fehlerId;
    const char* null;  // the zero as the field's format writes it
};

// The order of the rows is part of the contract: MeldungenWortgetreu runs the rules in this order
// and matches finding i with row i.
const std::vector<NullwertRegel>& nullwertRegeln() {
    static const std::vector<NullwertRegel> regeln = {
        {"Kz33", Pemo_Kz33_Nullwertangabe_Hinweis, "150085186", "0.00"},
        {"Kz43", Pemo_Kz43_Nullwertangabe_Hinweis, "150085187", "0.00"},
        {"Kz45", Pemo_Kz45_Nullwertangabe_Hinweis, "150085188", "0.00"},
        {"Kz47", Pemo_Kz47_Nullwertangabe_Hinweis, "150085189", "0.00"},
        {"Kz61", Pemo_Kz61_Nullwertangabe_Hinweis, "150085190", "0.00"},
        {"Kz62", Pemo_Kz62_Nullwertangabe_Hinweis, "150085191", "0.00"},
        {"Kz63", Pemo_Kz63_Nullwertangabe_Hinweis, "150085192", "0.00"},
        {"Kz64", Pemo_Kz64_Nullwertangabe_Hinweis, "150085193", "0.00"},
        {"Kz65", Pemo_Kz65_Nullwertangabe_Hinweis, "150085194", "0.00"},
        {"Kz66", Pemo_Kz66_Nullwertangabe_Hinweis, "150085195", "0.00"},
        {"Kz67", Pemo_Kz67_Nullwertangabe_Hinweis, "150085196", "0.00"},
        {"Kz68", Pemo_Kz68_Nullwertangabe_Hinweis, "150085197", "0.00"},
        {"Kz70", Pemo_Kz70_Nullwertangabe_Hinweis, "150085198", "0.00"},
        {"Kz72", Pemo_Kz72_Nullwertangabe_Hinweis, "150085199", "0.00"},
        {"Kz73", Pemo_Kz73_Nullwertangabe_Hinweis, "150085200", "0.00"},
        {"Kz74", Pemo_Kz74_Nullwertangabe_Hinweis, "150085201", "0.00"},
        {"Kz78", Pemo_Kz78_Nullwertangabe_Hinweis, "150085202", "0.00"},
        {"Kz90", Pemo_Kz90_Nullwertangabe_Hinweis, "150085203", "0"},
    };
    return regeln;
}

// Four cases for each of the eighteen rows, 72 in all: zero reports, zero with Kz10 stated stays
// quiet, a nonzero value stays quiet, and a zero in some other field stays quiet.
TEST(NullwertHinweise, JedeRegelMeldetNullOhneBerichtigung) {
    std::vector<Fall> faelle;
    for (const NullwertRegel& r : nullwertRegeln()) {
        const std::string kz = r.kennzahl;
        faelle.push_back({kz + " null", r.regel, {{kz, r.null}}, {r.fehlerId, kz}});
        faelle.push_back({kz + " null, berichtigt", r.regel, {{kz, r.null}, {"Kz10", "1"}}, {}});
        // Kz90 writes its zero without decimals, so its nonzero value is a whole number too. The
        // others use 0.01, which would expose a rule that rounds or compares only the whole part.
        faelle.push_back({kz + " nicht null", r.regel, {{kz, kz == "Kz90" ? "3" : "0.01"}}, {}});
        // The other field must differ from the one under test, so Kz33 borrows Kz47 and all other
        // rows use Kz33.
        faelle.push_back({kz + " fehlt, anderes null", r.regel, {{kz == "Kz33" ? "Kz47" : "Kz33", "0.00"}}, {}});
    }
    pruefeFaelle(faelle, 1);
}

// Rejected input has two different effects. A rejected amount ("0,00") yields no hint, but a
// rejected Kz10 ("2") still counts as stated and suppresses it. In both cases the formal finding
// exists and is dropped by regelBefunde.
TEST(NullwertHinweise, NurDerExakteNullwertOhneFormaleFehler) {
    const Regel kz33 = Pemo_Kz33_Nullwertangabe_Hinweis;
    pruefeFaelle(
        {
            {"0.00", kz33, {{"Kz33", "0.00"}}, {"150085186", "Kz33"}},
            {"-0.01", kz33, {{"Kz33", "-0.01"}}, {}},
            {"1500.00", kz33, {{"Kz33", "1500.00"}}, {}},
            {"fehlt", kz33, {}, {}},
            {"formal abgelehnt", kz33, {{"Kz33", "0,00"}}, {}},
            {"abgelehnte Berichtigung gilt als angegeben", kz33, {{"Kz33", "0.00"}, {"Kz10", "2"}}, {}},
            {"Teilbetraege spielen keine Rolle", Pemo_Kz61_Nullwertangabe_Hinweis,
             {{"Kz61", "0.00"}, {"Kz61_lfdJahr", "0.00"}}, {"150085190", "Kz61"}},
        },
        1);
}

TEST(NullwertHinweise, MeldungenWortgetreu) {
    const std::string mitte =
        " mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung "
        "eines Nullwertes nicht erforderlich.";
    // Only these six texts are compared in full, because they differ in wording or carry an extra
    // sentence. For the other twelve the test checks just the common middle part. That part starts
    // with a space and ends with a full stop, so additions must begin with a space.
    const std::map<std::string, std::string> erwartet = {
        {"Kz33", "Der Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen wurde" + mitte},
        {"Kz43", "Das an Arbeitnehmer ausgezahlte Kindergeld wurde" + mitte +
                     " Beachten Sie jedoch, dass mit Wegfall der Angabe des an Arbeitnehmer ausgezahlten "
                     "Kindergeldes gegebenenfalls auch die Angabe des Familienkassenschlüssels entfernt werden muss."},
        {"Kz72", "Die an die Freie Religionsgemeinschaft Alzey gezahlte Betrag wurde" + mitte},
        {"Kz73", "Die Kirchensteuer der Israelischen Religionsgemeinschaft Württembergs wurde" + mitte},
        {"Kz68", "Die Kirchensteuer der Freireligiösen Landesgemeinde Pfalz (Rheinland-Pfalz) beziehungsweise die "
                 "Beiträge zur Arbeitnehmerkammer (Bremen) wurde(n)" +
                     mitte},
        {"Kz90", "Die Zahl der Arbeitnehmer mit BAV-Förderbetrag wurde" + mitte +
                     " Beachten Sie jedoch, dass mit Wegfall der Angabe der Zahl der Arbeitnehmer mit "
                     "BAV-Förderbetrag gegebenenfalls auch die Angabe des Förderbetrags zur betrieblichen "
                     "Altersversorgung nach § 100 EStG (BAV-Förderbetrag) entfernt werden muss."},
    };
    // All eighteen at once: each hint once, at its own field, under its own rule path.
    std::vector<Regel> regeln;
    Werte werte;
    // Kz10 is left out on purpose, since stating it would silence the hints.
    for (const NullwertRegel& r : nullwertRegeln()) {
        regeln.push_back(r.regel);
        werte[r.kennzahl] = r.null;
    }
    const std::vector<Befund> befunde = regelBefunde(regeln, werte);
    ASSERT_EQ(befunde.size(), nullwertRegeln().size());
    // The count asserted above keeps both indices in range: finding i and row i of the table.
    for (std::size_t i = 0; i < befunde.size(); ++i) {
        const std::string kz = nullwertRegeln()[i].kennzahl;
        SCOPED_TRACE(kz);
        EXPECT_EQ(befunde[i].regel, kPemo + "Pemo_" + kz + "_Nullwertangabe_Hinweis");
        EXPECT_EQ(befunde[i].feld.getPfad(), kPemo + kz);
        EXPECT_NE(befunde[i].text.find(mitte), std::string::npos);
        if (const auto it = erwartet.find(kz); it != erwartet.end()) {
            EXPECT_EQ(befunde[i].text, it->second);
        }
    }
}

// This hint needs two zeros, "0" in Kz86 and "0.00" in Kz48; a missing, nonzero or rejected
// partner silences it. Unlike the hints above, it also reports when Kz10 marks a correction.
TEST(NullwertHinweise, KeineArbeitnehmerUndKeineLohnsteuer) {
    const Regel kz86 = Pemo_Kz86_Nullwertangabe_HW;
    pruefeFaelle(
        {
            {"beide null", kz86, {{"Kz86", "0"}, {"Kz48", "0.00"}}, {"150085084", "Kz86"}},
            {"beide null, berichtigt", kz86, {{"Kz86", "0"}, {"Kz48", "0.00"}, {"Kz10", "1"}}, {"150085084", "Kz86"}},
            {"Kz48 fehlt", kz86, {{"Kz86", "0"}}, {}},
            {"Kz86 fehlt", kz86, {{"Kz48", "0.00"}}, {}},
            {"Kz48 nicht null", kz86, {{"Kz86", "0"}, {"Kz48", "150.00"}}, {}},
            {"Arbeitnehmer beschaeftigt", kz86, {{"Kz86", "4"}, {"Kz48", "0.00"}}, {}},
            {"Kz48 formal abgelehnt", kz86, {{"Kz86", "0"}, {"Kz48", "0"}}, {}},
        },
        1);
    // Repeats the first case because pruefeFaelle compares neither rule path nor text.
    const std::vector<Befund> befunde = regelBefunde({kz86}, {{"Kz86", "0"}, {"Kz48", "0.00"}});
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].regel, kPemo + "Pemo_Kz86_Nullwertangabe_HW");
    EXPECT_EQ(befunde[0].text,
              "Die Anzahl der Arbeitnehmer (Kz 86) wurde mit 0 angegeben. Sofern Sie nicht nur vorübergehend keine "
              "Arbeitnehmer beschäftigen, teilen Sie bitte Ihrem Finanzamt mittels MIRTAK (Formular \"Sonstige "
              "Nachricht an das Finanzamt\") mit, ab wann keine Arbeitnehmer mehr beschäftigt werden und lassen sich "
              "von der Abgabe weiterer Pemoen befreien.");
}

// ---------------------------------------------------------------------------
// Amounts of the previous and the following year

const std::vector<std::string> kAlleZeitraeume = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                  "10", "11", "12", "41", "42", "43", "44", "19"};
// Base ids of the year fields; the rule's ending completes them, so Kz42 becomes Kz42_Vorjahr or
// Kz42_Folgejahr. Kz70 is not among them, although it appears in the church tax list below.
const std::vector<std::string> kJahresKennzahlen = {"Kz42", "Kz49", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65",
                                                    "Kz66", "Kz67", "Kz68", "Kz72", "Kz73", "Kz74", "Kz78"};

// Describes the two mirrored rules so that the same tests can run over both. The periods in
// erlaubt and those named in meldung have to agree: for the previous year 01, 02, 41 and 19 stand
// beside January, February, the first quarter and the calendar year.
struct Jahresangabe {
    const char* name;
    Regel regel;
    const char* fehlerId;
    const char* endung;  // of the year fields
    std::set<std::string> erlaubt;
    const char* meldung;
};

const Jahresangabe kVorjahr = {
    "Vorjahr",
    Pemo_Vorjahrangabe_unzulaessig,
    "150085246",
    "_Vorjahr",
    {"01", "02", "41", "19"},
    "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Vorjahr eingetragen. "
    "Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Vorjahr können nur mit der Pemo für den "
    "Januar, Februar, das I. Quartal oder das Kalenderjahr übermittelt werden."};
const Jahresangabe kFolgejahr = {
    "Folgejahr",
    Pemo_Folgejahrangabe_unzulaessig,
    "150085247",
    "_Folgejahr",
    {"12", "44", "19"},
    "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Folgejahr eingetragen. "
    "Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Folgejahr können nur mit der Pemo für den "
    "Dezember, das IV. Quartal oder das Kalenderjahr übermittelt werden."};

// Every month, quarter and the calendar year, with an amount of the rule's year.
TEST(JahresangabeRegeln, JederZeitraum) {
    for (const Jahresangabe* r : {&kVorjahr, &kFolgejahr}) {
        std::vector<Fall> faelle;
        for (const std::string& zeitraum : kAlleZeitraeume) {
            // The finding belongs to Zeitraum, not to the amount. Of the seventeen periods, four
            // admit the previous year and three the following one, so the rules report in 13 and
            // 14 cases. Only 19 admits both.
            const Erwartung e = r->erlaubt.count(zeitraum) != 0 ? Erwartung{} : Erwartung{r->fehlerId, "Zeitraum"};
            faelle.push_back({std::string(r->name) + " in " + zeitraum, r->regel,
                              {{"Zeitraum", zeitraum}, {std::string("Kz62") + r->endung, "100.00"}}, e});
        }
        pruefeFaelle(faelle, 0);
    }
}

// In a period that admits neither, each of the fourteen fields alone is enough.
TEST(JahresangabeRegeln, JedesJahresfeld) {
    for (const Jahresangabe* r : {&kVorjahr, &kFolgejahr}) {
        std::vector<Fall> faelle;
        for (const std::string& kz : kJahresKennzahlen) {
            const std::string feld = kz + r->endung;
            // The amount is 0.00 to show that stating the field is what counts, not its value.
            // Period 05 is in neither set of admitted periods.
            faelle.push_back({feld, r->regel, {{"Zeitraum", "05"}, {feld, "0.00"}}, {r->fehlerId, "Zeitraum"}});
        }
        pruefeFaelle(faelle, 0);
    }
}

TEST(JahresangabeRegeln, GrenzfaelleUndMeldung) {
    const Regel vor = kVorjahr.regel;
    const Regel folge = kFolgejahr.regel;
    // Without a usable period, missing or rejected as 13, the rules stay quiet, and a rejected
    // year amount does not count as stated. The last two cases mix both kinds: in 12 the following
    // year is admitted, yet the previous year's amount still reports, and in 01 it is the other
    // way round.
    pruefeFaelle(
        {
            {"Zeitraum fehlt", folge, {{"Kz42_Folgejahr", "100.00"}}, {}},
            {"Zeitraum abgelehnt", folge, {{"Zeitraum", "13"}, {"Kz42_Folgejahr", "100.00"}}, {}},
            {"nur laufendes Jahr und Summe", vor, {{"Zeitraum", "06"}, {"Kz42_lfdJahr", "1.00"}, {"Kz42", "1.00"}}, {}},
            {"einziges Folgejahrfeld abgelehnt", folge, {{"Zeitraum", "05"}, {"Kz42_Folgejahr", "1"}}, {}},
            {"Folgejahr im Dezember, Vorjahr gemeldet", vor,
             {{"Zeitraum", "12"}, {"Kz61_Vorjahr", "1.00"}, {"Kz61_Folgejahr", "1.00"}}, {kVorjahr.fehlerId, "Zeitraum"}},
            {"Vorjahr im Januar, Folgejahr gemeldet", folge,
             {{"Zeitraum", "01"}, {"Kz61_Vorjahr", "1.00"}, {"Kz61_Folgejahr", "1.00"}},
             {kFolgejahr.fehlerId, "Zeitraum"}},
        },
        0);

    // Both kinds in June: each rule once, however many fields are stated.
    Werte werte = {{"Zeitraum", "06"}};
    // States 28 year fields in one return, which must still give one finding per rule.
    for (const std::string& kz : kJahresKennzahlen) {
        werte[kz + "_Vorjahr"] = "1.00";
        werte[kz + "_Folgejahr"] = "1.00";
    }
    // The rules are passed with the previous year first, which fixes what the indices 0 and 1
    // below refer to.
    const std::vector<Befund> befunde = regelBefunde({vor, folge}, werte);
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde[0].regel, kPemo + "Pemo_Vorjahrangabe_unzulaessig");
    EXPECT_EQ(befunde[0].text, kVorjahr.meldung);
    EXPECT_EQ(befunde[1].regel, kPemo + "Pemo_Folgejahrangabe_unzulaessig");
    EXPECT_EQ(befunde[1].text, kFolgejahr.meldung);
}

// ---------------------------------------------------------------------------
// Church tax by state

struct Land {
    // One row per state rule. A stated Kennzahl from verboten triggers the finding, but it is
    // always reported at meldeFeld, which need not be the stated field nor the first on the list:
    // Bremen with only Kz63 filled reports at Kz65.
    Regel regel;
    const char* code;
    const char* name;
    std::vector<std::string> praefixe;
    // Kept in the order of the message, because the text test joins the numbers exactly as they
    // stand here.
    std::vector<int> verboten;
    const char* meldeFeld;
};

// The prefixes of the sixteen rows do not overlap. NurDasLandDerSteuernummerMeldet depends on
// that, since a shared prefix would let two states report.
const std::vector<Land>& laender() {
    static const std::vector<Land> laender = {
        {Pemo_LoKi_BB, "BB", "Brandenburg", {"30"}, {66, 67, 68, 70, 72, 73, 78}, "Kz66"},
        {Pemo_LoKi_BE, "BE", "Berlin", {"11"}, {64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_BW, "BW", "Baden-Württemberg", {"28"}, {64, 65, 66, 68, 70, 72, 74}, "Kz64"},
        {Pemo_LoKi_BY, "BY", "Bayern", {"91", "92"}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_HB, "HB", "Bremen", {"24"}, {63, 64, 65, 66, 67, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_HE, "HE", "Hessen", {"26"}, {67, 68, 70, 72, 73, 78}, "Kz67"},
        {Pemo_LoKi_HH, "HH", "Hamburg", {"22"}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_MV, "MV", "Mecklenburg-Vorpommern", {"40"}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_ND, "ND", "Niedersachsen", {"23"}, {64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_NW, "NW", "Nordrhein-Westfalen", {"51", "52", "53", "54", "55", "56"},
         {65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_RP, "RP", "Rheinland-Pfalz", {"27"}, {66, 67, 70, 73, 74, 78}, "Kz66"},
        {Pemo_LoKi_SH, "SH", "Schleswig-Holstein", {"21"}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_SL, "SL", "Saarland", {"10"}, {65, 66, 67, 68, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_SN, "SN", "Sachsen", {"32"}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_ST, "ST", "Sachsen-Anhalt", {"31"}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
        {Pemo_LoKi_TH, "TH", "Thüringen", {"41"}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, "Kz65"},
    };
    return laender;
}

// The full set from which each state forbids some or all. A number missing here would never be
// tried as an allowed one.
const std::vector<int> kKirchensteuerKennzahlen = {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78};

std::string kz(int nummer) { return "Kz" + std::to_string(nummer); }

// Every Kennzahl on a state's list reports alone, at the row's field; every other
// one stays quiet; every prefix of the state counts.
TEST(KirchensteuerRegeln, JedesLandMitVerbotenenUndErlaubtenKennzahlen) {
    for (const Land& land : laender()) {
        std::vector<Fall> faelle;
        // 22 prefixes times eleven numbers give 242 cases. With prefix 30, Kz64 stays quiet, while
        // Kz66 and Kz78 each report at Kz66. The value 0.00 already counts as an entry.
        for (const std::string& praefix : land.praefixe) {
            for (const int nummer : kKirchensteuerKennzahlen) {
                const bool verboten =
                    std::find(land.verboten.begin(), land.verboten.end(), nummer) != land.verboten.end();
                faelle.push_back({std::string(land.code) + " " + praefix + (verboten ? " verboten " : " erlaubt ") +
                                      kz(nummer),
                                  land.regel,
                                  {{"Steuernummer", steuernummer(praefix)}, {kz(nummer), "0.00"}},
                                  verboten ? Erwartung{"150085065", land.meldeFeld} : Erwartung{}});
            }
        }
        pruefeFaelle(faelle, 0);
    }
}

// With every Kennzahl stated, only the tax number's own state reports, once.
TEST(KirchensteuerRegeln, NurDasLandDerSteuernummerMeldet) {
    std::vector<Regel> alle;
    for (const Land& land : laender()) {
        alle.push_back(land.regel);
    }
    for (const Land& land : laender()) {
        SCOPED_TRACE(land.code);
        // Takes the last prefix of the row, so Bavaria is tried with 92 and North Rhine-Westphalia
        // with 56.
        Werte werte = {{"Steuernummer", steuernummer(land.praefixe.back())}};
        for (const int nummer : kKirchensteuerKennzahlen) {
            werte[kz(nummer)] = "12.34";
        }
        const std::vector<Befund> befunde = regelBefunde(alle, werte);
        ASSERT_EQ(befunde.size(), 1u);
        EXPECT_EQ(befunde[0].regel, kPemo + "Pemo_LoKi_" + land.code);
        EXPECT_EQ(befunde[0].fehlerId, "150085065");
        EXPECT_EQ(befunde[0].art, 0);
        EXPECT_EQ(befunde[0].feld.getPfad(), kPemo + land.meldeFeld);
        std::string liste;
        for (std::size_t i = 0; i < land.verboten.size(); ++i) {
            // The first number gets no separator, the last one " und " and those between a comma.
            // Brandenburg becomes "66, 67, 68, 70, 72, 73 und 78". The parentheses are needed
            // because + binds more tightly than the conditional operator.
            liste += (i == 0 ? "" : i + 1 == land.verboten.size() ? " und " : ", ") + std::to_string(land.verboten[i]);
        }
        EXPECT_EQ(befunde[0].text, std::string("Im Bundesland ") + land.name +
                                       " sind Eintragungen zur Kirchensteuer in den Kennzahlen " + liste +
                                       " nicht zulässig.");
    }
}

// Most of the silent cases use Pemo_LoKi_MV because that state forbids all eleven numbers, so the
// silence can only come from the tax number or the stated field. Prefixes 90, 93, 50 and 57 lie
// just outside the ranges 91 to 92 and 51 to 56.
TEST(KirchensteuerRegeln, Grenzfaelle) {
    Werte alleKennzahlen;
    for (const int nummer : kKirchensteuerKennzahlen) {
        alleKennzahlen[kz(nummer)] = "1.00";
    }
    // Works on a copy, so alleKennzahlen stays unchanged between cases. insert keeps an existing
    // key, so this can add fields but not replace a value already there.
    const auto mit = [](Werte werte, const Werte& dazu) {
        werte.insert(dazu.begin(), dazu.end());
        return werte;
    };
    pruefeFaelle(
        {
            {"BB drei Eintraege, ein Befund", Pemo_LoKi_BB,
             {{"Steuernummer", steuernummer("30")}, {"Kz66", "1.00"}, {"Kz70", "2.00"}, {"Kz73", "3.00"}},
             {"150085065", "Kz66"}},
            {"BB nur Kz64 und Kz74", Pemo_LoKi_BB,
             {{"Steuernummer", steuernummer("30")}, {"Kz64", "1.00"}, {"Kz74", "1.00"}}, {}},
            {"BY nicht bei 90", Pemo_LoKi_BY, mit(alleKennzahlen, {{"Steuernummer", steuernummer("90")}}), {}},
            {"BY nicht bei 93", Pemo_LoKi_BY, mit(alleKennzahlen, {{"Steuernummer", steuernummer("93")}}), {}},
            {"NW nicht bei 50", Pemo_LoKi_NW, mit(alleKennzahlen, {{"Steuernummer", steuernummer("50")}}), {}},
            {"NW nicht bei 57", Pemo_LoKi_NW, mit(alleKennzahlen, {{"Steuernummer", steuernummer("57")}}), {}},
            {"ohne Steuernummer", Pemo_LoKi_MV, alleKennzahlen, {}},
            {"Steuernummer abgelehnt", Pemo_LoKi_MV, mit(alleKennzahlen, {{"Steuernummer", "40/123/45678"}}), {}},
            {"einzige Kennzahl abgelehnt", Pemo_LoKi_MV, {{"Steuernummer", steuernummer("40")}, {"Kz63", "1"}}, {}},
            {"Jahresteile zaehlen nicht", Pemo_LoKi_MV,
             {{"Steuernummer", steuernummer("40")}, {"Kz63_lfdJahr", "1.00"}, {"Kz64_Vorjahr", "1.00"}}, {}},
        },
        0);
}

}  // namespace
}  // namespace tarq_pemo_2023
