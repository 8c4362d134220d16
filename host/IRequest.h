// A host request over one submission: the envelope text, its control data and,
// after reading, the payload list that the request owns. Positions 5 (control
// data) and 7 (payload) are fixed by the print road.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarq::plugin2::iface {

class IControlData;
class INutzdaten;

class IRequest {
public:
    virtual ~IRequest() = default;
    virtual const std::string& getEnvelope() const = 0;                   // 1: UTF-8
    // The raw content of the envelope's DatenTeil, a view into the envelope text.
    virtual void setDatenTeil(const char* data, std::size_t length) = 0;  // 2
    // Takes ownership of the list (null clears the payload).
    virtual void setNutzdaten(INutzdaten* payload) = 0;                   // 3
    virtual std::string_view getDatenTeil() const = 0;                    // 4
    virtual IControlData* getControlData() = 0;                           // 5
    virtual const INutzdaten* getNutzdaten() const = 0;                   // 6
    virtual INutzdaten* getNutzdaten() = 0;                               // 7
};

}  // namespace tarq::plugin2::iface
