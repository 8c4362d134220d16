// The fixation class over the example envelopes, read as the data-processing
// service reads them: every variable it exports for the print template, the
// plug-in's name and version, and how it numbers the senders.
#include "print/fixations/PemoVorbereitung.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/SchemaValidation.h"
#include "frame/payload/EnvelopeReader.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/ObjectFactory.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "print/PrintDaten.h"
#include "print/PrintTestUmgebung.h"
#include "runtime/data/QXMLReader.h"
#include "util/StringUtils.h"

namespace tarq::pemo {
namespace {

using plugin2::standin::ControlData;
using plugin2::standin::EnvelopeRequest;
using plugin2::standin::HostEnvironment;
using print2::SimplyTypedMap;
using Variablen = std::map<std::string, std::string>;

std::string example(const std::string& name) {
    return testsupport::readFile(std::string(PEMO_SOURCE_DIR) + "/examples/" + name);
}

// The fixation element's variables of the built-in print template.
SimplyTypedMap vorlagenParameter() {
    // The two adjacent literals of the optional list form one string, so the comma that ends the
    // first one separates Kz90 from Kz91's predecessor list and must stay. An optional field that
    // the envelope lacks gives no export: the one-block example yields only Kz86.
    return {
        {"feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"},
        {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
        {"prefix.steuernummer", "Steuernummer "},
        {"prefix.programmversion", "gedruckt mit MIRTAK:"},
        {"stpfl.name.optional", "ja"},
        {"feldvariablen.feldids", "/Anmeldungssteuern/Steuerfall/Pemo/Kz86"},
        {"feldvariablen.feldids.optional",
         "/Anmeldungssteuern/Steuerfall/Pemo/Kz10,/Anmeldungssteuern/Steuerfall/Pemo/Kz90,"
         "/Anmeldungssteuern/Steuerfall/Pemo/Kz91"},
        {"prefix.feldvariablen", "export.feld."},
        {"absender.prefix.telefonnr", "Telefon: "},
        {"absender.prefix.email", "E-Mail: "},
        {"absender.datenlieferant.ueberschrift", "Übermittelt von:"},
        {"absender.unternehmer.ueberschrift", "Im Auftrag von:"},
        {"absender.berater.ueberschrift", "Bei Rückfragen wenden Sie sich bitte an:"},
    };
}

// Order matters in each test: SetUp fills the order data and the lookup tables, the test adjusts
// them through `auftrag` and `parameter`, then `lese` reads the envelope and `fixiere` runs once
// per block. `lese` gives the control data away, so it is called once per test.
class PemoVorbereitungTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostEnvironment::instance().setLogger(&logger);
        auto control = std::make_unique<ControlData>();
        // The raw pointer is taken before ownership moves to `control_` and later into the
        // request, so tests can still change and pass on the same control data.
        auftrag = control.get();
        auftrag->vorschau = 1;
        // The stamp is year, month, day, hour, minute and second without separators; the exports
        // split it into "15.02.2023" and "13:45:01".
        auftrag->transfer.zeitstempel = "20230215134501";
        auftrag->transfer.hashCode = "a1b2c3";
        auftrag->transfer.herstellerId = "74931";
        control_ = std::move(control);
        // The key is the 13-digit number from the envelope and the value its printed form. The tax
        // office table is keyed by the first four digits, 1121, and its two parts are exported
        // joined by a blank: "Berlin Mitte/Tiergarten".
        parameter.steuernummern["1121081508150"] = "21/815/08150";
        parameter.finanzaemter["1121"] = {"Berlin", "Mitte/Tiergarten"};
    }
    // The host environment outlives the fixture and holds only a pointer to its logger, so the
    // pointer must be reset before the logger member is destroyed.
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    // Reads the envelope as the service's read operation does.
    wru2::WRUNutzdatenListe& lese(const std::string& envelope) {
        request = std::make_unique<EnvelopeRequest>(envelope, std::move(control_));
        mirtakrules_51_0::QXMLReader reader(true);
        // EXPECT is used here because the fatal ASSERT macros only compile in functions that
        // return void, and this helper returns a reference.
        EXPECT_EQ(wru2::readNutzdaten(&host, *request, &reader, false), 0u);
        auto* liste = dynamic_cast<wru2::WRUNutzdatenListe*>(request->getNutzdaten());
        EXPECT_NE(liste, nullptr);
        return *liste;
    }

