/*
 * Checks the metadata of one test data type, built from a descriptor, a field table and a
 * container table, through its two ways of answering. The metadata object answers by text key with
 * a boost::any, which the caller casts to the exact stored type and which is empty where a value
 * is not set. The validation view answers through typed methods, and one test compares both for
 * every known name. The fixture builds its metadata with A12DV off and without a table cache;
 * tests that need other flags or tables build their own.
 */
#include "TestTabellen.h"

#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaDatenZugriff.h"
#include "runtime/data/MetaFeld.h"
#include "runtime/data/TrieNode.h"
#include "runtime/data/SchluesselNichtDefiniertException.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

using namespace testtabellen;
using Annotationen = std::map<std::string, std::string>;

// The cast needs the exact stored type, so T is part of what a test expects: reading a long as
// int, or reading an empty value, throws bad_any_cast.
template <class T>
T wert(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<T>(entity.getWert(schluessel));
}

// Compares the whole message, not just the exception's type. The name in fall goes into each
// failure, because the helper is also called from loops over tables.
void erwarteFehler(const std::function<void()>& aufruf, const std::string& text, const char* fall) {
    try {
        aufruf();
        ADD_FAILURE() << fall << ": no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), text) << fall;
    }
}

class MetaDatenartVZAppTest : public ::testing::Test {
protected:
    const DatenartDeskriptor deskriptor_ = deskriptor(false);
    // The null stands for the table cache, which is why getTableCache() is expected to throw
    // further down.
    MetaDatenartVZApp meta_{deskriptor_, kFeldTabelle, kContainer, nullptr};

    // Takes a path or a unique name, as the MetaFeld key does. That key answers an unknown name
    // with a null pointer inside the any, so the cast succeeds and the null has to be caught here,
    // before a test dereferences it.
    const IMetaFeld& feld(const std::string& name) const {
        const auto* f = boost::any_cast<const IMetaFeld*>(meta_.getWertParams("MetaFeld", {name}));
        if (f == nullptr) {
            throw std::invalid_argument("test table has no field " + name);
        }
        return *f;
    }
    // Like feld(), but containers are found by their path only in these tests; an unknown path
    // throws instead of giving a null reference.
    const IMetaContainer& container(const std::string& pfad) const {
        const auto* c = boost::any_cast<const IMetaContainer*>(meta_.getWertParams("MetaContainer", {pfad}));
        if (c == nullptr) {
            throw std::invalid_argument("test table has no container " + pfad);
        }
        return *c;
    }
    const IMetaDataValidierung& sicht() const { return *meta_.getMetaDataValidierung(); }
};

TEST_F(MetaDatenartVZAppTest, DataTypeKeysAndName) {
    EXPECT_EQ(meta_.getName(), "tarq_Test_2023_51.0.0");
    EXPECT_EQ(meta_.getSchluessel().size(), 23u);
    // The key works with getWertParams() but is not listed among the 23.
    EXPECT_EQ(meta_.getSchluessel().count("MetaFeldEindeutig"), 0u);
    EXPECT_EQ(wert<std::string>(meta_, "Datenart"), "Test");
    EXPECT_EQ(wert<std::string>(meta_, "VZ"), "2023");
    EXPECT_EQ(wert<std::string>(meta_, "AppVersion"), "App7");
    EXPECT_EQ(wert<std::string>(meta_, "Anwendung"), "tarq");
    EXPECT_EQ(wert<std::string>(meta_, "Version"), "1.0");
    EXPECT_EQ(wert<std::string>(meta_, "BranchUrsprung"), "");
    EXPECT_EQ(wert<char>(meta_, "Dezimaltrenner"), ',');
    EXPECT_TRUE(wert<bool>(meta_, "VZbasiert"));
    EXPECT_TRUE(wert<bool>(meta_, "IndexFields"));
    EXPECT_FALSE(wert<bool>(meta_, "A12DV"));
    // The value is a typed null pointer, not an empty any, so the cast succeeds. An empty any
    // would throw here.
    EXPECT_EQ(wert<const IXMLReader*>(meta_, "XMLReader"), nullptr);
    EXPECT_EQ(wert<const IXMLWriter*>(meta_, "XMLWriter"), nullptr);
    EXPECT_EQ(getQXMLRootElementName(meta_), "Root");
    EXPECT_EQ(getQXMLSchemaSpecificationVersion(meta_), "2.0");
    EXPECT_TRUE(isQXMLRootGroupLevelAsRoot(meta_));
    EXPECT_EQ(getDVLNamespace(meta_), "urn:test:dvl");
    EXPECT_EQ(getAnhaengeVersion(meta_), "1");
    EXPECT_EQ(getAnhaengeNamespace(meta_), "urn:test:anhang");
    EXPECT_TRUE(meta_.getWert("Annotation").empty());
    // Only containers without a parent are listed; nested ones come from the ContainerListe of
    // their own parent.
    const auto top = wert<std::vector<const IMetaContainer*>>(meta_, "ContainerListe");
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], &container("/Root"));
    EXPECT_EQ(top[1], &container("/Zweit"));
}

