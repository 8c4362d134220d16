/*
 * Exercises BaseFixation2, which turns data fields, control data and parameters into named
 * variables for the printout. Most tests put fields into a data-set service, call one export
 * method and compare the resulting map or single variables from it; the signature and operating
 * mode go to the state's global store instead. The fixture links control data, print view, print
 * state and log, so a change to the control data reaches the tested code through the print view.
 * Tests that loop over field sets put a new service into the fixture before filling it. The last
 * tests need no fixture.
 */
#include "print/fixations/BaseFixation2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "print/PrintTestUmgebung.h"

namespace tarq::print2::businesslogic {
namespace {

using plugin2::iface::IControlData;
using plugin2::iface::INutzdatenblock;
using plugin2::iface::IPrintDatenIterator;
using plugin2::iface::IPrintIdentifier;
using plugin2::iface::IPrintParameter;

// A print view that only hands out the request's control data.
class AuftragsDaten : public plugin2::iface::IPrintDaten {
public:
    // Not owned. It stays null until a test sets it, and getAuftrag() then returns null.
    IControlData* auftrag = nullptr;
    // The empty braces yield an empty string, a null pointer, zero or false, depending on the
    // return type. Code that asks this view for anything but the control data therefore finds
    // nothing.
    std::string getWert(const IPrintIdentifier&) const override { return {}; }
    IPrintDatenIterator* createIterator() const override { return {}; }
    std::string getIndizierterPfad(const IPrintIdentifier&) const override { return {}; }
    std::string getIndexFeldWert(const IPrintIdentifier&) const override { return {}; }
    std::string getFeldtyp(const IPrintIdentifier&) const override { return {}; }
    std::string getIndexFeldName(const IPrintIdentifier&) const override { return {}; }
    std::string getOberflaechenwert(const std::string&, const std::string&) const override { return {}; }
    std::string getSonderdruck(const IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const IPrintIdentifier&) const override { return {}; }
    std::int32_t getNachkommastellen(const IPrintIdentifier&) const override { return {}; }
    std::string getReferenzId(const IPrintIdentifier&) const override { return {}; }
    bool reserved12() const override { return {}; }
    bool reserved13() const override { return {}; }
    bool isA12DV() const override { return {}; }
    bool hasKoluDaten() const override { return {}; }
    IControlData* getAuftrag() const override { return auftrag; }
    IPrintParameter* getDruckParameter() const override { return {}; }
    INutzdatenblock* getNutzdatenblock() const override { return {}; }
    bool createIteratorAb(const std::string&, std::shared_ptr<IPrintDatenIterator>&) const override { return {}; }
    bool findeWert(const std::string&) const override { return {}; }
    bool getPfadName(const std::string&, std::string&) const override { return {}; }
    std::int32_t getBlockIndex() const override { return {}; }
    std::int32_t getAnzahlBloecke() const override { return {}; }
    std::string getPdfDateiname() const override { return {}; }
    void setStatus(bool) override {}
    std::string getEindeutigenWert(const std::string&) const override { return {}; }
};

using Fixation = BaseFixation2;

// The start value "<unset>" survives when the variable does not exist, which lets a test tell a
// missing variable from one that was written empty.
std::string read(const SimplyTypedMap& map, const std::string& name) {
    std::string value = "<unset>";
    map.getStringVariable(name, value);
    return value;
}

// The same lookup for a scope of the print state, needed for values that go to the global store
// rather than to an export map.
std::string read(const FormatStateVariables& store, const std::string& name) {
    std::string value = "<unset>";
    store.getStringVariable(name, value);
    return value;
}

using Variablen = SimplyTypedMap::Entries;

// A print state whose data-set service knows exactly the fields set in it, over
// a print view that hands out the control data; the host log is recorded.
class Umgebung : public ::testing::Test {
protected:
    void SetUp() override {
        // The view keeps a pointer to the fixture's control data, so tests can change auftrag at
        // any time without connecting it again.
        daten.auftrag = &auftrag;
        plugin2::standin::HostEnvironment::instance().setLogger(&logger);
    }
    // The logger dies with the fixture, so the shared host environment must let go of it first.
    void TearDown() override { plugin2::standin::HostEnvironment::instance().setLogger(nullptr); }

