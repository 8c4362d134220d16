/*
 * Formatters are fetched by name from the registry and run on a fake field, and both results are
 * compared: the printed value they return and the Kennzahl text they write through a pointer. The
 * tests are mostly tables whose rows set up a field, pass it through `run` and list the two
 * expected strings. Some results also depend on variables in the print state, such as the template
 * texts, the yes value or the assessment year, so these must be set before a formatter runs.
 */
#include "print/formatter/Formatter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::print2::businesslogic::formatter {
namespace {

// A field whose answers are plain public members, so a case sets only what it needs and leaves the
// rest empty or zero. The default `kennung` is not one of those whose periods are cut to the year.
class FakeField : public DataField {
public:
    std::string kennung = "/Anmeldungssteuern/Steuerfall/Pemo/Kz42";
    std::string wert;
    std::string zahlenformat;
    int nachkommastellen = 0;
    std::string datumsformat;
    std::string vordefiniert;
    std::string feldformat;

    std::string getKennung() const override { return kennung; }
    std::string getWert() const override { return wert; }
    std::string getZahlenformat() const override { return zahlenformat; }
    std::string getSachbereich() const override { return {}; }
    std::string getKennzahl() const override { return {}; }
    int getNachkommastellen() const override { return nachkommastellen; }
    std::string getDatumsformat() const override { return datumsformat; }
    bool hasSachbereich() const override { return false; }
    bool hasKennzahl() const override { return false; }
    bool hasKoluMarkierung() const override { return false; }
    std::string getVordefinierterTyp() const override { return vordefiniert; }
    std::string getFeldformat() const override { return feldformat; }
};

struct Result {
    std::string wert;
    std::string kennzahl;
};

Result run(const std::string& format, const FakeField& field, FormatState& state) {
    const FieldContext context(field, state, nullptr);
    // The Kennzahl starts with a marker text, which shows whether the formatter wrote to it at
    // all. An untouched marker, as for the number format "JJJJ", is thus different from an empty
    // string that was written on purpose.
    Result result{{}, "unberührt"};
    result.wert = FormatterRegistry::getInstance().getFormatter(format)->format(context, &result.kennzahl);
    return result;
}

// `${wert}` stands for the field's value, so "1" with the yes text becomes "1 (= Ja)". The texts
// live in the global scope, whereas the yes value is set in the local one.
void setTemplateTexts(FormatState& state) {
    state.global().setStringVariable("k_true_drucktext", "${wert} (= Ja)");
    state.global().setStringVariable("k_true_kennzahltext", "${wert} (= Ja)");
    state.global().setStringVariable("k_false_drucktext", "${wert} (= Nein)");
    state.global().setStringVariable("k_false_kennzahltext", "${wert} (= Nein)");
}

TEST(Formatter, NumbersAreGroupedAndCentsPlaced) {
    struct Case {
        const char* name;
        const char* format;
        const char* wert;
        int nachkommastellen;
        const char* zahlenformat;
        const char* erwartet;
        const char* kennzahl;
    };
    // With two decimals the last two digits are the cents: "1234567" gives "12.345,67", and short
    // values are filled with zeros, "5" to "0,05". A value that already has a comma is left as it
    // is, "12,5". Areas are split into pairs from the right, so "12345" gives "1/23/45" and "5"
    // gives "0/00/05".
    const std::vector<Case> cases = {
        {"cents", "Zahl", "1234567", 2, "", "12.345,67", "12.345,67"},
        {"cents short", "GeldBetragMitCent", "12345", 2, "", "123,45", "123,45"},
        {"one digit cent", "Zahl", "5", 2, "", "0,05", "0,05"},
        {"two digit cent", "Zahl", "12", 2, "", "0,12", "0,12"},
        {"empty cent", "Zahl", "", 2, "", "0,00", "0,00"},
        {"comma kept", "Zahl", "12,5", 2, "", "12,5", "12,5"},
        {"negative", "Zahl", "-123456", 2, "", "-1.234,56", "-1.234,56"},
        {"no cents", "Zahl", "1234567", 0, "", "1.234.567", "1.234.567"},
        {"point to comma", "Zahl", "1234.5", 1, "", "1.234,5", "1.234,5"},
        {"whole money", "GeldBetragOhneCent", "1000000", 0, "", "1.000.000", "1.000.000"},
        {"area", "Zahl", "12345", 0, "ha/a/m", "1/23/45", "1/23/45"},
        {"small area", "Zahl", "5", 0, "ha/a/m", "0/00/05", "0/00/05"},
        {"large area", "Zahl", "123456", 0, "ha/a/m", "12/34/56", "12/34/56"},
        {"year untouched", "Zahl", "2023", 0, "JJJJ", "2023", "unberührt"},
    };
    FormatState state;
    for (const auto& c : cases) {
        FakeField field;
        field.wert = c.wert;
        field.nachkommastellen = c.nachkommastellen;
        field.zahlenformat = c.zahlenformat;
        const Result result = run(c.format, field, state);
        EXPECT_EQ(result.wert, c.erwartet) << c.name;
        EXPECT_EQ(result.kennzahl, c.kennzahl) << c.name;
    }
}

TEST(Formatter, YesBoxesUseTheTemplateTexts) {
    struct Case {
        const char* name;
        const char* format;
        const char* wert;
        bool templateTexts;
        const char* jaWert;  // nullptr: not defined
        const char* erwartet;
        const char* kennzahl;
    };
    // An undefined yes value acts like an empty one: "1" does not match it and counts as no, while
    // an empty field matches and counts as yes. The values "true" and "false" print as a bare "Ja"
    // or "Nein", and only their Kennzahl uses the template text.
    const std::vector<Case> cases = {
        {"ja", "Ja", "1", true, nullptr, "1 (= Ja)", "1 (= Ja)"},
        {"ja without texts", "Ja", "1", false, nullptr, "1", "1"},
        {"true is Ja", "JaNein", "true", true, "true", "Ja", "true (= Ja)"},
        {"false is Nein", "JaNein", "false", true, "true", "Nein", "false (= Nein)"},
        {"undefined yes value: value is no", "JaNein", "1", true, nullptr, "1 (= Nein)", "1 (= Nein)"},
        {"undefined yes value: empty is yes", "JaNein", "", true, nullptr, " (= Ja)", " (= Ja)"},
        {"yes by value", "JaNein", "J", true, "J", "J (= Ja)", "J (= Ja)"},
    };
    for (const auto& c : cases) {
        // A new state for each case keeps the texts and the yes value of one row from reaching the
        // next, which matters for the rows that expect them to be undefined.
        FormatState state;
        if (c.templateTexts) {
            setTemplateTexts(state);
        }
        if (c.jaWert != nullptr) {
            state.local().setStringVariable("jaWert", c.jaWert);
        }
        FakeField field;
        field.wert = c.wert;
        const Result result = run(c.format, field, state);
        EXPECT_EQ(result.wert, c.erwartet) << c.name;
        EXPECT_EQ(result.kennzahl, c.kennzahl) << c.name;
    }
}

TEST(Formatter, DatesAndPeriods) {
    struct Case {
        const char* name;
        const char* format;
        const char* wert;
        const char* datumsformat;
        const char* kennung;
        const char* erwartet;
        const char* kennzahl;
    };
    const char* plain = "/Anmeldungssteuern/Steuerfall/Pemo/Kz42";
    // The year 2023 is added to "05" for "MM" and to "12.05." for "TT.MM.", but not to "1205" for
    // "TTMM". For the period fields with special identifiers the Kennzahl is cut to 2023:
    // 01.07.2022-30.06.2023 starts on 01.01. and gives "01013006". A period wholly outside the
    // year gives "keinWert", and one that covers it gives "01013112". The printed period stays
    // uncut.
    const std::vector<Case> cases = {
        {"month", "Datum", "05", "MM", plain, "05.2023", "05.2023"},
        {"day and month", "Datum", "1205", "TTMM", plain, "12.05.", ""},
        {"dotted day and month", "Datum", "12.05.", "TT.MM.", plain, "12.05.2023", "1205"},
        {"compact date", "Datum", "20230512", "JJJJMMTT", plain, "12.05.2023", ""},
        {"other date", "Datum", "12.05.2023", "TT.MM.JJJJ", plain, "12.05.2023", "12052023"},
        {"period cut to the year", "DatumBereich", "01.07.2022-30.06.2023", "", "/x/0501903", "01.07.2022-30.06.2023",
         "01013006"},
        {"period before the year", "DatumBereich", "01.01.2021-31.12.2021", "", "/x/0500703", "01.01.2021-31.12.2021",
         "keinWert"},
        {"period after the year", "DatumBereich", "01.01.2024-31.12.2024", "", "/x/0501903", "01.01.2024-31.12.2024",
         "keinWert"},
        {"period over the year", "DatumBereich", "01.07.2022-30.06.2024", "", "/x/0503903", "01.07.2022-30.06.2024",
         "01013112"},
        {"other period field", "DatumBereich", "01.07.2022-30.06.2023", "", plain, "01.07.2022-30.06.2023",
         "0107202230062023"},
    };
    FormatState state;
    // This variable supplies the year for the completed dates and the cut periods. One state can
    // serve all rows because none of them needs a different year.
    state.local().setStringVariable("export.meta.veranlagungszeitraum", "2023");
    for (const auto& c : cases) {
        FakeField field;
        field.wert = c.wert;
        field.datumsformat = c.datumsformat;
        field.kennung = c.kennung;
        const Result result = run(c.format, field, state);
        EXPECT_EQ(result.wert, c.erwartet) << c.name;
        EXPECT_EQ(result.kennzahl, c.kennzahl) << c.name;
    }

    // "TTMM" needs a two-digit day and a two-digit month. One character is too short to split, and
    // the resulting exception passes through `run` to the caller.
    FakeField kurz;
    kurz.wert = "1";
    kurz.datumsformat = "TTMM";
    EXPECT_THROW(run("Datum", kurz, state), std::out_of_range);
}

TEST(Formatter, RegistryNamesAndFallback) {
    const auto& registry = FormatterRegistry::getInstance();
    // Comparing pointers proves that two names lead to the same formatter object, not just to
    // equal output.
    EXPECT_EQ(registry.getFormatter("Länderkürzel"), registry.getFormatter("Laenderkuerzel"));
    EXPECT_EQ(registry.getFormatter("EMail"), registry.getFormatter("Steuernummer"));
    EXPECT_NE(dynamic_cast<const VordefiniertFormatter*>(registry.getFormatter("Laenderkuerzel")), nullptr);
    // Names are case-sensitive, and one that is not registered gets the "String" formatter rather
    // than a null pointer, which is why `run` can use the result directly.
    EXPECT_EQ(registry.getFormatter("laenderkuerzel"), registry.getFormatter("String"));
    EXPECT_EQ(registry.getFormatter("NichtAbgeschlosseneEnumeration"), registry.getFormatter("String"));
    EXPECT_NE(dynamic_cast<const GeldMitCentFormatter*>(registry.getFormatter("GeldBetragMitCent")), nullptr);

    FormatState state;
    // Asks for the display text instead of the key, yet the checks below still expect the plain
    // "03".
    state.local().setStringVariable("oberflaechenwertDrucken", "ja");
    FakeField field;
    field.wert = "03";
    EXPECT_EQ(run("NichtAbgeschlosseneEnumeration", field, state).wert, "03");
    EXPECT_EQ(run("laenderkuerzel", field, state).wert, "03");
    // Without a print data view the key stays the printed value.
    EXPECT_EQ(run("Enumeration", field, state).wert, "03");
}

TEST(Formatter, PredefinedTypes) {
    struct Case {
        const char* name;
        const char* typ;
        const char* wert;
        const char* erwartet;
        const char* kennzahl;
    };
    // The Kennzahl can differ from the printed value: an empty type leaves it empty, "05/23" loses
    // its slash, and a punycode address is decoded for printing only. A type without special
    // treatment, such as "IBAN", passes the value through to both.
    const std::vector<Case> cases = {
        {"no type", "", "abc", "abc", ""},
        {"short date", "DATUM_MMJJ", "05/23", "05/23", "0523"},
        {"tax number without print view", "Steuernummer", "9198011310010", "9198011310010", "9198011310010"},
        {"plain e-mail", "EMail", "a@example.de", "a@example.de", "a@example.de"},
        {"punycode e-mail", "EMail", "a@xn--mller-kva.de", "a@müller.de", "a@xn--mller-kva.de"},
        {"other type", "IBAN", "DE02", "DE02", "DE02"},
    };
    FormatState state;
    for (const auto& c : cases) {
        FakeField field;
        field.vordefiniert = c.typ;
        field.wert = c.wert;
        // The format name is the same for every row, as "EMail" and "Steuernummer" share one
        // formatter; what it does is decided by the type stored in the field.
        const Result result = run("EMail", field, state);
        EXPECT_EQ(result.wert, c.erwartet) << c.name;
        EXPECT_EQ(result.kennzahl, c.kennzahl) << c.name;
    }
}

}  // namespace
}  // namespace tarq::print2::businesslogic::formatter