TEST_F(MetaDatenartVZAppTest, NameAndOptionalKeysFollowTheDescriptor) {
    DatenartDeskriptor d = deskriptor(true, false, kKeineAnnotation);
    d.vz = 0;
    d.appVersion = "";
    MetaDatenartVZApp meta(d, kFeldTabelle, kContainer, nullptr);
    // The third part of the name is the year in the fixture and the app version here, where the
    // second flag is false. With a blank app version the part stays empty and leaves two
    // underscores side by side.
    EXPECT_EQ(meta.getName(), "tarq_Test__51.0.0");
    EXPECT_TRUE(meta.getWert("VZ").empty());
    EXPECT_TRUE(meta.getWert("AppVersion").empty());
    // With kKeineAnnotation the key holds an empty map, while the fixture's descriptor leaves the
    // value itself empty; code that casts has to tell the two apart.
    EXPECT_EQ(wert<Annotationen>(meta, "Annotation"), Annotationen{});
    // With vz 0 the year falls back to 2000, but getVZ() has no such fallback: the value is empty
    // and its cast throws.
    EXPECT_EQ(meta.getMetaDataValidierung()->getVZJahr(), 2000);
    EXPECT_THROW(meta.getMetaDataValidierung()->getVZ(), boost::bad_any_cast);
    EXPECT_EQ(MetaDatenartVZApp(deskriptor(true, false), kFeldTabelle, kContainer, nullptr).getName(),
              "tarq_Test_App7_51.0.0");
}

TEST_F(MetaDatenartVZAppTest, KeysThatNeedParametersOrAreUndefined) {
    const std::string hinweis = " muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().";
    erwarteFehler([&] { meta_.getWert("MetaContainer"); }, "Fuer den Schluessel 'KEY_MetaContainer'" + hinweis, "MetaContainer");
    erwarteFehler([&] { meta_.getWert("MetaFeld"); }, "Fuer den Schluessel 'KEY_MetaFeld'" + hinweis, "MetaFeld");
    // The message names the key constant, which for this key differs from the key's text.
    erwarteFehler([&] { meta_.getWert("MetaFeldEindeutig"); }, "Fuer den Schluessel 'KEY_MetaFeldUnique'" + hinweis,
                  "MetaFeldEindeutig");
    // The two spellings are separate keys: the data type knows Dezimaltrenner and the field
    // DezimalTrenner, and each refuses the other's.
    EXPECT_THROW(meta_.getWert("DezimalTrenner"), SchluesselNichtDefiniertException);
    EXPECT_THROW(feld("Nr").getWert("Dezimaltrenner"), SchluesselNichtDefiniertException);
    EXPECT_THROW(container("/Root").getWert("PfadNamen"), SchluesselNichtDefiniertException);
    EXPECT_THROW(meta_.getTableCache(), std::runtime_error);
}

TEST_F(MetaDatenartVZAppTest, ParameterErrors) {
    const std::string eins = "Anzahl der Parameter muss 1 sein";
    const std::string einsZusaetzlich = "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
    const std::string typ = "Falscher Datentyp fuer Parameter (erwartet: std::string als ";
    struct Fall {
        const char* schluessel;
        std::vector<boost::any> parameter;
        std::string text;
    };
    // The lookups and the annotation keys word a wrong count differently, hence the two texts.
    // Text parameters are wrapped in std::string by hand, because a bare literal would sit in the
    // any as const char* and be refused as a wrong type.
    const std::vector<Fall> faelle = {
        {"MetaFeld", {}, eins},
        {"MetaFeld", {1}, typ + "Feldpfad)."},
        {"MetaContainer", {std::string("a"), std::string("b")}, eins},
        {"MetaContainer", {1}, typ + "Pfadname)."},
        {"MetaFeldEindeutig", {}, eins},
        {"MetaFeldEindeutig", {'c'}, typ + "UniqueName)."},
        {"Annotation", {}, einsZusaetzlich},
        {"Annotation", {1}, typ + "Annotation key)."},
        {"ALL_AnnotatedEntities", {}, einsZusaetzlich},
        {"ALL_AnnotatedEntities", {1}, typ + "Annotation key)."},
    };
    for (const auto& fall : faelle) {
        erwarteFehler([&] { meta_.getWertParams(fall.schluessel, fall.parameter); }, fall.text, fall.schluessel);
    }
}

