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

template <class Entity>
const Entity* alsEntity(const boost::any& antwort) {
    const auto* zeiger = boost::any_cast<const Entity*>(&antwort);
    return zeiger != nullptr ? *zeiger : nullptr;
}

}  // namespace

MetaAbfrage::MetaAbfrage(const rt::IMetaDatenartVZApp& meta) : meta_(meta), parameter_{boost::any(std::string())} {}

boost::any MetaAbfrage::frage(const std::string& schluessel, const std::string& pfad) {
    // The parameter stays a text; assigning to it keeps its storage.
    *boost::any_cast<std::string>(&parameter_.front()) = pfad;
    return meta_.getWertParams(schluessel, parameter_);
}

const rt::IMetaFeld* MetaAbfrage::feld(const std::string& pfad) {
    return alsEntity<rt::IMetaFeld>(frage(rt::MetaDatenartVZApp::KEY_MetaFeld, pfad));
}

const rt::IMetaContainer* MetaAbfrage::container(const std::string& pfad) {
    return alsEntity<rt::IMetaContainer>(frage(rt::MetaDatenartVZApp::KEY_MetaContainer, pfad));
}

const rt::IMetaFeld* MetaAbfrage::feldStreng(const std::string& pfad) {
    const boost::any antwort = frage(rt::MetaDatenartVZApp::KEY_MetaFeld, pfad);
    return antwort.empty() ? nullptr : boost::any_cast<const rt::IMetaFeld*>(antwort);
}

}  // namespace tarq::wru2::detail
