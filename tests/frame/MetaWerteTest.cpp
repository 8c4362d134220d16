/*
 * Checks how typed values are read out of untyped meta data: lists as views, texts as references
 * or optionals, and entities by path. The stub tree supplies the values, partly with types that do
 * not fit. Comparisons of addresses, not of contents, show that nothing was copied. Lenient
 * readers turn a wrong type into an empty result, while feldStreng() throws.
 */
#include "frame/detail/MetaWerte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/MetaStub.h"

namespace tarq::wru2 {
namespace {

namespace rt = mirtakrules_51_0;
using testing::MetaStub;
using testing::StubContainer;
using testing::StubFeld;

using Felder = std::vector<const rt::IMetaFeld*>;

TEST(MetaWerteTest, AListIsReadInEachFormWithoutACopy) {
    StubFeld a;
    StubFeld b;
    Felder liste{&a, &b};
    const Felder* nichts = nullptr;
    struct Fall {
        const char* name;
        boost::any wert;
        const Felder* erwartet;  // whose elements the view shows; null: an empty view
    };
    // boost::any keeps the exact type, so a pointer to a list and a pointer to a constant list are
    // separate cases that the reader has to try one by one.
    const std::vector<Fall> faelle = {
        {"a pointer to the list", &liste, &liste},
        {"a pointer to the constant list", static_cast<const Felder*>(&liste), &liste},
        {"a null pointer", nichts, nullptr},
        {"another type", std::string("x"), nullptr},
        {"absent", boost::any(), nullptr},
    };
    for (const Fall& fall : faelle) {
        StubContainer container;
        // The row "absent" stores nothing, so the key itself is missing from the container.
        if (!fall.wert.empty()) container.werte["FelderListe"] = fall.wert;
        const auto gelesen = detail::metaListe<rt::IMetaFeld>(container, "FelderListe");
        if (fall.erwartet == nullptr) {
            EXPECT_TRUE(gelesen.empty()) << fall.name;
        } else {
            // Equal data() pointers prove that the view shows the original elements; a copy would
            // have equal contents at another address.
            EXPECT_EQ(gelesen.data(), fall.erwartet->data()) << fall.name;
            EXPECT_EQ(gelesen.size(), fall.erwartet->size()) << fall.name;
        }
    }

    StubContainer selbst;
    // This puts a copy of the list into the value, so the view must point into that copy and not
    // into the local list.
    selbst.werte["FelderListe"] = liste;
    const auto gelesen = detail::metaListe<rt::IMetaFeld>(selbst, "FelderListe");
    EXPECT_EQ(gelesen.data(), boost::any_cast<Felder>(&selbst.werte["FelderListe"])->data())
        << "the list held in the value itself is shown, not a copy";
    EXPECT_EQ(gelesen.size(), 2U);
}

TEST(MetaWerteTest, ATextIsTheEntitysOwnOrEmpty) {
    StubFeld feld;
    feld.werte["Text"] = std::string("17");
    feld.werte["Zahl"] = 17;
    // The pointer form of any_cast yields the address of the stored string, which the returned
    // reference must share.
    EXPECT_EQ(&detail::metaTextOderLeer(feld, "Text"), boost::any_cast<std::string>(&feld.werte["Text"]));
    EXPECT_EQ(detail::metaTextOderLeer(feld, "Zahl"), "");
    EXPECT_EQ(detail::metaTextOderLeer(feld, "Fehlt"), "");
    EXPECT_EQ(detail::metaText(feld, "Text"), std::optional<std::string>("17"));
    // Unlike metaTextOderLeer(), which gives "" here, metaText() marks a wrong type and an absent
    // key by having no value.
    EXPECT_EQ(detail::metaText(feld, "Zahl"), std::nullopt);
    EXPECT_EQ(detail::metaText(feld, "Fehlt"), std::nullopt);
}

// Answers the path "/Falsch" with a number, as broken meta data might.
class FalscheAntwortMeta : public MetaStub {
public:
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        // The value holds an int, which is neither a field pointer nor a container pointer; other
        // paths go to the stub.
        if (boost::any_cast<std::string>(parameter.at(0)) == "/Falsch") return 7;
        return MetaStub::getWertParams(key, parameter);
    }
};

TEST(MetaWerteTest, AQueryAnswersPathAfterPathByKind) {
    FalscheAntwortMeta meta;
    const StubFeld& feld = meta.feld("/A/Feld");
    const StubContainer& container = meta.container("/A");
    const std::string lang = "/A/" + std::string(100, 'x');
    const StubFeld& langesFeld = meta.feld(lang);
    // One query object serves all rows, so their order matters: state left over from one path
    // would show in the next, above all after the long one.
    detail::MetaAbfrage abfrage(meta);
    struct Fall {
        const char* pfad;
        const rt::IMetaFeld* feld;
        const rt::IMetaContainer* container;
    };
    const std::vector<Fall> faelle = {
        {"/A/Feld", &feld, nullptr},
        {"/A", nullptr, &container},
        {"/Fehlt", nullptr, nullptr},
        {"/Falsch", nullptr, nullptr},
        {lang.c_str(), &langesFeld, nullptr},  // longer than the room made for paths
        {"/A/Feld", &feld, nullptr},           // the refilled parameter holds the new path only
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(abfrage.feld(fall.pfad), fall.feld) << fall.pfad;
        EXPECT_EQ(abfrage.container(fall.pfad), fall.container) << fall.pfad;
        if (std::string(fall.pfad) == "/Falsch") {
            // feld() and container() answer null for the same reply, as checked above. An unknown
            // path is no fault for feldStreng(), since the stub then returns a null pointer of the
            // right type.
            EXPECT_THROW(abfrage.feldStreng(fall.pfad), boost::bad_any_cast) << "an answer of another kind is a fault";
        } else {
            EXPECT_EQ(abfrage.feldStreng(fall.pfad), fall.feld) << fall.pfad;
        }
    }
}

}  // namespace
}  // namespace tarq::wru2