TEST_F(MetaDatenartVZAppTest, FieldLookupsByPathUniqueNameAndNumber) {
    // Path and unique name lead to the same object, so comparing addresses is enough here and
    // below.
    EXPECT_EQ(&feld("/Root/Usb"), &feld("Usb"));
    // An unknown name gives a null pointer, not an exception and not an empty any.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta_.getWertParams("MetaFeld", {std::string("/Root/Nix")})), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta_.getWertParams("MetaFeld", {std::string("Nix")})), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(meta_.getWertParams("MetaContainer", {std::string("/Nix")})),
              nullptr);
    // The later record wins the unique name; without A12DV the first one stays unique.
    EXPECT_EQ(&feld("Doppelt"), &feld("/Zweit/Doppelt"));
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta_.getWertParams("MetaFeldEindeutig", {std::string("Doppelt")})),
              &feld("/Root/Doppelt"));
    // With A12DV set, the unique lookup follows the later record too, so both keys then agree on
    // Doppelt.
    MetaDatenartVZApp a12dv(deskriptor(true), kFeldTabelle, kContainer, nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(a12dv.getWertParams("MetaFeldEindeutig", {std::string("Doppelt")})),
              a12dv.findeFeldNachPfad("/Zweit/Doppelt"));
    EXPECT_EQ(meta_.findeFeldNachNummer(0), &feld("Usb"));
    // 7 is also the value that the Validierung key gives for Pflicht. A number without a field
    // gives null.
    EXPECT_EQ(meta_.findeFeldNachNummer(7), &feld("Pflicht"));
    EXPECT_EQ(meta_.findeFeldNachNummer(99), nullptr);
    // A key that takes no parameters ignores those it is given.
    EXPECT_EQ(wert<std::string>(meta_, "Datenart"),
              boost::any_cast<std::string>(meta_.getWertParams("Datenart", {1, 2})));
}

TEST_F(MetaDatenartVZAppTest, Annotations) {
    EXPECT_EQ(wert<Annotationen>(container("/Root"), "Annotation"), (Annotationen{{"farbe", "rot"}, {"leer", ""}}));
    EXPECT_EQ(wert<Annotationen>(feld("Pflicht"), "Annotation"), (Annotationen{{"farbe", "gruen"}}));
    EXPECT_TRUE(feld("Meldung").getWert("Annotation").empty());
    EXPECT_EQ(boost::any_cast<std::string>(feld("Pflicht").getWertParams("Annotation", {std::string("farbe")})),
              "gruen");
    // An annotation with an empty text is still a value; only a missing one gives an empty any, as
    // the next two lines show.
    EXPECT_EQ(boost::any_cast<std::string>(container("/Root").getWertParams("Annotation", {std::string("leer")})), "");
    EXPECT_TRUE(container("/Zweit").getWertParams("Annotation", {std::string("farbe")}).empty());
    EXPECT_TRUE(meta_.getWertParams("Annotation", {std::string("farbe")}).empty());
    auto alle = [&](const char* schluessel) {
        return meta_.getWertParams("ALL_AnnotatedEntities", {std::string(schluessel)});
    };
    // Maps the path of each entity that carries the annotation, container or field, to its text. A
    // key found nowhere gives an empty any rather than an empty map.
    EXPECT_EQ(boost::any_cast<Annotationen>(alle("farbe")), (Annotationen{{"/Root", "rot"}, {"/Zweit/Pflicht", "gruen"}}));
    EXPECT_TRUE(alle("nix").empty());
    // The list ends with a pair of nulls.
    const AnnotationEintrag datenart[] = {{"farbe", "weiss"}, {nullptr, nullptr}};
    MetaDatenartVZApp annotiert(deskriptor(true, true, datenart), kFeldTabelle, kContainer, nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(annotiert.getWertParams("Annotation", {std::string("farbe")})), "weiss");
    // The data type's own annotation joins the map of containers and fields.
    EXPECT_EQ(boost::any_cast<Annotationen>(
                  annotiert.getWertParams("ALL_AnnotatedEntities", {std::string("farbe")})).at(""), "weiss");
}

