// The example envelopes checked end to end: the test host loads the module as the
// host library would, and the module's own validator runs the formal check and the
// data type's rules. Every finding line is expected exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/HostProcess.h"
#include "host/print/PdfText.h"

namespace {

using tarq::plugin2::testing::HostRun;

HostRun check(const std::string& arguments) {
    return tarq::plugin2::testing::runCommand(std::string(PEMO_BINARY_DIR) + "/pemo_testhost check " + arguments +
                                              " 2>/dev/null");
}

std::string zeilen(const std::vector<std::string>& befunde, const std::string& ergebnis) {
    std::string out;
    for (const std::string& b : befunde) out += b + "\n";
    return out + "result: " + ergebnis + "\n";
}

const std::string kBeispiele = std::string(PEMO_SOURCE_DIR) + "/examples/";
// Kz09 of both examples names manufacturer 74931; the control data must agree.
const std::string kSauber = "--manufacturer 74931 " + kBeispiele + "pemo_2023_ein_block.xml";
// The period May 2023 is still running on the test date.
const std::string kFehler = "--manufacturer 74931 --test-date 20230520120000 " + kBeispiele +
                            "pemo_2023_fehler_hinweise.xml";

// Ticket, severity, id, field, form line, message.
const std::string kTicket = "PEMO-2023-0005\t";
const std::string kFeld = "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/";
// Message placeholders name a field by its indexed path in the envelope.
const std::string kImText = "$/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]" + kFeld;

const std::vector<std::string> kFehlerBefunde = {
    kTicket + "error\t150085206\t" + kFeld + "Kz42[1]\t18\t"
        "Die sich rechnerisch ergebende Summe aus den erklärten Beträgen stimmt nicht mit dem erklärten Gesamtbetrag "
        "überein.",
    kTicket + "error\t150085075\t" + kFeld + "Kz48[1]\t23\t"
        "Es wurden Angaben zur Lohnsteuer oder zur pauschalen Lohnsteuer, zum an Arbeitnehmer ausgezahlten "
        "Kindergeld, zum Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen oder zum Förderbetrag für "
        "betriebliche Altersversorgung nach § 100 EStG (BAV-Förderbetrag) getätigt. Bitte geben Sie auch die "
        "verbleibende Lohnsteuer (Feld '" + kImText + "Kz48[1]$') an.",
    kTicket + "error\t150085211\t" + kFeld + "Kz61[1]\t26\t"
        "Es wurde die Kennzahl '" + kImText + "Kz61[1]$' angegeben, aber es wurde keines der Felder für die "
        "Einzelaufstellung ('" + kImText + "Kz61_Vorjahr[1]$', '" + kImText + "Kz61_lfdJahr[1]$' und '" + kImText +
        "Kz61_Folgejahr[1]$') angegeben.",
    kTicket + "error\t150085246\t" + kFeld + "Zeitraum[1]\t\t"
        "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Vorjahr "
        "eingetragen. Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Vorjahr können nur mit "
        "der Pemo für den Januar, Februar, das I. Quartal oder das Kalenderjahr übermittelt werden.",
    // Kz70 holds the entry; the Berlin rule reports at Kz65 all the same.
    kTicket + "error\t150085065\t" + kFeld + "Kz65[1]\t28\t"
        "Im Bundesland Berlin sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 67, 68, 70, 72, 73, "
        "74 und 78 nicht zulässig.",
};
const std::vector<std::string> kHinweise = {
    kTicket + "hint\t150085184\t/Anmeldungssteuern[1]/Steuerfall[1]/Unternehmer[1]/Str[1]\t\t"
        "Beim Unternehmer wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
        "beziehungsweise Hausnummer.",
    kTicket + "hint\t150085078\t" + kFeld + "Zeitraum[1]\t\t"
        "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.",
    kTicket + "hint\t150085186\t" + kFeld + "Kz33[1]\t21\t"
        "Der Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen wurde mit dem Wert 0 erklärt. Da es sich "
        "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.",
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CheckCommand, ExampleEnvelopesGiveExactlyTheirFindings) {
    struct Fall {
        const char* name;
        std::string argumente;
        std::string ausgabe;
        int status;
    };
    const std::vector<Fall> faelle = {
        {"clean example, all rules", kSauber, zeilen({}, "0"), 0},
        {"clean example, hint rules", "--rule-kind 1 " + kSauber, zeilen({}, "0"), 0},
        {"errors and hints, all rules: errors first", kFehler, zeilen(kFehlerBefunde + kHinweise, "610001002"), 1},
        {"errors and hints, error rules only", "--rule-kind 0 " + kFehler, zeilen(kFehlerBefunde, "610001002"), 1},
        {"errors and hints, hint rules only", "--rule-kind 1 " + kFehler, zeilen(kHinweise, "610001003"), 0},
    };
    for (const Fall& f : faelle) {
        const HostRun lauf = check(f.argumente);
        EXPECT_EQ(lauf.out, f.ausgabe) << f.name;
        EXPECT_EQ(lauf.status, f.status) << f.name;
    }
}

// Every state's check-digit procedure through the test host's formal check. Each
// state's envelope holds the clean example's block once per number: the block with
// the valid number stays clean, every other block has exactly the one tax-number
// finding.
TEST(CheckCommand, TaxNumbersOfEveryState) {
    const tarq::print2::enginetest::TemporaryDirectory temporary;
    const std::string beispiel = tarq::print2::enginetest::readFile(kBeispiele + "pemo_2023_ein_block.xml");
    const std::size_t von = beispiel.find("<Nutzdatenblock>");
    const std::string ende = "</Nutzdatenblock>";
    const std::size_t bis = beispiel.find(ende) + ende.size();
    ASSERT_NE(von, std::string::npos);
    const std::string block = beispiel.substr(von, bis - von);
    const auto ersetze = [](std::string& text, const std::string& alt, const std::string& neu) {
        const std::size_t at = text.find(alt);
        ASSERT_NE(at, std::string::npos) << alt;
        text.replace(at, alt.size(), neu);
    };
    const auto ticket = [](std::size_t i) { return "PEMO-2023-000" + std::to_string(i + 1); };
    // The recipient is the number's tax office, as the envelope checks demand.
    const auto pruefe = [&](const std::vector<std::string>& nummern) {
        std::string bloecke;
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            std::string b = block;
            ersetze(b, "PEMO-2023-0001", ticket(i));
            ersetze(b, "<Steuernummer>1121081508150<", "<Steuernummer>" + nummern[i] + "<");
            ersetze(b, "<Empfaenger id=\"F\">1121<", "<Empfaenger id=\"F\">" + nummern[i].substr(0, 4) + "<");
            bloecke += b;
        }
        std::string umschlag = beispiel;
        umschlag.replace(von, bis - von, bloecke);
        const std::filesystem::path datei = temporary.path() / (nummern[0] + ".xml");
        std::ofstream(datei) << umschlag;
        return check("--manufacturer 74931 '" + datei.string() + "'");
    };
    const auto befund = [&](std::size_t i) {
        return ticket(i) + "\terror\tungueltigeSteuernummer\t" + kFeld + "Steuernummer[1]\t\tFeld '$/Mirtak[1]/" +
               "DatenTeil[1]/Nutzdatenblock[" + std::to_string(i + 1) + "]/Nutzdaten[1]" + kFeld +
               "Steuernummer[1]$': Sie haben eine ungültige Steuernummer angegeben.";
    };
    const auto andererPruefziffer = [](std::string nummer) {
        nummer.back() = nummer.back() == '9' ? '0' : static_cast<char>(nummer.back() + 1);
        return nummer;
    };
    struct Fall {
        const char* land;
        std::string gueltig;
        std::vector<std::string> abgelehnt;  // right check digits, refused all the same
    };
    // The states' published samples; for HH, HE, SN and ST, whose sample offices are
    // gone, a number of an existing office.
    const std::vector<Fall> faelle = {
        {"BW", "2893081508152", {}},
        {"BY", "9181081508155", {"9181009908157"}},  // district below 100
        {"BE", "1121081508150", {"1121081508156"}},  // variant B, which the stand-in does not serve
        {"BB", "3048081508155", {}},
        {"HB", "2475081508152", {}},
        {"HH", "2227081508155", {}},
        {"HE", "2614081508159", {}},
        {"MV", "4079081508151", {}},
        {"NI", "2324081508151", {}},
        {"NW", "5133081508159", {"5133010000008"}},  // distinguishing number 000, check digit below 9
        {"RP", "2722081508154", {}},
        {"SL", "1010081508182", {}},
        {"SN", "3202012312348", {}},
        {"ST", "3102081508151", {}},
        {"SH", "2129081508158", {}},
        {"TH", "4151081508156", {}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> nummern = {f.gueltig, andererPruefziffer(f.gueltig)};
        nummern.insert(nummern.end(), f.abgelehnt.begin(), f.abgelehnt.end());
        std::vector<std::string> befunde;
        for (std::size_t i = 1; i < nummern.size(); ++i) befunde.push_back(befund(i));
        const HostRun lauf = pruefe(nummern);
        EXPECT_EQ(lauf.out, zeilen(befunde, "610001002")) << f.land;
        EXPECT_EQ(lauf.status, 1) << f.land;
    }
    // A sample of an office that is gone: the tax number is refused, and so is the
    // recipient, which stops the processing.
    for (const char* nummer : {"2202081508156", "2613081508153", "3201012312340", "3101081508154"}) {
        const HostRun lauf = pruefe({nummer});
        EXPECT_EQ(lauf.out, zeilen({befund(0)}, "610001038")) << nummer;
        EXPECT_EQ(lauf.status, 2) << nummer;
    }
}

}  // namespace
