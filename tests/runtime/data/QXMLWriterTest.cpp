/*
 * Checks the XML text that QXMLWriter builds from values and metadata, character by character. The
 * first tests run on a small hand-made data type: metadaten turns an Einstellung into metadata
 * over kFelder and kContainer, Daten::mit collects addressed values, and schreibe hands both to a
 * fresh writer and returns the string. The refusal cases compare exception texts. The round trip
 * instead takes the reader and writer registered in the generated metadata: lese parses a payload
 * into values, schreibePemo writes them, and lese must get the same values back.
 */
#include "runtime/data/QXMLWriter.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/DatenImpl.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/IKoluDaten.h"
#include "runtime/data/ISteuerungsInformation.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaTabellen.h"
#include "runtime/data/QXMLReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

// A small data type: a repeated group Steuerfall with a repeated field, a
// transient field and the attachment group in its inner form.
const StringFormatParameter kText = {-1, 40, 0, 40, "", "", false, false};

constexpr FeldSatz feld(std::int32_t nr, const char* pfad, std::int32_t maxZeile, bool transient = false) {
    return {nr, "", pfad, maxZeile, FORMAT_STRING, &kText, "", "", "", "", transient, false, nullptr, false, -1,
            0, nullptr, 0, nullptr, "", nullptr};
}

