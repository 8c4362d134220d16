// A small stand-in for the run's rule controller: the return's fields as texts
// (each may be marked as rejected by the formal check), a validation date, and the
// findings the rules report. It answers the rule interface as the run does for a
// payload with one tax case.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "runtime/core/Comparisons.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/ValidationResult.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace tarq_pemo_2023::test {

using namespace mirtakrules_51_0;

// Lets rule code run against a plain map of field texts and records what it reports, with no
// payload or metadata behind it. A rule first calls starteRegel, whose path and severity are kept
// and stamped on every finding that meldeErgebnis or meldeAusnahme adds afterwards. The presence
// tests and value reads all rest on hatWert and abgelehnt, so a field is missing, rejected or
// usable in the same sense everywhere. Number comparisons go to the runtime's own function, while
// date and string comparisons are imitated here.
struct Befund {
    std::string regel;
    std::int32_t schweregrad;
    std::string feld;
    std::string fehlerId;
    std::string meldung;
    std::vector<std::int32_t> indizes;
};

class RegelProbe {
public:
    // An empty text counts as no value. The rejected mark is independent of the text, so a field
    // can be rejected with or without one.
    struct Feld {
        std::string text;
        bool abgelehnt = false;
    };

    // Keyed by the full path without indices, as FeldReferenz::getPfad returns it.
    std::map<std::string, Feld> felder;
    // Fixed so that results do not depend on the day the tests run; a test may set another date
    // before calling the rule.
    boost::gregorian::date heuteDatum{2023, 5, 15};
    // A field id whose value read throws std::runtime_error.
    std::string wirftBei;
    // Makes that read throw std::invalid_argument instead.
    bool wirftUngueltig = false;
    std::vector<Befund> befunde;
    // Records every start, so a rule that ran and stayed quiet can be told from one that never
    // ran.
    std::vector<std::string> gestartet;

    void starteRegel(const std::string& pfad, const std::int32_t& schweregrad, bool behalteUsb) {
        if (behalteUsb) throw std::logic_error("rules register with the flag 0");
        regel_ = pfad;
        schweregrad_ = schweregrad;
        gestartet.push_back(pfad);
    }
    void meldeErgebnis(const std::string& feld, const IterationState& zustand, const std::string& fehlerId,
                       const std::string& meldung) {
        befunde.push_back({regel_, schweregrad_, feld, fehlerId, meldung, zustand.getIndices()});
    }
    void meldeAusnahme(const std::string& feld, const IterationState& zustand, const std::string& fehlerId,
                       const std::exception& ausnahme) {
        // Goes through meldeErgebnis, so the finding keeps the path and severity of the running
        // rule; only the text differs.
        meldeErgebnis(feld, zustand, fehlerId,
                      std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + ausnahme.what());
    }

    ValidationResult istVorhanden(const IterationState&, const std::vector<FeldReferenz>& liste) const {
        // A rejected field counts as present here but as empty in istLeer and sindAlleLeer. With
        // Kz42 "1.00" and Kz49 missing, istVorhanden and istLeer both give True and sindAlleLeer
        // gives False.
        for (const FeldReferenz& r : liste)
            if (hatWert(r) || abgelehnt(r)) return True;
        // The answer for "nothing present" is Unknown, not False; an empty list gives it too.
        return Unknown;
    }
    ValidationResult istLeer(const IterationState&, const std::vector<FeldReferenz>& liste) const {
        for (const FeldReferenz& r : liste)
            if (!hatWert(r) || abgelehnt(r)) return True;
        return False;
    }
    ValidationResult sindAlleLeer(const IterationState&, const std::vector<FeldReferenz>& liste) const {
        for (const FeldReferenz& r : liste)
            if (hatWert(r) && !abgelehnt(r)) return False;
        return True;
    }
    WRURationalNumber summe(const IterationState& zustand, const std::vector<FeldReferenz>& liste) const {
        WRURationalNumber summe(0, false, false, false, false);
        for (const FeldReferenz& r : liste) {
            // One rejected field makes the whole sum unusable, whatever was added before it.
            if (abgelehnt(r)) return WRURationalNumber(0, true, false, false, false);
            summe = summe + getZahl(zustand, r);
        }
        return summe;
    }
    WRURationalNumber getZahl(const IterationState&, const FeldReferenz& r) const {
        // Comes before the other checks so that the planned exception is thrown even for a field
        // that is missing or rejected.
        pruefeWurf(r);
        if (abgelehnt(r)) return WRURationalNumber(0, true, false, false, true);
        if (!hatWert(r)) return WRURationalNumber(0, false, true, true, true);
        return WRURationalNumber(text(r));
    }
    WRUString getString(const IterationState&, const FeldReferenz& r) const {
        pruefeWurf(r);
        // Rejected is tested before missing, as in getZahl. The flags sit in different positions:
        // the number sets its first flag for a rejected field, the string its second.
        if (abgelehnt(r)) return WRUString("", false, true);
        if (!hatWert(r)) return WRUString("", true, false);
        return WRUString(text(r), false, false);
    }
    // The year field's format "yyyy": the missing day and month take their lowest value.
    WRUDate getDatum(const IterationState& zustand, const FeldReferenz& r) const {
        const WRUString s = getString(zustand, r);
        // Has to come before the conversion, because std::stoi throws std::invalid_argument on the
        // empty text of a missing or rejected field.
        if (s.isUndefined() || s.isUnknown())
            return WRUDate(boost::posix_time::not_a_date_time, s.isUnknown(), s.isUndefined());
        return WRUDate(boost::posix_time::ptime(boost::gregorian::date(std::stoi(s.getText()), 1, 1)), false, false);
    }
    WRUDate heute() const { return WRUDate(boost::posix_time::ptime(heuteDatum), false, false); }
    WRUDate getVeranlagungszeitraum() const {
        // The same day that getDatum makes of the year text "2023", so the two compare as equal.
        return WRUDate(boost::posix_time::ptime(boost::gregorian::date(2023, 1, 1)), false, false);
    }
    WRURationalNumber jahr(const WRUDate& d) const { return teil(d, d.getWert().date().year()); }
    WRURationalNumber monat(const WRUDate& d) const { return teil(d, d.getWert().date().month()); }
    // Integer division groups the months in threes: May gives (5 - 1) / 3 + 1 = 2, December 11 / 3
    // + 1 = 4.
    WRURationalNumber quartal(const WRUDate& d) const { return teil(d, (d.getWert().date().month() - 1) / 3 + 1); }

