// The data type's 26 field formats, numbered as the field table refers to them.
// Several fields share one format.
#pragma once

#include "generated/Tabellen.h"
#include "runtime/data/FormatParameter.h"

namespace tarq_pemo_2023::detail {

using namespace mirtakrules_51_0;

// Pairs by position with ZEITRAUM_TEXTE: seventeen codes and seventeen texts, each list closed by
// a null pointer because no length is stored with it. The thirteenth code, 19, belongs to
// Kalenderjahr and the fourteenth, 41, to the first quarter.
inline constexpr const char* ZEITRAUM_WERTE[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "19", "41", "42", "43", "44", nullptr};
// A text left out here would shift all later pairs: without Januar, code 01 would read Februar.
inline constexpr const char* ZEITRAUM_TEXTE[] = {
    "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
    "Dezember", "Kalenderjahr", "I. Kalendervierteljahr", "II. Kalendervierteljahr", "III. Kalendervierteljahr",
    "IV. Kalendervierteljahr", nullptr};

// String records: check min, check max, published min, published max, pattern,
// pattern error text, line breaks allowed, without value.
inline constexpr DatumFormatParameter P01 = {"yyyyMMdd", true, 0, "", 0};
// P02 to P09 share one shape and differ only in the maximum, which stands twice, as the checked
// and as the published value: 45 in P02, 30 in P03. Change both together, or the published limit
// no longer matches the checked one.
inline constexpr StringFormatParameter P02 = {-1, 45, 1, 45, "", "", false, false};
inline constexpr StringFormatParameter P03 = {-1, 30, 1, 30, "", "", false, false};
inline constexpr StringFormatParameter P04 = {-1, 12, 1, 12, "", "", false, false};
inline constexpr StringFormatParameter P05 = {-1, 20, 1, 20, "", "", false, false};
inline constexpr StringFormatParameter P06 = {-1, 70, 1, 70, "", "", false, false};
inline constexpr StringFormatParameter P07 = {-1, 50, 1, 50, "", "", false, false};
inline constexpr StringFormatParameter P08 = {-1, 60, 1, 60, "", "", false, false};
inline constexpr StringFormatParameter P09 = {-1, 33, 1, 33, "", "", false, false};
// The pattern asks for digits and the maximum caps their number: 123456789 meets both, a tenth
// digit breaks the maximum.
inline constexpr StringFormatParameter P10 = {-1, 9, 1, 9, R"(\d+)", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false};
inline constexpr StringFormatParameter P11 = {-1, 15, 1, 15, "", "", false, false};
inline constexpr StringFormatParameter P12 = {-1, 40, 1, 40, "", "", false, false};
inline constexpr StringFormatParameter P13 = {-1, 34, 1, 34, "", "", false, false};
// Only the published minimum is 5, the checked one is -1, so it is the pattern that demands five
// digits: 01234 matches, 1234 does not.
inline constexpr StringFormatParameter P14 = {-1, 5, 5, 5, "[0-9]{5}",
    "Das Feld '$Feld$' muss eine fünfstellige Zahl sein. Es sind nur die Ziffern (0-9) erlaubt.", false, false};
inline constexpr StringFormatParameter P15 = {-1, 13, 1, 13, "", "", false, false};
inline constexpr StringFormatParameter P16 = {-1, 10, 1, 10, "", "", false, false};
// Differs from P01 only in the date pattern, which takes a year such as 2023 instead of a full
// date such as 20230131.
inline constexpr DatumFormatParameter P17 = {"yyyy", true, 0, "", 0};
// The error text repeats the codes of ZEITRAUM_WERTE by hand, so a change to that list needs a
// change here too.
inline constexpr EnumerationFormatParameter P18 = {
    "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei monatlicher "
    "Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe bzw. 19 bei jährlicher Abgabe.",
    ZEITRAUM_WERTE, ZEITRAUM_TEXTE, nullptr, nullptr, ""};
inline constexpr VordefiniertFormatParameter P19 = {13, 13, "Steuernummer"};
// Two forms match: five digits alone, or five digits and five stars, each star followed by up to
// 85 characters. The maximum of 95 is the tighter limit: digits and stars take 10, which leaves 85
// characters for the five parts together. The shortest second form is 12345*****.
inline constexpr StringFormatParameter P20 = {5, 95, 5, 95,
    R"re(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))re",
    "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.", false, false};
inline constexpr JaFormatParameter P21 = {"1"};
inline constexpr StringFormatParameter P22 = {-1, 180, 1, 180, "", "", false, false};
// Number records: negative, zero, leading zeros allowed; digits before the point,
// decimal places, at most decimal places; check min, published min, check max,
// published max; money amount; lowest and highest value.
inline constexpr ZahlFormatParameter P23 = {true, true, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""};
// Counts, in contrast to the amounts of P23: no negative values, no decimal places and at most
// seven digits, so 0 and 1234567 fit. The 15 characters allowed in P23 are a sign, eleven digits,
// the point and two decimal places.
inline constexpr ZahlFormatParameter P24 = {false, true, false, 7, 0, 0, -1, 1, 7, 7, false, "", ""};
// Length and pattern both demand nine digits, whereas P10 also takes fewer.
inline constexpr StringFormatParameter P25 = {9, 9, 9, 9, "[0-9]{9}",
    "Die Angabe des Familienkassenschlüssel im Feld '$Feld$' ist 9-stellig numerisch (ohne \"FK\") vorzunehmen.",
    false, false};
inline constexpr StringFormatParameter P26 = {-1, 89, 1, 89, "", "", false, false};

// Each entry pairs the record of the same number with its type code. The record is held as const
// void*, so the compiler does not notice a code that does not fit the record's type; the two must
// be changed together.
inline constexpr FormatVerweis F01 = {FORMAT_DATUM, &P01};
inline constexpr FormatVerweis F02 = {FORMAT_STRING, &P02};
inline constexpr FormatVerweis F03 = {FORMAT_STRING, &P03};
inline constexpr FormatVerweis F04 = {FORMAT_STRING, &P04};
inline constexpr FormatVerweis F05 = {FORMAT_STRING, &P05};
inline constexpr FormatVerweis F06 = {FORMAT_STRING, &P06};
inline constexpr FormatVerweis F07 = {FORMAT_STRING, &P07};
inline constexpr FormatVerweis F08 = {FORMAT_STRING, &P08};
inline constexpr FormatVerweis F09 = {FORMAT_STRING, &P09};
inline constexpr FormatVerweis F10 = {FORMAT_STRING, &P10};
inline constexpr FormatVerweis F11 = {FORMAT_STRING, &P11};
inline constexpr FormatVerweis F12 = {FORMAT_STRING, &P12};
inline constexpr FormatVerweis F13 = {FORMAT_STRING, &P13};
inline constexpr FormatVerweis F14 = {FORMAT_STRING, &P14};
inline constexpr FormatVerweis F15 = {FORMAT_STRING, &P15};
inline constexpr FormatVerweis F16 = {FORMAT_STRING, &P16};
inline constexpr FormatVerweis F17 = {FORMAT_DATUM, &P17};
inline constexpr FormatVerweis F18 = {FORMAT_ENUMERATION, &P18};
inline constexpr FormatVerweis F19 = {FORMAT_VORDEFINIERT, &P19};
inline constexpr FormatVerweis F20 = {FORMAT_STRING, &P20};
inline constexpr FormatVerweis F21 = {FORMAT_JA, &P21};
inline constexpr FormatVerweis F22 = {FORMAT_STRING, &P22};
inline constexpr FormatVerweis F23 = {FORMAT_ZAHL, &P23};
inline constexpr FormatVerweis F24 = {FORMAT_ZAHL, &P24};
inline constexpr FormatVerweis F25 = {FORMAT_STRING, &P25};
inline constexpr FormatVerweis F26 = {FORMAT_STRING, &P26};

}  // namespace tarq_pemo_2023::detail