// The table is passed on as a bare pointer without a length, so the row of nulls has to stay last.
// Steuerfall carries 3 where its neighbours carry 1, which lets the tests fill a second
// Steuerfall.
const ContainerSatz kContainer[] = {
    {"/Anmeldungssteuern", 1, "", -1, "", nullptr},
    {"/Anmeldungssteuern/Steuerfall", 3, "", -1, "", nullptr},
    {"/Anmeldungssteuern/Steuerfall/Pemo", 1, "", -1, "", nullptr},
    {"/Anhaenge", 1, "", -1, "", nullptr},
    {"/Anhaenge/Anhaenge", 1, "", -1, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};
// Row order shows in the expected strings: Kz10 stands before Kz09, so it is written first inside
// Pemo. The date stands after the Steuerfall fields, yet it must come out ahead of the Steuerfall
// groups.
const FeldSatz kFelder[] = {
    feld(0, "/Anmeldungssteuern/Steuerfall/Notiz", 1, true),
    feld(1, "/Anmeldungssteuern/Steuerfall/Pemo/Kz10", 3),
    feld(2, "/Anmeldungssteuern/Steuerfall/Pemo/Kz09", 1),
    feld(3, "/Anmeldungssteuern/Erstellungsdatum", 1),
    feld(4, "/Anhaenge/Anhaenge/X", 1),
    {0, {}, nullptr, 0, 0, nullptr, "", "", "", "", false, false, nullptr, false, 0, 0, nullptr, 0, nullptr, "",
     nullptr},
};
const FeldSatz* const kFeldTabelle[] = {kFelder, nullptr};
// With this list the writer is expected to emit koluId and referenzId; with annotationen left
// null, referenzId must be absent.
const AnnotationEintrag kKolu[] = {{"KOLU_DV", "j"}, {nullptr, nullptr}};

// Tests override single defaults by name, as in {.schemaVersion = "1.8", .dvlNamespace =
// "urn:dvl"}. C++20 requires the names in declaration order, so moving a field here can break
// those calls.
struct Einstellung {
    bool wurzelAlsRoot = true;
    const char* schemaVersion = "2.0";
    const char* dvlNamespace = "";
    const AnnotationEintrag* annotationen = nullptr;
    bool a12dv = true;
};

// The caller owns the result. In schreibe(*metadaten({}), daten) the temporary lives until the
// full expression ends, which is long enough for the write; a writer kept in a variable needs
// metadata in a variable too.
std::unique_ptr<MetaDatenartVZApp> metadaten(const Einstellung& e) {
    const DatenartDeskriptor d = {"51.0.0", '.', "Pemo", 2023, 2022, "2023", "tarq", "4.0", "", true,
                                  e.wurzelAlsRoot, "Anmeldungssteuern", e.schemaVersion, e.dvlNamespace, "1",
                                  "urn:anhang", e.a12dv, e.annotationen};
    return std::make_unique<MetaDatenartVZApp>(d, kFeldTabelle, kContainer, nullptr);
}

class Daten : public DatenImpl {
public:
    // Takes one index per path level: for Kz09, {1, 2, 1, 1} means the first Kz09 in the first
    // Pemo of the second Steuerfall. The identifier is destroyed at the end of the statement, so
    // only the value store may hold on to the address afterwards, not to this object. Returning
    // *this allows chained calls.
    Daten& mit(const std::string& pfad, Indizes indizes, const std::string& wert) {
        addWert(std::make_unique<RtExternalIdentifier>(pfad, std::move(indizes), -2).get(), wert);
        return *this;
    }
};

class Kolu : public IKoluDaten {
public:
    // The key joins the path and the first two indices, so {1, 2, 1, 1} on Kz09 looks up the path
    // followed by "#1#2". Deeper indices are ignored, and the identifier must have at least two.
    // An unknown key gives an empty string.
    std::string getReferenzId(const IIdentifier* feld) const override {
        auto it = ids.find(feld->getPfad() + "#" + std::to_string(feld->getIndizes().front()) + "#" +
                           std::to_string(feld->getIndizes()[1]));
        return it == ids.end() ? std::string() : it->second;
    }
    // Tests fill ids directly, so this setter drops its arguments.
    void setReferenzId(const IIdentifier*, const std::string&) override {}
    std::string getKoluId() const override { return koluId; }
    void setKoluId(const std::string& id) override { koluId = id; }
    std::string getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(const std::string& id) override { verifikationsId = id; }
    IKoluDatenIterator* createIterator() const override { return nullptr; }

    std::map<std::string, std::string> ids;
    std::string koluId, verifikationsId;
};

std::string schreibe(const IMetaDatenartVZApp& meta, const IDaten& daten, const IKoluDaten* kolu = nullptr,
                     const WriterParameter& parameter = {}) {
    return QXMLWriter(meta).write(daten, {}, kolu, parameter, 0);
}

const std::string kDatum = "/Anmeldungssteuern/Erstellungsdatum";
const std::string kKz09 = "/Anmeldungssteuern/Steuerfall/Pemo/Kz09";
const std::string kKz10 = "/Anmeldungssteuern/Steuerfall/Pemo/Kz10";

// The value of Kz09 is added before the date, but the date must be written first because it is a
// field directly under the root group. With wurzelAlsRoot off, the group appears once more inside
// the root element.
TEST(QXMLWriterTest, BuildsCompactTreeWithFieldsBeforeContainers) {
    Daten daten;
    daten.mit(kKz09, {1, 1, 1, 1}, "x").mit(kDatum, {1, 1}, "20230110");
    const std::string innen =
        "<Erstellungsdatum>20230110</Erstellungsdatum><Steuerfall><Pemo><Kz09>x</Kz09></Pemo></Steuerfall>";
    EXPECT_EQ(schreibe(*metadaten({}), daten), "<Anmeldungssteuern version=\"2023\">" + innen + "</Anmeldungssteuern>");
    EXPECT_EQ(schreibe(*metadaten({.wurzelAlsRoot = false}), daten),
              "<Anmeldungssteuern version=\"2023\"><Anmeldungssteuern>" + innen +
                  "</Anmeldungssteuern></Anmeldungssteuern>");
    // Without values the inner group disappears as well, so both settings give the same bare root
    // element.
    for (const bool wurzel : {true, false}) {
        EXPECT_EQ(schreibe(*metadaten({.wurzelAlsRoot = wurzel}), Daten()),
                  "<Anmeldungssteuern version=\"2023\"></Anmeldungssteuern>");
    }
}

// Repeated groups and fields in index order, fields in the metadata's order, Kolu and namespace attributes, and
// every special character escaped in values and attributes.
TEST(QXMLWriterTest, WritesRepeatedGroupsAndEscapedAttributes) {
    Daten daten;
    // Values are added out of order on purpose, b2 before b1 and the second Steuerfall before the
    // first. Notiz is marked transient and the last entry addresses a group instead of a field;
    // neither "weg" nor "Container" may reach the output.
    daten.mit(kKz10, {1, 2, 1, 2}, "b2")
        .mit(kKz10, {1, 2, 1, 1}, "b1")
        .mit(kKz09, {1, 2, 1, 1}, "<&>\"'")
        .mit(kKz09, {1, 1, 1, 1}, "Groß")
        .mit("/Anmeldungssteuern/Steuerfall/Notiz", {1, 1, 1}, "weg")
        .mit("/Anmeldungssteuern/Steuerfall", {1, 1}, "Container");
    Kolu kolu;
    kolu.koluId = "K\"1";
    // Belongs to the second Steuerfall only. Tab and line feed must come out as character
    // references, since an XML parser turns the raw characters into spaces when it normalises an
    // attribute.
    kolu.ids[kKz09 + "#1#2"] = "r<&\"\t\n";
    const auto meta = metadaten({.dvlNamespace = "urn:pemo&2023", .annotationen = kKolu});
    const std::string xml = schreibe(*meta, daten, &kolu);
    EXPECT_EQ(xml,
              "<Anmeldungssteuern xmlns=\"urn:pemo&amp;2023\" version=\"2023\" koluId=\"K&quot;1\">"
              "<Steuerfall><Pemo><Kz09>Groß</Kz09></Pemo></Steuerfall>"
              "<Steuerfall><Pemo><Kz10>b1</Kz10><Kz10>b2</Kz10>"
              "<Kz09 referenzId=\"r&lt;&amp;&quot;&#9;&#10;\">&lt;&amp;&gt;&quot;&apos;</Kz09></Pemo></Steuerfall>"
              "</Anmeldungssteuern>");
    // Without the annotation no Kolu attribute is written.
    EXPECT_EQ(schreibe(*metadaten({}), daten, &kolu).find("referenzId"), std::string::npos);
}

// A caller whose values are already escaped turns escaping off: element values go
// out as they stand, attribute values are still escaped, and a character that XML
// cannot hold is still refused.
TEST(QXMLWriterTest, WithoutEscapingValuesStandAsGivenButAttributesDoNot) {
    Daten daten;
    daten.mit(kKz09, {1, 1, 1, 1}, "&lt;a&gt; &amp; \"b\"").mit(kKz10, {1, 1, 1, 1}, "x\r\ny");
    Kolu kolu;
    kolu.koluId = "K&1";
    kolu.ids[kKz09 + "#1#1"] = "r<1";
    WriterParameter roh;
    roh.escapeValues = false;
    const auto meta = metadaten({.annotationen = kKolu});
    EXPECT_EQ(schreibe(*meta, daten, &kolu, roh),
              "<Anmeldungssteuern version=\"2023\" koluId=\"K&amp;1\"><Steuerfall><Pemo>"
              "<Kz10>x\r\ny</Kz10><Kz09 referenzId=\"r&lt;1\">&lt;a&gt; &amp; \"b\"</Kz09>"
              "</Pemo></Steuerfall></Anmeldungssteuern>");
    // The counterpart with default parameters: a value that is already escaped gets escaped again,
    // so "&amp;" becomes "&amp;amp;".
    EXPECT_EQ(schreibe(*meta, Daten().mit(kKz09, {1, 1, 1, 1}, "&amp;"), nullptr),
              "<Anmeldungssteuern version=\"2023\"><Steuerfall><Pemo><Kz09>&amp;amp;</Kz09></Pemo></Steuerfall>"
              "</Anmeldungssteuern>");
    // The exception is caught by hand because its text matters too, which EXPECT_THROW does not
    // look at. ADD_FAILURE is reached when nothing was thrown.
    try {
        schreibe(*meta, Daten().mit(kKz09, {1, 1, 1, 1}, std::string("a\x01")), nullptr, roh);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value 'a\x01' holds a control character that XML cannot hold.");
    }
}

// X sits three levels deep, under an outer and an inner Anhaenge. Schema version 2.0 expects a
// single element with the attachment namespace, while 1.8 expects both levels and the namespace of
// the data type. The root element is written beside it even though it has no values.
TEST(QXMLWriterTest, WritesInnerOrOuterAttachmentGroup) {
    Daten daten;
    daten.mit("/Anhaenge/Anhaenge/X", {1, 1, 1}, "a");
    EXPECT_EQ(schreibe(*metadaten({.dvlNamespace = "urn:dvl"}), daten),
              "<Anmeldungssteuern xmlns=\"urn:dvl\" version=\"2023\"></Anmeldungssteuern>"
              "<Anhaenge xmlns=\"urn:anhang\" version=\"1\"><X>a</X></Anhaenge>");
    EXPECT_EQ(schreibe(*metadaten({.schemaVersion = "1.8", .dvlNamespace = "urn:dvl"}), daten),
              "<Anmeldungssteuern xmlns=\"urn:dvl\" version=\"2023\"></Anmeldungssteuern>"
              "<Anhaenge xmlns=\"urn:dvl\" version=\"1\"><Anhaenge><X>a</X></Anhaenge></Anhaenge>");
}

TEST(QXMLWriterTest, RefusesWhatItCannotWrite) {
    const auto meta = metadaten({});
    // The name appears just in failure messages, to tell which entry of the loop went wrong.
    struct Fall {
        const char* name;
        Daten daten;
        std::string meldung;
    };
    std::vector<Fall> faelle;
    // Occurrences 1 and 3 without 2 form a gap in the field itself, so the message names the field
    // path.
    faelle.push_back({"gap", Daten().mit(kKz10, {1, 1, 1, 1}, "a").mit(kKz10, {1, 1, 1, 3}, "c"),
                      "The given data contains gaps (see " + kKz10 + ")."});
    // Here the field has index 1 but its Steuerfall starts at 2, so the message names the group.
    faelle.push_back({"group gap", Daten().mit(kKz09, {1, 2, 1, 1}, "a"),
                      "The given data contains gaps (see /Anmeldungssteuern/Steuerfall)."});
    faelle.push_back({"unmodelled", Daten().mit("/Anmeldungssteuern/Fremd", {1, 1}, "a"),
                      "The field identifier '/Anmeldungssteuern/Fremd' is not modelled in the meta data."});
    // Two indices for a path of four levels. The next entry has the right number but an index 0,
    // and both must give the same message.
    faelle.push_back({"too few indices", Daten().mit(kKz09, {1, 1}, "a"),
                      "The field identifier '" + kKz09 +
                          "' needs one occurrence index from 1 upwards per path level."});
    faelle.push_back({"index 0", Daten().mit(kKz09, {1, 0, 1, 1}, "a"),
                      "The field identifier '" + kKz09 +
                          "' needs one occurrence index from 1 upwards per path level."});
    faelle.push_back({"control character", Daten().mit(kKz09, {1, 1, 1, 1}, std::string("a\x01")),
                      "The value 'a\x01' holds a control character that XML cannot hold."});
    for (const auto& fall : faelle) {
        try {
            schreibe(*meta, fall.daten);
            ADD_FAILURE() << fall.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), fall.meldung) << fall.name;
        }
    }
    const QXMLWriter writer(*meta);
    WriterParameter mitVorsatz;
    mitVorsatz.vorsatz = "v";
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        {
            try {
                writer.write(Daten(), {{"a", "b"}}, nullptr, {}, 0);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "The parameter 'zusatzDaten' must be empty or null.");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(
        {
            try {
                writer.write(Daten(), {}, nullptr, mitVorsatz, 0);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
                throw;
            }
        },
        std::invalid_argument);
    // With a12dv off the constructor itself refuses the metadata, before any write.
    EXPECT_THROW(QXMLWriter(*metadaten({.a12dv = false})), std::invalid_argument);
}