TEST_F(MetaDatenartVZAppTest, Containers) {
    struct Fall {
        const char* pfad;
        const char* name;
        std::vector<long> maxIndices;
        long maxIndex;  // 0: empty
        long maxUsb;    // -1: empty
        std::size_t felder;
        std::size_t kinder;
        std::size_t indexFelder;
    };
    // MaxIndices lists the limits of all levels from the top down, and MaxIndex is the last of
    // them: /Root/Gruppe has 1 and 3, so its MaxIndex is 3. A last limit of 0, as in /Zweit,
    // leaves MaxIndex empty. For MaxUSB the 0 of /Root/Leer is a real value and differs from the
    // empty one written as -1.
    const std::vector<Fall> faelle = {
        {"/Root", "Root", {1}, 1, 3, 2, 2, 0},
        {"/Root/Gruppe", "Gruppe", {1, 3}, 3, -1, 3, 1, 2},
        {"/Root/Gruppe/Unter", "Unter", {1, 3, 0}, 0, -1, 1, 0, 0},
        {"/Root/Leer", "Leer", {1, 2}, 2, 0, 0, 0, 0},
        {"/Zweit", "Zweit", {0}, 0, -1, 4, 0, 0},
    };
    for (const auto& fall : faelle) {
        const IMetaContainer& c = container(fall.pfad);
        EXPECT_EQ(c.getSchluessel().size(), 10u);
        EXPECT_EQ(c.getName(), fall.name) << fall.pfad;
        EXPECT_EQ(wert<std::string>(c, "PfadName"), fall.pfad);
        EXPECT_EQ(wert<std::vector<long>>(c, "MaxIndices"), fall.maxIndices) << fall.pfad;
        if (fall.maxIndex == 0) {
            EXPECT_TRUE(c.getWert("MaxIndex").empty()) << fall.pfad;
        } else {
            EXPECT_EQ(wert<long>(c, "MaxIndex"), fall.maxIndex) << fall.pfad;
        }
        if (fall.maxUsb == -1) {
            EXPECT_TRUE(c.getWert("MaxUSB").empty()) << fall.pfad;
        } else {
            EXPECT_EQ(wert<long>(c, "MaxUSB"), fall.maxUsb) << fall.pfad;
        }
        EXPECT_EQ(wert<std::vector<const IMetaFeld*>>(c, "FelderListe").size(), fall.felder) << fall.pfad;
        EXPECT_EQ(wert<std::vector<const IMetaContainer*>>(c, "ContainerListe").size(), fall.kinder) << fall.pfad;
        // This key holds a pointer to a vector kept by the metadata, while the two lists above
        // arrive by value. It is set even for a container without index fields, whose vector is
        // empty.
        EXPECT_EQ(wert<std::vector<const IMetaFeld*>*>(c, "IndexFields")->size(), fall.indexFelder) << fall.pfad;
    }
    // Named by "Art" and by path; " Nr" keeps its blank and no longer names a field.
    const auto& index = *wert<std::vector<const IMetaFeld*>*>(container("/Root/Gruppe"), "IndexFields");
    EXPECT_EQ(index, (std::vector<const IMetaFeld*>{&feld("Art"), &feld("Pfad")}));
    EXPECT_EQ(wert<const IMetaFeld*>(container("/Root"), "USBIndexFeld"), &feld("Usb"));
    // A container without such a field gives a null pointer, where its MaxUSB gives an empty
    // value.
    EXPECT_EQ(wert<const IMetaFeld*>(container("/Zweit"), "USBIndexFeld"), nullptr);
    // Only direct children are listed, so /Root/Gruppe/Unter is not among them.
    EXPECT_EQ(wert<std::vector<const IMetaContainer*>>(container("/Root"), "ContainerListe"),
              (std::vector<const IMetaContainer*>{&container("/Root/Gruppe"), &container("/Root/Leer")}));
}

TEST_F(MetaDatenartVZAppTest, FieldRecordKeys) {
    const IMetaFeld& pflicht = feld("Pflicht");
    EXPECT_EQ(pflicht.getSchluessel().size(), 34u);
    EXPECT_EQ(pflicht.getName(), "Pflicht");
    EXPECT_EQ(wert<std::string>(pflicht, "UniqueName"), "Pflicht");
    EXPECT_EQ(wert<std::string>(pflicht, "PfadName"), "/Zweit/Pflicht");
    // MaxZeile is stored as a long and Validierung as an int; swapping the types would throw.
    EXPECT_EQ(wert<long>(pflicht, "MaxZeile"), 1);
    EXPECT_EQ(wert<int>(pflicht, "Validierung"), 7);
    EXPECT_EQ(wert<std::string>(pflicht, "EingefuegtKennzeichen"), "E");
    EXPECT_EQ(wert<std::string>(pflicht, "VordruckZeilennummer"), "37");
    EXPECT_EQ(wert<std::string>(pflicht, "FormatKennzeichen"), "");
    EXPECT_EQ(wert<std::string>(pflicht, "Sonderdruck"), "");
    EXPECT_TRUE(wert<bool>(pflicht, "ExplicitlyMandatory"));
    EXPECT_FALSE(isTransientField(pflicht));
    EXPECT_FALSE(wert<bool>(pflicht, "IndexField"));
    EXPECT_EQ(wert<int>(pflicht, "HierarchyLevel4UsbMapping"), -1);
    EXPECT_EQ(wert<char>(pflicht, "DezimalTrenner"), ',');
    // Pflicht carries a general text with a placeholder, Meldung one of its own, and Nr, further
    // down, none at all.
    EXPECT_EQ(wert<std::string>(pflicht, "CustomErrorMessageForRequired"),
              "'$<fieldName>$': Das Feld muss angegeben werden.");
    EXPECT_EQ(wert<std::string>(feld("Meldung"), "CustomErrorMessageForRequired"), "Bitte '$Meldung$' angeben.");
    EXPECT_EQ(wert<const IMetaFeld*>(pflicht, "IndexFieldRequired4SbKzQuery"), nullptr);
    // The SbKz of Betrag depends on the value of Art, so a caller has to fetch that value first;
    // Pflicht needs none.
    EXPECT_EQ(wert<const IMetaFeld*>(feld("Betrag"), "IndexFieldRequired4SbKzQuery"), &feld("Art"));
    // Levels count from 0, so 2 is the third one, whose index does not matter when an SbKz is
    // looked up.
    EXPECT_EQ(wert<std::vector<long>>(feld("Betrag"), "SbKzRepetition1"), std::vector<long>{2});
    for (const char* leer : {"InterneNr", "EnumerationFreitextBezeichnung", "SbKzRepetition1",
                             "CustomErrorMessageForRequired"}) {
        EXPECT_TRUE(feld("Nr").getWert(leer).empty()) << leer;
    }
    // With parameters "Validierung" checks a value; without, it refuses.
    EXPECT_THROW(feld("Nr").getWertParams("Validierung", {}), std::runtime_error);
}

