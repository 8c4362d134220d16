// Combiners fold the values of all addressed occurrences of an aggregate into one
// rule value whose flags say whether missing occurrences or filter contexts could
// move it up or down. Each combiner serves one aggregation and is then discarded.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

class IFormatDefinition;

// `format` is the field's format definition (may be null); only the number
// combiners look at it and at `nullAlsFehlend` (treat a 0 placeholder as missing).
template <typename In, typename Out>
class Combiner {
public:
    Combiner() = default;
    Combiner(const Combiner&) = delete;
    Combiner& operator=(const Combiner&) = delete;
    virtual ~Combiner() = default;

    // The result when an addressed occurrence is not addressable.
    virtual Out undefinedResult() const = 0;
    // `incomplete`: some reference of the aggregate carried a filter context.
    virtual Out result(bool incomplete) const = 0;
    virtual void add(const In& value, const IFormatDefinition* format, bool nullAlsFehlend) = 0;
    // An occurrence of the range was not fed.
    virtual void markMissing(const IFormatDefinition* format) = 0;
};

namespace NumberCombiner {

class NumberCombiner : public Combiner<WRURationalNumber, WRURationalNumber> {
public:
    WRURationalNumber undefinedResult() const override;
    WRURationalNumber result(bool incomplete) const override;
    // A sum that overflows throws std::overflow_error.
    void add(const WRURationalNumber& value, const IFormatDefinition* format, bool nullAlsFehlend) override;
    void markMissing(const IFormatDefinition* format) override;

    virtual WRURationalNumber combine(const WRURationalNumber& accumulator, const WRURationalNumber& value) const = 0;
    virtual bool missingRaisesResult() const = 0;
    virtual bool missingLowersResult(const IFormatDefinition* format) const = 0;

    // Feeds one element as the explicit-value aggregates do: no missing check.
    void combineElement(const WRURationalNumber& value);

protected:
    bool missing = false;
    bool lowers = false;
    bool first = true;
    WRURationalNumber accumulator{0, false, false, false, false};
};

class FirstValueCombinerNumber : public NumberCombiner {
public:
    WRURationalNumber combine(const WRURationalNumber& accumulator, const WRURationalNumber& value) const override;
    bool missingRaisesResult() const override;
    bool missingLowersResult(const IFormatDefinition* format) const override;
};

class MaxWertCombiner : public NumberCombiner {
public:
    WRURationalNumber combine(const WRURationalNumber& accumulator, const WRURationalNumber& value) const override;
    bool missingRaisesResult() const override { return true; }
    bool missingLowersResult(const IFormatDefinition*) const override { return false; }
};

class MinWertCombiner : public NumberCombiner {
public:
    WRURationalNumber combine(const WRURationalNumber& accumulator, const WRURationalNumber& value) const override;
    bool missingRaisesResult() const override { return false; }
    bool missingLowersResult(const IFormatDefinition*) const override { return true; }
};

class SummeCombiner : public NumberCombiner {
public:
    WRURationalNumber combine(const WRURationalNumber& accumulator, const WRURationalNumber& value) const override;
    bool missingRaisesResult() const override { return true; }
    // A missing summand lowers the sum only where the field admits negative values.
    bool missingLowersResult(const IFormatDefinition* format) const override;
};

}  // namespace NumberCombiner

namespace DateCombiner {

class DateCombiner : public Combiner<WRUDate, WRUDate> {
public:
    WRUDate undefinedResult() const override;
    WRUDate result(bool incomplete) const override;
    void add(const WRUDate& value, const IFormatDefinition* format, bool nullAlsFehlend) override;
    void markMissing(const IFormatDefinition* format) override;

    virtual WRUDate combine(const WRUDate& accumulator, const WRUDate& value) const = 0;

protected:
    WRUDate accumulator = NO_DATE;
    bool missing = false;
};

class MaxValueCombiner : public DateCombiner {
public:
    WRUDate combine(const WRUDate& accumulator, const WRUDate& value) const override;
};

class MinValueCombiner : public DateCombiner {
public:
    WRUDate combine(const WRUDate& accumulator, const WRUDate& value) const override;
};

}  // namespace DateCombiner

class FirstValueCombinerDate : public Combiner<WRUDate, WRUDate> {
public:
    WRUDate undefinedResult() const override;
    WRUDate result(bool incomplete) const override;
    void add(const WRUDate& value, const IFormatDefinition* format, bool nullAlsFehlend) override;
    void markMissing(const IFormatDefinition* format) override;

private:
    boost::posix_time::ptime first{boost::posix_time::not_a_date_time};
    bool unknownSeen = false;
    bool undefinedSeen = false;
    bool missing = false;
};

class FirstValueCombinerString : public Combiner<WRUString, WRUString> {
public:
    WRUString undefinedResult() const override;
    WRUString result(bool incomplete) const override;
    void add(const WRUString& value, const IFormatDefinition* format, bool nullAlsFehlend) override;
    void markMissing(const IFormatDefinition* format) override;

private:
    WRUString accumulator = UNKNOWN_STRING;
    bool noValueYet = true;
};

namespace detail {

// Orders by the value alone: flags take no part in telling values apart.
struct NachWert {
    bool operator()(const WRUString& a, const WRUString& b) const noexcept { return a.getText() < b.getText(); }
    bool operator()(const WRURationalNumber& a, const WRURationalNumber& b) const noexcept { return a < b; }
    bool operator()(const WRUDate& a, const WRUDate& b) const noexcept {
        return orderKey(a.getWert()) < orderKey(b.getWert());
    }
};

}  // namespace detail

template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, WRURationalNumber> {
public:
    WRURationalNumber undefinedResult() const override { return UNDEFINED_NUMBER; }
    WRURationalNumber result(bool incomplete) const override {
        bool undefined = false;
        bool unknown = false;
        for (const T& v : values) {
            undefined = undefined || v.isUndefined();
            unknown = unknown || v.isUnknown();
        }
        return WRURationalNumber(RationalNumber(static_cast<std::int64_t>(values.size())), undefined,
                                 incomplete || missing || unknown, incomplete || unknown, false);
    }
    void add(const T& value, const IFormatDefinition*, bool) override {
        if (value.hasValue()) {
            values.insert(value);
        } else {
            missing = true;
        }
    }
    void markMissing(const IFormatDefinition*) override { missing = true; }

private:
    std::set<T, detail::NachWert> values;
    bool missing = false;
};

// `ergebnis` of arithmetic on `a` and `b`; throws std::overflow_error when two valid
// operands gave an invalid result, so that the rule reports it as an evaluation error.
WRURationalNumber ohneUeberlauf(const WRURationalNumber& ergebnis, const WRURationalNumber& a,
                                const WRURationalNumber& b);

// The largest or smallest of given numbers, in set order; an empty set gives 0
// without flags.
WRURationalNumber combineValues(const std::set<WRURationalNumber>& values, NumberCombiner::NumberCombiner& combiner);
// The latest or earliest of given dates, in order; an empty list gives NO_DATE.
WRUDate combineValues(const std::vector<WRUDate>& values, DateCombiner::DateCombiner& combiner);

}  // namespace mirtakrules_51_0