// --- Round trip through the data type's own reader and writer ---

class Steuerung : public ISteuerungsInformation {
public:
    std::string getName() const override { return name; }
    std::string getVersion() const override { return version; }
    void setName(const std::string& n) override { name = n; }
    void setVersion(const std::string& v) override { version = v; }
    const std::string& getAnhaengeVersion() const override { return anhaenge; }
    void setAnhaengeVersion(const std::string& v) override { anhaenge = v; }
    // Filled by the reader through the setters; lese looks at version afterwards.
    std::string name, version, anhaenge;
};

struct Eintrag {
    std::string pfad;
    Indizes indizes;
    std::int32_t usb;
    std::string wert;
    // Compares path, indices, usb and value together, so a round trip that keeps a value but moves
    // its address fails.
    bool operator==(const Eintrag&) const = default;
};
// GoogleTest prints list elements with this operator, which makes a failed comparison readable.
std::ostream& operator<<(std::ostream& out, const Eintrag& e) {
    out << e.pfad << " [";
    for (const auto i : e.indizes) out << i << ' ';
    return out << "] " << e.usb << " = \"" << e.wert << "\"";
}
std::vector<Eintrag> alsListe(const DatenImpl::Werte& werte) {
    std::vector<Eintrag> liste;
    for (const auto& [a, w] : werte) {
        liste.push_back({a.getPfad(), a.getIndizes(), a.getUsb(), w});
    }
    return liste;
}

