/*
 * Pins the key contract of MetaEntity against one shared key list: which keys exist, what a
 * defined but unset key returns, and how an undefined key is refused. Each test builds its own
 * entity, so a value set in one test does not reach another. The annotation test runs its
 * parameter checks while no value is set, then stores a map and looks keys up in it.
 */
#include "runtime/data/MetaEntity.h"
#include "runtime/data/SchluesselNichtDefiniertException.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace mirtakrules_51_0 {
namespace {

// "Name" stands twice, so four entries give a set of three; the closing nullptr marks the end and
// is not a key.
const char* const kSchluessel[] = {"Name", "Annotation", "Name", "Leer", nullptr};

TEST(MetaEntityTest, KeySetCollapsesDuplicatesAndNameIsConstant) {
    MetaEntity entity(kSchluessel);
    EXPECT_EQ(entity.getSchluessel(), (std::set<std::string>{"Annotation", "Leer", "Name"}));
    EXPECT_EQ(entity.getName(), "MetaEntity");
}

TEST(MetaEntityTest, DefinedKeyWithoutValueIsEmptyAndSettingReplaces) {
    MetaEntity entity(kSchluessel);
    EXPECT_TRUE(entity.getWert("Leer").empty());
    entity.setWert("Name", std::string("EOP"));
    entity.setWert("Name", std::string("Pemo"));
    EXPECT_EQ(boost::any_cast<std::string>(entity.getWert("Name")), "Pemo");
    entity.setWert("Name", boost::any());
    EXPECT_TRUE(entity.getWert("Name").empty());
}

TEST(MetaEntityTest, UndefinedKeyThrowsWithTheKeyInItsText) {
    MetaEntity entity(kSchluessel);
    try {
        // Keys are case-sensitive: "Name" is in the list, "name" is not.
        entity.getWert("name");
        FAIL() << "no exception";
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_STREQ(e.what(),
                     "Unbekannter Schluessel 'name' beim Zugriff auf die Metadatenschnittstelle.");
        EXPECT_EQ(e.getSchluessel(), "name");
        EXPECT_EQ(e.getEntity(), &entity);
    }
    EXPECT_THROW(entity.setWert("Wert", 1), SchluesselNichtDefiniertException);
}

TEST(MetaEntityTest, AnnotationLookup) {
    MetaEntity entity(kSchluessel);
    struct Fall {
        const char* name;
        std::vector<boost::any> parameter;
        const char* fehler;  // null: no error
    };
    const std::vector<Fall> faelle = {
        {"no parameter", {}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        {"two parameters", {std::string("a"), std::string("b")},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        {"int parameter", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."},
    };
    for (const auto& fall : faelle) {
        try {
            entity.getAnnotation("Annotation", fall.parameter);
            ADD_FAILURE() << fall.name;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), fall.fehler) << fall.name;
        }
    }
    // With valid parameters but no value set, the lookup gives an empty any instead of throwing.
    EXPECT_TRUE(entity.getAnnotation("Annotation", {std::string("k")}).empty());
    entity.setWert("Annotation", std::map<std::string, std::string>{{"k", "v"}});
    EXPECT_EQ(boost::any_cast<std::string>(entity.getAnnotation("Annotation", {std::string("k")})), "v");
    // A key missing from the stored map is no error either.
    EXPECT_TRUE(entity.getAnnotation("Annotation", {std::string("x")}).empty());
}

}  // namespace
}  // namespace mirtakrules_51_0
