/*
 * Builds the metadata object in two stages: the member is constructed from the static tables, and
 * the constructor body then gives it the payload writer and reader and fills its validation view
 * with the permitted characters and an empty trie.
 */
#include "generated/Meta_tarq_pemo_2023.h"

#include "generated/Tabellen.h"
#include "generated/detail/NutzdatenLeserSchreiber.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/TrieNode.h"

#include <iterator>
#include <unordered_set>

namespace tarq_pemo_2023 {

Meta_tarq_pemo_2023& Meta_tarq_pemo_2023::instanz() {
    static Meta_tarq_pemo_2023 meta;
    return meta;
}

Meta_tarq_pemo_2023::Meta_tarq_pemo_2023() : metadaten_(DESKRIPTOR, FELDTABELLE, CONTAINER, nullptr) {
    detail::uebergebeLeserUndSchreiber(metadaten_);
    mirtakrules_51_0::IMetaDataValidierung& validierung = *metadaten_.getMetaDataValidierung();
    validierung.setIdMenge(std::unordered_set<int>(std::begin(ERLAUBTE_ZEICHEN), std::end(ERLAUBTE_ZEICHEN)));
    // No multi-code-point sequences are permitted beyond the single code points.
    validierung.setIndexTrie(mirtakrules_51_0::TrieNode());
}

}  // namespace tarq_pemo_2023
