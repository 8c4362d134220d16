/*
 * Checks e-mail addresses and the list of top-level domains that the verifier's answers depend on.
 * Address faults share the code 501, whether they lie in the local part, in a domain label or in
 * an ending that is not listed. The list is tested by its size, its two ends and the sizes of two
 * groups, so replacing it means adjusting these numbers.
 */
#include "runtime/verifiers/EMailVerifier.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "runtime/verifiers/detail/TopLevelDomains.h"

namespace mirtakrules_51_0 {
namespace {

struct Fall {
    const char* name;
    std::string wert;
    int erwartet;
};

TEST(EMailVerifier, FormAndTopLevelDomain) {
    // DNS allows at most 63 characters in a label, so these two lie on either side of the limit.
    const std::string label63(63, 'a');
    const std::string label64(64, 'a');
    // Dots in the local part are not restricted, not even at its ends or in pairs, while a domain
    // label may not begin or end with a hyphen. A hex escape takes in as many hex digits as follow
    // it; here the next characters are "l" and "@", which end it.
    const std::vector<Fall> faelle{
        {"gewoehnlich", "max.mustermann@example.de", 0},
        {"TLD gross", "a@example.DE", 0},
        {"TLD gemischt", "a@example.De", 0},
        {"TLD nicht in der Liste", "a@example.invalid", 501},
        {"ein Label auf der Liste", "a@com", 0},
        {"ein Label nicht auf der Liste", "a@localhost", 501},
        {"erste Domain der Liste", "a@b.aaa", 0},
        {"letzte Domain der Liste", "a@b.zw", 0},
        {"Versionszeile ist keine Domain", "a@b.2021042200", 501},
        {"Label beginnt mit Bindestrich", "a@-example.de", 501},
        {"Label endet mit Bindestrich", "a@example-.de", 501},
        {"Label mit 63 Zeichen", "a@" + label63 + ".de", 0},
        {"Label mit 64 Zeichen", "a@" + label64 + ".de", 501},
        {"Punkt am Ende", "a@example.de.", 501},
        {"Punkt vorn im lokalen Teil", ".a@example.de", 0},
        {"Punkt hinten im lokalen Teil", "a.@example.de", 0},
        {"doppelter Punkt im lokalen Teil", "a..b@example.de", 0},
        {"Sonderzeichen im lokalen Teil", "!#$%&'*+/=?^_`{|}~-@example.de", 0},
        {"Umlaut im lokalen Teil", "m\xc3\xbcller@example.de", 501},
        {"Umlaut in der Domain", "a@m\xc3\xbcller.de", 501},
        {"ungueltiges UTF-8", "a\xff@example.de", 501},
        {"internationalisierte TLD", "a@example.xn--vermgensberatung-pwb", 0},
        {"ohne @", "example.de", 501},
        {"zwei @", "a@b@example.de", 501},
        {"leer", "", 501},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(EMailVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

TEST(TopLevelDomains, TheWholePublishedListInLowerCase) {
    const auto& tlds = detail::topLevelDomains();
    // ASSERT, because the next two lines dereference iterators and must not run on an empty set.
    ASSERT_EQ(tlds.size(), 1498U);
    EXPECT_EQ(*tlds.begin(), "aaa");
    EXPECT_EQ(*tlds.rbegin(), "zw");
    EXPECT_EQ(std::count_if(tlds.begin(), tlds.end(), [](const std::string& t) { return t.size() == 2; }),
              248);
    EXPECT_EQ(std::count_if(tlds.begin(), tlds.end(),
                            [](const std::string& t) { return t.rfind("xn--", 0) == 0; }),
              154);
    EXPECT_EQ(tlds.count("xn--vermgensberatung-pwb"), 1U);
    EXPECT_EQ(tlds.count("DE"), 0U);
}

}  // namespace
}  // namespace mirtakrules_51_0
