/*
 * Checks the helpers of the print path: joining name and version, making tickets printable,
 * choosing the page template and calling the PDF service block by block. The template comes from
 * the host's setting if that holds anything, otherwise from the packed resource, and a resource
 * that does not unpack exactly is refused. The block loop runs against a scripted service that
 * records each call, so the order of calls, the file names and the stop at the first failure can
 * be compared. The fixture registers one logger for messages and level queries and checks after
 * each of its tests that all host objects were released.
 */
#include "print/PrintUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>


#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/IPdfService.h"
#include "host/IPrintDaten.h"
#include "host/ObjectFactory.h"
#include "resources/druckvorlage_pemo_2023.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;

// Binary mode keeps the line ends as they are, since the text is compared with the unpacked
// template byte by byte.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The logger is a member, so both pointers to it are withdrawn in TearDown before it is destroyed
// with the fixture.
class PrintUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostEnvironment::instance().setLogger(&logger);
        HostEnvironment::instance().setLogLevelQuery(&logger);
    }
    void TearDown() override {
        HostEnvironment::instance().setLogger(nullptr);
        HostEnvironment::instance().setLogLevelQuery(nullptr);
        // Runs after each test of this fixture, so a host object left open on any path, including
        // the failing ones, shows up with the test that caused it.
        EXPECT_EQ(HostEnvironment::instance().openObjects(), 0) << "a host object was not released";
    }

    RecordingLogger logger;
};

TEST(PrintUtils, JoinNameVersion) {
    EXPECT_EQ(PrintUtils::joinNameVersion("2023_pemo.xml", "4.0"), "2023_pemo.xml*4.0");
    // The separator stays even when both parts are empty.
    EXPECT_EQ(PrintUtils::joinNameVersion("", ""), "*");
}

TEST_F(PrintUtilsTest, ConvertToAnsi) {
    EXPECT_EQ(PrintUtils::convertToAnsi("PEMO-2023-0001"), "PEMO-2023-0001");
    // An umlaut in valid UTF-8 passes through unchanged and is not counted as a problem.
    EXPECT_EQ(PrintUtils::convertToAnsi("Bäckerei"), "Bäckerei");
    EXPECT_TRUE(logger.lines().empty());
    // The literal is split because a hex escape takes in all hex digits that follow, so "\xFF1"
    // would be read as one escape. 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character
    // whose second byte is missing; each becomes one underscore.
    EXPECT_EQ(PrintUtils::convertToAnsi("T\xFF" "1\xC3"), "T_1_");
    // Two characters were replaced, but the message appears once per call.
    ASSERT_EQ(logger.lines().size(), 1u);
    EXPECT_EQ(logger.lines()[0].level, 3);
    EXPECT_EQ(logger.lines()[0].text,
              "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein Zeichen konnte "
              "nicht konvertiert werden und wurde durch einen Unterstrich ersetzt");
}

// The built-in template is the resource text, unpacked with the sizes the build
// gave it. A host holds the template setting, empty without an external template:
// the ordinary print logs nothing about it. A host that cannot answer for the
// setting gets the error line and the built-in template all the same.
TEST_F(PrintUtilsTest, BuiltInTemplate) {
    const std::string builtIn = readFile(PEMO_SOURCE_DIR "/resources/druckvorlage_pemo_2023.xml");
    const std::string failedRead = "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden";
    for (const bool held : {true, false}) {
        logger.clear();
        plugin2::standin::HostObject host;
        // Removing the entry is not the same as an empty setting: the host then cannot answer at
        // all, which is what brings the error line.
        if (!held) host.settings().texts.erase(plugin2::standin::kDruckvorlageSetting);
        // Old content shows that the template replaces the text instead of being appended to it.
        std::string text = "alter Inhalt";
        // Makes sure the resource really is packed, so the comparison below covers the unpacking.
        ASSERT_TRUE(druckvorlage_pemo_2023.compressed);
        EXPECT_TRUE(PrintUtils::getPageDescription(&host, druckvorlage_pemo_2023.data,
                                                   druckvorlage_pemo_2023.storedSize,
                                                   druckvorlage_pemo_2023.originalSize, text))
            << held;
        EXPECT_EQ(text, builtIn) << held;
        EXPECT_FALSE(logger.contains("Externe Druckvorlage verwendet")) << held;
        const std::vector<RecordingLogger::Line> expected =
            held ? std::vector<RecordingLogger::Line>{} : std::vector<RecordingLogger::Line>{{4, failedRead}};
        EXPECT_EQ(logger.lines(), expected) << held;
    }
}

