#include "frame/detail/MetaWerte.h"

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"

namespace tarq::wru2::detail {

namespace rt = mirtakrules_51_0;

const boost::any* metaWert(const rt::IMetaEntity& entity, const std::string& key) {
    const auto& schluessel = entity.getSchluessel();
    // Entities that publish no key set still answer getWert; the others throw for
    // keys they do not define, which here counts as absent.
    if (!schluessel.empty() && schluessel.count(key) == 0) return nullptr;
    try {
        const boost::any& wert = entity.getWert(key);
        return wert.empty() ? nullptr : &wert;
    } catch (const std::exception&) {
        return nullptr;
    }
}

namespace {

const std::string* textUnter(const rt::IMetaEntity& entity, const std::string& key) {
    const boost::any* wert = metaWert(entity, key);
    return wert != nullptr ? boost::any_cast<std::string>(wert) : nullptr;
}

}  // namespace

std::optional<std::string> metaText(const rt::IMetaEntity& entity, const std::string& key) {
    const std::string* text = textUnter(entity, key);
    if (text == nullptr) return std::nullopt;
    return *text;
}

const std::string& metaTextOderLeer(const rt::IMetaEntity& entity, const std::string& key) {
    static const std::string leer;
    const std::string* text = textUnter(entity, key);
    return text != nullptr ? *text : leer;
}

bool metaWahr(const rt::IMetaEntity& entity, const std::string& key) {
    const boost::any* wert = metaWert(entity, key);
    const auto* wahr = wert != nullptr ? boost::any_cast<bool>(wert) : nullptr;
    return wahr != nullptr && *wahr;
}

namespace {

// Room for every path the data type names (none has more than 60 bytes), so that
// refilling the text for each question stays off the heap; a longer one grows it.
constexpr std::size_t kPfadPlatz = 64;

}  // namespace

MetaAbfrage::MetaAbfrage(const rt::IMetaDatenartVZApp& meta) : meta_(meta), parameter_(1) {
    parameter_.front() = std::string();
    pfad_ = boost::any_cast<std::string>(&parameter_.front());
    pfad_->reserve(kPfadPlatz);
}

boost::any MetaAbfrage::frageFeld(const std::string& pfad) {
    return meta_.getWertParams(rt::MetaDatenartVZApp::KEY_MetaFeld, mitPfad(pfad));
}

boost::any MetaAbfrage::frageContainer(const std::string& pfad) {
    return meta_.getWertParams(rt::MetaDatenartVZApp::KEY_MetaContainer, mitPfad(pfad));
}

}  // namespace tarq::wru2::detail
