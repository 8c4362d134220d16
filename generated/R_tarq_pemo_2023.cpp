/*
 * Runs the data type's rules as fixed lists of calls. runRules turns the mode's rule kind into one
 * of three checks. The error check and the full check first run the mandatory-field list with
 * index 0; all three checks then pass a group to loopRegeln, which calls it with index 1 if the
 * root is there. Each list asks the logger once whether to time and hands the answer to each of
 * its rule calls through a macro. The runner keeps no state between calls beyond the metadata
 * pointer.
 */
#include "generated/R_tarq_pemo_2023.h"

#include <stdexcept>
#include <string>

#include "generated/rules/PemoBetragsRegeln.h"
#include "generated/rules/Regeln.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidierungsModus.h"

namespace tarq_pemo_2023 {

namespace rt = mirtakrules_51_0;

namespace {

const std::string kWurzel = "Anmeldungssteuern";

using Regel = void(rt::IValidatorIntern&, rt::MainValidatorController&, const std::vector<std::int32_t>&);

// Whether the logger times: asked once per group, whose rules it times alike.
bool zeitmessung(const rt::MainValidatorController& c) {
    return c.getLogger().isZeitmessungAktiv();
}

// One rule, timed while the logger times; only then are label and timing line made.
inline void zeitgemessen(bool zeit, Regel& regel, const char* label, rt::IValidatorIntern& regeln,
                         rt::MainValidatorController& c, const std::vector<std::int32_t>& index) {
    if (!zeit) {
        regel(regeln, c, index);
        return;
    }
    const std::int64_t start = c.startTime();
    regel(regeln, c, index);
    // index.front() needs a non-empty vector: the checks pass {0} and loopRegeln passes {i}, so
    // the line logs 0 for a mandatory-field rule and 1 for a rule of the other lists.
    c.logElapsed(label, index.front(), start);
}

}  // namespace

// Expands to one call that relies on the locals zeit, c and index and on this, so it can stand
// only in a member function that has them. NAME serves as the function and, turned into text, as
// the label: MVK_REGEL(Berater_Ort) calls Berater_Ort under the label mvk_Berater_Ort.
#define MVK_REGEL(NAME) zeitgemessen(zeit, NAME, "mvk_" #NAME, *this, c, index)

R_tarq_pemo_2023::R_tarq_pemo_2023(const Meta_tarq_pemo_2023* meta) : meta_(meta) {}

R_tarq_pemo_2023::~R_tarq_pemo_2023() {
    meta_ = nullptr;
}

// Nothing to prepare: the rules receive the controller with each call, so none is kept here.
void R_tarq_pemo_2023::init(rt::RuntimeController&) {}

void R_tarq_pemo_2023::runRules(rt::RuntimeController& controller, const rt::ValidierungsModus& modus) {
    const std::int32_t regelart = modus.regelart;
    // The range test stands before the cast and the switch, so an unsupported kind throws before
    // the controller is touched.
    if (regelart < rt::ValidierungsModus::RegelartFehler || regelart > rt::ValidierungsModus::RegelartAlle) {
        throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
    }
    // A cast to a reference cannot yield null: a controller of another type throws std::bad_cast,
    // and no rule runs.
    auto& c = dynamic_cast<rt::MainValidatorController&>(controller);
    switch (regelart) {
        case rt::ValidierungsModus::RegelartFehler:
            checkFehler(c);
            break;
        case rt::ValidierungsModus::RegelartHinweise:
            checkHinweise(c);
            break;
        case rt::ValidierungsModus::RegelartAlle:
            checkAlle(c);
            break;
        // A kind inside the range that has no case of its own ends here: no rule runs and the call
        // returns normally.
        default:
            break;
    }
}

// The mandatory-field rules run without asking whether the root exists: they also
// report on a payload without any content.
void R_tarq_pemo_2023::checkFehler(rt::MainValidatorController& c) {
    // Index 0 lies outside the row numbers of loopRegeln, which start at 1.
    runPflichtfeldregeln(c, {0});
    loopRegeln(c, &R_tarq_pemo_2023::runFehlerregeln);
}

// Unlike the two other checks, this one runs no mandatory-field rules, so a payload without a root
// leads to no rule call at all.
void R_tarq_pemo_2023::checkHinweise(rt::MainValidatorController& c) {
    loopRegeln(c, &R_tarq_pemo_2023::runHinweisregeln);
}

// Covers what checkFehler and checkHinweise do together, but goes through the root loop once:
// runAlleRegeln joins both lists for the same row.
void R_tarq_pemo_2023::checkAlle(rt::MainValidatorController& c) {
    runPflichtfeldregelnAlle(c, {0});
    loopRegeln(c, &R_tarq_pemo_2023::runAlleRegeln);
}

// The root occurs at most once, so the loop runs once at most, and not at all when
// the data hold no root.
void R_tarq_pemo_2023::loopRegeln(rt::MainValidatorController& c, Gruppe gruppe) {
    // Row 0 asks about the root as a whole, before the highest index is read. The comparison is
    // with rt::True, so any other answer lets the run go on.
    if (c.istInstanzLeer(kWurzel, 0, 0) == rt::True) {
        return;
    }
    const std::int32_t hoechster = c.getMaxIndex(0);
    // Caps the count at 1 and lets smaller values through: a highest index of 3 gives 1, 0 stays 0
    // and a negative value stays negative. In the last two cases the loop body does not run.
    const std::int32_t anzahl = hoechster >= 1 ? 1 : hoechster;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        // Asks about the row itself this time; a row reported empty is passed over without calling
        // the group.
        if (c.istInstanzLeer(kWurzel, i, 0) != rt::True) {
            (this->*gruppe)(c, {i});
        }
    }
}

