/*
 * Holds the rule that folds the codes of successive steps into one, the test for going on, and the
 * descriptions of the codes. The codes fall into four ranks: 0, hints, plausibility errors, and
 * everything else as hard. A caller starts with 0 and feeds each step's code through the
 * combination; the numeric size of a code plays no part in its rank.
 */
#include "frame/ResultCodes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tarq::wru2 {

namespace {

using namespace result;

// Searched from the front, so a second entry for the same code would never be found. The views
// refer to string literals and stay valid for the whole run.
constexpr std::pair<ResultCode, std::string_view> kTexts[] = {
    {kOk, "success"},
    {kAllgemeinerFehler, "printing failed, or general failure"},
    {kPlausibilitaetsfehler, "plausibility errors reported"},
    {kNurHinweise, "only hints reported"},
    {kKeineAuswahllisteDaten, "no select-list information or data"},
    {kDateipfadFehler, "file-path error"},
    {kInkonsistenterZustand, "inconsistent state: payload is not the plug-in's block list"},
    {kNichtUnterstuetzt, "operation not supported"},
    {kTestdatumImEchtfall, "test date configured for a real case"},
    {kInternerFehler, "internal error"},
    {kUngueltigeBundesfinanzamtsnummer, "invalid Bundesfinanzamtnummer of the recipient"},
    {kDateipfadFehler2, "file-path error (second kind)"},
    {kUngueltigesLaenderkuerzel, "invalid Landeskuerzel of the recipient"},
    {kTestdatumUngueltig, "configured test date cannot be evaluated"},
    {kTicketMehrfach, "Nutzdatenticket occurs more than once"},
    {kVersionenVerschieden, "payload headers carry different versions"},
    {kLaenderVerschieden, "recipients belong to different Laender"},
    {kFeldinhalteVerschieden, "blocks differ in the compared field"},
    {kEmpfaengerUnzulaessig, "recipient id or value not the required one"},
    {kKeinLeser, "no payload reader available"},
    {kNutzdatenblockUnlesbar, "payload block cannot be read"},
    {kEingefuegtKennzeichen, "field with inserted-flag J or P"},
    {kTicketZeichenUnzulaessig, "Nutzdatenticket holds a character not allowed in file names"},
    {kMehrereNutzdaten, "payload block holds more than one Nutzdaten element"},
    {kNurEinBlockErlaubt, "data type allows one block only"},
    {kZuVieleBloecke, "more blocks than the data type allows"},
    {kKoluNichtErlaubt, "Kolu data not allowed"},
    {kKoluIdFehlt, "Kolu data without Kolu id"},
    {kKoluIdFormat, "Kolu id badly formatted"},
    {kVerifikationsIdUngueltig, "Verifikations id too long or with forbidden characters"},
    {kReferenzIdUngueltig, "reference id no UUID, or referenced field without value"},
    {kReferenzIdNichtErlaubt, "reference id for a field that allows none"},
    {kReferenzIdMehrfach, "reference id occurs more than once"},
    {kKeinDatenTeil, "envelope has no DatenTeil"},
    {kPdfNichtSchreibbar, "PDF file cannot be created or written"},
};

}  // namespace

// Order matters between two hard codes only. Example: 0, 610001003, 610001002, 610301115,
// 610001032 combine step by step to 610001003, 610001002, 610301115 and again 610301115, because
// the first hard code stays.
ResultCode combineResult(ResultCode soFar, ResultCode next) {
    if (soFar == kOk) return next;
    // A later success must not erase the hints: 610001003 followed by 0 stays 610001003.
    if (soFar == kNurHinweise) return next != kOk ? next : soFar;
    // Later hints must not lower the rank either: 610001002 followed by 610001003 stays 610001002,
    // while a hard code replaces it.
    if (soFar == kPlausibilitaetsfehler) return (next != kOk && next != kNurHinweise) ? next : soFar;
    // Just hard codes get here, an unlisted code included, since it matches none of the tests
    // above.
    return soFar;
}

bool isWeiter(ResultCode code) { return code == kOk || code == kPlausibilitaetsfehler || code == kNurHinweise; }

std::string_view resultCodeText(ResultCode code) {
    const auto* it = std::find_if(std::begin(kTexts), std::end(kTexts), [code](const auto& e) { return e.first == code; });
    return it == std::end(kTexts) ? std::string_view{} : it->second;
}

}  // namespace tarq::wru2
