// The format factory: makes a field's format from the type code and format record
// of its generated field record. The field metadata calls it once per field and
// owns the result.
#pragma once

#include <cstdint>

namespace mirtakrules_51_0 {

class IFormatDefinition;
class MetaDatenartVZApp;

// A new format owned by the caller; null for a code outside 0 to 9. The metadata is
// read only for table enumerations (code 9), whose values live in its table cache.
IFormatDefinition* erzeugeFormatDefinition(std::int32_t typ, const void* formatDaten,
                                           MetaDatenartVZApp* metadaten);

}  // namespace mirtakrules_51_0
