// The keys of the host settings that the module keeps scrambled appear nowhere in
// the built module in plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/print/PdfText.h"

namespace {

// What would give a key away: the key itself, and every eight-byte piece that
// holds its last "." and what follows it. An optimised build may write a short
// literal as immediate operands of up to eight bytes; the part before the last "."
// is shared with settings that the module keeps in plain text.
std::vector<std::string> verraeterischeStuecke(const std::string& schluessel) {
    std::vector<std::string> stuecke = {schluessel};
    const std::size_t punkt = schluessel.rfind('.');
    for (std::size_t von = punkt < 6 ? 0 : punkt - 6; von <= punkt && von + 8 <= schluessel.size(); ++von) {
        stuecke.push_back(schluessel.substr(von, 8));
    }
    return stuecke;
}

TEST(ModuleBytes, HoldNoScrambledSettingKeyInPlainText) {
    const std::string modul = tarq::print2::enginetest::readFile(PEMO_BINARY_DIR "/libpemo_2023.so");
    // The module's texts are seen: the message that names the test-date setting.
    ASSERT_NE(modul.find("Die Einstellung 'test.datum' ist unbekannt."), std::string::npos);
    for (const std::string schluessel : {"tarq.print.druckvorlage", "tarq.wru.testdatum", "tarq.wru.debugmodus"}) {
        for (const std::string& stueck : verraeterischeStuecke(schluessel)) {
            EXPECT_EQ(modul.find(stueck), std::string::npos) << schluessel << ": \"" << stueck << "\"";
        }
    }
}

}  // namespace
