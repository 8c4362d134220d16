/*
 * Accepts ten digits that form a multiple of 11, with a restricted third digit and no leading 0.
 * Ten digits can exceed 32 bits, hence the 64-bit reading.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool SlowakeiValidator::validate(const std::string& rest) const {
    if (rest.size() != 10 || std::string_view("234789").find(rest[2]) == std::string_view::npos ||
        ziffernGenau(rest, 10).empty()) {
        return false;
    }
    const auto n = readNumber64(rest);
    return n && *n > 999999999 && *n % 11 == 0;
}

}  // namespace mirtakrules_51_0