TEST_F(MetaDatenartVZAppTest, FormatKeysOfFields) {
    EXPECT_EQ(wert<std::string>(feld("Nr"), "Feldtyp"), "String");
    EXPECT_EQ(wert<int>(feld("Nr"), "MinLaenge"), 5);  // published, not the checked -1
    EXPECT_EQ(wert<int>(feld("Nr"), "MaxLaenge"), 40);
    EXPECT_EQ(wert<std::string>(feld("Art"), "Feldtyp"), "Enumeration");
    // 2 and 12 are the lengths of the shortest and the longest code, 01 and Kalenderjahr.
    EXPECT_EQ(wert<int>(feld("Art"), "MinLaenge"), 2);
    EXPECT_EQ(wert<int>(feld("Art"), "MaxLaenge"), 12);
    EXPECT_EQ(wert<std::string>(feld("Art"), "Fehlertext"), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(wert<std::vector<std::string>>(feld("Art"), "EnumerationWerte"),
              (std::vector<std::string>{"01", "19", "März", "Kalenderjahr"}));
    EXPECT_EQ(wert<std::vector<std::string>>(feld("Art"), "EnumerationOberflaechenwerte")[2], "März");
    EXPECT_TRUE(feld("Art").getWert("SValue").empty());
    // Nr is no enumeration, yet this key gives an empty collection rather than an empty any, so
    // the cast holds for it.
    EXPECT_EQ(wert<MetaFeld::KategorieWerte>(feld("Nr"), "EnumerationCategoryValues"), MetaFeld::KategorieWerte{});
    EXPECT_EQ(wert<std::string>(feld("Usb"), "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(wert<int>(feld("Usb"), "Nachkommastellen"), 2);
    EXPECT_EQ(wert<std::string>(feld("Pflicht"), "WertWahr"), "1");
    EXPECT_TRUE(feld("Nr").getWert("WertWahr").empty());
    // A type code the factory does not know leaves the field without a format.
    EXPECT_TRUE(feld("Ohne").getWert("Feldtyp").empty());
    EXPECT_TRUE(feld("Ohne").getWert("MinLaenge").empty());
    EXPECT_EQ(sicht().getFormatDefinition("Ohne"), nullptr);
    EXPECT_EQ(sicht().getFormatDefinition("Nr")->getTyp(), 1);
    EXPECT_EQ(sicht().getFormatDefinition("Art")->getTyp(), 1);
    // Null stands both for a field without a format and for an unknown name, so it does not show
    // whether the field exists.
    EXPECT_EQ(sicht().getFormatDefinition("Nix"), nullptr);
    erwarteFehler([&] { feld("Nr").getWertParams("MaxLaenge", {1, 2}); },
                  "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein", "two");
    // The format decides whether it looks at the parameter: the string format passes over the int,
    // while the yes format insists on a DarstellungsInformation.
    EXPECT_EQ(boost::any_cast<int>(feld("Nr").getWertParams("MaxLaenge", {1})), 40);
    erwarteFehler([&] { feld("Pflicht").getWertParams("MaxLaenge", {1}); },
                  "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).", "Ja with int");
    // A yes field measures the display's true text, or its own length without one.
    DarstellungsInformation ja;
    ja.set("WertWahr", "jä");
    // jä has two characters but three bytes in UTF-8, so 2 shows that characters are counted.
    EXPECT_EQ(boost::any_cast<int>(feld("Pflicht").getWertParams("MaxLaenge", {ja})), 2);
    EXPECT_EQ(boost::any_cast<int>(feld("Pflicht").getWertParams("MinLaenge", {DarstellungsInformation()})),
              wert<int>(feld("Pflicht"), "MinLaenge"));
}

TEST_F(MetaDatenartVZAppTest, FieldOccurrenceLimitsAndKeyFigures) {
    const IMetaFeld& betrag = feld("Betrag");
    // One limit per level; the index lists in the table below are measured against these.
    EXPECT_EQ(wert<std::vector<long>>(betrag, "MaxIndices"), (std::vector<long>{1, 3, 4}));
    // The map leads from a key of indices to the pair that getSbKz() and getSbKzZusatz() return.
    const auto tabelle = wert<std::map<std::vector<long>, std::pair<std::string, std::string>>>(betrag, "SbKz");
    EXPECT_EQ(tabelle.size(), 2u);
    EXPECT_EQ(tabelle.at({1, 2, 1}).second, "43");
    struct Fall {
        const char* name;
        const char* feld;
        std::vector<long> indizes;
        const char* indexWert;
        const char* sbKz;
        const char* zusatz;
    };
    // For Betrag the key is not the index list itself. The second index gives way to the position
    // of the index value among the codes of Art, and the repeated third level counts as 1: {1, 3,
    // 2} with 19, the second code, finds the record {1, 2, 1} with 43. The indices given are still
    // checked, so {1, 4, 1} fails against the limit 3 although 01 has a record. Pflicht has no
    // index field, and an index value passed for it makes the lookup miss.
    const std::vector<Fall> faelle = {
        {"first code, first row", "Betrag", {1, 1, 1}, "01", "11", "41"},
        {"repeated level ignored", "Betrag", {1, 1, 4}, "01", "11", "41"},
        {"second code, later record wins", "Betrag", {1, 3, 2}, "19", "12", "43"},
        {"code without record", "Betrag", {1, 1, 1}, "Kalenderjahr", "", ""},
        {"index value missing", "Betrag", {1, 1, 1}, "", "", ""},
        {"index value not a code", "Betrag", {1, 1, 1}, "02", "", ""},
        {"index above the limit", "Betrag", {1, 4, 1}, "01", "", ""},
        {"index 0", "Betrag", {0, 1, 1}, "01", "", ""},
        {"too few indices", "Betrag", {1, 1}, "01", "", ""},
        {"plain field", "Pflicht", {1}, "", "11", "10"},
        {"plain field with index value", "Pflicht", {1}, "01", "", ""},
        {"plain field second row", "Pflicht", {2}, "", "", ""},
        {"field without records", "Nr", {1, 1, 1}, "", "", ""},
    };
    for (const auto& fall : faelle) {
        // A miss is an empty string from both methods, not an exception, whichever part of the
        // input was wrong.
        EXPECT_EQ(feld(fall.feld).getSbKz(fall.indizes, fall.indexWert), fall.sbKz) << fall.name;
        EXPECT_EQ(feld(fall.feld).getSbKzZusatz(fall.indizes, fall.indexWert), fall.zusatz) << fall.name;
    }
}

TEST_F(MetaDatenartVZAppTest, ValidationViewQueries) {
    const IMetaDataValidierung& v = sicht();
    EXPECT_EQ(v.getAnwendung(), "tarq");
    EXPECT_EQ(v.getDatenart(), "Test");
    EXPECT_EQ(v.getVZ(), "2023");
    EXPECT_EQ(v.getAppVersion(), "App7");
    EXPECT_EQ(v.getVersion(), "1.0");
    EXPECT_EQ(v.getDezimaltrenner(), ',');
    EXPECT_EQ(v.getVZJahr(), 2023);
    // The start lies a year before getVZJahr(); the descriptor has a separate field for it,
    // vzBeginnJahr, so neither may be worked out from the other.
    EXPECT_EQ(v.getVZBeginn(), boost::posix_time::ptime(boost::gregorian::date(2022, 1, 1)));
    EXPECT_TRUE(v.istHModell());
    EXPECT_TRUE(v.hatIndexFields());
    EXPECT_EQ(v.getUsbIndexFelder(), std::vector<std::string>{"Usb"});
    EXPECT_TRUE(hatUsbIndexFelder(v));
    EXPECT_EQ(v.getUniqueName("/Root/Gruppe/Nr"), "Nr");
    // A container has no unique name, so its path comes back unchanged.
    EXPECT_EQ(v.getUniqueName("/Root/Gruppe"), "/Root/Gruppe");
    EXPECT_EQ(getUniqueNameKopie("/Zweit/Doppelt", v), "Doppelt");
    EXPECT_EQ(v.getPfadName("Nr"), "/Root/Gruppe/Nr");
    // Follows the MetaFeldEindeutig reading, so the first record answers here, while the MetaFeld
    // key gives /Zweit/Doppelt for the same name.
    EXPECT_EQ(v.getPfadName("Doppelt"), "/Root/Doppelt");
    EXPECT_EQ(v.getPfadName("/Root/Leer"), "/Root/Leer");
    EXPECT_TRUE(v.istFeld("/Root/Usb"));
    EXPECT_FALSE(v.istFeld("/Root/Nix"));
    EXPECT_TRUE(v.istContainer("/Root/Leer"));
    EXPECT_FALSE(v.istContainer("/Root/Usb"));
    EXPECT_EQ(v.getMaxIndices("Betrag"), (std::vector<long>{1, 3, 4}));
    EXPECT_EQ(v.getContainerMaxIndices("/Root/Leer"), (std::vector<long>{1, 2}));
    // Levels count from 0: level 1 of {1, 3, 4} is 3, and level 3 lies past the end.
    EXPECT_EQ(maxIndexFuerEbene("Betrag", 1, v), 3);
    EXPECT_THROW(maxIndexFuerEbene("Betrag", 3, v), std::out_of_range);
    EXPECT_EQ(v.getValidierung("Pflicht"), 7);
    EXPECT_TRUE(v.istFeldEindeutig("Doppelt"));
    // The yes/no queries answer false for an unknown name, whereas the getters for limits and
    // numbers throw.
    EXPECT_FALSE(v.istFeldEindeutig("Nix"));
    EXPECT_EQ(v.getIndexFields("/Root/Gruppe")->size(), 2u);
    EXPECT_TRUE(v.istIndexFeld("Art"));
    EXPECT_FALSE(v.istIndexFeld("Nr"));
    EXPECT_FALSE(v.istIndexFeld("Nix"));
    EXPECT_TRUE(v.istExplicitlyMandatory("/Zweit/Pflicht"));
    EXPECT_EQ(v.getMetaFeld("/Root/Usb"), &feld("Usb"));
    // Containers appear by path and fields by unique name, so /Root/Doppelt is listed as Doppelt.
    EXPECT_EQ(v.getKindNamen("/Root"), (std::set<std::string>{"/Root/Gruppe", "/Root/Leer", "Doppelt", "Usb"}));
    EXPECT_EQ(v.getFelder("/Zweit"), (std::set<std::string>{"Doppelt", "Meldung", "Ohne", "Pflicht"}));
    EXPECT_TRUE(v.getKindNamen("/Nix").empty());
    // Unter and Gruppe have no value of their own, so the 3 comes from /Root two levels up. The
    // result is -2 when no container on the way has one, as for Pflicht, and also for an unknown
    // name.
    EXPECT_EQ(v.getMaxUSB("/Root/Gruppe/Unter"), 3);
    EXPECT_EQ(v.getMaxUSB("Betrag"), 3);
    EXPECT_EQ(v.getMaxUSB("Pflicht"), -2);
    EXPECT_EQ(v.getMaxUSB("Nix"), -2);
    EXPECT_EQ(maxUsbFuerPfad("/Root/Usb", v), 3);
    EXPECT_EQ(maxUsbFuerPfad("/Zweit", v), -2);
    // One more than getMaxUSB() gives for Betrag; an unknown name gives 0 here, not -2.
    EXPECT_EQ(v.getUSBWert("Betrag"), 4);
    EXPECT_EQ(v.getUSBWert("Nix"), 0);
    const std::string pflichtText = "'$<fieldName>$': Das Feld muss angegeben werden.";
    EXPECT_EQ(v.getPflichtfeldFehlertext("/Zweit/Pflicht"), pflichtText);
    EXPECT_EQ(v.getPflichtfeldFehlertext("/Root/Gruppe/Art"), pflichtText);
    EXPECT_EQ(v.getPflichtfeldFehlertext("/Zweit/Meldung"), "Bitte '$Meldung$' angeben.");
    // Nr has no such message, so the value is empty and casting it throws; callers should ask only
    // for fields that have one.
    EXPECT_THROW(v.getPflichtfeldFehlertext("/Root/Gruppe/Nr"), boost::bad_any_cast);
}

// The view answers from tables it builds once; they must say for every text what
// the metadata's parameterised keys say, in both readings of the unique names.
TEST(MetaDatenartVZAppView, AnswersEveryNameAsTheParameterisedKeys) {
    for (const bool a12dv : {false, true}) {
        const MetaDatenartVZApp meta(deskriptor(a12dv), kFeldTabelle, kContainer, nullptr);
        const IMetaDataValidierung& v = *meta.getMetaDataValidierung();
        // The known names plus some near misses, such as a container path with a slash at its end.
        std::vector<std::string> namen = meta.getNachschlageNamen();
        namen.insert(namen.end(), {"", "/", "Nix", "/Root/Nix", "/Root/Gruppe/"});
        // Unknown texts as long as known ones, one differing in its first character only.
        for (std::string name : meta.getNachschlageNamen()) {
            // Replaces the first character by x, or by y if it is x already, so the name is sure
            // to change. front() needs a name that is not empty.
            name.front() = name.front() == 'x' ? 'y' : 'x';
            namen.push_back(name);
        }
        for (const std::string& name : namen) {
            // The three lookups are independent, and each pointer decides which expectations apply
            // to the name; a name may succeed in one and fail in another.
            const auto* nachPfad = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {name}));
            const auto* eindeutig =
                boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeldEindeutig", {name}));
            const auto* container =
                boost::any_cast<const IMetaContainer*>(meta.getWertParams("MetaContainer", {name}));
            const std::string fall = name + (a12dv ? " (A12DV)" : "");
            EXPECT_EQ(v.istFeld(name), nachPfad != nullptr) << fall;
            EXPECT_EQ(v.istContainer(name), container != nullptr) << fall;
            EXPECT_EQ(v.istFeldEindeutig(name), eindeutig != nullptr) << fall;
            EXPECT_EQ(v.getFormatDefinition(name), meta.getFormatDefinition(name)) << fall;
            // The view's methods follow two readings. Those in this block go by MetaFeld, those in
            // the next by MetaFeldEindeutig. Without A12DV the name Doppelt leads to a different
            // record in each, so a method that used the wrong table would show up here.
            if (nachPfad != nullptr) {
                EXPECT_EQ(v.getMetaFeld(name), nachPfad) << fall;
                EXPECT_EQ(v.getUniqueName(name), wert<std::string>(*nachPfad, "UniqueName")) << fall;
                EXPECT_EQ(v.istExplicitlyMandatory(name), wert<bool>(*nachPfad, "ExplicitlyMandatory")) << fall;
            }
            if (eindeutig != nullptr) {
                EXPECT_EQ(v.getPfadName(name), wert<std::string>(*eindeutig, "PfadName")) << fall;
                EXPECT_EQ(v.getMaxIndices(name), wert<std::vector<long>>(*eindeutig, "MaxIndices")) << fall;
                EXPECT_EQ(v.getValidierung(name), wert<int>(*eindeutig, "Validierung")) << fall;
                EXPECT_EQ(v.istIndexFeld(name), wert<bool>(*eindeutig, "IndexField")) << fall;
            } else {
                // For a name without a unique field, the yes/no query says false while the getter
                // throws.
                EXPECT_FALSE(v.istIndexFeld(name)) << fall;
                EXPECT_THROW(v.getMaxIndices(name), std::invalid_argument) << fall;
            }
            if (container != nullptr) {
                EXPECT_EQ(v.getContainerMaxIndices(name), wert<std::vector<long>>(*container, "MaxIndices")) << fall;
                // Compares addresses: the view must hand out the metadata's own vector, not a
                // copy.
                EXPECT_EQ(v.getIndexFields(name), wert<std::vector<const IMetaFeld*>*>(*container, "IndexFields"))
                    << fall;
                // A field of that name would answer first; only without one does the container's
                // path come back as it is.
                if (eindeutig == nullptr) {
                    EXPECT_EQ(v.getPfadName(name), name) << fall;
                }
            } else {
                EXPECT_THROW(v.getContainerMaxIndices(name), std::invalid_argument) << fall;
            }
        }
    }
}

TEST_F(MetaDatenartVZAppTest, ValidationViewRefusals) {
    const IMetaDataValidierung& v = sicht();
    struct Fall {
        const char* name;
        std::function<void()> aufruf;
        const char* text;
    };
    // getUniqueName() speaks of a Feld and getPfadName() of a Container, although both accept
    // either kind of name, so the wording does not show what the caller meant.
    const std::vector<Fall> faelle = {
        {"unique name of nothing", [&] { v.getUniqueName("/Nix"); }, "Feld </Nix> in Regelmenge nicht definiert"},
        {"path name of nothing", [&] { v.getPfadName("Nix"); }, "Container <Nix> in Regelmenge nicht definiert"},
        {"max indices", [&] { v.getMaxIndices("Nix"); }, "Feld <Nix> in Regelmenge nicht definiert"},
        {"validation number", [&] { v.getValidierung("Nix"); }, "Feld <Nix> in Regelmenge nicht definiert"},
        {"container limits", [&] { v.getContainerMaxIndices("/Nix"); }, "Container </Nix> in Regelmenge nicht definiert"},
        {"index fields", [&] { v.getIndexFields("/Nix"); }, "Container </Nix> in Regelmenge nicht definiert"},
        {"field by path", [&] { v.getMetaFeld("/Nix"); }, "The set of fields does not contain </Nix>."},
    };
    for (const auto& fall : faelle) {
        // Only invalid_argument is caught; an exception of another type ends the test instead of
        // being compared.
        try {
            fall.aufruf();
            ADD_FAILURE() << fall.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), fall.text) << fall.name;
        }
    }
}

