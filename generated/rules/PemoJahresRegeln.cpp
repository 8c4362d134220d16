// The zero-value hints, the previous- and following-year rules and the church-tax
// rules by federal state: three templates over the rows of JahresRegelTabellen,
// each rule its own entry point.
#include "generated/rules/PemoBetragsRegeln.h"

#include <set>
#include <vector>

#include "generated/rules/RegelSchema.h"
#include "generated/rules/detail/JahresRegelTabellen.h"
#include "runtime/control/RegelWertOperationen.h"
#include "runtime/core/WRURationalNumber.h"

namespace tarq_pemo_2023 {

using detail::Bundesland;
using detail::JahresangabeRegel;
using detail::kPemoEbenen;
using detail::KirchensteuerRegel;
using detail::Nullwert;
using mirtakrules_51_0::FeldReferenz;
using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::vergleiche;
using mirtakrules_51_0::WRURationalNumber;

namespace {

// Operator code of the relation "equal": the comparison is not True when the two
// numbers are, or may be, equal.
constexpr std::int32_t kGleich = 3;

FeldReferenz pemoFeld(const char* feldId) { return feldReferenz(feldId, kPemoEbenen); }

const WRURationalNumber& null() {
    return einmal([] { return WRURationalNumber("0"); });
}

// The correction mark Kz10 and the amount of one zero-value hint.
struct NullwertFelder {
    Referenzen korrektur;
    Referenzen betragListe;
};

// A zero amount in a return that is not marked as corrected (Kz10).
void nullwertHinweis(MainValidatorController& c, Nullwert art) {
    const RegelKopf& kopf = detail::nullwertRegel(art);
    const NullwertFelder& felder = einmalProZeile(art, [](Nullwert zeile) {
        return NullwertFelder{{pemoFeld("Kz10")}, {pemoFeld(detail::nullwertRegel(zeile).meldeFeld)}};
    });
    const FeldReferenz& betrag = felder.betragListe.front();
    pruefeRegel(c, kopf, kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istVorhanden(zustand, felder.korrektur)) &&
               nichtWahr(c.istLeer(zustand, felder.betragListe)) &&
               nichtWahr(vergleiche(kGleich, c.getZahl(zustand, betrag), null()));
    });
}

// No employees and no remaining wage tax, whether corrected or not.
void kz86Nullwert(MainValidatorController& c) {
    const Referenzen& paar = einmal([] { return Referenzen{pemoFeld("Kz86"), pemoFeld("Kz48")}; });
    pruefeRegel(c, detail::kopfKz86Nullwert(), kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, paar)) &&
               nichtWahr(vergleiche(kGleich, c.getZahl(zustand, paar[0]), null())) &&
               nichtWahr(vergleiche(kGleich, c.getZahl(zustand, paar[1]), null()));
    });
}

// The period, the other year's fields and the admitted period codes of one rule.
struct JahresangabeFelder {
    Referenzen zeitraumListe;
    Referenzen jahresfelder;
    std::set<mirtakrules_51_0::WRUString> erlaubteZeitraeume;
};

JahresangabeFelder baueJahresangabe(const JahresangabeRegel& regel) {
    JahresangabeFelder felder{{pemoFeld("Zeitraum")}, {}, {}};
    for (const char* feld : regel.felder) {
        felder.jahresfelder.push_back(pemoFeld(feld));
    }
    const auto& z = regel.erlaubteZeitraeume;
    felder.erlaubteZeitraeume =
        regel.anzahlZeitraeume == 3 ? wertemenge({z[0], z[1], z[2]}) : wertemenge({z[0], z[1], z[2], z[3]});
    return felder;
}

// A stated period outside the admitted ones with at least one amount of the other
// year; the amounts themselves are never read.
void jahresangabe(MainValidatorController& c, const JahresangabeRegel& regel, const JahresangabeFelder& felder) {
    const FeldReferenz& zeitraum = felder.zeitraumListe.front();
    pruefeRegel(c, regel.kopf, kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, felder.zeitraumListe)) &&
               nichtWahr(c.istEinerVon(zustand, zeitraum, felder.erlaubteZeitraeume)) &&
               nichtWahr(c.sindAlleLeer(zustand, felder.jahresfelder));
    });
}

// The tax number and the Kennzahlen of one state's church-tax rule, with the
// state's prefixes as numbers.
struct KirchensteuerFelder {
    Referenzen steuernummerListe;
    Referenzen kennzahlen;
    std::vector<WRURationalNumber> praefixe;
};

// Whether the tax number's first two digits write one of the state's prefixes,
// tried in row order; each try reads the tax number afresh.
bool gehoertZumLand(const MainValidatorController& c, const IterationState& zustand, const FeldReferenz& steuernummer,
                    const KirchensteuerFelder& felder) {
    for (const WRURationalNumber& praefix : felder.praefixe) {
        const WRURationalNumber anfang = c.getZahlAusTeilstring(zustand, steuernummer, 0, 2);
        if (nichtWahr(vergleiche(kGleich, anfang, praefix))) {
            return true;
        }
    }
    return false;
}

