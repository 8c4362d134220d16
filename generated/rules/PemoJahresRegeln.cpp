// The zero-value hints, the previous- and following-year rules and the church-tax
// rules by federal state: three templates over the rows of JahresRegelTabellen,
// each rule its own entry point.
#include "generated/rules/PemoBetragsRegeln.h"

#include <vector>

#include "generated/rules/RegelSchema.h"
#include "generated/rules/detail/JahresRegelTabellen.h"
#include "runtime/control/RegelWertOperationen.h"
#include "runtime/core/RtInternalIdentifier.h"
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

using Referenzen = std::vector<FeldReferenz>;

// Operator code of the relation "equal": the comparison is not True when the two
// numbers are, or may be, equal.
constexpr std::int32_t kGleich = 3;

FeldReferenz pemoFeld(const char* feldId) { return feldReferenz(feldId, kPemoEbenen); }

// A zero amount in a return that is not marked as corrected (Kz10).
void nullwertHinweis(MainValidatorController& c, const RegelKopf& kopf) {
    const FeldReferenz kz10 = pemoFeld("Kz10");
    const FeldReferenz betrag = pemoFeld(kopf.meldeFeld);
    const Referenzen korrektur{kz10};
    const Referenzen betragListe{betrag};
    pruefeRegel(c, kopf, kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istVorhanden(zustand, korrektur)) && nichtWahr(c.istLeer(zustand, betragListe)) &&
               nichtWahr(vergleiche(kGleich, c.getZahl(zustand, betrag), WRURationalNumber("0")));
    });
}

// No employees and no remaining wage tax, whether corrected or not.
void kz86Nullwert(MainValidatorController& c) {
    const FeldReferenz kz86 = pemoFeld("Kz86");
    const FeldReferenz kz48 = pemoFeld("Kz48");
    const Referenzen paar{kz86, kz48};
    pruefeRegel(c, detail::kopfKz86Nullwert(), kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, paar)) &&
               nichtWahr(vergleiche(kGleich, c.getZahl(zustand, kz86), WRURationalNumber("0"))) &&
               nichtWahr(vergleiche(kGleich, c.getZahl(zustand, kz48), WRURationalNumber("0")));
    });
}

// Whether the period is one of the rule's admitted codes (three or four of them).
mirtakrules_51_0::ValidationResult erlaubterZeitraum(const MainValidatorController& c, const IterationState& zustand,
                                                     const FeldReferenz& zeitraum, const JahresangabeRegel& regel) {
    const auto& z = regel.erlaubteZeitraeume;
    return regel.anzahlZeitraeume == 3 ? istEinerVon3(c, zustand, zeitraum, z[0], z[1], z[2])
                                       : istEinerVon4(c, zustand, zeitraum, z[0], z[1], z[2], z[3]);
}

// A stated period outside the admitted ones with at least one amount of the other
// year; the amounts themselves are never read.
void jahresangabe(MainValidatorController& c, const JahresangabeRegel& regel) {
    const FeldReferenz zeitraum = pemoFeld("Zeitraum");
    Referenzen jahresfelder;
    for (const char* feld : regel.felder) {
        jahresfelder.push_back(pemoFeld(feld));
    }
    const Referenzen zeitraumListe{zeitraum};
    pruefeRegel(c, regel.kopf, kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, zeitraumListe)) &&
               nichtWahr(erlaubterZeitraum(c, zustand, zeitraum, regel)) &&
               nichtWahr(c.sindAlleLeer(zustand, jahresfelder));
    });
}

// Whether the tax number's first two digits write one of the state's prefixes,
// tried in row order; each try reads the tax number afresh.
bool gehoertZumLand(const MainValidatorController& c, const IterationState& zustand, const FeldReferenz& steuernummer,
                    const KirchensteuerRegel& regel) {
    for (std::size_t i = 0; i < regel.anzahlPraefixe; ++i) {
        const WRURationalNumber praefix(regel.praefixe[i]);
        const WRURationalNumber anfang =
            c.getZahlAusTeilstring(c.getRtInternalIdentifier(zustand, steuernummer), 0, 2);
        if (nichtWahr(vergleiche(kGleich, anfang, praefix))) {
            return true;
        }
    }
    return false;
}

// One entry or more in the Kennzahlen a state does not admit: one finding at the
// row's field, whichever Kennzahl holds the entry.
void kirchensteuer(MainValidatorController& c, const KirchensteuerRegel& regel) {
    const FeldReferenz steuernummer = pemoFeld("Steuernummer");
    Referenzen kennzahlen;
    for (std::size_t i = 0; i < regel.anzahlKennzahlen; ++i) {
        kennzahlen.push_back(pemoFeld(regel.kennzahlen[i]));
    }
    const Referenzen steuernummerListe{steuernummer};
    pruefeRegel(c, regel.kopf, kPemoEbenen, [&](const IterationState& zustand) {
        return nichtWahr(c.istLeer(zustand, steuernummerListe)) && gehoertZumLand(c, zustand, steuernummer, regel) &&
               nichtWahr(c.sindAlleLeer(zustand, kennzahlen));
    });
}

}  // namespace

#define TARQ_PEMO_NULLWERT(KZ)                                                                      \
    void Pemo_##KZ##_Nullwertangabe_Hinweis(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c, \
                                            const std::vector<std::int32_t>&) {                     \
        nullwertHinweis(c, detail::nullwertRegel(Nullwert::KZ));                                    \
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
    jahresangabe(c, detail::vorjahrRegel());
}

void Pemo_Folgejahrangabe_unzulaessig(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,
                                      const std::vector<std::int32_t>&) {
    jahresangabe(c, detail::folgejahrRegel());
}

#define TARQ_PEMO_KIRCHENSTEUER(LAND)                                                                       \
    void Pemo_LoKi_##LAND(mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,                  \
                          const std::vector<std::int32_t>&) {                                               \
        kirchensteuer(c, detail::kirchensteuerRegel(Bundesland::LAND));                                     \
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
