/*
 * Tests the controller that rules talk to while they run: replacing $...$ tokens in messages,
 * routing findings into the collector, asking application conditions and recording formal errors.
 * The fixtures fill the data store first, and the cases then pass an iteration state or identifier
 * whose indices select the occurrence. Rule path, severity and sub-area handling come from a
 * preceding starteRegel call. A second fixture swaps in metadata with tables and enumerations for
 * the index tokens, and a last test covers the check of permitted characters on its own.
 */
#include "runtime/control/MainValidatorController.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/GepackteTabellen.h"
#include "runtime/control/DatenImpl.h"
#include "runtime/control/IApplikationsBed.h"
#include "runtime/control/RegelTestUmgebung.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidatorException.h"
#include "runtime/control/LegalCharTester.h"
#include "runtime/data/FormalUngueltigException.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/ITableCache.h"
#include "runtime/data/TrieNode.h"

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

class Bedingung : public IApplikationsBed {
public:
    bool init(const IDaten&, const IIdentifier& feld, FormaleFehlerMenge&, const FormaleFehlerMenge&,
              ILogger*) override {
        // Recorded before the throw, so the path is known even when the condition fails.
        pfad = feld.getPfad();
        if (wirft) {
            throw std::runtime_error("kaputt");
        }
        return antwort;
    }
    bool antwort = true;
    bool wirft = false;
    std::string pfad;
};

class MainValidatorControllerTest : public ::testing::Test, protected regeltest::ControllerUmgebung {
protected:
    MainValidatorControllerTest() {
        rtDaten.setApplikationsBedingungen({{"B", &bedingung}});
        // The store takes an entered and a converted form. They differ here on purpose: the
        // ".Wert" token must show "12,5" and the "->" token "12.5".
        rtDaten.speichereWert(RtInternalIdentifier("Kz42", {1, 1, 1, 1}, -2), "12,5", "12.5");
        rtDaten.speichereWert(RtInternalIdentifier("PersonName", {1, 3, 1}, -2), "Jörg", "Jörg");
    }
    // Expected paths come from the data object itself, so the token cases check the replacement
    // and not the layout of an indexed path.
    std::string pfadText(const std::string& pfad, Indizes indizes, std::int32_t usb = -2) const {
        const RtExternalIdentifier adresse(pfad, std::move(indizes), usb);
        return daten.getIndizierterPfad(&adresse);
    }

    Bedingung bedingung;
};

