/*
 * Combines two rule results by a switch on the right operand; as overloaded operators, both
 * evaluate their two sides and do not short-circuit.
 */
#include "runtime/core/ValidationResult.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

[[noreturn]] void invalidResult() { throw std::invalid_argument("Invalid validation result type."); }

}  // namespace

ValidationResult operator&&(ValidationResult left, ValidationResult right) {
    switch (right) {
    case False:
        return False;
    case Unknown:
        // The lower of the two: True && Unknown gives Unknown, while a False on the left stays
        // False.
        return left != False ? Unknown : False;
    case True:
        return left;
    }
    invalidResult();
}

ValidationResult operator||(ValidationResult left, ValidationResult right) {
    switch (right) {
    case False:
        return left;
    case Unknown:
        return left == True ? True : Unknown;
    case True:
        return True;
    }
    invalidResult();
}

}  // namespace mirtakrules_51_0
