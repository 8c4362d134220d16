/*
 * Tests the field address made of path, index list and sub-area: how it is built, copied from the
 * run time's interface, ordered, written as text and found from a unique field name through meta
 * data. One rule runs through the construction tests: an index list must not be empty, or
 * std::invalid_argument is thrown. Ordering and texts are checked from tables whose row names
 * appear in the failure messages.
 */
#include "frame/payload/WRUIdentifier.h"

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/IMetaDatenartVZApp.h"

namespace tarq::wru2 {
namespace {

using Indizes = std::vector<std::int32_t>;
constexpr const char* kIndexFehler = "Es muss immer mindestens ein Index angegeben werden";

// Passes only if f throws std::invalid_argument with the exact text. An exception of another type
// leaves this function and fails the calling test.
void expectInvalidIndex(const std::function<void()>& f, const std::string& name) {
    try {
        f();
        ADD_FAILURE() << name << ": no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), kIndexFehler) << name;
    }
}

TEST(WRUIdentifierTest, ConstructorsAndTheIndexCheck) {
    const WRUIdentifier standard;
    EXPECT_EQ(standard.getPfad(), "");
    EXPECT_EQ(standard.getIndizes(), (Indizes{1, 1}));
    EXPECT_EQ(standard.getUsb(), -2);
    // Ja gives one index per path element, so three elements yield {1, 1, 1}; Nein gives {1, 1}
    // for the same path.
    EXPECT_EQ(WRUIdentifier("/A/B/C", IndexJeEbene::Ja).getIndizes(), (Indizes{1, 1, 1}));
    EXPECT_EQ(WRUIdentifier("/A/B/C", IndexJeEbene::Nein).getIndizes(), (Indizes{1, 1}));
    EXPECT_EQ(WRUIdentifier("/A/B", {1}).getIndizes(), (Indizes{1})) << "{1} is an index list";
    // A null pointer gives the default address instead of an error, whereas a pointer to an
    // address without indices throws, as checked below.
    EXPECT_EQ(WRUIdentifier(nullptr), standard);

    const mirtakrules_51_0::RtExternalIdentifier extern_("/A/Kz09", {1, 3}, 5);
    const WRUIdentifier kopie(extern_);
    EXPECT_EQ(kopie, WRUIdentifier("/A/Kz09", {1, 3}, 5));
    EXPECT_EQ(WRUIdentifier(&extern_), kopie);

    const mirtakrules_51_0::RtExternalIdentifier ohneIndex("/A", {}, -2);
    expectInvalidIndex([] { WRUIdentifier("/A", Indizes{}); }, "path and empty list");
    expectInvalidIndex([] { WRUIdentifier("/A", Indizes{}, 3); }, "with sub-area");
    expectInvalidIndex([&] { WRUIdentifier{ohneIndex}; }, "from an interface");
    expectInvalidIndex([&] { WRUIdentifier{&ohneIndex}; }, "from a pointer");
    // Starts with values unlike the source in path, indices and sub-area, so a partly done
    // assignment would be visible after the exception.
    WRUIdentifier ziel("/Alt", {4}, 1);
    expectInvalidIndex([&] { ziel = ohneIndex; }, "assignment");
    EXPECT_EQ(ziel, WRUIdentifier("/Alt", {4}, 1)) << "a failed assignment changes nothing";
    ziel = static_cast<const mirtakrules_51_0::IIdentifier&>(extern_);
    EXPECT_EQ(ziel, kopie);

    // clone hands out a raw pointer that the caller has to delete; comparing through a new
    // WRUIdentifier covers the interface getters too.
    std::unique_ptr<mirtakrules_51_0::IIdentifier> klon(kopie.clone());
    EXPECT_EQ(WRUIdentifier(*klon), kopie);
    EXPECT_EQ(kopie.getKennung(), "DEFAULT");
    EXPECT_EQ(standard.getKennung(), "DEFAULT");
}

// A pair in which smaller must sort strictly before larger; the loop checks both directions and
// that the two are not equal.
struct OrderCase {
    std::string name;
    WRUIdentifier smaller;
    WRUIdentifier larger;
};

TEST(WRUIdentifierTest, OrdersByPathThenSubAreaThenIndices) {
    // An earlier criterion outweighs the later ones: /A at sub-area 7 precedes /B at -2, and {9}
    // at sub-area -2 precedes {1} at 0. Indices compare as numbers, so 9 comes before 10.
    const std::vector<OrderCase> cases = {
        {"a proper path prefix first", {"/A", {1}}, {"/A/B", {1, 1}}},
        {"'/' before 'B'", {"/A/B", {1, 1}}, {"/AB", {1}}},
        {"path bytes are unsigned", {"/z", {1}}, {"/\xC3\xA4", {1}}},
        {"path before sub-area", {"/A", {1}, 7}, {"/B", {1}}},
        {"no sub-area before sub-area 0", {"/A", {1, 1}, -2}, {"/A", {1, 1}, 0}},
        {"sub-area before indices", {"/A", {9}, -2}, {"/A", {1}, 0}},
        {"a proper index prefix first", {"/A", {1, 2}}, {"/A", {1, 2, 1}}},
        {"indices as numbers", {"/A", {1, 9}}, {"/A", {1, 10}}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.smaller < c.larger) << c.name;
        EXPECT_FALSE(c.larger < c.smaller) << c.name;
        EXPECT_FALSE(c.smaller == c.larger) << c.name;
    }
}

// One address with its four expected texts: last and first path element, the path with indices,
// and the short form.
struct TextCase {
    std::string name;
    WRUIdentifier feld;
    std::string last;
    std::string first;
    std::string indexed;
    std::string kurz;
};

TEST(WRUIdentifierTest, DisplayTexts) {
    const std::int32_t kleinster = std::numeric_limits<std::int32_t>::min();
    // In the indexed path the last element takes the last index, the leading ones take theirs from
    // the front, and elements in between get a star: {1, 2, 3} on /A/B/C/D gives A[1], B[2], C[*],
    // D[3]. The short form uses just the first and last index, so {5} becomes 5.5. A -5 is written
    // as 0 in the indexed path but unchanged in the short form.
    const std::vector<TextCase> cases = {
        {"fewer indices than elements", {"/A/B/C/D", {1, 2, 3}}, "D", "A", "/A[1]/B[2]/C[*]/D[3]",
         "D/1.3"},
        {"one index per element", {"/A/B", {4, 7}}, "B", "A", "/A[4]/B[7]", "B/4.7"},
        {"a single index goes to the last element", {"/A/B/C", {5}}, "C", "A", "/A[*]/B[*]/C[5]",
         "C/5.5"},
        {"not found is written 0", {"/A/B", {-5, -5}}, "B", "A", "/A[0]/B[0]", "B/-5.-5"},
        {"with sub-area", {"/A/B/Kz09", {1, 3}, 5}, "Kz09", "A", "/A[1]/B[*]/Kz09[3]", "Kz09/1.3@5"},
        {"smallest sub-area is written -2", {"/A/B/Kz09", {1, 3}, kleinster}, "Kz09", "A",
         "/A[1]/B[*]/Kz09[3]", "Kz09/1.3@-2"},
        {"a trailing slash ends in an empty element", {"/A/", {1, 2}}, "", "A", "/A[1]/[2]", "/1.2"},
        {"one element has no first element", {"/A", {1}}, "A", "", "/A[1]", "A/1.1"},
        {"no slash at all", {"Kz09", {2}}, "Kz09", "", "Kz09[2]", "Kz09/2.2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lastPathElement(c.feld), c.last) << c.name;
        EXPECT_EQ(firstPathElement(c.feld), c.first) << c.name;
        EXPECT_EQ(indexedPath(c.feld), c.indexed) << c.name;
        EXPECT_EQ(shortFieldText(c.feld), c.kurz) << c.name;
    }
}

// Meta data that answers the field query with a value of the wrong type.
class FalscheMeta : public mirtakrules_51_0::IMetaDatenartVZApp {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    // Returns an int, which getPfadName cannot use as a path, so the query itself succeeds and the
    // failure comes from the type.
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
        return boost::any(42);
    }

private:
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
};

// Turns the outcome into text that can be compared. Only std::runtime_error and its subclasses are
// caught; another exception type escapes and fails the test.
std::string fehlerVon(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

TEST(WRUIdentifierTest, PathsFromUniqueNames) {
    const auto& meta = tarq_pemo_2023::Meta_tarq_pemo_2023::instanz();
    EXPECT_EQ(getPfadName("Kz09", meta), "/Anmeldungssteuern/Steuerfall/Pemo/Kz09");
    // The path found has four elements, and the address gets an index of 1 for each of them.
    EXPECT_EQ(identifierFromUniqueName("Kz09", meta),
              WRUIdentifier("/Anmeldungssteuern/Steuerfall/Pemo/Kz09", {1, 1, 1, 1}));
    // The outer message is followed by the text of the underlying cause, so both parts are fixed
    // here.
    EXPECT_EQ(fehlerVon([&] { getPfadName("Gibtsnicht", meta); }),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Gibtsnicht\" vor: "
              "Meta-Informationen zum Feld \"Gibtsnicht\" koennen nicht geladen werden");
    // rfind with position 0 returns 0 only if the text starts with this prefix; what follows the
    // colon is left open.
    EXPECT_EQ(fehlerVon([] { getPfadName("Kz09", FalscheMeta()); })
                  .rfind("Meta-Informationen zum Feld \"Kz09\" liegen nicht im richtigen Format vor: ", 0),
              0U);
}

}  // namespace
}  // namespace tarq::wru2
