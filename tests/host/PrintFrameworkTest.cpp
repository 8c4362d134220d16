// The host print framework as the print classes rely on it: variable scopes,
// parameter maps, the object factory and reference counts, the print exception,
// list splitting, and the fixation base's access to the data-set service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/DataField.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatFixationExternalClass.h"
#include "host/FormatState.h"
#include "host/IteratorAttendant.h"
#include "host/ObjectFactory.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "host/SimplyTypedMap.h"

namespace tarq::print2 {
namespace {

// The order matters: the local scope is first read while it lacks the name, then given its own
// value, and the global store is read afterwards to show that it kept "2".
TEST(FormatStateVariables, ALocalScopeReadsThroughToTheGlobalOneAndWritesOnlyItself) {
    FormatState state;
    FormatStateVariables* global = nullptr;
    FormatStateVariables* local = nullptr;
    ASSERT_TRUE(state.getVariables(kScopeGlobal, global));
    ASSERT_TRUE(state.getVariables(kScopeLocal, local));
    global->setStringVariable("layout.abstand", "2");
    local->setStringVariable("nur.lokal", "x");

    std::string text = "vorher";
    EXPECT_TRUE(local->getStringVariable("layout.abstand", text));
    EXPECT_EQ(text, "2");
    local->setStringVariable("layout.abstand", "7");
    EXPECT_TRUE(global->getStringVariable("layout.abstand", text));
    EXPECT_EQ(text, "2");
    // A name defined locally is not visible from the global side; the read-through goes one way.
    EXPECT_FALSE(global->isVariableDefined("nur.lokal"));
    EXPECT_TRUE(local->isVariableDefined("nur.lokal"));

    // A new context has a new id and forgets the local values, not the global ones.
    const auto id = local->getContextId();
    state.openLocalContext();
    // The store is asked for again after the context has been opened, and the checks below use
    // this new answer.
    ASSERT_TRUE(state.getVariables(kScopeLocal, local));
    EXPECT_NE(local->getContextId(), id);
    EXPECT_FALSE(local->isVariableDefined("nur.lokal"));
    // The local "7" went with the old context, so the global "2" shows through again.
    EXPECT_TRUE(local->getStringVariable("layout.abstand", text));
    EXPECT_EQ(text, "2");
}

// The targets start with recognisable values ("vorher", -1) so that a failed read that still wrote
// something would be noticed.
TEST(FormatStateVariables, AMissingOrOtherKindOfVariableLeavesTheTargetAndAnswersFalse) {
    FormatStateVariables store(kScopeGlobal, 0);
    store.setIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), kPrintModeLive);
    store.setStringVariable("text", "12");
    store.setUnsignedVariable("gross", 4000000000u);
    std::string text = "vorher";
    int zahl = -1;
    std::uint32_t ohneVorzeichen = 9;
    EXPECT_FALSE(store.getStringVariable("fehlt", text));
    // The variable exists but holds an int; a getter does not convert between kinds. The same
    // holds below for the text "12" read as an int.
    EXPECT_FALSE(store.getStringVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), text));
    EXPECT_EQ(text, "vorher");
    EXPECT_FALSE(store.getIntVariable("text", zahl));
    // 4000000000 lies above 2147483647, the largest 32-bit int, and was stored as unsigned; it is
    // refused rather than wrapped to a negative number.
    EXPECT_FALSE(store.getIntVariable("gross", zahl));
    EXPECT_EQ(zahl, -1);
    EXPECT_TRUE(store.getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), zahl));
    EXPECT_EQ(zahl, 2);
    EXPECT_TRUE(store.getUnsignedVariable("gross", ohneVorzeichen));
    EXPECT_EQ(ohneVorzeichen, 4000000000u);
    // A setter replaces the kind too.
    store.setStringVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), "zwei");
    // The name is still defined, but now as a text, so the int getter that succeeded before
    // answers false.
    EXPECT_FALSE(store.getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), zahl));
    EXPECT_TRUE(store.isVariableDefined(getTARQPRINT2_CONTEXT_PRINT_MODE()));
}

// Callers must check the answer before using the pointer: on failure it is left as it was, here
// null.
TEST(FormatState, AWithdrawnScopeOrAnUnknownOneYieldsNoStore) {
    FormatState state;
    FormatStateVariables* store = nullptr;
    // 3 stands for a scope that the state does not know.
    EXPECT_FALSE(state.getVariables(3, store));
    state.setScopeAvailable(kScopeGlobal, false);
    EXPECT_FALSE(state.getVariables(kScopeGlobal, store));
    EXPECT_FALSE(state.getVariablesForUpdate(kScopeGlobal, store));
    EXPECT_EQ(store, nullptr);
    // Withdrawing the global scope does not affect the local one.
    EXPECT_TRUE(state.getVariablesForUpdate(kScopeLocal, store));
    // The pointer leads to the state's own store, not to a copy, so writes through it change the
    // state.
    EXPECT_EQ(store, &state.local());
}