    struct Ergebnis {
        Variablen exports;
        std::string pluginName, pluginVersion, signiert, betriebsmodus;
    };
    // One fixation call for block `i`, made through the object factory as the engine does.
    Ergebnis fixiere(wru2::WRUNutzdatenListe& liste, std::size_t i, int druckmodus) {
        // The block index and the number of blocks go in together. The name "out.pdf" does not
        // appear in the expected exports, where the fixation builds a file name of its own.
        PrintDaten daten(liste.at(i), static_cast<std::int32_t>(i), static_cast<std::int32_t>(liste.size()),
                         &validator, auftrag, "out.pdf", &parameter);
        testing::DruckZustand druck(&daten);
        druck.state.global().setIntVariable(print2::getTARQPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
        // Only the first three parts reach the printed program version: "3, 1, 0, 7" becomes
        // "TARQ-Print 3.1.0", just as the plug-in's "41, 2, 4, 0" becomes "41.2.4".
        druck.state.global().setStringVariable("tarq.print.tarqPrintVersion", "3, 1, 0, 7");
        print2::ObjectFactory factory;
        factory.registerClass<PemoVorbereitung>("PemoVorbereitung");
        const auto objekt = factory.createObject("PemoVorbereitung");
        // The pointer is only another view of `objekt`, which therefore has to stay in scope until
        // the call to `fixate` is done.
        auto* fixierung = dynamic_cast<print2::FormatFixationExternalClass*>(objekt.get());
        EXPECT_NE(fixierung, nullptr);
        SimplyTypedMap exports;
        fixierung->fixate(druck.state, objekt, vorlagenParameter(), exports);
        // The four strings start empty and are filled from the global scope below, because the
        // fixation stores these values as global variables and not in the export map.
        Ergebnis e{exports.getEntries(), {}, {}, {}, {}};
        const auto& global = druck.state.global();
        global.getStringVariable("tarq.print.PluginName", e.pluginName);
        global.getStringVariable("tarq.print.PluginVersion", e.pluginVersion);
        global.getStringVariable("export.steuerfall.istSigniert", e.signiert);
        global.getStringVariable("export.tarqprint.betriebsmodus", e.betriebsmodus);
        return e;
    }

    plugin2::standin::RecordingLogger logger;
    plugin2::standin::HostObject host;
    std::unique_ptr<EnvelopeRequest> request;
    // Filled by SetUp and empty once `lese` has moved it into the request.
    std::unique_ptr<ControlData> control_;
    ControlData* auftrag = nullptr;
    testing::MetaValidator validator;
    testing::DruckParameter parameter;
};

TEST_F(PemoVorbereitungTest, ExportsEveryVariableOfTheOneBlockExample) {
    auto& liste = lese(example("pemo_2023_ein_block.xml"));
    const Ergebnis e = fixiere(liste, 0, print2::kPrintModePreview);
    // The whole map is compared, so one variable too many fails the test just like a missing one,
    // and a variable exported with an empty value still has to be listed. The preview file name is
    // made of the year 2023, the tax number 1121081508150 and "_Preview.pdf".
    const Variablen erwartet = {
        {"datensatz.testmerker", ""},
        {"export.absender.1.name", "Lohnbüro Müller"},
        {"export.absender.1.plzort", "10115 Berlin"},
        {"export.absender.1.strasseMitHausNr", "Hauptstraße 1"},
        {"export.absender.1.ueberschrift", "Übermittelt von:"},
        // A Bezeichnung without a Name keeps its blank.
        {"export.absender.2.name", "Bäckerei Groß GmbH "},
        {"export.absender.2.plzort", "10115 Berlin"},
        {"export.absender.2.strasseMitHausNr", "Marktplatz 12"},
        {"export.absender.2.ueberschrift", "Im Auftrag von:"},
        {"export.anmeldungszeitraum", "Januar 2023"},
        {"export.druckmodus", "PREVIEW"},
        {"export.druckmodus.hinweis", "*** Vorschau ***"},
        {"export.feld./Anmeldungssteuern/Steuerfall/Pemo/Kz86", "3"},
        {"export.hashcode", "a1b2c3"},
        {"export.meta.copyright", ""},
        {"export.meta.datenuebermittlung.datum", "15.02.2023"},
        {"export.meta.datenuebermittlung.zeit", "13:45:01"},
        {"export.meta.finanzamtname", "Berlin Mitte/Tiergarten"},
        {"export.meta.programmversion", "gedruckt mit TARQ-Print 3.1.0/Pemo_2023 41.2.4"},
        {"export.meta.unterfallart", "64"},
        {"export.steuerfall.anmeldetyp", "64"},
        {"export.steuerfall.istTestfall", "nein"},
        {"export.steuernamen", ""},
        {"export.steuernummer", "Steuernummer 21/815/08150"},
        {"tarqprint.output.filename", "20231121081508150_Preview.pdf"},
    };
    EXPECT_EQ(e.exports, erwartet);
    EXPECT_EQ(e.pluginName, "checkPemo_2023");
    EXPECT_EQ(e.pluginVersion, "41, 2, 4, 0");
    EXPECT_EQ(e.signiert, "nein");
    EXPECT_EQ(e.betriebsmodus, "client");
}

TEST_F(PemoVorbereitungTest, ExportsThePeriodAndFieldsOfEachBlockOfTheThreeBlockExample) {
    // These changes must come before `lese` and `fixiere`, since they replace the preview defaults
    // of SetUp. Together with the live print mode passed below they describe a real, signed
    // transfer.
    auftrag->vorschau = 0;
    auftrag->transfer.dateinamenTeil = "_LStA_";
    auftrag->transfer.signiert = true;
    auto& liste = lese(example("pemo_2023_drei_bloecke.xml"));
    // A fatal check, because the loop uses the block index to read from `zeitraeume`, which holds
    // exactly three entries.
    ASSERT_EQ(liste.size(), 3u);
    const std::vector<std::string> zeitraeume = {"Januar 2023", "Februar 2023", "März 2023"};
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Ergebnis e = fixiere(liste, i, print2::kPrintModeLive);
        // Returns a marker for an absent name, so that the checks can tell a variable that was
        // never exported from one exported as an empty string. Sender 2 needs both: its postcode
        // line is "" while its street line is "<fehlt>".
        const auto wert = [&e](const std::string& name) {
            const auto it = e.exports.find(name);
            return it == e.exports.end() ? std::string("<fehlt>") : it->second;
        };
        EXPECT_EQ(wert("export.anmeldungszeitraum"), zeitraeume[i]) << i;
        // The name part from the transfer data stands between year and tax number: "2023",
        // "_LStA_", "1121081508150", ".pdf". It has no block number, so all three blocks give the
        // same name.
        EXPECT_EQ(wert("tarqprint.output.filename"), "2023_LStA_1121081508150.pdf") << i;
        EXPECT_EQ(wert("export.druckmodus"), "LIVE") << i;
        EXPECT_EQ(wert("export.druckmodus.hinweis"), " ") << i;
        // An employer with a place but no postcode: an empty postcode line, no street line.
        EXPECT_EQ(wert("export.absender.2.plzort"), "") << i;
        EXPECT_EQ(wert("export.absender.2.strasseMitHausNr"), "<fehlt>") << i;
        EXPECT_EQ(wert("export.absender.3.name"), "<fehlt>") << i;
        // Kz10 is one of the optional fields and is exported for the third block only; the other
        // two go through without it.
        EXPECT_EQ(wert("export.feld./Anmeldungssteuern/Steuerfall/Pemo/Kz10"), i == 2 ? "1" : "<fehlt>") << i;
        EXPECT_EQ(e.signiert, "ja") << i;
    }
}

TEST_F(PemoVorbereitungTest, AnAdviserWithoutEmployerBecomesTheSecondSender) {
    std::string envelope = example("pemo_2023_ein_block.xml");
    // The employer element is renamed in the text of the envelope. Opening and closing tags need a
    // replacement each, since "<Unternehmer>" does not match inside "</Unternehmer>", and renaming
    // only one would leave the XML malformed.
    envelope = util::replaceAll(envelope, "<Unternehmer>", "<Berater>");
    envelope = util::replaceAll(envelope, "</Unternehmer>", "</Berater>");
    // The company name gives way to a first name, a last name and a telephone number, which lets
    // the test see the joined "Erika Muster" and the "Telefon: " prefix. No e-mail address is
    // added, so no e-mail variable is expected.
    envelope = util::replaceAll(envelope, "<Bezeichnung>Bäckerei Groß GmbH</Bezeichnung>",
                                "<Vorname>Erika</Vorname><Name>Muster</Name><Telefon>030 1234</Telefon>");
    auto& liste = lese(envelope);
    const Ergebnis e = fixiere(liste, 0, print2::kPrintModePreview);
    // The map is sorted by name, so the range from "export.absender.2." up to "export.absender.3"
    // cuts out the second sender's variables, and an unexpected extra one would show up in the
    // comparison.
    const Variablen zweiter(e.exports.lower_bound("export.absender.2."), e.exports.lower_bound("export.absender.3"));
    const Variablen erwartet = {
        {"export.absender.2.name", "Erika Muster"},
        {"export.absender.2.plzort", "10115 Berlin"},
        {"export.absender.2.strasseMitHausNr", "Marktplatz 12"},
        {"export.absender.2.telefonnr", "Telefon: 030 1234"},
        {"export.absender.2.ueberschrift", "Bei Rückfragen wenden Sie sich bitte an:"},
    };
    EXPECT_EQ(zweiter, erwartet);
    // Senders are numbered without gaps: with no employer present the adviser takes number 2 and
    // number 3 stays unused.
    EXPECT_EQ(e.exports.count("export.absender.3.ueberschrift"), 0u);
}

TEST_F(PemoVorbereitungTest, AMissingPeriodAndAnUnconvertibleTaxNumber) {
    std::string envelope = example("pemo_2023_ein_block.xml");
    // Without a period the export falls back to the whole year, "Kalenderjahr 2023", instead of
    // "Januar 2023".
    envelope = util::replaceAll(envelope, "<Zeitraum>01</Zeitraum>", "");
    // Empty tables make both lookups fail, and the two failures end differently: the tax number is
    // left out of the exports, while the tax office name is replaced by its number, 1121. Each one
    // leaves a log message.
    parameter.steuernummern.clear();
    parameter.finanzaemter.clear();
    auto& liste = lese(envelope);
    const Ergebnis e = fixiere(liste, 0, print2::kPrintModePreview);
    EXPECT_EQ(e.exports.at("export.anmeldungszeitraum"), "Kalenderjahr 2023");
    EXPECT_EQ(e.exports.count("export.steuernummer"), 0u);
    EXPECT_EQ(e.exports.at("export.meta.finanzamtname"), "1121");
    EXPECT_TRUE(logger.contains("Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
    EXPECT_TRUE(logger.contains("Kann Namen fuer Finanzamt mit Nr=1121 nicht ermitteln - vermerke Nummer"));
}

// Three incomplete states are tried on one fixation object and one export map. Each must leave the
// map empty, so a value written by an earlier step would also fail the later checks.
TEST_F(PemoVorbereitungTest, WithoutServicePrintDataOrGlobalVariables) {
    PemoVorbereitung fixierung;
    SimplyTypedMap exports;
    {
        print2::FormatState ohneService;
        fixierung.fixate(ohneService, nullptr, vorlagenParameter(), exports);
        std::string name;
        EXPECT_FALSE(ohneService.global().getStringVariable("tarq.print.PluginName", name));
        EXPECT_TRUE(exports.getEntries().empty());
        // Has to be checked before the next block, which makes the fixation write to the same
        // logger. Without the service the call ends silently.
        EXPECT_TRUE(logger.lines().empty());
    }
    {
        testing::DruckZustand ohneDaten(nullptr);
        fixierung.fixate(ohneDaten.state, nullptr, vorlagenParameter(), exports);
        std::string name;
        // The plug-in's name is set before the print data is looked at, so it is there even though
        // the call then stops with a log message and exports nothing.
        EXPECT_TRUE(ohneDaten.state.global().getStringVariable("tarq.print.PluginName", name));
        EXPECT_EQ(name, "checkPemo_2023");
        EXPECT_TRUE(exports.getEntries().empty());
        EXPECT_TRUE(logger.contains("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
    }
    auto& liste = lese(example("pemo_2023_ein_block.xml"));
    PrintDaten daten(liste.at(0), 0, 1, &validator, auftrag, "out.pdf", &parameter);
    testing::DruckZustand ohneGlobale(&daten);
    // Service and print data are both present here, so the missing global scope is the only reason
    // left for the call to fail. Unlike the two cases above it ends in an exception.
    ohneGlobale.state.setScopeAvailable(print2::kScopeGlobal, false);
    try {
        fixierung.fixate(ohneGlobale.state, nullptr, vorlagenParameter(), exports);
        // Reached only if `fixate` returns normally; FAIL then records the failure and leaves the
        // test.
        FAIL() << "no exception";
    } catch (const print2::PrintException& e) {
        // Message, source name and line are compared as fixed values carried by the exception, so
        // changing any of them where it is thrown breaks this test.
        EXPECT_EQ(e.getMessage(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
        EXPECT_EQ(e.getSourceFile(), "print\\fixations\\BaseFixation2");
        EXPECT_EQ(e.getLine(), 111);
    }
    EXPECT_TRUE(exports.getEntries().empty());
}

}  // namespace
}  // namespace tarq::pemo
