/*
 * Builds the references, shared states and value sets the rule templates evaluate with. References
 * and states both fix sub-area -2 and index 1 per level, so the two must change together.
 */
#include "generated/rules/RegelSchema.h"

namespace tarq_pemo_2023 {

namespace {

constexpr std::size_t kMaxEbenen = 8;

mirtakrules_51_0::FeldReferenz ersteReferenz(const std::string& feld, std::int32_t relativ, std::int32_t ebenen) {
    mirtakrules_51_0::FeldReferenzBuilder builder;
    builder.setFeld(feld).setRelativ(relativ).setUsb(-2);
    for (std::int32_t i = 0; i < ebenen; ++i) {
        builder.addIndex(1);
    }
    return builder.build();
}

}  // namespace

std::vector<std::int32_t> ersteAuspraegung(std::int32_t ebenen) {
    std::vector<std::int32_t> index(1, -2);
    // Two levels give {-2, 1, 1}; zero levels leave just {-2}.
    index.insert(index.end(), static_cast<std::size_t>(ebenen), 1);
    return index;
}

const mirtakrules_51_0::IterationState& ersterZustand(std::int32_t ebenen) {
    static const std::vector<mirtakrules_51_0::IterationState> zustaende = [] {
        std::vector<mirtakrules_51_0::IterationState> alle;
        // The bound is inclusive, so position n holds the state for n levels, from 0 to 8.
        for (std::size_t n = 0; n <= kMaxEbenen; ++n) {
            alle.emplace_back(ersteAuspraegung(static_cast<std::int32_t>(n)), std::string());
        }
        return alle;
    }();
    // A negative count wraps to a huge index, so at() throws for it too.
    return zustaende.at(static_cast<std::size_t>(ebenen));
}

mirtakrules_51_0::FeldReferenz feldReferenz(const std::string& feldId, std::int32_t ebenen) {
    return ersteReferenz(feldId, 1, ebenen);
}

mirtakrules_51_0::FeldReferenz containerReferenz(const std::string& pfad, std::int32_t ebenen) {
    return ersteReferenz(pfad, 0, ebenen);
}

std::set<mirtakrules_51_0::WRUString> wertemenge(std::initializer_list<const char*> texte) {
    std::set<mirtakrules_51_0::WRUString> menge;
    for (const char* text : texte) {
        // The set keeps equal texts once, so a repeated literal is harmless.
        menge.emplace(text, false, false);
    }
    return menge;
}

}  // namespace tarq_pemo_2023
