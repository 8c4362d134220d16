/*
 * Turns a failed cast or a failed conversion into an empty result that the calling step has to
 * test.
 */
#include "frame/steps/detail/StepSupport.h"

#include "frame/Logging.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "host/IRequest.h"
#include "util/Conversions.h"

namespace tarq::wru2::detail {

WRUNutzdatenListe* getNutzdatenListe(plugin2::iface::IRequest& request) {
    // The pointer form of dynamic_cast yields null for a null payload as well as for a wrong type,
    // so one test covers both.
    auto* liste = dynamic_cast<WRUNutzdatenListe*>(request.getNutzdaten());
    if (liste == nullptr) {
        logMessage(log::kError, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return liste;
}

std::optional<std::int32_t> toIntStrict(std::string_view text) {
    try {
        return util::toInt(text);
    } catch (const std::exception&) {
        // An empty optional keeps unreadable text apart from a valid 0.
        return std::nullopt;
    }
}

}  // namespace tarq::wru2::detail
