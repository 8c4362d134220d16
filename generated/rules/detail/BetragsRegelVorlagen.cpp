#include "generated/rules/detail/BetragsRegelVorlagen.h"

#include <span>
#include <string>
#include <vector>

#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RegelWertOperationen.h"
#include "runtime/core/WRURationalNumber.h"

namespace tarq_pemo_2023::detail {

namespace {

using mirtakrules_51_0::FeldReferenz;
using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::WRURationalNumber;

using Referenzen = std::vector<FeldReferenz>;

// The return's fields lie four levels deep, under the Pemo element on three; the
// period hints ask whether that element has content at all.
constexpr std::int32_t kFeldEbenen = 4;
constexpr const char* kPemoPfad = "/Anmeldungssteuern/Steuerfall/Pemo";
constexpr std::int32_t kPemoEbenen = 3;

// A term that rules the finding out: the predicate or comparison answered True.
bool istWahr(mirtakrules_51_0::ValidationResult ergebnis) { return !nichtWahr(ergebnis); }

FeldReferenz feld(const char* feldId) { return feldReferenz(feldId, kFeldEbenen); }

template <std::size_t N>
Referenzen liste(const std::array<const char*, N>& felder, std::size_t anzahl) {
    Referenzen referenzen;
    for (std::size_t i = 0; i < anzahl; ++i) referenzen.push_back(feld(felder[i]));
    return referenzen;
}

template <std::size_t N>
Referenzen auswahl(const Referenzen& teile, const std::array<std::uint8_t, N>& positionen, std::size_t anzahl) {
    Referenzen referenzen;
    for (std::size_t i = 0; i < anzahl; ++i) referenzen.push_back(teile.at(positionen[i]));
    return referenzen;
}

// The two period hints: silent unless the Pemo group, the year and the period are
// stated; `mitZukunftsjahr` makes a year after the current one a hint at once.
// Then only the current year goes on, and the rows are walked in order.
template <std::size_t N>
void pruefeZeitraum(MainValidatorController& c, const RegelKopf& kopf, const std::array<PeriodenZeile, N>& zeilen,
                    bool mitZukunftsjahr, std::int32_t vergleichsCode) {
    const FeldReferenz pemo = containerReferenz(kPemoPfad, kPemoEbenen);
    const FeldReferenz jahr = feld("Jahr");
    const FeldReferenz zeitraum = feld("Zeitraum");
    const Referenzen pemoListe{pemo};
    const Referenzen jahrListe{jahr};
    const Referenzen zeitraumListe{zeitraum};
    pruefeRegel(c, kopf, kFeldEbenen, [&](const IterationState& zustand) {
        if (istWahr(c.istLeer(zustand, pemoListe))) return false;
        if (istWahr(c.istLeer(zustand, jahrListe))) return false;
        if (istWahr(c.istLeer(zustand, zeitraumListe))) return false;
        const WRURationalNumber angegeben = mirtakrules_51_0::jahr(c.getDatum(zustand, jahr));
        const WRURationalNumber diesesJahr = mirtakrules_51_0::jahr(c.heute());
        if (mitZukunftsjahr && !istWahr(mirtakrules_51_0::vergleiche(0, angegeben, diesesJahr))) return true;
        if (istWahr(mirtakrules_51_0::vergleiche(3, angegeben, diesesJahr))) return false;
        for (const PeriodenZeile& zeile : zeilen) {
            if (istWahr(mirtakrules_51_0::vergleiche(3, c.getString(zustand, zeitraum), std::string(zeile.code)))) {
                continue;
            }
            const WRURationalNumber heute =
                zeile.quartal ? mirtakrules_51_0::quartal(c.heute()) : mirtakrules_51_0::monat(c.heute());
            if (!istWahr(mirtakrules_51_0::vergleiche(vergleichsCode, heute, WRURationalNumber(zeile.zahl)))) {
                return true;
            }
        }
        return false;
    });
}

}  // namespace

void pruefePflichtfeld(MainValidatorController& c, const PflichtfeldRegel& regel) {
    tarq_pemo_2023::pruefePflichtfeld(c, regel.kopf, kFeldEbenen,
                                      std::span<const char* const>(regel.felder.data(), regel.anzahl));
}

void pruefeSumme(MainValidatorController& c, const SummenRegel& regel) {
    const FeldReferenz summe = feld(regel.summe);
    const Referenzen teile = liste(regel.teile, regel.anzahlTeile);
    const Referenzen summenListe{summe};
    const Referenzen addenden = auswahl(teile, regel.addenden, regel.anzahlAddenden);
    const Referenzen subtrahenden = auswahl(teile, regel.subtrahenden, regel.anzahlSubtrahenden);
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        if (istWahr(c.istLeer(zustand, summenListe))) return false;
        if (istWahr(c.sindAlleLeer(zustand, teile))) return false;
        // The subtrahends are summed before the addends.
        const WRURationalNumber erwartet = [&] {
            if (subtrahenden.empty()) return c.summe(zustand, addenden);
            const WRURationalNumber abzuege = c.summe(zustand, subtrahenden);
            return c.summe(zustand, addenden) - abzuege;
        }();
        const WRURationalNumber angegeben = c.getZahl(zustand, summe);
        return nichtWahr(mirtakrules_51_0::vergleiche(1, angegeben, erwartet));
    });
}

void pruefeJahrGleichVZ(MainValidatorController& c) {
    const FeldReferenz jahr = feld("Jahr");
    const Referenzen jahrListe{jahr};
    pruefeRegel(c, kopfJahrGleichVZ(), kFeldEbenen, [&](const IterationState& zustand) {
        if (istWahr(c.istLeer(zustand, jahrListe))) return false;
        return nichtWahr(mirtakrules_51_0::vergleiche(1, c.getDatum(zustand, jahr), c.getVeranlagungszeitraum()));
    });
}

void pruefeZeitraumZukunft(MainValidatorController& c) {
    pruefeZeitraum(c, kopfZeitraumZukunft(), zeilenZeitraumZukunft(), true, 2);
}

void pruefeZeitraumNichtBeendet(MainValidatorController& c) {
    pruefeZeitraum(c, kopfZeitraumNichtBeendet(), zeilenZeitraumNichtBeendet(), false, 3);
}

}  // namespace tarq_pemo_2023::detail
