// The built-in print template as the module carries it: the bindings between
// template and print classes (class names, configuration, fixation parameters,
// variables, output list, form data) and that every reference in it resolves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

#include "host/HostObject.h"
#include "print/PrintUtils.h"
#include "resources/druckvorlage_pemo_2023.h"

namespace tarq::pemo {
namespace {

using xercesc::DOMElement;

// Unpacks the built-in template once for the whole suite, parses it into a DOM tree and compares
// parts of that tree with values written out in the tests. Small helpers turn elements and
// attributes into plain strings, vectors and maps, so that a single comparison covers content and,
// for vectors, order as well. The tests only read the shared text and tree and therefore do not
// depend on each other, but they do need the suite setup to have run through. Most tests look at
// one section of the template, and the last one follows names across sections.
std::string utf8(const XMLCh* text) {
    // Naming UTF-8 keeps umlauts independent of the local code page. The transcoded object owns
    // its buffer, so the bytes are copied into the returned string before it goes out of scope.
    const xercesc::TranscodeToStr transcoded(text, "UTF-8");
    return reinterpret_cast<const char*>(transcoded.str());
}

// An attribute that is absent comes back as the empty string, the same as one that is present but
// empty; callers use this to test for optional attributes.
std::string attr(const DOMElement& e, const char* name) {
    // Xerces allocates the transcoded name, and it has to be given back through
    // XMLString::release. The value is copied out first.
    XMLCh* key = xercesc::XMLString::transcode(name);
    std::string value = utf8(e.getAttribute(key));
    xercesc::XMLString::release(&key);
    return value;
}

// Returns direct child elements in document order and skips text and comments. An empty name
// selects all of them. The pointers belong to the DOM and stay valid only as long as the parser
// does.
std::vector<const DOMElement*> children(const DOMElement& e, const std::string& name = "") {
    std::vector<const DOMElement*> out;
    for (const DOMElement* c = e.getFirstElementChild(); c != nullptr; c = c->getNextElementSibling()) {
        if (name.empty() || utf8(c->getTagName()) == name) out.push_back(c);
    }
    return out;
}

// Goes depth first, so an element comes before matches nested inside it, and the starting element
// itself is not included. Results are appended without clearing the vector, which lets a caller
// collect several tag names in one list.
void descendants(const DOMElement& e, const std::string& name, std::vector<const DOMElement*>& out) {
    for (const DOMElement* c : children(e)) {
        if (utf8(c->getTagName()) == name) out.push_back(c);
        descendants(*c, name, out);
    }
}

// Pairs in a vector keep document order and repeated names, which a map would lose;
// GlobalVariables relies on this to find duplicates. The tag can be changed because form data uses
// textvariable for the same two attributes.
std::vector<std::pair<std::string, std::string>> variables(const DOMElement& e, const char* tag = "variable") {
    std::vector<std::pair<std::string, std::string>> out;
    for (const DOMElement* v : children(e, tag)) out.emplace_back(attr(*v, "varname"), attr(*v, "varstringwert"));
    return out;
}

// Holds the text and the parsed tree as static members, so unpacking and parsing happen once and
// not for each test.
class Druckvorlage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plugin2::standin::HostObject host;
        // The text is kept after parsing because the first test checks the XML declaration at its
        // very start.
        text_ = new std::string();
        ASSERT_TRUE(wru2::PrintUtils::getPageDescription(&host, druckvorlage_pemo_2023.data,
                                                         druckvorlage_pemo_2023.storedSize,
                                                         druckvorlage_pemo_2023.originalSize, *text_));
        parser_ = new xercesc::XercesDOMParser();
        // With namespaces off, elements are identified by their plain tag name, which is what the
        // helpers compare.
        parser_->setDoNamespaces(false);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text_->data()), text_->size(),
                                          "druckvorlage");
        parser_->parse(source);
        // No error handler is installed, so the count is how a badly formed template becomes
        // visible.
        ASSERT_EQ(parser_->getErrorCount(), 0u);
    }
    // Both pointers start as null and deleting null does nothing, so this also works when the
    // setup stopped before creating the parser.
    static void TearDownTestSuite() {
        delete parser_;
        delete text_;
    }
    // The document belongs to the parser, so the reference must not be used after the suite has
    // been torn down.
    const DOMElement& root() const { return *parser_->getDocument()->getDocumentElement(); }
    // For elements that must occur exactly once. With several, the failure is recorded and the
    // first is used; with none, at(0) throws, which GoogleTest reports as a failed test, so no
    // invalid reference is returned.
    const DOMElement& only(const DOMElement& parent, const std::string& name) const {
        const auto found = children(parent, name);
        EXPECT_EQ(found.size(), 1u) << name;
        return *found.at(0);
    }

    static inline std::string* text_ = nullptr;
    static inline xercesc::XercesDOMParser* parser_ = nullptr;
};

