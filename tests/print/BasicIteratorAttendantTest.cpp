// The common attendant over the one-block example's print view: the field
// context the template prints, the spacing before a block's first field, the
// form, sub-area and repetition variables, and the key texts.
#include "print/BasicIteratorAttendant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/payload/WRUQErklDaten.h"
#include "host/HostEnvironment.h"
#include "host/PrintOutputNames.h"
#include "print/PayloadAusXml.h"
#include "print/PrintDaten.h"
#include "print/PrintTestUmgebung.h"

namespace tarq::print2 {
namespace {

using plugin2::standin::HostEnvironment;

// Each test calls the attendant's entry points directly, in the place of a print run, and then
// reads back the local variables they leave behind. The fixture supplies one format state, one
// attendant and a logger that records messages, so calls within a test build on each other.
// Starting an iteration or a repetition area makes the next field take the spacing, which is why
// the order of calls matters. Where a setting or service is withheld on purpose, the test checks
// both the fallback value and the logged message.
const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

// The preset marker survives when the lookup writes nothing, so a variable that was never set can
// be told from one set to the empty string.
std::string lokal(FormatState& state, const std::string& name) {
    std::string wert = "<fehlt>";
    state.local().getStringVariable(name, wert);
    return wert;
}

class Vorlage : public FormatTemplateInstanceAbstract {
public:
    const FormatTemplate* getTemplate() const override { return &vorlage_; }

private:
    FormatTemplate vorlage_{"neuerVordruck"};
};

class BasicIteratorAttendantTest : public ::testing::Test {
protected:
    // The fixture's members are built before this runs, so the print data is constructed around a
    // block that is still empty and is filled only here.
    void SetUp() override {
        pemo::testing::lesePayload(PEMO_TEST_DATA "/frame/pemo_payload.xml", block);
        HostEnvironment::instance().setLogger(&logger);
        state().global().setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    }
    // The logger is a member of the fixture and dies with it, so the host must let go of the
    // pointer first.
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    FormatState& state() { return druck.state; }
    // The engine's data field of the first occurrence of a path.
    BaseIntrusivePtr<DataField> feld(const std::string& pfad) {
        // A function that returns a value cannot use ASSERT_TRUE, so an unknown path is recorded
        // as a failure with its name and the function still returns.
        BaseIntrusivePtr<DataField> f;
        EXPECT_TRUE(druck.service->findDataField(pfad, f)) << pfad;
        return f;
    }

    // The order of these members matters: daten is built from block and validator, and druck from
    // the address of daten, so each must be declared after what it uses.
    wru2::WRUQErklDaten block;
    pemo::testing::MetaValidator validator;
    pemo::PrintDaten daten{block, 0, 1, &validator, nullptr, "out.pdf", nullptr};
    pemo::testing::DruckZustand druck{&daten};
    plugin2::standin::RecordingLogger logger;
    BasicIteratorAttendant attendant;
};

TEST_F(BasicIteratorAttendantTest, FillsTheFieldContextThroughTheFormatters) {
    struct Fall {
        const char* pfad;
        const char* wert;
        const char* kennzahl;       // "<fehlt>": no Kennzahl variable
        const char* kennzahlwert;
    };
    // Jahr has no number in its name and expects no Kennzahl variables at all, while the other
    // three expect the digits after Kz and the same text in both value columns.
    const std::vector<Fall> faelle = {
        {"Kz42", "1.234,56", "42", "1.234,56"},
        {"Kz61", "-12,30", "61", "-12,30"},
        {"Kz10", "1 (= Ja)", "10", "1 (= Ja)"},
        {"Jahr", "2023", "<fehlt>", "<fehlt>"},
    };
    // With ${wert} standing for 1, both patterns give the "1 (= Ja)" that Kz10 expects as value
    // and as Kennzahl value.
    state().global().setStringVariable("k_true_drucktext", "${wert} (= Ja)");
    state().global().setStringVariable("k_true_kennzahltext", "${wert} (= Ja)");
    for (const auto& fall : faelle) {
        // A new local context for each case keeps the Kennzahl of Kz10 from still being visible
        // when Jahr expects none.
        state().openLocalContext();
        attendant.processDataField(state(), nullptr, *feld(kPemo + fall.pfad));
        EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_VALUE()), fall.wert) << fall.pfad;
        EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_KZ()), fall.kennzahl) << fall.pfad;
        EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_KZVALUE()), fall.kennzahlwert) << fall.pfad;
        EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_SBKEY()), "99") << fall.pfad;
        EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_KOLUMARKIERUNG()), "") << fall.pfad;
    }
    // The last context opened is still current here, so this looks at the variables of Jahr only.
    EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_SB()), "<fehlt>");
    EXPECT_TRUE(logger.contains("Keine Kennzahl fuer Feld mit ID=" + kPemo + "Jahr gesetzt"));
    EXPECT_TRUE(logger.contains("Kein Sachbereich fuer Feld mit ID=" + kPemo + "Jahr gesetzt"));
}

