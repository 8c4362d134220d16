/*
 * Runs the named rules by looking up rows instead of coding each check. A rule function passes its
 * row number to pflichtfeldRegel, or its party and AdressRegel kind to adressRegel. For an address
 * rule, bedingung supplies the condition in terms of Element, baueBedingung turns it into
 * references for one party, gebauteBedingung keeps the result for later calls, and adressRegel
 * puts the terms to the controller through frage. Adviser and employer share one condition table
 * and differ in field ids, block path and rule heads.
 */
#include "generated/rules/Regeln.h"

#include <initializer_list>
#include <vector>

#include "generated/rules/RegelTabelle.h"

namespace tarq_pemo_2023 {

using mirtakrules_51_0::FeldReferenz;
using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::ValidationResult;

namespace {

// Each enumerator stands for the controller method of the same name, which frage calls.
enum class Praedikat { IstLeer, IstVorhanden, SindAlleLeer, SindAlleVorhanden, SindAlleOderKeinerVorhanden };

// One term of a condition: a predicate over the listed elements, or over the whole
// block when the list is empty.
struct Term {
    Praedikat praedikat;
    std::vector<Element> elemente;
};
using Konjunktion = std::vector<Term>;

// The last predicate is returned after the switch so that every path yields a value without a
// default label. A new enumerator without its own case would be answered by
// sindAlleOderKeinerVorhanden, so add the case together with it.
ValidationResult frage(const MainValidatorController& c, Praedikat praedikat, const IterationState& zustand,
                       const Referenzen& referenzen) {
    switch (praedikat) {
    case Praedikat::IstLeer:
        return c.istLeer(zustand, referenzen);
    case Praedikat::IstVorhanden:
        return c.istVorhanden(zustand, referenzen);
    case Praedikat::SindAlleLeer:
        return c.sindAlleLeer(zustand, referenzen);
    case Praedikat::SindAlleVorhanden:
        return c.sindAlleVorhanden(zustand, referenzen);
    case Praedikat::SindAlleOderKeinerVorhanden:
        break;
    }
    return c.sindAlleOderKeinerVorhanden(zustand, referenzen);
}

// The level counts match the path depth: /Anmeldungssteuern/Steuerfall/Berater has 3 segments, and
// a field below it is the fourth.
constexpr std::int32_t kFeldEbenen = 4;
constexpr std::int32_t kBlockEbenen = 3;

using E = Element;
using P = Praedikat;

// The conditions of the eleven rule kinds, indexed by AdressRegel: conjunctions
// joined by OR, terms in the order they are evaluated.
const std::vector<Konjunktion>& bedingung(AdressRegel regel) {
    // Each term names a state that must not be true, since adressRegel negates every answer. The
    // nesting is rule kind, alternatives, terms; only Anschrift has several alternatives. With PLZ
    // and AuslandsPLZ filled, its first alternative holds: PLZ is not empty, and the list with
    // AuslandsPLZ is not all empty. With only Str, PLZ and Ort filled, the first alternative fails
    // because that list is all empty, and the other three fail at their first term, so the rule
    // stays silent.
    static const std::vector<std::vector<Konjunktion>> tabelle = {
        // Name
        {{{P::IstLeer, {}}, {P::IstVorhanden, {E::Bezeichnung, E::Name}}}},
        // Adresse
        {{{P::IstLeer, {}},
          {P::IstVorhanden,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::Ort, E::AuslandsPLZ, E::Land,
            E::Postfach, E::PostfachPLZ, E::PostfachOrt, E::GKPLZ}}}},
        // Anschrift
        {{{P::IstLeer, {E::PLZ}},
          {P::SindAlleLeer, {E::AuslandsPLZ, E::Land, E::Postfach, E::PostfachPLZ, E::PostfachOrt, E::GKPLZ}}},
         {{P::SindAlleLeer, {E::AuslandsPLZ, E::Land}},
          {P::SindAlleLeer, {E::PLZ, E::Postfach, E::PostfachPLZ, E::PostfachOrt, E::GKPLZ}}},
         {{P::SindAlleLeer, {E::Postfach, E::PostfachPLZ, E::PostfachOrt}},
          {P::SindAlleLeer,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::Ort, E::AuslandsPLZ, E::Land,
            E::GKPLZ}}},
         {{P::IstLeer, {E::GKPLZ}},
          {P::SindAlleLeer,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::AuslandsPLZ, E::Land, E::Postfach,
            E::PostfachPLZ, E::PostfachOrt}}}},
        // Ort
        {{{P::SindAlleLeer,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::AuslandsPLZ, E::Land, E::GKPLZ}},
          {P::IstVorhanden, {E::Postfach, E::PostfachPLZ, E::PostfachOrt}},
          {P::IstVorhanden, {E::Ort}}}},
        // PostfachOrt
        {{{P::SindAlleLeer, {E::Postfach, E::PostfachPLZ}},
          {P::IstVorhanden,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::AuslandsPLZ, E::Land, E::GKPLZ}},
          {P::IstVorhanden, {E::PostfachOrt}}}},
        // PLZ
        {{{P::IstLeer, {}},
          {P::SindAlleLeer,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::Ort, E::Land, E::Postfach, E::PostfachOrt}},
          {P::IstVorhanden, {E::PLZ, E::AuslandsPLZ, E::PostfachPLZ, E::GKPLZ}}}},
        // Land
        {{{P::IstLeer, {E::AuslandsPLZ}},
          {P::IstVorhanden, {E::PLZ, E::Postfach, E::PostfachPLZ, E::PostfachOrt, E::GKPLZ}},
          {P::IstVorhanden, {E::Land}}}},
        // Land_Ausland
        {{{P::IstVorhanden, {E::AuslandsPLZ}},
          {P::SindAlleLeer,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::Ort, E::Postfach, E::PostfachPLZ,
            E::PostfachOrt, E::GKPLZ}},
          {P::IstLeer, {E::Land}}}},
        // Postfachanschrift
        {{{P::SindAlleLeer, {E::Postfach, E::PostfachPLZ, E::PostfachOrt}},
          {P::IstVorhanden,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::Ort, E::AuslandsPLZ, E::Land,
            E::GKPLZ}},
          {P::SindAlleOderKeinerVorhanden, {E::Postfach, E::PostfachPLZ, E::PostfachOrt}}}},
        // Hausnummerzusatz
        {{{P::IstLeer, {E::HNrZusatz}},
          {P::IstVorhanden, {E::Postfach, E::PostfachPLZ, E::PostfachOrt, E::GKPLZ}},
          {P::IstVorhanden, {E::Hausnummer}}}},
        // Str_Hausnummer
        {{{P::SindAlleLeer,
           {E::Str, E::Hausnummer, E::HNrZusatz, E::AnschriftenZusatz, E::PLZ, E::AuslandsPLZ, E::Ort, E::Land}},
          {P::IstVorhanden, {E::Postfach, E::PostfachPLZ, E::PostfachOrt, E::GKPLZ}},
          {P::SindAlleVorhanden, {E::Str, E::Hausnummer}}}},
    };
    // Rows must follow the order of AdressRegel, as the row comments are mere labels. at throws
    // std::out_of_range if an enumerator has no row.
    return tabelle.at(static_cast<std::size_t>(regel));
}

