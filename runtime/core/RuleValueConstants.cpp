// The shared rule-value constants, defined in one place so that they are built in
// this order. Texts and numbers are constant-initialised; the dates are built at
// load, before any rule can run, without allocating.
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

// clang cannot build a libstdc++ string in a constant expression (it refuses how the
// library starts the string's inline buffer); there the two texts are built at load
// like the dates. They are empty, so that allocates nothing, and no load-time code
// reads them.
#if defined(__clang__) && defined(__GLIBCXX__)
#define PEMO_TEXT_CONSTINIT
#else
#define PEMO_TEXT_CONSTINIT constinit
#endif

namespace mirtakrules_51_0 {

PEMO_TEXT_CONSTINIT const WRUString UNKNOWN_STRING("", true, false);
PEMO_TEXT_CONSTINIT const WRUString UNDEFINED_STRING("", false, true);
// constexpr, so that the numbers below may read it in their constant initialisers.
constexpr RationalNumber ZERO(0);
constinit const WRURationalNumber MISSING_NUMBER(ZERO, false, true, true, true);
constinit const WRURationalNumber UNDEFINED_NUMBER(ZERO, true, false, false, false);
constinit const WRURationalNumber INVALID_NUMBER(RationalNumber(0, 0, true, true), false, false, false, false);
const WRUDate UNDEFINED_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), false, true);
const WRUDate UNKNOWN_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), true, false);
const WRUDate NO_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), false, false);

}  // namespace mirtakrules_51_0

#undef PEMO_TEXT_CONSTINIT
