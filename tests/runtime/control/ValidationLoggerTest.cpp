/*
 * Checks which text reaches which level of the host logger when ValidationLogger and the field
 * iterator wrapper do their work, and how durations are converted. A recording logger serves as
 * host: it keeps the writes in order and gives one fixed answer to the level queries, so a test
 * compares the recorded list with the expected one. Plain log calls must pass whatever that answer
 * is, while rule traces, iterator steps and timings depend on it.
 */
#include "runtime/control/ValidationLogger.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/control/DatenImpl.h"
#include "runtime/control/FeldWerteIteratorWrapper.h"
#include "runtime/control/ILogger.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/control/detail/Dauer.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IIdentifier.h"

namespace mirtakrules_51_0 {
namespace {

// Records every write as (level, text); the queries answer as configured.
class RecordingLogger : public ILogger {
public:
    explicit RecordingLogger(bool an) : an_(an) {}

    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugMode() const override { return an_; }
    bool isInfoEnabled() const override { return an_; }
    bool isDebugEnabled() const override { return an_; }
    bool isWarnEnabled() const override { return an_; }
    bool isErrorEnabled() const override { return an_; }
    bool isFatalEnabled() const override { return an_; }

    std::vector<std::pair<std::string, std::string>> zeilen;

private:
    // Affects the queries only. A write is recorded even when this is false, so a line found then
    // was not held back by the caller.
    bool an_;
};

class Pfad : public IIdentifier {
public:
    const std::string& getPfad() const override { return pfad_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indizes_; }
    std::int32_t getUsb() const override { return -2; }
    // The caller gets a new object and has to delete it.
    IIdentifier* clone() const override { return new Pfad(*this); }

private:
    std::string pfad_ = "/A/Kz09";
    std::vector<std::int32_t> indizes_{1, 2};
};

class Daten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return {}; }
    // The suffix is fixed and differs from the indices 1 and 2 of Pfad, so "/A/Kz09[2]" in a trace
    // shows that the path text came from the data object and not from the identifier.
    std::string getIndizierterPfad(const IIdentifier* feld) const override {
        return feld->getPfad() + "[2]";
    }
    IDatenIterator* createIterator() const override { return nullptr; }
};

// The comparison is exact: with an empty second text the first line still ends in a blank after
// the full stop, and only ruleChecked writes at the trace level.
TEST(ValidationLogger, RuleTracesWithTheirFixedTexts) {
    RecordingLogger host(true);
    ValidationLogger logger(&host);
    logger.ruleNotEvaluated("R1", "");
    logger.ruleFires("R2", Pfad(), Daten());
    logger.ruleChecked("R3");
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"debug", "Regel <R1> wird nicht ausgewertet. "},
        {"debug", "Regel 'R2' feuert fuer '/A/Kz09[2]'"},
        {"trace", "Regel 'R3' wird geprueft."},
    };
    EXPECT_EQ(host.zeilen, erwartet);
}

// The host denies each level, yet all six texts arrive. A caller who wants to save the cost of
// building a text has to ask for the level beforehand.
TEST(ValidationLogger, ForwardsUnguardedToTheMatchingLevel) {
    RecordingLogger host(false);
    ValidationLogger logger(&host);
    logger.logText1("1");
    logger.logText2("2");
    logger.logText3("3");
    logger.logText4("4");
    logger.logText5("5");
    logger.logText6("6");
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"info", "1"}, {"debug", "2"}, {"trace", "3"},
        {"warn", "4"}, {"error", "5"}, {"fatal", "6"},
    };
    EXPECT_EQ(host.zeilen, erwartet);
}

// The formal check's walk traces each step at the trace level, and only while the
// logger has debug enabled.
TEST(ValidationLogger, FieldIteratorStepsAreTraces) {
    DatenImpl daten;
    const Pfad feld;
    daten.addWert(&feld, "x");
    for (const bool an : {true, false}) {
        RecordingLogger host(an);
        // Three lines are expected with debug on: one each from the constructor, aktuellesElement
        // and weiter, while the two hasNext calls leave none. With debug off the walk must give
        // the same results in silence.
        FeldWerteIteratorWrapper walk(&host, daten.createIterator());
        ASSERT_TRUE(walk.hasNext());
        EXPECT_EQ(walk.aktuellesElement().getPfad(), "/A/Kz09");
        walk.weiter();
        EXPECT_FALSE(walk.hasNext());
        if (!an) {
            EXPECT_TRUE(host.zeilen.empty());
            continue;
        }
        const std::vector<std::string> anfaenge{"Neuer FeldWerteIteratorWrapper fuer iterator @",
                                                "Aktuelles Element des FeldWerteIterators @", "FeldWerteIterator @"};
        ASSERT_EQ(host.zeilen.size(), anfaenge.size());
        // Only the text up to the @ is fixed, so the beginnings are compared; rfind from position
        // 0 can match only at the very start.
        for (std::size_t i = 0; i < anfaenge.size(); ++i) {
            EXPECT_EQ(host.zeilen[i].first, "trace") << host.zeilen[i].second;
            EXPECT_EQ(host.zeilen[i].second.rfind(anfaenge[i], 0), 0U) << host.zeilen[i].second;
        }
    }
}