TEST_F(MetaDatenartVZAppTest, PermittedCharactersAndTrie) {
    // Taken as non-const because the setters change the view; the set of permitted characters is
    // empty until one is set.
    IMetaDataValidierung& v = *meta_.getMetaDataValidierung();
    EXPECT_TRUE(v.getIdMenge().empty());
    v.setIdMenge({10, 8364});
    EXPECT_EQ(v.getIdMenge(), (std::unordered_set<int>{10, 8364}));
    TrieNode trie;
    // The longer sequence goes in first, so adding {65} has to mark an existing inner node as an
    // end without losing its child 776.
    trie.add({65, 776});
    trie.add({65});
    v.setIndexTrie(trie);
    // Added after the handover: the view keeps a copy, so 66 must not appear and the root still
    // has one child.
    trie.add({66});
    const TrieNode& kopie = v.getIndexTrie();
    EXPECT_EQ(kopie.getKinder().size(), 1u);
    EXPECT_TRUE(kopie.getKinder().at(65).istEndeFolge());
    EXPECT_TRUE(kopie.getKinder().at(65).getKinder().at(776).istEndeFolge());
}

TEST(MetaDatenartVZAppBuild, BrokenTablesFailInAnOrderlyWay) {
    // /Root/A/B has no record for its parent /Root/A, which stops the build. The row of nulls ends
    // the table.
    const ContainerSatz ohneEltern[] = {{"/Root", 1, "", -1, "", nullptr},
                                        {"/Root/A/B", 1, "", -1, "", nullptr},
                                        {nullptr, 0, nullptr, 0, nullptr, nullptr}};
    EXPECT_THROW(MetaDatenartVZApp(deskriptor(true), kFeldTabelle, ohneEltern, nullptr), std::invalid_argument);
    // The field table has fields under /Root, a container that this table lacks.
    const ContainerSatz nurZweit[] = {{"/Zweit", 1, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
    EXPECT_THROW(MetaDatenartVZApp(deskriptor(true), kFeldTabelle, nurZweit, nullptr), std::invalid_argument);
    DatenartDeskriptor jahr = deskriptor(true);
    // A year that Boost's date type refuses, so the exception comes while the metadata is built
    // and not at the first query for the start date.
    jahr.vzBeginnJahr = 10000;
    EXPECT_THROW(MetaDatenartVZApp(jahr, kFeldTabelle, kContainer, nullptr), boost::gregorian::bad_year);
}

}  // namespace
}  // namespace mirtakrules_51_0
