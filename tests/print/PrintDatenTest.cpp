// The print view over the example payload and the data type's own metadata: values,
// field properties, Kennzahl texts, display texts, first occurrences, unique names.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/payload/WRUIdentifier.h"
#include "frame/payload/WRUQErklDaten.h"
#include "generated/Meta_tarq_pemo_2023.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/HostEnvironment.h"
#include "host/IPrintDatenIterator.h"
#include "print/AbortPrintException.h"
#include "print/PrintDaten.h"
#include "print/PayloadAusXml.h"
#include "print/PrintTestUmgebung.h"
#include "runtime/control/IWRValidator.h"

namespace tarq::pemo {
namespace {

using wru2::WRUIdentifier;

const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

using testing::MetaValidator;

// Addresses the first occurrence with an index for each level, as in
// /Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz09[1]. The values of the example payload are
// stored under this form.
WRUIdentifier erste(const std::string& pfad) { return WRUIdentifier(pfad, wru2::IndexJeEbene::Ja); }

// Every test reads the payload anew, because building a view may rewrite the block and some tests
// add values or references to it.
class PrintDatenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reading comes before the logger is attached, so the recorded lines start with what the
        // view itself reports.
        testing::lesePayload(PEMO_TEST_DATA "/frame/pemo_payload.xml", block_);
        plugin2::standin::HostEnvironment::instance().setLogger(&logger_);
    }
    // The environment is shared by all tests of the process and must not keep a pointer to a
    // logger that is destroyed with the fixture.
    void TearDown() override { plugin2::standin::HostEnvironment::instance().setLogger(nullptr); }

    // The view works on block_ itself, so later changes to the block show through it. The
    // validator may be null, in which case there is no metadata to answer from.
    PrintDaten view(mirtakrules_51_0::IWRValidator* validator) {
        return PrintDaten(block_, 1, 3, validator, nullptr, "out/lohn_T1.pdf", nullptr);
    }

    wru2::WRUQErklDaten block_;
    MetaValidator validator_{&tarq_pemo_2023::Meta_tarq_pemo_2023::instanz()};
    plugin2::standin::RecordingLogger logger_;
};

TEST_F(PrintDatenTest, AnswersValuesAndFieldPropertiesOfTheExamplePayload) {
    struct Fall {
        const char* was;
        std::string pfad;
        std::string wert;
        std::string feldtyp;
        std::string format;
        int nachkommastellen;
        std::string sachbereich;
        std::string kennzahl;
    };
    // Decimals are -1 where they do not apply and 0 for whole numbers, but also 0 for a field
    // without metadata, so 0 alone does not prove a number. The pattern is filled for dates only.
    // The key figure drops its leading zero, so Kz09 gives "9", and fields without one leave both
    // texts empty.
    const std::vector<Fall> faelle = {
        {"a key-figure text field", kPemo + "Kz09", "74931", "String", "", -1, "11", "9"},
        {"a yes box", kPemo + "Kz10", "1", "Ja", "", -1, "11", "10"},
        {"a money amount with cents", kPemo + "Kz42", "1234.56", "GeldBetragMitCent", "", 2, "11", "42"},
        {"a negative amount", kPemo + "Kz61", "-12.30", "GeldBetragMitCent", "", 2, "11", "61"},
        {"a whole number", kPemo + "Kz86", "3", "Zahl", "", 0, "11", "86"},
        {"a year", kPemo + "Jahr", "2023", "Datum", "JJJJ", -1, "", ""},
        {"an enumeration", kPemo + "Zeitraum", "01", "Enumeration", "", -1, "", ""},
        {"a predefined type", kPemo + "Steuernummer", "1121081508150", "Steuernummer", "", -1, "", ""},
        {"a date with its pattern", "/Anmeldungssteuern/Erstellungsdatum", "20230210", "Datum", "JJJJMMTT", -1, "",
         ""},
        {"an umlaut text", "/Anmeldungssteuern/DatenLieferant/Name", "Lohnbüro Müller", "String", "", -1, "", ""},
        {"a field the payload lacks", kPemo + "Kz83_fehlt", "", "", "", 0, "", ""},
    };
    const PrintDaten daten = view(&validator_);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const WRUIdentifier id = erste(fall.pfad);
        EXPECT_EQ(daten.getWert(id), fall.wert);
        EXPECT_EQ(daten.getFeldtyp(id), fall.feldtyp);
        EXPECT_EQ(daten.getFormat(id), fall.format);
        EXPECT_EQ(daten.getNachkommastellen(id), fall.nachkommastellen);
        EXPECT_EQ(daten.getIndexFeldName(id), fall.sachbereich);
        EXPECT_EQ(daten.getIndexFeldWert(id), fall.kennzahl);
        EXPECT_EQ(daten.getFeldName(id), fall.pfad);
    }
    EXPECT_EQ(daten.getSonderdruck(erste(kPemo + "Kz09")), "");
    EXPECT_EQ(daten.getIndizierterPfad(erste(kPemo + "Kz09")),
              "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz09[1]");
}