// One entry or more in the Kennzahlen a state does not admit: one finding at the
// row's field, whichever Kennzahl holds the entry.
void kirchensteuer(MainValidatorController& c, Bundesland land) {
    const KirchensteuerRegel& regel = detail::kirchensteuerRegel(land);
    const KirchensteuerFelder& felder = einmalProZeile(land, [](Bundesland zeilenLand) {
        const KirchensteuerRegel& zeile = detail::kirchensteuerRegel(zeilenLand);
        KirchensteuerFelder gebaut{{pemoFeld("Steuernummer")}, {}, {}};
        for (std::size_t k = 0; k < zeile.anzahlKennzahlen; ++k) {
            gebaut.kennzahlen.push_back(pemoFeld(zeile.kennzahlen[k]));
        }
        for (std::size_t p = 0; p < zeile.anzahlPraefixe; ++p) {
            gebaut.praefixe.emplace_back(zeile.praefixe[p]);
        }
        return gebaut;
    });
    const FeldReferenz& steuernummer = felder.steuernummerListe.front();
    pruefeRegel(c, regel.kopf, kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, felder.steuernummerListe)) &&
               gehoertZumLand(c, zustand, steuernummer, felder) && nichtWahr(c.sindAlleLeer(zustand, felder.kennzahlen));
    });
}

}  // namespace

#define TARQ_PEMO_NULLWERT(KZ)                                                                      \
    void Pemo_##KZ##_Nullwertangabe_Hinweis(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, \
                                            const std::vector<std::int32_t>&) {                     \
        nullwertHinweis(c, Nullwert::KZ);                                    \
    }
TARQ_PEMO_NULLWERT(Kz33)
TARQ_PEMO_NULLWERT(Kz43)
TARQ_PEMO_NULLWERT(Kz45)
TARQ_PEMO_NULLWERT(Kz47)
TARQ_PEMO_NULLWERT(Kz61)
TARQ_PEMO_NULLWERT(Kz62)
TARQ_PEMO_NULLWERT(Kz63)
TARQ_PEMO_NULLWERT(Kz64)
TARQ_PEMO_NULLWERT(Kz65)
TARQ_PEMO_NULLWERT(Kz66)
TARQ_PEMO_NULLWERT(Kz67)
TARQ_PEMO_NULLWERT(Kz68)
TARQ_PEMO_NULLWERT(Kz70)
TARQ_PEMO_NULLWERT(Kz72)
TARQ_PEMO_NULLWERT(Kz73)
TARQ_PEMO_NULLWERT(Kz74)
TARQ_PEMO_NULLWERT(Kz78)
TARQ_PEMO_NULLWERT(Kz90)
#undef TARQ_PEMO_NULLWERT

void Pemo_Kz86_Nullwertangabe_HW(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,
                                 const std::vector<std::int32_t>&) {
    kz86Nullwert(c);
}

void Pemo_Vorjahrangabe_unzulaessig(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,
                                    const std::vector<std::int32_t>&) {
    jahresangabe(c, detail::vorjahrRegel(), einmal([] { return baueJahresangabe(detail::vorjahrRegel()); }));
}

void Pemo_Folgejahrangabe_unzulaessig(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,
                                      const std::vector<std::int32_t>&) {
    jahresangabe(c, detail::folgejahrRegel(), einmal([] { return baueJahresangabe(detail::folgejahrRegel()); }));
}

#define TARQ_PEMO_KIRCHENSTEUER(LAND)                                                                       \
    void Pemo_LoKi_##LAND(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,                  \
                          const std::vector<std::int32_t>&) {                                               \
        kirchensteuer(c, Bundesland::LAND);                                     \
    }
TARQ_PEMO_KIRCHENSTEUER(BB)
TARQ_PEMO_KIRCHENSTEUER(BE)
TARQ_PEMO_KIRCHENSTEUER(BW)
TARQ_PEMO_KIRCHENSTEUER(BY)
TARQ_PEMO_KIRCHENSTEUER(HB)
TARQ_PEMO_KIRCHENSTEUER(HE)
TARQ_PEMO_KIRCHENSTEUER(HH)
TARQ_PEMO_KIRCHENSTEUER(MV)
TARQ_PEMO_KIRCHENSTEUER(ND)
TARQ_PEMO_KIRCHENSTEUER(NW)
TARQ_PEMO_KIRCHENSTEUER(RP)
TARQ_PEMO_KIRCHENSTEUER(SH)
TARQ_PEMO_KIRCHENSTEUER(SL)
TARQ_PEMO_KIRCHENSTEUER(SN)
TARQ_PEMO_KIRCHENSTEUER(ST)
TARQ_PEMO_KIRCHENSTEUER(TH)
#undef TARQ_PEMO_KIRCHENSTEUER

}  // namespace tarq_pemo_2023
