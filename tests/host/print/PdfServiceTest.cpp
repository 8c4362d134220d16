// The stand-in's PDF service end to end: a small template of our own, fake print
// classes and a block of values; the PDF written is read back with pdftotext.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/EnvelopeRequest.h"
#include "host/print/PdfAusgabe.h"
#include "host/print/PdfResultCodes.h"
#include "host/print/PdfService.h"
#include "host/print/FakePrintClasses.h"
#include "host/print/PdfText.h"

namespace tarq::print2::enginetest {
namespace {

namespace fs = std::filesystem;
using engine::PdfService;

// Amounts are digits without a separator: "123456" is printed as 1.234,56 and "5000" as 50,00,
// while Kz49 is expected unformatted as "678". Zeitraum "01" becomes "Januar 2023" in the heading.
// Kz10 is left out on purpose of the defaults; a test that wants the correction box adds it to its
// own copy.
FakeValues pemoValues() {
    return {{kPemo + "Steuernummer", "2181508150"}, {kPemo + "Zeitraum", "01"},  {kPemo + "Kz42", "123456"},
            {kPemo + "Kz41", "5000"},               {kPemo + "Kz49", "678"},     {kPemo + "Kz83", "12845634"}};
}

class PdfServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestClasses(factory_);
        // The record lives outside the fixture and survives it, so without this the hooks of an
        // earlier test would still be in the list that a later one compares as a whole.
        hookRecord().clear();
    }

    // The template text is a parameter here, so a test can hand in an edited one. The block lives
    // only for this call, while the request and the service stay, which lets a test set control
    // data before it and ask the service for its outputs afterwards.
    std::uint32_t print(const FakeValues& values, const std::string& fileName, const std::string& text) {
        FakePrintDaten block(values, fileName, request_.getControlData());
        return service_.createPdf(request_, block, factory_, {}, text, false, nullptr, false);
    }

    TemporaryDirectory temporary_;
    // A reference into temporary_, which must therefore stay declared above it: members are
    // initialised in the order of their declaration.
    const fs::path& dir_ = temporary_.path();
    ObjectFactory factory_;
    plugin2::standin::EnvelopeRequest request_{""};
    PdfService service_;
};

TEST_F(PdfServiceTest, WritesTheBlockWithTaxNumberPeriodLabelsAndAmountsInFormOrderAndThePageFooter) {
    const fs::path pdf = dir_ / "lohn.pdf";
    ASSERT_EQ(print(pemoValues(), pdf.string(), smallTemplate()), engine::kPdfErstellt);
    ASSERT_TRUE(fs::exists(pdf));
    // rfind with position 0 can match only at the very start, so this tests for a prefix without
    // searching the whole file.
    EXPECT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u);

    const std::string text = pdfText(pdf);
    EXPECT_TRUE(inOrder(text, {"Steuernummer 2181508150", "Seite 1 von 1", "Übertragungsprotokoll",
                               "Anmeldungszeitraum: Januar 2023", "Pemo",
                               "Summe der einzubehaltenden Lohnsteuer", "42", "1.234,56",
                               "Summe der pauschalen Lohnsteuer - ohne § 37b EStG", "41", "50,00",
                               "Solidaritätszuschlag", "678", "Gesamtbetrag", "83", "128.456,34"}));
    // A field without a value is not printed, and without Kz10 there is no correction box.
    EXPECT_EQ(text.find("Kindergeld"), std::string::npos);
    EXPECT_EQ(text.find("Berichtigte"), std::string::npos);
    EXPECT_EQ(text.find("Vorschau"), std::string::npos);
    // The service lists the file once, under the name exactly as it was passed in.
    EXPECT_EQ(service_.getAusgaben(), std::vector<std::string>{pdf.string()});
}

