/*
 * Checks the validations that run on a single block: additional info texts, a configurable
 * comparison of one header value, tax number against recipient, the insertion flag from the meta
 * data, and the recipient itself. Each test builds a block, runs one check on it and compares the
 * result code, then the log lines or the error entries. Codes and entries are separate channels:
 * some failures add an entry for the block's ticket, others return just a code. Log and collector
 * belong to the fixture and gather across cases unless a loop resets them.
 */
#include "frame/steps/BlockChecks.h"

#include <string>
#include <vector>

#include "FakeMeta.h"
#include "StepFixture.h"
#include "frame/steps/StepErrors.h"
#include "host/SteuernummerDefinition.h"

namespace tarq::wru2::testing {
namespace {

using Line = RecordingLogger::Line;

// Shortens the call of a block check by supplying the fixture's control data, context and
// collector. Tests that need another context, such as the recipient test, call the step directly.
class BlockChecksTest : public StepTest {
protected:
    ResultCode run(INutzdatenProcessingStep& step, WRUDaten& b) { return step.run(control(), b, context, results); }
    std::unique_ptr<WRUDaten> b = block("T1");
};

TEST_F(BlockChecksTest, ZusatzInfo) {
    struct Case {
        const char* name;
        std::vector<std::string> infos;
        ResultCode expected;
    };
    // The test is for a prefix of the raw text, applied to each info in turn: "#!x" fails even as
    // the second entry, while " #!" passes because the leading blank is not removed.
    const std::vector<Case> cases = {
        {"exactly #!", {"#!"}, 610301006},
        {"a later text beginning with #!", {"ok", "#!x"}, 610301006},
        {"a lone #", {"#"}, 0},
        {"#! after the first character", {"x#!"}, 0},
        {"not trimmed", {" #!"}, 0},
    };
    for (const Case& c : cases) {
        auto blk = block("T");
        for (const std::string& info : c.infos) blk->addZusatzInfo(info);
        CheckNdhZusatzInfo check;
        EXPECT_EQ(run(check, *blk), c.expected) << c.name;
    }
    // The log is not cleared between these cases, so the message may stem from either of the two
    // failing ones.
    EXPECT_TRUE(logger.contains(
        "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\"."));
}

TEST_F(BlockChecksTest, Content) {
    struct Case {
        const char* name;
        std::string erlaubt;
        std::string wert;
        // Selects the constructor used below: with an error number the check enters a result for
        // the ticket, without one it returns the given code and enters nothing.
        bool mitFehlernummer;
        ResultCode expected;
        std::string message;
    };
    // The allowed text is split at comma, colon and semicolon, so "A,B:C;D" admits C. The value is
    // trimmed before comparing, " 2023\n" becoming 2023, but letter case is kept. The message
    // joins the split values again: "A,B:C" is shown as "A, B oder C".
    const std::vector<Case> cases = {
        {"trimmed value passes", "2023", " 2023\n", true, 0, ""},
        {"other value fails with an error entry", "2023", "2024", true, 610001002,
         "\"nutzdatenVersion\" ist nicht 2023"},
        {"any of the split values", "A,B:C;D", "C", true, 0, ""},
        {"case matters", "A,B:C", "c", true, 610001002, "\"nutzdatenVersion\" ist nicht A, B oder C"},
        {"a result code enters nothing", "F", "L", false, 610001869, "\"nutzdatenVersion\" ist nicht F"},
    };
    for (const Case& c : cases) {
        logger.clear();
        // The same block serves all cases, so the collector is emptied to let the count of one
        // entry below refer to the current case.
        results = {};
        b->setNutzdatenVersion(c.wert);
        const std::string text(fehler::kNutzdatenVersionText);
        // The member pointer tells the check which header value to read; the text
        // "nutzdatenVersion" is merely how the message names it.
        CheckContent check = c.mitFehlernummer
                                 ? CheckContent("nutzdatenVersion", &WRUDaten::getNutzdatenVersion, c.erlaubt,
                                                fehler::kNutzdatenVersion, text)
                                 : CheckContent("nutzdatenVersion", &WRUDaten::getNutzdatenVersion, c.erlaubt,
                                                result::kEmpfaengerUnzulaessig);
        EXPECT_EQ(run(check, *b), c.expected) << c.name;
        if (c.message.empty()) {
            EXPECT_TRUE(logger.lines().empty()) << c.name;
        } else {
            EXPECT_EQ(logger.lines(), (std::vector<Line>{{4, c.message}})) << c.name;
        }
        if (c.expected == 610001002) {
            ASSERT_EQ(results.results().size(), 1U) << c.name;
            EXPECT_EQ(results.results()[0].ticket, "T1");
            EXPECT_EQ(results.results()[0].errorNumber, 170);
            EXPECT_EQ(results.results()[0].text, text);
        } else {
            EXPECT_TRUE(results.results().empty()) << c.name;
        }
    }
}

TEST_F(BlockChecksTest, SteuernummerAgainstRecipient) {
    const WRUIdentifier stnr = feld("/Anmeldungssteuern/Steuerfall/Pemo/Steuernummer");
    struct Case {
        const char* name;
        std::string steuernummer, id, empfaenger;
        ResultCode expected;
    };
    // Only a recipient with id F is compared, and then against the first four characters of the
    // tax number: 9198012345678 belongs to 9198, not to 9199. Both sides and the id are trimmed
    // first. A number of fewer than four characters, here "91", fails instead of being skipped.
    const std::vector<Case> cases = {
        {"same tax office", "9198012345678", "F", "9198", 0},
        {"another tax office", "9198012345678", "F", "9199", 610001002},
        {"trimmed on both sides", " 9198012345678\n", " F ", "9198 ", 0},
        {"a Land recipient is not compared", "9198012345678", "L", "BY", 0},
        {"no tax number", "", "F", "9199", 0},
        {"shorter than four", "91", "F", "9198", 610001002},
    };
    for (const Case& c : cases) {
        results = {};
        auto blk = block("T");
        // For the empty case the field is left out of the block altogether, so "no tax number"
        // means an absent field, not a blank one.
        if (!c.steuernummer.empty()) blk->addWert(&stnr, c.steuernummer);
        blk->setEmpfaengerId(c.id);
        blk->setEmpfaenger(c.empfaenger);
        CheckStNr check(stnr);
        EXPECT_EQ(run(check, *blk), c.expected) << c.name;
        EXPECT_EQ(results.results().size(), c.expected == 0 ? 0U : 1U) << c.name;
    }
    // The collector is reset in each round, so the entry examined here comes from the last case. A
    // passing case appended to the table would leave it empty and end the test at this assertion.
    ASSERT_FALSE(results.results().empty());
    EXPECT_EQ(results.results()[0].errorNumber, 80);
    EXPECT_EQ(results.results()[0].text, "Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader.");
    EXPECT_TRUE(logger.contains("Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein"));
}

TEST_F(BlockChecksTest, EingefuegtKennzeichen) {
    FakeMeta meta;
    meta.felder["/A/Normal"].werte["EingefuegtKennzeichen"] = std::string("N");
    meta.felder["/A/Eingefuegt"].werte["EingefuegtKennzeichen"] = std::string("P");
    meta.felder["/A/Kopiert"].werte["EingefuegtKennzeichen"] = std::string("J");
    // A number where the other fields hold text; it is used after the table to show that a flag of
    // the wrong type is an error, not an unflagged field.
    meta.felder["/A/Falsch"].werte["EingefuegtKennzeichen"] = 7;
    // Access to this path throws in the fake, with the text "kaputt" that the expected log line
    // repeats.
    meta.defekterPfad = "/A/Defekt";
    struct Case {
        const char* name;
        std::vector<std::string> felder;
        ResultCode expected;
        std::vector<Line> lines;
    };
    // The outcomes rank differently: J or P fails the block, but only after the remaining fields
    // were looked at, so both flagged fields appear in the log. A field missing from the meta data
    // is a level 3 line with code 0, whereas an exception from the meta data becomes 610001032.
    const std::vector<Case> cases = {
        {"plain fields", {"/A/Normal"}, 0, {}},
        {"every flagged field is logged before the block fails",
         {"/A/Eingefuegt", "/A/Kopiert", "/A/Normal"},
         610301106,
         {{4, "Nutzdaten enthalten das Feld \"/A/Eingefuegt\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""},
          {4, "Nutzdaten enthalten das Feld \"/A/Kopiert\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""}}},
        {"an unknown field is a warning",
         {"/A/Unbekannt"},
         0,
         {{3, "Unbekanntes Feld \"/A/Unbekannt\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz "
              "nicht korrekt aufgebaut."}}},
        {"meta data that throw", {"/A/Defekt"}, 610001032,
         {{4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/Defekt\" : kaputt"}}},
    };
    for (const Case& c : cases) {
        logger.clear();
        auto blk = block("T");
        for (const std::string& pfad : c.felder) {
            // The block holds indexed addresses while the fake's meta data are keyed by the bare
            // path, which is also the form the messages show.
            const WRUIdentifier id(pfad, {1, 1});
            blk->addWert(&id, "x");
        }
        CheckEingefuegtKennzeichen check(meta);
        EXPECT_EQ(run(check, *blk), c.expected) << c.name;
        EXPECT_EQ(logger.lines(), c.lines) << c.name;
    }
    auto blk = block("T");
    const WRUIdentifier falsch("/A/Falsch", {1, 1});
    blk->addWert(&falsch, "x");
    CheckEingefuegtKennzeichen check(meta);
    EXPECT_EQ(run(check, *blk), 610001032U) << "a flag of another type";
}

TEST_F(BlockChecksTest, Empfaenger) {
    const plugin2::standin::SteuernummerDefinition defdaten;
    const std::string idL = "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
    struct Case {
        const char* name;
        std::string art, id, wert;
        ResultCode expected;
        // A default Line with empty text stands for no log output at all.
        Line line;
    };
    // The kind decides which id and value are demanded: C wants L with CS, O wants L with OP, F
    // wants F with a known tax office, L wants L with a known Land code. "2202" has four digits
    // and still fails, so the office is looked up and not just checked for its form. X and unknown
    // kinds accept anything with code 0, differing in log level (1 and 3), while an empty kind is
    // treated as F.
    const std::vector<Case> cases = {
        {"C passes", "C", "L", "CS", 0, {}},
        {"C needs id L", "C", "F", "CS", 610001869, {4, idL}},
        {"C needs CS", "C", "L", "OP", 610001869, {4, "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"}},
        {"O passes", "O", "L", "OP", 0, {}},
        {"O needs OP", "O", "L", "CS", 610001869, {4, "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"}},
        {"F passes", "F", "F", "9102", 0, {}},
        {"F passes after trimming", "F", " F", "9102\n", 0, {}},
        {"F needs id F", "F", "L", "9198", 610001869,
         {4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben"}},
        {"F with a letter", "F", "F", "91A8", 610001038,
         {4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer"}},
        {"F with an office that is gone", "F", "F", "2202", 610001038,
         {4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer"}},
        {"F empty", "F", "F", "", 610001038,
         {4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer"}},
        {"L passes", "L", "L", "NW", 0, {}},
        {"L needs id L", "L", "F", "NW", 610001869, {4, idL}},
        {"L with an unknown code", "L", "L", "XX", 610001528,
         {4, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"}},
        {"X checks nothing", "X", "?", "?", 0,
         {1, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"}},
        {"an unknown kind checks nothing", "Q", "?", "?", 0,
         {3, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"}},
        {"an empty kind is F", "", "L", "9198", 610001869,
         {4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben"}},
        {"only the first character counts", "Lx", "L", "NW", 0, {}},
    };
    // The office and Land cases need the definition object, which reaches the check through the
    // context.
    const ProcessingContext mitDefdaten(&host, &defdaten);
    for (const Case& c : cases) {
        logger.clear();
        auto blk = block("T");
        blk->setEmpfaengerId(c.id);
        blk->setEmpfaenger(c.wert);
        CheckEmpfaenger check(c.art);
        EXPECT_EQ(check.run(control(), *blk, mitDefdaten, results), c.expected) << c.name;
        if (c.line.text.empty()) {
            EXPECT_TRUE(logger.lines().empty()) << c.name;
        } else {
            EXPECT_EQ(logger.lines(), (std::vector<Line>{c.line})) << c.name;
        }
    }
    CheckEmpfaenger check("F");
    // Value first, then id. Without a definition object the office cannot be looked up, and the
    // check answers with 610001032 instead of accepting or rejecting the recipient.
    EXPECT_EQ(check.check("9198", "F", nullptr), 610001032U) << "no definition object";
}

}  // namespace
}  // namespace tarq::wru2::testing
