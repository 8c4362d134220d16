/*
 * Drives QXMLReader with small XML payloads and compares what it hands to recording
 * implementations of its target interfaces. Lauf bundles one fresh set of targets with a findings
 * list and a logger, and its lese method passes them to read. Structural findings go into the list
 * while the values are still stored, whereas unreadable XML, a refusing target or an empty payload
 * ends the read with an exception. Since the results lie in the targets, one reader can serve
 * several reads in a test.
 */
#include "runtime/data/QXMLReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/control/ILogger.h"
#include "runtime/control/XMLException.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IIdentifier.h"
#include "runtime/data/IKoluDaten.h"
#include "runtime/data/IKoluDatenIterator.h"
#include "runtime/data/ISteuerungsInformation.h"
#include "runtime/data/QXMLIdentifierImpl.h"

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;
using Fehler = std::vector<std::pair<std::string, std::string>>;

// One stored value as the reader handed it over, in the order of the calls; it is
// its own address when the payload is walked.
struct Wert : IIdentifier {
    Wert(std::string p, Indizes i, std::string v, std::int32_t u)
        : pfad(std::move(p)), indizes(std::move(i)), wert(std::move(v)), usb(u) {}
    const std::string& getPfad() const override { return pfad; }
    const Indizes& getIndizes() const override { return indizes; }
    std::int32_t getUsb() const override { return usb; }
    // Gives the caller a heap copy to own.
    IIdentifier* clone() const override { return new Wert(*this); }
    // All four members count, so an expected value must also name the right usb.
    bool operator==(const Wert& o) const {
        return pfad == o.pfad && indizes == o.indizes && wert == o.wert && usb == o.usb;
    }

    std::string pfad;
    Indizes indizes;
    std::string wert;
    std::int32_t usb;
};

// Used by the test framework to print mismatches, for example /R/A [1 2 ] usb -2 = "y".
std::ostream& operator<<(std::ostream& out, const Wert& w) {
    out << w.pfad << " [";
    for (const auto i : w.indizes) out << i << ' ';
    return out << "] usb " << w.usb << " = \"" << w.wert << "\"";
}

// Records every accepted value in the order of the calls and serves as target for values and for
// aliases. The list is public so that tests can fill it before a read and inspect it afterwards.
class Daten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return {}; }
    std::string getIndizierterPfad(const IIdentifier*) const override { return {}; }
    // The iterator refers to werte and copies nothing, so it must not outlive this object. Adding
    // a value during a walk can move the elements and leave identifiers handed out earlier
    // dangling.
    IDatenIterator* createIterator() const override { return new Iterator(werte); }
    void addWert(const IIdentifier* feld, std::string wert) override {
        // Thrown before anything is stored, to show how the reader passes on an exception from its
        // target.
        if (verweigere) throw std::invalid_argument("refused");
        // Path and indices are copied, so the record does not depend on how long the identifier
        // lives.
        werte.push_back({feld->getPfad(), feld->getIndizes(), std::move(wert), feld->getUsb()});
    }

    std::vector<Wert> werte;
    bool verweigere = false;

private:
    // Stands on the first element from the start. getIdentifier and getWert do not check the
    // position, so they may be called only while hasNext() is true.
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(const std::vector<Wert>& werte) : werte_(werte) {}
        bool hasNext() const override { return k_ < werte_.size(); }
        void next() override { ++k_; }
        const IIdentifier* getIdentifier() const override { return &werte_[k_]; }
        std::string getWert() const override { return werte_[k_].wert; }

    private:
        const std::vector<Wert>& werte_;
        std::size_t k_ = 0;
    };
};

