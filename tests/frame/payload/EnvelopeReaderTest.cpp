/*
 * Checks readNutzdaten from the envelope text down to field addresses, result codes, log lines and
 * progress reports. The fixture wraps a text in an EnvelopeRequest, passes it on with a payload
 * reader and then inspects the block list found in the request. Logger, level query and progress
 * records live in the process-wide HostEnvironment, so the fixture prepares them before each test
 * and takes the logger out afterwards. The thread tests do without the fixture: they first read in
 * a single thread to get the expected values, then compare what several threads see, on separate
 * requests and on one shared block.
 */
#include "frame/payload/EnvelopeReader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/PluginExports.h"
#include "frame/SchemaValidation.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/payload/WRUQErklDaten.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"
#include "host/IPrintDatenIterator.h"
#include "host/IPrintIdentifier.h"
#include "runtime/control/XMLException.h"
#include "runtime/data/QXMLReader.h"
#include "util/xml/XmlParser.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::EnvelopeRequest;
using plugin2::standin::HostEnvironment;
using plugin2::standin::HostObject;
using plugin2::standin::ProgressReport;
using plugin2::standin::RecordingLogger;

using testsupport::readFile;

std::string example(const std::string& name) { return readFile(std::string(PEMO_SOURCE_DIR) + "/examples/" + name); }

// Every value of a block as "path [indices] usb = value", in the block's order.
std::vector<std::string> felder(const WRUDaten& block) {
    std::vector<std::string> zeilen;
    // One line per value. Address /R/A with indices 1 and 1, usb -2 and value x gives "/R/A [1,1]
    // -2 = x"; the comma is put before every index but the first.
    for (const auto& [adresse, wert] : block.getWerte()) {
        std::string zeile = adresse.getPfad() + " [";
        for (std::size_t k = 0; k < adresse.getIndizes().size(); ++k)
            zeile += (k ? "," : "") + std::to_string(adresse.getIndizes()[k]);
        zeilen.push_back(zeile + "] " + std::to_string(adresse.getUsb()) + " = " + wert);
    }
    return zeilen;
}

// One read through the envelope reader with the frame's payload reader, the
// host's log at level 4 and its progress reports recorded.
class EnvelopeReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        logger.threshold = 0;
        HostEnvironment::instance().setLogger(&logger);
        HostEnvironment::instance().setLogLevelQuery(&logger);
        // The tests compare the complete list of reports, so those of an earlier test have to go
        // first.
        HostEnvironment::instance().clearProgress();
    }
    void TearDown() override {
        // Runs after failing reads too, so a path that leaves early without releasing the progress
        // object shows up here.
        EXPECT_EQ(HostEnvironment::instance().openObjects(), 0) << "the progress object is released";
        // Both pointers refer to the logger member, which dies with the fixture.
        HostEnvironment::instance().setLogger(nullptr);
        HostEnvironment::instance().setLogLevelQuery(nullptr);
    }

    // Replaces the request of the read before. Pointers and references taken from liste() belong
    // to that older request and must not be used after another call.
    ResultCode lese(const std::string& envelope, mirtakrules_51_0::IXMLReader* reader, bool qxml = false) {
        request = std::make_unique<EnvelopeRequest>(envelope);
        return readNutzdaten(&host, *request, reader, qxml);
    }
    // The payload reader is a local that is gone when this returns, so the blocks examined
    // afterwards can't depend on it.
    ResultCode lese(const std::string& envelope) {
        mirtakrules_51_0::QXMLReader reader(true);
        return lese(envelope, &reader);
    }
    // Gives null both when the request holds no list and when it holds one of another type, so
    // tests check the result before using it. A call to lese must come first, as request is empty
    // until then.
    const WRUNutzdatenListe* liste() const { return dynamic_cast<const WRUNutzdatenListe*>(request->getNutzdaten()); }
    // Keeps the level 4 lines in logging order and leaves out those of other levels, so tests can
    // compare the exact set of errors.
    std::vector<std::string> fehlerZeilen() const {
        std::vector<std::string> zeilen;
        for (const auto& line : logger.lines())
            if (line.level == 4) zeilen.push_back(line.text);
        return zeilen;
    }

    RecordingLogger logger;
    HostObject host;
    std::unique_ptr<EnvelopeRequest> request;
};