TEST_F(PrintDatenTest, TheBlockOfADataTypeWithoutIndexFieldsStaysAsRead) {
    // Has to be a copy taken before the view exists, since the constructor is what could renumber
    // the block.
    const auto vorher = block_.getWerte();
    const PrintDaten daten = view(&validator_);
    EXPECT_EQ(block_.getWerte(), vorher);
    EXPECT_TRUE(daten.isA12DV());
    // createIterator returns a raw pointer that the caller owns.
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(daten.createIterator());
    std::size_t anzahl = 0;
    for (; it->hasNext(); it->next()) {
        ++anzahl;
    }
    EXPECT_EQ(anzahl, vorher.size());
}

TEST_F(PrintDatenTest, ShowsEnumerationKeysByTheirDisplayTexts) {
    const PrintDaten daten = view(&validator_);
    const std::string zeitraum = kPemo + "Zeitraum";
    EXPECT_EQ(daten.getOberflaechenwert(zeitraum, "03"), "März");
    EXPECT_EQ(daten.getOberflaechenwert(zeitraum, "41"), "I. Kalendervierteljahr");
    // The bare field name finds the same enumeration as the full path.
    EXPECT_EQ(daten.getOberflaechenwert("Zeitraum", "19"), "Kalenderjahr");
    // Confirms that successful lookups log nothing, so the lines read below come from the failing
    // ones.
    EXPECT_TRUE(logger_.lines().empty());

    // A key outside the enumeration is shown as it is, with a line of level 3. A field that is no
    // enumeration, further down, also gives its value back, but with the milder level 2.
    EXPECT_EQ(daten.getOberflaechenwert(zeitraum, "99"), "99");
    EXPECT_EQ(logger_.lines().back(),
              (plugin2::standin::RecordingLogger::Line{3, "Schluesselwert '99' ist fuer " + zeitraum +
                                                              " nicht definiert"}));
    EXPECT_EQ(daten.getOberflaechenwert(kPemo + "Kz42", "1234.56"), "1234.56");
    EXPECT_EQ(logger_.lines().back(),
              (plugin2::standin::RecordingLogger::Line{
                  2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + kPemo + "Kz42"}));
}

// In "/_intern/Feld" the character after the slash is the underscore, which suppresses the report;
// "/Unbekannt" has a letter there and is logged. The answers are the same empty ones in both
// cases.
TEST_F(PrintDatenTest, ReportsFieldsWithoutMetadataUnlessTheirSecondCharacterIsAnUnderscore) {
    const PrintDaten daten = view(&validator_);
    EXPECT_EQ(daten.getOberflaechenwert("/Unbekannt", "x"), "x");
    EXPECT_EQ(logger_.lines().back(),
              (plugin2::standin::RecordingLogger::Line{3, "Meta-Informationen zum Feld /Unbekannt nicht gefunden"}));
    // Emptied so that the last check covers only the two queries on the underscore path.
    logger_.clear();
    EXPECT_EQ(daten.getFeldtyp(erste("/_intern/Feld")), "");
    EXPECT_EQ(daten.getNachkommastellen(erste("/_intern/Feld")), 0);
    EXPECT_TRUE(logger_.lines().empty());
}

// With the flag set, both Kennzahl texts become empty while value and field type still answer.
// Clearing it brings the texts back, so they are suppressed per query and not lost.
TEST_F(PrintDatenTest, TheStatusFlagSilencesOnlyTheKennzahlTexts) {
    PrintDaten daten = view(&validator_);
    const WRUIdentifier kz09 = erste(kPemo + "Kz09");
    daten.setStatus(true);
    EXPECT_EQ(daten.getIndexFeldName(kz09), "");
    EXPECT_EQ(daten.getIndexFeldWert(kz09), "");
    EXPECT_EQ(daten.getWert(kz09), "74931");
    EXPECT_EQ(daten.getFeldtyp(kz09), "String");
    daten.setStatus(false);
    EXPECT_EQ(daten.getIndexFeldWert(kz09), "9");
}

