// One finding as the host's result collector takes it: created by the collector,
// filled through the setters, handed back as error or hint, then deleted by the
// caller.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarq::plugin2::iface {

// (name, value) of the index fields that locate a finding's field.
using IndexFieldList = std::vector<std::pair<std::string, std::string>>;

class IResultEntry {
public:
    virtual ~IResultEntry() = default;
    virtual void setTicket(const std::string& ticket) = 0;
    virtual void setFeld(const std::string& field) = 0;
    virtual void setLetzterIndex(const std::string& index) = 0;
    virtual void setErsterIndex(const std::string& index) = 0;
    virtual void setUsb(const std::string& subArea) = 0;
    virtual void setPrivateKennnummer(const std::string& number) = 0;
    virtual void setVordruckZeile(const std::string& line) = 0;
    virtual void setIndexFelder(const IndexFieldList& fields) = 0;
    virtual void setRegelPfad(const std::string& rulePath) = 0;
    virtual void setFehlerId(const std::string& errorId) = 0;
    virtual void setText(const std::string& message) = 0;
};

}  // namespace tarq::plugin2::iface
