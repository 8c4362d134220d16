// The payload writer: turns the values of one payload back into its qXML text.
// The data type's metadata owns one and offers it under the key "XMLWriter".
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace mirtakrules_51_0 {

class IDaten;
class IKoluDaten;

// How one write is done. The leading member is free for the caller; the writer
// does not read it.
struct WriterParameter {
    std::int64_t reserviert = 0;
    // Must be empty.
    std::string vorsatz;
    // Whether element values are escaped; false writes them as they stand, for a
    // caller whose values are already escaped. Attribute values are always escaped,
    // and a value holding a character that XML cannot hold is refused either way.
    bool escapeValues = true;
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    // The qXML text of the payload, compact (no declaration, no line breaks).
    // zusatzDaten must be empty; koluDaten may be null; the last argument is free
    // for the caller. Caller errors and data the writer cannot express throw
    // std::invalid_argument; no partial text is returned.
    virtual std::string write(const IDaten& daten, const std::map<std::string, std::string>& zusatzDaten,
                              const IKoluDaten* koluDaten, const WriterParameter& parameter,
                              std::int64_t reserviert) const = 0;
};

}  // namespace mirtakrules_51_0
