/*
 * Reads the separators, yes/no texts and switches out of the settings once, in the constructor,
 * and later answers from these members. Date and range calls go on to the date display form built
 * from the same settings. Conversions and patterns skip that step when there are no entries at
 * all, while the length, separator and trailing-dot queries always ask it.
 */
#include "runtime/data/DarstellungsKonfiguration.h"

#include "runtime/data/UngueltigeDarstellungsInformationException.h"

namespace mirtakrules_51_0 {

namespace {

const std::string& dezimalTrennerSchluessel() {
    static const std::string schluessel("DezimalTrenner");
    return schluessel;
}

}  // namespace

// The date display form is built in the initialiser list, so its exceptions come before the
// separator check in the body. Both separators start as the given character, and only the display
// one can be replaced by a setting. With '.' given and "DezimalTrenner" set to ",",
// getDezimalTrenner() stays '.', getDezimalTrennerDarstellung() becomes ',' and the index is 1.
DarstellungsKonfiguration::DarstellungsKonfiguration(char dezimalTrenner,
                                                     const DarstellungsInformation& darstellungsInformation,
                                                     std::int32_t defaultJahr)
    : darstellungsInformation_(darstellungsInformation),
      datumsDarstellung_(defaultJahr, darstellungsInformation),
      dezimalTrenner_(dezimalTrenner),
      dezimalTrennerDarstellung_(dezimalTrenner) {
    // The entry itself decides, not its text: a stored "null" is an invalid separator.
    if (darstellungsInformation_.hatWert(dezimalTrennerSchluessel())) {
        // The whole text must match, so an empty text or one such as ",," is refused too; front()
        // below therefore has exactly one character to take.
        const std::string& trenner = darstellungsInformation_.getWert(dezimalTrennerSchluessel());
        if (trenner != "." && trenner != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrennerDarstellung_ = trenner.front();
        dezimalTrennerGesetzt_ = true;
    }
    // These two are not validated; a missing entry is kept as the text "null", which callers have
    // to tell apart from a real yes/no text.
    wertWahr_ = darstellungsInformation_.getWert("WertWahr");
    wertFalsch_ = darstellungsInformation_.getWert("WertFalsch");
    // Only the exact text "j" switches a conversion on. A missing entry reads as "null" and so
    // leaves it off, as does "J".
    konvertiereSteuernummer_ = darstellungsInformation_.getWert("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen_ = darstellungsInformation_.getWert("KonvertiereEnumerationen") == "j";
}

std::string DarstellungsKonfiguration::displayPattern(const std::string& feldFormat) const {
    // One entry of any kind, even one unrelated to dates, is enough to send the pattern through
    // the date display form.
    return ohneEintraege() ? feldFormat : datumsDarstellung_.displayPattern(feldFormat);
}

std::string DarstellungsKonfiguration::dateToDisplay(const std::string& wert, const std::string& feldFormat,
                                                     bool teilbekannt) const {
    return ohneEintraege() ? wert : datumsDarstellung_.dateToDisplay(wert, feldFormat, teilbekannt);
}

std::string DarstellungsKonfiguration::dateFromDisplay(const std::string& wert, const std::string& feldFormat,
                                                       bool teilbekannt) const {
    return ohneEintraege() ? wert : datumsDarstellung_.dateFromDisplay(wert, feldFormat, teilbekannt);
}

std::string DarstellungsKonfiguration::rangeToDisplay(const std::string& wert, const std::string& feldFormat,
                                                      const std::string& feldTrenner,
                                                      std::int32_t bereichOption) const {
    // The date display form expects the separator before the pattern, the reverse of this method's
    // order. Both are strings, so a mix-up would compile.
    return ohneEintraege() ? wert
                           : datumsDarstellung_.rangeToDisplay(wert, feldTrenner, feldFormat, bereichOption);
}

std::string DarstellungsKonfiguration::rangeFromDisplay(const std::string& wert, const std::string& feldFormat,
                                                        const std::string& feldTrenner,
                                                        std::int32_t bereichOption) const {
    // The arguments change places here as in rangeToDisplay().
    return ohneEintraege() ? wert
                           : datumsDarstellung_.rangeFromDisplay(wert, feldTrenner, feldFormat, bereichOption);
}

std::string DarstellungsKonfiguration::getBereichTrenner(const std::string& feldTrenner) const {
    return datumsDarstellung_.getBereichTrenner(feldTrenner);
}

bool DarstellungsKonfiguration::istDatumKonvertierbar(const std::string& feldFormat) const {
    return datumsDarstellung_.needsTrailingDot(feldFormat);
}

int DarstellungsKonfiguration::maxDisplayLength(const std::string& feldFormat) const {
    return static_cast<int>(datumsDarstellung_.longestDisplayLength(feldFormat));
}

int DarstellungsKonfiguration::minDisplayLength(const std::string& feldFormat) const {
    return static_cast<int>(datumsDarstellung_.shortestDisplayLength(feldFormat));
}

int DarstellungsKonfiguration::maxRangeDisplayLength(const std::string& feldFormat,
                                                     const std::string& feldTrenner) const {
    return static_cast<int>(datumsDarstellung_.longestRangeDisplayLength(feldFormat, feldTrenner));
}

int DarstellungsKonfiguration::minRangeDisplayLength(const std::string& feldFormat,
                                                     const std::string& feldTrenner) const {
    return static_cast<int>(datumsDarstellung_.shortestRangeDisplayLength(feldFormat, feldTrenner));
}

std::string dezimalTrennerMuster(int index) {
    // An unescaped "." would match any character in a regular expression; the comma has no special
    // meaning there.
    return index == 0 ? "\\." : ",";
}

}  // namespace mirtakrules_51_0
