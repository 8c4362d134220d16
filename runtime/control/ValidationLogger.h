// The logger of a validation run: a thin wrapper around the host's ILogger that adds
// the rule traces and time measurement in microseconds, and otherwise forwards one to
// one. Copies share the wrapped logger, which the builder keeps alive.
#pragma once

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

class IDaten;
class IIdentifier;
class ILogger;

class ValidationLogger {
public:
    // A null logger is taken as one that writes nothing.
    explicit ValidationLogger(ILogger* logger);
    ValidationLogger(const ValidationLogger&) = default;
    ValidationLogger& operator=(const ValidationLogger&) = default;
    virtual ~ValidationLogger() = default;

    // Rule traces, written only while the wrapped logger has debug enabled.
    virtual void ruleNotEvaluated(const std::string& regel, const std::string& grund) const;
    virtual void ruleFires(const std::string& regel, const IIdentifier& feld,
                           const IDaten& daten) const;
    virtual void ruleChecked(const std::string& regel) const;

    // Unguarded forwarding; the callers ask the queries first.
    virtual void logText2(const std::string& text) const;  // debug
    virtual void logText3(const std::string& text) const;  // trace
    virtual void logText1(const std::string& text) const;  // info
    virtual void logText5(const std::string& text) const;  // error
    virtual void logText6(const std::string& text) const;  // fatal
    virtual void logText4(const std::string& text) const;  // warn

    virtual bool getLogStufe() const;          // isDebugMode
    virtual bool isZeitmessungAktiv() const;   // isDebugEnabled
    virtual bool isDebugAktiv() const;         // isInfoEnabled
    virtual bool isAktiv10() const;            // isWarnEnabled
    virtual bool isAktiv11() const;            // isErrorEnabled
    virtual bool isAktiv12() const;            // isFatalEnabled

    // Monotonic nanoseconds while timing is on (debug enabled), else 0.
    virtual std::int64_t startZeit() const;
    // Writes label + ": " + microseconds + " microsec" to trace while timing is on.
    virtual void logDauer(const std::string& label, std::int64_t start) const;
    // As logDauer, with "(" + count + ")" behind the label unless the count is 1.
    virtual void logDauerMitAnzahl(const std::string& label, std::int32_t anzahl,
                                   std::int64_t start) const;

    ILogger* getLogger() const { return logger_; }

private:
    void schreibeDauer(const std::string& label, std::int64_t start) const;

    ILogger* logger_;
};

}  // namespace mirtakrules_51_0