// A stream that zlib does not accept whole, or that gives another size, is no template.
TEST_F(PrintUtilsTest, DamagedBuiltInTemplate) {
    const util::EmbeddedResource& r = druckvorlage_pemo_2023;
    // A copy, because the resource itself is constant. XOR with a nonzero value is certain to
    // change the byte in the middle.
    std::vector<unsigned char> flipped(r.data, r.data + r.storedSize);
    flipped[flipped.size() / 2] ^= 0x55;
    struct Case {
        const char* name;
        const unsigned char* data;
        std::uint64_t packed;
        std::uint64_t unpacked;
    };
    // The unpacked size has to match exactly, so one byte less or more is refused just like a
    // damaged stream. Cutting 16 bytes off the end also removes the check value that closes the
    // stream. The last two cases separate a null pointer from a valid pointer with size zero.
    const std::vector<Case> cases = {
        {"a byte changed", flipped.data(), flipped.size(), r.originalSize},
        {"stream cut short", r.data, r.storedSize - 16, r.originalSize},
        {"unpacked size too small", r.data, r.storedSize, r.originalSize - 1},
        {"unpacked size too large", r.data, r.storedSize, r.originalSize + 1},
        {"no stream", nullptr, 0, r.originalSize},
        {"sizes zero", r.data, 0, 0},
    };
    // This host has no external template set, so nothing can stand in for the damaged one and hide
    // the failure.
    plugin2::standin::HostObject host;
    for (const Case& c : cases) {
        std::string text;
        EXPECT_FALSE(PrintUtils::getPageDescription(&host, c.data, c.packed, c.unpacked, text)) << c.name;
    }
}

TEST_F(PrintUtilsTest, ExternalTemplate) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pemo_printutils_test";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "vorlage.xml").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read back.
    std::ofstream(file) << "<?xml version=\"1.0\"?><tarqprint/>";

    struct Case {
        const char* name;
        std::string setting;
        std::string expected;
        bool fileRead;
    };
    // A setting that contains the XML preamble is taken as the template itself, even with other
    // text before it. Without one it is tried as a path, and an existing file supplies the text.
    // If the path is missing or a directory, the setting is used unchanged, so "<tarqprint/>" is
    // still accepted as a template. In no case does the built-in template replace a setting that
    // is not empty.
    const std::vector<Case> cases = {
        {"XML text", "<?xml version=\"1.0\"?><a/>", "<?xml version=\"1.0\"?><a/>", false},
        {"XML after other text", "  vorweg <?xml version=\"1.0\"?><a/>", "  vorweg <?xml version=\"1.0\"?><a/>", false},
        {"a file path", file, "<?xml version=\"1.0\"?><tarqprint/>", true},
        {"no file of that name", dir.string() + "/fehlt.xml", dir.string() + "/fehlt.xml", false},
        {"a directory", dir.string(), dir.string(), false},
        {"plain text", "<tarqprint/>", "<tarqprint/>", false},
    };
    for (const Case& c : cases) {
        logger.clear();
        plugin2::standin::HostObject host;
        host.settings().texts["tarq.print.druckvorlage"] = c.setting;
        std::string text;
        EXPECT_TRUE(PrintUtils::getPageDescription(&host, druckvorlage_pemo_2023.data,
                                                   druckvorlage_pemo_2023.storedSize,
                                                   druckvorlage_pemo_2023.originalSize, text))
            << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
        EXPECT_TRUE(logger.contains("tarq::wru2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"))
            << c.name;
        // The message about reading the setting as a path is expected only when a file was really
        // read, not for each text without a preamble.
        EXPECT_EQ(logger.contains("enthaelt keine XML-Praeambel. Interpretiere sie als Dateipfad."), c.fileRead)
            << c.name;
    }
    std::filesystem::remove_all(dir);
}

