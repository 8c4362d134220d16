// The host's result collector of one process request: errors of the envelope
// checks by number, formal errors, and filled entries as errors or hints.
#pragma once

#include <cstdint>
#include <string>

#include "host/IResultEntry.h"

namespace tarq::plugin2::iface {

class IResultCollector {
public:
    virtual ~IResultCollector() = default;
    // A new empty entry, owned by the caller.
    virtual IResultEntry* createEntry() = 0;
    virtual void addError(const std::string& ticket, std::int32_t errorNumber, const std::string& text) = 0;
    virtual void addFormalError(const std::string& ticket, const std::string& field, const std::string& lastIndex,
                                const std::string& firstIndex, const std::string& subArea,
                                const IndexFieldList& indexFields, const std::string& privateNumber,
                                const std::string& formLine, const std::string& rulePath,
                                const std::string& errorId, const std::string& message) = 0;
    // The collector copies the entry; the caller still deletes it.
    virtual void addEntryAsError(const IResultEntry& entry) = 0;
    virtual void addEntryAsHint(const IResultEntry& entry) = 0;
};

}  // namespace tarq::plugin2::iface
