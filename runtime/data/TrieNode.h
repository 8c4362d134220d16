// A trie of code-point sequences: the permitted multi-code-point sequences that the
// formal check's character test accepts besides the single permitted code points.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace mirtakrules_51_0 {

class TrieNode {
public:
    TrieNode() = default;
    TrieNode(std::map<std::int32_t, TrieNode> kinder, bool endeFolge)
        : kinder_(std::move(kinder)), endeFolge_(endeFolge) {}
    virtual ~TrieNode() = default;

    TrieNode(const TrieNode&) = default;
    TrieNode& operator=(const TrieNode&) = default;
    TrieNode(TrieNode&&) = default;
    TrieNode& operator=(TrieNode&&) = default;

    // Adds the sequence; a node once marked as the end of a sequence stays marked.
    void add(const std::vector<std::int32_t>& folge) {
        TrieNode* knoten = this;
        for (std::int32_t codePoint : folge) {
            knoten = &knoten->kinder_[codePoint];
        }
        knoten->endeFolge_ = true;
    }

    const std::map<std::int32_t, TrieNode>& getKinder() const { return kinder_; }
    bool istEndeFolge() const { return endeFolge_; }

private:
    std::map<std::int32_t, TrieNode> kinder_;
    bool endeFolge_ = false;
};

}  // namespace mirtakrules_51_0
