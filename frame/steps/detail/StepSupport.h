// What several processing steps share: the block list of a request, read with the
// one message for a payload of the wrong kind, and the strict integer reading of
// header values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

}  // namespace tarq::wru2::detail
