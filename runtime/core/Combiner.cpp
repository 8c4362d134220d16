/*
 * Folds values one at a time into a running result and, for numbers and dates, remembers missing
 * occurrences so that result can express them as flags. Values enter through add, skipped
 * occurrences through markMissing, and result is read at the end. The number base class does the
 * bookkeeping and leaves to its subclasses the folding step and whether a missing occurrence could
 * raise or lower the outcome. Nothing resets the state, so a second aggregate needs a new
 * combiner.
 */
#include "runtime/core/Combiner.h"

#include <stdexcept>

#include "runtime/data/FormatDefinitionZahl.h"

namespace mirtakrules_51_0 {

namespace {

// The value alone, with the flags given.
WRURationalNumber mitFlags(const WRURationalNumber& n, bool greater, bool smaller) {
    return WRURationalNumber(n.getWert(), false, greater, smaller, false);
}

}  // namespace

namespace NumberCombiner {

WRURationalNumber NumberCombiner::undefinedResult() const { return UNDEFINED_NUMBER; }

// A filter context leaves both directions open. Otherwise the flags depend on what was missing:
// the sum of 3 and 4 with one occurrence missing is 7 that may be greater, and also smaller if
// negative values are allowed. If no value was fed at all, the 0 gets both flags.
WRURationalNumber NumberCombiner::result(bool incomplete) const {
    if (incomplete) {
        return mitFlags(accumulator, true, true);
    }
    if (!missing) {
        return accumulator;
    }
    return mitFlags(accumulator, first || missingRaisesResult(), lowers || first);
}

void NumberCombiner::add(const WRURationalNumber& value, const IFormatDefinition* format, bool nullAlsFehlend) {
    // An unstated field reads as a 0 placeholder with may-be flags: it is missing,
    // not a summand. A stated, exact 0 is a value.
    if (nullAlsFehlend && value.getWert() == ZERO &&
        (value.isUndefined() || value.mayBeGreater() || value.mayBeSmaller())) {
        // Leaves the accumulator and first untouched, so a placeholder 0 cannot become the minimum
        // or the first value.
        markMissing(format);
        return;
    }
    combineElement(value);
}

void NumberCombiner::combineElement(const WRURationalNumber& value) {
    // combine must run before first is cleared: the first-value, maximum and minimum combiners
    // read it to replace the initial 0. Otherwise the minimum of 5 and 8 would come out as 0.
    accumulator = combine(accumulator, value);
    first = false;
}

void NumberCombiner::markMissing(const IFormatDefinition* format) {
    // Set before the call below, because the first-value combiner's missingLowersResult reads it.
    missing = true;
    // Stays set once one missing occurrence could lower the result, whatever the later ones say.
    lowers = lowers || missingLowersResult(format);
}

WRURationalNumber FirstValueCombinerNumber::combine(const WRURationalNumber& acc, const WRURationalNumber& value) const {
    return first ? value : acc;
}

bool FirstValueCombinerNumber::missingRaisesResult() const { return first && missing; }

bool FirstValueCombinerNumber::missingLowersResult(const IFormatDefinition*) const { return first && missing; }

WRURationalNumber MaxWertCombiner::combine(const WRURationalNumber& acc, const WRURationalNumber& value) const {
    return first ? value : WRURationalNumber::max(acc, value);
}

WRURationalNumber MinWertCombiner::combine(const WRURationalNumber& acc, const WRURationalNumber& value) const {
    return first ? value : WRURationalNumber::min(acc, value);
}

WRURationalNumber SummeCombiner::combine(const WRURationalNumber& acc, const WRURationalNumber& value) const {
    // The initial 0 is neutral for addition, so the sum needs no special case for its first value.
    return ohneUeberlauf(acc + value, acc, value);
}

bool SummeCombiner::missingLowersResult(const IFormatDefinition* format) const {
    // A null format or one of another type gives a null pointer here, and then negative values are
    // assumed possible.
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahl == nullptr || zahl->istNegativErlaubt();
}

}  // namespace NumberCombiner

namespace DateCombiner {

WRUDate DateCombiner::undefinedResult() const { return UNDEFINED_DATE; }

WRUDate DateCombiner::result(bool incomplete) const {
    // One missing occurrence or a filter context is enough to mark the date unknown, even if other
    // dates were found.
    return incomplete || missing ? accumulator.markUnknown() : accumulator;
}

void DateCombiner::add(const WRUDate& value, const IFormatDefinition*, bool) {
    accumulator = combine(accumulator, value);
}

void DateCombiner::markMissing(const IFormatDefinition*) { missing = true; }

WRUDate MaxValueCombiner::combine(const WRUDate& acc, const WRUDate& value) const { return WRUDate::max(acc, value); }

WRUDate MinValueCombiner::combine(const WRUDate& acc, const WRUDate& value) const { return WRUDate::min(acc, value); }

}  // namespace DateCombiner

WRUDate FirstValueCombinerDate::undefinedResult() const { return UNDEFINED_DATE; }

// An undefined value seen up to the first date outweighs that date. Missing occurrences count only
// while no date was found; a filter context counts in both cases.
WRUDate FirstValueCombinerDate::result(bool incomplete) const {
    if (undefinedSeen) {
        return UNDEFINED_DATE;
    }
    const bool none = first.is_not_a_date_time();
    return WRUDate(first, unknownSeen || incomplete || (none && missing), false);
}

void FirstValueCombinerDate::add(const WRUDate& value, const IFormatDefinition*, bool) {
    // Once a date is held, later values are ignored together with their flags.
    if (!first.is_not_a_date_time()) {
        return;
    }
    unknownSeen = unknownSeen || value.isUnknown();
    undefinedSeen = undefinedSeen || value.isUndefined();
    if (value.hasValue()) {
        first = value.getWert();
    }
}

void FirstValueCombinerDate::markMissing(const IFormatDefinition*) { missing = true; }

WRUString FirstValueCombinerString::undefinedResult() const { return UNDEFINED_STRING; }

// Returns the first non-empty text, or UNKNOWN_STRING if there was none; neither a filter context
// nor missing occurrences change it.
WRUString FirstValueCombinerString::result(bool) const { return accumulator; }

void FirstValueCombinerString::add(const WRUString& value, const IFormatDefinition*, bool) {
    if (noValueYet && !value.getText().empty()) {
        accumulator = value;
        noValueYet = false;
    }
}

void FirstValueCombinerString::markMissing(const IFormatDefinition*) {}

WRURationalNumber ohneUeberlauf(const WRURationalNumber& ergebnis, const WRURationalNumber& a,
                                const WRURationalNumber& b) {
    // Invalid operands only pass their mark on.
    if (ergebnis.isWertUngueltig() && !a.isWertUngueltig() && !b.isWertUngueltig()) {
        throw std::overflow_error("Arithmetischer Überlauf bei der Berechnung eines Aggregats");
    }
    return ergebnis;
}

WRURationalNumber combineValues(const std::set<WRURationalNumber>& values, NumberCombiner::NumberCombiner& combiner) {
    for (const WRURationalNumber& v : values) {
        // Bypasses add, so a 0 with may-be flags counts as a value here.
        combiner.combineElement(v);
    }
    return combiner.result(false);
}

WRUDate combineValues(const std::vector<WRUDate>& values, DateCombiner::DateCombiner& combiner) {
    for (const WRUDate& v : values) {
        // The date combiners ignore format and nullAlsFehlend, so null and false are placeholders.
        combiner.add(v, nullptr, false);
    }
    return combiner.result(false);
}

}  // namespace mirtakrules_51_0
