/*
 * Checks the metadata of one data type from two sides: the raw record tables, and the keyed
 * lookups of the singleton built over them. Small helpers fetch a field by name and cast the
 * answer to the expected type, so an unknown name or a wrong type ends a test with an exception.
 * Expected counts, lengths and texts are written out as fixed values, so a change to the tables
 * needs a matching change here. The tests only read the shared singleton and depend on no order
 * among themselves.
 */
#include "generated/Meta_tarq_pemo_2023.h"
#include "generated/Namespaces.h"
#include "generated/Tabellen.h"

#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/UngueltigeDarstellungsInformationException.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/TrieNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarq_pemo_2023 {
namespace {

using mirtakrules_51_0::IMetaContainer;
using mirtakrules_51_0::IMetaFeld;

// any_cast needs the exact stored type and throws boost::bad_any_cast otherwise, so T is part of
// what a test checks: a value stored as long does not pass as int.
template <class T>
T wert(const mirtakrules_51_0::IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<T>(entity.getWert(schluessel));
}

const Meta_tarq_pemo_2023& meta() { return Meta_tarq_pemo_2023::instanz(); }

// Takes a unique name such as Kz42 or a full path. A null answer becomes an exception, so a
// misspelt name fails the test instead of being dereferenced.
const IMetaFeld& feld(const std::string& name) {
    const auto* f = boost::any_cast<const IMetaFeld*>(meta().getWertParams("MetaFeld", {name}));
    if (f == nullptr) {
        throw std::invalid_argument("no field " + name);
    }
    return *f;
}

TEST(TabellenTest, CountsAndOrderOfTheTables) {
    std::size_t container = 0;
    // The table ends with a record whose path is null, which is not counted.
    while (CONTAINER[container].pfad != nullptr) {
        ++container;
    }
    EXPECT_EQ(container, 8u);
    ASSERT_EQ(FELDTABELLE[0], FELDER);
    EXPECT_EQ(FELDTABELLE[1], nullptr);
    std::size_t felder = 0;
    while (FELDER[felder].pfadName != nullptr) {
        // Each record carries its own position: the first has 0 and the last 126.
        EXPECT_EQ(FELDER[felder].validierung, static_cast<std::int32_t>(felder));
        ++felder;
    }
    EXPECT_EQ(felder, 127u);
    std::map<std::int32_t, int> nachTyp;
    int mitKennzahl = 0;
    for (std::size_t i = 0; i < felder; ++i) {
        ++nachTyp[FELDER[i].formatTyp];
        mitKennzahl += FELDER[i].sbKzAnzahl == 1 ? 1 : 0;
        // The format is found by address, not by content: each field must point at the parameters
        // of an entry in FORMATE. The types must agree too, because the parameters are cast to a
        // class that fits the type when they are read.
        const auto* format = std::find_if(std::begin(FORMATE), std::end(FORMATE),
                                          [&](const FormatVerweis& f) { return f.daten == FELDER[i].formatDaten; });
        // Has to be an ASSERT, since the next check dereferences the iterator.
        ASSERT_NE(format, std::end(FORMATE)) << FELDER[i].uniqueName;
        EXPECT_EQ(format->typ, FELDER[i].formatTyp) << FELDER[i].uniqueName;
    }
    // The counts add up to the 127 fields: 67 + 52 + 2 + 4 + 1 + 1.
    EXPECT_EQ(nachTyp, (std::map<std::int32_t, int>{{0, 67}, {1, 52}, {2, 2}, {4, 4}, {6, 1}, {7, 1}}));
    EXPECT_EQ(mitKennzahl, 31);
    EXPECT_EQ(std::size(FORMATE), 26u);
    EXPECT_EQ(std::size(ERLAUBTE_ZEICHEN), 188u);
    EXPECT_TRUE(std::is_sorted(std::begin(ERLAUBTE_ZEICHEN), std::end(ERLAUBTE_ZEICHEN)));
}

TEST(Meta_tarq_pemo_2023Test, DataTypeKeys) {
    EXPECT_EQ(meta().getName(), "tarq_Pemo_2023_51.0.0");
    EXPECT_EQ(meta().getSchluessel().size(), 23u);
    EXPECT_EQ(wert<std::string>(meta(), "VZ"), "2023");
    EXPECT_EQ(wert<std::string>(meta(), "Datenart"), "Pemo");
    EXPECT_EQ(wert<std::string>(meta(), "AppVersion"), "2023");
    EXPECT_EQ(wert<std::string>(meta(), "Version"), "4.0");
    EXPECT_EQ(wert<char>(meta(), "Dezimaltrenner"), '.');
    EXPECT_TRUE(wert<bool>(meta(), "A12DV"));
    EXPECT_FALSE(wert<bool>(meta(), "IndexFields"));
    EXPECT_EQ(wert<std::string>(meta(), "DVLNamespace"), PEMO_NAMESPACE);
    EXPECT_EQ(wert<std::string>(meta(), "AnhaengeNamespace"), ANHAENGE_NAMESPACE);
    EXPECT_EQ(wert<std::string>(meta(), "qXMLRootElementName"), "Anmeldungssteuern");
    // The lookup answers this annotation name with an empty boost::any instead of throwing.
    EXPECT_TRUE(meta().getWertParams("Annotation", {std::string("_Cpp_point_colon_instead_substitute")}).empty());
    const auto top = wert<std::vector<const IMetaContainer*>>(meta(), "ContainerListe");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(wert<std::string>(*top[0], "PfadName"), "/Anmeldungssteuern");
}

TEST(Meta_tarq_pemo_2023Test, EveryFieldAnswersItsRecordAndLimits) {
    const auto& v = *meta().getMetaDataValidierung();
    EXPECT_TRUE(v.getUsbIndexFelder().empty());
    EXPECT_FALSE(v.istHModell());
    EXPECT_EQ(v.getVZJahr(), 2023);
    for (std::size_t i = 0; i < ANZAHL_FELDER; ++i) {
        const auto& satz = FELDER[i];
        const IMetaFeld& f = feld(satz.pfadName);
        // Compares addresses: path and unique name must lead to the same object, not just to equal
        // ones.
        EXPECT_EQ(&f, &feld(satz.uniqueName));
        EXPECT_EQ(wert<std::string>(f, "UniqueName"), satz.uniqueName);
        EXPECT_EQ(wert<int>(f, "Validierung"), static_cast<int>(i));
        EXPECT_EQ(wert<std::string>(f, "VordruckZeilennummer"), satz.vordruckZeilennummer);
        const std::string pfad = satz.pfadName;
        // Each level of a path starts with a slash, so counting slashes gives the depth.
        // /Anmeldungssteuern/Steuerfall/Pemo/Jahr has four, and its expected maxima are {1, 1, 1,
        // 1}.
        const auto ebenen = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
        // The parentheses matter: they make a vector of that many ones, while braces would mean a
        // list of the two numbers.
        EXPECT_EQ(wert<std::vector<long>>(f, "MaxIndices"), std::vector<long>(ebenen, 1)) << pfad;
        EXPECT_EQ(v.getMaxUSB(satz.uniqueName), -2);
        EXPECT_EQ(v.getUSBWert(satz.uniqueName), 1);
        EXPECT_FALSE(wert<std::string>(f, "Feldtyp").empty()) << pfad;
    }
    for (std::size_t i = 0; i < ANZAHL_CONTAINER; ++i) {
        EXPECT_EQ(v.getMaxUSB(CONTAINER[i].pfad), -2);
        const std::string pfad = CONTAINER[i].pfad;
        EXPECT_EQ(v.getContainerMaxIndices(pfad),
                  std::vector<long>(static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/')), 1));
    }
}

TEST(Meta_tarq_pemo_2023Test, FormatsOfTheFields) {
    struct Fall {
        const char* feld;
        const char* feldtyp;
        int minLaenge;
        int maxLaenge;
    };
    // A number after the underscore tells apart fields whose paths end in the same name, and their
    // formats can differ: PLZ_0 takes 1 to 12 characters, PLZ_1 exactly 5. Kz42 needs at least 4
    // because of its two decimals, as in 1.00.
    const std::vector<Fall> faelle = {
        {"Name_0", "String", 1, 45},       {"PLZ_0", "String", 1, 12},     {"PLZ_1", "String", 5, 5},
        {"Hausnummer_1", "String", 1, 9},  {"Kz09", "String", 5, 95},      {"Kz91", "String", 9, 9},
        {"Kz23_Begruendung", "String", 1, 180}, {"Transferaufgabe", "String", 1, 89},
        {"Zeitraum", "Enumeration", 2, 2}, {"Steuernummer", "Steuernummer", 13, 13},
        {"Kz42", "GeldBetragMitCent", 4, 15}, {"Kz86", "Zahl", 1, 7},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(wert<std::string>(feld(fall.feld), "Feldtyp"), fall.feldtyp) << fall.feld;
        EXPECT_EQ(wert<int>(feld(fall.feld), "MinLaenge"), fall.minLaenge) << fall.feld;
        EXPECT_EQ(wert<int>(feld(fall.feld), "MaxLaenge"), fall.maxLaenge) << fall.feld;
    }
    EXPECT_EQ(wert<std::string>(feld("Erstellungsdatum"), "Format"), "JJJJMMTT");  // as the date format publishes it
    EXPECT_EQ(wert<std::string>(feld("Jahr"), "Format"), "JJJJ");
    EXPECT_EQ(wert<int>(feld("Kz42"), "Nachkommastellen"), 2);
    EXPECT_EQ(wert<int>(feld("Kz90"), "Nachkommastellen"), 0);
    for (const char* ja : {"Kz10", "Kz23", "Kz26", "Kz29"}) {
        EXPECT_EQ(wert<std::string>(feld(ja), "Feldtyp"), "Ja") << ja;
        EXPECT_EQ(wert<std::string>(feld(ja), "WertWahr"), "1") << ja;
    }
    // Twelve months, one yearly value and four quarters make 17 entries. The display texts below
    // have the same order, so index 2 is 03 and März, and index 16 is 44 and the fourth quarter.
    const auto werte = wert<std::vector<std::string>>(feld("Zeitraum"), "EnumerationWerte");
    EXPECT_EQ(werte, (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                                               "12", "19", "41", "42", "43", "44"}));
    const auto texte = wert<std::vector<std::string>>(feld("Zeitraum"), "EnumerationOberflaechenwerte");
    ASSERT_EQ(texte.size(), 17u);
    EXPECT_EQ(texte[2], "März");
    EXPECT_EQ(texte[16], "IV. Kalendervierteljahr");
    EXPECT_EQ(wert<std::string>(feld("Zeitraum"), "Fehlertext"),
              "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei "
              "monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe bzw. 19 bei jährlicher Abgabe.");
    // Both entries are addressed by fixed position, so an entry inserted before them shifts the
    // index. The static_cast checks nothing: the entry must really be a string format.
    const auto& kz09 = *static_cast<const mirtakrules_51_0::StringFormatParameter*>(FORMATE[19].daten);
    // Five digits alone give the minimum length of 5. The long form adds five stars, which leaves
    // 85 of the 95 permitted characters for the five free parts together, although the pattern
    // alone would let each part have 85.
    EXPECT_STREQ(kz09.muster, "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})");
    EXPECT_STREQ(static_cast<const mirtakrules_51_0::StringFormatParameter*>(FORMATE[9].daten)->muster, "\\d+");
}

TEST(Meta_tarq_pemo_2023Test, DateLengthsFollowTheDisplaySettings) {
    mirtakrules_51_0::DarstellungsInformation deutsch;
    deutsch.set("DatumTrenner", ".");
    deutsch.set("DatumBereichTrenner", "-");
    deutsch.set("DatumReihenfolge", "TMJ");
    auto laenge = [](const char* name, const char* schluessel, const mirtakrules_51_0::DarstellungsInformation& d) {
        return boost::any_cast<int>(feld(name).getWertParams(schluessel, {d}));
    };
    // Two digits for the day, two for the month, four for the year and two separators make 10, as
    // in 31.01.2023. Without settings the 8 digits of JJJJMMTT remain, and a lone year has no
    // separator to add.
    EXPECT_EQ(laenge("Erstellungsdatum", "MaxLaenge", deutsch), 10);
    EXPECT_EQ(laenge("Erstellungsdatum", "MinLaenge", deutsch), 10);
    EXPECT_EQ(laenge("Erstellungsdatum", "MaxLaenge", {}), 8);
    EXPECT_EQ(laenge("Jahr", "MaxLaenge", deutsch), 4);
    // Only the separator is set. Incomplete settings are refused, not filled up with defaults,
    // whereas having none at all is accepted above.
    mirtakrules_51_0::DarstellungsInformation halb;
    halb.set("DatumTrenner", ".");
    EXPECT_THROW(laenge("Erstellungsdatum", "MaxLaenge", halb), mirtakrules_51_0::UngueltigeDarstellungsInformationException);
}

TEST(Meta_tarq_pemo_2023Test, HoldsThePayloadReaderAndWriter) {
    EXPECT_NE(wert<const mirtakrules_51_0::IXMLReader*>(meta(), "XMLReader"), nullptr);
    EXPECT_NE(wert<const mirtakrules_51_0::IXMLWriter*>(meta(), "XMLWriter"), nullptr);
}

TEST(Meta_tarq_pemo_2023Test, MarksLineNumbersAndKeyFigures) {
    EXPECT_EQ(wert<std::string>(feld("Transferaufgabe"), "EingefuegtKennzeichen"), "J");
    EXPECT_EQ(wert<std::string>(feld("Kz10"), "EingefuegtKennzeichen"), "S");
    EXPECT_EQ(wert<std::string>(feld("Kz43"), "VordruckZeilennummer"), "20a");
    EXPECT_EQ(wert<std::string>(feld("/Anmeldungssteuern/Steuerfall/Mandant/Name"), "UniqueName"), "Name_2");
    EXPECT_EQ(feld("Kz09").getSbKz({1, 1, 1, 1}, ""), "11");
    EXPECT_EQ(feld("Kz09").getSbKzZusatz({1, 1, 1, 1}, ""), "9");
    EXPECT_EQ(feld("Kz91").getSbKzZusatz({1, 1, 1, 1}, ""), "91");
    // Where there is no key figure the answer is an empty string, not an exception. The same goes
    // for the index 2 in the next line, which lies beyond the field's maximum of 1.
    EXPECT_EQ(feld("Kz42_Vorjahr").getSbKz({1, 1, 1, 1}, ""), "");
    EXPECT_EQ(feld("Kz09").getSbKz({1, 1, 1, 2}, ""), "");
}

TEST(Meta_tarq_pemo_2023Test, PermittedCharacters) {
    const auto& v = *meta().getMetaDataValidierung();
    EXPECT_EQ(v.getIdMenge().size(), 188u);
    // Chosen at the edges of the permitted ranges: 126 is in and 127 out, 161 in and 160 out, 8364
    // in and 8363 out. Values such as 164 and 173 check the gaps within a range.
    for (int erlaubt : {10, 13, 32, 126, 161, 255, 338, 382, 8364}) {
        EXPECT_EQ(v.getIdMenge().count(erlaubt), 1u) << erlaubt;
    }
    for (int verboten : {9, 127, 160, 164, 166, 173, 180, 184, 190, 8363}) {
        EXPECT_EQ(v.getIdMenge().count(verboten), 0u) << verboten;
    }
    EXPECT_TRUE(v.getIndexTrie().getKinder().empty());
}

}  // namespace
}  // namespace tarq_pemo_2023
