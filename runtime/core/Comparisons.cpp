/*
 * Decides whether a relation between two numbers, dates or texts holds, with an integer code
 * naming the relation. compareNumbers answers in an inverted three-valued sense, where a relation
 * that holds yields False or Unknown, while compareDates and compareStrings return a plain bool
 * that is true when it holds. All three look at missing operands first, so an unsupported code
 * throws only when both operands are usable.
 */
#include "runtime/core/Comparisons.h"

#include <stdexcept>
#include <string>

#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"

namespace mirtakrules_51_0 {

namespace {

const std::string kCodeFault = "Fehlerhafte Codeerzeugung: ";

[[noreturn]] void unknownOperator(std::int32_t code, const char* tail) {
    throw std::runtime_error(kCodeFault + "Unbekannter Vergleichsoperator <" + std::to_string(code) + ">" + tail);
}

// Codes 8 to 11: the tolerance the absolute difference must exceed.
std::int32_t tolerance(std::int32_t code) {
    switch (code) {
    case 8:
        return 10;
    case 9:
        return 5;
    case 10:
        return 2;
    default:
        return 1;
    }
}

}  // namespace

ValidationResult compareNumbers(std::int32_t code, const WRURationalNumber& l, const WRURationalNumber& r) {
    if (l.isWertUngueltig() || r.isWertUngueltig() || l.isUndefined() || r.isUndefined()) {
        return True;
    }
    bool holds;
    switch (code) {
    case 0:
        holds = l > r;
        break;
    case 1:
        holds = l != r;
        break;
    case 2:
        holds = l < r;
        break;
    case 3:
        holds = l == r;
        break;
    case 4:
        holds = l >= r;
        break;
    case 5:
        holds = l <= r;
        break;
    // The comparison is strict: under code 9 the operands 3 and 8 differ by exactly 5 and the
    // relation does not hold, while for 3 and 9 it does.
    case 8:
    case 9:
    case 10:
    case 11:
        // An overflowing difference is invalid and compares as not holding.
        holds = (l - r).abs().getWert() > RationalNumber(tolerance(code));
        break;
    default:
        unknownOperator(code, "");
    }
    if (!holds) {
        return True;
    }
    // The values satisfy the relation, so only a flag that could undo it matters: for 5 > 3 that
    // is l possibly smaller or r possibly greater.
    bool open;
    switch (code) {
    case 0:
    case 4:
        open = l.mayBeSmaller() || r.mayBeGreater();
        break;
    case 2:
    case 5:
        open = l.mayBeGreater() || r.mayBeSmaller();
        break;
    case 3:
        open = l.mayBeGreater() || l.mayBeSmaller() || r.mayBeGreater() || r.mayBeSmaller();
        break;
    default:
        // Codes 1 and 8 to 11 stop holding when the operands move together, so the flags pointing
        // towards the other operand count: for 3 and 10 under code 9, l possibly greater gives
        // Unknown.
        open = l < r ? (l.mayBeGreater() || r.mayBeSmaller()) : (l.mayBeSmaller() || r.mayBeGreater());
        break;
    }
    return open ? Unknown : False;
}

bool compareDates(std::int32_t code, const boost::posix_time::ptime& l, const boost::posix_time::ptime& r) {
    if (l.is_not_a_date_time() || r.is_not_a_date_time()) {
        return false;
    }
    // Infinite points pass the check above and are ordered by their key.
    const std::int64_t a = orderKey(l);
    const std::int64_t b = orderKey(r);
    switch (code) {
    case 0:
        return a > b;
    case 1:
        return a != b;
    case 2:
        return a < b;
    case 3:
        return a == b;
    case 4:
        return a >= b;
    case 5:
        return a <= b;
    default:
        unknownOperator(code, "\n");
    }
}

bool compareStrings(std::int32_t code, std::string_view l, std::string_view r) {
    if (l.empty() || r.empty()) {
        return false;
    }
    switch (code) {
    case 1:
        return l != r;
    case 3:
        return l == r;
    case 0:
    case 2:
    case 4:
    case 5:
        throw std::runtime_error(kCodeFault +
                                 "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case 8:
    case 9:
    case 10:
    case 11:
        throw std::runtime_error(kCodeFault + "Aufruf eines ToleranzVergleichs mit Stringparametern");
    default:
        unknownOperator(code, "\n");
    }
}

}  // namespace mirtakrules_51_0