    ValidationResult vergleiche(std::int32_t code, const WRURationalNumber& l, const WRURationalNumber& r) const {
        return compareNumbers(code, l, r);
    }
    ValidationResult vergleiche(std::int32_t code, const WRUDate& l, const WRUDate& r) const {
        if (l.isUndefined() || r.isUndefined() || !l.hasValue() || !r.hasValue()) return True;
        // Code 1 yields True for equal dates and code 3 for different ones; the opposite case
        // yields False, or Unknown if either date is marked unknown. Missing dates have already
        // returned True above.
        const bool gilt = code == 1 ? l.getWert() != r.getWert() : l.getWert() == r.getWert();
        if (code != 1 && code != 3) throw std::runtime_error("unexpected date comparison");
        if (!gilt) return True;
        return l.isUnknown() || r.isUnknown() ? Unknown : False;
    }
    ValidationResult vergleiche(std::int32_t code, const WRUString& s, const std::string& literal) const {
        if (s.isUnknown() || s.isUndefined()) return True;
        if (code != 1 && code != 3) throw std::runtime_error("unexpected string comparison");
        // An empty side gives True for both codes, so the texts are compared only when both have
        // content.
        if (s.getText().empty() || literal.empty()) return True;
        const bool gilt = code == 3 ? s.getText() == literal : s.getText() != literal;
        return gilt ? False : True;
    }

private:
    static WRURationalNumber teil(const WRUDate& d, int wert) {
        if (d.isUndefined()) return WRURationalNumber(0, true, false, false, false);
        if (d.isUnknown() || !d.hasValue()) return WRURationalNumber(0, false, true, true, false);
        return WRURationalNumber(wert, false, false, false, false);
    }
    // The Pemo group holds a value when a field beneath it does, and is marked with
    // a rejected field.
    bool istGruppe(const FeldReferenz& r) const { return r.getPfad() == "/Anmeldungssteuern/Steuerfall/Pemo"; }
    bool hatWert(const FeldReferenz& r) const {
        if (istGruppe(r)) {
            for (const auto& [id, feld] : felder)
                if (!feld.text.empty()) return true;
            return false;
        }
        const auto it = felder.find(r.getPfad());
        return it != felder.end() && !it->second.text.empty();
    }
    bool abgelehnt(const FeldReferenz& r) const {
        if (istGruppe(r)) {
            for (const auto& [id, feld] : felder)
                if (feld.abgelehnt) return true;
            return false;
        }
        const auto it = felder.find(r.getPfad());
        return it != felder.end() && it->second.abgelehnt;
    }
    // Call only after hatWert has confirmed a single field, since at() throws std::out_of_range
    // for a path not in the map.
    std::string text(const FeldReferenz& r) const { return felder.at(r.getPfad()).text; }
    void pruefeWurf(const FeldReferenz& r) const {
        if (r.getPfad() != wirftBei) return;
        // std::invalid_argument derives from std::logic_error and not from std::runtime_error, so
        // the flag lets a test reach a different catch clause in the rule.
        if (wirftUngueltig) throw std::invalid_argument("Referenz ungültig");
        throw std::runtime_error("Wert nicht lesbar");
    }

    std::string regel_;
    // Stays -1 until the first starteRegel, so a finding reported without a started rule shows
    // that value.
    std::int32_t schweregrad_ = -1;
};

}  // namespace tarq_pemo_2023::test
