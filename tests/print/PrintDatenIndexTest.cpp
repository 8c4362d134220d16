// Building the print view renumbers the occurrences of containers with index
// fields in the order of their index values and supplies default index values.
// A small hand-written data type carries one container per kind of index field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "print/PrintDaten.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaTabellen.h"

namespace tarq::pemo {
namespace {

using namespace mirtakrules_51_0;
using wru2::WRUIdentifier;

// The third entry names the index field relative to its container, such as Art for /R/Pos. /R has
// none and therefore keeps its numbering. The table is passed on without a size, so the null row
// has to stay last.
const ContainerSatz kContainer[] = {
    {"/R", 1, "", -1, "", nullptr},
    {"/R/Pos", 5, "Art", -1, "", nullptr},
    {"/R/Zeile", 5, "Nr", -1, "", nullptr},
    {"/R/Text", 5, "Key", -1, "", nullptr},
    {"/R/Frei", 5, "Code", -1, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};
// The order of the keys decides the numbering: A is 1, B is 2 and C is 3. The texts below run
// parallel to the keys, and both lists end with a null pointer.
const char* const kArtWerte[] = {"A", "B", "C", nullptr};
const char* const kArtTexte[] = {"Anton", "Berta", "Caesar", nullptr};
// The last entry is the value given to an occurrence that lacks its index field. It has to be one
// of the keys, as its place in the list becomes the occurrence number.
const EnumerationFormatParameter kArt = {"", kArtWerte, kArtTexte, nullptr, nullptr, "B"};
// The open enumeration shares the key list, but its test also uses "Z", which is not in it.
const NichtAbgeschlosseneEnumerationFormatParameter kCode = {10, kArtWerte};
const ZahlFormatParameter kZahl = {true, true, false, 11, -1, -1, -1, 1, 15, 15, false, "", ""};
const StringFormatParameter kText = {-1, 40, 1, 40, "", "", false, false};

// The second member gets the path without its leading slash, so every path passed in has to begin
// with one.
constexpr FeldSatz feld(std::int32_t nr, const char* pfad, std::int32_t typ, const void* format,
                        std::int32_t usbEbene = -1) {
    return {nr, pfad + 1, pfad, 1, typ, format, "", "", "", "", false, false, nullptr, false, usbEbene,
            0, nullptr, 0, nullptr, "", nullptr};
}
// The numbers run from 0 in step with the rows. /R/Zeile/Wert is the one field with a level for
// its sub-area, which the number index test relies on. The null row ends the table.
const FeldSatz kFelder[] = {
    feld(0, "/R/Pos/Art", FORMAT_ENUMERATION, &kArt),
    feld(1, "/R/Pos/Betrag", FORMAT_ZAHL, &kZahl),
    feld(2, "/R/Zeile/Nr", FORMAT_ZAHL, &kZahl),
    feld(3, "/R/Zeile/Wert", FORMAT_STRING, &kText, 1),
    feld(4, "/R/Text/Key", FORMAT_STRING, &kText),
    feld(5, "/R/Text/Inhalt", FORMAT_STRING, &kText),
    feld(6, "/R/Frei/Code", FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION, &kCode),
    feld(7, "/R/Frei/Inhalt", FORMAT_STRING, &kText),
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, false, false, nullptr, false, 0,
     0, nullptr, 0, nullptr, nullptr, nullptr},
};
const FeldSatz* const kFeldTabelle[] = {kFelder, nullptr};
const DatenartDeskriptor kDeskriptor = {"51.0.0", '.',  "Index", 2023, 2023, "1", "tarq", "1.0", "", true,
                                        true,     "R", "2.0",   "urn:index", "1", "urn:anhang", true, nullptr};

// Supplies metadata and nothing else: checkAll leaves the result untouched and getWert answers
// with an empty boost::any. The metadata pointer leads into this object, so it has to live as long
// as a view uses it.
class Validator : public IWRValidator {
public:
    void checkAll(IDaten&, const ApplikationsBedingungen&, IErgebnis&, const ValidierungsModus&, ILogger&) override {}
    IMetaDatenartVZApp* getMetaDatenartVZApp() override { return &meta_; }
    boost::any getWert(const std::string&) override { return {}; }

private:
    MetaDatenartVZApp meta_{kDeskriptor, kFeldTabelle, kContainer, nullptr};
};

class PrintDatenIndexTest : public ::testing::Test {
protected:
    // Takes one index per path level: "/R/Zeile/Nr" with {1, 2, 1} means the second Zeile within
    // the first R.
    void setze(const std::string& pfad, std::vector<std::int32_t> indizes, const std::string& wert) {
        const WRUIdentifier adresse(pfad, std::move(indizes));
        block_.addWert(&adresse, wert);
    }
    // The sub-area is part of the address that is looked up, so a field with a mapped one is found
    // only when its number is passed too.
    std::string wert(const std::string& pfad, std::vector<std::int32_t> indizes, std::int32_t usb = -2) const {
        const WRUIdentifier adresse(pfad, std::move(indizes), usb);
        return block_.getWert(&adresse);
    }
    // The renumbering happens in the constructor and changes block_ itself, so the temporary view
    // can be dropped at once and the tests read the result from the block.
    void bereite() { PrintDaten(block_, 0, 1, &validator_, nullptr, "x.pdf", nullptr); }

