/*
 * Runs the validator through its public calls and checks what reaches the caller, the result
 * collector and the log. checkAll gets a payload, a rule kind and a logger: findings are gathered
 * in the result object, while failures must leave as ValidatorException after one log line. The
 * payload and logger classes defined here make both paths observable. Other tests read the fixed
 * keys without any preparation, let two threads share the first metadata access, and pair the
 * exported create and release functions.
 */
#include "generated/WRValidator_tarq_pemo_2023.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/DatenImpl.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/control/RegelTestUmgebung.h"
#include "runtime/control/ValidatorException.h"
#include "runtime/core/RtExternalIdentifier.h"

namespace tarq_pemo_2023 {
namespace {

namespace rt = mirtakrules_51_0;

// Keeps the error lines in the order they arrive, so a test can compare their number and text at
// once. error() stores the text whatever the flag says; an empty list with logging off therefore
// shows that the caller did not log.
class FehlerLogger : public rt::LoggerImpl {
public:
    explicit FehlerLogger(bool aktiv) : aktiv_(aktiv) {}
    void error(const std::string& text) override { fehler.push_back(text); }
    bool isErrorEnabled() const override { return aktiv_; }

    std::vector<std::string> fehler;

private:
    bool aktiv_;
};

// A payload that fails as soon as the run reads it.
class WerfendeDaten : public rt::IDaten {
public:
    // The stored function runs when the payload is asked for an iterator. It has to throw, because
    // a function that returns normally hands the caller a null iterator.
    explicit WerfendeDaten(std::function<void()> wirf) : wirf_(std::move(wirf)) {}
    std::string getWert(const rt::IIdentifier*) const override { return ""; }
    std::string getIndizierterPfad(const rt::IIdentifier*) const override { return ""; }
    rt::IDatenIterator* createIterator() const override {
        wirf_();
        return nullptr;
    }

private:
    std::function<void()> wirf_;
};

rt::ValidierungsModus modus(std::int32_t regelart) {
    rt::ValidierungsModus m;
    m.abbruchModus = rt::ValidierungsModus::KeinAbbruch;
    m.regelart = regelart;
    return m;
}

TEST(WRValidator_tarq_pemo_2023Test, ValidatesAPayloadWithTheDataTypesRules) {
    WRValidator_tarq_pemo_2023 validator;
    rt::DatenImpl daten;
    // addWert receives the address of this identifier, so it is a named local that outlives the
    // checkAll call.
    const rt::RtExternalIdentifier jahr("/Anmeldungssteuern/Steuerfall/Pemo/Jahr", {1, 1, 1, 1}, -2);
    daten.addWert(&jahr, "2023");
    rt::regeltest::SammelErgebnis ergebnis;
    FehlerLogger logger(true);
    validator.checkAll(daten, {}, ergebnis, modus(0), logger);
    // The creation date is the first mandatory field the runner asks for.
    ASSERT_FALSE(ergebnis.befunde.empty());
    // front() on an empty vector is undefined, so the fatal ASSERT has to come first.
    EXPECT_EQ(ergebnis.befunde.front().fehlerId, "150085069");
    EXPECT_EQ(ergebnis.befunde.front().text, "Das Erstellungsdatum ist ein Pflichtfeld.");
    // The logger is enabled, so the empty list means that rule findings go to the result object
    // and not to the error log.
    EXPECT_TRUE(logger.fehler.empty());
    EXPECT_EQ(validator.getMetaDatenartVZApp(), &Meta_tarq_pemo_2023::instanz());
}

TEST(WRValidator_tarq_pemo_2023Test, FailuresAreLoggedOnceAndLeaveAsValidatorException) {
    const std::string prefix = "Unerwarteter Fehler in Validator_tarq_pemo_2023::checkAll(): ";
    const std::string unbekannt = "Unbekannte exception in Validator_tarq_pemo_2023::checkAll().";
    struct Fall {
        const char* name;
        std::function<void()> wirf;
        std::int32_t regelart;
        std::string text;
        std::string logZeile;
        std::string kontext;  // the application, unless the exception brought its own
    };
    // Rule kind 4 fails with an empty payload, so its error comes from the rule kind alone; the
    // other rows use 3 and fail when the payload is read. The validator exception keeps its own
    // first context "a" instead of "tarq". The thrown int carries no text, so a fixed sentence
    // without the prefix serves as message and log line.
    const std::vector<Fall> faelle = {
        {"unsupported rule kind", [] {}, 4, "Regelart 4 wird nicht unterstuetzt.",
         prefix + "Regelart 4 wird nicht unterstuetzt.", "tarq"},
        {"a standard exception", [] { throw std::invalid_argument("kaputt"); }, 3, "kaputt", prefix + "kaputt", "tarq"},
        {"a validator exception", [] { throw rt::ValidatorException("a", "b", "c", "abgebrochen"); }, 3,
         "abgebrochen", prefix + "abgebrochen", "a"},
        {"anything else", [] { throw 42; }, 3, unbekannt, unbekannt, "tarq"},
    };
    for (const Fall& f : faelle) {
        // Switching the log off may change only the log: the exception text and context have to be
        // the same in both passes.
        for (const bool logAktiv : {true, false}) {
            WRValidator_tarq_pemo_2023 validator;
            rt::DatenImpl leer;
            WerfendeDaten werfend(f.wirf);
            // The two payload classes share only their base, so one branch is cast to it to give
            // the conditional a common type.
            rt::IDaten& daten = f.regelart == 4 ? static_cast<rt::IDaten&>(leer) : werfend;
            rt::regeltest::SammelErgebnis ergebnis;
            FehlerLogger logger(logAktiv);
            try {
                validator.checkAll(daten, {}, ergebnis, modus(f.regelart), logger);
                // Reached only when checkAll returns normally, which would otherwise pass
                // unnoticed.
                ADD_FAILURE() << f.name;
            } catch (const rt::ValidatorException& e) {
                EXPECT_EQ(std::string(e.what()), f.text) << f.name;
                EXPECT_EQ(e.getKontext1(), f.kontext) << f.name;
            }
            EXPECT_EQ(logger.fehler, logAktiv ? std::vector<std::string>{f.logZeile} : std::vector<std::string>{})
                << f.name;
        }
    }
}

TEST(WRValidator_tarq_pemo_2023Test, FixedKeysAnswerWithoutSetUp) {
    WRValidator_tarq_pemo_2023 validator;
    // any_cast throws when the stored type differs, so these lines pin the type of each answer as
    // well as its value, for instance char for the decimal separator.
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Datenart")), "Pemo");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("AppVersion")), "2023");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Version")), "4.0");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Anwendung")), "tarq");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(validator.getWert("Dezimaltrenner")), '.');
    EXPECT_TRUE(boost::any_cast<bool>(validator.getWert("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(validator.getWert("A12DV")));
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("VZ")), "2023");
    // Keys have to match exactly: other case, a trailing blank or an empty key is refused.
    for (const char* falsch : {"vz", "Datenart ", ""}) {
        try {
            validator.getWert(falsch);
            ADD_FAILURE() << falsch;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Der Schlüssel wird nicht unterstützt!") << falsch;
        }
    }
}

