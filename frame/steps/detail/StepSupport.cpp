#include "frame/steps/detail/StepSupport.h"

#include "frame/Logging.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "host/IRequest.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "util/Conversions.h"

namespace tarq::wru2::detail {

WRUNutzdatenListe* getNutzdatenListe(plugin2::iface::IRequest& request) {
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
        return std::nullopt;
    }
}

MetaAbfrage::MetaAbfrage(const mirtakrules_51_0::IMetaDatenartVZApp& meta, std::string schluessel)
    : meta_(meta), schluessel_(std::move(schluessel)), parameter_{boost::any(std::string())} {}

boost::any MetaAbfrage::frage(const std::string& pfad) {
    // The parameter stays a text; assigning to it keeps its storage.
    *boost::any_cast<std::string>(&parameter_.front()) = pfad;
    return meta_.getWertParams(schluessel_, parameter_);
}

}  // namespace tarq::wru2::detail