// Puts the text in unchanged and adds no white space. An empty argument therefore yields a
// DatenTeil start tag directly followed by its end tag, the very text that the failure test
// searches for.
std::string envelope(const std::string& datenTeil) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Mirtak xmlns=\"urn:m\"><TransferHeader version=\"11\"/>"
           "<DatenTeil>" + datenTeil + "</DatenTeil></Mirtak>";
}

// Neither argument is escaped, so a case can pass an entity reference or a CDATA section as the
// ticket and broken XML as the payload.
std::string block(const std::string& ticket, const std::string& payload) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten>" + payload +
           "</Nutzdaten></Nutzdatenblock>";
}

// The smallest payload that reads without findings, giving the single field /R/A with value x. The
// version attribute is needed: without it the reader reports versionNotSet.
const std::string kPayload = "<R version=\"1\"><A>x</A></R>";

TEST_F(EnvelopeReaderTest, OneBlockExampleReadsIntoItsHeaderValuesAndFieldAddresses) {
    ASSERT_EQ(lese(example("pemo_2023_ein_block.xml")), result::kOk) << ::testing::PrintToString(fehlerZeilen());
    ASSERT_NE(liste(), nullptr);
    ASSERT_EQ(liste()->size(), 1u);
    const WRUDaten& b = liste()->at(0);
    EXPECT_EQ(b.getBlockPfad(), "/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    EXPECT_EQ(b.getNutzdatenTicket(), "PEMO-2023-0001");
    EXPECT_EQ(b.getHeaderVersion(), "11");
    EXPECT_EQ(b.getEmpfaenger(), "1121");
    EXPECT_EQ(b.getEmpfaengerId(), "F");
    // Joining the three values checks them at once, since the sum is empty only if each part is.
    EXPECT_EQ(b.getProduktName() + b.getProduktVersion() + b.getDatenLieferant(), "");
    EXPECT_TRUE(b.getZusatzInfos().empty());
    EXPECT_EQ(b.getNutzdatenArt(), "Anmeldungssteuern");
    EXPECT_EQ(b.getNutzdatenVersion(), "2023");
    EXPECT_EQ(b.getAnhaengeVersion(), "");
    EXPECT_TRUE(b.getKoluDaten().isEmpty());
    const std::string s = "/Anmeldungssteuern/Steuerfall";
    // Values come in path order, not necessarily in the order of the payload. Each address has one
    // index per path step: two for /Anmeldungssteuern/Erstellungsdatum, four for the fields below
    // Steuerfall/Pemo.
    const std::vector<std::string> erwartet = {
        "/Anmeldungssteuern/DatenLieferant/Name [1,1,1] -2 = Lohnbüro Müller",
        "/Anmeldungssteuern/DatenLieferant/Ort [1,1,1] -2 = Berlin",
        "/Anmeldungssteuern/DatenLieferant/PLZ [1,1,1] -2 = 10115",
        "/Anmeldungssteuern/DatenLieferant/Strasse [1,1,1] -2 = Hauptstraße 1",
        "/Anmeldungssteuern/Erstellungsdatum [1,1] -2 = 20230210",
        s + "/Pemo/Jahr [1,1,1,1] -2 = 2023",
        s + "/Pemo/Kz09 [1,1,1,1] -2 = 74931",
        s + "/Pemo/Kz42 [1,1,1,1] -2 = 1234.56",
        s + "/Pemo/Kz42_lfdJahr [1,1,1,1] -2 = 1234.56",
        s + "/Pemo/Kz48 [1,1,1,1] -2 = 1234.56",
        s + "/Pemo/Kz49 [1,1,1,1] -2 = 0.00",
        s + "/Pemo/Kz61 [1,1,1,1] -2 = 98.76",
        s + "/Pemo/Kz61_lfdJahr [1,1,1,1] -2 = 98.76",
        s + "/Pemo/Kz83 [1,1,1,1] -2 = 1333.32",
        s + "/Pemo/Kz86 [1,1,1,1] -2 = 3",
        s + "/Pemo/Steuernummer [1,1,1,1] -2 = 1121081508150",
        s + "/Pemo/Zeitraum [1,1,1,1] -2 = 01",
        s + "/Unternehmer/Bezeichnung [1,1,1,1] -2 = Bäckerei Groß GmbH",
        s + "/Unternehmer/Hausnummer [1,1,1,1] -2 = 12",
        s + "/Unternehmer/Ort [1,1,1,1] -2 = Berlin",
        s + "/Unternehmer/PLZ [1,1,1,1] -2 = 10115",
        s + "/Unternehmer/Str [1,1,1,1] -2 = Marktplatz",
    };
    EXPECT_EQ(felder(b), erwartet);
    // The data part is kept as raw text with its white space. The 20 characters are a line feed,
    // two tabs, the 16 of the start tag and another line feed.
    EXPECT_EQ(request->getDatenTeil().substr(0, 20), "\n\t\t<Nutzdatenblock>\n");
    // One report comes before the first block and one after each block, so a single block gives
    // two reports and the three-block example four.
    EXPECT_EQ(HostEnvironment::instance().progress(), (std::vector<ProgressReport>{{10, 0, 1}, {10, 1, 1}}));
    EXPECT_TRUE(fehlerZeilen().empty());
}

TEST_F(EnvelopeReaderTest, ThreeBlockExampleGivesThreeBlocksInEnvelopeOrder) {
    ASSERT_EQ(lese(example("pemo_2023_drei_bloecke.xml")), result::kOk) << ::testing::PrintToString(fehlerZeilen());
    ASSERT_NE(liste(), nullptr);
    ASSERT_EQ(liste()->size(), 3u);
    // The blocks carry two, one and no additional infos, which shows that a block doesn't take
    // over those of the one before.
    const std::vector<std::vector<std::string>> infos = {{"Januar", "Sammellieferung 1 von 3"}, {"Februar"}, {}};
    for (std::size_t k = 0; k < 3; ++k) {
        const WRUDaten& b = liste()->at(k);
        // Positions in the list start at 0, but paths, tickets and months count from 1: for k = 0
        // this is "1", giving Nutzdatenblock[1], a ticket ending in 0101 and Zeitraum 01.
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(b.getBlockPfad(), "/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[" + n + "]/Nutzdaten[1]");
        EXPECT_EQ(b.getNutzdatenTicket(), "PEMO-2023-010" + n);
        EXPECT_EQ(b.getProduktName(), "Lohnprogramm");
        EXPECT_EQ(b.getProduktVersion(), "4.2");
        EXPECT_EQ(b.getDatenLieferant(), "Lohnbüro Müller, Berlin");
        EXPECT_EQ(b.getZusatzInfos(), infos[k]) << n;
        const WRUIdentifier zeitraum("/Anmeldungssteuern/Steuerfall/Pemo/Zeitraum", {1, 1, 1, 1});
        EXPECT_EQ(b.getWert(&zeitraum), "0" + n);
    }
    const WRUIdentifier name("/Anmeldungssteuern/DatenLieferant/Name", {1, 1, 1});
    // An ampersand can't stand bare in XML text, so finding it here shows that the value is stored
    // decoded.
    EXPECT_EQ(liste()->at(1).getWert(&name), "Lohnbüro Müller & Söhne");
    EXPECT_EQ(felder(liste()->at(0)).size(), 15u);
    EXPECT_EQ(felder(liste()->at(2)).size(), 16u);
    EXPECT_EQ(HostEnvironment::instance().progress(),
              (std::vector<ProgressReport>{{10, 0, 3}, {10, 1, 3}, {10, 2, 3}, {10, 3, 3}}));
}

TEST_F(EnvelopeReaderTest, ExamplesValidateAgainstTheSchemas) {
    std::map<std::string, std::string> texts;
    // The texts are stored under their bare file names, the names by which validate is asked for a
    // schema further down.
    for (const char* name : {"Pemo-2023.xsd", "Pemo-2023-Nutzdaten.xsd", "mirtak11_Pemo_2023_extern.xsd"})
        texts[name] = readFile(std::string(PEMO_SOURCE_DIR) + "/resources/" + name);
    for (const char* name : {"th000011_extern.xsd", "ndh000011.xsd"})
        texts[name] = readFile(std::string(PEMO_TEST_DATA) + "/frame/schemas/" + name);
    testsupport::SchemaSources schemas(std::move(texts));
    util::xml::XmlQuery payloads;
    // Each payload of the envelope is wanted, so the query must not stop after the first match.
    payloads.addQuery(util::xml::XmlQuery("/Mirtak/DatenTeil/Nutzdatenblock/Nutzdaten", util::xml::XmlQuery::kUnlimited));
    for (const char* name : {"pemo_2023_ein_block.xml", "pemo_2023_drei_bloecke.xml"}) {
        const std::string text = example(name);
        // validate returns its findings as a list, so an empty list means the text is valid.
        EXPECT_EQ(testsupport::validate(schemas, "mirtak11_Pemo_2023_extern.xsd", text), std::vector<std::string>{})
            << name;
        // Each payload on its own, as the payload schema sees it.
        const auto set = util::xml::parseDocument(text.data(), text.size(), payloads, "", nullptr, "UTF-8");
        ASSERT_FALSE(set.hatFehler()) << name;
        // Index 0 is the one query added above. A payload comes as pointer and length, so exactly
        // that many characters are copied before it is validated.
        for (const auto& [data, length] : set.getRohdatenListe(0)) {
            EXPECT_EQ(testsupport::validate(schemas, "Pemo-2023.xsd", std::string(data, length)),
                      std::vector<std::string>{})
                << name;
        }
    }
}

// Each case runs a complete read and checks the code, the exact number of error lines and that no
// list is left. In the last case the first block is good, and even so the request ends without a
// list: a read gives all its blocks or none.
TEST_F(EnvelopeReaderTest, EveryFailureGivesItsCodeAndMessageAndNoBlockList) {
    struct Case {
        const char* name;
        std::string envelope;
        ResultCode code;
        std::vector<std::string> fehler;  // level-4 lines; a line ending in "..." is matched as a prefix
        // Whether the request has received the text of its data part. Failures found before that
        // part is located leave it unset; later ones, such as a missing payload, leave it set.
        bool datenTeil;
    };
    const std::string lesefehler = "Fehler beim Lesen der XML-Daten: ";
    // Already ends in the three dots that ask for a prefix match, whereas lesefehler gets them
    // appended only where the rest of the message is left open.
    const std::string parsefehler = "XMLException aufgetreten, Nachricht: Fehler beim Parsen des qXMLs: ...";
    // The cut at 150 characters falls inside the start tag of NutzdatenTicket. The entity b stands
    // for just 100 characters, so its refusal doesn't hang on a huge expansion. The CDATA ticket
    // is well-formed and passes the envelope parse; it fails later, when the header value is read.
    // The prefix m is declared on the envelope alone, so the payload can't be parsed by itself. A
    // payload with two findings logs three lines, a summary and one for each finding.
    const std::vector<Case> cases = {
        {"not well-formed", "<Mirtak><DatenTeil></Mirtak>", result::kNutzdatenblockUnlesbar, {lesefehler + "..."}, false},
        {"truncated", envelope(block("T", kPayload)).substr(0, 150), result::kNutzdatenblockUnlesbar,
         {lesefehler + "..."}, false},
        {"declared in another encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Mirtak><DatenTeil/></Mirtak>", result::kNutzdatenblockUnlesbar,
         {lesefehler + "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\""}, false},
        {"entity expansion",
         "<!DOCTYPE Mirtak [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<Mirtak><DatenTeil>" + block("&b;", kPayload) + "</DatenTeil></Mirtak>",
         result::kNutzdatenblockUnlesbar, {lesefehler + "..."}, false},
        {"external entity",
         "<!DOCTYPE Mirtak [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Mirtak><DatenTeil>" + block("&x;", kPayload) +
             "</DatenTeil></Mirtak>",
         result::kNutzdatenblockUnlesbar, {lesefehler + "..."}, false},
        {"another root", "<Andere><DatenTeil>" + block("T", kPayload) + "</DatenTeil></Andere>", result::kKeinDatenTeil,
         {"Keinen DatenTeil in den XML-Daten gefunden"}, false},
        {"empty data part", envelope(""), result::kNutzdatenblockUnlesbar,
         {"Kein Nutzdatenblock in den XML-Daten gefunden"}, true},
        {"second block with two payloads",
         envelope(block("T1", kPayload) + "<Nutzdatenblock><Nutzdaten>" + kPayload + "</Nutzdaten><Nutzdaten>" +
                  kPayload + "</Nutzdaten></Nutzdatenblock>"),
         result::kMehrereNutzdaten, {"Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"}, true},
        {"block without payload", envelope("<Nutzdatenblock><NutzdatenHeader/></Nutzdatenblock>"),
         result::kNutzdatenblockUnlesbar, {"Kein Nutzdaten-Element innerhalb des 1. Nutzdatenblock gefunden"}, true},
        {"header value with an empty character reference",
         envelope(block("<![CDATA[&#;]]>", kPayload)), result::kNutzdatenblockUnlesbar,
         {"Fehler beim Einlesen des XML-Daten: ..."}, true},
        {"payload reader findings",
         envelope(block("T", "<R farbe=\"rot\"><A>x</A></R>")), result::kNutzdatenblockUnlesbar,
         {"Das Einlesen durch den WRU-Reader hat 2 Fehler geliefert: ",
          "Einlesefehler: Code versionNotSet; Text \"The version information for the model is not set.\"",
          "Einlesefehler: Code invalidAttributesPresent; Text \"There are XML elements with additional invalid "
          "attributes.\""},
         true},
        {"payload of two roots", envelope(block("T", "<R version=\"1\"/><S/>")), result::kNutzdatenblockUnlesbar,
         {"WRU  ...", parsefehler}, true},
        {"payload of text only", envelope(block("T", "nur Text")), result::kNutzdatenblockUnlesbar,
         {"WRU  ...", parsefehler}, true},
        {"payload with a prefix of the envelope",
         "<m:Mirtak xmlns:m=\"urn:m\"><m:DatenTeil>" + block("T", "<m:R version=\"1\"/>") + "</m:DatenTeil></m:Mirtak>",
         result::kNutzdatenblockUnlesbar, {"WRU  ...", parsefehler}, true},
        {"empty payload", envelope(block("T", "")), result::kAllgemeinerFehler,
         {"Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein"}, true},
        {"the second block fails", envelope(block("T1", kPayload) + block("T2", "<R/>")),
         result::kNutzdatenblockUnlesbar,
         {"Das Einlesen durch den WRU-Reader hat 1 Fehler geliefert: ",
          "Einlesefehler: Code versionNotSet; Text \"The version information for the model is not set.\""},
         true},
    };
    for (const auto& c : cases) {
        // Error lines are compared by number and position, so each case needs an empty log.
        logger.clear();
        EXPECT_EQ(lese(c.envelope), c.code) << c.name;
        EXPECT_EQ(request->getNutzdaten(), nullptr) << c.name;
        // An empty data part also leaves an empty string in the request, which looks the same as
        // never having been set. The search in the envelope tells the two apart: for envelope("")
        // the stored text is empty but the tag pair is found, so the left side is true.
        EXPECT_EQ(!request->getDatenTeil().empty() || c.envelope.find("<DatenTeil></DatenTeil>") != std::string::npos,
                  c.datenTeil)
            << c.name;
        const std::vector<std::string> zeilen = fehlerZeilen();
        // Has to be an ASSERT, because the loop uses k as an index into both lists.
        ASSERT_EQ(zeilen.size(), c.fehler.size()) << c.name << ": " << ::testing::PrintToString(zeilen);
        for (std::size_t k = 0; k < zeilen.size(); ++k) {
            const std::string& soll = c.fehler[k];
            // The size test keeps the subtraction from wrapping around below zero. For "WRU  ..."
            // only the first five characters are compared, and a line shorter than the prefix
            // simply fails the comparison.
            if (soll.size() > 3 && soll.compare(soll.size() - 3, 3, "...") == 0)
                EXPECT_EQ(zeilen[k].substr(0, soll.size() - 3), soll.substr(0, soll.size() - 3)) << c.name;
            else
                EXPECT_EQ(zeilen[k], soll) << c.name;
        }
    }
}

// The header is optional: each value taken from it is then empty, and the payload is read as
// usual.
TEST_F(EnvelopeReaderTest, BlockWithoutHeaderReadsWithEmptyHeaderValues) {
    ASSERT_EQ(lese(envelope("<Nutzdatenblock><Nutzdaten>" + kPayload + "</Nutzdaten></Nutzdatenblock>")), result::kOk);
    const WRUDaten& b = liste()->at(0);
    EXPECT_EQ(b.getNutzdatenTicket() + b.getHeaderVersion() + b.getEmpfaenger() + b.getEmpfaengerId(), "");
    EXPECT_TRUE(b.getZusatzInfos().empty());
    EXPECT_EQ(felder(b), std::vector<std::string>{"/R/A [1,1] -2 = x"});
}

// A payload reader that fails in a chosen way.
class FailingReader : public mirtakrules_51_0::IXMLReader {
public:
    // 0 throws an XMLException with empty texts, 1 a standard exception with a message, and any
    // other value an int.
    explicit FailingReader(int art) : art_(art) {}
    void read(const std::string&, mirtakrules_51_0::LeseZiele&, mirtakrules_51_0::ILogger*,
              std::vector<std::pair<std::string, std::string>>*) override {
        if (art_ == 0) throw mirtakrules_51_0::XMLException("", "", "", "");
        if (art_ == 1) throw std::invalid_argument("kein Index");
        // An int has no common base with the exception classes, so only a catch-all handler can
        // stop it.
        throw 42;
    }

private:
    int art_;
};

TEST_F(EnvelopeReaderTest, AnyExceptionOfThePayloadReaderBecomesACodeAndALogLine) {
    struct Case {
        int art;
        ResultCode code;
        std::string zeile;
    };
    // The XMLException carries an empty message, so its line ends right after the colon and the
    // blank. The int has no text at all, hence the fixed wording in the third line.
    const Case cases[] = {
        {0, result::kNutzdatenblockUnlesbar, "XMLException aufgetreten, Nachricht: "},
        {1, result::kAllgemeinerFehler, "Laufzeitfehler aufgetreten, Nachricht: kein Index"},
        {2, result::kAllgemeinerFehler, "Laufzeitfehler aufgetreten, Nachricht: unbekannte Ausnahme"},
    };
    for (const auto& c : cases) {
        logger.clear();
        FailingReader reader(c.art);
        EXPECT_EQ(lese(envelope(block("T", kPayload)), &reader), c.code) << c.art;
        EXPECT_EQ(fehlerZeilen(), std::vector<std::string>{c.zeile}) << c.art;
        EXPECT_EQ(request->getNutzdaten(), nullptr);
    }
    logger.clear();
    // A missing payload reader is reported with a code and one line of its own, although the
    // envelope itself is good.
    EXPECT_EQ(lese(envelope(block("T", kPayload)), nullptr), result::kKeinLeser);
    EXPECT_EQ(fehlerZeilen(), std::vector<std::string>{"Kein WRU-Reader vorhanden"});
}

TEST_F(EnvelopeReaderTest, TaxCaseBlocksTakeKoluDataAndPrivateNumbers) {
    // The same reader serves both reads below; only the last argument of lese changes, so any
    // difference in the blocks comes from that flag.
    mirtakrules_51_0::QXMLReader kolu("", "", true, "", false, true);
    // koluId on the root is expected as the id of the block's Kolu data, alias as the private
    // number of A, and referenzId as the reference stored for the address of A.
    const std::string payload = "<R version=\"1\" koluId=\"K1\"><A alias=\"P7\" referenzId=\"r\">x</A></R>";
    ASSERT_EQ(lese(envelope(block("T", payload)), &kolu, true), result::kOk) << ::testing::PrintToString(fehlerZeilen());
    // The cast also proves the block's class: with the flag set the list holds WRUQErklDaten.
    const auto* b = dynamic_cast<const WRUQErklDaten*>(&liste()->at(0));
    ASSERT_NE(b, nullptr);
    const WRUIdentifier a("/R/A", {1, 1});
    EXPECT_EQ(b->getPrivateKennnummer(a), "P7");
    EXPECT_EQ(b->getKoluDaten().getKoluId(), "K1");
    EXPECT_EQ(b->getKoluDaten().getReferenzId(&a), "r");

    // Without the flag the scratch data are dropped.
    ASSERT_EQ(lese(envelope(block("T", payload)), &kolu, false), result::kOk);
    // The second read has replaced the request, so b must no longer be used and the block is
    // fetched anew.
    EXPECT_TRUE(liste()->at(0).getKoluDaten().isEmpty());
    EXPECT_EQ(dynamic_cast<const WRUErklDaten*>(&liste()->at(0)), nullptr);
}

// Takes the route through the exported function, where the service supplies the payload reader
// itself. The service takes over the new HostObject.
TEST_F(EnvelopeReaderTest, ExportedServiceReadsThroughTheFramesReader) {
    std::unique_ptr<plugin2::iface::IMirtakDataProcessingService> service(
        tarq_plugin_get_dataprocessing_service_pemo(new HostObject()));
    ASSERT_NE(service, nullptr);
    EnvelopeRequest req(example("pemo_2023_ein_block.xml"));
    EXPECT_EQ(service->readNutzdaten(req), result::kOk);
    const auto* gelesen = dynamic_cast<const WRUNutzdatenListe*>(req.getNutzdaten());
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->size(), 1u);
    // The reserved operations answer with a fixed refusal even for a request that was read
    // successfully.
    EXPECT_EQ(service->reservedOperation2(req), result::kNichtUnterstuetzt);
    EXPECT_EQ(service->reservedOperation3(req), result::kNichtUnterstuetzt);

    // The same service reads a broken envelope after a good one, so nothing of the first success
    // may carry over into this request.
    EnvelopeRequest kaputt("<Mirtak>");
    EXPECT_EQ(service->readNutzdaten(kaputt), result::kNutzdatenblockUnlesbar);
    EXPECT_EQ(kaputt.getNutzdaten(), nullptr);
}

