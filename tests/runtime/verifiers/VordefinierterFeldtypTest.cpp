/*
 * Checks how a field value of a predefined type passes through an optional conversion and then
 * through its verifier. A tax number in display form is first turned into its stored form when the
 * configuration asks for it, and only a successful conversion reaches the verifier. The verifier's
 * verdict comes back as an error number in the result, while a failed conversion is written to the
 * ErgebnisFacade and the result is marked as not checked. Feldpruefung builds a new configuration
 * and context for each call but keeps its findings, so a test that counts findings should start
 * with a new one.
 */
#include "runtime/verifiers/VordefinierterFeldtyp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestDefdaten.h"
#include "runtime/control/ErgebnisFacade.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/IDaten.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {
namespace {

// konvertiere returns this text with the placeholder still in it; in the finding that pruefeFeld
// writes, the field path has taken its place.
const std::string kUngueltigeSteuernummer =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

// Names every field by its plain path, so texts show "$/A/StNr$".
class PfadDaten : public IDaten {
public:
    // The value under test travels in the FeldPruefKontext, so an empty answer here does not
    // disturb the checks.
    std::string getWert(const IIdentifier*) const override { return {}; }
    std::string getIndizierterPfad(const IIdentifier* feld) const override { return feld->getPfad(); }
    IDatenIterator* createIterator() const override { return nullptr; }
};

DarstellungsKonfiguration darstellung(bool konvertiereSteuernummer) {
    DarstellungsInformation info;
    // The key is set only for true. With false it is absent, so the switched-off tests cover a
    // missing entry and not an entry with some other value.
    if (konvertiereSteuernummer) {
        info.set("KonvertiereSteuernummer", "j");
    }
    return DarstellungsKonfiguration(',', info, 2023);
}

// One field check with the test definition data; the findings stay in `ergebnis`.
struct Feldpruefung {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    RtExternalIdentifier feld{"/A/StNr", {1}, -2};
    PfadDaten nutzdaten;
    ErgebnisFacade ergebnis;

    VordefiniertErgebnis pruefe(const std::string& typ, const std::string& wert, bool konvertiere) {
        const DarstellungsKonfiguration d = darstellung(konvertiere);
        // The context gets plain addresses of d and of this struct's members. d ends with this
        // call, so kontext must not be kept any longer.
        const FeldPruefKontext kontext(wert, &feld, &ergebnis, false, &d, &daten, nullptr, &nutzdaten);
        return VordefinierterFeldtyp(typ).pruefeFeld(kontext);
    }
};

// The return value is 1 for passing and failing values alike, so it cannot tell them apart. The
// verdict is the error number, with 0 for a valid value.
void erwarteGeprueft(const VordefiniertErgebnis& e, int fehlerId) {
    EXPECT_TRUE(e.istGeprueft());
    EXPECT_EQ(e.getRueckgabe(), 1);
    EXPECT_EQ(e.getFehlerId(), fehlerId);
}

TEST(VordefinierterFeldtyp, FehlerKeyOfEveryTypeAndTheTestIdNumber) {
    for (const VordefinierterTyp& t : vordefinierteTypen) {
        const VordefinierterFeldtyp typ{std::string(t.name)};
        EXPECT_EQ(typ.getFehlerKey(1), t.fehlerKey) << t.name;
        EXPECT_EQ(typ.getFehlerKey(705), "testIDNummer") << t.name;
    }
    EXPECT_EQ(VordefinierterFeldtyp("EMail").getFehlerKey(501), "ungueltigeEmail");
    EXPECT_EQ(VordefinierterFeldtyp("IDNr").getFehlerKey(704), "ungueltigeIDNummer");
    // The number 705 is answered without a look at the type name, so even the unknown "Email" gets
    // a key. With 501 the same name throws.
    EXPECT_EQ(VordefinierterFeldtyp("Email").getFehlerKey(705), "testIDNummer");
    try {
        VordefinierterFeldtyp("Email").getFehlerKey(501);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "FeldtypName nicht unterstuetzt!");
    }
}

TEST(VordefinierterFeldtyp, UnknownNamesFailAtTheFirstCheck) {
    Feldpruefung p;
    for (const char* name : {"email", "Email", ""}) {
        const VordefinierterFeldtyp typ(name);  // building does not check the name
        EXPECT_THROW(typ.pruefeWert("a@example.de", nullptr), std::runtime_error) << name;
        try {
            p.pruefe(name, "a@example.de", true);
            ADD_FAILURE() << "no error for '" << name << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ") << name;
        }
    }
    // The exception leaves no finding behind, although all three names share one Feldpruefung.
    EXPECT_TRUE(p.ergebnis.getEintraege().empty());
}

TEST(VordefinierterFeldtyp, PruefeWertRunsTheVerifierOnly) {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    const VordefinierterFeldtyp stnr("Steuernummer");
    erwarteGeprueft(stnr.pruefeWert("2801093815088", &daten), 0);
    // Only the last digit differs from the valid number, so the form holds and the check digit
    // fails: 1005, as against 1001 for a wrong form.
    erwarteGeprueft(stnr.pruefeWert("2801093815089", &daten), 1005);
    // A display form is not converted here, so its form is wrong.
    erwarteGeprueft(stnr.pruefeWert("01938/15088@28", &daten), 1001);
    // This type reaches its verdict with null definition data, unlike the tax numbers above, which
    // are given the test data.
    erwarteGeprueft(VordefinierterFeldtyp("IDNr").pruefeWert("01234567888", nullptr), 705);
}

