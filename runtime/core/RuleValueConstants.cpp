// The shared rule-value constants, defined in one place so that they are built in
// this order. Texts and numbers are constant-initialised; the dates are built at
// load, before any rule can run, without allocating.
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

constinit const WRUString UNKNOWN_STRING("", true, false);
constinit const WRUString UNDEFINED_STRING("", false, true);
constinit const RationalNumber ZERO(0);
constinit const WRURationalNumber MISSING_NUMBER(ZERO, false, true, true, true);
constinit const WRURationalNumber UNDEFINED_NUMBER(ZERO, true, false, false, false);
constinit const WRURationalNumber INVALID_NUMBER(RationalNumber(0, 0, true, true), false, false, false, false);
const WRUDate UNDEFINED_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), false, true);
const WRUDate UNKNOWN_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), true, false);
const WRUDate NO_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), false, false);

}  // namespace mirtakrules_51_0