// A term with its references, built once per process from the condition table.
struct GebauterTerm {
    Praedikat praedikat;
    Referenzen referenzen;
};
using GebauteBedingung = std::vector<std::vector<GebauterTerm>>;

// Keeps the nesting and order of the table row, because adressRegel stops at the first term that
// settles an alternative and so depends on the written order.
GebauteBedingung baueBedingung(const Partei& partei, AdressRegel regel) {
    GebauteBedingung oder;
    for (const Konjunktion& konjunktion : bedingung(regel)) {
        std::vector<GebauterTerm> und;
        for (const Term& term : konjunktion) {
            GebauterTerm gebaut{term.praedikat, {}};
            // An empty list stands for the whole block and gets a single container reference at
            // block level; the loop below then adds nothing.
            if (term.elemente.empty()) {
                gebaut.referenzen.push_back(containerReferenz(partei.pfad, kBlockEbenen));
            }
            for (const Element e : term.elemente) {
                gebaut.referenzen.push_back(feldReferenz(partei.feldId(e), kFeldEbenen));
            }
            und.push_back(std::move(gebaut));
        }
        oder.push_back(std::move(und));
    }
    return oder;
}

// The adviser's rule kinds first, then the employer's.
const GebauteBedingung& gebauteBedingung(bool istBerater, AdressRegel regel) {
    // Maps both parties onto 22 slots. The employer's PLZ rule is 11 + 5 = 16; the builder undoes
    // this with 16 % 11 = 5 and takes the employer because 16 is not below 11. Both directions
    // have to change together.
    const std::size_t zeile = (istBerater ? 0 : kAnzahlAdressRegeln) + static_cast<std::size_t>(regel);
    return einmalProZeile<2 * kAnzahlAdressRegeln>(zeile, [](std::size_t i) {
        const bool berat = i < kAnzahlAdressRegeln;
        return baueBedingung(berat ? berater() : unternehmer(), static_cast<AdressRegel>(i % kAnzahlAdressRegeln));
    });
}