// Holds what the reader sets; a string that is still empty after a read was not set or was set to
// empty.
class Steuerung : public ISteuerungsInformation {
public:
    std::string getName() const override { return name; }
    std::string getVersion() const override { return version; }
    void setName(const std::string& n) override { name = n; }
    void setVersion(const std::string& v) override { version = v; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setAnhaengeVersion(const std::string& v) override { anhaengeVersion = v; }
    std::string name, version, anhaengeVersion;
};

class Kolu : public IKoluDaten {
public:
    std::string getReferenzId(const IIdentifier*) const override { return {}; }
    void setReferenzId(const IIdentifier* feld, const std::string& id) override {
        // The id goes into the value part of a Wert, so references can be compared with the same
        // helper as stored values.
        referenzen.push_back({feld->getPfad(), feld->getIndizes(), id, feld->getUsb()});
    }
    std::string getKoluId() const override { return koluId; }
    void setKoluId(const std::string& id) override { koluId = id; }
    std::string getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(const std::string& id) override { verifikationsId = id; }
    // This target can be written to but not walked.
    IKoluDatenIterator* createIterator() const override { return nullptr; }
    std::string koluId, verifikationsId;
    std::vector<Wert> referenzen;
};

// Keeps all levels in one list with the level as prefix, so a test sees both the level and the
// order of the lines. The constructor flag governs the two debug queries; the other levels report
// themselves as enabled.
class Logger : public ILogger {
public:
    explicit Logger(bool debug) : debug_(debug) {}
    void info(const std::string& t) override { zeilen.push_back("info " + t); }
    void debug(const std::string& t) override { zeilen.push_back("debug " + t); }
    void trace(const std::string& t) override { zeilen.push_back("trace " + t); }
    void warn(const std::string& t) override { zeilen.push_back("warn " + t); }
    void error(const std::string& t) override { zeilen.push_back("error " + t); }
    void fatal(const std::string& t) override { zeilen.push_back("fatal " + t); }
    bool isDebugMode() const override { return debug_; }
    bool isInfoEnabled() const override { return true; }
    bool isDebugEnabled() const override { return debug_; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
    std::vector<std::string> zeilen;

private:
    bool debug_;
};

// Everything one read left in its targets.
struct Lauf {
    Daten daten;
    Daten alias;
    Steuerung steuerung;
    Kolu kolu;
    std::map<std::string, std::string> reserviert;
    Fehler fehler;
    Logger logger{false};

