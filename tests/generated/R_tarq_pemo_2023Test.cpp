/*
 * Pins down which rules a run calls for each rule kind, and in what order. lauf() sends a payload
 * that is empty or holds just a year through the real rules, and the logger picks the rule labels
 * out of the trace lines. The tests compare these labels with lists put together from three groups
 * of names. Vectors are compared element by element, so a changed order fails just like a missing
 * rule, while the findings of the rules are not looked at.
 */
#include "generated/R_tarq_pemo_2023.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/DatenImpl.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/control/RegelTestUmgebung.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/core/RtExternalIdentifier.h"

namespace tarq_pemo_2023 {
namespace {

namespace rt = mirtakrules_51_0;

// The groups in their calling order, by rule name.
const std::vector<std::string> kP = {
    "Erstellungsdatum_Pflichtfeld", "Name_Pflichtfeld", "Strasse_Pflichtfeld", "PLZ_Pflichtfeld",
    "Ort_Pflichtfeld", "Pemo_Zeitraum_Pflichtfeld", "Pemo_Steuernummer_Pflichtfeld", "Pemo_Jahr_Pflichtfeld",
    "Pemo_Kz09_Pflichtfeld", "Pemo_LoSt_Pflichtfeld", "Pemo_Kz49_Soli_Pflichtfeld",
    "Pemo_Kz83_Gesamtbetrag_Pflichtfeld", "Pemo_Kz86_AnzahlAN_Pflichtfeld"};
// Calling order is not number order: Pemo_Kz62_Summenwert stands before Pemo_Kz61_Summenwert.
// Sorting the list would break the comparison.
const std::vector<std::string> kE = {
    "Pemo_Laenge_Kz09", "Berater_Name", "Berater_Adresse", "Berater_Anschrift", "Berater_Ort",
    "Berater_PostfachOrt", "Berater_PLZ", "Berater_Land", "Berater_Land_Ausland", "Berater_Postfachanschrift",
    "Berater_Hausnummerzusatz", "Unternehmer_Name", "Unternehmer_Adresse", "Unternehmer_Anschrift",
    "Unternehmer_Ort", "Unternehmer_PostfachOrt", "Unternehmer_PLZ", "Unternehmer_Land",
    "Unternehmer_Land_Ausland", "Unternehmer_Postfachanschrift", "Unternehmer_Hausnummerzusatz",
    "Pemo_Jahr_gleich_VZ", "Pemo_Kz42_EinzelwertOhneSumme", "Pemo_Kz42_SummeOhneEinzelwert",
    "Pemo_Kz42_Summenwert", "Pemo_Kz48_Summenplausi", "Pemo_Kz48_BedingtesPflichtfeld",
    "Pemo_Kz49_EinzelwertOhneSumme", "Pemo_Kz49_SummeOhneEinzelwert", "Pemo_Kz49_Summenwert",
    "Pemo_Kz61_EinzelwertOhneSumme", "Pemo_Kz61_SummeOhneEinzelwert", "Pemo_Kz62_EinzelwertOhneSumme",
    "Pemo_Kz62_SummeOhneEinzelwert", "Pemo_Kz62_Summenwert", "Pemo_Kz61_Summenwert",
    "Pemo_Kz63_EinzelwertOhneSumme", "Pemo_Kz63_SummeOhneEinzelwert", "Pemo_Kz63_Summenwert",
    "Pemo_Kz64_EinzelwertOhneSumme", "Pemo_Kz64_SummeOhneEinzelwert", "Pemo_Kz64_Summenwert",
    "Pemo_Kz65_EinzelwertOhneSumme", "Pemo_Kz65_SummeOhneEinzelwert", "Pemo_Kz65_Summenwert",
    "Pemo_Kz66_EinzelwertOhneSumme", "Pemo_Kz66_SummeOhneEinzelwert", "Pemo_Kz66_Summenwert",
    "Pemo_Kz67_EinzelwertOhneSumme", "Pemo_Kz67_SummeOhneEinzelwert", "Pemo_Kz67_Summenwert",
    "Pemo_Kz68_EinzelwertOhneSumme", "Pemo_Kz68_SummeOhneEinzelwert_tarq", "Pemo_Kz68_Summenwert",
    "Pemo_Kz72_EinzelwertOhneSumme", "Pemo_Kz72_SummeOhneEinzelwert", "Pemo_Kz72_Summenwert",
    "Pemo_Kz73_EinzelwertOhneSumme", "Pemo_Kz73_SummeOhneEinzelwert", "Pemo_Kz73_Summenwert",
    "Pemo_Kz74_EinzelwertOhneSumme", "Pemo_Kz74_SummeOhneEinzelwert", "Pemo_Kz74_Summenwert",
    "Pemo_Kz78_EinzelwertOhneSumme", "Pemo_Kz78_SummeOhneEinzelwert", "Pemo_Kz78_Summenwert",
    "Pemo_Kz83_Summenplausi", "Pemo_Vorjahrangabe_unzulaessig", "Pemo_Folgejahrangabe_unzulaessig",
    "Pemo_Kz23_Begr_Gemeinsam", "Pemo_LoKi_BB", "Pemo_LoKi_BE", "Pemo_LoKi_BW", "Pemo_LoKi_BY",
    "Pemo_LoKi_HB", "Pemo_LoKi_HE", "Pemo_LoKi_HH", "Pemo_LoKi_MV", "Pemo_LoKi_ND", "Pemo_LoKi_NW",
    "Pemo_LoKi_RP", "Pemo_LoKi_SH", "Pemo_LoKi_SL", "Pemo_LoKi_SN", "Pemo_LoKi_ST", "Pemo_LoKi_TH",
    "Pemo_Kz90_Gemeinsam", "Pemo_Kz91_BedingtesPflichtfeld",
    "Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq", "Pemo_KZ29_bei_positiver_Kz83"};
// The names have to match the labels letter by letter and cannot be derived from a pattern: the
// last one ends in _HW where its neighbours end in _Hinweis, and Kz90 comes before Kz86.
const std::vector<std::string> kH = {
    "Berater_Str_Hausnummer", "Unternehmer_Str_Hausnummer", "Pemo_Kz45_Plausibilitaets_Pruefung",
    "Pemo_Zeitraum_Zukunft", "Pemo_Zeitraum_nicht_beendet", "Pemo_Kz23_Hinweis",
    "Pemo_Kz33_Nullwertangabe_Hinweis", "Pemo_Kz43_Nullwertangabe_Hinweis", "Pemo_Kz45_Nullwertangabe_Hinweis",
    "Pemo_Kz47_Nullwertangabe_Hinweis", "Pemo_Kz61_Nullwertangabe_Hinweis", "Pemo_Kz62_Nullwertangabe_Hinweis",
    "Pemo_Kz63_Nullwertangabe_Hinweis", "Pemo_Kz64_Nullwertangabe_Hinweis", "Pemo_Kz65_Nullwertangabe_Hinweis",
    "Pemo_Kz66_Nullwertangabe_Hinweis", "Pemo_Kz67_Nullwertangabe_Hinweis", "Pemo_Kz68_Nullwertangabe_Hinweis",
    "Pemo_Kz70_Nullwertangabe_Hinweis", "Pemo_Kz72_Nullwertangabe_Hinweis", "Pemo_Kz73_Nullwertangabe_Hinweis",
    "Pemo_Kz74_Nullwertangabe_Hinweis", "Pemo_Kz78_Nullwertangabe_Hinweis", "Pemo_Kz90_Nullwertangabe_Hinweis",
    "Pemo_Kz86_Nullwertangabe_HW"};

// Times every rule: the trace lines give the rules in calling order.
class ZeitLogger : public rt::LoggerImpl {
public:
    void trace(const std::string& text) override {
        // rfind with position 0 tests for the prefix, so other trace lines are dropped. The label
        // is the part before the first colon: a line starting "mvk_Ort_Pflichtfeld(0):" is kept as
        // "mvk_Ort_Pflichtfeld(0)".
        if (text.rfind("mvk_", 0) == 0) labels.push_back(text.substr(0, text.find(':')));
    }
    bool isDebugEnabled() const override { return true; }

