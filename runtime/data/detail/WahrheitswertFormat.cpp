/*
 * Holds the texts of a yes/no style field and answers metadata lookups by key. The constructor
 * turns the texts into strings, wraps them in boost::any and works out the shortest and longest
 * length once. getMetaInfo then hands out references to these members, so a result lasts only as
 * long as the format itself.
 */
#include "runtime/data/detail/WahrheitswertFormat.h"

#include <algorithm>

namespace mirtakrules_51_0::detail {

namespace {

std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

}  // namespace

WahrheitswertFormat::WahrheitswertFormat(const char* typName, const char* wahrWert,
                                         std::optional<const char*> falschWert)
    : wahrWert_(text(wahrWert)),
      falschWert_(text(falschWert.value_or(nullptr))),
      typName_(std::string(typName)),
      wahrWertWert_(wahrWert_) {
    std::size_t kuerzeste = wahrWert_.size();
    std::size_t laengste = wahrWert_.size();
    // Without a no text falschWertWert_ stays an empty any. A no text that is present but null is
    // published as an empty string and pulls MinLaenge down to 0. "ja" with "nein" gives 2 and 4.
    if (falschWert.has_value()) {
        falschWertWert_ = falschWert_;
        kuerzeste = std::min(kuerzeste, falschWert_.size());
        laengste = std::max(laengste, falschWert_.size());
    }
    minLaenge_ = static_cast<int>(kuerzeste);
    maxLaenge_ = static_cast<int>(laengste);
}

const boost::any& WahrheitswertFormat::getMetaInfo(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") {
        return minLaenge_;
    }
    if (schluessel == "MaxLaenge") {
        return maxLaenge_;
    }
    if (schluessel == "Feldtyp") {
        return typName_;
    }
    if (schluessel == "WertWahr") {
        return wahrWertWert_;
    }
    if (schluessel == "WertFalsch") {
        return falschWertWert_;
    }
    return leer_;
}

std::string WahrheitswertFormat::getText(const IMetaDataValidierung*, const DarstellungsInformation*) const {
    return std::string();
}

}  // namespace mirtakrules_51_0::detail