    // This initialiser takes precedence over the default given at the member.
    explicit Lauf(bool debug = false) : logger(debug) {}
    void lese(QXMLReader& reader, const std::string& xml) {
        // ziele holds plain pointers into this object, and their order is fixed by LeseZiele:
        // control data, values, reserved map, alias values, Kolu data.
        LeseZiele ziele{&steuerung, &daten, &reserviert, &alias, &kolu};
        reader.read(xml, ziele, &logger, &fehler);
    }
};

// Kind and path root come from the root element of the payload.
QXMLReader frameReader() { return QXMLReader(true); }
// Kind and path root are preset: a root named Wurzel still gives the kind "Pemo" and paths below
// /Anmeldungssteuern.
QXMLReader metaReader() { return QXMLReader("Pemo", "Anmeldungssteuern", true, "Anmeldungssteuern", false, false); }

// Fills in usb -2, which is what the reader hands over for the values in these tests.
Wert w(std::string pfad, Indizes indizes, std::string wert) { return {std::move(pfad), std::move(indizes), std::move(wert), -2}; }

TEST(QXMLReader, LeavesAreStoredUnderPathAndOccurrenceIndices) {
    struct Case {
        const char* name;
        std::string xml;
        std::vector<Wert> werte;
    };
    // Each path part has one index, which counts elements of the same name within their parent's
    // occurrence. {1, 2, 2} for /R/G/A is therefore the second A in the second G of the first R.
    const std::vector<Case> cases = {
        {"wrapper around the root, two leaves of one name",
         "<Nutzdaten><R version=\"1\"><A>x</A><A>y</A></R></Nutzdaten>",
         {w("/R/A", {1, 1}, "x"), w("/R/A", {1, 2}, "y")}},
        {"a group's children count from 1 again in its next occurrence",
         "<R version=\"1\"><G><A>a</A></G><G><A>b</A><A>c</A></G></R>",
         {w("/R/G/A", {1, 1, 1}, "a"), w("/R/G/A", {1, 2, 1}, "b"), w("/R/G/A", {1, 2, 2}, "c")}},
        {"an element with children stores no value, even with text; an empty leaf stores \"\"",
         "<R version=\"1\">text<G>more<A/></G></R>", {w("/R/G/A", {1, 1, 1}, "")}},
        {"references resolved, blanks kept, CDATA read",
         "<R version=\"1\"><A> a &amp; &#xE4;&lt; </A><B><![CDATA[<x>]]></B></R>",
         {w("/R/A", {1, 1}, " a & \xC3\xA4< "), w("/R/B", {1, 1}, "<x>")}},
        {"a second top-level element counts on",
         "<Nutzdaten><R version=\"1\"/><R/></Nutzdaten>", {w("/R", {1}, ""), w("/R", {2}, "")}},
        {"Nutzdaten deeper down is transparent",
         "<R version=\"1\"><Nutzdaten><A>x</A></Nutzdaten></R>", {w("/R/A", {1, 1}, "x")}},
    };
    for (const auto& c : cases) {
        Lauf lauf;
        QXMLReader reader = frameReader();
        lauf.lese(reader, c.xml);
        EXPECT_EQ(lauf.daten.werte, c.werte) << c.name;
        // No case may leave a finding, not even the one whose second top-level R has no version.
        EXPECT_EQ(lauf.fehler, Fehler{}) << c.name;
    }
}

TEST(QXMLReader, ReadsWithoutALogger) {
    Lauf lauf;
    QXMLReader reader = frameReader();
    LeseZiele ziele{&lauf.steuerung, &lauf.daten, &lauf.reserviert, &lauf.alias, &lauf.kolu};
    reader.read("<R version=\"1\"><A>x</A></R>", ziele, nullptr, &lauf.fehler);
    EXPECT_EQ(lauf.daten.werte, std::vector<Wert>{w("/R/A", {1, 1}, "x")});
    // Without a logger the parse error has nowhere to be logged, but it must still be thrown.
    EXPECT_THROW(reader.read("<R><A>x</R>", ziele, nullptr, &lauf.fehler), XMLException);
}

TEST(QXMLReader, RootGivesKindVersionAndPathRoot) {
    Lauf frame;
    QXMLReader reader = frameReader();
    frame.lese(reader, "<R version=\"1\"><A>x</A></R>");
    EXPECT_EQ(frame.steuerung.name, "R");
    EXPECT_EQ(frame.steuerung.version, "1");

    Lauf meta;
    QXMLReader pemo = metaReader();
    meta.lese(pemo, "<Wurzel version=\"2023\"><Kz09>1</Kz09></Wurzel>");
    // The configured kind wins over the element name Wurzel.
    EXPECT_EQ(meta.steuerung.name, "Pemo");
    EXPECT_EQ(meta.daten.werte, std::vector<Wert>{w("/Anmeldungssteuern/Kz09", {1, 1}, "1")});

    Lauf art;
    // An art attribute on the root in turn wins over the configured kind and counts as a permitted
    // attribute. The reader is the one used just before, so the kind from that read must not
    // stick.
    art.lese(pemo, "<Anmeldungssteuern art=\"LStA\" version=\"2023\"/>");
    EXPECT_EQ(art.steuerung.name, "LStA");
    EXPECT_EQ(art.fehler, Fehler{});

    // Without the root in the paths the root is neither stacked nor counted.
    Lauf ohne;
    QXMLReader flach(false);
    ohne.lese(flach, "<R version=\"1\"><A>x</A><A>y</A></R>");
    // The index list is shorter by the root's part: the second A has {2}, where a reader with the
    // root in its paths gives {1, 2}.
    EXPECT_EQ(ohne.daten.werte, (std::vector<Wert>{w("/A", {1}, "x"), w("/A", {2}, "y")}));
}

TEST(QXMLReader, StructuralFindingsAreListedAndTheValuesReadAllTheSame) {
    // Each finding is a pair of a fixed code and its text, and both are compared.
    const std::pair<std::string, std::string> version{"versionNotSet", "The version information for the model is not set."};
    const std::pair<std::string, std::string> invalid{"invalidAttributesPresent",
                                                      "There are XML elements with additional invalid attributes."};
    const std::pair<std::string, std::string> anhaenge{"anhaengeVersionNotSet",
                                                       "The version for the root group 'Anhaenge' is not set."};
    struct Case {
        const char* name;
        std::string xml;
        Fehler fehler;
        std::size_t werte;
    };
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // The last number counts stored values. The Anhaenge cases expect 2, because the empty R is
    // itself a leaf and stores "" before X is stored. In the final case the version finding comes
    // first, since the root is opened before A.
    const std::vector<Case> cases = {
        {"root without version", "<R><A>x</A></R>", {version}, 1},
        {"root with an empty version", "<R version=\"\"><A>x</A></R>", {version}, 1},
        {"leaf with a foreign attribute", "<R version=\"1\"><A farbe=\"rot\">x</A></R>", {invalid}, 1},
        {"alias and referenzId are allowed", "<R version=\"1\"><A alias=\"7\" referenzId=\"r\">x</A></R>", {}, 1},
        {"xsi attribute on the root is allowed",
         "<R " + xsi + " xsi:noNamespaceSchemaLocation=\"s.xsd\" version=\"1\" koluId=\"k\"><A>x</A></R>", {}, 1},
        {"xsi attribute below the root is not",
         "<R " + xsi + " version=\"1\"><A xsi:nil=\"true\">x</A></R>", {invalid}, 1},
        {"root with a foreign attribute", "<R version=\"1\" x=\"y\"><A>x</A></R>", {invalid}, 1},
        {"Anhaenge without version", "<Nutzdaten><R version=\"1\"/><Anhaenge><X>1</X></Anhaenge></Nutzdaten>",
         {anhaenge}, 2},
        {"Anhaenge with one more attribute",
         "<Nutzdaten><R version=\"1\"/><Anhaenge version=\"2\" a=\"b\"><X>1</X></Anhaenge></Nutzdaten>", {invalid}, 2},
        {"every finding in order of arising", "<R><A b=\"c\">x</A></R>", {version, invalid}, 1},
    };
    for (const auto& c : cases) {
        Lauf lauf;
        QXMLReader reader = frameReader();
        lauf.lese(reader, c.xml);
        EXPECT_EQ(lauf.fehler, c.fehler) << c.name;
        EXPECT_EQ(lauf.daten.werte.size(), c.werte) << c.name;
    }
    Lauf unset;
    QXMLReader reader = frameReader();
    // The attribute a makes the group invalid, and its version "2" is then not taken over although
    // it is present.
    unset.lese(reader, "<Nutzdaten><R version=\"1\"/><Anhaenge version=\"2\" a=\"b\"><X>1</X></Anhaenge></Nutzdaten>");
    EXPECT_EQ(unset.steuerung.anhaengeVersion, "") << "the attachment version stays unset";
}

TEST(QXMLReader, AttachmentGroupPathsFollowTheirVersion) {
    struct Case {
        const char* version;
        Wert wert;
    };
    // With version 1 the group appears once in the path; with version 2 the same XML gives a
    // doubled level, which also brings a third index.
    const Case cases[] = {{"1", w("/Anhaenge/X", {1, 1}, "v")}, {"2", w("/Anhaenge/Anhaenge/X", {1, 1, 1}, "v")}};
    for (const auto& c : cases) {
        Lauf lauf;
        QXMLReader reader = frameReader();
        lauf.lese(reader, std::string("<Nutzdaten><R version=\"1\"/><Anhaenge version=\"") + c.version +
                              "\"><X>v</X></Anhaenge></Nutzdaten>");
        // Guards the access to element 1 below; element 0 is the empty leaf R.
        ASSERT_EQ(lauf.daten.werte.size(), 2u) << c.version;
        EXPECT_EQ(lauf.daten.werte[1], c.wert) << c.version;
        EXPECT_EQ(lauf.steuerung.anhaengeVersion, c.version);
    }
}

TEST(QXMLReader, AliasAndKoluTargetsReceiveTheirAttributes) {
    // B carries an empty alias, which is not passed on, so one alias value is expected from two
    // attributes.
    const std::string xml =
        "<R version=\"1\" koluId=\"K-1\" verifikationsId=\"V\"><A alias=\"P1\" referenzId=\"ref\">x</A><B alias=\"\">y</B></R>";
    Lauf ohneKolu;
    QXMLReader reader = frameReader();
    ohneKolu.lese(reader, xml);
    // The alias is stored under the same path and indices as the value of its element.
    EXPECT_EQ(ohneKolu.alias.werte, std::vector<Wert>{w("/R/A", {1, 1}, "P1")});
    EXPECT_EQ(ohneKolu.kolu.koluId, "");
    EXPECT_TRUE(ohneKolu.kolu.referenzen.empty());

    Lauf mitKolu;
    // The last argument switches the Kolu attributes on. Without it, as in the read above, koluId
    // and referenzId are accepted but do not reach the Kolu target.
    QXMLReader kolu("", "", true, "", false, true);
    mitKolu.lese(kolu, xml);
    EXPECT_EQ(mitKolu.kolu.koluId, "K-1");
    EXPECT_EQ(mitKolu.kolu.verifikationsId, "V");
    EXPECT_EQ(mitKolu.kolu.referenzen, std::vector<Wert>{w("/R/A", {1, 1}, "ref")});
    EXPECT_TRUE(mitKolu.reserviert.empty());

    // Null alias and Kolu targets are allowed.
    Daten daten;
    Steuerung steuerung;
    Fehler fehler;
    Logger logger(false);
    // This reader has Kolu handling switched on and the payload carries such attributes and an
    // alias, so the null targets are really put to the test.
    LeseZiele ziele{&steuerung, &daten, nullptr, nullptr, nullptr};
    kolu.read(xml, ziele, &logger, &fehler);
    EXPECT_EQ(daten.werte.size(), 2u);
}

TEST(QXMLReader, WrappingMakesSiblingsOneDocument) {
    // Two top-level elements are not a well-formed document by themselves.
    const std::string xml = "<R version=\"1\"><A>x</A></R><Anhaenge version=\"1\"><X>y</X></Anhaenge>";
    Lauf eingebettet;
    // The fifth argument makes the reader put a common element around the payload. That element
    // leaves no trace in the paths or indices.
    QXMLReader reader("", "", true, "", true, false);
    eingebettet.lese(reader, xml);
    EXPECT_EQ(eingebettet.daten.werte, (std::vector<Wert>{w("/R/A", {1, 1}, "x"), w("/Anhaenge/X", {1, 1}, "y")}));

    Lauf blank;
    QXMLReader ohne = frameReader();
    // The same payload without wrapping is a parse error.
    EXPECT_THROW(blank.lese(ohne, xml), XMLException);
}

TEST(QXMLReader, UnreadablePayloadsThrowWithTheirReason) {
    struct Case {
        const char* name;
        std::string xml;
        std::string prefix;
    };
    // Only this start is compared, because the rest of the message comes from the parser.
    const std::string parse = "Fehler beim Parsen des qXMLs: ";
    // In the expansion case a stands for 10 characters, b for 100, c for 1000 and d for 10000, so
    // ten uses of d would make 100000 characters out of a short payload. The external entity must
    // likewise end in a parse error and not be replaced by the content of the file.
    const std::vector<Case> cases = {
        {"not well-formed", "<R version=\"1\"><A>x</R>", parse},
        {"truncated", "<R version=\"1\"><A>x", parse},
        {"unknown entity", "<R version=\"1\"><A>&ent;</A></R>", parse},
        {"entity expansion",
         "<!DOCTYPE R [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<R version=\"1\"><A>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</A></R>",
         parse},
        {"external entity", "<!DOCTYPE R [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><R version=\"1\"><A>&x;</A></R>",
         parse},
    };
    for (const auto& c : cases) {
        Lauf lauf;
        QXMLReader reader = frameReader();
        try {
            lauf.lese(reader, c.xml);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const XMLException& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.prefix.size()), c.prefix) << c.name;
            // Joining the three contexts shows with one comparison that all of them are empty.
            EXPECT_EQ(e.getKontext1() + e.getKontext2() + e.getKontext3(), "") << c.name;
        }
    }