// startZeit gives 0 instead of a clock reading, and the duration calls take that 0 and write
// nothing. A step can therefore be bracketed by both calls without asking first whether timing is
// on.
TEST(ValidationLogger, WithDebugOffNothingIsTracedOrTimed) {
    RecordingLogger host(false);
    ValidationLogger logger(&host);
    EXPECT_EQ(logger.startZeit(), 0);
    logger.ruleNotEvaluated("R", "x");
    logger.ruleFires("R", Pfad(), Daten());
    logger.ruleChecked("R");
    logger.logDauer("Die formale Pruefung benoetigt ", 0);
    logger.logDauerMitAnzahl("mvk_R", 3, 0);
    EXPECT_TRUE(host.zeilen.empty());
}

TEST(ValidationLogger, DurationTextsCarryTheCountUnlessItIsOne) {
    RecordingLogger host(true);
    ValidationLogger logger(&host);
    const std::int64_t start = logger.startZeit();
    EXPECT_GT(start, 0);
    // A count of 1 is left out, 3 appears in brackets. The colon is added to the caller's text as
    // it stands, so the blank at its end leads to "benoetigt : ".
    logger.logDauerMitAnzahl("mvk_R", 1, start);
    logger.logDauerMitAnzahl("mvk_R", 3, start);
    logger.logDauer("Die formale Pruefung benoetigt ", start);
    ASSERT_EQ(host.zeilen.size(), 3U);
    const std::vector<std::string> praefixe{"mvk_R: ", "mvk_R(3): ",
                                            "Die formale Pruefung benoetigt : "};
    // The number in the middle changes from run to run, so only the prefix and the 9 characters of
    // " microsec" are checked.
    for (std::size_t i = 0; i < praefixe.size(); ++i) {
        const auto& [stufe, text] = host.zeilen[i];
        EXPECT_EQ(stufe, "trace");
        EXPECT_EQ(text.rfind(praefixe[i], 0), 0U) << text;
        EXPECT_EQ(text.substr(text.size() - 9), " microsec") << text;
    }
}

// The remainder is cut off, not rounded: 1999 gives 1. In the last case 3,000,000,000 microseconds
// exceed the 32-bit maximum of 2,147,483,647, and the result stays at that maximum instead of
// wrapping around.
TEST(ValidationLogger, NanosecondsAreTruncatedToMicroseconds) {
    struct Fall {
        const char* name;
        std::int64_t nanos;
        std::int32_t micros;
    };
    const std::vector<Fall> faelle{
        {"below one", 999, 0},
        {"just below two", 1999, 1},
        {"exact", 5000, 5},
        {"too long for 32 bits", std::int64_t{3'000'000'000} * 1000,
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(detail::nanosZuMikros(fall.nanos), fall.micros) << fall.name;
    }
}

// The copy points at the same host, which therefore has to outlive the copies too. The queries are
// all true because this host answers true throughout.
TEST(ValidationLogger, CopiesShareTheLoggerAndQueriesMapAsDeclared) {
    RecordingLogger host(true);
    const ValidationLogger original(&host);
    ValidationLogger kopie(original);
    EXPECT_EQ(kopie.getLogger(), &host);
    EXPECT_TRUE(kopie.getLogStufe());
    EXPECT_TRUE(kopie.isZeitmessungAktiv());
    EXPECT_TRUE(kopie.isDebugAktiv());
    EXPECT_TRUE(kopie.isAktiv10());
    EXPECT_TRUE(kopie.isAktiv11());
    EXPECT_TRUE(kopie.isAktiv12());
}

// A null host is allowed: logging through it has no effect and must not crash, just as with the
// silent logger.
TEST(ValidationLogger, OverTheSilentLoggerOrNoLoggerNothingIsMeasured) {
    LoggerImpl still;
    // The casts give both entries the type ILogger*, without which the element type of the braced
    // list could not be deduced.
    for (ILogger* host : {static_cast<ILogger*>(&still), static_cast<ILogger*>(nullptr)}) {
        ValidationLogger logger(host);
        EXPECT_EQ(logger.startZeit(), 0);
        EXPECT_FALSE(logger.isZeitmessungAktiv());
        logger.logText1("geht ins Leere");
        logger.logDauer("x", 0);
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
