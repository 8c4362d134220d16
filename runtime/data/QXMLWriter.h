// The payload writer of the data type: builds the element tree of one payload from
// its field addresses, orders it by the metadata's container and field lists,
// refuses occurrence gaps and prints it as compact qXML that reads back unchanged.
#pragma once

#include "runtime/data/IXMLWriter.h"

#include <cstdint>
#include <map>
#include <string>

namespace mirtakrules_51_0 {

class IMetaDatenartVZApp;

class QXMLWriter : public IXMLWriter {
public:
    // Throws std::invalid_argument unless the data type's "A12DV" is true. The
    // metadata is borrowed and must outlive the writer.
    explicit QXMLWriter(const IMetaDatenartVZApp& metadaten);

    std::string write(const IDaten& daten, const std::map<std::string, std::string>& zusatzDaten,
                      const IKoluDaten* koluDaten, const WriterParameter& parameter,
                      std::int64_t reserviert) const override;

private:
    const IMetaDatenartVZApp& metadaten_;
};

// The text with &, ", ', < and > as entity references and a carriage return as a
// character reference; every other byte copied. Throws std::invalid_argument for a
// control character that XML cannot hold.
std::string xmlEscape(const std::string& text);

}  // namespace mirtakrules_51_0