TEST_F(PrintDatenTest, FindsOnlyTheFirstOccurrenceOfAPath) {
    // The last index belongs to the field itself, so the block gets a second Kz23 without a first.
    // A search that ignored the indices would wrongly find it.
    const WRUIdentifier zweite(kPemo + "Kz23", {1, 1, 1, 2});
    block_.addWert(&zweite, "1");
    const PrintDaten daten = view(&validator_);
    EXPECT_TRUE(daten.findeWert(kPemo + "Kz09"));
    EXPECT_FALSE(daten.findeWert(kPemo + "Kz23"));
    // This lookup needs the full path; bare names go through getPfadName and getEindeutigenWert.
    EXPECT_FALSE(daten.findeWert("Kz09"));

    std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
    // On failure the iterator stays null, so the return value has to be checked before it is used.
    EXPECT_FALSE(daten.createIteratorAb(kPemo + "Kz23", it));
    EXPECT_EQ(it, nullptr);
    ASSERT_TRUE(daten.createIteratorAb(kPemo + "Kz83", it));
    ASSERT_TRUE(it->hasNext());
    EXPECT_EQ(it->getIdentifier()->getPfad(), kPemo + "Kz83");
    EXPECT_EQ(it->getWert(), "1222.26");
    // The walk is not limited to the path it started from: after Kz83 it goes on with the block's
    // next value.
    it->next();
    EXPECT_EQ(it->getIdentifier()->getPfad(), kPemo + "Kz86");
}

// Both ways the print engine walks the values hand out the block's own address of an
// entry, which outlives the iterators that handed it out.
TEST_F(PrintDatenTest, EveryPrintWalkHandsOutTheSameLastingAddresses) {
    const PrintDaten daten = view(&validator_);
    // Filled from an iterator that is destroyed at the end of its scope, so every later access
    // through these pointers depends on the addresses belonging to the block.
    std::vector<const plugin2::iface::IPrintIdentifier*> alle;
    {
        const std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(daten.createIterator());
        for (; it->hasNext(); it->next()) alle.push_back(it->getIdentifier());
    }
    // Guards the later use of front() and makes sure there is more than one address to tell apart.
    ASSERT_GT(alle.size(), 2u);
    const plugin2::iface::IPrintIdentifier* kz83 = nullptr;
    {
        std::shared_ptr<plugin2::iface::IPrintDatenIterator> ab;
        ASSERT_TRUE(daten.createIteratorAb(kPemo + "Kz83", ab));
        kz83 = ab->getIdentifier();
        ab->next();
        // Moving on must give another object. If the iterator refilled one buffer, kz83 would
        // silently change to the next path.
        EXPECT_NE(ab->getIdentifier(), kz83);
    }
    // Compares pointers, not paths, so an equal copy of the address would not pass.
    EXPECT_NE(std::find(alle.begin(), alle.end(), kz83), alle.end()) << "the object the full walk handed out";
    EXPECT_EQ(kz83->getPfad(), kPemo + "Kz83");
    EXPECT_EQ(daten.getWert(*kz83), "1222.26");
    // Checked after both walks are over: with a reused buffer the first pointer would by now show
    // the last path.
    EXPECT_EQ(alle.front()->getPfad(), block_.getWerte().begin()->first.getPfad());
}