// The whole list is compared, so an extra or missing call fails too. Configuration comes first,
// then the fixation, then the iteration. Each field is published before it is formatted, and only
// the first carries "erstes". Kz42 stands before Kz41, so the sequence is not one sorted by
// number. Steuernummer and Zeitraum have values but leave no publish entry.
TEST_F(PdfServiceTest, CallsTheHooksInFormOrderAndTheAttendantsInTheirConfiguredOrder) {
    ASSERT_EQ(print(pemoValues(), (dir_ / "a.pdf").string(), smallTemplate()), engine::kPdfErstellt);
    EXPECT_EQ(hookRecord(), (std::vector<std::string>{
                                "configure Herausgeber MAPPING", "fixate", "beginIteration", "beginIteration",
                                "publish Kz42", "format Kz42 erstes", "publish Kz41", "format Kz41",
                                "publish Kz49", "format Kz49", "publish Kz83", "format Kz83", "endIteration",
                                "endIteration"}));
}

TEST_F(PdfServiceTest, ConditionsSeeTheFieldVariablesThePreviewFlagAndTheExports) {
    request_.controlData()->vorschau = 1;
    FakeValues values = pemoValues();
    // This value brings the correction box that the first test, printing without it, expects to be
    // absent. The preview mark depends on the flag set above.
    values[kPemo + "Kz10"] = "1";
    const fs::path pdf = dir_ / "vorschau.pdf";
    ASSERT_EQ(print(values, pdf.string(), smallTemplate()), engine::kPdfErstellt);
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Berichtigte Anmeldung"), std::string::npos) << text;
    EXPECT_NE(text.find("Vorschau"), std::string::npos) << text;
}

TEST_F(PdfServiceTest, ManyFieldsFlowOntoFurtherPagesAndTheFooterCountsThem) {
    std::string text = smallTemplate();
    std::string fields;
    FakeValues values = pemoValues();
    // The ids run from Kz100 to Kz159 and so do not collide with the two-digit ones in
    // pemoValues(). Each field needs a value as well as a template entry, since a field without a
    // value is not printed.
    for (int i = 0; i < 60; ++i) {
        const std::string id = kPemo + "Kz" + std::to_string(100 + i);
        fields += "<feld id=\"" + id + "\" vorlageRef=\"spaltenformat_3\"><textvariable varname=\"feldtext\" "
                  "varstringwert=\"Zeile " + std::to_string(i) + "\"/></feld>";
        values[id] = "100";
    }
    // The anchor spans a line break and the indentation after it, so it depends on the template's
    // layout. If it is not found, replace() throws std::out_of_range and the test fails.
    const std::string anchor = "</block>\n      </block>";
    // A replaced length of 0 makes this an insertion: the new fields go in before the closing tag,
    // behind the fields already in the inner block.
    text.replace(text.find(anchor), 0, fields);
    const fs::path pdf = dir_ / "lang.pdf";
    ASSERT_EQ(print(values, pdf.string(), text), engine::kPdfErstellt);
    const std::string read = pdfText(pdf);
    // "Seite 2 von 2" between the first and the last line shows that the page break falls among
    // the inserted fields. Page 1 must already name the total of 2.
    EXPECT_TRUE(inOrder(read, {"Seite 1 von 2", "Übertragungsprotokoll", "Zeile 0 ", "Seite 2 von 2", "Zeile 59"})) << read;
    // The heading is printed on the first page only.
    EXPECT_EQ(read.find("Übertragungsprotokoll", read.find("Seite 2 von 2")), std::string::npos);
}

TEST_F(PdfServiceTest, WithThePdfOutputItemSetTheBytesGoToTheCallerUnderTheNameWithSlashes) {
    // The request holds only the address, so this object has to live until the print is done.
    engine::PdfAusgabe ausgabe;
    request_.controlData()->pdfAusgabe = &ausgabe;
    const std::string name = (dir_ / "unter").string() + "\\lohn.pdf";
    ASSERT_EQ(print(pemoValues(), name, smallTemplate()), engine::kPdfErstellt);
    // A fatal check, because the lines below index the first document.
    ASSERT_EQ(ausgabe.getDokumente().size(), 1u);
    EXPECT_EQ(ausgabe.getDokumente()[0].name, (dir_ / "unter").string() + "/lohn.pdf");
    const auto& bytes = ausgabe.getDokumente()[0].bytes;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%PDF-");
    // Not even the directory "unter" was created. pdfText() would write its own output file beside
    // a PDF, so it has no place in this test.
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PdfServiceTest, ABackslashInTheFileNameIsADirectorySeparator) {
    // The directory has to exist beforehand: the service does not create it, and a missing one
    // gives kPdfNichtGeschrieben.
    fs::create_directories(dir_ / "aus");
    ASSERT_EQ(print(pemoValues(), dir_.string() + "\\aus\\lohn.pdf", smallTemplate()), engine::kPdfErstellt);
    EXPECT_TRUE(fs::exists(dir_ / "aus" / "lohn.pdf"));
}

