/*
 * Sends tables of bank codes and account numbers through the verifiers and compares the result
 * codes, where 0 means accepted. Each IBAN goes to the national and the international verifier
 * from the same row, because they know different countries and use separate code ranges. No
 * definition data is passed; the verifiers get nullptr for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/verifiers/BICVerifier.h"
#include "runtime/verifiers/IBANVerifier.h"
#include "runtime/verifiers/IBANinternationalVerifier.h"

namespace mirtakrules_51_0 {
namespace {

struct Fall {
    const char* name;
    std::string wert;
    int erwartet;
};

TEST(BICVerifier, FormAndCountry) {
    // Code 101 reports a wrong form and 102 an unknown country. The bank part may be in lower
    // case, but the country may not: "abcdDE2x" passes and "ABCDde2X" gives 102.
    const std::vector<Fall> faelle{
        {"acht Zeichen", "ABCDDE2X", 0},
        {"elf Zeichen", "ABCDDE2X500", 0},
        {"klein geschriebene Bank", "abcdDE2x", 0},
        {"Ziffer in der Bank", "ABC1DE2X", 101},
        {"zehn Zeichen", "ABCDDE2X50", 101},
        {"leer", "", 101},
        {"Land nicht in der Liste", "ABCDXX2X", 102},
        {"Land klein geschrieben", "ABCDde2X", 102},
        {"letztes Land der Liste", "ABCDYT2X", 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BICVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

struct IbanFall {
    const char* name;
    std::string wert;
    int national;
    int international;
};

TEST(IBANVerifiers, BothVerifiersOnOneTable) {
    // The check moves the first four characters to the end and turns letters into numbers, D = 13
    // and E = 14. For the first row 123456780123456789131458 mod 97 is 1, as required; with DE59
    // the remainder is 2, hence 604 and 2003. The international verifier accepts a country it has
    // no pattern for when the check digits fit, as with ZZ and VA, whereas the national one
    // refuses an unknown country with 602.
    const std::vector<IbanFall> faelle{
        {"gueltig DE", "DE58123456780123456789", 0, 0},
        {"falsche Pruefziffern", "DE59123456780123456789", 604, 2003},
        {"Kontonummer nur Nullen", "DE44123456780000000000", 603, 2002},
        {"Laendercode klein", "de58123456780123456789", 602, 2001},
        {"Land in keiner Tabelle", "ZZ8212345678", 602, 0},
        {"Vatikan eine Ziffer zu kurz", "VA5100112300001234567", 603, 0},
        {"Vatikan vollstaendig, international unbekannt", "VA59001123000012345678", 0, 0},
        {"in Vierergruppen", "DE58 1234 5678 0123 4567 89", 601, 2001},
        {"35 Zeichen", "DE58" + std::string(31, '1'), 601, 2001},
        {"DE zu lang", "DE581234567801234567890", 603, 2002},
        {"gueltig AT", "AT151234512345678901", 0, 0},
        {"gueltig FI", "FI2112345600000785", 0, 0},
        {"gueltig AD, nur international in den uebrigen Laendern", "AD1200012030200359100100", 0, 0},
        {"gueltig BR, nur international bekannt", "BR9700360305000010009795493P1", 602, 0},
        {"BR gegen sein Muster", "BR9700360305000010009795493PP1", 602, 2002},
        {"gueltig NL mit Buchstaben", "NL91ABNA0417164300", 0, 0},
        {"Buchstaben klein in der Pruefung", "NL91abna0417164300", 603, 2002},
    };
    for (const IbanFall& f : faelle) {
        EXPECT_EQ(IBANVerifier::getInstance().verify(f.wert, nullptr), f.national) << f.name;
        EXPECT_EQ(IBANinternationalVerifier::getInstance().verify(f.wert, nullptr), f.international)
            << f.name;
    }
}

TEST(IBANVerifiers, LowerCaseLettersCountLikeUpperCaseInTheCheck) {
    // CH allows letters in its national part, in either case.
    EXPECT_EQ(IBANVerifier::getInstance().verify("CH5604835012345678009", nullptr), 0);
    // ZZ has no pattern, so the check digits decide. The two codes are compared with each other,
    // not with a fixed value: "abcd" must count just as "ABCD" does.
    EXPECT_EQ(IBANinternationalVerifier::getInstance().verify("ZZ82abcd", nullptr),
              IBANinternationalVerifier::getInstance().verify("ZZ82ABCD", nullptr));
}

}  // namespace
}  // namespace mirtakrules_51_0