TEST_F(PrintDatenTest, ReadsFieldsByTheirUniqueNames) {
    const PrintDaten daten = view(&validator_);
    // The preset text shows what a call does to its output: a hit replaces it, and a miss, further
    // down, leaves it alone.
    std::string pfad = "unverändert";
    EXPECT_TRUE(daten.getPfadName("Kz42", pfad));
    EXPECT_EQ(pfad, kPemo + "Kz42");
    EXPECT_EQ(daten.getEindeutigenWert("Kz42"), "1234.56");
    // Kz23 is known to the metadata but has no value in the payload, which gives an empty text. A
    // name that does not resolve throws instead.
    EXPECT_EQ(daten.getEindeutigenWert("Kz23"), "");

    pfad = "unverändert";
    EXPECT_FALSE(daten.getPfadName("KeinFeld", pfad));
    EXPECT_EQ(pfad, "unverändert");
    // Caught by hand because the texts of the exception are compared too; FAIL reports the case
    // where nothing is thrown.
    try {
        daten.getEindeutigenWert("KeinFeld");
        FAIL() << "no exception";
    } catch (const AbortPrintException& e) {
        EXPECT_EQ(e.getMessage(), "Feld \"KeinFeld\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
        EXPECT_STREQ(e.what(), e.getMessage().c_str());
        // The place in brackets is part of the compared text, so it has to match to the character.
        EXPECT_EQ(e.getExceptionStack(), e.getMessage() + " [print\\PrintDaten:768]");
    }
}

TEST_F(PrintDatenTest, HandsOutTheBlockItsPlaceAndItsReceiptReferences) {
    const WRUIdentifier kz09 = erste(kPemo + "Kz09");
    // Built before the reference is added, so the later answers show that the view reads the block
    // at the time of the query.
    PrintDaten ohneKolu = view(&validator_);
    EXPECT_FALSE(ohneKolu.hasKoluDaten());
    block_.getKoluDaten().setReferenzId(&kz09, "R-7");
    EXPECT_TRUE(ohneKolu.hasKoluDaten());
    EXPECT_EQ(ohneKolu.getReferenzId(kz09), "R-7");
    // One reference makes the block count as having receipt data, yet fields without their own
    // still answer with an empty text.
    EXPECT_EQ(ohneKolu.getReferenzId(erste(kPemo + "Kz10")), "");
    EXPECT_EQ(ohneKolu.getNutzdatenblock(), &block_);
    EXPECT_EQ(ohneKolu.getBlockIndex(), 1);
    EXPECT_EQ(ohneKolu.getAnzahlBloecke(), 3);
    EXPECT_EQ(ohneKolu.getPdfDateiname(), "out/lohn_T1.pdf");
    EXPECT_EQ(ohneKolu.getAuftrag(), nullptr);
    EXPECT_FALSE(ohneKolu.reserved12());
    EXPECT_FALSE(ohneKolu.reserved13());
}

TEST_F(PrintDatenTest, WithoutAValidatorAnswersFromTheValuesAlone) {
    const PrintDaten daten = view(nullptr);
    // Values come straight from the block and need no metadata, while types and unique names do.
    // That is why Kz09 has a value here but no type, and why its bare name cannot be resolved
    // although the field is present.
    EXPECT_EQ(daten.getWert(erste(kPemo + "Kz09")), "74931");
    EXPECT_EQ(daten.getFeldtyp(erste(kPemo + "Kz09")), "");
    EXPECT_FALSE(daten.isA12DV());
    // Without the metadata's A12DV flag the first occurrence has two indices.
    EXPECT_FALSE(daten.findeWert(kPemo + "Kz09"));
    std::string pfad;
    EXPECT_FALSE(daten.getPfadName("Kz09", pfad));
    EXPECT_THROW(daten.getEindeutigenWert("Kz09"), AbortPrintException);
}

TEST_F(PrintDatenTest, TheEnginesDataFieldsAnswerFromTheView) {
    PrintDaten daten = view(&validator_);
    // The service gets only a pointer to the view, so the view has to be declared first and
    // outlive it.
    const print2::DataSetServiceTARQDataImpl service(&daten);
    print2::BaseIntrusivePtr<print2::DataField> feld;
    // Kz23 has no value in the payload, so no data field is made for it even though the metadata
    // know it.
    EXPECT_FALSE(service.findDataField(kPemo + "Kz23", feld));
    ASSERT_TRUE(service.findDataField(kPemo + "Kz42", feld));
    EXPECT_EQ(feld->getKennung(), kPemo + "Kz42");
    EXPECT_EQ(feld->getWert(), "1234.56");
    EXPECT_EQ(feld->getFeldformat(), "GeldBetragMitCent");
    EXPECT_EQ(feld->getVordefinierterTyp(), "");
    EXPECT_EQ(feld->getNachkommastellen(), 2);
    EXPECT_TRUE(feld->hasKennzahl());
    EXPECT_EQ(feld->getKennzahl(), "42");
    EXPECT_EQ(feld->getSachbereich(), "11");
    // No receipt reference was set on this block, so the field carries no mark.
    EXPECT_FALSE(feld->hasKoluMarkierung());
    ASSERT_TRUE(service.findDataField(kPemo + "Steuernummer", feld));
    // A predefined type shows up here as well as in the field type, whereas the amount above
    // leaves this text empty.
    EXPECT_EQ(feld->getVordefinierterTyp(), "Steuernummer");
    EXPECT_FALSE(feld->hasKennzahl());
}

}  // namespace
}  // namespace tarq::pemo