// Without settings there is no external template to look for: the built-in one is
// taken at once, with the one message.
TEST_F(PrintUtilsTest, MissingSettingsObjectFallsBackToBuiltIn) {
    // With a null host the setting cannot even be asked for, so the error line differs from that
    // of a host without the entry, while the template is the same.
    std::string text = "alter Inhalt";
    EXPECT_TRUE(PrintUtils::getPageDescription(nullptr, druckvorlage_pemo_2023.data, druckvorlage_pemo_2023.storedSize,
                                               druckvorlage_pemo_2023.originalSize, text));
    EXPECT_EQ(text, readFile(PEMO_SOURCE_DIR "/resources/druckvorlage_pemo_2023.xml"));
    EXPECT_EQ(logger.lines(),
              (std::vector<RecordingLogger::Line>{{4, "Kann Objekt fuer TARQ-Einstellungen nicht instanziieren"}}));
}

// A PDF service that records what each call received and answers from a script.
class RecordingPdfService : public plugin2::iface::IPdfService {
public:
    // Copies what a call received, because the block view is only passed by reference and is not
    // kept by the test.
    struct Call {
        std::int32_t blockIndex;
        std::int32_t blockCount;
        std::string fileName;
        bool severalBlocks;
        std::string templateText;
        bool extrasAsExpected;
    };
    // Codes by call; a code of 1 throws instead.
    std::vector<std::uint32_t> answers;
    std::vector<Call> calls;

    // Records the call before it answers or throws, so a failing call is counted too and the
    // expected file names include the block that failed.
    std::uint32_t createPdf(plugin2::iface::IRequest&, plugin2::iface::IPrintDaten& block, print2::ObjectFactory&,
                            const plugin2::iface::ProcessingInfoPairs& info, const std::string& templateText,
                            bool severalBlocks, void* reserved, bool flag) override {
        calls.push_back({block.getBlockIndex(), block.getAnzahlBloecke(), block.getPdfDateiname(), severalBlocks,
                         templateText, reserved == nullptr && !flag && info.size() == 1});
        // The current call is already in the list, so the first one takes answers[0]. Calls beyond
        // the end of the script succeed with 0.
        const std::uint32_t code = calls.size() <= answers.size() ? answers[calls.size() - 1] : 0;
        if (code == 1) throw std::runtime_error("Seite zu klein");
        return code;
    }
};

