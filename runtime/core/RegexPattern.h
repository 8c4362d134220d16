// Whole-value regular expressions: every pattern is compiled anchored at both ends
// (PCRE2, 8-bit, UTF-8 mode, no JIT), so a match always covers the whole subject.
// `getCachedPattern` keeps the generated rules' patterns compiled once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <pcre2.h>

namespace mirtakrules_51_0 {

// Owns one compiled pattern, or none (default-constructed or moved from).
class RegexPattern {
public:
    RegexPattern() = default;
    RegexPattern(const RegexPattern& other);
    RegexPattern(RegexPattern&& other) noexcept;
    RegexPattern& operator=(RegexPattern other) noexcept;
    ~RegexPattern();

    // Throws std::runtime_error "Pattern <pattern> nicht valide" when PCRE2 rejects
    // the pattern. The pattern ends at its first zero byte.
    static RegexPattern compile(const std::string& pattern, std::uint32_t extraOptions);

    void swap(RegexPattern& other) noexcept;
    const pcre2_code* code() const { return code_; }

private:
    explicit RegexPattern(pcre2_code* code) : code_(code) {}

    pcre2_code* code_ = nullptr;
};

// Matches one subject against one pattern; refers to both, which must outlive it.
class RegexMatcher {
public:
    RegexMatcher(const std::string& subject, const RegexPattern& pattern);
    // A temporary subject would dangle.
    RegexMatcher(std::string&& subject, const RegexPattern& pattern) = delete;
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;
    ~RegexMatcher();

    // Whether the whole subject matches; false as well for a subject that is not
    // valid UTF-8 and for a pattern that holds nothing.
    bool matchesAll();

    // The text of group i of the last match (0 = the whole match); empty when the
    // group does not exist or did not take part.
    std::string group(std::size_t i) const;

    // Capturing groups plus one.
    std::size_t groupCount() const;

private:
    const std::string& subject_;
    const RegexPattern& pattern_;
    pcre2_match_data* matchData_;
    std::size_t nextOffset_ = 0;
    bool matched_ = false;
};

// The process-wide compiled form of `pattern`, compiled on first request. The
// reference stays valid until the module is unloaded. Entries are never removed,
// so only patterns of the generated tables may be passed here, never texts of a
// payload. Compile errors propagate and leave nothing cached.
const RegexPattern& getCachedPattern(const std::string& pattern);

}  // namespace mirtakrules_51_0