DatenImpl::Werte lese(const std::string& xml) {
    const auto& meta = tarq_pemo_2023::Meta_tarq_pemo_2023::instanz();
    // any_cast needs exactly the stored pointer type and throws otherwise. The const is cast away
    // for the call to read.
    auto* reader = const_cast<IXMLReader*>(boost::any_cast<const IXMLReader*>(meta.getWert("XMLReader")));
    DatenImpl daten;
    Steuerung steuerung;
    LeseZiele ziele{&steuerung, &daten, nullptr, nullptr, nullptr};
    std::vector<std::pair<std::string, std::string>> fehler;
    LoggerImpl logger;
    reader->read(xml, ziele, &logger, &fehler);
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(fehler.empty()) << fehler.front().second;
    EXPECT_EQ(steuerung.version, "2023");
    return daten.getWerte();
}

// Copies the values into a fresh DatenImpl under their own addresses and writes them with the
// generated type's writer.
std::string schreibePemo(const DatenImpl::Werte& werte) {
    const auto& meta = tarq_pemo_2023::Meta_tarq_pemo_2023::instanz();
    const auto* writer = boost::any_cast<const IXMLWriter*>(meta.getWert("XMLWriter"));
    DatenImpl daten;
    for (const auto& [adresse, wert] : werte) {
        daten.addWert(&adresse, wert);
    }
    return writer->write(daten, {}, nullptr, {}, 0);
}

