/*
 * Checks two steps that fill in missing data before further processing. One splits the text of
 * Kennzahl 09 at the asterisks, writes the parts into adviser and client fields of the same block
 * and compares the first part with the manufacturer id in the transfer header. The other derives
 * the recipient in the transfer header from the first block of the list. Both report through a
 * result code, and the tests also look at the changed block or header, the collected error entries
 * and the log.
 */
#include "frame/steps/Anreicherungen.h"

#include <map>
#include <string>
#include <vector>

#include "StepFixture.h"
#include "host/SteuernummerDefinition.h"

namespace tarq::wru2::testing {
namespace {

using Line = RecordingLogger::Line;
using Felder = std::map<std::string, std::string>;

const std::string kKz09 = "/Anmeldungssteuern/Steuerfall/Pemo/Kz09";
const std::string kName = AnreichernKennzahl09::kBeraterName;
const std::string kBezeichnung = AnreichernKennzahl09::kBeraterBezeichnung;
const std::string kTelefon = AnreichernKennzahl09::kBeraterTelefon;
const std::string kMandant = AnreichernKennzahl09::kMandantName;

using AnreicherungenTest = StepTest;

TEST_F(AnreicherungenTest, Kennzahl09) {
    struct Case {
        const char* name;
        Felder vorher;
        ResultCode expected;
        Felder nachher;  // the block's values afterwards, Kz09 aside
        bool fehler89;
    };
    // Traced for six parts: "12345*Berater*Steuerbuero*0301*12345*Mandant" gives manufacturer,
    // name and designation, then 0301 and 12345 joined to the telephone 030112345, then the
    // client. Empty parts create no field, and a field that already has text keeps it. The
    // "99999*a****" case shows that a manufacturer mismatch does not hold back the writing: the
    // name "a" is there although the code is 610001002.
    const std::vector<Case> cases = {
        {"five characters equal to the header's manufacturer", {{kKz09, "12345"}}, 0, {}, false},
        {"five characters of another manufacturer", {{kKz09, "54321"}}, 610001002, {}, true},
        {"six parts are written",
         {{kKz09, "12345*Berater*Steuerbuero*0301*12345*Mandant"}},
         0,
         {{kName, "Berater"}, {kBezeichnung, "Steuerbuero"}, {kTelefon, "030112345"}, {kMandant, "Mandant"}},
         false},
        {"an empty second part writes no adviser name; present fields stay",
         {{kKz09, "12345**Neu**77*Mandant"}, {kBezeichnung, "Alt"}},
         0,
         {{kBezeichnung, "Alt"}, {kTelefon, "77"}, {kMandant, "Mandant"}},
         false},
        {"an empty client name is overwritten, a present one is not",
         {{kKz09, "12345*B***5*Neu"}, {kMandant, ""}, {kName, "Alt"}},
         0,
         {{kName, "Alt"}, {kTelefon, "5"}, {kMandant, "Neu"}},
         false},
        {"a present client name stays", {{kKz09, "12345*****Neu"}, {kMandant, "Alt"}}, 0, {{kMandant, "Alt"}}, false},
        {"seven parts: nothing written, no comparison", {{kKz09, "9*a*b*c*d*e*f"}}, 0, {}, false},
        {"six parts of another manufacturer", {{kKz09, "99999*a****"}}, 610001002, {{kName, "a"}}, true},
        {"no Kennzahl 09", {}, 0, {}, false},
    };
    // The first part of Kennzahl 09 is compared with this value, so the cases starting with 12345
    // match and those with 54321 or 99999 do not.
    control().transfer.herstellerId = "12345";
    const WRUIdentifier kz09 = feld(kKz09);
    for (const Case& c : cases) {
        logger.clear();
        results = {};
        auto blk = block("T1");
        for (const auto& [pfad, wert] : c.vorher) {
            const WRUIdentifier f = feld(pfad);
            blk->addWert(&f, wert);
        }
        AnreichernKennzahl09 step(kz09);
        EXPECT_EQ(step.run(control(), *blk, context, results), c.expected) << c.name;
        Felder nachher;
        for (const auto& [f, wert] : blk->getWerte()) {
            // Kz09 is the input and is left out, so the expected maps list just the adviser and
            // client fields, including those present beforehand.
            if (f.getPfad() != kKz09) nachher[f.getPfad()] = wert;
        }
        EXPECT_EQ(nachher, c.nachher) << c.name;
        // An assertion, because the checks below index entry 0 and must not run on an empty
        // collector.
        ASSERT_EQ(results.results().size(), c.fehler89 ? 1U : 0U) << c.name;
        if (c.fehler89) {
            EXPECT_EQ(results.results()[0].ticket, "T1");
            EXPECT_EQ(results.results()[0].errorNumber, 89);
            EXPECT_EQ(results.results()[0].text,
                      "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                      "unterscheiden sich.");
        }
    }
    // The log is cleared at the start of each case, so this sees the lines of the last one alone.
    // The case without Kennzahl 09 has to stay at the end of the table.
    EXPECT_TRUE(logger.contains("Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits "
                                "in MirtakRules geprueft worden ist"));
}

TEST_F(AnreicherungenTest, KennzahlNeunFormatMessage) {
    auto blk = block("T1");
    const WRUIdentifier kz09 = feld(kKz09);
    // Two parts match neither accepted form, a bare five-character id or six parts. The step logs
    // one line at level 4 but still returns 0, so a badly formed value does not stop the block.
    blk->addWert(&kz09, "1*2");
    AnreichernKennzahl09 step(kz09);
    EXPECT_EQ(step.run(control(), *blk, context, results), 0U);
    EXPECT_EQ(logger.lines(), (std::vector<Line>{{4, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert"}}));
}

TEST_F(AnreicherungenTest, Empfaenger) {
    const plugin2::standin::SteuernummerDefinition defdaten;
    const ProcessingContext mitDefdaten(&host, &defdaten);
    struct Case {
        const char* name;
        std::string id, wert, kuerzel;
    };
    // The first two characters are read as a number and looked up as a Land: "9102" gives 91 and
    // so BY. "5" and "A1" lead to an empty code, yet the step succeeds and still sets the id to L.
    // With id L the value is taken over as it is.
    const std::vector<Case> cases = {
        {"a tax office becomes its Land code", "F", "9102", "BY"},
        {"only the first two characters count", "F", "5", ""},
        {"letters convert to 0, whose code is empty", "F", "A1", ""},
        {"a Land code stays", "L", "NW", "NW"},
    };
    for (const Case& c : cases) {
        WRUNutzdatenListe& l = listeMitTickets({"a", "b"});
        l.at(0).setEmpfaengerId(c.id);
        l.at(0).setEmpfaenger(c.wert);
        // The second block names another office in every case; the expected code depends on the
        // first block alone.
        l.at(1).setEmpfaenger("2801");
        // Placeholders that no case expects, so a header the step failed to write shows up, even
        // where the expected code is empty.
        control().transfer.empfaengerId = "?";
        control().transfer.empfaengerWert = "?";
        AnreichernEmpfaenger step;
        EXPECT_EQ(step.run(request, mitDefdaten, results), 0U) << c.name;
        EXPECT_EQ(control().transfer.empfaengerId, "L") << c.name;
        EXPECT_EQ(control().transfer.empfaengerWert, c.kuerzel) << c.name;
    }
    // An empty list gives a hard code, and the id keeps its placeholder because the step returns
    // before it touches the header.
    listeMitTickets({});
    AnreichernEmpfaenger step;
    control().transfer.empfaengerId = "?";
    EXPECT_EQ(step.run(request, mitDefdaten, results), 610001017U);
    EXPECT_EQ(control().transfer.empfaengerId, "?") << "no enrichment";
    // The log was not cleared after the table above, hence the look at the last line instead of
    // the whole list.
    EXPECT_EQ(logger.lines().back(), (Line{4, "Es liegen keine Nutzdaten vor"}));
}

}  // namespace
}  // namespace tarq::wru2::testing
