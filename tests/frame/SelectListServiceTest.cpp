/*
 * Drives SelectListService against a MetaStub and checks the XML it writes, the result code it
 * returns and the lines it logs. Each test fills the stub first and then calls ask, where an empty
 * field name requests the full list and any other text requests the list of one field. The
 * response string travels by reference, so a test that asks twice has to deal with what the first
 * answer left in it. The recording logger sits in the process-wide HostEnvironment for the length
 * of one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/MetaStub.h"
#include "frame/ResultCodes.h"
#include "frame/SelectListService.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;
using testing::MetaStub;

// Stops at the closing bracket of the start tag; the expected text below adds the line break
// itself.
const std::string kRootStart = std::string("<TarqGetAuswahlListen xmlns=\"") + kAuswahlListenNamespace + "\">";

class SelectListServiceTest : public ::testing::Test {
protected:
    // The environment outlives the fixture and is given the address of one of its members, so
    // TearDown has to take the logger out again.
    void SetUp() override { HostEnvironment::instance().setLogger(&logger); }
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    // Builds a new service for each call, with no host object. The stub is passed by address, so a
    // test may change meta between two calls and the second answer follows the change.
    std::uint32_t ask(const std::string& field, std::string& response) {
        SelectListService service(&meta, nullptr);
        return service.getSelectList(field, response);
    }

    RecordingLogger logger;
    MetaStub meta;
};

// Compares the whole response, which pins the CRLF line ends, one tab per nesting level and the
// absence of a line break after the last tag.
TEST_F(SelectListServiceTest, OneListIsWrittenLineByLineWithCrLfAndTabs) {
    meta.feld("/A", kOffeneEnumeration).werte["EnumerationWerte"] = std::vector<std::string>{"x", "y"};
    std::string response;
    EXPECT_EQ(ask("/A", response), result::kOk);
    EXPECT_EQ(response, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + kRootStart +
                            "\r\n\t<AuswahlListe>\r\n\t\t<Feldkennung>/A</Feldkennung>\r\n"
                            "\t\t<ListenElement>x</ListenElement>\r\n\t\t<ListenElement>y</ListenElement>\r\n"
                            "\t</AuswahlListe>\r\n</TarqGetAuswahlListen>");
}

// The two proposals hold characters that XML text can't carry bare: a<b must come out with the
// entity lt and c&d with the entity amp.
TEST_F(SelectListServiceTest, ProposalsAreEscapedAndTheRequestedTextIsTheKey) {
    meta.feld("/Anmeldungssteuern/Art", kOffeneEnumeration).werte["EnumerationWerte"] =
        std::vector<std::string>{"a<b", "c&d"};
    std::string response;
    EXPECT_EQ(ask("/Anmeldungssteuern/Art", response), result::kOk);
    EXPECT_NE(response.find("<Feldkennung>/Anmeldungssteuern/Art</Feldkennung>"), std::string::npos);
    EXPECT_NE(response.find("<ListenElement>a&lt;b</ListenElement>"), std::string::npos);
    EXPECT_NE(response.find("<ListenElement>c&amp;d</ListenElement>"), std::string::npos);
}

TEST_F(SelectListServiceTest, NothingToAnswerLeavesTheResponseEmpty) {
    // This field exists, but its type is not kOffeneEnumeration, so it has no list to offer. No
    // top container is added either, which leaves the full list of the third case empty.
    meta.feld("/A/Zahl", "Zahl");
    struct Case {
        const char* name;
        const char* field;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"unknown field", "/A/Fehlt", "Keine Informationen zu Feld /A/Fehlt gefunden."},
        {"field of another type", "/A/Zahl",
         "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {"data type without lists", "", "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
    };
    for (const Case& c : cases) {
        // Two of the cases expect the same message, so a line left over from the case before could
        // satisfy the check below.
        logger.clear();
        std::string response;
        EXPECT_EQ(ask(c.field, response), result::kKeineAuswahllisteDaten) << c.name;
        EXPECT_EQ(response, "") << c.name;
        EXPECT_TRUE(logger.contains(c.message)) << c.name;
    }
}

TEST_F(SelectListServiceTest, TheFullListIsSortedByKeyAndKeepsTheFirstOfTwoEqualKeys) {
    // With this value set the key is the path, so /R/S/B is written as a whole. The last part of
    // the test removes it again.
    meta.werte["A12DV"] = true;
    auto& top = meta.container("/R");
    auto& sub = meta.container("/R/S");
    auto& z = meta.feld("/R/Z", kOffeneEnumeration);
    z.werte["EnumerationWerte"] = std::vector<std::string>{"z1"};
    auto& b = meta.feld("/R/S/B", kOffeneEnumeration);
    b.werte["EnumerationWerte"] = std::vector<std::string>{"erste"};
    auto& zweite = meta.feld("/R/S/B2", kOffeneEnumeration);
    zweite.werte["PfadName"] = std::string("/R/S/B");  // the same key as the field before
    zweite.werte["EnumerationWerte"] = std::vector<std::string>{"zweite"};
    // Z is attached to the top container and B to the one below it. Sorting has to put /R/S/B
    // before /R/Z, because S comes before Z at the first difference.
    MetaStub::addFeld(top, z);
    MetaStub::addFeld(sub, b);
    MetaStub::addFeld(sub, zweite);
    MetaStub::addContainer(top, sub);
    meta.addTopContainer(top);

    std::string response;
    EXPECT_EQ(ask("", response), result::kOk);
    const auto posB = response.find("<Feldkennung>/R/S/B</Feldkennung>");
    const auto posZ = response.find("<Feldkennung>/R/Z</Feldkennung>");
    ASSERT_NE(posB, std::string::npos);
    ASSERT_NE(posZ, std::string::npos);
    EXPECT_LT(posB, posZ);
    EXPECT_NE(response.find("erste"), std::string::npos);
    EXPECT_EQ(response.find("zweite"), std::string::npos);
    // Only the root declares the namespace.
    EXPECT_EQ(response.find("xmlns"), response.rfind("xmlns"));

    // Without the path form the key is the field's name.
    meta.werte.erase("A12DV");
    // Empties the first answer so that nothing of it can satisfy the check that follows.
    response.clear();
    EXPECT_EQ(ask("", response), result::kOk);
    EXPECT_NE(response.find("<Feldkennung>Z</Feldkennung>"), std::string::npos);
}

// Without A12DV the key comes from the Name value, and the second field has lost its own. The list
// of A is still written, but the result is an error, so a filled response alone doesn't mean
// success.
TEST_F(SelectListServiceTest, AFieldWithoutKeyEndsTheFullListAfterWritingWhatWasCollected) {
    auto& top = meta.container("/R");
    auto& a = meta.feld("/R/A", kOffeneEnumeration);
    a.werte["EnumerationWerte"] = std::vector<std::string>{"a"};
    auto& ohne = meta.feld("/R/Ohne", kOffeneEnumeration);
    ohne.werte.erase("Name");
    MetaStub::addFeld(top, a);
    MetaStub::addFeld(top, ohne);
    meta.addTopContainer(top);

    std::string response;
    EXPECT_EQ(ask("", response), result::kInternerFehler);
    EXPECT_NE(response.find("<Feldkennung>A</Feldkennung>"), std::string::npos);
    EXPECT_TRUE(logger.contains("Keine Informationen zu Feld Feldkennung gefunden."));
}

TEST_F(SelectListServiceTest, TheResultSaysWhetherThisRequestCollectedAList) {
    meta.feld("/A/Zahl", "Zahl");
    // Starts with text in the response: the result must depend on what this request collected, not
    // on whether the string is empty, and the old text must stay untouched.
    std::string response = "vorher";
    EXPECT_EQ(ask("/A/Zahl", response), result::kKeineAuswahllisteDaten);
    EXPECT_EQ(response, "vorher");
}

TEST_F(SelectListServiceTest, WithoutMetaDataThereAreNoLists) {
    // The cast gives the null pointer the validator type, which selects the constructor that takes
    // a validator. The new HostObject passes into the ownership of the service.
    SelectListService service(static_cast<mirtakrules_51_0::IWRValidator*>(nullptr), new plugin2::standin::HostObject());
    std::string response;
    EXPECT_EQ(service.getSelectList("", response), result::kKeineAuswahllisteDaten);
    EXPECT_EQ(response, "");
}

}  // namespace
}  // namespace tarq::wru2