TEST(VordefinierterFeldtyp, PruefeFeldConvertsTaxNumbersOnlyWhenAsked) {
    struct Fall {
        const char* name;
        const char* typ;
        const char* wert;
        bool konvertiere;
        int fehlerId;
    };
    // The conversion turns 01938/15088@28 into 2801093815088: the 28 behind the @ moves to the
    // front, then follow 01, an inserted 0, 938 and 15088.
    const std::vector<Fall> faelle{
        {"Anzeigeform umgewandelt und gueltig", "Steuernummer", "01938/15088@28", true, 0},
        {"Anzeigeform umgewandelt, Pruefziffer falsch", "Steuernummer", "01938/15089@28", true, 1005},
        {"ohne Umwandlung geht die Anzeigeform an verify", "Steuernummer", "01938/15088@28", false, 1001},
        {"ohne Umwandlung gespeicherte Form", "Steuernummer", "2801093815088", false, 0},
        {"andere Typen werden nie umgewandelt", "IBAN", "DE58123456780123456789", true, 0},
        {"gueltige Bundessteuernummer mit Umwandlung", "Bundessteuernummer", "9116012345688", true, 0},
    };
    for (const Fall& f : faelle) {
        Feldpruefung p;
        SCOPED_TRACE(f.name);
        erwarteGeprueft(p.pruefe(f.typ, f.wert, f.konvertiere), f.fehlerId);
        // The list stays empty even for 1005 and 1001, because a verifier's failure is returned to
        // the caller and not reported here.
        EXPECT_TRUE(p.ergebnis.getEintraege().empty());
    }
}

TEST(VordefinierterFeldtyp, FailedConversionIsReportedOnceAndNotVerified) {
    Feldpruefung p;
    const VordefiniertErgebnis e = p.pruefe("Steuernummer", "102/123/45674@92", true);
    // The error number is 0 although the value is bad, so a caller has to ask istGeprueft() before
    // reading 0 as valid.
    EXPECT_FALSE(e.istGeprueft());
    EXPECT_EQ(e.getRueckgabe(), 1);
    EXPECT_EQ(e.getFehlerId(), 0);
    const std::vector<ErgebnisEintrag> eintraege = p.ergebnis.getEintraege();
    // Stops the test here if the count is wrong, since the lines below index the first entry.
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].regel, "formalePruefung");
    EXPECT_EQ(eintraege[0].fehlerId, "ungueltigeSteuernummer");
    EXPECT_EQ(eintraege[0].text, "Feld '$/A/StNr$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_EQ(eintraege[0].art, ErgebnisEintrag::ArtFehler);
}

TEST(VordefinierterFeldtyp, Konvertiere) {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    const DarstellungsKonfiguration an = darstellung(true);
    const DarstellungsKonfiguration aus = darstellung(false);
    const std::string leer = "Wert mit der Laenge 0 wird nicht konvertiert.";
    // An empty value gets the same note for a tax number, for other types and for an unknown name,
    // so the length is tested before the name matters.
    for (const char* name : {"Steuernummer", "IBAN", "EMail", "gibtEsNicht"}) {
        EXPECT_EQ(VordefinierterFeldtyp(name).konvertiere("", &an, false, &daten),
                  (KonvertierungsErgebnis{"", leer}))
            << name;
    }
    const VordefinierterFeldtyp iban("IBAN");
    const VordefinierterFeldtyp stnr("Steuernummer");
    for (const DarstellungsKonfiguration* d : {&an, &aus}) {
        EXPECT_EQ(iban.konvertiere("DE58123456780123456789", d, true, &daten),
                  (KonvertierungsErgebnis{"DE58123456780123456789", ""}));
    }
    // The third argument sets the direction: true turns the stored form into the display form,
    // false goes back.
    EXPECT_EQ(stnr.konvertiere("2801093815088", &an, true, &daten),
              (KonvertierungsErgebnis{"01938/15088@28", ""}));
    EXPECT_EQ(stnr.konvertiere("01938/15088@28", &an, false, &daten),
              (KonvertierungsErgebnis{"2801093815088", ""}));
    // On failure the input comes back unchanged together with the error text, so the text and not
    // the value shows that the conversion failed.
    EXPECT_EQ(stnr.konvertiere("01938/15088@92", &an, false, &daten),
              (KonvertierungsErgebnis{"01938/15088@92", kUngueltigeSteuernummer}));
    // With the switch off, or with no configuration at all, the value passes through unchanged and
    // without a message.
    EXPECT_EQ(stnr.konvertiere("2801093815088", &aus, true, &daten),
              (KonvertierungsErgebnis{"2801093815088", ""}));
    EXPECT_EQ(stnr.konvertiere("2801093815088", nullptr, true, &daten),
              (KonvertierungsErgebnis{"2801093815088", ""}));
}

}  // namespace
}  // namespace mirtakrules_51_0