// Joins the rule head of one party with its built condition. The callback answers true in the
// situation the head's message describes: for Name, the block is not empty and the check for
// Bezeichnung and Name does not find them present.
void adressRegel(MainValidatorController& c, bool istBerater, AdressRegel regel) {
    // The span is a temporary, but the row it points to lies in a static table, so the reference
    // stays valid.
    const RegelKopf& kopf =
        (istBerater ? beraterRegeln() : unternehmerRegeln())[static_cast<std::size_t>(regel)];
    const GebauteBedingung& oder = gebauteBedingung(istBerater, regel);
    pruefeRegel(c, kopf, kFeldEbenen, [&](const IterationState& zustand) {
        for (const std::vector<GebauterTerm>& und : oder) {
            // Starting from true means an alternative without terms would hold at once, while a
            // rule kind without alternatives would never hold.
            bool haelt = true;
            for (const GebauterTerm& term : und) {
                // The negation happens here, once for all terms. A term that is true rules the
                // alternative out, and its remaining terms are not asked.
                if (!nichtWahr(frage(c, term.praedikat, zustand, term.referenzen))) {
                    haelt = false;
                    break;
                }
            }
            if (haelt) {
                return true;
            }
        }
        return false;
    });
}

// The number indexes pflichtfeldRegeln and must be 0 to 4, as the span access need not check it.
void pflichtfeldRegel(MainValidatorController& c, std::size_t nummer) {
    const PflichtfeldRegel& regel = pflichtfeldRegeln()[nummer];
    const Referenzen& feld = einmalProZeile<kAnzahlPflichtfeldRegeln>(nummer, [](std::size_t i) {
        const PflichtfeldRegel& zeile = pflichtfeldRegeln()[i];
        // The field to check is the row's report field: row 1 gives Name_0 at 3 levels.
        return Referenzen{feldReferenz(zeile.kopf.meldeFeld, zeile.ebenen)};
    });
    pruefePflichtfeld(c, regel.kopf, regel.ebenen, feld);
}

}  // namespace

// NUMMER has to be the row position in kPflichtfeldRegeln; a wrong one compiles but runs another
// rule under this name. The two unnamed parameters only satisfy the common rule signature.
#define TARQ_PEMO_PFLICHT(NAME, NUMMER)                                                       \
    void NAME(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) { \
        pflichtfeldRegel(c, NUMMER);                                                          \
    }
TARQ_PEMO_PFLICHT(Erstellungsdatum_Pflichtfeld, 0)
TARQ_PEMO_PFLICHT(Name_Pflichtfeld, 1)
TARQ_PEMO_PFLICHT(Strasse_Pflichtfeld, 2)
TARQ_PEMO_PFLICHT(PLZ_Pflichtfeld, 3)
TARQ_PEMO_PFLICHT(Ort_Pflichtfeld, 4)
#undef TARQ_PEMO_PFLICHT

#define TARQ_PEMO_ADRESSE(ART)                                                                          \
    void Berater_##ART(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) {     \
        adressRegel(c, true, AdressRegel::ART);                                       \
    }                                                                                                       \
    void Unternehmer_##ART(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) { \
        adressRegel(c, false, AdressRegel::ART);                               \
    }
TARQ_PEMO_ADRESSE(Name)
TARQ_PEMO_ADRESSE(Adresse)
TARQ_PEMO_ADRESSE(Anschrift)
TARQ_PEMO_ADRESSE(Ort)
TARQ_PEMO_ADRESSE(PostfachOrt)
TARQ_PEMO_ADRESSE(PLZ)
TARQ_PEMO_ADRESSE(Land)
TARQ_PEMO_ADRESSE(Postfachanschrift)
TARQ_PEMO_ADRESSE(Hausnummerzusatz)
#undef TARQ_PEMO_ADRESSE

// The two kinds whose enumerator lacks the underscore of the rule name.
void Berater_Land_Ausland(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) {
    // Written out because the macro pastes one token into both the function name and the
    // enumerator. The rule fires with Land and PLZ filled and AuslandsPLZ empty; with Land as the
    // only address entry it does not, since its second term is then true.
    adressRegel(c, true, AdressRegel::LandAusland);
}
void Unternehmer_Land_Ausland(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) {
    adressRegel(c, false, AdressRegel::LandAusland);
}
void Berater_Str_Hausnummer(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) {
    // The last term needs both elements, so Str filled without Hausnummer already fires as long as
    // the Postfach fields and GKPLZ are empty.
    adressRegel(c, true, AdressRegel::StrHausnummer);
}
void Unternehmer_Str_Hausnummer(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&) {
    adressRegel(c, false, AdressRegel::StrHausnummer);
}

}  // namespace tarq_pemo_2023
