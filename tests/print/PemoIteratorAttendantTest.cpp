// The Pemo attendant's state labels of the church-tax and chamber amounts, by the
// tax office the block is sent to.
#include "print/PemoIteratorAttendant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "frame/payload/WRUDaten.h"
#include "host/HostEnvironment.h"
#include "host/PrintOutputNames.h"
#include "print/PrintDaten.h"
#include "print/PrintTestUmgebung.h"

namespace tarq::pemo {
namespace {

// feldText receives whole paths, so the cases carry just the last segment and this prefix
// completes it.
const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

// Calls the text mapping directly with an integer code, so the labels are checked without a block,
// a recipient or an engine state.
TEST(PemoIteratorAttendant, LabelsByStateCode) {
    struct Fall {
        const char* feld;
        int code;
        const char* text;
    };
    // A text is made of up to two parts, a label chosen by field family and code, then a suffix
    // chosen by the ending of the field name. Kz68_Folgejahr with 24 gives "Beiträge zur
    // Arbeitnehmerkammer" plus ": Folgejahr", while Kz68 with 10 has neither part and stays empty.
    // Kz42 belongs to none of the labelled families, so it gives an empty text although code 10
    // has labels elsewhere.
    const std::vector<Fall> faelle = {
        {"Kz64_lfdJahr", 10, "Israelitische Kultussteuer: laufendes Jahr"},
        {"Kz64", 10, "Israelitische Kultussteuer"},
        {"Kz64_Vorjahr", 21, "Jüdische Kultussteuer: Vorjahr"},
        {"Kz64_Folgejahr", 56, "Jüdische Kultussteuer: Folgejahr"},
        {"Kz64", 26, "Israelitische Kultussteuer Frankfurt"},
        {"Kz64", 30, "Israelitische / Jüdische Kultussteuer"},
        {"Kz64", 41, "Jüdische Gemeindesteuer"},
        {"Kz64", 92, "Israelitische Bekenntnissteuer"},
        {"Kz64", 24, ""},
        // Without a state label the year part stands alone.
        {"Kz64_Vorjahr", 0, ": Vorjahr"},
        {"Kz64_lfdJahr", 11, ": laufendes Jahr"},
        {"Kz64_Folgejahr", 24, ": Folgejahr"},
        {"Kz70", 10, "Beiträge zur Arbeitskammer"},
        {"Kz70", 24, "Arbeiterkammerbeiträge"},
        {"Kz70", 27, ""},
        {"Kz68", 24, "Beiträge zur Arbeitnehmerkammer"},
        {"Kz68_lfdJahr", 27, "Freireligiöse Landesgemeinde Pfalz: laufendes Jahr"},
        {"Kz68_Vorjahr", 10, ": Vorjahr"},
        {"Kz68_Folgejahr", 24, "Beiträge zur Arbeitnehmerkammer: Folgejahr"},
        {"Kz68", 10, ""},
        {"Kz42", 10, ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(PemoIteratorAttendant::feldText(kPemo + fall.feld, fall.code), fall.text)
            << fall.feld << " " << fall.code;
    }
}

// One field printed for a block sent to `empfaenger` of kind `art`.
std::string feldtext(const std::string& art, const std::string& empfaenger, const std::string& feld) {
    wru2::WRUDaten block("/Mirtak[1]");
    block.setEmpfaengerId(art);
    block.setEmpfaenger(empfaenger);
    PrintDaten daten(block, 0, 1, nullptr, nullptr, "", nullptr);
    testing::DruckZustand druck(&daten);
    // The item carries the raw amount with a point. The format and the two decimals set below turn
    // it into "12,00", which the helper checks at its end.
    print2::BaseIntrusivePtr<print2::DataItem> item(new print2::DataItem("12.00", print2::DataDescription(feld)));
    item->setProperty(print2::DataItemSetTARQData2::getPropertyFeldkennung(), kPemo + feld);
    item->setProperty(print2::DataItemSetTARQData2::getPropertyFeldformat(), "GeldBetragMitCent");
    item->setIntProperty(print2::DataItemSetTARQData2::getPropertyAnzahlnachkommastellen(), 2);
    print2::DataItemDataField datenfeld(item);
    PemoIteratorAttendant attendant;
    attendant.processDataField(druck.state, nullptr, datenfeld);
    // The marker tells a variable that was never set from one set to some text: it survives when
    // the attendant writes no field text.
    std::string text = "<fehlt>";
    druck.state.local().getStringVariable(print2::getPrintOutput_FIELD_TEXT(), text);
    std::string wert;
    druck.state.local().getStringVariable(print2::getPrintOutput_VAR_FIELD_VALUE(), wert);
    // Sits in the helper so that every call that returns also proves the ordinary field value was
    // formatted, even where no label results.
    EXPECT_EQ(wert, "12,00") << "the common context is filled first";
    return text;
}

// The division drops the remainder: 1013 / 100 is 10 and 2475 / 100 is 24, so the expected texts
// are those of codes 10 and 24 in the table test above.
TEST(PemoIteratorAttendant, TheStateCodeIsTheTaxOfficeNumberDividedBy100) {
    plugin2::standin::RecordingLogger logger;
    plugin2::standin::HostEnvironment::instance().setLogger(&logger);
    EXPECT_EQ(feldtext("F", "1013", "Kz64_lfdJahr"), "Israelitische Kultussteuer: laufendes Jahr");
    EXPECT_EQ(feldtext("F", "1013", "Kz70"), "Beiträge zur Arbeitskammer");
    EXPECT_EQ(feldtext("F", "1013", "Kz68_Vorjahr"), ": Vorjahr");
    EXPECT_EQ(feldtext("F", "2475", "Kz68"), "Beiträge zur Arbeitnehmerkammer");
    EXPECT_EQ(feldtext("F", "2475", "Kz70"), "Arbeiterkammerbeiträge");
    // Code 24 has no Kz64 label and the name has no year part, so the resulting text is empty and
    // the variable is not set at all.
    EXPECT_EQ(feldtext("F", "2475", "Kz64"), "<fehlt>");
    // A recipient given by state code: only the year parts are set.
    EXPECT_EQ(feldtext("L", "1013", "Kz64_Folgejahr"), ": Folgejahr");
    EXPECT_EQ(feldtext("L", "1013", "Kz68_lfdJahr"), ": laufendes Jahr");
    // The same number gave labels under "F". Under "L" no label is looked up, and without a year
    // part nothing remains to be set.
    EXPECT_EQ(feldtext("L", "1013", "Kz64"), "<fehlt>");
    EXPECT_EQ(feldtext("L", "1013", "Kz70"), "<fehlt>");
    // The recipient has to convert as a whole. The letter makes boost::lexical_cast throw, and the
    // attendant passes the exception on to its caller.
    EXPECT_THROW(feldtext("F", "10A3", "Kz70"), boost::bad_lexical_cast);

    // This state has no service registered, which is the first of the two missing-data cases. Both
    // calls get a field without an item and have to end with a log line.
    print2::FormatState ohneService;
    print2::DataItemDataField leer(nullptr);
    PemoIteratorAttendant().processDataField(ohneService, nullptr, leer);
    EXPECT_TRUE(logger.contains("No Data Service found!"));
    // Here the service is registered but holds a null view, so the lookup succeeds and the second
    // message is due instead of the first.
    testing::DruckZustand ohneDaten(nullptr);
    PemoIteratorAttendant().processDataField(ohneDaten.state, nullptr, leer);
    EXPECT_TRUE(logger.contains("Nutzdaten liegen nicht im erwarteten Format vor"));
    // The environment outlives this test while the logger is a local, so the pointer has to be
    // withdrawn before the scope ends.
    plugin2::standin::HostEnvironment::instance().setLogger(nullptr);
}

}  // namespace
}  // namespace tarq::pemo
