// Display settings evaluated for one use: the decimal separators, yes/no texts and
// conversion switches the field formats read, and the date display form they
// convert dates with. A snapshot: it owns a copy of the settings it was built from.
#pragma once

#include "runtime/core/DatumsDarstellung.h"
#include "runtime/data/DarstellungsInformation.h"

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

class DarstellungsKonfiguration {
public:
    // Throws UngueltigeDarstellungsInformationException for date settings that do not
    // fit together (checked first) or a "DezimalTrenner" other than "." or ",".
    DarstellungsKonfiguration(char dezimalTrenner, const DarstellungsInformation& darstellungsInformation,
                              std::int32_t defaultJahr);

    bool istKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool istKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }
    bool istDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getDezimalTrennerDarstellung() const { return dezimalTrennerDarstellung_; }
    // 0 when the display separator is ".", 1 otherwise.
    int getDezimalTrennerIndex() const { return dezimalTrennerDarstellung_ == '.' ? 0 : 1; }
    // "null" when not given.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    const std::string& getWert(const std::string& schluessel) const {
        return darstellungsInformation_.getWert(schluessel);
    }

    // Settings without any entry leave patterns and values as they are.
    std::string displayPattern(const std::string& feldFormat) const;
    std::string dateToDisplay(const std::string& wert, const std::string& feldFormat, bool teilbekannt) const;
    std::string dateFromDisplay(const std::string& wert, const std::string& feldFormat, bool teilbekannt) const;
    std::string rangeToDisplay(const std::string& wert, const std::string& feldFormat,
                               const std::string& feldTrenner, std::int32_t bereichOption) const;
    std::string rangeFromDisplay(const std::string& wert, const std::string& feldFormat,
                                 const std::string& feldTrenner, std::int32_t bereichOption) const;
    std::string getBereichTrenner(const std::string& feldTrenner) const;
    // Whether the display form of a day-and-month pattern takes a trailing ".".
    bool istDatumKonvertierbar(const std::string& feldFormat) const;
    int maxDisplayLength(const std::string& feldFormat) const;
    int minDisplayLength(const std::string& feldFormat) const;
    int maxRangeDisplayLength(const std::string& feldFormat, const std::string& feldTrenner) const;
    int minRangeDisplayLength(const std::string& feldFormat, const std::string& feldTrenner) const;

private:
    bool ohneEintraege() const { return darstellungsInformation_.istLeer(); }

    DarstellungsInformation darstellungsInformation_;
    DatumsDarstellung datumsDarstellung_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimalTrennerGesetzt_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char dezimalTrenner_;
    char dezimalTrennerDarstellung_;
};

// The decimal separator of index 0 (".") or 1 (",") as a fragment of a regular
// expression: "\." or ",".
std::string dezimalTrennerMuster(int index);

}  // namespace mirtakrules_51_0
