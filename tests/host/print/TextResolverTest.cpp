// How the engine resolves "${name}": the scopes in their order, template texts
// expanded in turn, values of print classes taken as they stand, deferred
// references kept for the page, and texts that refer to themselves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/FormatState.h"
#include "host/SimplyTypedMap.h"
#include "host/print/PrintTemplate.h"
#include "host/print/WinAnsi.h"
#include "host/print/detail/TextResolver.h"

namespace tarq::print2::engine::detail {
namespace {

class TextResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The global scope starts with the same texts the resolver receives as template globals. A
        // global that still holds its template text is expanded; one that was overwritten is not.
        for (const auto& [name, value] : templateGlobals_) {
            state_.global().setStringVariable(name, value);
        }
    }

    FormatState state_;
    SimplyTypedMap exports_;
    // In the C++ source "\\${" stands for a backslash before "${", the form that defers a
    // reference until the page is known.
    std::map<std::string, std::string> templateGlobals_ = {
        {"k_finanzamt", "Finanzamt ${export.meta.finanzamtname}"},
        {"k_seite", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"},
        {"k_kreis", "a${k_kreis}"},
        {"name", "global"},
    };
    // Declared last because it is built from the three members above. The tests change state_ and
    // exports_ afterwards and expect the resolver to see it.
    TextResolver resolver_{state_, exports_, templateGlobals_};
};

// The scopes are added from weak to strong, and "name" is asked for after each step: first the
// export hides the global, then the block text hides the export, then the field's local value
// hides the block text. "nurBlock" exists only in the block and is still found beneath the local
// context. An undefined name gives an empty text, so only isDefined() tells it from a variable
// that is empty.
TEST_F(TextResolverTest, FieldContextBeatsBlockScopeBeatsExportsBeatGlobals) {
    const std::vector<Variable> blockTexts = {{"name", "block"}, {"nurBlock", "aus dem Block"}};
    exports_.setStringVariable("name", "export");
    EXPECT_EQ(resolver_.variable("name"), "export");
    resolver_.pushTexts(blockTexts);
    EXPECT_EQ(resolver_.variable("name"), "block");
    state_.openLocalContext();
    state_.local().setStringVariable("name", "feld");
    EXPECT_EQ(resolver_.expand("${name} / ${nurBlock}"), "feld / aus dem Block");
    resolver_.popTexts();
    EXPECT_EQ(resolver_.variable("fehlt"), "");
    EXPECT_FALSE(resolver_.isDefined("fehlt"));
}

TEST_F(TextResolverTest, TemplateTextsAreExpandedAndValuesOfPrintClassesAreNot) {
    // The export names the very variable that contains it. Its value is inserted without another
    // scan, so "${k_finanzamt}" remains as text and no cycle arises.
    exports_.setStringVariable("export.meta.finanzamtname", "${k_finanzamt} Nord");
    EXPECT_EQ(resolver_.variable("k_finanzamt"), "Finanzamt ${k_finanzamt} Nord");
    // A print class that overwrote a template variable wrote a value, not template text.
    state_.global().setStringVariable("k_finanzamt", "${name}");
    EXPECT_EQ(resolver_.variable("k_finanzamt"), "${name}");
}

TEST_F(TextResolverTest, DeferredReferencesWaitForThePageAndCannotBeForged) {
    // Expansion leaves both references in the text in marked form; finishDeferred() then asks the
    // callback for each name, here 2 for the page and 3 for the total.
    const std::string text = resolver_.variable("k_seite");
    EXPECT_EQ(TextResolver::finishDeferred(text, [](const std::string& name) {
                  return name == "haru.seitennummer" ? std::string("2") : std::string("3");
              }),
              "Seite 2 von 3");
    EXPECT_EQ(toWinAnsi(TextResolver::withPlaceholders(text, "99")), "Seite 99 von 99");
    // Marker bytes inside a value are dropped, so a payload value cannot open a reference.
    exports_.setStringVariable("x", std::string("\x01") + "haru.seitennummer" + "\x02");
    // The callback answers "!" to any name, so a reference opened by the value would show up as
    // "!" in the result.
    EXPECT_EQ(TextResolver::finishDeferred(resolver_.variable("x"), [](const std::string&) { return "!"; }),
              "haru.seitennummer");
}

TEST_F(TextResolverTest, ATextThatRefersToItselfEndsAndAnUnclosedReferenceStaysText) {
    // Each round of expansion puts one more "a" in front. The checks ask for at least five rounds
    // and a bounded length, and leave the exact depth open.
    const std::string text = resolver_.variable("k_kreis");
    EXPECT_EQ(text.substr(0, 5), "aaaaa");
    EXPECT_LT(text.size(), 40u);
    // "name" is defined as a global, so it is the missing brace alone that keeps the reference
    // from being replaced.
    EXPECT_EQ(resolver_.expand("Wert ${name"), "Wert ${name");
}

TEST(WinAnsi, GermanTextsAndTheSpecialCharactersOfTheCodePage) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string winAnsi;
    };
    // Some expected strings are split because a hex escape takes in every hex digit that follows:
    // "\xDC" directly before "bermittelt" would swallow the "b" and the "e". A character the code
    // page lacks and a cut-off UTF-8 sequence each become "?", whereas control characters vanish.
    const std::vector<Case> cases = {
        {"ascii", "Kz 42", "Kz 42"},
        {"umlauts and sharp s", "Übermittelt für Straße", "\xDC" "bermittelt f\xFC" "r Stra\xDF" "e"},
        {"section sign", "§ 37b", "\xA7 37b"},
        {"euro and dashes", "€ – —", "\x80 \x96 \x97"},
        {"outside the code page", "Ł", "?"},
        {"control characters dropped", "a\tb\nc", "abc"},
        {"broken UTF-8", "a\xC3", "a?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toWinAnsi(c.utf8), c.winAnsi) << c.name;
    }
}

TEST(PrintRange, PagesRangesEmptyAndLastPages) {
    struct Case {
        const char* text;
        int page;
        int count;
        bool hasFormData;
        bool covers;
    };
    // "2-" is open at the end, "2-3" stops at 3, and "L" matches only when the page equals the
    // count: 3 of 3, but not 2 of 3. "leere" depends on the form data flag, covering a page only
    // when there is none.
    const std::vector<Case> cases = {
        {"1", 1, 2, true, true},   {"1", 2, 2, true, false},     {"1-", 3, 3, true, true},
        {"2-", 1, 2, true, false}, {"2-", 2, 2, true, true},     {"2-3", 4, 4, true, false},
        {"leere", 1, 1, true, false}, {"leere", 2, 2, false, true}, {"L", 2, 3, true, false},
        {"L", 3, 3, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintRange::parse(c.text).covers(c.page, c.count, c.hasFormData), c.covers)
            << c.text << " page " << c.page << " of " << c.count;
    }
    // Pages count from 1, a range needs its start, and it may not run backwards.
    for (const char* bad : {"", "0", "x", "3-2", "-1"}) {
        EXPECT_THROW(PrintRange::parse(bad), TemplateError) << bad;
    }
}

}  // namespace
}  // namespace tarq::print2::engine::detail
