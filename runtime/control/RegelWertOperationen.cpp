/*
 * Gives rules their operations on numbers, dates and texts that may be undefined or only partly
 * known, and carries that doubt into the result. Date and text comparisons answer False when the
 * relation holds and True when it does not, whereas the pattern, membership and presence tests
 * answer True when what they ask for is met. Date parts, shifts and differences go to the value
 * types' constructors with a unit code, while dates built from numbers pass through ganzzahl and
 * ausOperanden. The functions share no changeable state of their own.
 */
#include "runtime/control/RegelWertOperationen.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "runtime/core/Comparisons.h"
#include "runtime/core/DateArithmetic.h"
#include "runtime/core/Dates.h"
#include "runtime/core/RegexPattern.h"
#include "runtime/core/WRUValue.h"

namespace mirtakrules_51_0 {

namespace bpt = boost::posix_time;

namespace {

// Code of the pattern test that asks for a match.
constexpr std::int32_t kMusterPasst = 12;
constexpr std::int32_t kEinheitSekunde = 13;

const bpt::ptime kKeinDatum(bpt::not_a_date_time);

// An open number is only a bound: the real value may lie above or below the stored one, so it
// cannot be compared for equality or built into a date as if it were exact.
bool offen(const WRURationalNumber& n) { return n.mayBeGreater() || n.mayBeSmaller(); }

// The integer part when it fits 32 bits; 0 for an invalid number and for one the
// calendar could not hold anyway, so that no date is built from it.
std::int32_t ganzzahl(const WRURationalNumber& n) {
    if (n.isWertUngueltig()) {
        return 0;
    }
    const std::int64_t v = n.toInt();
    // The range is tested before the cast, which would otherwise cut the number down to some
    // unrelated 32-bit value.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(v);
}

// Dates built from numbers are undefined when an operand is, and unknown when an
// operand may lie elsewhere.
WRUDate ausOperanden(std::initializer_list<const WRURationalNumber*> operanden, const bpt::ptime& punkt) {
    bool unknown = false;
    for (const WRURationalNumber* o : operanden) {
        // An undefined operand decides at once, even after an open one, so undefined outranks
        // unknown whatever the order of the operands.
        if (o->isUndefined()) {
            return UNDEFINED_DATE;
        }
        unknown = unknown || offen(*o);
    }
    return WRUDate(punkt, unknown, false);
}

WRUDate verschoben(const WRUDate& datum, const WRURationalNumber& anzahl, std::int32_t einheit) {
    // std::out_of_range is a logic error in the standard hierarchy, so a handler for
    // std::runtime_error would not catch it; the translation keeps the text and changes only the
    // type.
    try {
        return WRUDate(datum, anzahl, einheit);
    } catch (const std::out_of_range& e) {
        // A year outside the calendar comes from the data, not from the rule's code.
        throw std::runtime_error(e.what());
    }
}

// A relation that holds becomes False, and one that does not becomes True; this differs from the
// tests further down.
ValidationResult ausRelation(bool gilt) { return gilt ? False : True; }

}  // namespace

ValidationResult vergleiche(std::int32_t code, const WRURationalNumber& links, const WRURationalNumber& rechts) {
    return compareNumbers(code, links, rechts);
}

ValidationResult vergleiche(std::int32_t code, const WRUDate& links, const WRUDate& rechts) {
    const bool undefined = links.isUndefined() || rechts.isUndefined();
    const bool unknown = links.isUnknown() || rechts.isUnknown();
    bool gilt;
    try {
        // The comparison runs even for undefined operands, so a bad code is reported regardless of
        // the data.
        gilt = compareDates(code, links.getWert(), rechts.getWert());
    } catch (const std::runtime_error& e) {
        // Dates report a bad code with the fault prefix twice.
        throw std::runtime_error(std::string("Fehlerhafte Codeerzeugung: ") + e.what());
    }
    // Doubt matters only when the relation holds: an undefined date then still gives True and an
    // unknown one gives Unknown. A relation that does not hold gives True even if a date is
    // unknown.
    if (!gilt || undefined) {
        return True;
    }
    return unknown ? Unknown : False;
}

ValidationResult vergleiche(std::int32_t code, const WRUString& links, const std::string& rechts) {
    // An unknown text is treated like an undefined one and gives True; unlike the comparison of
    // dates, the text comparisons do not answer Unknown.
    if (links.isUnknown() || links.isUndefined()) {
        return True;
    }
    return ausRelation(compareStrings(code, links.getText(), rechts));
}

ValidationResult vergleiche(std::int32_t code, const std::string& links, const WRUString& rechts) {
    if (rechts.isUnknown() || rechts.isUndefined()) {
        return True;
    }
    return ausRelation(compareStrings(code, links, rechts.getText()));
}

ValidationResult vergleiche(std::int32_t code, const WRUString& links, const WRUString& rechts) {
    if (links.isUnknown() || links.isUndefined() || rechts.isUnknown() || rechts.isUndefined()) {
        return True;
    }
    return ausRelation(compareStrings(code, links.getText(), rechts.getText()));
}

ValidationResult pruefeMuster(std::int32_t code, const WRUString& wert, const std::string& muster) {
    const std::string& text = wert.getText();
    // An empty text passes under both kinds of pattern test, before the pattern is looked at.
    if (text.empty()) {
        return True;
    }
    RegexMatcher matcher(text, getCachedPattern(muster));
    const bool passt = matcher.matchesAll();
    // With code 12 a match gives True and a mismatch False; with another code it is the other way
    // round, so a match gives False.
    return (code == kMusterPasst) == passt ? True : False;
}

WRURationalNumber jahr(const WRUDate& d) { return WRURationalNumber(d, kEinheitJahr); }
WRURationalNumber monat(const WRUDate& d) { return WRURationalNumber(d, kEinheitMonat); }
WRURationalNumber tag(const WRUDate& d) { return WRURationalNumber(d, kEinheitTag); }
WRURationalNumber stunde(const WRUDate& d) { return WRURationalNumber(d, kEinheitStunde); }
WRURationalNumber minute(const WRUDate& d) { return WRURationalNumber(d, kEinheitMinute); }
WRURationalNumber sekunde(const WRUDate& d) { return WRURationalNumber(d, kEinheitSekunde); }

WRURationalNumber quartal(const WRUDate& d) {
    const WRURationalNumber m = monat(d);
    // An invalid month is handed on as it is, flags included, because toInt would have no usable
    // number to work on.
    if (m.isWertUngueltig()) {
        return m;
    }
    const std::int64_t mm = m.toInt();
    // Months 1 to 3 give 1 and month 5 gives (5 - 1) / 3 + 1 = 2. Month 0 needs its own case,
    // since integer division cuts -1 / 3 to 0 and would turn it into quarter 1.
    const std::int64_t q = mm == 0 ? 0 : (mm - 1) / 3 + 1;
    return WRURationalNumber(RationalNumber(q), m.isUndefined(), m.mayBeGreater(), m.mayBeSmaller(), false);
}

WRUDate plusJahre(const WRUDate& d, const WRURationalNumber& n) { return verschoben(d, n, kEinheitJahr); }
WRUDate plusMonate(const WRUDate& d, const WRURationalNumber& n) { return verschoben(d, n, kEinheitMonat); }
WRUDate plusTage(const WRUDate& d, const WRURationalNumber& n) { return verschoben(d, n, kEinheitTag); }
WRUDate plusStunden(const WRUDate& d, const WRURationalNumber& n) { return verschoben(d, n, kEinheitStunde); }
WRUDate plusMinuten(const WRUDate& d, const WRURationalNumber& n) { return verschoben(d, n, kEinheitMinute); }
WRUDate plusSekunden(const WRUDate& d, const WRURationalNumber& n) { return verschoben(d, n, kEinheitSekunde); }

WRURationalNumber jahreZwischen(const WRUDate& a, const WRUDate& b) { return WRURationalNumber(a, b, kEinheitJahr); }
WRURationalNumber monateZwischen(const WRUDate& a, const WRUDate& b) { return WRURationalNumber(a, b, kEinheitMonat); }
WRURationalNumber tageZwischen(const WRUDate& a, const WRUDate& b) { return WRURationalNumber(a, b, kEinheitTag); }
WRURationalNumber stundenZwischen(const WRUDate& a, const WRUDate& b) { return WRURationalNumber(a, b, kEinheitStunde); }
WRURationalNumber minutenZwischen(const WRUDate& a, const WRUDate& b) { return WRURationalNumber(a, b, kEinheitMinute); }
WRURationalNumber sekundenZwischen(const WRUDate& a, const WRUDate& b) {
    return WRURationalNumber(a, b, kEinheitSekunde);
}

WRUDate datum(const WRURationalNumber& t, const WRURationalNumber& m, const WRURationalNumber& j) {
    const std::int32_t tt = ganzzahl(t), mm = ganzzahl(m), jj = ganzzahl(j);
    // ganzzahl answers 0 for a part that cannot be used, and 0 is no day, month or year here, so
    // one such part is enough to leave the date without a point in time. The flags of the operands
    // are still evaluated.
    const bpt::ptime punkt = tt != 0 && mm != 0 && jj != 0 ? makeDate(tt, mm, jj) : kKeinDatum;
    return ausOperanden({&t, &m, &j}, punkt);
}

WRUDate datumMitJahrhundert(const WRURationalNumber& t, const WRURationalNumber& m, const WRURationalNumber& jh,
                            const WRURationalNumber& jij) {
    const std::int32_t tt = ganzzahl(t), mm = ganzzahl(m), hh = ganzzahl(jh);
    bpt::ptime punkt = kKeinDatum;
    // The year within the century is not tested against 0, because 0 is valid there: century 20
    // and year 0 give 2000. It must not be open, though, as the sum needs an exact number.
    if (tt != 0 && mm != 0 && hh != 0 && !offen(jij)) {
        // The product is formed in 64 bits because a large century times 100 would overflow 32
        // bits; the year range checked next makes the cast back lossless.
        const std::int64_t jahrZahl = static_cast<std::int64_t>(hh) * 100 + ganzzahl(jij);
        if (jahrZahl >= kMinYear && jahrZahl <= kMaxYear) {
            punkt = makeDate(tt, mm, static_cast<std::int32_t>(jahrZahl));
        }
    }
    return ausOperanden({&t, &m, &jh, &jij}, punkt);
}

WRUDate uhrzeit(const WRURationalNumber& h, const WRURationalNumber& m, const WRURationalNumber& s) {
    bpt::ptime punkt = kKeinDatum;
    // 0 is a valid hour, minute and second, so it cannot mark a missing part as it does in datum;
    // the flags of the operands are checked one by one instead. An open operand gives an unknown
    // result without a point in time.
    const bool genau = !offen(h) && !offen(m) && !offen(s) && !h.isUndefined() && !m.isUndefined() && !s.isUndefined();
    if (genau && !h.isWertUngueltig() && !m.isWertUngueltig() && !s.isWertUngueltig()) {
        punkt = makeTime(ganzzahl(h), ganzzahl(m), ganzzahl(s));
    }
    return ausOperanden({&h, &m, &s}, punkt);
}

WRUDate datumUndUhrzeit(const WRUDate& d, const WRUDate& u) {
    if (d.isUndefined() || u.isUndefined()) {
        return UNDEFINED_DATE;
    }
    // The day comes from the first operand and the time of day from the second; one unknown
    // operand makes the whole result unknown.
    return WRUDate(combineDateAndTime(d.getWert(), u.getWert()), d.isUnknown() || u.isUnknown(), false);
}

WRUDate nurDatum(const WRUDate& d) {
    // A missing or special point in time has no day to cut out, so the value goes back unchanged
    // with its flags.
    if (!d.hasValue() || d.getWert().is_special()) {
        return d;
    }
    // A point in time built from the day alone lies at midnight.
    return WRUDate(bpt::ptime(d.getWert().date()), d.isUnknown(), d.isUndefined());
}

WRUDate nurUhrzeit(const WRUDate& d) {
    if (!d.hasValue() || d.getWert().is_special()) {
        return d;
    }
    // Only whole hours, minutes and seconds are carried over; fractions of a second are dropped
    // together with the day.
    const bpt::time_duration zeit = d.getWert().time_of_day();
    return WRUDate(makeTime(static_cast<std::int32_t>(zeit.hours()), static_cast<std::int32_t>(zeit.minutes()),
                            static_cast<std::int32_t>(zeit.seconds())),
                   d.isUnknown(), d.isUndefined());
}

WRURationalNumber rundeKaufmaennisch(const WRURationalNumber& z, std::int32_t k) { return z.rundeKaufmaennisch(k); }
WRURationalNumber rundeAuf(const WRURationalNumber& z, std::int32_t k) { return z.rundeAuf(k); }
WRURationalNumber rundeAb(const WRURationalNumber& z, std::int32_t k) { return z.rundeAb(k); }
WRURationalNumber betrag(const WRURationalNumber& z) { return z.abs(); }

ValidationResult istWertLeer(const WRUValue& wert) {
    // False needs a value that is neither undefined nor unknown; a value in doubt counts as empty.
    return !wert.hasValue() || wert.isUndefined() || wert.isUnknown() ? True : False;
}

ValidationResult istWertVorhanden(const WRUValue& wert) {
    // An undefined value counts as present here and as empty in istWertLeer, so both tests answer
    // True for it and neither is the plain opposite of the other.
    if (wert.hasValue() || wert.isUndefined()) {
        return True;
    }
    return wert.isUnknown() ? Unknown : False;
}

ValidationResult istEinerVon(const WRUString& wert, const std::set<WRUString>& menge) {
    // An empty text and a direct hit are settled first, so doubtful elements of the set matter
    // only for a text that was not found.
    if (wert.getText().empty() || menge.count(wert) != 0) {
        return True;
    }
    // The first undefined or unknown element in the set's order decides: an undefined one gives
    // True, an unknown one Unknown.
    for (const WRUString& element : menge) {
        if (element.isUndefined()) {
            return True;
        }
        if (element.isUnknown()) {
            return Unknown;
        }
    }
    return False;
}

ValidationResult istKeinerVon(const WRUString& wert, const std::set<WRUString>& menge) {
    // Only a direct hit gives False; doubtful elements are not looked at, so this test does not
    // answer Unknown.
    return !wert.getText().empty() && menge.count(wert) != 0 ? False : True;
}

ValidationResult istEineZahlVon(const std::string& text, const std::set<WRURationalNumber>& menge) {
    if (text.empty()) {
        return True;
    }
    const RationalNumber zahl(text);
    // An open element might equal the number, but a later exact hit still wins. With an open 5 and
    // an exact 7 in the set, "7" gives True and "8" gives Unknown; without the open element "8"
    // would give False.
    bool uebersprungen = false;
    for (const WRURationalNumber& element : menge) {
        if (element.isUndefined()) {
            return True;
        }
        if (offen(element)) {
            uebersprungen = true;
        } else if (element.getWert() == zahl) {
            return True;
        }
    }
    return uebersprungen ? Unknown : False;
}

ValidationResult istKeineZahlVon(const std::string& text, const std::set<WRURationalNumber>& menge) {
    if (text.empty()) {
        return True;
    }
    const RationalNumber zahl(text);
    const bool gefunden = std::any_of(menge.begin(), menge.end(), [&](const WRURationalNumber& e) {
        // Undefined and open elements are passed over even if their stored number is equal, so
        // only an exact hit gives False.
        return e.getWert() == zahl && !e.isUndefined() && !offen(e);
    });
    return gefunden ? False : True;
}

namespace {

// Positional comparison of one part of two row keys: true when a position tells the
// rows apart; counts the positions both leave empty.
template <typename Eintraege, typename Gleich>
bool unterscheiden(const Eintraege& a, const Eintraege& b, Gleich gleich, std::size_t& luecken,
                   std::size_t& positionen) {
    // Only the positions both keys have are compared; further entries of a longer key play no
    // part.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        ++positionen;
        const bool pa = a[i].second, pb = b[i].second;
        // An entry's second member tells whether the position is filled. Filled against empty
        // tells the rows apart, as do two different values; two empty positions are not compared
        // but counted as a gap.
        if (pa != pb || (pa && !gleich(a[i].first, b[i].first))) {
            return true;
        }
        if (!pa) {
            ++luecken;
        }
    }
    return false;
}

}  // namespace

ValidationResult vergleicheZeilenSchluessel(const ZeilenSchluessel& a, const ZeilenSchluessel& b) {
    if (a.istLeer() || b.istLeer()) {
        return True;
    }
    std::size_t luecken = 0, positionen = 0;
    // The counters run on across texts and numbers, so that the decision below covers the whole
    // key. The first difference ends the comparison, and the counters are then no longer needed.
    if (unterscheiden(a.texte, b.texte, std::equal_to<>(), luecken, positionen) ||
        unterscheiden(a.zahlen, b.zahlen, std::equal_to<>(), luecken, positionen)) {
        return True;
    }
    // Keys without one position filled in both say nothing about equality and count as different.
    // This must come before the last test, which would answer Unknown for them.
    if (luecken == positionen) {
        return True;
    }
    // Two keys ("A", empty) have one gap in two positions and give Unknown; two keys ("A", "B")
    // have no gap and give False, meaning the rows are equal.
    return luecken > 0 ? Unknown : False;
}

}  // namespace mirtakrules_51_0