    // Writes into whichever service druck.service points to at the moment. Tests that use a new
    // state per case rely on this and redirect the pointer before calling it.
    void setze(const std::string& pfad, const std::string& wert) {
        druck.service->addDataField(
            pfad, BaseIntrusivePtr<DataField>(new DataItemDataField(new DataItem(wert, DataDescription(pfad)))));
    }
    // The variables whose names start with `prefix`.
    static Variablen mit(const SimplyTypedMap& map, const std::string& prefix) {
        Variablen auswahl;
        for (const auto& [name, wert] : map.getEntries()) {
            // Searching backwards from position 0 can match just at the start of the name, which
            // makes this a prefix test without scanning the rest.
            if (name.rfind(prefix, 0) == 0) {
                auswahl.emplace(name, wert);
            }
        }
        return auswahl;
    }

    plugin2::standin::ControlData auftrag;
    AuftragsDaten daten;
    // Takes the address of daten while the fixture is being built. As it is declared after daten,
    // it is also destroyed before it.
    pemo::testing::DruckZustand druck{&daten};
    plugin2::standin::RecordingLogger logger;
    // The trailing blanks belong to the prefixes, since prefix and value are joined directly:
    // "Tel. " and "030 1" give "Tel. 030 1".
    SimplyTypedMap parameter{{"absender.prefix.telefonnr", "Tel. "}, {"absender.prefix.email", "Mail "}};
};

const std::string kU = "/U/";

// The paths are bound by position. Two swapped entries would still compile but make the sender
// block read the wrong field, so the order here must follow AbsenderPfade.
AbsenderPfade pfade(const std::string& p) {
    return {p + "Bezeichnung", p + "Vorname",     p + "Name",        p + "Str",     p + "Hausnummer", p + "HNrZusatz",
            p + "PLZ",         p + "Ort",         p + "Land",        p + "AuslandsPLZ", p + "Postfach",
            p + "PostfachPLZ", p + "PostfachOrt", p + "GKPLZ",       p + "Telefon", p + "Email"};
}

TEST_F(Umgebung, SenderBlocksByTheFieldsPresent) {
    struct Fall {
        const char* was;
        std::vector<std::pair<std::string, std::string>> felder;
        bool geschrieben;
        // Holds the complete expected map, so a variable written in excess fails the case just
        // like a missing one.
        Variablen erwartet;
    };
    const std::string p = "export.absender.2";
    // A sender needs Bezeichnung or Name; without both nothing is written, not even the heading.
    // PLZ beats the postbox, which otherwise replaces the street line: Str "Weg" with Postfach
    // "12" prints "Postfach 12". The postbox place comes before Ort for a large-customer postcode,
    // and Ort steps in when a postbox has no place of its own. The blanks in "Bäckerei " and "
    // Erfurt" are expected output, so trimming them would change the printout.
    const std::vector<Fall> faelle = {
        {"no Bezeichnung and no Name", {{"Vorname", "Erika"}, {"PLZ", "10115"}}, false, {}},
        {"Bezeichnung alone keeps its blank",
         {{"Bezeichnung", "Bäckerei"}},
         true,
         {{p + ".name", "Bäckerei "}, {p + ".plzort", ""}, {p + ".ueberschrift", "Kopf"}}},
        {"names trimmed, house number normalised, telephone and e-mail with prefixes",
         {{"Bezeichnung", "Dr."}, {"Vorname", "Erika"}, {"Name", "Muster \t"}, {"Str", "Weg"},
          {"Hausnummer", "007"}, {"HNrZusatz", "a"}, {"PLZ", "10115"}, {"Ort", "Berlin"},
          {"Telefon", "030 1"}, {"Email", "e@x.de"}},
         true,
         {{p + ".name", "Dr. Erika Muster"}, {p + ".strasseMitHausNr", "Weg 7 a"}, {p + ".plzort", "10115 Berlin"},
          {p + ".telefonnr", "Tel. 030 1"}, {p + ".email", "Mail e@x.de"}, {p + ".ueberschrift", "Kopf"}}},
        {"PLZ wins over the postbox",
         {{"Name", "M"}, {"Str", "Weg"}, {"PLZ", "10115"}, {"Ort", "Berlin"}, {"Postfach", "12"},
          {"PostfachPLZ", "10001"}},
         true,
         {{p + ".name", "M"}, {p + ".strasseMitHausNr", "Weg"}, {p + ".plzort", "10115 Berlin"},
          {p + ".ueberschrift", "Kopf"}}},
        {"foreign postcode with place and country",
         {{"Name", "M"}, {"AuslandsPLZ", "1010"}, {"Ort", "Wien"}, {"Land", "AT"}},
         true,
         {{p + ".name", "M"}, {p + ".plzort", "1010 Wien AT"}, {p + ".ueberschrift", "Kopf"}}},
        {"large-customer postcode prefers the postbox place",
         {{"Name", "M"}, {"GKPLZ", "99999"}, {"PostfachOrt", "Erfurt"}, {"Ort", "Jena"}},
         true,
         {{p + ".name", "M"}, {p + ".plzort", "99999 Erfurt"}, {p + ".ueberschrift", "Kopf"}}},
        {"postbox replaces the street line",
         {{"Name", "M"}, {"Str", "Weg"}, {"Postfach", "12"}, {"PostfachPLZ", "10001"}, {"Ort", "Berlin"}},
         true,
         {{p + ".name", "M"}, {p + ".strasseMitHausNr", "Postfach 12"}, {p + ".plzort", "10001 Berlin"},
          {p + ".ueberschrift", "Kopf"}}},
        {"postbox place without postbox postcode starts with a blank",
         {{"Name", "M"}, {"Postfach", "12"}, {"PostfachOrt", "Erfurt"}},
         true,
         {{p + ".name", "M"}, {p + ".strasseMitHausNr", "Postfach 12"}, {p + ".plzort", " Erfurt"},
          {p + ".ueberschrift", "Kopf"}}},
    };
    for (const auto& fall : faelle) {
        // Each case gets its own state and service, and setze() is pointed at that service.
        // Otherwise a postcode from an earlier case would still be present and change which
        // address form is chosen.
        pemo::testing::DruckZustand frisch(&daten);
        druck.service = frisch.service;
        for (const auto& [feld, wert] : fall.felder) {
            setze(kU + feld, wert);
        }
        SimplyTypedMap exports;
        BaseFixation2 fixation;
        // The 2 becomes part of the variable names, as in export.absender.2.name, so several
        // sender blocks can share one export map.
        EXPECT_EQ(fixation.exportSender(frisch.state, parameter, exports, 2, "Kopf", pfade(kU)), fall.geschrieben)
            << fall.was;
        EXPECT_EQ(exports.getEntries(), fall.erwartet) << fall.was;
    }
}

TEST_F(Umgebung, SimpleSenderWritesItsLinesAlwaysAndContactsOnlyWithValues) {
    const EinfacheAbsenderPfade einfach{"/D/Name", "/D/Strasse", "/D/PLZ", "/D/Ort", "/D/Telefon", "/D/Email"};
    SimplyTypedMap exports;
    BaseFixation2().exportSimpleSender(druck.state, parameter, exports, 1, "Von:", einfach);
    // With no field present the three address lines are still written, as empty strings, while
    // telephone and e-mail are left out.
    EXPECT_EQ(exports.getEntries(), (Variablen{{"export.absender.1.name", ""},
                                               {"export.absender.1.plzort", ""},
                                               {"export.absender.1.strasseMitHausNr", ""},
                                               {"export.absender.1.ueberschrift", "Von:"}}));
    setze("/D/Ort", "Berlin");
    setze("/D/Email", "a@b.de");
    // Writes into the same map again, so the empty place line from the first call is replaced. A
    // place without a postcode gives "Berlin" with no leading blank, unlike the postbox case of
    // exportSender().
    BaseFixation2().exportSimpleSender(druck.state, parameter, exports, 1, "Von:", einfach);
    EXPECT_EQ(read(exports, "export.absender.1.plzort"), "Berlin");
    EXPECT_EQ(read(exports, "export.absender.1.email"), "Mail a@b.de");
    EXPECT_EQ(read(exports, "export.absender.1.telefonnr"), "<unset>");

    // A state without a data field service is no reason to throw here: both sender exports leave
    // the map untouched and the problem goes to the log.
    FormatState ohneService;
    SimplyTypedMap leer;
    BaseFixation2().exportSimpleSender(ohneService, parameter, leer, 1, "Von:", einfach);
    EXPECT_FALSE(BaseFixation2().exportSender(ohneService, parameter, leer, 2, "K", pfade(kU)));
    EXPECT_TRUE(leer.getEntries().empty());
    EXPECT_TRUE(logger.contains("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

TEST_F(Umgebung, SenderByKindComposesTheNameByKind) {
    // The entries are relative names. The call passes "/U/" as base, so "Vorname" is read from
    // /U/Vorname. As in pfade(), each position has a fixed meaning.
    const NamensSatz namen = {"Vorname", "Firma", "", "Mitte", "Name", "", "", "Telefon", ""};
    const AdressSatz inland = {"Str", "Nr", "", "", "PLZ", "Ort", "", ""};
    const AdressSatz ausland = {"Str", "Nr", "", "", "APLZ", "Ort", "Land", ""};
    const AdressSatz postfach = {"", "", "", "", "PPLZ", "POrt", "", "Postfach"};
    setze("/U/Vorname", "Erika");
    setze("/U/Mitte", "M.");
    setze("/U/Name", "Muster");
    setze("/U/Firma", "Firma AG");
    // Of the three postcodes only the foreign one is present, which selects the foreign address
    // set. Its line puts the country first, "AT 1010 Wien", whereas exportSender() puts it last.
    setze("/U/APLZ", "1010");
    setze("/U/Ort", "Wien");
    setze("/U/Land", "AT");
    setze("/U/Telefon", "01");
    struct Fall {
        int art;
        bool geschrieben;
        const char* name;
    };
    // Kind 0 joins first, middle and last name, kinds 1 and 3 take the last name alone, and kind 2
    // takes the company. Kind 4 is unknown and makes the export return false.
    for (const Fall& fall : std::vector<Fall>{{0, true, "Erika M. Muster"}, {1, true, "Muster"},
                                              {2, true, "Firma AG"}, {3, true, "Muster"}, {4, false, "<unset>"}}) {
        SimplyTypedMap exports;
        EXPECT_EQ(BaseFixation2().exportSenderByKind(druck.state, parameter, exports, 3, "K", fall.art, "/U/", namen,
                                                     inland, ausland, postfach),
                  fall.geschrieben)
            << fall.art;
        EXPECT_EQ(read(exports, "export.absender.3.name"), fall.name) << fall.art;
        // Holds for the unknown kind too: the heading is written even when the export then returns
        // false, so a caller must not take a false result to mean an untouched map.
        EXPECT_EQ(read(exports, "export.absender.3.ueberschrift"), "K") << fall.art;
        if (fall.geschrieben) {
            EXPECT_EQ(read(exports, "export.absender.3.plzort"), "AT 1010 Wien");
            // Neither street nor house number is set, so the street variable is left out rather
            // than written empty.
            EXPECT_EQ(read(exports, "export.absender.3.strasseMitHausNr"), "<unset>");
            EXPECT_EQ(read(exports, "export.absender.3.telefonnr"), "Tel. 01");
        }
    }
}

TEST_F(Umgebung, TaxpayerNames) {
    struct Fall {
        const char* was;
        std::vector<std::pair<std::string, std::string>> felder;
        const char* optional;
        const char* erwartet;
    };
    // The first taxpayer's surname stands for both when the second has none, giving "Muster Erika
    // und Max". The export needs a surname or first name of the first taxpayer; a first name of
    // the second alone is not enough. Without one, "ja" for optional writes an empty string and
    // "nein" writes nothing.
    const std::vector<Fall> faelle = {
        {"surname first, second first name joined by und", {{"/S1/N", "Muster"}, {"/S1/V", "Erika"}, {"/S2/V", "Max"}},
         "nein", "Muster Erika und Max"},
        {"both second names", {{"/S1/N", "Muster"}, {"/S2/N", "Beispiel"}, {"/S2/V", "Max"}}, "nein",
         "Muster und Beispiel Max"},
        {"no first names but optional", {{"/S2/V", "Max"}}, "ja", ""},
        {"no first names, not optional", {}, "nein", "<unset>"},
    };
    for (const auto& fall : faelle) {
        pemo::testing::DruckZustand frisch(&daten);
        druck.service = frisch.service;
        for (const auto& [pfad, wert] : fall.felder) {
            setze(pfad, wert);
        }
        // The parameters hold field paths, not names. The export first looks up the path under
        // feldid.* and then reads the field at that path, so a form can choose its own fields.
        const SimplyTypedMap namensParameter{{"feldid.stpfl1.nachname", "/S1/N"}, {"feldid.stpfl1.vorname", "/S1/V"},
                                             {"feldid.stpfl2.nachname", "/S2/N"}, {"feldid.stpfl2.vorname", "/S2/V"},
                                             {"stpfl.name.optional", fall.optional}};
        SimplyTypedMap exports;
        BaseFixation2().exportTaxpayerNames(frisch.service.get(), namensParameter, exports);
        EXPECT_EQ(read(exports, "export.steuernamen"), fall.erwartet) << fall.was;
    }
    EXPECT_TRUE(logger.contains("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >/S1/N< oder >/S1/V< "
                                "muss im Nutzdatensatz vorhanden sein."));
    SimplyTypedMap exports;
    // Without any configured paths the export writes nothing, not even an empty name.
    BaseFixation2().exportTaxpayerNames(druck.service.get(), SimplyTypedMap{}, exports);
    EXPECT_TRUE(exports.getEntries().empty());
}

// Counts the host's field exports the way the engine would perform them.
class ZaehlendeFixation : public BaseFixation2 {
public:
    std::vector<std::string> aufrufe;
    // Replaces the virtual export that exportFieldVariables() calls per list entry, so the test
    // sees the arguments and no field has to exist. Returning true reports each export as
    // successful.
    bool exportDataField(FormatState&, const std::string& pfad, SimplyTypedMap&, const std::string& variable,
                         bool optional, const std::string& prefix) override {
        // Joins the arguments with bars, so an empty path or prefix stays visible, as in
        // "|export.feld.|opt|".
        aufrufe.push_back(pfad + "|" + variable + "|" + (optional ? "opt" : "pflicht") + "|" + prefix);
        return true;
    }
};

TEST_F(Umgebung, FieldVariablesSplitTheListWithoutTrimming) {
    // The list splits at each comma into "/A", an empty entry and "/B " with its blank. Nothing is
    // trimmed or skipped, and the variable name is the configured prefix plus the entry as it
    // stands.
    const SimplyTypedMap felder{{"liste", "/A,,/B "}, {"prefix.feldvariablen", "export.feld."}};
    ZaehlendeFixation fixation;
    SimplyTypedMap exports;
    fixation.exportFieldVariables(druck.state, felder, exports, "liste", true);
    // A list name that is not configured leads to no calls at all, so the expected entries stem
    // from the first call alone.
    fixation.exportFieldVariables(druck.state, felder, exports, "fehlt", false);
    EXPECT_EQ(fixation.aufrufe, (std::vector<std::string>{"/A|export.feld./A|opt|", "|export.feld.|opt|",
                                                          "/B |export.feld./B |opt|"}));
}

TEST_F(Umgebung, DebugVariablesOnlyInTheDebugPrintMode) {
    // Adds a field whose property names the variable that its value is exported to. A null target
    // leaves the property out, which is the case the export has to skip.
    const auto item = [this](const std::string& pfad, const std::string& wert, const char* ziel) {
        BaseIntrusivePtr<DataItem> d(new DataItem(wert, DataDescription("Beschreibung " + pfad)));
        if (ziel != nullptr) {
            d->setProperty("TarqPrintDebugVariable", ziel);
        }
        druck.service->addDataField(pfad, BaseIntrusivePtr<DataField>(new DataItemDataField(d)));
    };
    // The numbers are read upwards from 1 and reading ends at the first gap. Field 2 exists but
    // has no target, so it is logged and skipped and 3 still follows; 4 is missing, so 5 is not
    // reached.
    item("TarqPrintDebugVariable.1", "eins", "debug.eins");
    item("TarqPrintDebugVariable.2", "zwei", nullptr);
    item("TarqPrintDebugVariable.3", "drei", "debug.drei");
    item("TarqPrintDebugVariable.5", "fuenf", "debug.fuenf");
    SimplyTypedMap exports;
    // No print mode is set yet, so the export refuses and leaves just a log message.
    BaseFixation2().exportDebugVariables(druck.state, exports, "TarqPrintDebugVariable");
    EXPECT_TRUE(exports.getEntries().empty());
    EXPECT_TRUE(logger.contains("Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus "
                                ">DEBUG< moeglich ist!"));
    druck.state.global().setIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), kPrintModeDebug);
    BaseFixation2().exportDebugVariables(druck.state, exports, "TarqPrintDebugVariable");
    EXPECT_EQ(exports.getEntries(), (Variablen{{"debug.eins", "eins"}, {"debug.drei", "drei"}}));
    EXPECT_TRUE(logger.contains("Bei Feld mit ID >TarqPrintDebugVariable< ist die Eigenschaft >Beschreibung "
                                "TarqPrintDebugVariable.2< nicht gesetzt.Konnte Wert nicht laden - Feld wird "
                                "ignoriert"));
}

TEST_F(Umgebung, TestCaseSignatureAndOperatingMode) {
    // The marker is compared as text, not as a number: "0" means no test case, while "00" counts
    // as one. The marker itself is exported unchanged in every row.
    for (const auto& [merker, testfall] : std::vector<std::pair<std::string, std::string>>{
             {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"00", "ja"}, {"700000004", "ja"}}) {
        auftrag.transfer.testmerker = merker;
        SimplyTypedMap exports;
        BaseFixation2().exportTestCase(druck.service.get(), exports);
        EXPECT_EQ(exports.getEntries(), (Variablen{{"datensatz.testmerker", merker},
                                                   {"export.steuerfall.istTestfall", testfall}}))
            << merker;
    }

    auftrag.transfer.signiert = true;
    BaseFixation2().exportSigned(druck.state.global(), &daten);
    EXPECT_EQ(read(druck.state.global(), "export.steuerfall.istSigniert"), "ja");
    // The flag is written once. A later call with an unsigned transfer keeps "ja" and logs that
    // the printout already counts as signed, so the order of calls matters.
    auftrag.transfer.signiert = false;
    BaseFixation2().exportSigned(druck.state.global(), &daten);
    EXPECT_EQ(read(druck.state.global(), "export.steuerfall.istSigniert"), "ja") << "a set flag stays";
    EXPECT_TRUE(logger.contains("Ausdruck gilt bereits als signiert: ja"));
    EXPECT_THROW(BaseFixation2().isSigned(nullptr), PrintException);

    // Counts the hooks the operating mode calls.
    struct Modi : BaseFixation2 {
        std::string hooks;
        // The hooks must run just when client or server mode has been newly determined; an unknown
        // mode calls neither.
        void onClientMode(FormatStateVariables&) override { hooks += "C"; }
        void onServerMode(FormatStateVariables&) override { hooks += "S"; }
    };
    struct Fall {
        const char* quelle;  // nullptr: not set
        const char* vorher;  // nullptr: not set
        const char* modus;
        const char* hooks;
    };
    // Source "1" means server and "2" client. "7" and "abc" both end as "unbekannt", and a missing
    // source is taken as client. In the last row a mode is already present, so it stays and no
    // hook runs, although the source says server.
    for (const Fall& fall : std::vector<Fall>{{"1", nullptr, "server", "S"},
                                              {"2", nullptr, "client", "C"},
                                              {"7", nullptr, "unbekannt", ""},
                                              {"abc", nullptr, "unbekannt", ""},
                                              {nullptr, nullptr, "client", "C"},
                                              {"1", "unbekannt", "unbekannt", ""}}) {
        // A mode once exported is kept, so a state shared between rows would freeze the result of
        // the first row.
        pemo::testing::DruckZustand z(&daten);
        if (fall.quelle != nullptr) {
            z.state.global().setStringVariable("tarq.betriebsmodus", fall.quelle);
        }
        if (fall.vorher != nullptr) {
            z.state.global().setStringVariable("export.tarqprint.betriebsmodus", fall.vorher);
        }
        Modi modi;
        modi.exportOperatingMode(z.state, z.state.global());
        EXPECT_EQ(read(z.state.global(), "export.tarqprint.betriebsmodus"), fall.modus) << fall.quelle;
        EXPECT_EQ(modi.hooks, fall.hooks) << fall.quelle;
    }
    // The 0 stems from the row with "abc": text that is no number is treated as mode 0 instead of
    // raising an error.
    EXPECT_TRUE(logger.contains("Unbekannter Betriebsmodus von tarqprint: 0"));
    EXPECT_TRUE(logger.contains("Betriebsmodus per Variable tarq.betriebsmodus NICHT angegeben - Annahme: Client - "
                                "Betrieb"));
    // Unlike the sender exports, which log and return, determining the mode without a service
    // throws.
    FormatState ohneService;
    EXPECT_THROW(BaseFixation2().exportOperatingMode(ohneService, ohneService.global()), PrintException);
}

TEST_F(Umgebung, TheDriverNeedsServicePrintDataAndGlobalVariables) {
    struct Fall {
        const char* was;
        bool service;
        bool printDaten;
        bool global;
        int zeile;
    };
    // The expected line tells the three checks apart, since they throw the same exception type
    // from the same source file.
    for (const Fall& fall : std::vector<Fall>{{"no service", false, true, true, 99},
                                              {"no print data", true, false, true, 104},
                                              {"no global variables", true, true, false, 111}}) {
        pemo::testing::DruckZustand z(fall.printDaten ? &daten : nullptr);
        FormatState ohneService;
        // Both states live until the end of the loop body, so the reference stays valid whichever
        // one is chosen.
        FormatState& state = fall.service ? z.state : ohneService;
        state.setScopeAvailable(kScopeGlobal, fall.global);
        SimplyTypedMap exports;
        try {
            BaseFixation2().fixate(state, nullptr, parameter, exports);
            // Unlike FAIL(), this does not leave the test function, so the remaining cases still
            // run.
            ADD_FAILURE() << fall.was;
        } catch (const PrintException& e) {
            EXPECT_EQ(e.getLine(), fall.zeile) << fall.was;
            EXPECT_EQ(e.getSourceFile(), "print\\fixations\\BaseFixation2");
        }
        // The preconditions are checked before anything is exported, so a failed call leaves no
        // half-filled map.
        EXPECT_TRUE(exports.getEntries().empty()) << fall.was;
    }
    // Without a print-mode variable the mode is 0.
    SimplyTypedMap exports;
    BaseFixation2().fixate(druck.state, nullptr, parameter, exports);
    EXPECT_EQ(read(exports, "export.druckmodus"), "UNKNOWN");
    // Empty but present: read() would return "<unset>" if the variable had not been written.
    EXPECT_EQ(read(exports, "export.meta.copyright"), "");
}

TEST_F(Umgebung, TaxOfficeNameAndBlockDescriptions) {
    SimplyTypedMap exports;
    // Neither a null view nor a view without a user data block throws. Both leave the map empty.
    BaseFixation2().exportTaxOfficeName(nullptr, exports);
    BaseFixation2().exportTaxOfficeName(&daten, exports);
    EXPECT_TRUE(exports.getEntries().empty());
    EXPECT_TRUE(logger.contains("Steuerfalldaten liegen nicht im erwarteten Format vor"));

    // The texts are found in two steps: this array gives the keys, and the map below gives the
    // text for each key.
    const std::array<std::string, 5> schluessel = {"k1", "k2", "k3", "k4", "k5"};
    const SimplyTypedMap texte{{"k1", "Erster Satz. Zweiter Satz. Rest"}, {"k2", "Zwei"}, {"k3", "Drei"},
                               {"k4", "Vier"}, {"k5", "Linie"}};
    SimplyTypedMap fzd{{"export.dokument.typ", "FZD"}};
    // For document type FZD the description itself becomes "-", and the first text is cut after
    // each full stop into numbered parts, here three.
    BaseFixation2().exportBlockDescriptions(true, true, schluessel, texte, fzd);
    // The map also contains the document type that was passed in, so the comparison is limited to
    // the block variables.
    EXPECT_EQ(mit(fzd, "export.block"), (Variablen{{"export.block103031.beschreibung", "-"},
                                                   {"export.block103031.beschreibung.1", "Erster Satz."},
                                                   {"export.block103031.beschreibung.2", "Zweiter Satz."},
                                                   {"export.block103031.beschreibung.3", "Rest"}}));
    SimplyTypedMap andere;
    // Without the FZD type there is no splitting. The two calls set one flag each and write into
    // one map, and together they yield just the third and fifth text.
    BaseFixation2().exportBlockDescriptions(true, false, schluessel, texte, andere);
    BaseFixation2().exportBlockDescriptions(false, true, schluessel, texte, andere);
    EXPECT_EQ(andere.getEntries(), (Variablen{{"export.block103031.beschreibung", "Drei"},
                                              {"export.block1030.unterschriftlinie", "Linie"}}));
}

TEST(BaseFixation2, PeriodTexts) {
    struct Case {
        const char* code;
        const char* text;
    };
    // Codes are read as numbers, so "03" equals month 3. 41 to 44 give the quarters, and an empty
    // code or 19 gives the whole year. Codes without a text, such as 13 or 0, leave the blank
    // before the year: " 2023".
    const std::vector<Case> cases = {
        {"1", "Januar 2023"},   {"03", "März 2023"},     {"12", "Dezember 2023"},
        {"", "Kalenderjahr 2023"}, {"19", "Kalenderjahr 2023"}, {"41", "1. Kalendervierteljahr 2023"},
        {"44", "4. Kalendervierteljahr 2023"}, {"13", " 2023"}, {"0", " 2023"},
    };
    Fixation fixation;
    for (const auto& c : cases) {
        SimplyTypedMap exports;
        // The result is true for codes without a text as well, so it does not tell a caller
        // whether the code was known.
        EXPECT_TRUE(fixation.exportPeriod(exports, "export.anmeldungszeitraum", "2023", c.code));
        EXPECT_EQ(read(exports, "export.anmeldungszeitraum"), c.text) << '"' << c.code << '"';
    }
    SimplyTypedMap exports;
    // A code that is not a number raises the cast error, which passes through to the caller. The
    // empty code would fail the same cast, so it has to be handled before it.
    EXPECT_THROW(fixation.exportPeriod(exports, "v", "2023", "1a"), boost::bad_lexical_cast);
}

TEST(BaseFixation2, VersionsAndPrintModes) {
    // Commas become dots, blanks disappear and the final 0 is dropped. The next line shows that
    // blanks inside a number vanish too, joining "4 1" to "41".
    EXPECT_EQ(BaseFixation2().formatVersion("41, 2, 4, 0"), "41.2.4");
    EXPECT_EQ(BaseFixation2().formatVersion("4 1"), "41");
    EXPECT_EQ(BaseFixation2().stripCheckPrefix("checkPemo_2023"), "Pemo_2023");
    // The prefix is removed just at the start of the name; further inside it stays.
    EXPECT_EQ(BaseFixation2().stripCheckPrefix("xcheckPemo"), "xcheckPemo");

    struct Case {
        int mode;
        const char* modus;
        const char* hinweis;
    };
    // Mode 0 has its own text and differs from values outside 0 to 3, which are reported as
    // invalid. The live hint is a single blank, not an empty string.
    const std::vector<Case> cases = {{0, "UNKNOWN", "Unbekannter Druckmodus"}, {1, "PREVIEW", "*** Vorschau ***"},
                                     {2, "LIVE", " "},
                                     {3, "DEBUG", "*** Debugversion ***"},
                                     {4, "UNGUELTIG", "Ungueltiger Druckmodus"},
                                     {-1, "UNGUELTIG", "Ungueltiger Druckmodus"}};
    for (const auto& c : cases) {
        SimplyTypedMap exports;
        Fixation().exportPrintMode(c.mode, exports);
        EXPECT_EQ(read(exports, "export.druckmodus"), c.modus) << c.mode;
        EXPECT_EQ(read(exports, "export.druckmodus.hinweis"), c.hinweis) << c.mode;
    }
}

TEST(BaseFixation2, HashCodeFileNameAndTransmissionTime) {
    Fixation fixation;
    plugin2::standin::ControlData auftrag;
    SimplyTypedMap exports;
    // An empty hash writes no variable, so the printout can tell that there is none.
    fixation.exportHashCode("", exports);
    EXPECT_EQ(read(exports, "export.hashcode"), "<unset>");
    fixation.exportHashCode("ab12", exports);
    EXPECT_EQ(read(exports, "export.hashcode"), "ab12");

    // In preview the name is year, number and "_Preview.pdf". Otherwise the file name part of the
    // transfer stands between year and number: "2023", "_x_" and "12345" give 2023_x_12345.pdf.
    auftrag.vorschau = 1;
    fixation.exportOutputFileName(&auftrag, "2023", "12345", exports);
    EXPECT_EQ(read(exports, "tarqprint.output.filename"), "202312345_Preview.pdf");
    auftrag.vorschau = 0;
    auftrag.transfer.dateinamenTeil = "_x_";
    fixation.exportOutputFileName(&auftrag, "2023", "12345", exports);
    EXPECT_EQ(read(exports, "tarqprint.output.filename"), "2023_x_12345.pdf");

    AuftragsDaten daten;
    daten.auftrag = &auftrag;
    struct Case {
        const char* stempel;
        const char* datum;
        const char* zeit;
    };
    // A stamp of 14 digits is cut into year, month, day, hour, minute and second. One of any other
    // form shown writes neither variable, even where the date part is complete, as in
    // "2023021513".
    const std::vector<Case> cases = {
        {"20230215134501", "15.02.2023", "13:45:01"},
        {"", "<unset>", "<unset>"},
        {"2023021513", "<unset>", "<unset>"},
        {"2023-02-15 13:4", "<unset>", "<unset>"},
    };
    for (const auto& c : cases) {
        SimplyTypedMap zeit;
        auftrag.transfer.zeitstempel = c.stempel;
        fixation.exportTransmissionTime(&daten, zeit);
        EXPECT_EQ(read(zeit, "export.meta.datenuebermittlung.datum"), c.datum) << c.stempel;
        EXPECT_EQ(read(zeit, "export.meta.datenuebermittlung.zeit"), c.zeit) << c.stempel;
    }
    SimplyTypedMap ohne;
    // A null view is accepted and writes nothing, whereas isSigned() throws for it.
    fixation.exportTransmissionTime(nullptr, ohne);
    EXPECT_EQ(read(ohne, "export.meta.datenuebermittlung.datum"), "<unset>");
}

}  // namespace
}  // namespace tarq::print2::businesslogic
