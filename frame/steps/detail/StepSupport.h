// What several processing steps share: the block list of a request, read with the
// one message for a payload of the wrong kind, the strict integer reading of
// header values, and the meta data's answer for each path of a block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}

namespace tarq::plugin2::iface {
class IRequest;
}

namespace tarq::wru2 {
class WRUNutzdatenListe;
}

namespace tarq::wru2::detail {

// The request's payload as the plug-in's block list; null (after the level-4
// message of an inconsistent state) when the request holds another kind or none.
WRUNutzdatenListe* getNutzdatenListe(plugin2::iface::IRequest& request);

// An optional sign and decimal digits only, within 32 bits; nothing for any other text.
std::optional<std::int32_t> toIntStrict(std::string_view text);

// Asks the meta data one parameterised key ("MetaFeld", "MetaContainer") for path
// after path, as the steps do for every field of a block; the one-element parameter
// list is kept and refilled, so a question costs no copies of the path.
class MetaAbfrage {
public:
    // The meta data must outlive the query.
    MetaAbfrage(const mirtakrules_51_0::IMetaDatenartVZApp& meta, std::string schluessel);
    // The meta data's answer for the path, as getWertParams gives it.
    boost::any frage(const std::string& pfad);

private:
    const mirtakrules_51_0::IMetaDatenartVZApp& meta_;
    std::string schluessel_;
    std::vector<boost::any> parameter_;
};

}  // namespace tarq::wru2::detail
