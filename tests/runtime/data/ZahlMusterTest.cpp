/*
 * Compares the hand-written number shapes with the regular expression engine, which serves as the
 * reference. One fixed set of texts is built first; then each shape is paired with its expression,
 * the expression is compiled for both separators, and the two verdicts must agree on each text. A
 * separate case covers a shape built without arguments, which has no expression to compare with.
 */
#include "runtime/data/detail/ZahlMuster.h"

#include "runtime/core/RegexPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirtakrules_51_0::detail {
namespace {

// Every text of up to five characters from digits, signs, both separators, a letter
// and a two-byte character, plus a few longer ones.
std::vector<std::string> texte() {
    // The eight entries give 8 + 64 + 512 + 4096 + 32768 = 37448 texts, plus the empty one. The
    // two-byte character is added as a unit, so broken UTF-8 comes only from the extra texts at
    // the end.
    const std::vector<std::string> zeichen = {"0", "7", "-", "+", ".", ",", "a", "\xC3\xB6"};
    std::vector<std::string> alle = {""};
    std::vector<std::string> stufe = {""};
    for (int laenge = 1; laenge <= 5; ++laenge) {
        std::vector<std::string> naechste;
        for (const std::string& anfang : stufe) {
            for (const std::string& z : zeichen) {
                naechste.push_back(anfang + z);
            }
        }
        // This copy has to come before the move below, which leaves naechste without usable
        // contents. stufe then holds just the texts of the latest length, so no text is built
        // twice.
        alle.insert(alle.end(), naechste.begin(), naechste.end());
        stufe = std::move(naechste);
    }
    alle.insert(alle.end(), {"1234567.12", "-000000,5", "12345678901234567890", "1.2.3", "\xC3", "1\xC3"});
    return alle;
}

// The hand-written shapes say for every text what the whole-value expression they
// stand for says.
TEST(ZahlMusterTest, MatchesAsTheExpressionItStandsFor) {
    using N = ZahlMuster::Nachkomma;
    struct Fall {
        std::string ausdruck;  // with S for the separator
        ZahlMuster muster;
    };
    // A -1 stands for no upper limit, of integer digits in the third argument and of decimals in
    // the last. A lower limit of 0 decimals lets "7." through, as {0,2} does.
    const std::vector<Fall> faelle = {
        {"[+][0-9]+(S[0-9]+)?", ZahlMuster('+', true, -1, N::Optional, 1, -1)},
        {"[-]?[0-9]+(S[0-9]+)?", ZahlMuster('-', false, -1, N::Optional, 1, -1)},
        {"[-]?[0-9]+S[0-9]{2}", ZahlMuster('-', false, -1, N::Pflicht, 2, 2)},
        {"[-]?[0-9]+S[0-9]{1}", ZahlMuster('-', false, -1, N::Pflicht, 1, 1)},
        {"[-]?[0-9]+(S[0-9]{0,2})?", ZahlMuster('-', false, -1, N::Optional, 0, 2)},
        {"[-]?[0-9]+(S[0-9]{0,1})?", ZahlMuster('-', false, -1, N::Optional, 0, 1)},
        {"[-]?[0-9]+S[0-9]{1,3}", ZahlMuster('-', false, -1, N::Pflicht, 1, 3)},
        {"[-]?[0-9]+S[0-9]{2,4}", ZahlMuster('-', false, -1, N::Pflicht, 2, 4)},
        {"[-]?[0-9]{1,3}", ZahlMuster('-', false, 3, N::Ohne, 1, -1)},
        {"[-]?[0-9]{1,1}", ZahlMuster('-', false, 1, N::Ohne, 1, -1)},
    };
    const std::vector<std::string> alle = texte();
    for (const Fall& fall : faelle) {
        for (const char trenner : {'.', ','}) {
            std::string ausdruck = fall.ausdruck;
            for (std::size_t p = ausdruck.find('S'); p != std::string::npos; p = ausdruck.find('S')) {
                // An unescaped point would match any character, and "7a7" would pass as a number.
                // Neither replacement contains an S, so the loop ends.
                ausdruck.replace(p, 1, trenner == '.' ? "\\." : ",");
            }
            const RegexPattern regex = RegexPattern::compile(ausdruck, 0);
            for (const std::string& text : alle) {
                // ASSERT leaves the test at the first difference instead of reporting thousands of
                // them.
                ASSERT_EQ(fall.muster.passt(text, trenner), RegexMatcher(text, regex).matchesAll())
                    << ausdruck << " on \"" << text << "\"";
            }
        }
    }
}

TEST(ZahlMusterTest, AShapeTheFormatDoesNotCallForMatchesNothing) {
    const ZahlMuster leer;
    for (const char* text : {"", "1", "-1", "1.5"}) {
        EXPECT_FALSE(leer.passt(text, '.')) << text;
    }
}

}  // namespace
}  // namespace mirtakrules_51_0::detail
