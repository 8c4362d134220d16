#include "print/PrintUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarq::wru2 {
namespace {

TEST(PrintUtils, PdfFileName) {
    struct Case {
        const char* name;
        std::string pattern;
        std::string ticket;
        bool bareName;
        bool severalBlocks;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"bare name is the ticket", "C:/out/druck.pdf", "T1", true, true, "T1"},
        {"bare name without ticket", "C:/out/druck.pdf", "", true, false, "Uebertragungsprotokoll"},
        {"one block keeps the pattern, separators aside", "out/lohn_%t.pdf", "A", false, false,
         "out\\lohn_%t.pdf"},
        {"several blocks replace every %t", "out/%t/lohn_%t.pdf", "A", false, true, "out\\A\\lohn_A.pdf"},
        {"several blocks, second ticket", "out\\lohn_%t.pdf", "B", false, true, "out\\lohn_B.pdf"},
        {"several blocks without %t insert before the extension", "C:\\out\\druck.pdf", "T1", false, true,
         "C:\\out\\druck_T1.pdf"},
        {"several blocks, no directory", "druck.pdf", "T1", false, true, "druck_T1.pdf"},
        {"several blocks, no extension", "out/druck", "T1", false, true, "out\\druck_T1"},
        {"empty pattern, one block", "", "T1", false, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, c.pattern, c.ticket, c.bareName, c.severalBlocks),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace tarq::wru2