TEST_F(BasicIteratorAttendantTest, OnlyTheFirstFieldOfABlockOrRepetitionAreaGetsTheSpacing) {
    attendant.beginIteration(state());
    attendant.processDataField(state(), nullptr, *feld(kPemo + "Kz42"));
    EXPECT_EQ(lokal(state(), "haru.platzDavor"), "2");
    // Overwriting the spacing with a marker shows whether the second field writes it again;
    // comparing with 2 once more would pass either way.
    state().local().setStringVariable("haru.platzDavor", "unberührt");
    attendant.processDataField(state(), nullptr, *feld(kPemo + "Kz61"));
    EXPECT_EQ(lokal(state(), "haru.platzDavor"), "unberührt");

    // Without the global variable the default has to apply, and entering a repetition area makes
    // the spacing due again, so Kz61 now gets 5 and not 2.
    state().global().removeVariable("layout.pdf.zeilenabstand.erstesFeldImBlock");
    attendant.setMziBereich(state(), nullptr, 3);
    EXPECT_EQ(lokal(state(), "mzibereich.aktuellerMZI"), "3");
    attendant.processDataField(state(), nullptr, *feld(kPemo + "Kz61"));
    EXPECT_EQ(lokal(state(), "haru.platzDavor"), "5");
    EXPECT_TRUE(logger.contains("Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
                                "Seitenbeschreibung definiert - ignoriere und benutze Default: 5"));

    Vorlage vorlage;
    attendant.setVordruck(state(), vorlage, 1);
    attendant.setUntersachbereich(state(), nullptr, 12);
    EXPECT_EQ(lokal(state(), "vordrucknr"), "1");
    EXPECT_EQ(lokal(state(), "vordruck.name"), "neuerVordruck");
    EXPECT_EQ(lokal(state(), "untersachbereich.aktuellerUSB"), "12");

    // With no local scope there is nowhere to put the field's variables, and the attendant is
    // expected to log that it gives up.
    state().setScopeAvailable(kScopeLocal, false);
    attendant.beginIteration(state());
    attendant.processDataField(state(), nullptr, *feld(kPemo + "Kz61"));
    EXPECT_TRUE(logger.contains("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
}

TEST_F(BasicIteratorAttendantTest, TheKoluMarkComesFromTheTemplate) {
    // The item is built by hand so that it carries a reference id; the payload fields in the first
    // test expect an empty mark.
    BaseIntrusivePtr<DataItem> item(new DataItem("5", DataDescription("Kz")));
    item->setProperty(DataItemSetTARQData2::getPropertyFeldkennung(), kPemo + "Kz42");
    item->setProperty(DataItemSetTARQData2::getPropertyReferenzId(), "R1");
    DataItemDataField mitMarke(item);
    attendant.processDataField(state(), nullptr, mitMarke);
    EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_KOLUMARKIERUNG()), "");
    EXPECT_TRUE(logger.contains("Keine Definition fuer \"k_kolu_markierung\" gefunden"));
    // The same field is processed again, so the definition of the mark is the only thing that
    // changes between the empty result and K.
    state().global().setStringVariable("k_kolu_markierung", "K");
    attendant.processDataField(state(), nullptr, mitMarke);
    EXPECT_EQ(lokal(state(), getPrintOutput_VAR_FIELD_KOLUMARKIERUNG()), "K");
}

TEST_F(BasicIteratorAttendantTest, LegalFormAndReligionTexts) {
    const auto mit = [](const std::string& kennung, const std::string& wert) {
        BaseIntrusivePtr<DataItem> item(new DataItem(wert, DataDescription(kennung)));
        item->setProperty(DataItemSetTARQData2::getPropertyFeldkennung(), kennung);
        return BaseIntrusivePtr<DataField>(new DataItemDataField(item));
    };
    EXPECT_EQ(attendant.getRechtsformText(mit("/R/0100100", "35")), "Gesellschaft mit beschränkter Haftung");
    // The key is compared as it stands, so blanks around 35 make it unknown.
    EXPECT_EQ(attendant.getRechtsformText(mit("/R/0100100", " 35 ")), "Schlüssel unbekannt");
    EXPECT_EQ(attendant.getReligionText(state(), mit("/R/0100410", "20"), 2000),
              "evangelisch-reformierte Kirche Bückeburg");
    // Key 10 gives the general text until field 0100430 is added to the service below; from then
    // on its content is returned, so these two checks cannot swap places.
    EXPECT_EQ(attendant.getReligionText(state(), mit("/R/0100410", "10"), 2012), "Sonstige");
    druck.service->addDataField("0100430", mit("0100430", "Freie Gemeinde"));
    EXPECT_EQ(attendant.getReligionText(state(), mit("/R/0100410", "10"), 2012), "Freie Gemeinde");
    EXPECT_TRUE(logger.contains("Veranlagerungszeitraum fuer Religion: 2012"));

    FormatState ohneService;
    EXPECT_EQ(attendant.getReligionText(ohneService, mit("/R/0100410", "20"), 2012), "");
    EXPECT_TRUE(logger.contains("Kann Service DataSetServiceTARQData zum Zugriff auf TARQData nicht auffinden - wird "
                                "ignoriert"));
}

}  // namespace
}  // namespace tarq::print2