TEST(SimplyTypedMap, SettingReplacesAndAMissingKeyLeavesTheTarget) {
    SimplyTypedMap map{{"prefix.steuernummer", "Steuernummer "}};
    map.setStringVariable("prefix.steuernummer", "StNr ");
    std::string text = "vorher";
    EXPECT_TRUE(map.getStringVariable("prefix.steuernummer", text));
    EXPECT_EQ(text, "StNr ");
    text = "vorher";
    EXPECT_FALSE(map.getStringVariable("fehlt", text));
    EXPECT_EQ(text, "vorher");
    // Setting an existing key did not add a second entry, and the failed lookup did not create
    // one.
    EXPECT_EQ(map.getEntries().size(), 1u);
}

// Number of Gezaehlt objects alive. It is shared by the whole file, so a test that creates such
// objects must release them all to leave it at 0.
int lebende = 0;

// Makes its lifetime visible through the counter and names itself in dump, so that a test can tell
// which class was created.
struct Gezaehlt : BaseObject {
    Gezaehlt() { ++lebende; }
    ~Gezaehlt() override { --lebende; }
    std::string dump() const override { return "Gezaehlt"; }
};
// A second, unrelated type: it shows which class a name leads to, and serves further down as a
// service of the wrong type.
struct Anderes : BaseObject {};

TEST(ObjectFactory, CreatesRegisteredClassesByNameAndKeepsTheFirstRegistration) {
    // Declared outside the inner block so that the object is still held when the factory is
    // destroyed.
    BaseIntrusivePtr<BaseObject> behalten;
    {
        ObjectFactory factory;
        EXPECT_TRUE(factory.registerClass<Gezaehlt>("PemoVorbereitung"));
        EXPECT_TRUE(factory.registerClass<Anderes>("Bedingung_istVorschau"));
        // The name is taken, so the registration is refused; the dump of the created object below
        // proves that the first class still stands behind it.
        EXPECT_FALSE(factory.registerClass<Anderes>("PemoVorbereitung"));
        // Names come back in the order of registration; sorted, "Bedingung_istVorschau" would be
        // first.
        EXPECT_EQ(factory.getClassNames(), (std::vector<std::string>{"PemoVorbereitung", "Bedingung_istVorschau"}));
        // Names are matched with their case, and an unknown name gives a null pointer rather than
        // an exception.
        EXPECT_EQ(factory.createObject("pemovorbereitung"), nullptr);

        behalten = factory.createObject("PemoVorbereitung");
        ASSERT_NE(behalten, nullptr);
        EXPECT_EQ(behalten->dump(), "Gezaehlt");
        // The caller's pointer holds the only reference; the factory keeps none.
        EXPECT_EQ(behalten->getReferenceCount(), 1);
        EXPECT_NE(dynamic_cast<Anderes*>(factory.createObject("Bedingung_istVorschau").get()), nullptr);
    }
    // The engine's objects outlive the factory; the last release deletes them.
    EXPECT_EQ(lebende, 1);
    BaseIntrusivePtr<BaseObject> zweiter = behalten;
    EXPECT_EQ(behalten->getReferenceCount(), 2);
    // Gives up one of two references, so the object must stay alive; only the reset of the second
    // pointer brings the count to 0.
    behalten.reset();
    EXPECT_EQ(lebende, 1);
    zweiter.reset();
    EXPECT_EQ(lebende, 0);
}

