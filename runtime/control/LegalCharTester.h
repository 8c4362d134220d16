// The formal check's test of allowed characters: single allowed code points and the
// allowed sequences of code points of the data type's trie.
#pragma once

#include <string_view>
#include <unordered_set>

namespace mirtakrules_51_0 {

class TrieNode;

class LegalCharTester {
public:
    // Neither is owned; both must outlive the tester.
    LegalCharTester(const std::unordered_set<int>& erlaubteZeichen, const TrieNode& erlaubteFolgen);
    virtual ~LegalCharTester() = default;

    // Invalid UTF-8 is never allowed; the empty text is.
    bool test(std::string_view text) const;

private:
    const std::unordered_set<int>* erlaubteZeichen_;
    const TrieNode* erlaubteFolgen_;
};

}  // namespace mirtakrules_51_0
