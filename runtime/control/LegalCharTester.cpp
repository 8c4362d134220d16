/*
 * Checks a text from left to right against a trie of allowed sequences and a set of single allowed
 * code points. At each position test walks the trie as far as the text matches and jumps past what
 * it walked if that ends a sequence; otherwise it consumes one code point, which must be in the
 * set.
 */
#include "runtime/control/LegalCharTester.h"

#include <cstdint>

#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/TrieNode.h"

namespace mirtakrules_51_0 {

namespace {

constexpr std::uint32_t kUngueltig = 0xFFFF;

}  // namespace

LegalCharTester::LegalCharTester(const std::unordered_set<int>& erlaubteZeichen, const TrieNode& erlaubteFolgen)
    : erlaubteZeichen_(&erlaubteZeichen), erlaubteFolgen_(&erlaubteFolgen) {}

bool LegalCharTester::test(std::string_view text) const {
    std::size_t position = 0;
    while (position < text.size()) {
        // The longest walk through the trie counts only when it ends on a sequence's end.
        const TrieNode* knoten = erlaubteFolgen_;
        std::size_t gelaufen = position;
        while (!knoten->getKinder().empty() && gelaufen < text.size()) {
            std::size_t weiter = gelaufen;
            const std::uint32_t zeichen = nextCodePoint(weiter, text);
            if (zeichen == kUngueltig) {
                return false;
            }
            const auto kind = knoten->getKinder().find(static_cast<std::int32_t>(zeichen));
            if (kind == knoten->getKinder().end()) {
                break;
            }
            knoten = &kind->second;
            gelaufen = weiter;
        }
        // A shorter sequence passed on the way does not count: with AB and ABCD in the trie, ABCX
        // walks to C, which ends no sequence, so A must be allowed as a single character.
        if (knoten != erlaubteFolgen_ && knoten->istEndeFolge()) {
            position = gelaufen;
            continue;
        }
        const std::uint32_t zeichen = nextCodePoint(position, text);
        if (zeichen == kUngueltig || erlaubteZeichen_->count(static_cast<int>(zeichen)) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace mirtakrules_51_0
