/*
 * Checks how CSV tables are read, cached and used by an enumeration whose codes live in a table.
 * leseCsv() turns text into a map from column name to cells, ladeTabelle() unpacks a compressed
 * record, and ITableCache collects the tables of a record array that ends with kEnde.
 * FormatDefinitionString then takes its codes, display texts and category columns from that cache.
 * The order is therefore packed text, record, cache, format, and the tests declare their objects
 * in that order.
 */
#include "runtime/data/ITableCache.h"

#include "FormatPruefung.h"
#include "runtime/GepackteTabellen.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "TestTabellen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mirtakrules_51_0 {
namespace {

using testtabellen::GepackteTabellen;
using testtabellen::kEnde;

// Compares the whole what() text, and counts a call that returns as a failure. Any std::exception
// is accepted, so the exception's type is not checked here.
void erwarteFehler(const std::function<void()>& aufruf, const std::string& text) {
    try {
        aufruf();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), text);
    }
}

TEST(ITableCache, ReadsCsvCellsTrimmed) {
    // Blanks around names and cells, the \r before a line break and the empty last line all
    // vanish, which leaves 1, 2 under a and x, y under b.
    const Tabelle t = leseCsv("T", "a ; b\n1;x\n 2 ;y\r\n\n");
    EXPECT_EQ(t.at("a"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(t.at("b"), (std::vector<std::string>{"x", "y"}));
    // A header without rows gives an empty map, not a map with empty columns.
    EXPECT_TRUE(leseCsv("T", "a;b\n").empty());
    erwarteFehler([] { leseCsv("T", "a;b\n1;2;3\n"); },
                  "Erroneous csv-file T values 1;2;3 do not correspond to header size 2");
    // A line that holds only \r is not empty: it counts as one value against two columns.
    erwarteFehler([] { leseCsv("T", "a;b\n\r\n"); },
                  "Erroneous csv-file T values \r do not correspond to header size 2");
    // A trailing semicolon opens one more column, with an empty name and an empty cell.
    EXPECT_EQ(leseCsv("T", "a;\n1;\n").at(""), std::vector<std::string>{""});
}

TEST(ITableCache, BuildsEveryTableOnceAndKeepsTheFirstOfAName) {
    GepackteTabellen gepackt;
    const TabellenDeskriptor saetze[] = {gepackt.satz("T", "a\n1\n"), gepackt.satz("T", "a\n2\n"),
                                         gepackt.satz("U", "b\nx\n"), kEnde};
    const ITableCache cache(saetze);
    // The first T record wins, so the cell is 1 and not the 2 of the second record.
    EXPECT_EQ(cache.getTabelle("T").at("a"), std::vector<std::string>{"1"});
    EXPECT_EQ(cache.getTabelle("U").at("b"), std::vector<std::string>{"x"});
    erwarteFehler([&] { cache.getTabelle("V"); }, "invalid map<K, T> key");

    // An array of the end record alone is a valid cache without tables; the lookup fails, not the
    // build.
    const ITableCache leer(&kEnde);
    EXPECT_THROW(leer.getTabelle("T"), std::out_of_range);

    // The duplicate is still read, so its faults still stop the build.
    const TabellenDeskriptor kaputt[] = {gepackt.satz("T", "a\n1\n"), gepackt.satz("T", "a;b\n1\n"), kEnde};
    // The second T has two columns but a row with one cell, which leseCsv() refuses.
    EXPECT_THROW(ITableCache{kaputt}, std::runtime_error);
}

TEST(ITableCache, WrongLengthOrDataFailsTheLoad) {
    GepackteTabellen gepackt;
    TabellenDeskriptor satz = gepackt.satz("T", "a\n1\n");
    // The text is 4 bytes long. With 3 declared, zlib runs out of output room and returns -5
    // (Z_BUF_ERROR); the length in the message still matches, so the return code alone is what
    // fails.
    satz.laenge = 3;
    erwarteFehler([&] { ladeTabelle(satz); }, "-5 != Z_OK || 3 != static_cast<uLongf>(3)");
    // These bytes do not start with a valid zlib header, so unpacking fails whatever the lengths
    // say.
    const unsigned char muell[] = {1, 2, 3, 4};
    const TabellenDeskriptor falsch = {"T", 4, 4, muell};
    EXPECT_THROW(ladeTabelle(falsch), std::runtime_error);
}

// Members are built in declaration order, and each needs the ones above it: gepackt_ makes the
// records, cache_ reads them, and satz_ points at schluessel_.
class TabellenEnumeration : public ::testing::Test {
protected:
    GepackteTabellen gepackt_;
    const TabellenDeskriptor saetze_[4] = {
        gepackt_.satz("Laender", "Land;Land_Display;Land.Kontinent;Zone\n"
                                 "DE;Deutschland;Europa;1\n"
                                 "FR;Frankreich;Europa;1\n"
                                 "DE;Doppelt;Asien;2\n"
                                 "US;Vereinigte Staaten;Amerika;2\n"),
        gepackt_.satz("Kurz", "Code;Code_Display\nA;Alpha\nB;\n"),
        // A repeated column name gives that column two values per row.
        gepackt_.satz("Schief", "Code;Code_Display;Code_Display\nA;Alpha;Beta\n"),
        kEnde};
    const ITableCache cache_{saetze_};
    // The columns that getTabellenWerte() filters by, ended by null.
    const char* const schluessel_[2] = {"Zone", nullptr};
    const TabellenEnumerationFormatParameter satz_ = {"Falsch in $Feld$", "Laender", "Land", schluessel_};
};

TEST_F(TabellenEnumeration, CodesDisplayTextsAndLookups) {
    const FormatDefinitionString f(satz_, cache_);
    // DE stands in two rows but is listed once, with the display text of its first row.
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(f.getMetaInfo("EnumerationWerte")),
              (std::vector<std::string>{"DE", "FR", "US"}));
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(f.getMetaInfo("EnumerationOberflaechenwerte")),
              (std::vector<std::string>{"Deutschland", "Frankreich", "Vereinigte Staaten"}));
    EXPECT_EQ(boost::any_cast<std::string>(f.getMetaInfo("Feldtyp")), "Enumeration");
    EXPECT_EQ(boost::any_cast<int>(f.getMetaInfo("MinLaenge")), 1);
    // The filter looks at every row, so DE belongs to zone 1 and, through its second row, to zone
    // 2 as well.
    EXPECT_EQ(f.getTabellenWerte({"1"}), (std::set<std::string>{"DE", "FR"}));
    EXPECT_EQ(f.getTabellenWerte({"2"}), (std::set<std::string>{"DE", "US"}));
    EXPECT_TRUE(f.getTabellenWerte({"3"}).empty());
    // Kontinent is read from the column Land.Kontinent, again from the first DE row. An unknown
    // code or column gives an empty string, not an exception.
    EXPECT_EQ(f.getKategorieWert("DE", "Kontinent"), "Europa");
    EXPECT_EQ(f.getKategorieWert("XX", "Kontinent"), "");
    EXPECT_EQ(f.getKategorieWert("DE", "Sprache"), "");
    testformat::pruefeTabelle(f, {{"code", "US", "", ""}, {"unknown", "XX", "stringFalschesMuster", "Falsch in $/A/Feld$"}});
    testformat::pruefeTabelle(f, {{"display text", "Frankreich", "", ""}},
                              testformat::einstellungen({{"KonvertiereEnumerationen", "j"}}));
    EXPECT_EQ(f.vergleiche("FR", "DE"), 1);
}

