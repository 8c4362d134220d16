// The select-list service: the proposals of the data type's open-ended enumerated
// fields ("NichtAbgeschlosseneEnumeration"), for one requested field or for all of
// them, answered as a small XML document read from the data type's meta data.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/BasePluginService.h"
#include "host/ISelectListService.h"

namespace mirtakrules_51_0 {
class IMetaContainer;
class IMetaDatenartVZApp;
class IMetaFeld;
class IWRValidator;
}  // namespace mirtakrules_51_0

namespace tarq::wru2 {

// The default namespace of the response document.
inline constexpr const char* kAuswahlListenNamespace = "http://schema.tarq.invalid/TarqXML/1.0/TarqGetAuswahlListen";
inline constexpr const char* kOffeneEnumeration = "NichtAbgeschlosseneEnumeration";

// Appends the container's own fields and then, depth first in list order, those of
// its sub-containers.
void collectFields(const mirtakrules_51_0::IMetaContainer& container,
                   std::vector<const mirtakrules_51_0::IMetaFeld*>& felder);
// The field's "Feldtyp", or "" when it has none.
std::string getFeldtyp(const mirtakrules_51_0::IMetaFeld& feld);

class SelectListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    // Takes the meta data from the validator (neither owned; both may be null, and
    // then every request answers that there are no lists).
    SelectListService(mirtakrules_51_0::IWRValidator* validator, plugin2::iface::IHostObject* host);
    // Testing and other data types: the meta data directly.
    SelectListService(const mirtakrules_51_0::IMetaDatenartVZApp* meta, plugin2::iface::IHostObject* host);

    // An empty `field` asks for all lists. 0 when this request collected a list;
    // 610001008 when there is none (or the field is unknown); 610001032 for a field
    // without Feldkennung or an unexpected failure.
    std::uint32_t getSelectList(const std::string& field, std::string& response) override;

private:
    using Listen = std::map<std::string, std::vector<std::string>>;
    std::uint32_t collect(const std::string& field, Listen& listen) const;

    const mirtakrules_51_0::IMetaDatenartVZApp* meta_;
};

}  // namespace tarq::wru2
