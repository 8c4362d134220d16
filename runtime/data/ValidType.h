// The answer of a field's "Validierung" query when the value could not be checked
// at all (a predefined tax-number type without the host's definition data).
#pragma once

namespace mirtakrules_51_0 {

enum ValidType { ValidTypeNichtGeprueft = 0 };

}  // namespace mirtakrules_51_0
