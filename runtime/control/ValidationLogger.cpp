/*
 * Passes log calls on to the wrapped logger and builds rule traces and durations only while debug
 * is enabled. A caller takes startZeit before the work and hands the value to logDauer or
 * logDauerMitAnzahl afterwards, which take the second clock reading themselves. The wrapper's only
 * state is the logger pointer, and it is not null after construction, so the methods use it
 * unchecked.
 */
#include "runtime/control/ValidationLogger.h"

#include <chrono>

#include "runtime/control/ILogger.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/control/detail/Dauer.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IIdentifier.h"

namespace mirtakrules_51_0 {

namespace {

// The epoch of steady_clock is arbitrary, so only the difference of two readings means anything;
// changes of the wall clock do not distort it.
std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Built on first use and alive until program exit, so every wrapper created with null can keep a
// pointer to this one instance.
LoggerImpl& stummerLogger() {
    static LoggerImpl logger;
    return logger;
}

}  // namespace

ValidationLogger::ValidationLogger(ILogger* logger)
    : logger_(logger != nullptr ? logger : &stummerLogger()) {}

void ValidationLogger::ruleNotEvaluated(const std::string& regel, const std::string& grund) const {
    if (logger_->isDebugEnabled()) {
        logger_->debug("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
    }
}

void ValidationLogger::ruleFires(const std::string& regel, const IIdentifier& feld,
                                 const IDaten& daten) const {
    // The guard also saves building the indexed path and the message when nothing would be
    // written.
    if (logger_->isDebugEnabled()) {
        logger_->debug("Regel '" + regel + "' feuert fuer '" + daten.getIndizierterPfad(&feld) +
                       "'");
    }
}

void ValidationLogger::ruleChecked(const std::string& regel) const {
    // The guard asks for debug although the line goes to trace, so the wrapped logger may still
    // drop it.
    if (logger_->isDebugEnabled()) {
        logger_->trace("Regel '" + regel + "' wird geprueft.");
    }
}

void ValidationLogger::logText2(const std::string& text) const { logger_->debug(text); }
void ValidationLogger::logText3(const std::string& text) const { logger_->trace(text); }
void ValidationLogger::logText1(const std::string& text) const { logger_->info(text); }
void ValidationLogger::logText5(const std::string& text) const { logger_->error(text); }
void ValidationLogger::logText6(const std::string& text) const { logger_->fatal(text); }
void ValidationLogger::logText4(const std::string& text) const { logger_->warn(text); }

bool ValidationLogger::getLogStufe() const { return logger_->isDebugMode(); }
bool ValidationLogger::isZeitmessungAktiv() const { return logger_->isDebugEnabled(); }
bool ValidationLogger::isDebugAktiv() const { return logger_->isInfoEnabled(); }
bool ValidationLogger::isAktiv10() const { return logger_->isWarnEnabled(); }
bool ValidationLogger::isAktiv11() const { return logger_->isErrorEnabled(); }
bool ValidationLogger::isAktiv12() const { return logger_->isFatalEnabled(); }

std::int64_t ValidationLogger::startZeit() const {
    return logger_->isDebugEnabled() ? monotonicNanos() : 0;
}

void ValidationLogger::logDauer(const std::string& label, std::int64_t start) const {
    if (logger_->isDebugEnabled()) {
        schreibeDauer(label, start);
    }
}

void ValidationLogger::logDauerMitAnzahl(const std::string& label, std::int32_t anzahl,
                                         std::int64_t start) const {
    if (logger_->isDebugEnabled()) {
        // Label "Regeln" with count 3 gives "Regeln(3)"; with count 1 it stays "Regeln", while 0
        // is written as "(0)".
        schreibeDauer(anzahl == 1 ? label : label + "(" + std::to_string(anzahl) + ")", start);
    }
}

void ValidationLogger::schreibeDauer(const std::string& label, std::int64_t start) const {
    // A difference of 2500999 ns is written as 2500; from about 35.8 minutes on, the figure stays
    // at 2147483647.
    const std::int32_t micros = detail::nanosZuMikros(monotonicNanos() - start);
    logger_->trace(label + ": " + std::to_string(micros) + " microsec");
}

}  // namespace mirtakrules_51_0
