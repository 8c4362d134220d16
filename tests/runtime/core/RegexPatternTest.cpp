/*
 * Checks regular expressions that must match a whole UTF-8 subject, and the process-wide cache of
 * compiled patterns. A matcher combines a subject with a compiled pattern, and its groups can be
 * read after matchesAll has succeeded; before that, or after a failure, they are empty. An invalid
 * pattern throws on compilation, whereas an invalid subject merely fails to match.
 */
#include "runtime/core/RegexPattern.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

bool matches(const std::string& pattern, const std::string& subject) {
    const RegexPattern compiled = RegexPattern::compile(pattern, 0);
    RegexMatcher matcher(subject, compiled);
    return matcher.matchesAll();
}

struct MatchCase {
    std::string name;
    std::string pattern;
    std::string subject;
    bool matches;
};

TEST(RegexPatternTest, MatchesWholeValuesOnly) {
    // For "a|ab" the first alternative covers only a prefix of "ab", so the matcher has to go on
    // to the second. An umlaut takes two bytes but counts as one character. The subject with a
    // zero byte is built with its length, since a plain literal would end at that byte.
    const std::vector<MatchCase> cases = {
        {"exact length", "[0-9]{2}", "12", true},
        {"subject too long", "[0-9]{2}", "123", false},
        {"subject too short", "[0-9]{2}", "1", false},
        {"alternation cannot match a prefix", "a|ab", "ab", true},
        {"umlaut is one character", "[ä]", "ä", true},
        {"umlaut is not two characters", "[ä]{2}", "ä", false},
        {"invalid UTF-8 subject", ".*", "\xC3", false},
        {"empty pattern matches empty subject", "", "", true},
        {"empty pattern rejects text", "", "x", false},
        {"zero byte inside the subject", "a.b", std::string("a\0b", 3), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches(c.pattern, c.subject), c.matches) << c.name;
    }
}

TEST(RegexPatternTest, InvalidPatternThrowsItsText) {
    try {
        RegexPattern::compile("(", 0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern ( nicht valide");
    }
    EXPECT_THROW(getCachedPattern("[a-"), std::runtime_error);
    // Not cached: the second request fails again instead of returning a stale entry.
    EXPECT_THROW(getCachedPattern("[a-"), std::runtime_error);
}

TEST(RegexPatternTest, GroupsOfTheLastMatch) {
    const RegexPattern pattern = RegexPattern::compile("([0-9]{2})(-)?", 0);
    const std::string subject = "12";
    RegexMatcher matcher(subject, pattern);
    EXPECT_EQ(matcher.group(1), "") << "before any match";
    ASSERT_TRUE(matcher.matchesAll());
    // The count includes group 0, the whole match, besides the two groups in the pattern.
    EXPECT_EQ(matcher.groupCount(), 3U);
    EXPECT_EQ(matcher.group(0), "12");
    EXPECT_EQ(matcher.group(1), "12");
    EXPECT_EQ(matcher.group(2), "") << "unset group";
    EXPECT_EQ(matcher.group(5), "") << "no such group";

    const std::string other = "1x";
    RegexMatcher failing(other, pattern);
    EXPECT_FALSE(failing.matchesAll());
    EXPECT_EQ(failing.group(0), "") << "after a failed match";
}

TEST(RegexPatternTest, CopiesAndEmptyPatternsAreIndependent) {
    RegexPattern copy;
    {
        const RegexPattern original = RegexPattern::compile("[a-z]+", 0);
        copy = original;
    }
    const std::string word = "abc";
    RegexMatcher matcher(word, copy);
    EXPECT_TRUE(matcher.matchesAll());

    // A default-constructed pattern matches nothing, unlike a compiled empty pattern, which
    // matches an empty subject. Group 0 is still counted.
    const RegexPattern none;
    const RegexPattern noneCopy(none);
    RegexMatcher empty(word, noneCopy);
    EXPECT_FALSE(empty.matchesAll());
    EXPECT_EQ(empty.groupCount(), 1U);
}

TEST(RegexPatternTest, CacheCompilesEachPatternOnceAcrossThreads) {
    constexpr int kThreads = 8;
    const std::vector<std::string> patterns = {"[0-9]{5}", "[A-Z]{2}[0-9]+", "(ab|cd)*", "x?y"};
    // One list per thread, created before the threads start, so they record addresses without a
    // lock.
    std::vector<std::vector<const RegexPattern*>> seen(kThreads);
    std::atomic<int> ready{0};
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            // Spins until the eight threads have started, so that their first requests for a
            // pattern compete.
            while (ready.load() < kThreads) {
            }
            for (int round = 0; round < 50; ++round) {
                for (const auto& p : patterns) {
                    const RegexPattern& cached = getCachedPattern(p);
                    if (round == 0) {
                        seen[t].push_back(&cached);
                    }
                    const std::string subject = "12345";
                    RegexMatcher matcher(subject, cached);
                    // Of the four patterns only "[0-9]{5}" matches "12345". Mismatches are counted
                    // atomically and asserted after the joins.
                    if (matcher.matchesAll() != (p == "[0-9]{5}")) {
                        ++mismatches;
                    }
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
    for (int t = 1; t < kThreads; ++t) {
        // Equal addresses in the same order mean that the threads shared one stored object per
        // pattern.
        EXPECT_EQ(seen[t], seen[0]) << "thread " << t << " got another stored pattern";
    }
    // The stored pattern keeps its address after the other patterns were added, so references from
    // the cache stay usable.
    EXPECT_EQ(&getCachedPattern("[0-9]{5}"), seen[0][0]);
}

}  // namespace
}  // namespace mirtakrules_51_0