    Validator validator_;
    wru2::WRUDaten block_{""};
};

// C is the third key, so its occurrence moves from 1 to 3, and A moves from 2 to 1. Betrag has to
// follow the Art of its own occurrence. B does not occur, and number 2 stays free instead of being
// closed up.
TEST_F(PrintDatenIndexTest, EnumerationIndexNumbersOccurrencesByTheKeyList) {
    setze("/R/Pos/Art", {1, 1, 1}, "C");
    setze("/R/Pos/Betrag", {1, 1, 1}, "30");
    setze("/R/Pos/Art", {1, 2, 1}, "A");
    setze("/R/Pos/Betrag", {1, 2, 1}, "10");
    bereite();
    EXPECT_EQ(wert("/R/Pos/Art", {1, 1, 1}), "A");
    EXPECT_EQ(wert("/R/Pos/Betrag", {1, 1, 1}), "10");
    EXPECT_EQ(wert("/R/Pos/Art", {1, 3, 1}), "C");
    EXPECT_EQ(wert("/R/Pos/Betrag", {1, 3, 1}), "30");
    // Four values went in and four remain: nothing is left behind at an old address, and no
    // default is made up for the free number 2.
    EXPECT_EQ(block_.getWerte().size(), 4u);
}

TEST_F(PrintDatenIndexTest, AnOccurrenceWithoutItsIndexFieldGetsTheDefaultValue) {
    // Only the amount is given, so Art has to be added before the occurrence can be numbered; its
    // old number 4 plays no part in the result.
    setze("/R/Pos/Betrag", {1, 4, 1}, "40");
    bereite();
    // The default "B" is the second key, so the occurrence becomes the second.
    EXPECT_EQ(wert("/R/Pos/Art", {1, 2, 1}), "B");
    EXPECT_EQ(wert("/R/Pos/Betrag", {1, 2, 1}), "40");
}

// Sorted as text, "10" would come before "9"; as numbers, 9 comes first.
TEST_F(PrintDatenIndexTest, NumberIndexSortsNumericallyAndRepeatsKeepTheirFirstNumber) {
    setze("/R/Zeile/Nr", {1, 1, 1}, "10");
    setze("/R/Zeile/Wert", {1, 1, 1}, "zehn");
    setze("/R/Zeile/Nr", {1, 2, 1}, "9");
    setze("/R/Zeile/Wert", {1, 2, 1}, "neun");
    setze("/R/Zeile/Nr", {1, 3, 1}, "10");
    bereite();
    // 9 -> 1 and both tens -> 2: the second ten meets an address already taken.
    // Wert maps its sub-area from the index value.
    EXPECT_EQ(wert("/R/Zeile/Nr", {1, 1, 1}), "9");
    EXPECT_EQ(wert("/R/Zeile/Wert", {1, 1, 1}, 9), "neun");
    EXPECT_EQ(wert("/R/Zeile/Nr", {1, 2, 1}), "10");
    EXPECT_EQ(wert("/R/Zeile/Wert", {1, 2, 1}, 10), "zehn");
    // Five values went in. The Nr of the third occurrence also maps to number 2, where the first
    // ten already stands, so it is dropped and four remain.
    EXPECT_EQ(block_.getWerte().size(), 4u);
}

// Unlike the number index, repeats take up numbers here: two a's precede b, so b gets 3 and number
// 2 stays empty. Both a's map to 1, and since the first of them has no Inhalt, the text of the
// second one lands there.
TEST_F(PrintDatenIndexTest, TextIndexSortsByBytesAndCountsRepeatsAlong) {
    setze("/R/Text/Key", {1, 1, 1}, "b");
    setze("/R/Text/Inhalt", {1, 1, 1}, "zweites b");
    setze("/R/Text/Key", {1, 2, 1}, "a");
    setze("/R/Text/Key", {1, 3, 1}, "a");
    setze("/R/Text/Inhalt", {1, 3, 1}, "zweites a");
    bereite();
    // a, a, b: a -> 1, b -> 3.
    EXPECT_EQ(wert("/R/Text/Key", {1, 1, 1}), "a");
    EXPECT_EQ(wert("/R/Text/Inhalt", {1, 1, 1}), "zweites a");
    EXPECT_EQ(wert("/R/Text/Key", {1, 3, 1}), "b");
    EXPECT_EQ(wert("/R/Text/Inhalt", {1, 3, 1}), "zweites b");
}

// References are kept by address, so they have to be moved along with the renumbering. C goes from
// 1 to 3 and takes "R-C" with it. Address 1 then belongs to A, which never had a reference and
// must not inherit one.
TEST_F(PrintDatenIndexTest, ReceiptReferencesMoveWithTheirValues) {
    setze("/R/Pos/Art", {1, 1, 1}, "C");
    setze("/R/Pos/Art", {1, 2, 1}, "A");
    const WRUIdentifier alt("/R/Pos/Art", {1, 1, 1});
    block_.getKoluDaten().setKoluId("K1");
    block_.getKoluDaten().setReferenzId(&alt, "R-C");
    bereite();
    const WRUIdentifier neu("/R/Pos/Art", {1, 3, 1});
    EXPECT_EQ(block_.getKoluDaten().getReferenzId(&neu), "R-C");
    EXPECT_EQ(block_.getKoluDaten().getReferenzId(&alt), "");
    EXPECT_EQ(block_.getKoluDaten().getKoluId(), "K1");
}

// A number index has to be converted before it can be sorted, and "zehn" cannot be.
// boost::bad_lexical_cast derives from std::bad_cast, so the expectation would accept it as well.
TEST_F(PrintDatenIndexTest, FailuresWhileThePrintIsPreparedReachTheCaller) {
    setze("/R/Zeile/Nr", {1, 1, 1}, "zehn");
    EXPECT_THROW(bereite(), std::bad_cast);
}

// "Z" has no place in the key list, so the numbers come from sorting the values present: A is 1
// and Z is 2.
TEST_F(PrintDatenIndexTest, AnOpenEnumerationIndexSortsItsValues) {
    setze("/R/Frei/Code", {1, 1, 1}, "Z");
    setze("/R/Frei/Code", {1, 2, 1}, "A");
    bereite();
    EXPECT_EQ(wert("/R/Frei/Code", {1, 1, 1}), "A");
    EXPECT_EQ(wert("/R/Frei/Code", {1, 2, 1}), "Z");
}

}  // namespace
}  // namespace tarq::pemo
