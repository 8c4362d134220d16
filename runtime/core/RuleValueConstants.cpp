// The shared rule-value constants, defined in one place so that they are built in
// this order. The numbers are constant-initialised; texts and dates are built at
// load, before any rule can run, and none of them allocates.
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

const WRUString UNKNOWN_STRING(std::string(), true, false);
const WRUString UNDEFINED_STRING(std::string(), false, true);
constinit const RationalNumber ZERO(0);
constinit const WRURationalNumber MISSING_NUMBER(ZERO, false, true, true, true);
constinit const WRURationalNumber UNDEFINED_NUMBER(ZERO, true, false, false, false);
constinit const WRURationalNumber INVALID_NUMBER(RationalNumber(0, 0, true, true), false, false, false, false);
const WRUDate UNDEFINED_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), false, true);
const WRUDate UNKNOWN_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), true, false);
const WRUDate NO_DATE(boost::posix_time::ptime(boost::posix_time::not_a_date_time), false, false);

}  // namespace mirtakrules_51_0