TEST_F(MainValidatorControllerTest, ResolvesMessageTokensAtTheState) {
    struct Fall {
        const char* name;
        Indizes zustand;
        std::string meldung;
        std::string erwartet;
    };
    // "#0" reads the first level behind the sub-area: 3 for {-2, 3, 1}. With an offset the
    // innermost index counts instead, whatever number precedes it: "#0+2" gives 1 + 2 = 3, and
    // "#9-5" on {-2, 3, 2} gives 2 - 5 = -3, raised to 0. The person label follows the first
    // level, as both label states end in 2. A level the state lacks, or a field without a value,
    // leaves nothing between the brackets.
    const std::vector<Fall> faelle{
        {"no token", {-2, 1, 1, 1, 1}, "ohne Zeichen", "ohne Zeichen"},
        {"doubled sign", {-2, 1, 1, 1, 1}, "a$$b", "a$b"},
        {"plain reference", {-2, 1, 1, 1, 1}, "Feld '$Kz42@-2@1@1@1@1$'.",
         "Feld '$" + pfadText(kPemo + "Kz42", {1, 1, 1, 1}) + "$'."},
        {"reference trimmed", {-2, 1, 1, 1, 1}, "$ Kz42@-2@1@1@1@1 $", "$" + pfadText(kPemo + "Kz42", {1, 1, 1, 1}) + "$"},
        {"value", {-2, 1, 1, 1, 1}, "[$Kz42@-2@1@1@1@1.Wert$]", "[12,5]"},
        {"value of an empty field", {-2, 1, 1, 1, 1}, "[$Kz43@-2@1@1@1@1.Wert$]", "[]"},
        {"converted value", {-2, 1, 1, 1, 1}, "[$Kz42@-2@1@1@1@1->$]", "[12.5]"},
        {"index of a level", {-2, 3, 1}, "$#0$", "3"},
        {"innermost index plus", {-2, 3, 1}, "$#0+2$", "3"},
        {"innermost index minus below 0", {-2, 3, 2}, "$#9-5$", "0"},
        {"level beyond the state", {-2, 3}, "[$#4$]", "[]"},
        {"person label", {-2, 1, 2}, "$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
        {"person label B", {-2, 2, 2}, "$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
        {"sub-area without numbering", {-2, 1}, "$#Usb$", "0"},
        {"last index of a reference", {-2, 1, 3, 1}, "$#PersonName@-2@1@e@1$", "1"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(controller.ersetzePlatzhalter(fall.meldung, IterationState(fall.zustand, "")), fall.erwartet);
    }
}

// A field whose display conversion prefixes the value, refuses "ungueltig" as
// formally invalid and fails otherwise on "kaputt".
class AnzeigeFeld : public testmeta::TestFeld {
public:
    using TestFeld::TestFeld;
    std::string konvertiereWert(const std::string& wert, const DarstellungsInformation*, bool,
                                const IDefdatenSteuernummer*) const override {
        if (wert == "ungueltig") {
            throw FormalUngueltigException("ungueltig");
        }
        if (wert == "kaputt") {
            throw std::runtime_error("kaputt");
        }
        return "Anzeige " + wert;
    }
};

class IndexMeta : public regeltest::LaufMeta {
public:
    // Paths that were not entered in the map yield null, which is what the case "field without
    // metadata" relies on.
    const IMetaFeld* getMetaFeld(const std::string& pfad) const override {
        const auto it = metaFelder.find(pfad);
        return it == metaFelder.end() ? nullptr : it->second;
    }
    // The pointers are not owned; the field objects have to live as long as this metadata is used.
    std::map<std::string, const IMetaFeld*> metaFelder;
};

// The index fields of "index(" tokens: a table enumeration, an enumeration with a
// category, and a text field with a display conversion.
struct IndexTyp {
    // The order of these members matters: the table rows are made by gepackt, the cache reads the
    // rows, and the format of "Land" uses the cache. Members are initialised in declaration order,
    // so moving one up would use an object before it is constructed.
    testtabellen::GepackteTabellen gepackt;
    // The first line of the text names the columns, the others are rows. The column
    // "Code.Kontinent" is addressed in tokens as "Kontinent". kEnde closes the array.
    const TabellenDeskriptor saetze[2] = {gepackt.satz("Land", "Code;Code.Kontinent\nDE;Europa\nUS;Amerika\n"),
                                          testtabellen::kEnde};
    const ITableCache cache{saetze};
    const FormatDefinitionString land{TabellenEnumerationFormatParameter{"", "Land", "Code", nullptr}, cache};
    static constexpr const char* kArten[] = {"01", "19", nullptr};
    static constexpr const char* kKategorie[] = {"Kurz", nullptr};
    static constexpr const char* kKurz[] = {"Jan", "KJ", nullptr};
    // Codes and category texts belong together by position: "19" is the second code and "KJ" the
    // second text, so "->Kurz" turns 19 into KJ. Each list ends with a null pointer.
    const FormatDefinitionString art{EnumerationFormatParameter{"", kArten, nullptr, kKategorie, kKurz, ""}};
    testmeta::TestFormat text{1, ""};
    AnzeigeFeld anzeige{"Anzeige", kPemo + "Anzeige"};
    IndexMeta meta;

    IndexTyp() {
        meta.feld("Land", {kPemo + "Land", &land});
        meta.feld("Art", {kPemo + "Art", &art});
        meta.feld("Anzeige", {kPemo + "Anzeige", &text});
        for (const char* feld : {"Land", "Art", "Anzeige"}) {
            meta.maxIndices(feld, {1, 1, 1, 1});
        }
        // Only "Anzeige" gets a field object, and with it a display conversion; "Land" stays
        // without one.
        meta.metaFelder[kPemo + "Anzeige"] = &anzeige;
    }
};

class IndexTokenTest : public ::testing::Test,
                       protected regeltest::ControllerUmgebungMit<ValidationLogger, IndexTyp> {
protected:
    // These stored values are what a token falls back to when the state carries no semantic value.
    IndexTokenTest() {
        rtDaten.speichereWert(RtInternalIdentifier("Land", {1, 1, 1, 1}, -2), "US", "US");
        rtDaten.speichereWert(RtInternalIdentifier("Art", {1, 1, 1, 1}, -2), "19", "19");
        rtDaten.speichereWert(RtInternalIdentifier("Anzeige", {1, 1, 1, 1}, -2), "x", "x");
    }
};

// An index field's value is the state's semantic value, else the field's stored
// value at the state's indices; "->" reads a value-table column for it, ".Wert"
// converts it for display.
TEST_F(IndexTokenTest, ResolveTheIndexFieldsValue) {
    struct Fall {
        const char* name;
        const char* semantischerWert;
        std::string meldung;
        std::string erwartet;
    };
    // "DE" in the state wins over the stored "US" and gives Europa instead of Amerika. A code,
    // column or value that cannot be found reads as empty text and does not raise an error.
    const std::vector<Fall> faelle{
        {"table column of the stored value", "", "[$index(Land)->Kontinent$]", "[Amerika]"},
        {"table column of the semantic value", "DE", "[$index(Land)->Kontinent$]", "[Europa]"},
        {"code the table lacks", "FR", "[$index(Land)->Kontinent$]", "[]"},
        {"column the table lacks", "", "[$index(Land)->Sprache$]", "[]"},
        {"category of an enumeration", "", "[$index(Art)->Kurz$]", "[KJ]"},
        {"no stored value", "", "[$index(Kz43)->Kurz$]", "[]"},
        {"converted for display", "", "[$index(Anzeige).Wert$]", "[Anzeige x]"},
        {"formally invalid for display", "ungueltig", "[$index(Anzeige).Wert$]", "[]"},
        {"field without metadata", "", "[$index(Land).Wert$]", "[]"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const IterationState zustand({-2, 1, 1, 1, 1}, fall.semantischerWert);
        EXPECT_EQ(controller.ersetzePlatzhalter(fall.meldung, zustand), fall.erwartet);
    }
}

// Only a formally invalid value reads as empty; any other failure of the conversion
// reaches the rule, which reports it as its finding.
TEST_F(IndexTokenTest, OtherConversionFailuresPassThrough) {
    // Passed as the semantic value, "kaputt" reaches the conversion without a change to the store.
    const IterationState zustand({-2, 1, 1, 1, 1}, "kaputt");
    try {
        controller.ersetzePlatzhalter("[$index(Anzeige).Wert$]", zustand);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "kaputt");
    }
}

TEST_F(MainValidatorControllerTest, RoutesFindingsBySeverityAndTakesTheSubAreaFromTheState) {
    struct Fall {
        const char* name;
        std::int32_t schweregrad;
        bool behalteUsb;
        std::int32_t art;
        std::int32_t usb;
    };
    // The third number is the kind the collector files under: severity 0 becomes an error, 1 a
    // hint and 5 an info. The state names sub-area 7; with the keep flag set the finding carries 1
    // instead.
    const std::vector<Fall> faelle{
        {"error", 0, false, 0, 7},
        {"hint", 1, false, 1, 7},
        {"severity 5 is an info", 5, false, 2, 7},
        {"kept sub-area number", 0, true, 0, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The collector is emptied in place because the controller keeps writing to this same
        // object; without the reset, the second case would already find two entries.
        ergebnis = {};
        // Has to precede the report: the finding takes its rule path, its severity and the
        // sub-area flag from here.
        controller.starteRegel("/Anmeldungssteuern/Steuerfall/R", fall.schweregrad, fall.behalteUsb);
        controller.meldeErgebnis("Kz42", IterationState({7, 1, 1, 1, 1}, ""), "150000001", "m");
        ASSERT_EQ(ergebnis.befunde.size(), 1U);
        EXPECT_EQ(ergebnis.befunde[0].art, fall.art);
        EXPECT_EQ(ergebnis.befunde[0].regel, "/Anmeldungssteuern/Steuerfall/R");
        EXPECT_EQ(ergebnis.befunde[0].feld.getUsb(), fall.usb);
        // The rule names the field by its unique name, and the finding must carry the full path.
        EXPECT_EQ(ergebnis.befunde[0].feld.getPfad(), kPemo + "Kz42");
    }
}

TEST_F(MainValidatorControllerTest, ApplicationConditionsAnswerOrThrowValidatorException) {
    controller.starteRegel("/Anmeldungssteuern/R", 0, false);
    const RtInternalIdentifier kz42("Kz42", {1, 1, 1, 1}, -2);
    // The answer is inverted: a condition whose init returns true gives False, and one that
    // returns false gives True.
    EXPECT_EQ(controller.applikationsbedingung("B", kz42), ValidationResult::False);
    EXPECT_EQ(bedingung.pfad, kPemo + "Kz42");
    bedingung.antwort = false;
    EXPECT_EQ(controller.applikationsbedingung("B", kz42), ValidationResult::True);
    struct Fall {
        const char* name;
        std::string bedingungName;
        std::string text;
    };
    // From here on "B" throws, while "C" was never registered; both failures must arrive as the
    // same exception type with different texts.
    bedingung.wirft = true;
    for (const Fall& fall : std::vector<Fall>{
             {"missing", "C", "Applikationsbedingung 'C' für Regel '/Anmeldungssteuern/R' fehlt"},
             {"throwing", "B", "Applikationsbedingung 'B' in Regel '/Anmeldungssteuern/R' wirft Exception: 'kaputt'."},
         }) {
        SCOPED_TRACE(fall.name);
        try {
            controller.applikationsbedingung(fall.bedingungName, kz42);
            ADD_FAILURE() << "no exception";
        } catch (const ValidatorException& e) {
            // Looks for the text as a part of the message, so additions around it do not matter.
            EXPECT_EQ(std::string(e.what()).find(fall.text) != std::string::npos, true) << e.what();
            // Application name and data kind come from the metadata of the test environment.
            EXPECT_EQ(e.getKontext1(), "Anwendung");
            EXPECT_EQ(e.getKontext3(), "Pemo");
        }
    }
}

// The finding is filed under "formalePruefung" and not under the rule just started. It also marks
// the occurrence in the store, so reading Kz42 afterwards gives an undefined result even though
// "12,5" was stored.
TEST_F(MainValidatorControllerTest, AFormalFindingOfARuleMakesTheValueUndefined) {
    controller.starteRegel("/Anmeldungssteuern/R", 0, false);
    const IterationState zustand({-2, 1, 1, 1, 1}, "");
    controller.meldeFormalenFehler("Kz42", zustand, "uniqueIndex", 88);
    ASSERT_EQ(ergebnis.befunde.size(), 1U);
    EXPECT_EQ(ergebnis.befunde[0].regel, "formalePruefung");
    EXPECT_EQ(ergebnis.befunde[0].fehlerId, "uniqueIndex");
    EXPECT_EQ(ergebnis.befunde[0].text,
              "Das Feld '$" + pfadText(kPemo + "Kz42", {1, 1, 1, 1}) + "$' enthält einen ungültigen Wert.");
    EXPECT_TRUE(controller.getString(RtInternalIdentifier("Kz42", {1, 1, 1, 1}, -2)).isUndefined());
}

// A text passes when it splits completely into single allowed code points and sequences from the
// trie. The characters x and y are missing from the set, so they count only as the pair "xy":
// "axyb" passes, while in "axb" the started sequence breaks off at b and x alone is not allowed.
TEST(LegalCharTester, AcceptsAllowedCodePointsAndWholeSequencesOnly) {
    const std::unordered_set<int> zeichen{'a', 'b', 0xE4};
    TrieNode folgen;
    folgen.add({'x', 'y'});
    const TrieNode leer;
    struct Fall {
        const char* name;
        const TrieNode* trie;
        std::string text;
        bool erwartet;
    };
    const std::vector<Fall> faelle{
        {"empty text", &folgen, "", true},
        {"single code points", &leer, "ab\xC3\xA4", true},
        {"code point not allowed", &leer, "ac", false},
        {"invalid UTF-8", &leer, "a\xC3", false},
        {"whole sequence", &folgen, "axyb", true},
        {"partial sequence is discarded", &folgen, "axb", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(LegalCharTester(zeichen, *fall.trie).test(fall.text), fall.erwartet);
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