    // A target that refuses a value ends the parse like malformed XML.
    Lauf refusing;
    refusing.daten.verweigere = true;
    QXMLReader reader = frameReader();
    try {
        refusing.lese(reader, "<R version=\"1\"><A>x</A></R>");
        ADD_FAILURE() << "no exception";
    } catch (const XMLException& e) {
        // The target's own text "refused" does not appear; a fixed text with a closing line break
        // takes its place.
        EXPECT_STREQ(e.what(), "Fehler beim Parsen des qXMLs: Unexpected Exception\n");
    }

    Lauf leer;
    // The XMLException handler stands before the one for std::runtime_error, so that an
    // XMLException fails the test by its type and is not judged by its text alone.
    try {
        leer.lese(reader, "");
        ADD_FAILURE() << "no exception";
    } catch (const XMLException&) {
        ADD_FAILURE() << "an empty payload is a plain runtime error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
}

TEST(QXMLReader, DebugModeLogsEveryValueAndATestCase) {
    Lauf lauf(true);
    QXMLReader reader = metaReader();
    lauf.lese(reader, "<Anmeldungssteuern version=\"2023\"><Steuerfall><Kz09>1</Kz09><Kz09>2</Kz09></Steuerfall>"
                      "</Anmeldungssteuern>");
    // One line is expected per stored value, then one with the whole payload written as a test
    // case. The lines give path and indices but not the value itself.
    const std::vector<std::string> erwartet = {
        "info Fuege Element '/Anmeldungssteuern/Steuerfall/Kz09' mit Indices [1,1,1] und Wert hinzu.",
        "info Fuege Element '/Anmeldungssteuern/Steuerfall/Kz09' mit Indices [1,1,2] und Wert hinzu.",
        "info Ergebnis des qXML-Readers (Pemo_2023): <Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion "
        "laut qXML-Reader: Pemo-2023\" methodName=\"checkAll\"><Daten>"
        "<Feld name=\"/[]/Anmeldungssteuern[1]/Steuerfall[1]/Kz09[1]\"/>"
        "<Feld name=\"/[]/Anmeldungssteuern[1]/Steuerfall[1]/Kz09[2]\"/></Daten><Ergebnis></Ergebnis></Testfall>",
    };
    EXPECT_EQ(lauf.logger.zeilen, erwartet);

    // The dump walks the whole payload, also what was in it before: two indices on
    // a deeper path name only the first and the last part's; a sub-area is named.
    Lauf vorher(true);
    vorher.daten.werte.push_back({"/A/B/C/D", {3, 5}, "", -2});
    // Here there are more indices than path parts: 1 belongs to A, while 2 and 3 follow as parts
    // without a name. The usb 4 fills the leading bracket, which stays empty for -2.
    vorher.daten.werte.push_back({"/A", {1, 2, 3}, "", 4});
    // The reader has already read one document, yet the root gets index 1 again, so counting
    // starts anew with each read.
    vorher.lese(reader, "<Anmeldungssteuern version=\"2023\"/>");
    // The dump is written after the lines for the single values, so it is the last entry.
    const std::string& dump = vorher.logger.zeilen.back();
    EXPECT_NE(dump.find("<Feld name=\"/[]/A[3]/B[]/C[]/D[5]\"/><Feld name=\"/[4]/A[1]/[2]/[3]\"/>"
                        "<Feld name=\"/[]/Anmeldungssteuern[1]\"/>"),
              std::string::npos)
        << dump;

    Lauf still;
    // The LeseZiele belongs to a temporary that lives until the end of this statement, which is
    // long enough because read has returned by then.
    reader.read("<Anmeldungssteuern version=\"2023\"><Kz09>1</Kz09></Anmeldungssteuern>",
                *std::make_unique<LeseZiele>(LeseZiele{&still.steuerung, &still.daten, nullptr, nullptr, nullptr}),
                &still.logger, &still.fehler);
    // With debug mode off, a successful read logs nothing at all.
    EXPECT_TRUE(still.logger.zeilen.empty());
}

TEST(QXMLReader, ParserErrorsAreLoggedBeforeTheThrow) {
    Lauf lauf;
    QXMLReader reader = frameReader();
    EXPECT_THROW(lauf.lese(reader, "<R version=\"1\"><A></B></R>"), XMLException);
    // Exactly one line: the same error must not be logged again on its way out. The check also
    // guards the access to element 0.
    ASSERT_EQ(lauf.logger.zeilen.size(), 1u);
    EXPECT_EQ(lauf.logger.zeilen[0].substr(0, 6), "error ");
}

}  // namespace
}  // namespace mirtakrules_51_0