// Several threads read at once, each its own request: every read gives the
// blocks a read alone gives (the readers share nothing but constant tables).
TEST(EnvelopeReaderThreads, SeveralThreadsReadAtOnceAndGetTheSameBlocks) {
    const std::vector<std::string> umschlaege = {example("pemo_2023_drei_bloecke.xml"),
                                                 example("pemo_2023_ein_block.xml")};
    // Request and payload reader are locals, so calls running at the same time share only the
    // envelope text, which they just read. A failed read returns an empty list, which differs from
    // a reference holding blocks and so counts as a deviation.
    auto liesAlles = [](const std::string& umschlag) {
        std::vector<std::vector<std::string>> bloecke;
        EnvelopeRequest request(umschlag);
        mirtakrules_51_0::QXMLReader reader(true);
        if (readNutzdaten(nullptr, request, &reader, false) != result::kOk) return bloecke;
        const auto* gelesen = dynamic_cast<const WRUNutzdatenListe*>(request.getNutzdaten());
        for (std::size_t k = 0; gelesen != nullptr && k < gelesen->size(); ++k) bloecke.push_back(felder(gelesen->at(k)));
        return bloecke;
    };
    std::vector<std::vector<std::vector<std::string>>> allein;
    for (const std::string& u : umschlaege) allein.push_back(liesAlles(u));
    // If the reads of the first envelope failed, both sides of the comparison would be empty and
    // would match; this stops the test before that.
    ASSERT_EQ(allein[0].size(), 3u);

    // Each thread writes to its own element, so the counters need no lock.
    std::vector<int> abweichungen(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < abweichungen.size(); ++t) {
        // t is captured by value because the loop goes on changing it; the rest is captured by
        // reference and lives until the threads are joined.
        threads.emplace_back([&, t] {
            for (int lauf = 0; lauf < 10; ++lauf) {
                // Threads with even and odd t start on different envelopes and then alternate.
                // Thread 1 takes index 1, then 0, so both texts are likely to be read side by
                // side.
                const std::size_t k = (t + static_cast<std::size_t>(lauf)) % umschlaege.size();
                if (liesAlles(umschlaege[k]) != allein[k]) ++abweichungen[t];
            }
        });
    }
    // The counters may be read only after every thread has finished.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(abweichungen, std::vector<int>(4, 0));
}

