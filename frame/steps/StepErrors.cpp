/*
 * Maps an error number to its fixed text by a linear search through a small constant table. The
 * returned views point at string literals, so callers may keep them.
 */
#include "frame/steps/StepErrors.h"

namespace tarq::wru2::fehler {

namespace {

struct Eintrag {
    std::int32_t nummer;
    std::string_view text;
};

// Number 170 yields the wording for years from 2021 on; text() never returns
// kNutzdatenVersionTextVor2021.
constexpr Eintrag kTexte[] = {
    {kSteuernummerEmpfaenger, "Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader."},
    {kHerstellerKz09,
     "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
     "unterscheiden sich."},
    {kNutzdatenArt,
     "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur "
     "Datenart im Transferheader."},
    {kNutzdatenVersion, kNutzdatenVersionText},
};

}  // namespace

std::string_view text(std::int32_t fehlernummer) {
    for (const Eintrag& e : kTexte) {
        if (e.nummer == fehlernummer) return e.text;
    }
    return {};
}

}  // namespace tarq::wru2::fehler