TEST_F(TabellenEnumeration, FaultyTablesFailToBuild) {
    const TabellenEnumerationFormatParameter schief = {"", "Schief", "Code", nullptr};
    erwarteFehler([&] { FormatDefinitionString(schief, cache_); },
                  "Inconsistent table for columns Code and Code_Display");
    const TabellenEnumerationFormatParameter unbekannt = {"", "Fehlt", "Code", nullptr};
    // A missing table and a missing column fail with the same text, so the message does not tell
    // which one it was.
    erwarteFehler([&] { FormatDefinitionString(unbekannt, cache_); }, "invalid map<K, T> key");
    const TabellenEnumerationFormatParameter spalte = {"", "Kurz", "Nix", nullptr};
    erwarteFehler([&] { FormatDefinitionString(spalte, cache_); }, "invalid map<K, T> key");
}

TEST(TabellenEnumerationFabrik, NeedsTheMetadataTableCache) {
    const DatenartDeskriptor deskriptor = testtabellen::deskriptor(false);
    MetaDatenartVZApp ohneCache(deskriptor, testtabellen::kFeldTabelle, testtabellen::kContainer, nullptr);
    const TabellenEnumerationFormatParameter satz = {"", "T", "a", nullptr};
    // The record holds only table and column names, so this type code needs the metadata's cache;
    // without one the factory throws, where an unknown code gives null.
    EXPECT_THROW(erzeugeFormatDefinition(FORMAT_TABELLEN_ENUMERATION, &satz, &ohneCache), std::runtime_error);

    GepackteTabellen gepackt;
    const TabellenDeskriptor saetze[] = {gepackt.satz("T", "a\n1\n"), kEnde};
    ITableCache cache(saetze);
    MetaDatenartVZApp mitCache(deskriptor, testtabellen::kFeldTabelle, testtabellen::kContainer, &cache);
    const std::unique_ptr<IFormatDefinition> f(
        erzeugeFormatDefinition(FORMAT_TABELLEN_ENUMERATION, &satz, &mitCache));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTyp(), 1);
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(f->getMetaInfo("EnumerationWerte")),
              std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace mirtakrules_51_0