TEST_F(Druckvorlage, RootAndRegisteredElementClasses) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the result is 0 for a match and npos otherwise.
    EXPECT_EQ(text_->rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_EQ(utf8(root().getTagName()), "tarqprint");
    EXPECT_EQ(attr(root(), "template"), "anmst");
    EXPECT_EQ(attr(root(), "wr-veranlagungszeitraum"), "2023");
    EXPECT_EQ(attr(root(), "wr-datenart"), "Pemo");
    EXPECT_EQ(attr(root(), "wr-label"), "4.0");
    // The list is in document order and the comparison below is exact, so a new element class has
    // to be added here at the same position as in the template.
    const std::vector<std::string> expected = {
        "HaruDruckText",       "HaruDruckTextFrei",    "HaruDruckZeile", "HaruLaufdatenbereich",
        "HaruDruckRechteck",   "HaruDruckLinie",       "HaruDruckTrennlinie", "HaruErstelleDokument",
        "HaruTabellenZeile",   "HaruDruckSpalte",      "HaruDruckSpalteDef"};
    std::vector<std::string> found;
    for (const DOMElement* r : children(root(), "registrierklasse")) {
        // The class name is the element name with XML in front, so HaruDruckZeile must be bound to
        // XMLHaruDruckZeile.
        EXPECT_EQ(attr(*r, "klassenname"), "XML" + attr(*r, "elementname"));
        found.push_back(attr(*r, "elementname"));
    }
    EXPECT_EQ(found, expected);
}

TEST_F(Druckvorlage, BothConfigurationsUseTheModulesAttendants) {
    const auto configurations = children(only(root(), "konfigurationen"), "konfiguration");
    // The loop below indexes both lists up to 2, so a different count has to end the test here.
    ASSERT_EQ(configurations.size(), 2u);
    const std::vector<std::string> names = {"swhersteller", "server"};
    for (std::size_t i = 0; i < 2; ++i) {
        const DOMElement& k = *configurations[i];
        EXPECT_EQ(attr(k, "name"), names[i]);
        EXPECT_EQ(attr(k, "typ"), "pdf");
        EXPECT_EQ(attr(k, "klienten"), names[i]);
        const auto komponenten = children(k, "komponente");
        ASSERT_EQ(komponenten.size(), 3u);
        EXPECT_EQ(attr(*komponenten[0], "name"), "FormatTemplateRenderer");
        EXPECT_EQ(attr(*komponenten[0], "klassenname"), "FormatTemplateRendererIndexed");
        // The renderer lists its helpers by component name, separated by a comma without a blank.
        // These names must match the name attributes of the two components checked next.
        EXPECT_EQ(variables(*komponenten[0]),
                  (std::vector<std::pair<std::string, std::string>>{
                      {"benutzeKomponenten", "PropertyPublisherAttendant,MainIteratorAttendant"}}));
        EXPECT_EQ(attr(*komponenten[1], "name"), "PropertyPublisherAttendant");
        EXPECT_EQ(attr(*komponenten[1], "klassenname"), "PropertyPublisherAttendant");
        EXPECT_EQ(variables(*komponenten[1]),
                  (std::vector<std::pair<std::string, std::string>>{{"exportModus", "MAPPING"}}));
        EXPECT_EQ(attr(*komponenten[2], "name"), "MainIteratorAttendant");
        // Component name and class name differ here: the renderer refers to MainIteratorAttendant,
        // while the class bound to that name is PemoIteratorAttendant. Renaming one does not
        // rename the other.
        EXPECT_EQ(attr(*komponenten[2], "klassenname"), "PemoIteratorAttendant");
        EXPECT_TRUE(variables(*komponenten[2]).empty());
    }
}

