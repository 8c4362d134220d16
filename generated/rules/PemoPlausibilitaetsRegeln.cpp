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

using Referenzen = std::vector<FeldReferenz>;

// Operator codes of `vergleiche`: the relation under which the rule may fire.
constexpr std::int32_t kGroesser = 0;
constexpr std::int32_t kUngleich = 1;
constexpr std::int32_t kGleich = 3;
constexpr std::int32_t kGroesserGleich = 4;

FeldReferenz feld(const char* feldId) { return feldReferenz(feldId, kFeldEbenen); }

// The federal state's number written by the tax number's first two characters
// (0 unless both are digits), compared under `code` with the state's prefix.
ValidationResult vergleicheLandesnummer(const MainValidatorController& c, const IterationState& zustand,
                                        const FeldReferenz& steuernummer, std::int32_t code, const char* praefix) {
    const WRURationalNumber land(praefix);
    const mirtakrules_51_0::RtInternalIdentifier id = c.getRtInternalIdentifier(zustand, steuernummer);
    return vergleiche(code, c.getZahlAusTeilstring(id, 0, 2), land);
}

// A stated total that is not zero, read as a number: a total that cannot be read
// never counts as such.
bool nichtNull(const MainValidatorController& c, const IterationState& zustand, const FeldReferenz& summe) {
    const WRURationalNumber null("0");
    return nichtWahr(vergleiche(kUngleich, c.getZahl(zustand, summe), null));
}

void teileOhneSumme(MainValidatorController& c, const detail::TeileOhneSummeRegel& regel) {
    Referenzen teile;
    for (std::size_t i = 0; i < regel.anzahlTeile; ++i) {
        teile.push_back(feld(regel.teile[i]));
    }
    const Referenzen summe{feld(regel.summe)};
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.sindAlleLeer(zustand, teile)) && nichtWahr(c.istVorhanden(zustand, summe));
    });
}

void einzelwertOhneSumme(MainValidatorController& c, Aufteilung kennzahl) {
    teileOhneSumme(c, detail::einzelwertOhneSumme(kennzahl));
}

void summeOhneEinzelwert(MainValidatorController& c, Aufteilung kennzahl) {
    const detail::SummeOhneTeileRegel& regel = detail::summeOhneEinzelwert(kennzahl);
    const FeldReferenz summe = feld(regel.summe);
    const Referenzen teile{feld(regel.teile[0]), feld(regel.teile[1]), feld(regel.teile[2])};
    const Referenzen summenListe{summe};
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, summenListe)) && nichtNull(c, zustand, summe) &&
               nichtWahr(c.istVorhanden(zustand, teile));
    });
}

void paarRegel(MainValidatorController& c, detail::Paar paar) {
    const detail::PaarRegel& regel = detail::paarRegel(paar);
    const Referenzen beide{feld(regel.erstes), feld(regel.zweites)};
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
    const FeldReferenz summe = feld(regel.summe);
    const FeldReferenz steuernummer = feld("Steuernummer");
    const Referenzen teile{feld(regel.teile[0]), feld(regel.teile[1]), feld(regel.teile[2])};
    const Referenzen summenListe{summe};
    const Referenzen steuernummerListe{steuernummer};
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, summenListe)) && nichtWahr(c.istLeer(zustand, steuernummerListe)) &&
               nichtNull(c, zustand, summe) &&
               nichtWahr(vergleicheLandesnummer(c, zustand, steuernummer, kGleich, "27")) &&
               nichtWahr(c.istVorhanden(zustand, teile));
    });
}

TARQ_PEMO_REGEL(Pemo_Kz23_Begr_Gemeinsam) { paarRegel(c, detail::Paar::Kz23_Begr_Gemeinsam); }
TARQ_PEMO_REGEL(Pemo_Kz90_Gemeinsam) { paarRegel(c, detail::Paar::Kz90_Gemeinsam); }
TARQ_PEMO_REGEL(Pemo_Kz91_BedingtesPflichtfeld) { paarRegel(c, detail::Paar::Kz91_BedingtesPflichtfeld); }
TARQ_PEMO_REGEL(Pemo_Kz23_Hinweis) { paarRegel(c, detail::Paar::Kz23_Hinweis); }
TARQ_PEMO_REGEL(Pemo_Kz48_BedingtesPflichtfeld) { teileOhneSumme(c, detail::kz48BedingtesPflichtfeld()); }

