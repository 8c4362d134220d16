/*
 * Checks the file name that pdfFileName() forms from a pattern, a ticket and two flags, one table
 * row per case. A bare name comes from the ticket alone; otherwise the pattern is used with its
 * slashes turned into backslashes, and the ticket enters it when there are several blocks. The
 * later rows cover tickets that must not become part of a path.
 */
#include "frame/PdfFileName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarq::wru2 {
namespace {

TEST(PdfFileName, NamesEveryBlocksFile) {
    struct Case {
        const char* name;
        std::string pattern;
        std::string ticket;
        // Takes precedence over severalBlocks, as the first row shows with both set. An empty
        // ticket then gives the fixed name "Uebertragungsprotokoll".
        bool bareName;
        // Makes the ticket part of the name: "out/lohn_%t.pdf" with "A" becomes "out\lohn_A.pdf",
        // and "druck.pdf" without a %t becomes "druck_T1.pdf" for "T1". When false, even a %t
        // stays as it is.
        bool severalBlocks;
        // Empty where the ticket is refused, but also for an empty pattern with one block.
        std::string expected;
    };
    // The refused tickets contain a separator or a control character, or are exactly "." or "..".
    // The umlaut row guards the other side: its bytes lie above 0x7F and are negative where char
    // is signed, so a plain comparison with the space character would refuse them.
    const std::vector<Case> cases = {
        {"bare name is the ticket", "C:/out/druck.pdf", "T1", true, true, "T1"},
        {"bare name without ticket", "C:/out/druck.pdf", "", true, false, "Uebertragungsprotokoll"},
        {"one block keeps the pattern, separators aside", "out/lohn_%t.pdf", "A", false, false,
         "out\\lohn_%t.pdf"},
        {"several blocks replace every %t", "out/%t/lohn_%t.pdf", "A", false, true, "out\\A\\lohn_A.pdf"},
        {"several blocks, first ticket", "out\\lohn_%t.pdf", "A", false, true, "out\\lohn_A.pdf"},
        {"several blocks, second ticket", "out\\lohn_%t.pdf", "B", false, true, "out\\lohn_B.pdf"},
        {"several blocks without %t insert before the extension", "C:\\out\\druck.pdf", "T1", false, true,
         "C:\\out\\druck_T1.pdf"},
        {"several blocks, no directory", "druck.pdf", "T1", false, true, "druck_T1.pdf"},
        {"several blocks, no extension", "out/druck", "T1", false, true, "out\\druck_T1"},
        {"several blocks, a ticket with an umlaut", "out/lohn_%t.pdf", "Müller", false, true,
         "out\\lohn_Müller.pdf"},
        {"empty pattern, one block", "", "T1", false, false, ""},
        // A ticket that could lead out of the folder gives no name where it would be part of one.
        {"several blocks, ticket climbs up", "out/lohn_%t.pdf", "../../etc/x", false, true, ""},
        {"several blocks, ticket with a slash", "out/druck.pdf", "a/b", false, true, ""},
        {"several blocks, ticket with a backslash", "out/druck.pdf", "a\\b", false, true, ""},
        {"several blocks, ticket with a line break", "out/lohn_%t.pdf", "a\nb", false, true, ""},
        {"several blocks, ticket with DEL", "out/lohn_%t.pdf", "a\x7F", false, true, ""},
        {"several blocks, ticket is the parent folder", "out/%t/lohn.pdf", "..", false, true, ""},
        {"several blocks, ticket is the folder itself", "out/%t/lohn.pdf", ".", false, true, ""},
        {"bare name, ticket climbs up", "out/druck.pdf", "..\\x", true, false, ""},
        {"bare name, ticket is the parent folder", "out/druck.pdf", "..", true, false, ""},
        // Two dots inside a name lead nowhere.
        {"several blocks, ticket with two dots", "out/lohn_%t.pdf", "A..1", false, true, "out\\lohn_A..1.pdf"},
        {"bare name with two dots", "out/druck.pdf", "A..1", true, false, "A..1"},
        {"one block, the ticket is not part of the name", "out/druck.pdf", "../x", false, false, "out\\druck.pdf"},
        {"a single dot is harmless", "out/lohn_%t.pdf", "T.1", false, true, "out\\lohn_T.1.pdf"},
    };
    for (const Case& c : cases) {
        // The row's name is printed on failure, and the loop goes on to the remaining rows.
        EXPECT_EQ(pdfFileName(c.pattern, c.ticket, c.bareName, c.severalBlocks), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tarq::wru2