TEST_F(Druckvorlage, FixationClassAndItsParameters) {
    const DOMElement& fixierungen = only(root(), "fixierungen");
    EXPECT_EQ(attr(fixierungen, "typ"), "PDF");
    const auto parts = children(fixierungen);
    // More than two children are normal, since the ausgabe elements are in this section too; only
    // the first two positions are fixed.
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(utf8(parts[0]->getTagName()), "fixierungsklasse");
    EXPECT_EQ(utf8(parts[1]->getTagName()), "globalevariablen");
    const DOMElement& klasse = *parts[0];
    EXPECT_EQ(attr(klasse, "klassenname"), "PemoVorbereitung");
    // The list is a single attribute and is compared as one string, so the order of the names and
    // the absence of blanks after the commas count.
    EXPECT_EQ(attr(klasse, "exportvariablen"),
              "export.meta.finanzamtname,export.anmeldungszeitraum,export.steuernummer,export.meta.unterfallart,"
              "export.absender.1.name,export.absender.1.strasseMitHausNr,export.absender.1.plzort");
    // Order and exact text both count. Blanks at the end belong to the values: "Steuernummer " and
    // "Telefon: " keep theirs. Kz86 stands alone in feldvariablen.feldids, while Kz10, Kz90 and
    // Kz91 are in the optional list.
    const std::vector<std::pair<std::string, std::string>> expected = {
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
    EXPECT_EQ(variables(klasse), expected);
}

// The texts that print classes read or that the layouts print, byte for byte.
TEST_F(Druckvorlage, GlobalVariables) {
    const auto defined = variables(only(only(root(), "fixierungen"), "globalevariablen"));
    const std::map<std::string, std::string> byName(defined.begin(), defined.end());
    // Building the map drops every repeated name, so its size equals that of the vector only when
    // all names are different.
    EXPECT_EQ(byName.size(), defined.size()) << "a variable is defined twice";
    // With 59 hyphens on each side and 22 characters between them, blanks included, k_endeAusdruck
    // is 140 characters long.
    const std::string hyphens(59, '-');
    // In k_seite the doubled backslash is one backslash in the template, so the text there is
    // \${haru.seitennummer}, unlike the plain ${...} references in the other entries.
    const std::map<std::string, std::string> expected = {
        {"k_leer", " "},
        {"layout.pdf.zeilenabstand.erstesFeldImBlock", "2"},
        {"k_druckmodus_hinweis", "${export.druckmodus.hinweis}"},
        {"k_testfall_hinweis", "*** Testfall ***"},
        {"k_testplugin_hinweis", "*** Nur Testfälle erlaubt ***"},
        {"k_spiegelstrich", "- "},
        {"k_nichtFA_hinweis", "Für Ihre Unterlagen"},
        {"k_vorschau_hinweis", "-- Vorschau - Vorschau - Vorschau --"},
        {"k_fuerFA_hinweis", "Ein Ausdruck ist für das Finanzamt bestimmt!"},
        {"k_endeAusdruck", hyphens + "  Ende des Ausdrucks  " + hyphens},
        {"k_leereSeiteHinweis", "Leerseite aus Gründen der weiteren Bearbeitung im Finanzamt"},
        {"k_copyright", "${export.meta.copyright} "},
        {"k_hinweis_min2seiten", " "},
        {"k_datenuebermittlung",
         "Sendedatum: ${export.meta.datenuebermittlung.datum} / ${export.meta.datenuebermittlung.zeit} Uhr"},
        {"k_finanzamtname", "Finanzamt ${export.meta.finanzamtname}"},
        {"k_seite", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"},
        {"k_uebertragungsprotokoll", "Übertragungsprotokoll"},
        {"k_keinedatenuebermittlung", "Sendedatum:  keine Datenübermittlung"},
        {"k_anmeldungszeitraum", "Anmeldungszeitraum"},
        {"k_nichtFA_hinweis_uebprotokoll",
         "Dieser Protokollausdruck ist nicht zur Übersendung an das Finanzamt bestimmt. Die Angaben sind auf ihre "
         "Richtigkeit zu prüfen. Sofern eine Unrichtigkeit festgestellt wird, ist eine berichtigte Steueranmeldung "
         "abzugeben."},
        {"k_vordruckname_pemo", "Pemo"},
        {"k_berichtigung", "Berichtigte Anmeldung "},
        {"k_belege", "Belege"},
        {"k_zahlAN", "Zahl der Arbeitnehmer"},
        {"k_zahlAN_BAV", "Zahl der Arbeitnehmer mit BAV-Förderbetrag"},
        {"k_famKas", "Familienkassenschlüssel"},
        {"k_anmSt_kz10", "10"},
        {"k_anmSt_kz22", "22"},
        {"k_anmSt_kz86", "86"},
        {"k_anmSt_kz90", "90"},
        {"k_anmSt_kz91", "91"},
        {"k_anmSt_kz10_drucktext", "1 (= Ja)"},
        {"k_anmSt_kz22_drucktext", "1 (= Ja)"},
        {"k_true_drucktext", "${wert} (= Ja)"},
        {"k_true_kennzahltext", "${wert} (= Ja)"},
        {"k_false_drucktext", "${wert} (= Nein)"},
        {"k_false_kennzahltext", "${wert} (= Nein)"},
    };
    // Comparing whole maps reports missing and additional variables as well as changed texts, so
    // any new global variable needs an entry above.
    EXPECT_EQ(byName, expected);
}

TEST_F(Druckvorlage, OutputListInOrder) {
    std::vector<std::string> refs;
    std::map<std::string, std::string> ranges;
    for (const DOMElement* a : children(only(root(), "fixierungen"), "ausgabe")) {
        refs.push_back(attr(*a, "vorlageRef"));
        // Only entries that carry a druckbereich are recorded, under the reference just added. An
        // absent attribute reads as empty and is left out, so the map shows which outputs are
        // limited to a range.
        if (!attr(*a, "druckbereich").empty()) ranges[refs.back()] = attr(*a, "druckbereich");
    }
    const std::vector<std::string> expected = {
        "vorlage_nichtFA_hinweis",
        "vorlagen_hinweisNichtFuerFABestimmt_uebprotokoll",
        "vorlageSeite_1_rechts_AnmSt_kz10",
        "vorlageSeite_1_rechts_AnmSt_kz22",
        "vorlageSeite_1_rechts_AnmSt_kz90",
        "vorlageSeite_1_rechts_AnmSt_kz91",
        "vorlageSeite_1_uebprotokoll_titel",
        "vorlageSeite_1_rechts_uebprotokoll",
        "Datenuebermittlung_Schluesselbereich",
        "vorlageSeite_1_UebProtokoll_Absender1",
        "vorlageSeite_1_UebProtokoll_Absender2",
        "vorlageSeite_1_UebProtokoll_Absender3",
        "vorlage_seitenraender",
        "vorlage_entwurfsmarkierung",
        "vorlage_copyright_fusstext_version",
        "vorlage_steuernummer_oder_ordnungsbegriff",
        "vorlage_Testfall_hinweis",
        "vorlage_kopfzeile_seitenzahlen",
        "vorlage_leereSeiteHinweis",
        "vorlage_steuernamen_kopfzeile",
        "vorlage_hashcode",
    };
    EXPECT_EQ(refs, expected);
    // Comparing the whole map also proves that no other entry in the list has a range.
    EXPECT_EQ(ranges, (std::map<std::string, std::string>{{"vorlage_steuernamen_kopfzeile", "1-"}}));
}

TEST_F(Druckvorlage, FormData) {
    const DOMElement& vordruck = only(only(root(), "laufdaten"), "vordruck");
    EXPECT_EQ(attr(vordruck, "name"), "Anmeldungssteuern");
    EXPECT_EQ(attr(vordruck, "vorlageRef"), "neuerVordruck");
    const DOMElement& block1 = only(vordruck, "block");
    EXPECT_EQ(attr(block1, "id"), "1");
    EXPECT_EQ(attr(block1, "uid"), "952076");
    EXPECT_EQ(attr(block1, "vorlageRef"), "blockEbene_1");
    const auto blocks = children(block1, "block");
    // The indexing below needs both blocks, so the test ends here if the count differs.
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(attr(*blocks[0], "id"), "1010");
    EXPECT_EQ(attr(*blocks[0], "uid"), "64165");
    EXPECT_EQ(attr(*blocks[1], "id"), "1020");
    EXPECT_EQ(attr(*blocks[1], "uid"), "1100862");
    for (const DOMElement* b : blocks) EXPECT_EQ(attr(*b, "vorlageRef"), "blockEbene_2");

    // The block heading comes first, then the fields.
    const auto first = children(*blocks[0]);
    EXPECT_EQ(utf8(first.at(0)->getTagName()), "statischerinhalt");
    EXPECT_EQ(attr(*first[0], "vorlageRef"), "blockEbene_2_ueberschrift");
    EXPECT_EQ(variables(*first[0], "textvariable"),
              (std::vector<std::pair<std::string, std::string>>{{"block.text", "Pemo"}}));
    // Only the static contents are selected here, so their position relative to the fields of the
    // second block is not checked.
    const auto second = children(*blocks[1], "statischerinhalt");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(attr(*second[0], "vorlageRef"), "blockEbene_2_ueberschrift");
    EXPECT_EQ(variables(*second[0], "textvariable").at(0).second, "Ergänzende Angaben zur Steueranmeldung");
    EXPECT_EQ(attr(*second[1], "vorlageRef"), "erlaeuternderText");

    // Line numbers are kept as strings because some carry a letter, such as 20a.
    struct Feld {
        std::string name, layout, line, label;
    };
    std::vector<Feld> felder;
    for (const DOMElement* b : blocks) {
        for (const DOMElement* f : children(*b, "feld")) {
            const std::string id = attr(*f, "id");
            const std::string prefix = "/Anmeldungssteuern/Steuerfall/Pemo/";
            // The path must start with the prefix before it is cut off by length; only then does
            // substr leave the bare name, such as Kz42.
            ASSERT_EQ(id.rfind(prefix, 0), 0u) << id;
            const auto texts = variables(*f, "textvariable");
            ASSERT_EQ(texts.size(), 1u) << id;
            EXPECT_EQ(texts[0].first, "feldtext") << id;
            felder.push_back({id.substr(prefix.size()), attr(*f, "vorlageRef"), attr(*f, "zeilennummer"),
                              texts[0].second});
        }
    }
    // The total follows from the lists below: 27 totals, of which 13 stand alone and 14 have three
    // parts each, give 27 + 42 = 69. The first block holds 67, which leaves Kz23 and
    // Kz23_Begruendung for the second.
    ASSERT_EQ(felder.size(), 69u);
    EXPECT_EQ(children(*blocks[0], "feld").size(), 67u);

    std::vector<std::string> order;
    for (const Feld& f : felder) order.push_back(f.name);
    // This is the order in which the template lists the totals, not a numeric one; Kz42 comes
    // before Kz41.
    const std::vector<std::string> totals = {"Kz42", "Kz41", "Kz44", "Kz43", "Kz33", "Kz45", "Kz48", "Kz49",
                                             "Kz47", "Kz61", "Kz62", "Kz67", "Kz73", "Kz63", "Kz64", "Kz70",
                                             "Kz66", "Kz65", "Kz74", "Kz68", "Kz72", "Kz78", "Kz83", "Kz29",
                                             "Kz26", "Kz23", "Kz23_Begruendung"};
    // Totals that have no yearly parts. Kz23_Begruendung is listed by its full name, so that it is
    // not taken for a group either.
    const std::set<std::string> singles = {"Kz41", "Kz44", "Kz43", "Kz33", "Kz45", "Kz48", "Kz47",
                                           "Kz70", "Kz83", "Kz29", "Kz26", "Kz23", "Kz23_Begruendung"};
    std::vector<std::string> expectedOrder;
    for (const std::string& t : totals) {
        if (singles.count(t) == 0) {
            // The parts come before their total: Kz42 expands to Kz42_Vorjahr, Kz42_lfdJahr,
            // Kz42_Folgejahr and then Kz42, while Kz41 adds only itself.
            for (const char* s : {"_Vorjahr", "_lfdJahr", "_Folgejahr"}) expectedOrder.push_back(t + s);
        }
        expectedOrder.push_back(t);
    }
    EXPECT_EQ(order, expectedOrder);

    std::map<std::string, Feld> byName;
    for (const Feld& f : felder) byName[f.name] = f;
    for (const Feld& f : felder) {
        // The prefix test covers both Kz23 and Kz23_Begruendung, so four fields in all use the
        // left-hand layout.
        const bool links = f.name == "Kz29" || f.name == "Kz26" || f.name.rfind("Kz23", 0) == 0;
        EXPECT_EQ(f.layout, links ? "spaltenformat_3_links" : "spaltenformat_3") << f.name;
        // The parts of a group stand on the line of their total.
        const std::string total = f.name.substr(0, f.name.find('_'));
        // A name without an underscore is kept whole, because substr accepts npos as a length, and
        // is then compared with itself. Kz23 is left out because its suffix names a reason and not
        // a yearly part; the samples check those two lines.
        if (total != "Kz23") {
            EXPECT_EQ(f.line, byName[total].line) << f.name;
        }
    }
    const std::vector<Feld> samples = {
        {"Kz42", "", "18", "Summe der einzubehaltenden Lohnsteuer"},
        {"Kz42_Vorjahr", "", "18", "Lohnsteuer: Vorjahr"},
        {"Kz43", "", "20a", "abzüglich an Arbeitnehmer ausgezahltes Kindergeld"},
        {"Kz49_lfdJahr", "", "24", "Solidaritätszuschlag: laufendes Jahr"},
        {"Kz61_Folgejahr", "", "26", "Evangelische Kirchensteuer: Folgejahr"},
        {"Kz68_Vorjahr", "", "28", "Freireligiöse Landesgemeinde Pfalz: Vorjahr"},
        {"Kz68_lfdJahr", "", "28",
         "Freireligiöse Landesgemeinde Pfalz beziehungsweise Beiträge zur Arbeitnehmerkammer (Bremen): laufendes Jahr"},
        {"Kz68_Folgejahr", "", "28", "Freireligiöse Landesgemeinde Pfalz: Folgejahr"},
        {"Kz68", "", "28",
         "Freireligiöse Landesgemeinde Pfalz (Rheinland-Pfalz) beziehungsweise Beiträge zur Arbeitnehmerkammer "
         "(Bremen)"},
        {"Kz70", "", "28", "Beiträge zur Arbeitskammer"},
        {"Kz83", "", "33", "Gesamtbetrag"},
        {"Kz29", "", "35",
         "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (Teilen Sie bitte die "
         "Verrechnungswünsche dem Finanzamt gesondert mit)."},
        {"Kz23", "", "37",
         "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte "
         "zu berücksichtigen."},
        {"Kz23_Begruendung", "", "37", "Ergänzende Angaben zur Steueranmeldung"},
    };
    for (const Feld& s : samples) {
        EXPECT_EQ(byName[s.name].line, s.line) << s.name;
        EXPECT_EQ(byName[s.name].label, s.label) << s.name;
    }
}

// Every layout that something names exists, conditions are the engine's or the
// module's, lists of alternatives end with the always-true one, and layouts use
// only registered element classes.
TEST_F(Druckvorlage, ReferencesResolve) {
    const DOMElement& formatvorlagen = only(root(), "formatvorlagen");
    EXPECT_EQ(attr(formatvorlagen, "typ"), "PDF");
    std::set<std::string> ids;
    for (const DOMElement* layout : children(formatvorlagen)) {
        const std::string tag = utf8(layout->getTagName());
        ASSERT_TRUE(tag == "vorlage" || tag == "bedingtevorlage") << tag;
        // The insertion fails for an id that is already there, so this collects the ids and finds
        // duplicates in one step. Both kinds of layout share one set of names.
        EXPECT_TRUE(ids.insert(attr(*layout, "id")).second) << "twice: " << attr(*layout, "id");
        if (tag == "bedingtevorlage") {
            const auto alternatives = children(only(*layout, "alternativen"), "alternative");
            // Taking the last alternative below needs a list that is not empty.
            ASSERT_FALSE(alternatives.empty()) << attr(*layout, "id");
            EXPECT_EQ(attr(only(*alternatives.back(), "bedingung"), "auswerten"), "Bedingung_istWahr")
                << attr(*layout, "id");
        }
    }
    std::vector<const DOMElement*> referring;
    for (const char* tag : {"ausgabe", "vordruck", "block", "statischerinhalt", "feld"}) {
        // All five tags are gathered in one list, searched from the root, so nested blocks and
        // their fields are included wherever they stand.
        descendants(root(), tag, referring);
    }
    // A missing vorlageRef reads as the empty string and is looked up like any other name, so it
    // does not pass unnoticed as an optional attribute would.
    for (const DOMElement* r : referring) EXPECT_EQ(ids.count(attr(*r, "vorlageRef")), 1u) << attr(*r, "vorlageRef");

    const std::set<std::string> conditions = {"Bedingung_istWahr", "Bedingung_istGesetzt", "Bedingung_variablenWert",
                                              "Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau"};
    std::vector<const DOMElement*> bedingungen;
    // Searching at every depth also reaches conditions outside the last alternatives, which were
    // checked above for the always-true one.
    descendants(formatvorlagen, "bedingung", bedingungen);
    for (const DOMElement* b : bedingungen) EXPECT_EQ(conditions.count(attr(*b, "auswerten")), 1u);

    std::set<std::string> registered;
    for (const DOMElement* r : children(root(), "registrierklasse")) registered.insert(attr(*r, "elementname"));
    std::vector<const DOMElement*> vorlagen;
    descendants(formatvorlagen, "vorlage", vorlagen);
    std::set<std::string> used;
    for (const DOMElement* v : vorlagen) {
        // Collects two levels below a layout: its direct children and their children, such as an
        // element nested in a line. Anything deeper is not looked at, so a class used only further
        // down would count as unused.
        std::vector<const DOMElement*> elements;
        for (const DOMElement* e : children(*v)) {
            elements.push_back(e);
            for (const DOMElement* inner : children(*e)) elements.push_back(inner);
        }
        for (const DOMElement* e : elements) {
            const std::string tag = utf8(e->getTagName());
            EXPECT_EQ(registered.count(tag), 1u) << tag;
            used.insert(tag);
        }
    }
    // The check in the loop catches elements without a registration; this one also catches
    // registrations that no layout uses.
    EXPECT_EQ(used, registered) << "every registered class is used";
}

}  // namespace
}  // namespace tarq::pemo