TEST_F(PrintUtilsTest, PdfLoop) {
    struct Case {
        const char* name;
        // One block is made per ticket, in this order.
        std::vector<std::string> tickets;  // empty with noList: no block list at all
        bool noList;
        std::string pattern;
        // Chooses output to the caller: the recorded name is then no path but the ticket alone, or
        // "Uebertragungsprotokoll" when the ticket is empty.
        bool bareName;
        std::vector<std::uint32_t> answers;
        std::uint32_t expected;
        // Also fixes the number of calls, so a block refused before printing has no entry here.
        std::vector<std::string> fileNames;  // of the calls made
        std::string logged;
    };
    // With one block the pattern keeps its %t and only the slash becomes a backslash. With
    // several, the ticket replaces %t or, if there is none, is put before the extension:
    // "out/a.pdf" and ticket B give "out\a_B.pdf". The first failure ends the loop, so after
    // 610501004 for B the third block is never tried. A ticket such as "../B" is refused before
    // the service is called, whereas "A..1" merely contains dots and passes. Equal names are an
    // error for files but not for output to the caller.
    const std::vector<Case> cases = {
        {"no block list", {}, true, "out/a.pdf", false, {}, 610001001, {}, "Keine Nutzdaten vorhanden"},
        {"zero blocks", {}, false, "out/a.pdf", false, {}, 0, {}, "Beginne PDF-Erstellung von 0 Nutzdatenbloecken"},
        {"one block", {"T1"}, false, "out/lohn_%t.pdf", false, {0}, 0, {"out\\lohn_%t.pdf"},
         "Beende PDF-Erstellung: Keine Fehler"},
        {"two blocks by ticket", {"A", "B"}, false, "out/lohn_%t.pdf", false, {0, 0}, 0,
         {"out\\lohn_A.pdf", "out\\lohn_B.pdf"}, "Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler"},
        {"to the caller without ticket", {""}, false, "out/a.pdf", true, {0}, 0, {"Uebertragungsprotokoll"},
         "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"},
        {"second of three fails", {"A", "B", "C"}, false, "out/a.pdf", false, {0, 610501004, 0}, 610501004,
         {"out\\a_A.pdf", "out\\a_B.pdf"}, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610501004"},
        {"the service throws", {"A", "B"}, false, "out/a.pdf", false, {1}, 610001001, {"out\\a_A.pdf"},
         "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Seite zu klein"},
        {"a ticket that leaves the folder", {"A", "../B", "C"}, false, "out/lohn_%t.pdf", false, {}, 610001001,
         {"out\\lohn_A.pdf"}, "Beende PDF-Erstellung: Fehler sind aufgetreten"},
        {"a ticket with two dots inside", {"A..1", "B"}, false, "out/lohn_%t.pdf", false, {0, 0}, 0,
         {"out\\lohn_A..1.pdf", "out\\lohn_B.pdf"}, "Beende PDF-Erstellung: Keine Fehler"},
        // A later block never overwrites the file of an earlier one.
        {"equal tickets", {"A", "B", "A"}, false, "out/lohn_%t.pdf", false, {0, 0}, 610001001,
         {"out\\lohn_A.pdf", "out\\lohn_B.pdf"},
         "Der 2-te Nutzdatenblock mit dem Nutzdatenticket A wird nicht gedruckt: die PDF-Datei out\\lohn_A.pdf ist "
         "schon einem frueheren Nutzdatenblock zugeordnet"},
        {"empty tickets of several blocks", {"", ""}, false, "out/a.pdf", false, {0}, 610001001, {"out\\a_.pdf"},
         "Der 1-te Nutzdatenblock mit dem Nutzdatenticket  wird nicht gedruckt: die PDF-Datei out\\a_.pdf ist schon "
         "einem frueheren Nutzdatenblock zugeordnet"},
        {"to the caller, equal tickets", {"A", "A"}, false, "out/a.pdf", true, {0, 0}, 0, {"A", "A"},
         "Beende PDF-Erstellung: Keine Fehler"},
    };
    for (const Case& c : cases) {
        logger.clear();
        auto control = std::make_unique<plugin2::standin::ControlData>();
        control->pdfDateipfad = c.pattern;
        // Any non-null address switches to output to the caller; the number behind it plays no
        // part in the checks.
        int caller = 0;
        control->pdfAusgabe = c.bareName ? &caller : nullptr;
        plugin2::standin::EnvelopeRequest request("", std::move(control));
        // A missing list is an error, while an empty one succeeds with 0 and no calls, so the two
        // have to be set up differently.
        if (!c.noList) {
            auto* liste = new WRUNutzdatenListe();
            request.setNutzdaten(liste);
            for (const std::string& ticket : c.tickets) {
                auto block = std::make_unique<WRUDaten>("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
                block->setNutzdatenTicket(ticket);
                liste->add(std::move(block));
            }
        }
        RecordingPdfService service;
        service.answers = c.answers;
        print2::ObjectFactory factory;
        // Exactly one pair, which the recording service checks by its size.
        const PrintUtils::ProcessingInfoPairs info = {{"isBetaVersion", "false"}};
        plugin2::standin::HostObject host;
        EXPECT_EQ(PrintUtils::printNutzdaten(&host, request, service, factory, nullptr, info, "<vorlage/>", nullptr),
                  c.expected)
            << c.name;
        // An ASSERT, because the loop below uses the same index for the expected names.
        ASSERT_EQ(service.calls.size(), c.fileNames.size()) << c.name;
        for (std::size_t i = 0; i < service.calls.size(); ++i) {
            const auto& call = service.calls[i];
            EXPECT_EQ(call.fileName, c.fileNames[i]) << c.name;
            // Block numbers start at 0, and so do those in the log lines: the "1-te" block is the
            // second.
            EXPECT_EQ(call.blockIndex, static_cast<std::int32_t>(i)) << c.name;
            // The count is that of all blocks in the request, even when the loop stopped before
            // reaching them.
            EXPECT_EQ(call.blockCount, static_cast<std::int32_t>(c.tickets.size())) << c.name;
            EXPECT_EQ(call.severalBlocks, c.tickets.size() > 1) << c.name;
            EXPECT_EQ(call.templateText, "<vorlage/>") << c.name;
            EXPECT_TRUE(call.extrasAsExpected) << c.name;
        }
        EXPECT_TRUE(logger.contains(c.logged)) << c.name;
    }
}

}  // namespace
}  // namespace tarq::wru2
