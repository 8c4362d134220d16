// The engine with the module's own print classes, created by the names the
// template gives: the print preparation, the property publisher and the Pemo
// attendant, the preview condition, over the print view of a real payload block.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/payload/WRUQErklDaten.h"
#include "host/EnvelopeRequest.h"
#include "host/ObjectFactory.h"
#include "host/print/PdfResultCodes.h"
#include "host/print/PdfService.h"
#include "host/print/PdfText.h"
#include "print/PayloadAusXml.h"
#include "print/PemoIteratorAttendant.h"
#include "print/PrintDaten.h"
#include "print/PrintTestUmgebung.h"
#include "print/PropertyPublisherAttendant.h"
#include "print/expressions/Bedingung_istVorschau.h"
#include "print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "print/fixations/PemoVorbereitung.h"

namespace tarq::print2::enginetest {
namespace {

// The small template, bound to the module's class and variable names.
std::string moduleTemplate() {
    // The bindings run in order, each on the text the earlier ones left, and the keys must match
    // the template character for character, quotes included.
    std::string text = smallTemplate();
    // The pair for "prefix.steuernummer" keeps that variable and puts three more behind it. The
    // field path in "export.feld./Anmeldungssteuern/Steuerfall/Pemo/Kz10" is the same one listed
    // in "feldvariablen.feldids.optional", so the two have to be changed together.
    const std::vector<std::pair<std::string, std::string>> bindings = {
        {"Herausgeber,Main", "PropertyPublisherAttendant,Main"},
        {"name=\"Herausgeber\" klassenname=\"TestHerausgeber\"",
         "name=\"PropertyPublisherAttendant\" klassenname=\"PropertyPublisherAttendant\""},
        {"TestBegleiter", "PemoIteratorAttendant"},
        {"TestFixierung", "PemoVorbereitung"},
        {"TestIstVorschau", "Bedingung_istVorschau"},
        {"export.feld.kz10", "export.feld./Anmeldungssteuern/Steuerfall/Pemo/Kz10"},
        {"<variable varname=\"prefix.steuernummer\" varstringwert=\"Steuernummer \"/>",
         "<variable varname=\"prefix.steuernummer\" varstringwert=\"Steuernummer \"/>"
         "<variable varname=\"stpfl.name.optional\" varstringwert=\"ja\"/>"
         "<variable varname=\"prefix.feldvariablen\" varstringwert=\"export.feld.\"/>"
         "<variable varname=\"feldvariablen.feldids.optional\" "
         "varstringwert=\"/Anmeldungssteuern/Steuerfall/Pemo/Kz10\"/>"},
        {"/Pemo/Kz49\"", "/Pemo/Kz61\""},
        {"\"Solidaritätszuschlag\"", "\"Evangelische Kirchensteuer\""},
    };
    // Only the first occurrence of each key is replaced; a second one would stay as it was.
    for (const auto& [from, to] : bindings) {
        const auto at = text.find(from);
        if (at == std::string::npos) {
            // ADD_FAILURE marks the test as failed but lets the loop go on, so one run names every
            // key that no longer matches. The fatal FAIL() returns without a value and would not
            // compile in a function that returns a string.
            ADD_FAILURE() << "not in the small template: " << from;
            continue;
        }
        text.replace(at, from.size(), to);
    }
    return text;
}

class ModulePrintClassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pemo::testing::lesePayload(PEMO_TEST_DATA "/frame/pemo_payload.xml", block_);
        // The parameters map the payload's form of the tax number to the printed one; the first
        // test expects "21/815/08150" in the page's text.
        parameters_.steuernummern["1121081508150"] = "21/815/08150";
        // The factory finds a class by this string, so it must equal the name that
        // moduleTemplate() writes into the template.
        factory_.registerClass<pemo::PemoVorbereitung>("PemoVorbereitung");
        factory_.registerClass<pemo::PemoIteratorAttendant>("PemoIteratorAttendant");
        factory_.registerClass<PropertyPublisherAttendant>("PropertyPublisherAttendant");
        factory_.registerClass<Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
        factory_.registerClass<Bedingung_istVorschau>("Bedingung_istVorschau");
    }

    std::uint32_t print(const std::string& fileName) {
        // The view is built anew for each print and gets pointers to the fixture's validator and
        // parameters. Whatever a test changes in the request or its control data has to be set
        // before this call.
        pemo::PrintDaten view(block_, 0, 1, &validator_, request_.getControlData(), fileName, &parameters_);
        return service_.createPdf(request_, view, factory_, {}, moduleTemplate(), false, nullptr, false);
    }

    TemporaryDirectory temporary_;
    wru2::WRUQErklDaten block_;
    pemo::testing::MetaValidator validator_;
    pemo::testing::DruckParameter parameters_;
    ObjectFactory factory_;
    plugin2::standin::EnvelopeRequest request_{""};
    engine::PdfService service_;
};

// The amounts belong together: 1.234,56 in field 42 and -12,30 in field 61 add up to the total
// 1.222,26 in field 83. As each text is searched for behind the previous one, a "42" further up
// the page cannot stand in for the field number.
TEST_F(ModulePrintClassesTest, PrintsTheExportsAndTheFormattedAmountsOfThePayloadInFormOrder) {
    const auto pdf = temporary_.path() / "lohn.pdf";
    ASSERT_EQ(print(pdf.string()), engine::kPdfErstellt);
    const std::string text = pdfText(pdf);
    EXPECT_TRUE(inOrder(text, {"Steuernummer 21/815/08150", "Seite 1 von 1", "Übertragungsprotokoll",
                               "Anmeldungszeitraum: Januar 2023", "Berichtigte Anmeldung", "Pemo",
                               "Summe der einzubehaltenden Lohnsteuer", "42", "1.234,56",
                               "Evangelische Kirchensteuer", "61", "-12,30", "Gesamtbetrag", "83",
                               "1.222,26"}));
    // The search covers the whole text, so it would find the mark on any page.
    EXPECT_EQ(text.find("Vorschau"), std::string::npos);
}

TEST_F(ModulePrintClassesTest, APreviewCarriesTheModulesPreviewMark) {
    // GoogleTest builds a new fixture for each test, so the flag does not carry over to the other
    // one.
    request_.controlData()->vorschau = 1;
    const auto pdf = temporary_.path() / "vorschau.pdf";
    ASSERT_EQ(print(pdf.string()), engine::kPdfErstellt);
    EXPECT_NE(pdfText(pdf).find("-- Vorschau --"), std::string::npos);
}

}  // namespace
}  // namespace tarq::print2::enginetest