TEST(WRValidator_tarq_pemo_2023Test, FirstCallersShareOneSetUp) {
    WRValidator_tarq_pemo_2023 validator;
    // Each thread writes its own slot, so no lock is needed; the slots are read after both joins.
    rt::IMetaDatenartVZApp* gesehen[2] = {nullptr, nullptr};
    std::thread a([&] { gesehen[0] = validator.getMetaDatenartVZApp(); });
    std::thread b([&] { gesehen[1] = validator.getMetaDatenartVZApp(); });
    a.join();
    b.join();
    // Two null pointers would compare equal, so this check gives the next one its meaning.
    EXPECT_NE(gesehen[0], nullptr);
    EXPECT_EQ(gesehen[0], gesehen[1]);
}

TEST(WRValidator_tarq_pemo_2023Test, ExportsCreateAndReleaseValidators) {
    const WRValidator_tarq_pemo_2023* a = ErzeugeWRValidator_tarq_pemo_2023();
    const WRValidator_tarq_pemo_2023* b = ErzeugeWRValidator_tarq_pemo_2023();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    ReleaseWRValidator_tarq_pemo_2023(a);
    ReleaseWRValidator_tarq_pemo_2023(b);
    // Releasing null has to be harmless; nothing is asserted, only that the call returns.
    ReleaseWRValidator_tarq_pemo_2023(nullptr);
}

}  // namespace
}  // namespace tarq_pemo_2023
