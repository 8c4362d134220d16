/*
 * Drives the validation step with a scripted validator and checks what comes out: the result code,
 * the log text, the collected entries and the mode the validator was given. A test sets control
 * data, host settings or a script on the fixture, then calls run(), which builds a step and passes
 * it the fixture's block and collector. The wrapper tests and the release date test build their
 * objects directly instead, without a step. All of it runs against the logger that SetUp registers
 * in the shared host environment and TearDown takes out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "frame/MetaStub.h"
#include "frame/ResultCodes.h"
#include "frame/TestValidator.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUErklDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/WruErgebnisAdapter.h"
#include "frame/steps/WruValidator.h"
#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/IPrintDatenIterator.h"
#include "host/IPrintIdentifier.h"
#include "runtime/control/ValidatorException.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/data/IDatenIterator.h"

namespace tarq::wru2 {
namespace {

namespace rt = mirtakrules_51_0;
using plugin2::standin::CollectedResult;
using plugin2::standin::CollectingResultCollector;
using plugin2::standin::ControlData;
using plugin2::standin::HostEnvironment;
using plugin2::standin::HostObject;
using plugin2::standin::RecordingLogger;
using testing::MetaStub;

// Reports what a test scripts and remembers the mode it was called with.
class ScriptedValidator : public testing::TestValidator {
public:
    // Not owned: SetUp points it at the fixture's stub, and getMetaDatenartVZApp() hands the same
    // pointer on.
    MetaStub* meta = nullptr;
    std::function<void(rt::IErgebnis&)> script;
    // checkAll() sets this and nothing in the class clears it, so a test that asks about one
    // particular run has to reset it first.
    bool called = false;
    // Holds the mode of the latest call. A run that stops before the validator leaves the older
    // value in place.
    rt::ValidierungsModus modus;

    void checkAll(rt::IDaten&, const rt::ApplikationsBedingungen&, rt::IErgebnis& ergebnis,
                  const rt::ValidierungsModus& m, rt::ILogger&) override {
        called = true;
        modus = m;
        // Calling an empty std::function throws std::bad_function_call, so without a script the
        // validator simply reports nothing.
        if (script) script(ergebnis);
    }
    rt::IMetaDatenartVZApp* getMetaDatenartVZApp() override { return meta; }
};

class WruValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostEnvironment::instance().setLogger(&logger);
        validator.meta = &meta;
        // The collected entries are expected to carry this ticket.
        block.setNutzdatenTicket("T1");
        block.insertWert(WRUIdentifier("/Anmeldungssteuern/Steuerfall/Pemo/Kz42", {1, 1, 1, 1}), "1.00");
    }
    // The environment keeps a plain pointer to a fixture member. It has to be reset before the
    // fixture is destroyed, or it would dangle into the next test.
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    // The step is new on each call, but control, block, host and results belong to the fixture and
    // are not reset here. A test with several runs therefore changes or clears what must not carry
    // over.
    ResultCode run(bool leereKontexte = true) {
        WruValidator step(&validator, leereKontexte);
        const ProcessingContext context(&host, nullptr);
        return step.run(control, block, context, results);
    }

    RecordingLogger logger;
    MetaStub meta;
    ScriptedValidator validator;
    ControlData control;
    WRUDaten block{"/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"};
    HostObject host;
    CollectingResultCollector results;
};

// The same path and indices as the value from SetUp, so scripted messages refer to a field that
// the block really holds.
const WRUIdentifier kFeld("/Anmeldungssteuern/Steuerfall/Pemo/Kz42", {1, 1, 1, 1});

TEST_F(WruValidatorTest, RuleKindFromTheControlData) {
    // With hints off the kind stays 0 whatever alle says. With hints on, alle decides between 3
    // and 1.
    struct Case {
        bool hinweise, alle;
        std::int32_t regelart;
    };
    for (const Case c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, true, 3}, Case{true, false, 1}}) {
        control.hinweisPruefung = c.hinweise;
        control.alleRegeln = c.alle;
        EXPECT_EQ(run(), result::kOk);
        // On failure the two flags are printed as digits, so 10 means hints on and all rules off.
        EXPECT_EQ(validator.modus.regelart, c.regelart) << c.hinweise << c.alle;
        EXPECT_EQ(validator.modus.abbruchModus, rt::ValidierungsModus::KeinAbbruch);
    }
}

// Errors outrank hints: 3 errors with 1 hint give the error code and a summary naming the 3
// errors, while 2 hints alone give the code for hints only.
TEST_F(WruValidatorTest, ResultByCounts) {
    struct Case {
        const char* name;
        int fehler, hinweise;
        ResultCode code;
        const char* summary;
    };
    const std::vector<Case> cases = {
        {"nothing", 0, 0, result::kOk, "Beende Validierung: Keine Fehler gefunden"},
        {"hints only", 0, 2, result::kNurHinweise, "Es wurden 2 Hinweise gefunden"},
        {"errors and hints", 3, 1, result::kPlausibilitaetsfehler, "Es wurden 3 Plausibilisierungsfehler gefunden"},
    };
    for (const Case& c : cases) {
        // Without this, a summary logged by an earlier case could satisfy the check of a later
        // one.
        logger.clear();
        // The script holds c by reference, so it must be called within the same pass of the loop,
        // as run() does below.
        validator.script = [&](rt::IErgebnis& e) {
            for (int i = 0; i < c.fehler; ++i) e.addFehler("r", "150000001", kFeld, "Fehler");
            for (int i = 0; i < c.hinweise; ++i) e.addHinweis("r", "150000002", kFeld, "Hinweis");
            // Sent in each case, also in the one that expects "Keine Fehler gefunden", which shows
            // that an info changes neither the code nor the counts.
            e.addInfo("r", "150000003", kFeld, "Info");
        };
        EXPECT_EQ(run(), c.code) << c.name;
        EXPECT_TRUE(logger.contains(c.summary)) << c.name;
    }
}

TEST_F(WruValidatorTest, TestDateSetting) {
    struct Case {
        const char* name;
        const char* wert;  // null: setting absent
        bool echtfall;
        ResultCode code;
        const char* message;
    };
    // An empty setting counts as no test date, since it passes even in a real case, where a
    // well-formed date is refused. Outside a real case the text must be readable as a date:
    // 2024013 is too short, and 2024ab31093000 has the full 14 characters but letters in place of
    // the month.
    const std::vector<Case> cases = {
        {"absent", nullptr, false, result::kOk, "Die Einstellung 'test.datum' ist unbekannt."},
        {"empty", "", true, result::kOk, ""},
        {"in a real case", "20240131093000", true, result::kTestdatumImEchtfall,
         "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden."},
        {"seven digits", "2024013", false, result::kTestdatumUngueltig, "Fehler beim Auswerten des Test-Datums '2024013': "},
        {"no date", "2024ab31093000", false, result::kTestdatumUngueltig, "Fehler beim Auswerten des Test-Datums"},
        {"valid", "20240131093000", false, result::kOk, ""},
    };
    for (const Case& c : cases) {
        logger.clear();
        // checkAll() only sets the flag, so the call made by the first case would otherwise still
        // show in the cases that must not reach the validator.
        validator.called = false;
        // Removes what the previous case stored, so a null wert really means that the setting is
        // absent.
        host.settings().texts.erase("tarq.wru.testdatum");
        if (c.wert != nullptr) host.settings().texts["tarq.wru.testdatum"] = c.wert;
        control.echtfall = c.echtfall;
        EXPECT_EQ(run(), c.code) << c.name;
        EXPECT_TRUE(logger.contains(c.message)) << c.name;
        // The date is checked before the rules: a refused or unreadable one ends the step without
        // a call to the validator.
        EXPECT_EQ(validator.called, c.code == result::kOk) << c.name;
    }
    // This is the mode left by the last case: 20240131093000 is read as 2024, 01, 31, then 09, 30
    // and 00. The valid date must stay last in the list, because a later case that reaches the
    // validator would overwrite the mode.
    EXPECT_EQ(validator.modus.validierungsDatum, boost::posix_time::ptime(boost::gregorian::date(2024, 1, 31),
                                                                          boost::posix_time::time_duration(9, 30, 0)));
}

TEST_F(WruValidatorTest, EmptyContextsAreFormalErrors) {
    // The stub has to know both paths as containers, so that the empty values inserted below count
    // as empty contexts and not as empty fields.
    meta.container("/Anmeldungssteuern/Steuerfall/Berater");
    meta.container("/Anmeldungssteuern/Steuerfall/Mandant");
    // The last index is 2, which appears as Berater[2] in the expected field and message.
    block.insertWert(WRUIdentifier("/Anmeldungssteuern/Steuerfall/Berater", {1, 1, 2}), "");
    block.insertWert(WRUIdentifier("/Anmeldungssteuern/Steuerfall/Mandant", {1, 1, 1}), "");
    // No script is set, so the validator itself reports nothing and both errors come from the
    // step's own check of the contexts.
    EXPECT_EQ(run(), result::kPlausibilitaetsfehler);
    ASSERT_EQ(results.results().size(), 2u);
    // The entry's field is the payload's indexed path; the message names the context
    // with the block's path in front.
    const std::vector<std::string> kontexte = {"/Anmeldungssteuern[1]/Steuerfall[1]/Berater[2]",
                                               "/Anmeldungssteuern[1]/Steuerfall[1]/Mandant[1]"};
    for (std::size_t i = 0; i < kontexte.size(); ++i) {
        const CollectedResult& r = results.results()[i];
        EXPECT_EQ(r.kind, CollectedResult::Kind::FormalError);
        EXPECT_EQ(r.fehlerId, "kontextLeer");
        EXPECT_EQ(r.regelPfad, "formalePruefung");
        EXPECT_EQ(r.ticket, "T1");
        EXPECT_EQ(r.feld, kontexte[i]);
        // Both entries expect 1 here, even the one for Berater, whose last index is 2.
        EXPECT_EQ(r.ersterIndex, "1");
        EXPECT_EQ(r.text,
                  "Der Kontext '/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]" + kontexte[i] + "' ist leer.");
    }
    EXPECT_TRUE(logger.contains("Es wurden 2 Plausibilisierungsfehler gefunden"));

    // With the check off they are not reported.
    CollectingResultCollector ohne;
    WruValidator step(&validator, false);
    const ProcessingContext context(&host, nullptr);
    // The block still has its two empty contexts, so the changed result is due to the constructor
    // flag alone.
    EXPECT_EQ(step.run(control, block, context, ohne), result::kOk);
    EXPECT_TRUE(ohne.results().empty());
}

// An exception from the validator does not leave the step: it is logged and turned into a result
// code.
TEST_F(WruValidatorTest, AValidatorFailureIsAnInternalError) {
    validator.script = [](rt::IErgebnis&) { throw rt::ValidatorException("", "", "", "kaputt"); };
    EXPECT_EQ(run(), result::kInternerFehler);
    EXPECT_TRUE(logger.contains("Aufruf des Validators scheiterte: "));
}

TEST_F(WruValidatorTest, TheWrapperReadsContainersAsXAndRefusesWrites) {
    meta.container("/R/S");
    block.insertWert(WRUIdentifier("/R/F", {1, 1}), "v");
    block.setProduktName("Lohn");
    block.setEmpfaenger("1121");
    block.addZusatzInfo("Info");
    WRUDatenWrapper wrapper(block, &meta);
    EXPECT_EQ(wrapper.getProduktName(), "Lohn");
    EXPECT_EQ(wrapper.getEmpfaenger(), "1121");
    EXPECT_EQ(wrapper.getZusatzInfos(), std::vector<std::string>{"Info"});
    const WRUIdentifier container("/R/S", {1, 1});
    const WRUIdentifier feld("/R/F", {1, 1});
    // The block has no value for /R/S. The wrapper finds the container in the metadata and answers
    // "x" for it.
    EXPECT_EQ(wrapper.getWert(&container), "x");
    EXPECT_EQ(wrapper.getWert(&feld), "v");
    EXPECT_EQ(wrapper.getNutzdatenTicket(), "T1");
    EXPECT_EQ(wrapper.getBlockPfad(), block.getBlockPfad());
    // A value added to the block after the wrapper was made reads through it, as
    // does the block's iteration: both ask the block itself.
    const WRUIdentifier spaeter("/R/G", {1, 1});
    block.insertWert(spaeter, "w");
    EXPECT_EQ(wrapper.getWert(&spaeter), "w");
    std::vector<std::string> pfade;
    const std::unique_ptr<rt::IDatenIterator> it(wrapper.createIterator());
    for (; it->hasNext(); it->next()) pfade.push_back(it->getIdentifier()->getPfad());
    // The value from SetUp comes first. /R/S is missing because its "x" is an answer of getWert()
    // and not a stored value.
    EXPECT_EQ(pfade, (std::vector<std::string>{"/Anmeldungssteuern/Steuerfall/Pemo/Kz42", "/R/F", "/R/G"}));
    try {
        wrapper.addWert(&feld, "w");
        FAIL() << "addWert wrote through the wrapper";
    } catch (const std::runtime_error& e) {
        // The text is compared as well, since the exception type alone could come from some other
        // failure.
        EXPECT_STREQ(e.what(), "Die Methode 'addWert()' wird vom WRUDatenWrapper nicht unterstuetzt");
    }
}

TEST_F(WruValidatorTest, TheTaxCaseWrapperCopiesTheHeaderAndReadsTheRestThroughTheBlock) {
    meta.container("/R/S");
    WRUErklDaten erkl;
    erkl.setNutzdatenTicket("T2");
    erkl.setText<3>("drei");
    const WRUIdentifier feld("/R/F", {1, 1});
    erkl.insertWert(feld, "v");
    erkl.setPrivateKennnummer(feld, "P1");
    // A further value for a field that already has one: getWert() goes on answering "v", and "w"
    // is found among the further values.
    erkl.fuegeWeiterenWertEin(feld, "w");
    WRUErklDatenWrapper wrapper(erkl, &meta);
    const WRUIdentifier container("/R/S", {1, 1});
    EXPECT_EQ(wrapper.getNutzdatenTicket(), "T2");
    EXPECT_EQ(wrapper.getText<3>(), "drei");
    EXPECT_EQ(wrapper.getWeitereWerte(), erkl.getWeitereWerte());
    EXPECT_EQ(wrapper.getWert(&feld), "v");
    EXPECT_EQ(wrapper.getWert(&container), "x");
    EXPECT_EQ(wrapper.getPrivateKennnummer(feld), "P1");
    EXPECT_THROW(wrapper.addWert(&feld, "w"), std::runtime_error);
}

// What a wrapper does not answer itself it answers as its block, through any
// member, whether the member is virtual or not: every header value, the Kolu data,
// the values, their lookups, walks and dump.
TEST_F(WruValidatorTest, TheWrappersAnswerEverythingElseAsTheirBlocks) {
    // Fills what both block types share, so one comparison serves both. The header values are
    // non-empty, so that a wrapper answering from an unset member of its own would be noticed.
    auto fuelle = [](WRUDaten& b) {
        b.setNutzdatenTicket("T1");
        b.setHeaderVersion("11");
        b.setNutzdatenVersion("4.0");
        b.setNutzdatenArt("Pemo");
        b.setEmpfaengerId("F");
        b.setEmpfaenger("1121");
        b.setProduktName("Lohn");
        b.setProduktVersion("2.1");
        b.setDatenLieferant("Muster GmbH");
        b.setAnhaengeVersion("1");
        b.addZusatzInfo("Info");
        b.getKoluDaten().setKoluId("K1");
        b.insertWert(WRUIdentifier("/R/F", {1, 2}), "v");
        b.insertWert(WRUIdentifier("/R/F", {1, 1}), "u");
    };
    auto druckPfade = [](const WRUDaten& b) {
        std::vector<std::string> pfade;
        const std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(b.createPrintIterator());
        for (; it->hasNext(); it->next()) pfade.push_back(it->getIdentifier()->getPfad());
        return pfade;
    };
    // dump() writes to the registered logger, so clearing first leaves the lines of this one call.
    // The lambda returns them by value, and the next clear() does not touch an earlier result.
    auto dump = [&](const WRUDaten& b) {
        logger.clear();
        b.dump();
        return logger.lines();
    };
    // Both sides are seen as const WRUDaten&. A non-virtual member therefore runs on the wrapper's
    // base part, where no override can redirect it, and must still give the block's answer.
    auto vergleiche = [&](const WRUDaten& wrapper, const WRUDaten& b, const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(wrapper == b) << "values, block path and header values";
        EXPECT_EQ(wrapper.getZusatzInfos(), b.getZusatzInfos());
        EXPECT_EQ(wrapper.getAnhaengeVersion(), b.getAnhaengeVersion());
        EXPECT_EQ(wrapper.getKoluDaten().getKoluId(), "K1");
        EXPECT_EQ(wrapper.getWerte(), b.getWerte());
        const WRUIdentifier feld("/R/F", {1, 2});
        EXPECT_TRUE(wrapper.hasWert(feld));
        EXPECT_TRUE(wrapper.hasFieldInForm("R"));
        EXPECT_EQ(druckPfade(wrapper), druckPfade(b));
        EXPECT_EQ(dump(wrapper), dump(b));
    };
    fuelle(block);
    // The temporary wrapper lives until the end of this call, and the block it reads outlives it.
    vergleiche(WRUDatenWrapper(block, &meta), block, "block");
    WRUErklDaten erkl;
    fuelle(erkl);
    erkl.setvorgang("01");
    erkl.setText<7>("sieben");
    erkl.fuegeWeiterenWertEin(kFeld, "w");
    const WRUErklDatenWrapper erklWrapper(erkl, &meta);
    vergleiche(erklWrapper, erkl, "tax case");
    // These members belong to the tax case type and cannot be reached through the base reference
    // in vergleiche(), so they are compared here.
    EXPECT_EQ(erklWrapper.getvorgang(), "01");
    EXPECT_EQ(erklWrapper.getText<7>(), "sieben");
    EXPECT_EQ(erklWrapper.getWeitereWerte(), erkl.getWeitereWerte());
}

// The expectations build on each other: flag, real case and manufacturer are added one at a time
// and never taken back, so their order must be kept.
TEST_F(WruValidatorTest, ReleaseDateCondition) {
    CheckFreigabedatumPruefen bedingung;
    const ProcessingContext context(&host, nullptr);
    rt::FormaleFehlerMenge scratch, formale;
    // init() takes no control data of its own, so setContext() has to come first to supply it.
    auto init = [&](plugin2::iface::IControlData& c) {
        bedingung.setContext(&c, &block, &context, nullptr);
        return bedingung.init(block, kFeld, scratch, formale, nullptr);
    };
    plugin2::standin::PlainControlData alt;
    EXPECT_TRUE(init(alt)) << "without the extended control data";
    EXPECT_TRUE(init(control)) << "flag not set";
    control.bearbeitungsflags.insert(kOhneFreigabedatumFlag);
    EXPECT_FALSE(init(control)) << "test case with the flag";
    control.echtfall = true;
    // The flag is still set, so it has no effect in a real case by itself.
    EXPECT_TRUE(init(control)) << "real case of an ordinary manufacturer";
    control.transfer.herstellerId = "74931";
    // The setting is a comma-separated list. The manufacturer is its second entry, so a comparison
    // with the whole text or with the first entry would not pass.
    host.settings().texts[kPrivilegierteHerstellerSettingKey] = "11111,74931";
    EXPECT_FALSE(init(control)) << "real case of a privileged manufacturer";
}

}  // namespace
}  // namespace tarq::wru2
