// The payload writer: turns the values of one payload back into its qXML text.
// The data type's metadata owns one and offers it under the key "XMLWriter"; its
// write operation (slot 1) comes with the writer itself.
#pragma once

namespace mirtakrules_51_0 {

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

}  // namespace mirtakrules_51_0
