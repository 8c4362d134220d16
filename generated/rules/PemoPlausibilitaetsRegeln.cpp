// The rules that tie the return's amounts to each other: breakdown without total,
// total without breakdown, fields given together and the single plausibility
// checks. Regular rules are rows of detail/PlausibilitaetsRegelTabellen over the
// templates below; the rules with conditions of their own are written out.
#include "generated/rules/PemoBetragsRegeln.h"

#include <string>
#include <vector>

#include "generated/rules/RegelSchema.h"
#include "generated/rules/detail/PlausibilitaetsRegelTabellen.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RegelWertOperationen.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/WRURationalNumber.h"

namespace tarq_pemo_2023 {

namespace {

using detail::Aufteilung;
using detail::kContainerEbenen;
using detail::kFeldEbenen;
using mirtakrules_51_0::FeldReferenz;
using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::ValidationResult;
using mirtakrules_51_0::WRURationalNumber;
using mirtakrules_51_0::vergleiche;

// Operator codes of `vergleiche`: the relation under which the rule may fire.
constexpr std::int32_t kGroesser = 0;
constexpr std::int32_t kUngleich = 1;
constexpr std::int32_t kGleich = 3;
constexpr std::int32_t kGroesserGleich = 4;

FeldReferenz feld(const char* feldId) { return feldReferenz(feldId, kFeldEbenen); }

const WRURationalNumber& zahl0() {
    return einmal([] { return WRURationalNumber("0"); });
}

// The federal state's number written by the tax number's first two characters
// (0 unless both are digits), compared under `code` with the state's prefix.
ValidationResult vergleicheLandesnummer(const MainValidatorController& c, const IterationState& zustand,
                                        const FeldReferenz& steuernummer, std::int32_t code,
                                        const WRURationalNumber& land) {
    return vergleiche(code, c.getZahlAusTeilstring(zustand, steuernummer, 0, 2), land);
}

// A stated total that is not zero, read as a number: a total that cannot be read
// never counts as such.
bool nichtNull(const MainValidatorController& c, const IterationState& zustand, const FeldReferenz& summe) {
    return nichtWahr(vergleiche(kUngleich, c.getZahl(zustand, summe), zahl0()));
}

// The parts (in row order) and the total of a rule of parts without their total.
struct TeileUndSumme {
    Referenzen teile;
    Referenzen summe;
};

TeileUndSumme baueTeileOhneSumme(const detail::TeileOhneSummeRegel& regel) {
    TeileUndSumme gebaut;
    for (std::size_t i = 0; i < regel.anzahlTeile; ++i) {
        gebaut.teile.push_back(feld(regel.teile[i]));
    }
    gebaut.summe.push_back(feld(regel.summe));
    return gebaut;
}

void teileOhneSumme(MainValidatorController& c, const detail::TeileOhneSummeRegel& regel, const TeileUndSumme& r) {
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.sindAlleLeer(zustand, r.teile)) && nichtWahr(c.istVorhanden(zustand, r.summe));
    });
}

void einzelwertOhneSumme(MainValidatorController& c, Aufteilung kennzahl) {
    const TeileUndSumme& r = einmalProZeile<detail::kAnzahlAufteilungen>(
        static_cast<std::size_t>(kennzahl),
        [](std::size_t i) { return baueTeileOhneSumme(detail::einzelwertOhneSumme(static_cast<Aufteilung>(i))); });
    teileOhneSumme(c, detail::einzelwertOhneSumme(kennzahl), r);
}

// The total and its three parts (previous, current, following year).
struct SummeUndTeile {
    Referenzen summenListe;
    Referenzen teile;
};

const SummeUndTeile& summeUndTeile(Aufteilung kennzahl) {
    return einmalProZeile<detail::kAnzahlAufteilungen>(static_cast<std::size_t>(kennzahl), [](std::size_t i) {
        const detail::SummeOhneTeileRegel& regel = detail::summeOhneEinzelwert(static_cast<Aufteilung>(i));
        return SummeUndTeile{{feld(regel.summe)}, {feld(regel.teile[0]), feld(regel.teile[1]), feld(regel.teile[2])}};
    });
}

void summeOhneEinzelwert(MainValidatorController& c, Aufteilung kennzahl) {
    const detail::SummeOhneTeileRegel& regel = detail::summeOhneEinzelwert(kennzahl);
    const SummeUndTeile& r = summeUndTeile(kennzahl);
    const FeldReferenz& summe = r.summenListe.front();
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, r.summenListe)) && nichtNull(c, zustand, summe) &&
               nichtWahr(c.istVorhanden(zustand, r.teile));
    });
}