// Every payload of the examples reads, writes and reads back to the same values;
// a value with every special character survives as well.
TEST(QXMLWriterTest, RoundTripsTheExamplePayloads) {
    // Counts payloads over both files. An example that cannot be opened gives an empty text and no
    // loop pass, which the check for 4 at the end turns into a failure.
    int gelesen = 0;
    for (const char* datei : {"pemo_2023_ein_block.xml", "pemo_2023_drei_bloecke.xml"}) {
        std::ifstream in(std::string(PEMO_SOURCE_DIR) + "/examples/" + datei);
        std::stringstream puffer;
        puffer << in.rdbuf();
        const std::string umschlag = puffer.str();
        const std::string ende = "</Anmeldungssteuern>";
        // The search text has no slash, so closing tags do not match; starting again at von + 1
        // steps past the current opening tag.
        for (auto von = umschlag.find("<Anmeldungssteuern"); von != std::string::npos;
             von = umschlag.find("<Anmeldungssteuern", von + 1)) {
            const auto bis = umschlag.find(ende, von) + ende.size();
            auto werte = lese(umschlag.substr(von, bis - von));
            // Has to stop the test here, because begin() is dereferenced below and two empty lists
            // would compare as equal.
            ASSERT_FALSE(werte.empty()) << datei;
            const std::string xml = schreibePemo(werte);
            // rfind with position 0 tests for a prefix: the result is 0 only if the text starts
            // with this tag.
            EXPECT_EQ(xml.rfind("<Anmeldungssteuern xmlns=\"", 0), 0u) << xml;
            EXPECT_EQ(alsListe(lese(xml)), alsListe(werte)) << datei << ": " << xml;

            // The carriage return is the hard part: an XML parser turns a raw CR LF into LF, so
            // the value survives only if the writer emits CR as a character reference.
            werte.begin()->second = "A & B <C> \"D\" 'E' \r\nÄ";
            EXPECT_EQ(alsListe(lese(schreibePemo(werte))), alsListe(werte)) << datei;
            ++gelesen;
        }
    }
    EXPECT_EQ(gelesen, 4);
}

}  // namespace
}  // namespace mirtakrules_51_0
