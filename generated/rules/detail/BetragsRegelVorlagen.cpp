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

// The references of one total rule: total first, then the parts in row order.
struct GebauteSumme {
    Referenzen summenListe;
    Referenzen teile;
    Referenzen addenden;
    Referenzen subtrahenden;
};

const GebauteSumme& gebauteSumme(Summe regel) {
    return einmalProZeile(regel, [](Summe art) {
        const SummenRegel& zeile = summenRegel(art);
        GebauteSumme gebaut;
        gebaut.summenListe.push_back(feld(zeile.summe));
        gebaut.teile = liste(zeile.teile, zeile.anzahlTeile);
        gebaut.addenden = auswahl(gebaut.teile, zeile.addenden, zeile.anzahlAddenden);
        gebaut.subtrahenden = auswahl(gebaut.teile, zeile.subtrahenden, zeile.anzahlSubtrahenden);
        return gebaut;
    });
}

// What the year and period rules read: the Pemo group, the year and the period.
struct PeriodenFelder {
    Referenzen pemoListe;
    Referenzen jahrListe;
    Referenzen zeitraumListe;
};

const PeriodenFelder& periodenFelder() {
    return einmal([] {
        return PeriodenFelder{{containerReferenz(kPemoPfad, kPemoEbenen)}, {feld("Jahr")}, {feld("Zeitraum")}};
    });
}

// A row of a period table with its code and number as the comparisons take them.
struct GebauteZeile {
    std::string code;
    bool quartal;
    WRURationalNumber zahl;
};

template <std::size_t N>
std::vector<GebauteZeile> baueZeilen(const std::array<PeriodenZeile, N>& zeilen) {
    std::vector<GebauteZeile> gebaut;
    for (const PeriodenZeile& zeile : zeilen) {
        gebaut.push_back({zeile.code, zeile.quartal, WRURationalNumber(zeile.zahl)});
    }
    return gebaut;
}

// The two period hints: silent unless the Pemo group, the year and the period are
// stated; `mitZukunftsjahr` makes a year after the current one a hint at once.
// Then only the current year goes on, and the rows are walked in order.
void pruefeZeitraum(MainValidatorController& c, const RegelKopf& kopf, const std::vector<GebauteZeile>& zeilen,
                    bool mitZukunftsjahr, std::int32_t vergleichsCode) {
    const PeriodenFelder& felder = periodenFelder();
    const FeldReferenz& jahr = felder.jahrListe.front();
    const FeldReferenz& zeitraum = felder.zeitraumListe.front();
    pruefeRegel(c, kopf, kFeldEbenen, [&](const IterationState& zustand) {
        if (istWahr(c.istLeer(zustand, felder.pemoListe))) return false;
        if (istWahr(c.istLeer(zustand, felder.jahrListe))) return false;
        if (istWahr(c.istLeer(zustand, felder.zeitraumListe))) return false;
        const WRURationalNumber angegeben = mirtakrules_51_0::jahr(c.getDatum(zustand, jahr));
        const WRURationalNumber diesesJahr = mirtakrules_51_0::jahr(c.heute());
        if (mitZukunftsjahr && !istWahr(mirtakrules_51_0::vergleiche(0, angegeben, diesesJahr))) return true;
        if (istWahr(mirtakrules_51_0::vergleiche(3, angegeben, diesesJahr))) return false;
        for (const GebauteZeile& zeile : zeilen) {
            if (istWahr(mirtakrules_51_0::vergleiche(3, c.getString(zustand, zeitraum), zeile.code))) {
                continue;
            }
            const WRURationalNumber heute =
                zeile.quartal ? mirtakrules_51_0::quartal(c.heute()) : mirtakrules_51_0::monat(c.heute());
            if (!istWahr(mirtakrules_51_0::vergleiche(vergleichsCode, heute, zeile.zahl))) {
                return true;
            }
        }
        return false;
    });
}

}  // namespace

void pruefePflichtfeld(MainValidatorController& c, Pflichtfeld regel) {
    const Referenzen& felder = einmalProZeile(regel, [](Pflichtfeld art) {
        const PflichtfeldRegel& zeile = pflichtfeldRegel(art);
        return liste(zeile.felder, zeile.anzahl);
    });
    tarq_pemo_2023::pruefePflichtfeld(c, pflichtfeldRegel(regel).kopf, kFeldEbenen, felder);
}

void pruefeSumme(MainValidatorController& c, Summe art) {
    const SummenRegel& regel = summenRegel(art);
    const GebauteSumme& r = gebauteSumme(art);
    const FeldReferenz& summe = r.summenListe.front();
    pruefeRegel(c, regel.kopf, kFeldEbenen, [&](const IterationState& zustand) {
        if (istWahr(c.istLeer(zustand, r.summenListe))) return false;
        if (istWahr(c.sindAlleLeer(zustand, r.teile))) return false;
        // The subtrahends are summed before the addends.
        const WRURationalNumber erwartet = [&] {
            if (r.subtrahenden.empty()) return c.summe(zustand, r.addenden);
            const WRURationalNumber abzuege = c.summe(zustand, r.subtrahenden);
            return c.summe(zustand, r.addenden) - abzuege;
        }();
        const WRURationalNumber angegeben = c.getZahl(zustand, summe);
        return nichtWahr(mirtakrules_51_0::vergleiche(1, angegeben, erwartet));
    });
}

void pruefeJahrGleichVZ(MainValidatorController& c) {
    const PeriodenFelder& felder = periodenFelder();
    pruefeRegel(c, kopfJahrGleichVZ(), kFeldEbenen, [&](const IterationState& zustand) {
        if (istWahr(c.istLeer(zustand, felder.jahrListe))) return false;
        return nichtWahr(mirtakrules_51_0::vergleiche(1, c.getDatum(zustand, felder.jahrListe.front()),
                                                      c.getVeranlagungszeitraum()));
    });
}

void pruefeZeitraumZukunft(MainValidatorController& c) {
    const auto& zeilen = einmal([] { return baueZeilen(zeilenZeitraumZukunft()); });
    pruefeZeitraum(c, kopfZeitraumZukunft(), zeilen, true, 2);
}

void pruefeZeitraumNichtBeendet(MainValidatorController& c) {
    const auto& zeilen = einmal([] { return baueZeilen(zeilenZeitraumNichtBeendet()); });
    pruefeZeitraum(c, kopfZeitraumNichtBeendet(), zeilen, false, 3);
}

}  // namespace tarq_pemo_2023::detail