TEST_F(PdfServiceTest, APrintExceptionOfAPrintClassEndsTheBlockWithoutAFile) {
    FakeValues values = pemoValues();
    // This entry is the only difference from a print that succeeds.
    values[kPemo + "Abbruch"] = "1";
    const fs::path pdf = dir_ / "abbruch.pdf";
    EXPECT_EQ(print(values, pdf.string(), smallTemplate()), engine::kPdfDruckklasseGescheitert);
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(PdfServiceTest, AFileThatCannotBeWrittenGivesTheWriteCode) {
    // Two ways to the same code: a directory that does not exist, and an empty file name.
    EXPECT_EQ(print(pemoValues(), (dir_ / "fehlt" / "lohn.pdf").string(), smallTemplate()),
              engine::kPdfNichtGeschrieben);
    EXPECT_EQ(print(pemoValues(), "", smallTemplate()), engine::kPdfNichtGeschrieben);
}

TEST_F(PdfServiceTest, TemplateErrorsGiveTheTemplateCodeAndNoFile) {
    const std::string good = smallTemplate();
    // Each call starts from the intact template and changes the first match only, so a case holds
    // a single fault. A search text that the template no longer contains makes replace() throw
    // instead of quietly testing the good template.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Some cases depend on what the factory knows. "PemoVorbereitung" is a real class name but is
    // not registered in this fixture. "TestIstVorschau" is registered, yet as a condition, so it
    // can be created but is of the wrong kind for an attendant.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not XML", "Druckvorlage"},
        {"not well-formed", edited("</laufdaten>", "")},
        {"another root", "<?xml version=\"1.0\"?><druck/>"},
        {"document type", "<?xml version=\"1.0\"?><!DOCTYPE tarqprint [<!ENTITY a \"b\">]><tarqprint/>"},
        {"unknown layout class", edited("XMLHaruDruckLinie", "XMLHaruDruckKreis")},
        {"unregistered element", edited("<HaruDruckTrennlinie y=\"18\"/>", "<HaruDruckKreis/>")},
        {"undefined layout", edited("vorlageRef=\"vorlage_kopf\"", "vorlageRef=\"vorlage_fehlt\"")},
        {"bad number", edited("breite=\"175\"", "breite=\"viel\"")},
        {"unknown font", edited("Helvetica-Bold\" groesse=\"12\"", "Arial\" groesse=\"12\"")},
        {"bad print range", edited("druckbereich=\"1\"", "druckbereich=\"0-\"")},
        {"fixation class not registered", edited("\"TestFixierung\"", "\"PemoVorbereitung\"")},
        {"attendant not an attendant", edited("klassenname=\"TestBegleiter\"", "klassenname=\"TestIstVorschau\"")},
        {"component not configured", edited("Herausgeber,Main", "Fehlt,Main")},
        {"unknown condition", edited("TestIstVorschau", "Bedingung_unbekannt")},
    };
    for (const Case& c : cases) {
        // All cases share one path, so a file left by one case would also fail the check of those
        // after it; the first name reported is the one to look at.
        const fs::path pdf = dir_ / "fehler.pdf";
        EXPECT_EQ(print(pemoValues(), pdf.string(), c.text), engine::kPdfVorlageFehlerhaft) << c.name;
        EXPECT_FALSE(fs::exists(pdf)) << c.name;
    }
}

}  // namespace
}  // namespace tarq::print2::enginetest
