// The frame every rule on the return's figures shares (register, one occurrence,
// references, evaluation, one finding, a run-time error as the rule's finding) and
// the templates that evaluate the table rows. `S` is the run's rule controller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generated/rules/detail/BetragsRegelTabellen.h"
#include "runtime/control/IterationsKontext.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/ValidationResult.h"
#include "runtime/core/WRURationalNumber.h"

namespace tarq_pemo_2023::detail {

using mirtakrules_51_0::FeldReferenz;
using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::ValidationResult;
using mirtakrules_51_0::WRURationalNumber;

using Referenzen = std::vector<FeldReferenz>;

// No sub-area, the first occurrence on each of the four levels of a return field.
inline std::vector<std::int32_t> einzigeAuspraegung() { return {-2, 1, 1, 1, 1}; }

// A return field by its id: relative, no sub-area, index 1 on its four levels.
FeldReferenz feldReferenz(std::string_view feldId);
// A group by its absolute path: no sub-area, index 1 on its three levels.
FeldReferenz gruppenReferenz(std::string_view pfad);

inline bool istWahr(ValidationResult ergebnis) { return ergebnis == mirtakrules_51_0::True; }

// `baue` runs after the range exists and returns the condition: a callable that
// takes the iteration state and answers whether the rule reports. A
// std::runtime_error of the evaluation or the report becomes the rule's finding;
// every other exception leaves the rule.
template <class S, class Baue>
void fuehreRegelAus(S& steuerung, const RegelKopf& kopf, Baue&& baue) {
    const std::int32_t schweregrad = kopf.schweregrad;
    steuerung.starteRegel(regelPfad(kopf), schweregrad, false);
    std::vector<std::int32_t> von = einzigeAuspraegung();
    mirtakrules_51_0::IterationsKontext kontext(von, einzigeAuspraegung());
    auto meldet = std::forward<Baue>(baue)();
    auto iterator = kontext.iterator();
    try {
        while (iterator->hasNext()) {
            const IterationState zustand = iterator->next();
            if (meldet(zustand)) {
                steuerung.meldeErgebnis(std::string(kopf.meldeFeld), zustand, std::string(kopf.fehlerId),
                                        std::string(kopf.meldung));
            }
        }
    } catch (const std::runtime_error& fehler) {
        const IterationState erster = kontext.ersterZustand();
        steuerung.meldeAusnahme(std::string(kopf.meldeFeld), erster, std::string(kopf.fehlerId), fehler);
    }
}

template <class S>
void pruefePflichtfeld(S& steuerung, const PflichtfeldRegel& regel) {
    fuehreRegelAus(steuerung, regel.kopf, [&] {
        Referenzen liste;
        for (std::size_t i = 0; i < regel.anzahl; ++i) liste.push_back(feldReferenz(regel.felder[i]));
        return [&steuerung, liste = std::move(liste)](const IterationState& zustand) {
            return !istWahr(steuerung.istVorhanden(zustand, liste));
        };
    });
}

template <class S>
void pruefeSumme(S& steuerung, const SummenRegel& regel) {
    fuehreRegelAus(steuerung, regel.kopf, [&] {
        struct Listen {
            FeldReferenz summe;
            Referenzen summenListe;
            Referenzen teile;
            Referenzen addenden;
            Referenzen subtrahenden;
        };
        Listen l{feldReferenz(regel.summe), {}, {}, {}, {}};
        for (std::size_t i = 0; i < regel.anzahlTeile; ++i) l.teile.push_back(feldReferenz(regel.teile[i]));
        l.summenListe.push_back(l.summe);
        for (std::size_t i = 0; i < regel.anzahlAddenden; ++i) l.addenden.push_back(l.teile.at(regel.addenden[i]));
        for (std::size_t i = 0; i < regel.anzahlSubtrahenden; ++i)
            l.subtrahenden.push_back(l.teile.at(regel.subtrahenden[i]));
        return [&steuerung, &regel, l = std::move(l)](const IterationState& zustand) {
            if (istWahr(steuerung.istLeer(zustand, l.summenListe))) return false;
            if (istWahr(steuerung.sindAlleLeer(zustand, l.teile))) return false;
            WRURationalNumber erwartet = [&] {
                if (regel.anzahlSubtrahenden == 0) return steuerung.summe(zustand, l.addenden);
                const WRURationalNumber abzuege = steuerung.summe(zustand, l.subtrahenden);
                const WRURationalNumber betraege = steuerung.summe(zustand, l.addenden);
                return betraege - abzuege;
            }();
            const WRURationalNumber angegeben = steuerung.getZahl(zustand, l.summe);
            return !istWahr(steuerung.vergleiche(1, angegeben, erwartet));
        };
    });
}

template <class S>
void pruefeJahrGleichVZ(S& steuerung) {
    fuehreRegelAus(steuerung, kopfJahrGleichVZ(), [&] {
        FeldReferenz jahr = feldReferenz("Jahr");
        Referenzen jahrListe{jahr};
        return [&steuerung, jahr = std::move(jahr), jahrListe = std::move(jahrListe)](const IterationState& zustand) {
            if (istWahr(steuerung.istLeer(zustand, jahrListe))) return false;
            return !istWahr(
                steuerung.vergleiche(1, steuerung.getDatum(zustand, jahr), steuerung.getVeranlagungszeitraum()));
        };
    });
}

// The two period hints: silent unless the Pemo group, the year and the period are
// stated; `mitZukunftsjahr` makes a year after the current one a hint at once.
// Then only the current year goes on, and the rows are walked in order.
template <class S, std::size_t N>
void pruefeZeitraum(S& steuerung, const RegelKopf& kopf, const std::array<PeriodenZeile, N>& zeilen,
                    bool mitZukunftsjahr, std::int32_t vergleichsCode) {
    fuehreRegelAus(steuerung, kopf, [&] {
        struct Listen {
            FeldReferenz pemo;
            FeldReferenz jahr;
            FeldReferenz zeitraum;
            Referenzen pemoListe;
            Referenzen jahrListe;
            Referenzen zeitraumListe;
        };
        Listen l{gruppenReferenz(kPemoAnker), feldReferenz("Jahr"), feldReferenz("Zeitraum"), {}, {}, {}};
        l.pemoListe.push_back(l.pemo);
        l.jahrListe.push_back(l.jahr);
        l.zeitraumListe.push_back(l.zeitraum);
        return [&, l = std::move(l)](const IterationState& zustand) {
            if (istWahr(steuerung.istLeer(zustand, l.pemoListe))) return false;
            if (istWahr(steuerung.istLeer(zustand, l.jahrListe))) return false;
            if (istWahr(steuerung.istLeer(zustand, l.zeitraumListe))) return false;
            const WRURationalNumber jahr = steuerung.jahr(steuerung.getDatum(zustand, l.jahr));
            const WRURationalNumber diesesJahr = steuerung.jahr(steuerung.heute());
            if (mitZukunftsjahr && !istWahr(steuerung.vergleiche(0, jahr, diesesJahr))) return true;
            if (istWahr(steuerung.vergleiche(3, jahr, diesesJahr))) return false;
            for (const PeriodenZeile& zeile : zeilen) {
                if (istWahr(steuerung.vergleiche(3, steuerung.getString(zustand, l.zeitraum), std::string(zeile.code))))
                    continue;
                const WRURationalNumber heute =
                    zeile.quartal ? steuerung.quartal(steuerung.heute()) : steuerung.monat(steuerung.heute());
                if (!istWahr(steuerung.vergleiche(vergleichsCode, heute, WRURationalNumber(zeile.zahl)))) return true;
            }
            return false;
        };
    });
}

template <class S>
void pruefeZeitraumZukunft(S& steuerung) {
    pruefeZeitraum(steuerung, kopfZeitraumZukunft(), zeilenZeitraumZukunft(), true, 2);
}

template <class S>
void pruefeZeitraumNichtBeendet(S& steuerung) {
    pruefeZeitraum(steuerung, kopfZeitraumNichtBeendet(), zeilenZeitraumNichtBeendet(), false, 3);
}

}  // namespace tarq_pemo_2023::detail