    std::vector<std::string> labels;
};

// Builds the labels as the logger keeps them: Ort_Pflichtfeld with "(0)" becomes
// mvk_Ort_Pflichtfeld(0), and an empty anzahl leaves the bare name after the prefix.
std::vector<std::string> labels(const std::vector<std::string>& regeln, const std::string& anzahl) {
    std::vector<std::string> out;
    for (const std::string& r : regeln) out.push_back("mvk_" + r + anzahl);
    return out;
}

// The left list is taken by value, so joining kP, kE and kH changes none of them.
// Argument-dependent lookup would search only std for these operands, so the operator must be
// visible in the namespace that uses it.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The runner over the data type's metadata; the rules see the payload given.
std::vector<std::string> lauf(std::int32_t regelart, bool mitWurzel) {
    rt::DatenImpl daten;
    if (mitWurzel) {
        // One value below the root is enough for the root to count as present. Without it the
        // payload stays empty, which is the case "no root" in the table of expectations.
        const rt::RtExternalIdentifier jahr("/Anmeldungssteuern/Steuerfall/Pemo/Jahr", {1, 1, 1, 1}, -2);
        daten.addWert(&jahr, "2023");
    }
    R_tarq_pemo_2023 regeln(&Meta_tarq_pemo_2023::instanz());
    rt::ValidierungsModus modus;
    // The payload lacks nearly all mandatory fields, so errors are to be expected. The run must go
    // on past them, or the list of labels would end early.
    modus.abbruchModus = rt::ValidierungsModus::KeinAbbruch;
    modus.regelart = regelart;
    ZeitLogger logger;
    // Needed for the call but dropped on return, since only the labels are compared.
    rt::regeltest::SammelErgebnis ergebnis;
    rt::ValidationCommand kommando(regeln, modus, *Meta_tarq_pemo_2023::instanz().getMetaDataValidierung(), &logger);
    kommando.execute(daten, {}, ergebnis);
    return logger.labels;
}

TEST(R_tarq_pemo_2023Test, RuleKindsCallTheirGroupsInOrder) {
    // 13 mandatory-field rules, 90 further error rules and 25 hint rules make 128. This catches a
    // name lost while editing the lists before the longer comparisons run.
    ASSERT_EQ(kP.size() + kE.size() + kH.size(), 128u);
    struct Fall {
        const char* name;
        std::int32_t regelart;
        bool mitWurzel;
        std::vector<std::string> erwartet;
    };
    // Mandatory-field rules are timed with the count 0, the others with 1 (no count).
    const std::vector<Fall> faelle = {
        {"errors", 0, true, labels(kP, "(0)") + labels(kE, "")},
        {"errors, no root: mandatory fields only", 0, false, labels(kP, "(0)")},
        {"hints", 1, true, labels(kH, "")},
        {"hints, no root: nothing", 1, false, {}},
        {"none", 2, true, {}},
        {"all", 3, true, labels(kP, "(0)") + labels(kE, "") + labels(kH, "")},
        {"all, no root: mandatory fields only", 3, false, labels(kP, "(0)")},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(lauf(f.regelart, f.mitWurzel), f.erwartet) << f.name;
    }
}

TEST(R_tarq_pemo_2023Test, OtherRuleKindsThrowAndRunNothing) {
    // The nearest values outside the supported range of 0 to 3, one on each side.
    for (const std::int32_t regelart : {4, -1}) {
        try {
            lauf(regelart, true);
            // Reached only if lauf() returns normally. Unlike FAIL(), it does not leave the
            // function, so the second kind is still tried.
            ADD_FAILURE() << regelart;
        } catch (const std::runtime_error& e) {
            // The number appears in the message as it was given, sign included: "Regelart -1 wird
            // nicht unterstuetzt."
            EXPECT_EQ(std::string(e.what()), "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
        }
    }
}

}  // namespace
}  // namespace tarq_pemo_2023
