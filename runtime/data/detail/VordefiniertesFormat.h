// The seam for the predefined-type format (type code 6): the factory makes it
// through this one function, which the predefined-type format replaces when it is
// built in. Until then the format only describes itself.
#pragma once

namespace mirtakrules_51_0 {

class IFormatDefinition;
struct VordefiniertFormatParameter;

namespace detail {

// A new format owned by the caller.
IFormatDefinition* erzeugeVordefiniertesFormat(const VordefiniertFormatParameter& parameter);

}  // namespace detail
}  // namespace mirtakrules_51_0