TEST(PrintException, CarriesMessageSourceAndLineAndIsAStandardException) {
    try {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen",
                             "print\\fixations\\BaseFixation2", 111);
    } catch (const std::exception& e) {
        // Caught through the standard base class and cast back by reference. A wrong type would
        // throw std::bad_cast and fail the test.
        const auto& print = dynamic_cast<const PrintException&>(e);
        EXPECT_STREQ(e.what(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
        EXPECT_EQ(print.getMessage(), e.what());
        // The stack text is built from the message, the source and the line, in the form "message
        // [source:line]".
        EXPECT_EQ(print.getExceptionStack(), print.getMessage() + " [print\\fixations\\BaseFixation2:111]");
        EXPECT_EQ(print.getLine(), 111);
    }
}

// Each comma separates two pieces, even empty ones: "a,,b" has two commas and gives three pieces,
// "a," gives "a" and an empty one. The exception is an empty text, which gives no piece at all.
TEST(PrintUtil_splitStringX, KeepsEmptyPiecesAndTrimsNothing) {
    struct Fall {
        const char* was;
        std::string text;
        std::vector<std::string> teile;
    };
    const std::vector<Fall> faelle = {
        {"one piece", "/A/Kz86", {"/A/Kz86"}},
        {"several pieces", "/A/Kz10,/A/Kz90,/A/Kz91", {"/A/Kz10", "/A/Kz90", "/A/Kz91"}},
        {"two commas in a row", "a,,b", {"a", "", "b"}},
        {"blanks are kept", " a , b", {" a ", " b"}},
        {"a trailing comma", "a,", {"a", ""}},
        {"an empty text", "", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The target starts filled, so a split that appended instead of replacing would leave
        // "alt" in front; for the empty text the list must end up empty.
        std::vector<std::string> teile = {"alt"};
        PrintUtil_splitStringX(fall.text, ',', teile);
        EXPECT_EQ(teile, fall.teile);
    }
}

// The using declarations make the two helpers callable from a test, and the empty overrides keep
// fixation itself out of the picture.
class Fixierung : public FormatFixationExternalClass {
public:
    void fixate(FormatState&, BaseIntrusivePtr<BaseObject>, const SimplyTypedMap&, SimplyTypedMap&) override {}
    void fixationHook() override {}
    using FormatFixationExternalClass::getDataSetService;
    using FormatFixationExternalClass::getVariables;
};

// Builds a field the way a data set holds one: an item with value and identifier, wrapped by the
// field factory. The fixed debug property is what the service test reads back through the wrapped
// item.
BaseIntrusivePtr<DataField> feldMit(const std::string& kennung, const std::string& wert) {
    BaseIntrusivePtr<DataItem> item(new DataItem(wert, DataDescription(kennung)));
    item->setProperty(DataItemSetTARQData2::getPropertyFeldkennung(), kennung);
    item->setProperty("TarqPrintDebugVariable", "export.debug.eins");
    return DataItemDataFieldFactory().create(item);
}

TEST(FormatFixationExternalClass, FindsTheDataSetServiceOnlyUnderItsNameAndType) {
    FormatState state;
    Fixierung fixierung;
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    EXPECT_FALSE(fixierung.getDataSetService(state, service));
    // The right name with an object of another type: the lookup must check the type as well and
    // leave the target null.
    state.registerService(DataSetServiceTARQDataImpl::getDataSetServiceName(), new Anderes());
    EXPECT_FALSE(fixierung.getDataSetService(state, service));
    EXPECT_EQ(service, nullptr);

    BaseIntrusivePtr<DataSetServiceTARQDataImpl> eigener(new DataSetServiceTARQDataImpl(nullptr));
    eigener->addDataField("TarqPrintDebugVariable.1", feldMit("TarqPrintDebugVariable.1", "42"));
    // Registering under the same name replaces the unsuitable object from before.
    state.registerService(DataSetServiceTARQDataImpl::getDataSetServiceName(), eigener);
    ASSERT_TRUE(fixierung.getDataSetService(state, service));
    EXPECT_EQ(service, eigener);
    // The service was built without print data and hands back just that null.
    EXPECT_EQ(service->getPrintDaten(), nullptr);

    BaseIntrusivePtr<DataField> feld;
    EXPECT_FALSE(service->findDataField("TarqPrintDebugVariable.2", feld));
    ASSERT_TRUE(service->findDataField("TarqPrintDebugVariable.1", feld));
    // The item's properties are reachable only through the concrete field type, hence the cast
    // before they are read.
    const auto* item = dynamic_cast<DataItemDataField*>(feld.get());
    ASSERT_NE(item, nullptr);
    std::string name;
    EXPECT_TRUE(item->getDataItem()->getProperty("TarqPrintDebugVariable", name));
    EXPECT_EQ(name, "export.debug.eins");
    EXPECT_EQ(feld->getKennung(), "TarqPrintDebugVariable.1");

    SimplyTypedMap exports;
    EXPECT_TRUE(fixierung.exportDataField(state, "TarqPrintDebugVariable.1", exports, "export.feld", false, "Nr. "));
    // The flag marks the field as optional: a missing one then counts as success but exports
    // nothing. With false, as in the next call, the same absence is a failure.
    EXPECT_TRUE(fixierung.exportDataField(state, "fehlt", exports, "export.optional", true, ""));
    EXPECT_FALSE(fixierung.exportDataField(state, "fehlt", exports, "export.pflicht", false, ""));
    // Only the field that was found left an entry, its value "42" behind the prefix "Nr. ".
    EXPECT_EQ(exports.getEntries(), (SimplyTypedMap::Entries{{"export.feld", "Nr. 42"}}));

    FormatStateVariables* global = nullptr;
    EXPECT_TRUE(fixierung.getVariables(state, kScopeGlobal, global));
    EXPECT_EQ(global, &state.global());
}

TEST(IteratorAttendant, CreatesItsConfigurationVariablesEmptyOnFirstUse) {
    IteratorAttendant attendant;
    // Asked before getConfigVariables, because that call already is the first use.
    EXPECT_FALSE(attendant.isConfigured());
    EXPECT_TRUE(attendant.getConfigVariables().getEntries().empty());
    attendant.setConfigVariable("exportModus", "MAPPING");
    std::string modus;
    EXPECT_TRUE(attendant.getConfigVariables().getStringVariable("exportModus", modus));
    EXPECT_EQ(modus, "MAPPING");
}

}  // namespace
}  // namespace tarq::print2
