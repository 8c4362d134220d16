/*
 * Tests the checks that run over a request before its blocks are processed: the number of blocks,
 * their tickets, write access for the PDF file, and the agreement of the blocks with each other.
 * Each test puts a new block list into the fixture's request, runs a check and compares the result
 * code, and often the log lines or collected results. Logger and collector belong to the fixture
 * and keep their contents between runs, so loops clear them where a comparison needs it.
 * Comparisons by state also need a context with a definition object, which the fixture's own
 * context lacks.
 */
#include "frame/steps/RequestChecks.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StepFixture.h"
#include "host/SteuernummerDefinition.h"

namespace tarq::wru2::testing {
namespace {

using Line = RecordingLogger::Line;
namespace fs = std::filesystem;

using RequestChecksTest = StepTest;

TEST_F(RequestChecksTest, MaxNumSammeldaten) {
    struct Case {
        const char* name;
        std::size_t bloecke;
        std::uint32_t maximum;
        std::int32_t fehlernummer;
        ResultCode expected;
        // Tickets of the blocks for which an entry is expected in the result collector.
        std::vector<std::string> fehlerTickets;
    };
    // The limit 1 has a result code of its own. Above a larger limit the error number decides:
    // with 0 nothing is collected, with 7 the first surplus block gets the entry. For 3 blocks and
    // limit 2 that is index 2, ticket "t2".
    const std::vector<Case> cases = {
        {"one block within the limit", 1, 1, 0, 0, {}},
        {"one block only", 2, 1, 0, 610301110, {}},
        {"too many without error number", 3, 2, 0, 610301115, {}},
        {"too many with error number: the first block beyond", 3, 2, 7, 610001002, {"t2"}},
        {"no blocks", 0, 1, 0, 610001032, {}},
    };
    for (const Case& c : cases) {
        // The collector outlives the loop pass, so entries of the previous case would otherwise be
        // counted again.
        results = {};
        std::vector<std::string> tickets;
        for (std::size_t i = 0; i < c.bloecke; ++i) tickets.push_back("t" + std::to_string(i));
        listeMitTickets(tickets);
        CheckMaxNumSammeldaten check(c.maximum, c.fehlernummer);
        EXPECT_EQ(check.run(request, context, results), c.expected) << c.name;
        std::vector<std::string> fehler;
        for (const CollectedResult& r : results.results()) {
            EXPECT_EQ(r.errorNumber, c.fehlernummer) << c.name;
            fehler.push_back(r.ticket);
        }
        EXPECT_EQ(fehler, c.fehlerTickets) << c.name;
    }
    // The logger is not cleared in the loop, so the message from the case without blocks can still
    // be found here.
    EXPECT_TRUE(logger.contains("Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden"));
}

TEST_F(RequestChecksTest, NutzdatenTickets) {
    struct Case {
        const char* name;
        std::vector<std::string> tickets;
        ResultCode expected;
        std::string message;
    };
    const std::string zeichen =
        "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht zulaessig "
        "sind. Unzulaessig: <>?\":|\\/*";
    // The character test applies only when there are several blocks, so "x/y" passes alone and
    // fails beside "a". It comes before the duplicate test, which is why two tickets "a*" give
    // 610301107 and not 610001865.
    const std::vector<Case> cases = {
        {"distinct tickets", {"a", "b"}, 0, ""},
        {"a duplicate", {"a", "b", "a"}, 610001865, "Nutzdatenticket a kommt mehrfach vor"},
        {"one block may hold a slash", {"x/y"}, 0, ""},
        {"several blocks may not", {"a", "x/y"}, 610301107, zeichen},
        {"a duplicate with a forbidden character fails the character test first", {"a*", "a*"}, 610301107, zeichen},
        {"no blocks", {}, 610001032, "Interner Fehler: Es liegen keine Nutzdaten vor"},
    };
    for (const Case& c : cases) {
        logger.clear();
        listeMitTickets(c.tickets);
        CheckNutzdatenTickets check;
        EXPECT_EQ(check.run(request, context, results), c.expected) << c.name;
        if (!c.message.empty()) {
            // The extra parentheses keep the macro from splitting its arguments at the comma
            // inside the braces.
            EXPECT_EQ(logger.lines().back(), (Line{4, c.message})) << c.name;
        }
    }
}

// The write-access check in a directory of its own.
class WriteAccessTest : public StepTest {
protected:
    // The base set-up comes first because it installs the logger. The process id in the name keeps
    // test processes running side by side apart, and remove_all clears what an aborted run with
    // the same id left behind.
    void SetUp() override {
        StepTest::SetUp();
        dir = fs::temp_directory_path() / ("pemo_steps_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        control().druckAngefordert = true;
    }
    void TearDown() override {
        fs::remove_all(dir);
        StepTest::TearDown();
    }
    // Sorted because directory_iterator gives no fixed order. It does not descend, so a subfolder
    // appears by name only and its contents need a check of their own.
    std::vector<std::string> dateien() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    ResultCode run() { return CheckPrintWriteAccess().run(request, context, results); }
    fs::path dir;
};

TEST_F(WriteAccessTest, NothingToCheckWithoutAPdfFile) {
    control().druckAngefordert = false;
    EXPECT_EQ(run(), 0U) << "no PDF requested, not even a block list is needed";
    control().druckAngefordert = true;
    // Only the address matters: a pointer that is not null says that the PDF goes to the caller
    // and no file is needed.
    static int ausgabe = 0;
    control().pdfAusgabe = &ausgabe;
    EXPECT_EQ(run(), 0U) << "the PDF goes to the caller";
    EXPECT_TRUE(logger.lines().empty());
}

TEST_F(WriteAccessTest, ProbesLeaveNoFileBehind) {
    listeMitTickets({"A"});
    // The ticket takes the place of %t, so block A leads to lohn_A.pdf.
    control().pdfDateipfad = (dir / "lohn_%t.pdf").string();
    EXPECT_EQ(run(), 0U);
    EXPECT_TRUE(dateien().empty());

    listeMitTickets({"A", "B"});
    EXPECT_EQ(run(), 0U);
    EXPECT_TRUE(dateien().empty());

    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the check runs.
    std::ofstream(dir / "lohn_A.pdf") << "alt";
    EXPECT_EQ(run(), 0U);
    EXPECT_EQ(dateien(), (std::vector<std::string>{"lohn_A.pdf"})) << "an existing file stays";
    // Reading the text back shows that the probe neither replaced nor emptied the existing file.
    std::ifstream in(dir / "lohn_A.pdf");
    std::string inhalt;
    in >> inhalt;
    EXPECT_EQ(inhalt, "alt");
}

TEST_F(WriteAccessTest, FailuresNameTheFile) {
    listeMitTickets({"A"});
    // The folder "fehlt" is not created, so a file below it cannot be opened for writing.
    control().pdfDateipfad = (dir / "fehlt" / "druck.pdf").string();
    EXPECT_EQ(run(), 610501004U);
    EXPECT_TRUE(logger.contains("PDF-Datei fuer Ausdruck kann nicht angelegt werden: "));

    control().pdfDateipfad = "";
    EXPECT_EQ(run(), 610001032U);
    EXPECT_EQ(logger.lines().back(), (Line{4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"}));
}

// A ticket that could name another directory or a device never reaches the file system.
TEST_F(WriteAccessTest, UnfitTicketsAreNotProbed) {
    fs::create_directories(dir / "sub");
    // Here the ticket is a folder name. With ".." the path would become sub/../lohn.pdf and the
    // file would land in dir itself, where dateien() would list it.
    control().pdfDateipfad = (dir / "sub" / "%t" / "lohn.pdf").string();
    for (const std::vector<std::string>& tickets : std::vector<std::vector<std::string>>{
             {"A", "../B"}, {"..", "A"}, {"A", "."}, {"A", "B\\..\\C"}, {"A", std::string("B\nC")}, {"A", "B\x7F"},
             {"A", "B:C"}}) {
        listeMitTickets(tickets);
        // The folder sub/A does not exist either, so probing the harmless ticket A would end in
        // 610501004. The code 610301107 shows that the tickets are tested before the first probe.
        EXPECT_EQ(run(), 610301107U) << tickets[1];
        EXPECT_EQ(dateien(), (std::vector<std::string>{"sub"})) << tickets[1];
        EXPECT_TRUE(fs::is_empty(dir / "sub")) << tickets[1];
    }
    // Two dots inside a name name no other folder.
    control().pdfDateipfad = (dir / "sub" / "%t.pdf").string();
    // The path becomes sub/A..1.pdf, which stays inside sub.
    listeMitTickets({"A..1", "B"});
    EXPECT_EQ(run(), 0U);
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

TEST_F(RequestChecksTest, SammeldatenCompareEveryFurtherBlockWithTheFirst) {
    plugin2::standin::SteuernummerDefinition defdaten;
    // CompareBundesland needs the definition object, which the fixture's context does not carry.
    const ProcessingContext mitDefdaten(&host, &defdaten);
    auto vergleiche = std::make_unique<NutzdatenComparisons>("Pemo-Sammeldaten-Vergleich");
    vergleiche->add(std::make_unique<CompareBundesland>(610001867));
    vergleiche->add(std::make_unique<CompareContent>("NutzdatenHeader/@version", &WRUDaten::getHeaderVersion,
                                                     610001866));
    vergleiche->add(std::make_unique<CompareFeldwert>(feld("/Anmeldungssteuern/Steuerfall/Pemo/Jahr"), 610001868));
    // The check takes over ownership of the comparisons, so vergleiche is empty from here on.
    CheckSammeldaten check(std::move(vergleiche));
    // The check answers for itself and also for a comparison nested inside it.
    EXPECT_EQ(check.isNamed(stepTypeName(typeid(CompareFeldwert))), 1U);
    EXPECT_EQ(check.isNamed(stepTypeName(typeid(CheckSammeldaten))), 1U);

    // A single block has no partner, so no comparison runs and only the opening and closing lines
    // are logged.
    listeMitTickets({"a"});
    EXPECT_EQ(check.run(request, mitDefdaten, results), 0U);
    EXPECT_EQ(logger.lines(), (std::vector<Line>{{1, "Beginne Sammeldaten-Checks"},
                                                 {1, "Beende Sammeldaten-Checks, Rueckgabe: 0"}}));

    WRUNutzdatenListe& l = listeMitTickets({"a", "b", "c"});
    l.at(1).setEmpfaenger("9102");  // 9198 and 9102 are both Bavarian
    const WRUIdentifier jahr = feld("/Anmeldungssteuern/Steuerfall/Pemo/Jahr");
    // Block b agrees with the first block in state and year and passes. Block c differs in the
    // year only, so the last comparison gives the result, and its message puts the first block's
    // value first.
    l.at(0).addWert(&jahr, "2023");
    l.at(1).addWert(&jahr, "2023");
    l.at(2).addWert(&jahr, "2022");
    logger.clear();
    EXPECT_EQ(check.run(request, mitDefdaten, results), 610001868U);
    EXPECT_TRUE(logger.contains(
        "Unterschiedliche Feldwerte in /Anmeldungssteuern/Steuerfall/Pemo/Jahr: \"2023\" != \"2022\""));
    EXPECT_EQ(logger.lines().back(), (Line{1, "Beende Sammeldaten-Checks, Rueckgabe: 610001868"}));

    listeMitTickets({});
    EXPECT_EQ(check.run(request, mitDefdaten, results), 610001032U);
}

TEST_F(RequestChecksTest, Comparisons) {
    plugin2::standin::SteuernummerDefinition defdaten;
    const ProcessingContext mitDefdaten(&host, &defdaten);
    struct Case {
        const char* name;
        std::string idA, wertA, idB, wertB, versionA, versionB;
        ResultCode bundesland, version;
        std::string message;
    };
    // Each pair goes through both comparisons, and at most one of them logs. States are compared
    // by the leading two digits: 9101 and 9102 share 91, 9101 and 2801 do not. The id "L" marks a
    // state abbreviation in place of an office number. A recipient that is not numeric is logged
    // but still gives 0.
    const std::vector<Case> cases = {
        {"same Land by the first two digits", "F", "9101", "F", "9102", "1", "1", 0, 0, ""},
        {"different Laender", "F", "9101", "F", "2801", "1", "1", 610001867, 0,
         "Die angegebenen Werte \"9101\" und: \"2801\" im Empfaenger gehoeren nicht zum selben Bundesland"},
        {"a Land code against a tax office of that Land", "L", "BY", "F", "9102", "1", "1", 0, 0, ""},
        {"a recipient that is not numeric", "F", "A1", "F", "9102", "1", "1", 0, 0,
         "Ein angegebender Empfaenger ist nicht numerisch (A1\" oder: \"9102)"},
        {"different header versions", "F", "9101", "F", "9101", "11", "12", 0, 610001866,
         "Die angegebenen Werte \"11\" und: \"12\" in NutzdatenHeader/@version sind nicht einheitlich"},
    };
    CompareBundesland bundesland(610001867);
    CompareContent version("NutzdatenHeader/@version", &WRUDaten::getHeaderVersion, 610001866);
    for (const Case& c : cases) {
        logger.clear();
        WRUNutzdatenListe& l = listeMitTickets({"a", "b"});
        l.at(0).setEmpfaengerId(c.idA);
        l.at(0).setEmpfaenger(c.wertA);
        l.at(0).setHeaderVersion(c.versionA);
        l.at(1).setEmpfaengerId(c.idB);
        l.at(1).setEmpfaenger(c.wertB);
        l.at(1).setHeaderVersion(c.versionB);
        EXPECT_EQ(bundesland.compare(mitDefdaten, l.at(0), l.at(1)), c.bundesland) << c.name;
        EXPECT_EQ(version.compare(mitDefdaten, l.at(0), l.at(1)), c.version) << c.name;
        if (c.message.empty()) {
            EXPECT_TRUE(logger.lines().empty()) << c.name;
        } else {
            // Comparing the whole list also proves that the other comparison logged nothing.
            EXPECT_EQ(logger.lines(), (std::vector<Line>{{4, c.message}})) << c.name;
        }
    }
    WRUNutzdatenListe& l = listeMitTickets({"a", "b"});
    // This context holds a null definition object, which gives an error code and not a crash.
    EXPECT_EQ(bundesland.compare(context, l.at(0), l.at(1)), 610001032U) << "no definition object";
}

}  // namespace
}  // namespace tarq::wru2::testing
