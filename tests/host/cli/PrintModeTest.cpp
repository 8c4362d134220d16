// The test host's print mode, run as a separate process: envelopes become PDF
// files, one per block, whose text (as pdftotext lays it out) holds the block's
// values in form order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "host/HostProcess.h"
#include "host/print/PdfText.h"

namespace {

namespace fs = std::filesystem;
using tarq::plugin2::testing::HostRun;
using tarq::plugin2::testing::runCommand;
using tarq::print2::enginetest::pdfText;

HostRun print(const std::string& arguments) {
    return runCommand(std::string(PEMO_BINARY_DIR) + "/pemo_testhost print " + arguments + " 2>/dev/null");
}

struct Row {
    std::string label;
    std::vector<std::string> after;  // on the label's line, in this order after it
};

// The rows' labels in the given order, each line holding its values.
void expectRows(const std::string& text, const std::vector<Row>& rows, const std::string& what) {
    std::size_t from = 0;
    for (const Row& row : rows) {
        const std::size_t at = text.find(row.label, from);
        ASSERT_NE(at, std::string::npos) << what << ": missing or out of order: " << row.label << "\n" << text;
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::size_t in = row.label.size();
        for (const std::string& value : row.after) {
            in = line.find(value, in);
            ASSERT_NE(in, std::string::npos) << what << ": " << value << " not on the line: " << line;
            in += value.size();
        }
        from = at + row.label.size();
    }
}

void expectTexts(const std::string& text, const std::vector<std::string>& parts, const std::string& what) {
    for (const std::string& part : parts) EXPECT_NE(text.find(part), std::string::npos) << what << ": " << part;
}

class PrintMode : public ::testing::Test {
protected:
    tarq::print2::enginetest::TemporaryDirectory temporary;
    const fs::path& dir = temporary.path();
};

TEST_F(PrintMode, OneBlockEnvelope) {
    const fs::path pdf = dir / "lohn.pdf";
    const HostRun run = print("--out '" + pdf.string() + "' --timestamp 20230210143000 " + PEMO_SOURCE_DIR +
                              "/examples/pemo_2023_ein_block.xml");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "pdf: " + pdf.string() + "\nresult: 0\n");
    const std::string text = pdfText(pdf);
    expectTexts(text,
                {"Steuernummer 21/815/08150", "Seite 1 von 1", "Übertragungsprotokoll", "Finanzamt 1121",
                 "Anmeldungszeitraum", "Januar 2023", "Übermittelt von:", "Lohnbüro Müller", "Hauptstraße 1",
                 "10115 Berlin", "Im Auftrag von:", "Bäckerei Groß GmbH", "Marktplatz 12",
                 "Sendedatum: 10.02.2023 / 14:30:00 Uhr",
                 "Dieser Protokollausdruck ist nicht zur Übersendung an das Finanzamt bestimmt."},
                "first page");
    expectRows(text,
               {{"Zahl der Arbeitnehmer", {"86", "3"}},
                {"Lohnsteuer: laufendes Jahr", {"1.234,56"}},
                {"Summe der einzubehaltenden Lohnsteuer", {"42", "1.234,56"}},
                {"Verbleiben", {"48", "1.234,56"}},
                {"Solidaritätszuschlag", {"49", "0,00"}},
                {"Evangelische Kirchensteuer: laufendes Jahr", {"98,76"}},
                {"Evangelische Kirchensteuer", {"61", "98,76"}},
                {"Gesamtbetrag", {"83", "1.333,32"}}},
               "rows");
    for (const char* absent : {"Berichtigte Anmeldung", "Testfall", "Bei Rückfragen", "Vorschau"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
}

TEST_F(PrintMode, ThreeBlocksGiveThreeFilesByTicket) {
    const std::string pattern = (dir / "lohn_%t.pdf").string();
    const HostRun run = print("--out '" + pattern + "' --test-marker 700000004 " + PEMO_SOURCE_DIR +
                              "/examples/pemo_2023_drei_bloecke.xml");
    EXPECT_EQ(run.status, 0) << run.out;
    struct Block {
        std::string ticket, period, total;
    };
    const std::vector<Block> blocks = {{"PEMO-2023-0101", "Januar 2023", "1.234,56"},
                                       {"PEMO-2023-0102", "Februar 2023", "1.405,30"},
                                       {"PEMO-2023-0103", "März 2023", "1.290,00"}};
    std::string listed;
    for (const Block& b : blocks) listed += "pdf: " + (dir / ("lohn_" + b.ticket + ".pdf")).string() + "\n";
    EXPECT_EQ(run.out, listed + "result: 0\n");
    for (const Block& b : blocks) {
        const std::string text = pdfText(dir / ("lohn_" + b.ticket + ".pdf"));
        expectTexts(text, {"*** Testfall ***", b.period, "keine Datenübermittlung"}, b.ticket);
        expectRows(text, {{"Gesamtbetrag", {"83", b.total}}}, b.ticket);
    }
}

// Correction, all three senders, the single Kennzahlen of the first page, marks and
// free text, over two pages.
TEST_F(PrintMode, EveryPartOfTheForm) {
    const fs::path pdf = dir / "voll.pdf";
    const HostRun run = print("--out '" + pdf.string() + "' " + PEMO_TEST_DATA + "/print/pemo_voll.xml");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string text = pdfText(pdf);
    expectTexts(text,
                {"Seite 1 von 2", "Seite 2 von 2", "Bei Rückfragen wenden Sie sich bitte an:", "Steuerkanzlei Weiß",
                 "Am Ufer 3", "Telefon: 030 1234567", "E-Mail: lohn@example.org", "Sonderzahlungen."},
                "senders and pages");
    expectRows(text,
               {{"Berichtigte Anmeldung", {"10", "1 (= Ja)"}},
                {"Zahl der Arbeitnehmer mit BAV-Förderbetrag", {"90", "2"}},
                {"Familienkassenschlüssel", {"91", "123"}},
                {"Lohnsteuer: Vorjahr", {"-120,00"}},
                {"Summe der einzubehaltenden Lohnsteuer", {"42", "25.430,10"}},
                {"Verbleiben", {"48", "25.547,60"}},
                {"Beiträge zur Arbeitskammer", {"70", "40,00"}},
                {"Gesamtbetrag", {"83", "28.498,65"}},
                {"Verrechnung des Erstattungsbetrags", {"29", "1 (= Ja)"}},
                {"Über die Angaben in der Steueranmeldung", {"23", "1 (= Ja)"}}},
               "rows");
    // A Berlin office has no Kz64 label of its own: Kz64_lfdJahr prints the bare
    // year part instead of the template's label of other states' taxes, and Kz64,
    // without a year part, keeps the template's label.
    const std::size_t jahr = text.find("\n    : laufendes Jahr ");
    ASSERT_NE(jahr, std::string::npos) << text;
    expectRows(text.substr(jahr),
               {{": laufendes Jahr", {"12,00"}}, {"Israelitische Bekenntnissteuer (Bayern)", {"64", "12,00"}}},
               "Kz64_lfdJahr and Kz64");
}

// The test host holds the template setting, empty: the built-in template is used
// and nothing is logged about the setting, at any level.
TEST_F(PrintMode, ADefaultPrintLogsNothingAboutTheTemplateSetting) {
    const fs::path pdf = dir / "lohn.pdf";
    const HostRun run = runCommand(std::string(PEMO_BINARY_DIR) + "/pemo_testhost --log-level 0 print --out '" +
                                   pdf.string() + "' " + PEMO_SOURCE_DIR +
                                   "/examples/pemo_2023_ein_block.xml 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("Druckvorlage"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(pdf));
}

// Tickets become file names as they are, two dots inside included; a block whose
// file an earlier block of the request already has is not printed over it.
TEST_F(PrintMode, EveryBlockKeepsItsOwnFile) {
    std::ifstream in(std::string(PEMO_SOURCE_DIR) + "/examples/pemo_2023_drei_bloecke.xml", std::ios::binary);
    std::string envelope((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"PEMO-2023-0101", "A..1"}, {"PEMO-2023-0102", "B"}, {"PEMO-2023-0103", "B"}}) {
        const std::size_t at = envelope.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        envelope.replace(at, from.size(), to);
    }
    const fs::path path = dir / "tickets.xml";
    std::ofstream(path, std::ios::binary) << envelope;
    const HostRun run = print("--out '" + (dir / "lohn_%t.pdf").string() + "' '" + path.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "pdf: " + (dir / "lohn_A..1.pdf").string() + "\npdf: " + (dir / "lohn_B.pdf").string() +
                           "\nresult: 610001001\n");
    expectTexts(pdfText(dir / "lohn_A..1.pdf"), {"Januar 2023"}, "first block");
    const std::string second = pdfText(dir / "lohn_B.pdf");
    expectTexts(second, {"Februar 2023"}, "second block");
    EXPECT_EQ(second.find("März 2023"), std::string::npos) << "the third block overwrote the second";
}

// The tax number in its state's printed form, from the stand-in's definition data.
TEST_F(PrintMode, TaxNumberInTheStatesPrintedForm) {
    const std::string beispiel = tarq::print2::enginetest::readFile(std::string(PEMO_SOURCE_DIR) +
                                                                    "/examples/pemo_2023_ein_block.xml");
    const std::string bisher = "<Steuernummer>1121081508150</Steuernummer>";
    ASSERT_NE(beispiel.find(bisher), std::string::npos);
    struct Case {
        std::string nummer, gedruckt;
    };
    const std::vector<Case> cases = {
        {"2614081508159", "Steuernummer 014 815 08159"},  // Hessen: 0 and the office's last two digits
        {"2475081508152", "Steuernummer 75 815 08152"},
        {"5133081508159", "Steuernummer 133/8150/8159"},
    };
    for (const Case& c : cases) {
        std::string umschlag = beispiel;
        umschlag.replace(umschlag.find(bisher), bisher.size(), "<Steuernummer>" + c.nummer + "</Steuernummer>");
        const fs::path xml = dir / (c.nummer + ".xml");
        std::ofstream(xml) << umschlag;
        const fs::path pdf = dir / (c.nummer + ".pdf");
        const HostRun run = print("--out '" + pdf.string() + "' '" + xml.string() + "'");
        EXPECT_EQ(run.status, 0) << c.nummer << "\n" << run.out;
        expectTexts(pdfText(pdf), {c.gedruckt}, c.nummer);
    }
}

// An external template that the engine cannot read ends the print with its code; no file is left.
TEST_F(PrintMode, UnreadableExternalTemplate) {
    const fs::path pdf = dir / "lohn.pdf";
    const HostRun run = print("--out '" + pdf.string() + "' --setting 'tarq.print.druckvorlage=<kein/>' " +
                              PEMO_SOURCE_DIR + "/examples/pemo_2023_ein_block.xml");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "result: 1\n");
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