// Offsetting or assigning a refund needs a refund: Kz83 below zero, unless the
// return is a corrected one.
TARQ_PEMO_REGEL(Pemo_KZ29_bei_positiver_Kz83) {
    const FeldReferenz kz29 = feld("Kz29");
    const FeldReferenz kz83 = feld("Kz83");
    const FeldReferenz kz10 = feld("Kz10");
    const Referenzen paar{kz29, kz83};
    const Referenzen berichtigung{kz10};
    pruefeRegel(c, detail::kopfKz29BeiPositiverKz83(), kFeldEbenen, [&](const IterationState& zustand) {
        if (!nichtWahr(c.istLeer(zustand, paar))) {
            return false;
        }
        const WRURationalNumber null("0");
        return nichtWahr(vergleiche(kGroesserGleich, c.getZahl(zustand, kz83), null)) &&
               nichtWahr(c.istVorhanden(zustand, berichtigung));
    });
}

// In Bremen (prefix 24) Kennzahl 68 holds the employees' chamber contributions,
// which take no breakdown by year.
TARQ_PEMO_REGEL(Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq) {
    const FeldReferenz kz68 = feld("Kz68");
    const FeldReferenz steuernummer = feld("Steuernummer");
    const Referenzen summenListe{kz68};
    const Referenzen steuernummerListe{steuernummer};
    const Referenzen teile{feld("Kz68_Vorjahr"), feld("Kz68_lfdJahr"), feld("Kz68_Folgejahr")};
    pruefeRegel(c, detail::kopfKz68Arbeitnehmerkammer(), kFeldEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, summenListe)) && nichtWahr(c.istLeer(zustand, steuernummerListe)) &&
               nichtWahr(vergleicheLandesnummer(c, zustand, steuernummer, kGleich, "24")) &&
               nichtWahr(c.sindAlleLeer(zustand, teile));
    });
}

// At most 288 EUR promotion amount per employee counted in Kz90, compared exactly.
TARQ_PEMO_REGEL(Pemo_Kz45_Plausibilitaets_Pruefung) {
    const FeldReferenz kz45 = feld("Kz45");
    const FeldReferenz kz90 = feld("Kz90");
    const Referenzen paar{kz45, kz90};
    pruefeRegel(c, detail::kopfKz45Plausibilitaet(), kFeldEbenen, [&](const IterationState& zustand) {
        if (!nichtWahr(c.istLeer(zustand, paar))) {
            return false;
        }
        const WRURationalNumber jeArbeitnehmer("288");
        const WRURationalNumber hoechstens = c.getZahl(zustand, kz90) * jeArbeitnehmer;
        return nichtWahr(vergleiche(kGroesser, c.getZahl(zustand, kz45), hoechstens));
    });
}

// With data on the entrepreneur, adviser or client, Kz09 must be the bare
// five-character manufacturer id, not its extended form.
TARQ_PEMO_REGEL(Pemo_Laenge_Kz09) {
    const Referenzen bereiche{containerReferenz("/Anmeldungssteuern/Steuerfall/Berater", kContainerEbenen),
                              containerReferenz("/Anmeldungssteuern/Steuerfall/Mandant", kContainerEbenen),
                              containerReferenz("/Anmeldungssteuern/Steuerfall/Unternehmer", kContainerEbenen)};
    const FeldReferenz kz09 = feld("Kz09");
    pruefeRegel(c, detail::kopfLaengeKz09(), kFeldEbenen, [&](const IterationState& zustand) {
        if (!nichtWahr(c.sindAlleLeer(zustand, bereiche))) {
            return false;
        }
        const WRURationalNumber laenge("5");
        return nichtWahr(vergleiche(kUngleich, c.getLaenge(zustand, kz09), laenge));
    });
}

#undef TARQ_PEMO_REGEL

}  // namespace tarq_pemo_2023