void paarRegel(MainValidatorController& c, detail::Paar paar) {
    const detail::PaarRegel& regel = detail::paarRegel(paar);
    const Referenzen& beide = einmalProZeile<detail::kAnzahlPaare>(static_cast<std::size_t>(paar), [](std::size_t i) {
        const detail::PaarRegel& zeile = detail::paarRegel(static_cast<detail::Paar>(i));
        return Referenzen{feld(zeile.erstes), feld(zeile.zweites)};
    });
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        if (regel.pruefung == detail::Paarpruefung::BeideAngegeben) {
            return nichtWahr(c.istLeer(zustand, beide));
        }
        return nichtWahr(c.sindAlleOderKeinerVorhanden(zustand, beide));
    });
}

}  // namespace

#define TARQ_PEMO_REGEL(NAME) \
    void NAME(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, const std::vector<std::int32_t>&)

#define TARQ_PEMO_AUFTEILUNG(KZ)                                           \
    TARQ_PEMO_REGEL(Pemo_##KZ##_EinzelwertOhneSumme) { einzelwertOhneSumme(c, Aufteilung::KZ); } \
    TARQ_PEMO_REGEL(Pemo_##KZ##_SummeOhneEinzelwert) { summeOhneEinzelwert(c, Aufteilung::KZ); }
TARQ_PEMO_AUFTEILUNG(Kz42)
TARQ_PEMO_AUFTEILUNG(Kz49)
TARQ_PEMO_AUFTEILUNG(Kz61)
TARQ_PEMO_AUFTEILUNG(Kz62)
TARQ_PEMO_AUFTEILUNG(Kz63)
TARQ_PEMO_AUFTEILUNG(Kz64)
TARQ_PEMO_AUFTEILUNG(Kz65)
TARQ_PEMO_AUFTEILUNG(Kz66)
TARQ_PEMO_AUFTEILUNG(Kz67)
TARQ_PEMO_AUFTEILUNG(Kz72)
TARQ_PEMO_AUFTEILUNG(Kz73)
TARQ_PEMO_AUFTEILUNG(Kz74)
TARQ_PEMO_AUFTEILUNG(Kz78)
#undef TARQ_PEMO_AUFTEILUNG

TARQ_PEMO_REGEL(Pemo_Kz68_EinzelwertOhneSumme) { einzelwertOhneSumme(c, Aufteilung::Kz68); }

// Kennzahl 68 carries church tax in Rhineland-Palatinate (prefix 27) but the
// employees' chamber contributions in Bremen: the breakdown is demanded only for 27.
TARQ_PEMO_REGEL(Pemo_Kz68_SummeOhneEinzelwert_tarq) {
    const detail::SummeOhneTeileRegel& regel = detail::summeOhneEinzelwert(Aufteilung::Kz68);
    const SummeUndTeile& r = summeUndTeile(Aufteilung::Kz68);
    const Referenzen& steuernummerListe = einmal([] { return Referenzen{feld("Steuernummer")}; });
    const WRURationalNumber& rheinlandPfalz = einmal([] { return WRURationalNumber("27"); });
    const FeldReferenz& summe = r.summenListe.front();
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, r.summenListe)) && nichtWahr(c.istLeer(zustand, steuernummerListe)) &&
               nichtNull(c, zustand, summe) &&
               nichtWahr(vergleicheLandesnummer(c, zustand, steuernummerListe.front(), kGleich, rheinlandPfalz)) &&
               nichtWahr(c.istVorhanden(zustand, r.teile));
    });
}

TARQ_PEMO_REGEL(Pemo_Kz23_Begr_Gemeinsam) { paarRegel(c, detail::Paar::Kz23_Begr_Gemeinsam); }
TARQ_PEMO_REGEL(Pemo_Kz90_Gemeinsam) { paarRegel(c, detail::Paar::Kz90_Gemeinsam); }
TARQ_PEMO_REGEL(Pemo_Kz91_BedingtesPflichtfeld) { paarRegel(c, detail::Paar::Kz91_BedingtesPflichtfeld); }
TARQ_PEMO_REGEL(Pemo_Kz23_Hinweis) { paarRegel(c, detail::Paar::Kz23_Hinweis); }
TARQ_PEMO_REGEL(Pemo_Kz48_BedingtesPflichtfeld) {
    const TeileUndSumme& r = einmal([] { return baueTeileOhneSumme(detail::kz48BedingtesPflichtfeld()); });
    teileOhneSumme(c, detail::kz48BedingtesPflichtfeld(), r);
}

