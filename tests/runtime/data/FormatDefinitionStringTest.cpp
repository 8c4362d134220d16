/*
 * Builds string and enumeration formats from generated or hand-written records through format()
 * and pins how they check, convert, compare and describe a value. Most checks are tables for
 * pruefeTabelle: case name, value, expected message key, expected text, where two empty strings
 * mean that the value passes without a finding. An optional last argument carries display
 * settings, which can change what counts as valid. Metadata comes back as boost::any, so the casts
 * below fix the stored type as well as the value.
 */
#include "runtime/data/FormatDefinitionString.h"

#include "FormatPruefung.h"
#include "generated/detail/Formate.h"
#include "runtime/data/FormatParameter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mirtakrules_51_0 {
namespace {

using namespace testformat;
using tarq_pemo_2023::detail::P02;  // free text of up to 45 characters
using tarq_pemo_2023::detail::P14;  // five-digit postcode
using tarq_pemo_2023::detail::P18;  // return period
using tarq_pemo_2023::detail::P20;  // coded text with an expression and 5 to 95 characters

// Shared by the rejected codes and the rejected display texts, because both must end in the same
// message whichever form the settings ask for.
const std::string kZeitraumText =
    "Die im Feld '$/A/Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei "
    "monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe bzw. 19 bei jährlicher Abgabe.";

TEST(FormatDefinitionString, FreeTextLengthsAndLineBreaks) {
    const std::string newline = "Das Feld '$/A/Feld$' darf keine Zeilenumbrüche enthalten.";
    // Forty-five umlauts take 90 bytes in UTF-8 but must still fit the limit of 45, so a length
    // check that counted bytes would fail this case.
    std::string umlaute;
    for (int i = 0; i < 45; ++i) {
        umlaute += "ä";
    }
    // The order of checks matters here: 50 letters plus a line feed break both rules, yet only
    // stringMitNewline is expected. A lone carriage return, a lone line feed and the pair all lead
    // to the same single finding.
    pruefeTabelle(*format(FORMAT_STRING, &P02),
                  {
                      {"short text", "Musterstraße 1", "", ""},
                      {"45 two-byte characters", umlaute, "", ""},
                      {"46 characters", std::string(46, 'x'), "stringZuLang",
                       "Das Feld '$/A/Feld$' darf maximal 45 Zeichen enthalten."},
                      {"carriage return and line feed", "a\r\nb", "stringMitNewline", newline},
                      {"line feed", "a\nb", "stringMitNewline", newline},
                      {"carriage return", "a\rb", "stringMitNewline", newline},
                      {"line break before the length", std::string(50, 'x') + "\n", "stringMitNewline", newline},
                      // A tab is no line break: the formal check's character set rejects it.
                      {"tab", "a\tb", "", ""},
                  });
}

TEST(FormatDefinitionString, ExpressionsOfTheDataType) {
    // Four and six digits both end in the expression's message and not in stringZuKurz or
    // stringZuLang, so this record leaves the length to its expression.
    pruefeTabelle(*format(FORMAT_STRING, &P14),
                  {
                      {"five digits", "12345", "", ""},
                      {"four digits, no length check", "1234", "stringFalschesMuster",
                       "Das Feld '$/A/Feld$' muss eine fünfstellige Zahl sein. Es sind nur die Ziffern (0-9) erlaubt."},
                      {"six digits", "123456", "stringFalschesMuster",
                       "Das Feld '$/A/Feld$' muss eine fünfstellige Zahl sein. Es sind nur die Ziffern (0-9) erlaubt."},
                  });
    // "1234a" has five characters and so meets the minimum of 5; it gets past the length check and
    // fails at the expression.
    pruefeTabelle(*format(FORMAT_STRING, &P20),
                  {
                      {"five digits", "12345", "", ""},
                      {"coded parts", "12345*a*b*c*d*e", "", ""},
                      {"letters", "1234a", "stringFalschesMuster",
                       "Die Eingaben im Feld '$/A/Feld$' entsprechen nicht den Vorgaben."},
                  });
}

// Hand-written records isolate one rule at a time. The positional fields start with minimum and
// maximum length; further on come the expression, its message and the flag that admits line
// breaks.
TEST(FormatDefinitionString, OwnRecords) {
    const StringFormatParameter kurz = {5, 10, 5, 10, "", "", false, false};
    // Line breaks are admitted here, so they reach the length check, where CR LF counts as one
    // character: "a\r\nb" is 3 and fits, "a\r\nbc" is 4 and does not.
    const StringFormatParameter umbruch = {-1, 3, 1, 3, "", "", true, false};
    // The message holds the value placeholder twice to show that each occurrence is replaced.
    // $Feld.Wert$ disappears together with its dollar signs, while $Feld$ keeps them around the
    // path.
    const StringFormatParameter werte = {-1, 50, 1, 50, "[a-z]+", "'$Feld.Wert$' / '$Feld.Wert$' in $Feld$", false,
                                         false};
    const StringFormatParameter ohneText = {-1, 50, 1, 50, "[a-z]+", "", false, false};
    pruefeTabelle(*format(FORMAT_STRING, &kurz),
                  {{"four characters", "abcd", "stringZuKurz", "Das Feld '$/A/Feld$' muss mindestens 5 Zeichen enthalten."},
                   {"five characters", "abcde", "", ""}});
    pruefeTabelle(*format(FORMAT_STRING, &umbruch),
                  {{"a pair counts once", "a\r\nb", "", ""},
                   {"four characters", "a\r\nbc", "stringZuLang", "Das Feld '$/A/Feld$' darf maximal 3 Zeichen enthalten."}});
    pruefeTabelle(*format(FORMAT_STRING, &werte),
                  {{"value placeholders", "ABC", "stringFalschesMuster", "'ABC' / 'ABC' in $/A/Feld$"}});
    // An expression without a message of its own still yields its key, but the text stays empty;
    // no catalogue text steps in, unlike for the enumeration further down.
    pruefeTabelle(*format(FORMAT_STRING, &ohneText), {{"no message of its own", "ABC", "stringFalschesMuster", ""}});
}

TEST(FormatDefinitionString, AnExpressionThatDoesNotCompileFailsTheCheck) {
    // The group opened by "(" is never closed. The format is built outside the try block, so
    // building it must succeed and the error may surface only when a value is checked.
    const StringFormatParameter kaputt = {-1, 50, 1, 50, "([0-9]", "", false, false};
    const auto f = format(FORMAT_STRING, &kaputt);
    try {
        pruefe(*f, "1");
        // Without this line the test would pass silently if pruefe returned normally. ADD_FAILURE
        // records the failure without throwing, so the handler below is not entered.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern ([0-9] nicht valide");
    }
}

TEST(FormatDefinitionString, ReturnPeriod) {
    const auto zeitraum = format(FORMAT_ENUMERATION, &P18);
    // With no settings the codes are the valid form and the display texts are refused.
    pruefeTabelle(*zeitraum, {{"year", "19", "", ""},
                              {"month", "01", "", ""},
                              {"quarter", "44", "", ""},
                              {"unknown code", "13", "stringFalschesMuster", kZeitraumText},
                              {"display text", "Kalenderjahr", "stringFalschesMuster", kZeitraumText}});
    // The setting swaps the accepted form instead of widening it: "Kalenderjahr" now passes and
    // the code "19" is refused.
    const DarstellungsInformation konvertiert = einstellungen({{"KonvertiereEnumerationen", "j"}});
    pruefeTabelle(*zeitraum, {{"display text", "Kalenderjahr", "", ""},
                              {"umlaut display text", "März", "", ""},
                              {"code", "19", "stringFalschesMuster", kZeitraumText}},
                  konvertiert);
    pruefeTabelle(*zeitraum, {{"only j switches it on", "Kalenderjahr", "stringFalschesMuster", kZeitraumText}},
                  einstellungen({{"KonvertiereEnumerationen", "J"}}));

    // In the conversions below, true turns a code into its display text and false turns the text
    // back into the code.
    const DarstellungsKonfiguration an('.', konvertiert, 2023);
    const DarstellungsKonfiguration aus('.', DarstellungsInformation(), 2023);
    EXPECT_EQ(zeitraum->konvertiereWert("19", &an, true, nullptr), "Kalenderjahr");
    EXPECT_EQ(zeitraum->konvertiereWert("Kalenderjahr", &an, false, nullptr), "19");
    // A value that is not in the list comes back unchanged in both directions, so a caller cannot
    // tell from the result that nothing was converted.
    EXPECT_EQ(zeitraum->konvertiereWert("99", &an, true, nullptr), "99");
    EXPECT_EQ(zeitraum->konvertiereWert("99", &an, false, nullptr), "99");
    EXPECT_EQ(zeitraum->konvertiereWert("19", &aus, true, nullptr), "19");

    // Unknown codes sort behind known ones and are equal among themselves: 98 and 99 give 0
    // although their texts differ. A result of 0 therefore does not prove that two values are
    // identical.
    EXPECT_EQ(zeitraum->vergleiche("12", "19"), -1);
    EXPECT_EQ(zeitraum->vergleiche("41", "19"), 1);
    EXPECT_EQ(zeitraum->vergleiche("99", "44"), 1);
    EXPECT_EQ(zeitraum->vergleiche("98", "99"), 0);

    EXPECT_EQ(boost::any_cast<std::string>(zeitraum->getMetaInfo("Feldtyp")), "Enumeration");
    EXPECT_EQ(boost::any_cast<int>(zeitraum->getMetaInfo("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(zeitraum->getMetaInfo("MaxLaenge")), -1);
    // The 17 codes are twelve months, four quarters and the year. Display texts run parallel to
    // the codes, so index 12, right after the months, holds the text for "19".
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(zeitraum->getMetaInfo("EnumerationWerte")).size(), 17u);
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(zeitraum->getMetaInfo("EnumerationOberflaechenwerte"))[12],
              "Kalenderjahr");
    // A list without categories yields an empty container inside the any, while an absent standard
    // value yields an any that is itself empty. Casting the latter to a value would throw.
    EXPECT_TRUE(boost::any_cast<FormatDefinitionString::Kategorien>(zeitraum->getMetaInfo("EnumerationCategoryValues"))
                    .empty());
    EXPECT_TRUE(zeitraum->getMetaInfo("SValue").empty());
    EXPECT_EQ(zeitraum->getTyp(), 1);
    EXPECT_EQ(zeitraum->getText(nullptr, nullptr), "");
}

TEST(FormatDefinitionString, EnumerationCategoriesStandardValueAndCatalogueText) {
    // Each array ends with nullptr, which takes the place of a count. "A" appears twice on
    // purpose, to test what a repeated code does.
    const char* const werte[] = {"A", "B", "A", nullptr};
    const char* const kategorien[] = {"k1", "k2", nullptr};
    // The values form a flat table with one row per code and one column per category. "B" with
    // "k2" is row 1, column 1, hence index 1 * 2 + 1 = 3, "b2"; the second "A" starts at index 2 *
    // 2 = 4, "c1".
    const char* const kategorieWerte[] = {"a1", "a2", "b1", "b2", "c1", "c2", nullptr};
    const EnumerationFormatParameter satz = {"", werte, nullptr, kategorien, kategorieWerte, "B"};
    const auto f = format(FORMAT_ENUMERATION, &satz);
    const auto& s = dynamic_cast<const FormatDefinitionString&>(*f);
    EXPECT_EQ(s.getKategorieWert("B", "k2"), "b2");
    EXPECT_EQ(s.getKategorieWert("A", "k1"), "c1");  // the later equal code overwrites
    // An unknown code and an unknown category both give an empty string and no exception.
    EXPECT_EQ(s.getKategorieWert("C", "k1"), "");
    EXPECT_EQ(s.getKategorieWert("A", "k3"), "");
    EXPECT_EQ(boost::any_cast<std::string>(f->getMetaInfo("SValue")), "B");
    EXPECT_EQ(boost::any_cast<std::string>(f->getMetaInfo("Fehlertext")), "");
    EXPECT_TRUE(boost::any_cast<std::vector<std::string>>(f->getMetaInfo("EnumerationOberflaechenwerte")).empty());
    // The record's message is empty, so the finding takes the general catalogue text.
    pruefeTabelle(*f, {{"unknown code with the catalogue text", "C", "stringFalschesMuster",
                        "Das Feld '$/A/Feld$' enthält einen ungültigen Wert."}});

    // Three codes with two categories need six values, but the list ends after three. The
    // exception comes while the format is being built, before any lookup.
    const char* const zuWenig[] = {"a1", "a2", "b1", nullptr};
    const EnumerationFormatParameter kaputt = {"", werte, nullptr, kategorien, zuWenig, ""};
    EXPECT_THROW(format(FORMAT_ENUMERATION, &kaputt), std::out_of_range);
}

TEST(FormatDefinitionString, OpenEnumeration) {
    const char* const vorschlaege[] = {"abc", nullptr};
    // The list only proposes values: "xyz" passes although it is not listed. What binds is the
    // maximum length of 5 and the ban on line breaks.
    const NichtAbgeschlosseneEnumerationFormatParameter satz = {5, vorschlaege};
    const auto f = format(FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION, &satz);
    pruefeTabelle(*f, {{"proposed", "abc", "", ""},
                       {"not proposed", "xyz", "", ""},
                       {"too long", "abcdef", "stringZuLang", "Das Feld '$/A/Feld$' darf maximal 5 Zeichen enthalten."},
                       {"line break", "a\nb", "stringMitNewline",
                        "Das Feld '$/A/Feld$' darf keine Zeilenumbrüche enthalten."}});
    EXPECT_EQ(f->vergleiche("abc", "ABC"), 0);
    EXPECT_EQ(f->vergleiche("abc", "abd"), -1);
    EXPECT_EQ(f->vergleiche("ab", "abc"), -1);
    EXPECT_EQ(boost::any_cast<std::string>(f->getMetaInfo("Feldtyp")), "NichtAbgeschlosseneEnumeration");
    EXPECT_EQ(boost::any_cast<int>(f->getMetaInfo("MaxLaenge")), 5);
    // The closed enumeration answers this key with a string, even an empty one; the open
    // enumeration has no such entry and returns an empty any.
    EXPECT_TRUE(f->getMetaInfo("Fehlertext").empty());
    EXPECT_TRUE(f->getMetaInfo("EnumerationOberflaechenwerte").empty());
    // A null list is permitted and is reported as an empty vector, so readers of the metadata can
    // cast without a special case.
    const NichtAbgeschlosseneEnumerationFormatParameter ohneListe = {5, nullptr};
    EXPECT_TRUE(boost::any_cast<std::vector<std::string>>(
                    format(FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION, &ohneListe)->getMetaInfo("EnumerationWerte"))
                    .empty());
}

TEST(FormatDefinitionString, MetadataOfFreeText) {
    const auto f = format(FORMAT_STRING, &P02);
    // The type depends on the record: an unset minimum is reported as the long value 1, a set one
    // as int, as for the 9 below. A cast to the wrong type throws bad_any_cast.
    EXPECT_EQ(boost::any_cast<long>(f->getMetaInfo("MinLaenge")), 1L);  // -1 in the record
    EXPECT_EQ(boost::any_cast<int>(f->getMetaInfo("MaxLaenge")), 45);
    EXPECT_EQ(boost::any_cast<std::string>(f->getMetaInfo("Feldtyp")), "String");
    // Keys that do not apply to free text and keys that are unknown get the same answer, an empty
    // any, and raise no error.
    for (const char* leer : {"Fehlertext", "EnumerationWerte", "EnumerationOberflaechenwerte",
                             "EnumerationCategoryValues", "SValue", "WertWahr", "Format", "unbekannt"}) {
        EXPECT_TRUE(f->getMetaInfo(leer).empty()) << leer;
    }
    const StringFormatParameter mitMinimum = {9, 9, 9, 9, "", "", false, true};
    const auto neun = format(FORMAT_STRING, &mitMinimum);
    EXPECT_EQ(boost::any_cast<int>(neun->getMetaInfo("MinLaenge")), 9);
    const auto& s = dynamic_cast<const FormatDefinitionString&>(*neun);
    EXPECT_TRUE(s.istOhneWert());
    EXPECT_EQ(dynamic_cast<const FormatDefinitionString&>(*format(FORMAT_STRING, &P20)).getMetaMinLaenge(), 5);
    // This is the template with $Feld$ still unresolved, whereas the texts of reported findings
    // above already carry the path /A/Feld.
    EXPECT_EQ(s.getFehlertext(), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(f->vergleiche("Ä", "z"), -1);  // bytes from 0x80 sort before ASCII
}

}  // namespace
}  // namespace mirtakrules_51_0
