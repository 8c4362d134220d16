/*
 * Checks the constant rule tables against the metadata and against each other, without running a
 * rule. Report field ids are resolved to paths through meta(), and elternPfad and ebenen derive
 * from these the rule path and depth that a row has to carry. The adviser and employer tables are
 * compared row by row, so both must keep the same order. The last test gathers the ids of the
 * three tables and looks for repeats.
 */
#include "generated/rules/RegelTabelle.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/data/IMetaDataValidierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace tarq_pemo_2023 {
namespace {

const mirtakrules_51_0::IMetaDataValidierung& meta() {
    return *Meta_tarq_pemo_2023::instanz().getMetaDataValidierung();
}

// Cuts off the last step: "/Anmeldungssteuern/Erstellungsdatum" becomes "/Anmeldungssteuern". A
// text without a slash comes back whole.
std::string elternPfad(const std::string& pfad) { return pfad.substr(0, pfad.rfind('/')); }

// Paths start with a slash, so the number of slashes is the depth:
// "/Anmeldungssteuern/DatenLieferant/Name" gives 3.
std::int32_t ebenen(const std::string& pfad) {
    return static_cast<std::int32_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

bool istFehlerId(const std::string& id) {
    // The character is taken as unsigned char because isdigit is undefined for negative values
    // other than EOF.
    return id.size() == 9 && std::all_of(id.begin(), id.end(), [](unsigned char z) { return std::isdigit(z); });
}

// A rule's path is the report field's container and the rule name; ids never repeat.
TEST(RegelTabelle, PflichtfeldRegelnBerichtenAmEigenenFeld) {
    const char* namen[] = {"Erstellungsdatum_Pflichtfeld", "Name_Pflichtfeld", "Strasse_Pflichtfeld",
                           "PLZ_Pflichtfeld", "Ort_Pflichtfeld"};
    // Must hold before the loop, which steps through namen by the number of rows; the names are
    // also expected in table order.
    ASSERT_EQ(pflichtfeldRegeln().size(), 5u);
    std::size_t i = 0;
    for (const PflichtfeldRegel& regel : pflichtfeldRegeln()) {
        SCOPED_TRACE(regel.kopf.name);
        EXPECT_STREQ(regel.kopf.name, namen[i++]);
        const std::string& feldPfad = meta().getPfadName(regel.kopf.meldeFeld);
        EXPECT_EQ(ebenen(feldPfad), regel.ebenen);
        // For the field .../DatenLieferant/Name the rule path is
        // .../DatenLieferant/Name_Pflichtfeld: the field's own name is replaced, its container
        // stays.
        EXPECT_EQ(std::string(regel.kopf.pfad), elternPfad(feldPfad) + "/" + regel.kopf.name);
        EXPECT_EQ(regel.kopf.schweregrad, 0);
        EXPECT_TRUE(istFehlerId(regel.kopf.fehlerId));
    }
}

// Every element's field id names that element in its own block, four levels deep.
TEST(RegelTabelle, ParteiFeldIdsLiegenImBlock) {
    // The position in this list is the index into feldIds, so both have to keep the same order.
    const char* elemente[] = {"Bezeichnung", "Name", "Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ",
                              "Ort", "AuslandsPLZ", "Land", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"};
    for (const Partei* partei : {&berater(), &unternehmer()}) {
        EXPECT_TRUE(meta().istContainer(partei->pfad));
        for (std::size_t e = 0; e < kAnzahlElemente; ++e) {
            SCOPED_TRACE(partei->feldIds[e]);
            EXPECT_EQ(meta().getPfadName(partei->feldIds[e]), std::string(partei->pfad) + "/" + elemente[e]);
        }
    }
}

// The employer rows are the adviser rows with the party renamed; report fields are
// the block's own, hint rules run with severity 1.
TEST(RegelTabelle, UnternehmerRegelnSindZwillingeDerBeraterRegeln) {
    ASSERT_EQ(beraterRegeln().size(), kAnzahlAdressRegeln);
    ASSERT_EQ(unternehmerRegeln().size(), kAnzahlAdressRegeln);
    const auto ersetze = [](std::string text, const std::string& alt, const std::string& neu) {
        // The search goes on behind the inserted text, so a replacement is not searched again. alt
        // must not be empty, since an empty text is found at each position and the loop would not
        // end.
        for (std::size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size())) {
            text.replace(p, alt.size(), neu);
        }
        return text;
    };
    for (std::size_t r = 0; r < kAnzahlAdressRegeln; ++r) {
        const RegelKopf& b = beraterRegeln()[r];
        const RegelKopf& u = unternehmerRegeln()[r];
        SCOPED_TRACE(b.name);
        EXPECT_EQ(std::string(u.name), ersetze(b.name, "Berater", "Unternehmer"));
        EXPECT_EQ(std::string(b.pfad), std::string(berater().pfad) + "/" + b.name);
        EXPECT_EQ(std::string(u.pfad), std::string(unternehmer().pfad) + "/" + u.name);
        EXPECT_EQ(std::string(u.meldung), ersetze(b.meldung, "Berater", "Unternehmer"));
        EXPECT_EQ(b.schweregrad, u.schweregrad);
        // The enumerator's value is used as row index, so it has to match the row's place in the
        // table.
        EXPECT_EQ(b.schweregrad, r == static_cast<std::size_t>(AdressRegel::StrHausnummer) ? 1 : 0);
        EXPECT_EQ(elternPfad(meta().getPfadName(b.meldeFeld)), berater().pfad);
        EXPECT_EQ(elternPfad(meta().getPfadName(u.meldeFeld)), unternehmer().pfad);
        // The distance is the same in each pair, for example 150085163 and 150085184. Nine digits
        // starting with 1 fit into a long on the usual platforms, even where it has 32 bits.
        EXPECT_EQ(std::strtol(u.fehlerId, nullptr, 10) - std::strtol(b.fehlerId, nullptr, 10), 21);
    }
}

TEST(RegelTabelle, FehlerIdsSindEindeutig) {
    std::set<std::string> ids;
    std::size_t anzahl = 0;
    for (const PflichtfeldRegel& regel : pflichtfeldRegeln()) {
        ids.insert(regel.kopf.fehlerId);
        ++anzahl;
    }
    for (const auto regeln : {beraterRegeln(), unternehmerRegeln()}) {
        for (const RegelKopf& kopf : regeln) {
            EXPECT_TRUE(istFehlerId(kopf.fehlerId)) << kopf.name;
            // The set holds strings, so ids are compared by their text and not by pointer. A
            // repeated id raises anzahl but not the size of the set.
            ids.insert(kopf.fehlerId);
            ++anzahl;
        }
    }
    EXPECT_EQ(ids.size(), anzahl);
    // 5 mandatory rules plus 2 times 11 address rules. Without this check, empty tables would also
    // pass as unique.
    EXPECT_EQ(anzahl, 27u);
}

}  // namespace
}  // namespace tarq_pemo_2023