// Offsetting or assigning a refund needs a refund: Kz83 below zero, unless the
// return is a corrected one.
TARQ_PEMO_REGEL(Pemo_KZ29_bei_positiver_Kz83) {
    struct Felder {
        Referenzen paar;
        Referenzen berichtigung;
    };
    const Felder& f = einmal([] { return Felder{{feld("Kz29"), feld("Kz83")}, {feld("Kz10")}}; });
    pruefeRegel(c, detail::kopfKz29BeiPositiverKz83(), kFeldEbenen, [&](const IterationState& zustand) {
        if (!nichtWahr(c.istLeer(zustand, f.paar))) {
            return false;
        }
        return nichtWahr(vergleiche(kGroesserGleich, c.getZahl(zustand, f.paar[1]), zahl0())) &&
               nichtWahr(c.istVorhanden(zustand, f.berichtigung));
    });
}

// In Bremen (prefix 24) Kennzahl 68 holds the employees' chamber contributions,
// which take no breakdown by year.
TARQ_PEMO_REGEL(Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq) {
    struct Felder {
        Referenzen summenListe;
        Referenzen steuernummerListe;
        Referenzen teile;
        WRURationalNumber bremen;
    };
    const Felder& f = einmal([] {
        return Felder{{feld("Kz68")},
                      {feld("Steuernummer")},
                      {feld("Kz68_Vorjahr"), feld("Kz68_lfdJahr"), feld("Kz68_Folgejahr")},
                      WRURationalNumber("24")};
    });
    pruefeRegel(c, detail::kopfKz68Arbeitnehmerkammer(), kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, f.summenListe)) && nichtWahr(c.istLeer(zustand, f.steuernummerListe)) &&
               nichtWahr(vergleicheLandesnummer(c, zustand, f.steuernummerListe.front(), kGleich, f.bremen)) &&
               nichtWahr(c.sindAlleLeer(zustand, f.teile));
    });
}

// At most 288 EUR promotion amount per employee counted in Kz90, compared exactly.
TARQ_PEMO_REGEL(Pemo_Kz45_Plausibilitaets_Pruefung) {
    struct Felder {
        Referenzen paar;
        WRURationalNumber jeArbeitnehmer;
    };
    const Felder& f = einmal([] { return Felder{{feld("Kz45"), feld("Kz90")}, WRURationalNumber("288")}; });
    pruefeRegel(c, detail::kopfKz45Plausibilitaet(), kFeldEbenen, [&](const IterationState& zustand) {
        if (!nichtWahr(c.istLeer(zustand, f.paar))) {
            return false;
        }
        const WRURationalNumber hoechstens = c.getZahl(zustand, f.paar[1]) * f.jeArbeitnehmer;
        return nichtWahr(vergleiche(kGroesser, c.getZahl(zustand, f.paar[0]), hoechstens));
    });
}

// With data on the entrepreneur, adviser or client, Kz09 must be the bare
// five-character manufacturer id, not its extended form.
TARQ_PEMO_REGEL(Pemo_Laenge_Kz09) {
    struct Felder {
        Referenzen bereiche;
        FeldReferenz kz09;
        WRURationalNumber laenge;
    };
    const Felder& f = einmal([] {
        return Felder{{containerReferenz("/Anmeldungssteuern/Steuerfall/Berater", kContainerEbenen),
                       containerReferenz("/Anmeldungssteuern/Steuerfall/Mandant", kContainerEbenen),
                       containerReferenz("/Anmeldungssteuern/Steuerfall/Unternehmer", kContainerEbenen)},
                      feld("Kz09"),
                      WRURationalNumber("5")};
    });
    pruefeRegel(c, detail::kopfLaengeKz09(), kFeldEbenen, [&](const IterationState& zustand) {
        if (!nichtWahr(c.sindAlleLeer(zustand, f.bereiche))) {
            return false;
        }
        return nichtWahr(vergleiche(kUngleich, c.getLaenge(zustand, f.kz09), f.laenge));
    });
}

#undef TARQ_PEMO_REGEL

}  // namespace tarq_pemo_2023
