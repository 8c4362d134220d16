// Verifier of the predefined type "Steuernummer": checks a German tax number in its
// stored form (13 digits) against the host's per-state definition data, and converts
// between the stored form and the state's screen form with the "@<state>" suffix.
// Also offers the common tax-number check that the federal tax number and the
// assessed-value file reference reuse.
#pragma once

#include <map>
#include <string>

#include <boost/thread/mutex.hpp>

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/IFeldtypVordefiniert.h"

namespace mirtakrules_51_0 {

class IFormatierung;

class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    static const SteuernummerVerifier& getInstance();

    SteuernummerVerifier(const SteuernummerVerifier&) = delete;
    SteuernummerVerifier& operator=(const SteuernummerVerifier&) = delete;
    ~SteuernummerVerifier() override;

    // 0 or 1001 to 1005; without definition data only the stored form is checked.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
    // Screen form with "@<Bundeslandnummer>" into the stored form. Throws
    // std::runtime_error for missing definition data or a value without "@".
    KonvertierungsErgebnis convert(const std::string& value,
                                   const IDefdatenSteuernummer* defdaten) const override;
    // Stored form into the screen form with suffix; only valid numbers convert.
    KonvertierungsErgebnis convertBack(const std::string& value,
                                       const IDefdatenSteuernummer* defdaten) const override;

    // The common check: `pattern` is a whole-value pattern with two groups forming the
    // tax-office number (or none); `finanzamtGueltig` is the caller's verdict on it.
    int verifyWithPattern(const std::string& value, const IDefdatenSteuernummer* defdaten,
                          const RegexPattern& pattern, bool finanzamtGueltig) const;

    // The finding's text for a result of `verify`; empty for 0 and unknown results.
    static std::string getFehlermeldung(int ergebnis);

    // The first (4 - stellen) characters of the state number in decimal followed by
    // the screen digits: the screen form leaves out the leading tax-office digits.
    static std::string buildFinanzamtsnummer(int landnummer, const std::string& ziffern,
                                             int stellen);

private:
    SteuernummerVerifier();

    // A screen-form pattern of a format or a negative pattern of a state, compiled
    // once per distinct text; a text that does not compile throws std::runtime_error
    // and is not kept, so it fails again on the next check.
    const RegexPattern& compiledPattern(const std::string& text) const;

    // Guards the cache for lookup and insertion only; patterns are matched unlocked.
    mutable boost::mutex cacheMutex_;
    // Keyed by pattern texts of the host's tax-number definitions only (formats and
    // negative patterns), so it stays small; entries are never removed, so
    // references into it stay valid.
    mutable std::map<std::string, RegexPattern> cache_;
};

}  // namespace mirtakrules_51_0
