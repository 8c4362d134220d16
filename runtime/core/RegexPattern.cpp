/*
 * Compiles regular expressions with PCRE2 and matches them against complete subjects. A
 * RegexPattern holds the compiled code, which getCachedPattern creates on the first request for a
 * text and hands out again afterwards. A RegexMatcher adds the match data for one subject:
 * matchesAll runs the match and fills the offset vector, from which group then cuts its texts, so
 * matchesAll has to come first.
 */
#include "runtime/core/RegexPattern.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace mirtakrules_51_0 {

namespace {

constexpr std::uint32_t kWholeValueOptions = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;

struct PatternCache {
    PatternCache() {
        patterns.max_load_factor(1.0F);
        patterns.rehash(8);
    }

    std::mutex mutex;
    // Node-based: references to stored patterns survive rehashing.
    std::unordered_map<std::string, RegexPattern> patterns;
};

PatternCache& patternCache() {
    static PatternCache cache;
    return cache;
}

}  // namespace

// Each copy owns its own compiled code, so both destructors can free theirs. A null result for a
// non-null source means that memory ran out.
RegexPattern::RegexPattern(const RegexPattern& other)
    : code_(other.code_ == nullptr ? nullptr : pcre2_code_copy(other.code_)) {
    if (other.code_ != nullptr && code_ == nullptr) {
        throw std::bad_alloc();
    }
}

RegexPattern::RegexPattern(RegexPattern&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

// The parameter is already a copy or a moved value, so the swap cannot fail and self-assignment
// does no harm; the old code is freed with the parameter.
RegexPattern& RegexPattern::operator=(RegexPattern other) noexcept {
    swap(other);
    return *this;
}

RegexPattern::~RegexPattern() {
    pcre2_code_free(code_);
}

void RegexPattern::swap(RegexPattern& other) noexcept {
    std::swap(code_, other.code_);
}

RegexPattern RegexPattern::compile(const std::string& pattern, std::uint32_t extraOptions) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()),
                                     PCRE2_ZERO_TERMINATED, extraOptions | kWholeValueOptions,
                                     &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
    return RegexPattern(code);
}

// Match data made from the pattern has room for each of its groups. Without a pattern one offset
// pair is made, so groupCount gives 1.
RegexMatcher::RegexMatcher(const std::string& subject, const RegexPattern& pattern)
    : subject_(subject),
      pattern_(pattern),
      matchData_(pattern.code() != nullptr
                     ? pcre2_match_data_create_from_pattern(pattern.code(), nullptr)
                     : pcre2_match_data_create(1, nullptr)) {
    if (matchData_ == nullptr) {
        throw std::bad_alloc();
    }
}

RegexMatcher::~RegexMatcher() {
    pcre2_match_data_free(matchData_);
}

bool RegexMatcher::matchesAll() {
    nextOffset_ = 0;
    matched_ = false;
    if (pattern_.code() == nullptr) {
        return false;
    }
    const int rc = pcre2_match(pattern_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()),
                               subject_.size(), nextOffset_, 0, matchData_, nullptr);
    // Negative codes stand for no match or an error, such as a subject that is not valid UTF-8;
    // both count as not matching.
    if (rc < 1) {
        return false;
    }
    matched_ = true;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    nextOffset_ = ovector[1];
    return ovector[0] == 0 && ovector[1] == subject_.size();
}

std::size_t RegexMatcher::groupCount() const {
    return pcre2_get_ovector_count(matchData_);
}

std::string RegexMatcher::group(std::size_t i) const {
    if (!matched_ || i >= groupCount()) {
        return {};
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    const PCRE2_SIZE start = ovector[2 * i];
    const PCRE2_SIZE end = ovector[2 * i + 1];
    // A group that took no part, such as the second in "(a)|(b)" matched on "a", has unset
    // offsets.
    if (start == PCRE2_UNSET || end == PCRE2_UNSET || start > end || end > subject_.size()) {
        return {};
    }
    return subject_.substr(start, end - start);
}

const RegexPattern& getCachedPattern(const std::string& pattern) {
    PatternCache& cache = patternCache();
    // The lock is held during compilation too, so two threads asking for the same new pattern
    // compile it once.
    const std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.patterns.find(pattern);
    if (found == cache.patterns.end()) {
        // compile runs before emplace touches the map, so its exception leaves no entry behind.
        found = cache.patterns.emplace(pattern, RegexPattern::compile(pattern, 0)).first;
    }
    return found->second;
}

}  // namespace mirtakrules_51_0
