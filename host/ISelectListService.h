// Host interface of the select-list service: proposals of open-ended enumerated
// fields, answered as an XML document.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::plugin2::iface {

class IHostObject;

class ISelectListService {
public:
    virtual ~ISelectListService() = default;
    // Appends the response document to `response`; returns a result code.
    virtual std::uint32_t getSelectList(const std::string& field, std::string& response) = 0;
    virtual IHostObject* getHost() = 0;
    virtual const IHostObject* getHost() const = 0;
};

}  // namespace tarq::plugin2::iface
