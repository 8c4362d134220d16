/*
 * Checks the validation of Kolu data in a block, first the two id formats on their own, then the
 * whole step. The fixture sets up meta data and a block that pass, and each case spoils one aspect
 * and expects one code with its log line. A block without Kolu data passes before permission is
 * considered. For the others the step looks at permission, the Kolu id, the verification id and
 * the references with their fields, and returns the code of the problem found.
 */
#include "frame/steps/CheckKoluDaten.h"

#include <functional>
#include <string>
#include <vector>

#include "FakeMeta.h"
#include "StepFixture.h"

namespace tarq::wru2::testing {
namespace {

using Line = RecordingLogger::Line;

// 32 characters: "rc", the three-digit day 123, then the rest, whose last character is a check
// character. An edit elsewhere in the id generally needs a new last character, or the well-formed
// cases fail.
const std::string kKoluId = "rc123aaaaaaaaaaaaaaaaaaaaaaaaaab";
// The cases below rely on its positions: the 4 opening the third group is the version, the a
// opening the fourth holds the variant bits.
const std::string kUuid = "123e4567-e89b-42d3-a456-426614174000";

TEST(CheckKoluDatenForm, KoluId) {
    struct Case {
        const char* name;
        std::string id;
        bool valid;
    };
    // Days run from 001 to 366. Apart from the second valid id, the cases are variations of the
    // valid constant, cutting or replacing one piece.
    const std::vector<Case> cases = {
        {"valid", kKoluId, true},
        {"valid, day 366", "rc3660123456789abcdefghijkmnopq2", true},
        {"31 characters", kKoluId.substr(1), false},
        {"upper-case RC", "RC" + kKoluId.substr(2), false},
        {"day 000", "rc000" + kKoluId.substr(5), false},
        {"day 367", "rc367" + kKoluId.substr(5), false},
        {"holds an l", "rc123aaaalaaaaaaaaaaaaaaaaaaaaab", false},
        {"wrong check character", kKoluId.substr(0, 31) + "c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckKoluDaten::isKoluId(c.id), c.valid) << c.name;
}

TEST(CheckKoluDatenForm, Uuid) {
    struct Case {
        const char* name;
        std::string id;
        std::string reason;
    };
    // The result is the reason, empty for a valid id. The misplaced dash moves by one position and
    // keeps the length of 36, so it gets past the length check and reaches the dash check.
    // Upper-case digits and an upper-case variant A are accepted.
    const std::vector<Case> cases = {
        {"valid", kUuid, ""},
        {"upper case with variant A", "0A1B2C3D-4E5F-4A6B-AC7D-8E9F0A1B2C3D", ""},
        {"too short", kUuid.substr(1), "Falsche Laenge"},
        {"dash misplaced", "123e4567e-89b-42d3-a456-426614174000", "Bindestriche \"-\" nicht richtig gesetzt"},
        {"version 1", "123e4567-e89b-12d3-a456-426614174000", "Falsche UUID-Version"},
        {"not hexadecimal", "123e4567-e89b-42d3-a456-42661417400g", "Unerlaubte Zeichen"},
        {"variant c", "123e4567-e89b-42d3-c456-426614174000", "Falsche Variant-Bits"},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckKoluDaten::uuidFehler(c.id), c.reason) << c.name;
}

class CheckKoluDatenTest : public StepTest {
protected:
    // The member initialisers, including the fields declared further down, have run before this
    // body, so neu() may use kz10.
    CheckKoluDatenTest() { neu(); }
    // Meta data that allow Kolu data, and a block with a Kolu id and one reference.
    void neu() {
        // Starting from a fresh fake removes annotations, containers and fields that an earlier
        // case altered.
        meta = FakeMeta();
        meta.annotationen["KOLU_DV"] = "";
        // Subscripting alone creates the entry; the form's container and the two fields must be
        // known, as their absence is an error of its own (610001032).
        meta.container["/Anmeldungssteuern"];
        meta.felder["/Anmeldungssteuern/Steuerfall/Pemo/Kz10"];
        meta.felder["/Anmeldungssteuern/Steuerfall/Pemo/Kz11"];
        blk = block("T1");
        blk->getKoluDaten().setKoluId(kKoluId);
        setzeFeld(kz10, "1", kUuid);
    }
    void setzeFeld(const WRUIdentifier& f, const std::string& wert, const std::string& referenzId) {
        // An empty value leaves the field out of the block but still records the reference, which
        // produces the case of a reference without value.
        if (!wert.empty()) blk->addWert(&f, wert);
        blk->getKoluDaten().setReferenzId(&f, referenzId);
    }
    ResultCode run(bool erlaubt = true, bool nurListe = false, const std::string& liste = "") {
        // A new check per call, since permission and marker list are fixed in the constructor. The
        // defaults permit every marker.
        CheckKoluDaten check(meta, erlaubt, nurListe, liste);
        return check.run(control(), *blk, context, results);
    }
    FakeMeta meta;
    std::unique_ptr<WRUDaten> blk = block("T1");
    const WRUIdentifier kz10 = feld("/Anmeldungssteuern/Steuerfall/Pemo/Kz10");
    const WRUIdentifier kz11 = feld("/Anmeldungssteuern/Steuerfall/Pemo/Kz11");
};

TEST_F(CheckKoluDatenTest, WellFormedDataPass) { EXPECT_EQ(run(), 0U); }

TEST_F(CheckKoluDatenTest, NoKoluDataPassEvenWhenNotAllowed) {
    blk = block("T1");
    EXPECT_EQ(run(false), 0U);
}

TEST_F(CheckKoluDatenTest, Permission) {
    struct Case {
        const char* name;
        bool erlaubt, nurListe;
        std::string liste, testmerker;
        ResultCode expected;
    };
    // The list is split at the bar and compared exactly, so "A1|B2" admits B2 but not b2. When
    // restricted to an empty list any non-empty marker passes, while an empty marker fails with
    // either list.
    const std::vector<Case> cases = {
        {"not allowed", false, false, "", "700000004", 610301170},
        {"allowed for every marker", true, false, "", "", 0},
        {"the second listed marker", true, true, "A1|B2", "B2", 0},
        {"letter case matters", true, true, "A1|B2", "b2", 610301170},
        {"an empty list holds every non-empty marker", true, true, "", "X", 0},
        {"an empty marker is never listed", true, true, "", "", 610301170},
    };
    for (const Case& c : cases) {
        logger.clear();
        control().transfer.testmerker = c.testmerker;
        EXPECT_EQ(run(c.erlaubt, c.nurListe, c.liste), c.expected) << c.name;
        if (c.expected != 0) {
            EXPECT_EQ(logger.lines(), (std::vector<Line>{{4, "Fuer diese Kombination von Datenart und Testmerker "
                                                             "duerfen keine KOLU-bezogenen Angaben gemacht werden"}}))
                << c.name;
        }
    }
    // Without the annotation the data type as such forbids Kolu data; the code is the same as for
    // a forbidden marker and only the message tells them apart.
    meta.annotationen.clear();
    logger.clear();
    EXPECT_EQ(run(), 610301170U);
    EXPECT_EQ(logger.lines(),
              (std::vector<Line>{{4, "Fuer diese Datenart duerfen keine KOLU-bezogenen Angaben gemacht werden"}}));
}

TEST_F(CheckKoluDatenTest, Ids) {
    struct Case {
        const char* name;
        std::string koluId, verifikationsId;
        ResultCode expected;
        std::string message;
    };
    // The reference set by the fixture stays in the block, so the case with both ids empty still
    // counts as having Kolu data and fails for the lack of a Kolu id. The accepted verification id
    // has the maximum of 250 characters and uses '!' and '~', the first and last printable ASCII
    // characters besides the blank.
    const std::vector<Case> cases = {
        {"no Kolu id", "", "", 610301171,
         "KoluDaten: Nutzdatenblock \"T1\" enthaelt KOLU-bezogene Angaben, aber keine KoluId"},
        {"a bad Kolu id", "rc000" + kKoluId.substr(5), "", 610301172,
         "KoluDaten: Ungueltig formatierte KoluId in Nutzdatenblock \"T1\""},
        {"250 printable characters", kKoluId, std::string(249, '!') + "~", 0, ""},
        {"251 characters", kKoluId, std::string(251, 'a'), 610301173,
         "KoluDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt zu viele Zeichen"},
        {"a blank", kKoluId, "a b", 610301173,
         "KoluDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt unerlaubte Zeichen"},
        {"a byte beyond ASCII", kKoluId, "\xc3\xa4", 610301173,
         "KoluDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt unerlaubte Zeichen"},
    };
    for (const Case& c : cases) {
        logger.clear();
        blk->getKoluDaten().setKoluId(c.koluId);
        blk->getKoluDaten().setVerifikationsId(c.verifikationsId);
        EXPECT_EQ(run(), c.expected) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(logger.lines(), (std::vector<Line>{{1, c.message}})) << c.name;
        }
    }
}

TEST_F(CheckKoluDatenTest, References) {
    const std::string verboten =
        "KoluDaten: Fuer das Feld \"/Anmeldungssteuern/Steuerfall/Pemo/Kz11\" darf keine ReferenzId angegeben "
        "werden.";
    struct Case {
        const char* name;
        std::function<void()> aendern;
        ResultCode expected;
        Line line;
    };
    // Kz10 keeps its good reference unless a case says otherwise, so mostly Kz11 causes the
    // failure. The duplicate differs from kUuid in letter case alone, hence ids are compared
    // without regard to case. When the whole form forbids references, both fields are affected,
    // but just Kz10 is logged: the step stops at the first.
    const std::vector<Case> cases = {
        {"not a UUID", [&] { setzeFeld(kz11, "2", "x"); }, 610301174,
         {1, "KoluDaten: Nutzdatenblock \"T1\", ReferenzID von Feld \"/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/"
             "Kz11[1]\" ist nicht im UUID-Format: Falsche Laenge"}},
        {"a field without value", [&] { setzeFeld(kz11, "", "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"); }, 610301174,
         {1, "KoluDaten: Nutzdatenblock \"T1\", fuer das Feld \"/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz11[1]\""
             " wurde eine ReferenzId aber kein Wert angegeben."}},
        {"the same id in other letter case", [&] { setzeFeld(kz11, "2", "123E4567-E89B-42D3-A456-426614174000"); },
         610301176, {1, "KoluDaten: Der Nutzdatenblock \"T1\" enthaelt mehrfach vorkommende ReferenzIDs"}},
        {"a form without container", [&] { meta.container.clear(); }, 610001032,
         {4, "Kann nicht auf Metacontainer zugreifen"}},
        {"a form that allows no references",
         [&] {
             meta.container["/Anmeldungssteuern"].annotationen["KEINE_KOLU_NUTZDATEN_FELDER"] = "";
             setzeFeld(kz11, "2", "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
         },
         610301175,
         {1, "KoluDaten: Fuer das Feld \"/Anmeldungssteuern/Steuerfall/Pemo/Kz10\" darf keine ReferenzId angegeben "
             "werden."}},
        {"a field that allows no reference",
         [&] {
             meta.felder["/Anmeldungssteuern/Steuerfall/Pemo/Kz11"].annotationen["KEINE_KOLU_NUTZDATEN_FELDER"] = "";
             setzeFeld(kz11, "2", "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
         },
         610301175, {1, verboten}},
        {"a field without meta data",
         [&] {
             meta.felder.erase("/Anmeldungssteuern/Steuerfall/Pemo/Kz11");
             setzeFeld(kz11, "2", "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
         },
         610001032, {4, "Kann nicht auf Metafeld zugreifen"}},
    };
    for (const Case& c : cases) {
        // Order matters: the lambdas change the meta data and block through the fixture, so the
        // reset has to come before them or it would undo their change.
        neu();
        c.aendern();
        logger.clear();
        EXPECT_EQ(run(), c.expected) << c.name;
        EXPECT_EQ(logger.lines(), (std::vector<Line>{c.line})) << c.name;
    }
}

}  // namespace
}  // namespace tarq::wru2::testing