// Threads that read one block at once: the first readers of a block fresh from
// the reader find its values out of order, and each kind of first read (a walk,
// the count, a lookup, a copy, a print walk) puts them in order or indexes them. Every thread
// must see what a single reader sees, whatever the others do meanwhile. A small
// block is indexed by lookups, a large one put in order.
TEST(EnvelopeReaderThreads, SeveralThreadsReadOneFreshBlockAtOnce) {
    const std::string einBlock = example("pemo_2023_ein_block.xml");
    std::string viele;
    // These elements go directly in front of Kz86 and so become its siblings. They make the second
    // envelope the large block; Kz86 keeps its value 3 and its indices, so the same lookup fits
    // both envelopes.
    for (int k = 0; k < 3000; ++k) viele += "<Kz42>" + std::to_string(k) + "</Kz42>";
    std::string gross = einBlock;
    gross.insert(gross.find("<Kz86>"), viele);

    // The access each thread makes first on the fresh block, with a name for the failure message.
    struct ErsteLesung {
        std::string name;
        std::function<void(const WRUDaten&)> lies;
    };
    const WRUIdentifier kz86("/Anmeldungssteuern/Steuerfall/Pemo/Kz86", {1, 1, 1, 1});
    const std::vector<ErsteLesung> lesungen = {
        {"count", [](const WRUDaten& b) { EXPECT_GT(b.getWerte().size(), 0u); }},
        {"walk", [](const WRUDaten& b) { EXPECT_FALSE(felder(b).empty()); }},
        {"lookup", [&](const WRUDaten& b) { EXPECT_EQ(b.getWert(&kz86), "3"); }},
        {"presence", [&](const WRUDaten& b) { EXPECT_TRUE(b.hasWert(kz86)); }},
        {"copy", [](const WRUDaten& b) { EXPECT_TRUE(WRUDaten(b) == b); }},
        {"print walk",
         [](const WRUDaten& b) {
             std::vector<std::string> pfade;
             // The caller owns the iterator, and each thread creates its own, so only the block
             // behind it is shared.
             const std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(b.createPrintIterator());
             for (; it->hasNext(); it->next()) pfade.push_back(it->getIdentifier()->getPfad());
             // Equal neighbours count as sorted, which the large block needs because its Kz42 path
             // occurs many times.
             EXPECT_TRUE(std::is_sorted(pfade.begin(), pfade.end()));
             EXPECT_EQ(pfade.size(), b.getWerte().size());
         }},
    };
    for (const std::string* umschlag : std::vector<const std::string*>{&einBlock, &gross}) {
        // The expected values come from a separate request, so collecting them doesn't put the
        // block under test in order.
        EnvelopeRequest allein(*umschlag);
        mirtakrules_51_0::QXMLReader leser(true);
        ASSERT_EQ(readNutzdaten(nullptr, allein, &leser, false), result::kOk);
        const WRUDaten& vorbild = dynamic_cast<const WRUNutzdatenListe&>(*allein.getNutzdaten()).at(0);
        const std::vector<std::string> zeilen = felder(vorbild);
        // A copy in a plain vector: the threads walk this and not the model block, so the only
        // block they touch is the one being tested.
        const std::vector<std::pair<WRUIdentifier, std::string>> werte(vorbild.getWerte().begin(),
                                                                        vorbild.getWerte().end());
        for (const ErsteLesung& erste : lesungen) {
            // The first read changes the block's inner state for good, so every kind of first read
            // needs a block fresh from the reader.
            EnvelopeRequest request(*umschlag);
            // Checked before any thread exists. A return from the test while threads are still
            // joinable would end the process.
            ASSERT_EQ(readNutzdaten(nullptr, request, &leser, false), result::kOk);
            const WRUDaten& block = dynamic_cast<const WRUNutzdatenListe&>(*request.getNutzdaten()).at(0);
            std::vector<int> abweichungen(8, 0);
            // The count must equal the number of threads. With a higher one they would wait
            // forever; with a lower one some would be let through before the rest have arrived.
            std::latch start(static_cast<std::ptrdiff_t>(abweichungen.size()));
            std::vector<std::thread> threads;
            for (std::size_t t = 0; t < abweichungen.size(); ++t) {
                threads.emplace_back([&, t] {
                    // Holds each thread until all eight are here, so that their first reads
                    // overlap as far as possible.
                    start.arrive_and_wait();
                    erste.lies(block);
                    // The comparison adds 0 or 1. After its first read every thread goes on to
                    // check the count, each single value and the complete walk, so a block left
                    // half ordered by another thread shows up as a deviation.
                    abweichungen[t] += block.getWerte().size() != werte.size();
                    for (const auto& [adresse, wert] : werte) abweichungen[t] += block.getWert(&adresse) != wert;
                    abweichungen[t] += felder(block) != zeilen;
                });
            }
            // Must come before the end of this pass, since the block belongs to the request
            // declared inside the loop.
            for (std::thread& thread : threads) thread.join();
            EXPECT_EQ(abweichungen, std::vector<int>(8, 0)) << erste.name << ", " << werte.size() << " values";
        }
    }
}

}  // namespace
}  // namespace tarq::wru2