// The eight rules with the prefix Pemo_ go on to the rule templates by way of
// PemoBetragsRegeln.cpp and ignore the index there, so the {0} reaches them without effect except
// in the timing line.
void R_tarq_pemo_2023::runPflichtfeldregeln(rt::MainValidatorController& c, const std::vector<std::int32_t>& index) {
    const bool zeit = zeitmessung(c);
    MVK_REGEL(Erstellungsdatum_Pflichtfeld);
    MVK_REGEL(Name_Pflichtfeld);
    MVK_REGEL(Strasse_Pflichtfeld);
    MVK_REGEL(PLZ_Pflichtfeld);
    MVK_REGEL(Ort_Pflichtfeld);
    MVK_REGEL(Pemo_Zeitraum_Pflichtfeld);
    MVK_REGEL(Pemo_Steuernummer_Pflichtfeld);
    MVK_REGEL(Pemo_Jahr_Pflichtfeld);
    MVK_REGEL(Pemo_Kz09_Pflichtfeld);
    MVK_REGEL(Pemo_LoSt_Pflichtfeld);
    MVK_REGEL(Pemo_Kz49_Soli_Pflichtfeld);
    MVK_REGEL(Pemo_Kz83_Gesamtbetrag_Pflichtfeld);
    MVK_REGEL(Pemo_Kz86_AnzahlAN_Pflichtfeld);
}

// A separate entry for the full run that forwards to the same list, so a mandatory-field rule
// added there reaches both the error check and the full check.
void R_tarq_pemo_2023::runPflichtfeldregelnAlle(rt::MainValidatorController& c,
                                                const std::vector<std::int32_t>& index) {
    runPflichtfeldregeln(c, index);
}

// The order of the lines is the order of execution. Each rule is called whatever the earlier ones
// found, since a rule returns nothing; only an exception cuts the list short.
void R_tarq_pemo_2023::runFehlerregeln(rt::MainValidatorController& c, const std::vector<std::int32_t>& index) {
    const bool zeit = zeitmessung(c);
    MVK_REGEL(Pemo_Laenge_Kz09);
    MVK_REGEL(Berater_Name);
    MVK_REGEL(Berater_Adresse);
    MVK_REGEL(Berater_Anschrift);
    MVK_REGEL(Berater_Ort);
    MVK_REGEL(Berater_PostfachOrt);
    MVK_REGEL(Berater_PLZ);
    MVK_REGEL(Berater_Land);
    MVK_REGEL(Berater_Land_Ausland);
    MVK_REGEL(Berater_Postfachanschrift);
    MVK_REGEL(Berater_Hausnummerzusatz);
    MVK_REGEL(Unternehmer_Name);
    MVK_REGEL(Unternehmer_Adresse);
    MVK_REGEL(Unternehmer_Anschrift);
    MVK_REGEL(Unternehmer_Ort);
    MVK_REGEL(Unternehmer_PostfachOrt);
    MVK_REGEL(Unternehmer_PLZ);
    MVK_REGEL(Unternehmer_Land);
    MVK_REGEL(Unternehmer_Land_Ausland);
    MVK_REGEL(Unternehmer_Postfachanschrift);
    MVK_REGEL(Unternehmer_Hausnummerzusatz);
    MVK_REGEL(Pemo_Jahr_gleich_VZ);
    MVK_REGEL(Pemo_Kz42_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz42_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz42_Summenwert);
    MVK_REGEL(Pemo_Kz48_Summenplausi);
    MVK_REGEL(Pemo_Kz48_BedingtesPflichtfeld);
    MVK_REGEL(Pemo_Kz49_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz49_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz49_Summenwert);
    MVK_REGEL(Pemo_Kz61_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz61_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz62_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz62_SummeOhneEinzelwert);
    // The Summenwert rules of Kz62 and Kz61 follow here in this order, after the
    // EinzelwertOhneSumme and SummeOhneEinzelwert rules of both. For the other key figures with
    // these three rules, the three stand together.
    MVK_REGEL(Pemo_Kz62_Summenwert);
    MVK_REGEL(Pemo_Kz61_Summenwert);
    MVK_REGEL(Pemo_Kz63_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz63_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz63_Summenwert);
    MVK_REGEL(Pemo_Kz64_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz64_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz64_Summenwert);
    MVK_REGEL(Pemo_Kz65_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz65_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz65_Summenwert);
    MVK_REGEL(Pemo_Kz66_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz66_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz66_Summenwert);
    MVK_REGEL(Pemo_Kz67_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz67_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz67_Summenwert);
    MVK_REGEL(Pemo_Kz68_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz68_SummeOhneEinzelwert_tarq);
    MVK_REGEL(Pemo_Kz68_Summenwert);
    MVK_REGEL(Pemo_Kz72_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz72_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz72_Summenwert);
    MVK_REGEL(Pemo_Kz73_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz73_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz73_Summenwert);
    MVK_REGEL(Pemo_Kz74_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz74_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz74_Summenwert);
    MVK_REGEL(Pemo_Kz78_EinzelwertOhneSumme);
    MVK_REGEL(Pemo_Kz78_SummeOhneEinzelwert);
    MVK_REGEL(Pemo_Kz78_Summenwert);
    MVK_REGEL(Pemo_Kz83_Summenplausi);
    MVK_REGEL(Pemo_Vorjahrangabe_unzulaessig);
    MVK_REGEL(Pemo_Folgejahrangabe_unzulaessig);
    MVK_REGEL(Pemo_Kz23_Begr_Gemeinsam);
    // The sixteen Pemo_LoKi rules are called one after the other for the same row; the list makes
    // no choice among them.
    MVK_REGEL(Pemo_LoKi_BB);
    MVK_REGEL(Pemo_LoKi_BE);
    MVK_REGEL(Pemo_LoKi_BW);
    MVK_REGEL(Pemo_LoKi_BY);
    MVK_REGEL(Pemo_LoKi_HB);
    MVK_REGEL(Pemo_LoKi_HE);
    MVK_REGEL(Pemo_LoKi_HH);
    MVK_REGEL(Pemo_LoKi_MV);
    MVK_REGEL(Pemo_LoKi_ND);
    MVK_REGEL(Pemo_LoKi_NW);
    MVK_REGEL(Pemo_LoKi_RP);
    MVK_REGEL(Pemo_LoKi_SH);
    MVK_REGEL(Pemo_LoKi_SL);
    MVK_REGEL(Pemo_LoKi_SN);
    MVK_REGEL(Pemo_LoKi_ST);
    MVK_REGEL(Pemo_LoKi_TH);
    MVK_REGEL(Pemo_Kz90_Gemeinsam);
    MVK_REGEL(Pemo_Kz91_BedingtesPflichtfeld);
    MVK_REGEL(Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq);
    MVK_REGEL(Pemo_KZ29_bei_positiver_Kz83);
}

// A hint run reaches this list directly and a full run through runAlleRegeln. A rule moved here
// from the error list would therefore no longer run in a check for errors alone.
void R_tarq_pemo_2023::runHinweisregeln(rt::MainValidatorController& c, const std::vector<std::int32_t>& index) {
    const bool zeit = zeitmessung(c);
    MVK_REGEL(Berater_Str_Hausnummer);
    MVK_REGEL(Unternehmer_Str_Hausnummer);
    MVK_REGEL(Pemo_Kz45_Plausibilitaets_Pruefung);
    MVK_REGEL(Pemo_Zeitraum_Zukunft);
    MVK_REGEL(Pemo_Zeitraum_nicht_beendet);
    MVK_REGEL(Pemo_Kz23_Hinweis);
    MVK_REGEL(Pemo_Kz33_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz43_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz45_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz47_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz61_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz62_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz63_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz64_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz65_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz66_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz67_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz68_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz70_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz72_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz73_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz74_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz78_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz90_Nullwertangabe_Hinweis);
    MVK_REGEL(Pemo_Kz86_Nullwertangabe_HW);
}

// The error list, then the hint list.
void R_tarq_pemo_2023::runAlleRegeln(rt::MainValidatorController& c, const std::vector<std::int32_t>& index) {
    // Both lists get the same index, and each asks the logger about timing for itself. An
    // exception that leaves the error list keeps the hint list from starting.
    runFehlerregeln(c, index);
    runHinweisregeln(c, index);
}

#undef MVK_REGEL

}  // namespace tarq_pemo_2023
