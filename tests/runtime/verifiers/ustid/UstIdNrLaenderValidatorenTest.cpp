/*
 * Runs tables of VAT identification numbers through the country validators and compares each
 * verdict with the expected one. A case names a country code; the shared helper fetches that
 * country's validator from the registry and passes it only the part after the code. Many invalid
 * cases keep a fitting check digit so that a single other rule refuses them, which means that a
 * changed digit calls for a recomputed check digit. The Czech and Latvian rules depend on a
 * current year held outside the validator objects, so it is fixed before validating and set to 0
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/UstIdNrOperationen.h"
#include "runtime/verifiers/ustid/UstIdNrValidatorRegistry.h"

namespace mirtakrules_51_0 {
namespace {

// The code selects the validator case by case, so one table can mix countries. The rest is what
// validate() receives, without the country code.
struct Fall {
    const char* code;
    const char* rest;
    bool gueltig;
    const char* name;
};

// Valid numbers are published examples of the country's authority or were computed
// by hand from the procedure; each invalid one fails exactly the named step.
class UstIdNrLaender : public ::testing::Test {
protected:
    // The Czech and Latvian date rules depend on the current year.
    void SetUp() override { setUstIdNrAktuellesJahr(2026); }
    // The year outlives the fixture object, so without this call 2026 would stay in force for
    // tests that run later.
    void TearDown() override { setUstIdNrAktuellesJahr(0); }

    static void pruefe(const std::vector<Fall>& faelle) {
        for (const Fall& f : faelle) {
            const IUstIdNrValidator* v = UstIdNrValidatorRegistry::getInstance().getValidator(f.code);
            // A missing validator ends this helper at once, before v is used, and the remaining
            // cases of the table are not run. A wrong verdict below only records a failure and the
            // loop goes on.
            ASSERT_NE(v, nullptr) << f.code;
            EXPECT_EQ(v->validate(f.rest), f.gueltig) << f.code << f.rest << ": " << f.name;
        }
    }
};

// For U12345675 the digits 1, 3, 5 and 7 add up to 16, the doubled 2, 4 and 6 give 4 + 8 + 3 = 15,
// and a constant 4 makes S = 35, so the check digit is 5. In Belgium the check number is 97 minus
// the remainder of the first eight digits, so a multiple of 97 yields 97 and never 00.
TEST_F(UstIdNrLaender, AustriaBelgiumBritain) {
    // P is the number formed by the first seven British digits. 980780684 has the weighted sum
    // 207, and 207 + 84 = 291 = 3 * 97. The second form adds 55: 000000042 gives 0 + 42 + 55 = 97.
    // The cases 099999990, 010000090 and 949000138 also reach a multiple of 97 and fail only
    // because their P lies in a range closed to the form they fit.
    pruefe({
        {"AT", "U13585627", true, "published example"},
        {"AT", "U12345675", true, "S = 35"},
        {"AT", "U13585628", false, "wrong check digit"},
        {"AT", "u13585627", false, "lower-case u"},
        {"AT", "U1358562", false, "8 characters"},
        {"AT", "U135856270", false, "10 characters"},
        {"AT", "X13585627", false, "no U"},
        {"BE", "0403199801", true, "leading 0"},
        {"BE", "1234567894", true, "leading 1"},
        {"BE", "0000009797", true, "multiple of 97 needs 97"},
        {"BE", "0000009700", false, "multiple of 97 with 00"},
        {"BE", "2123456791", false, "leading 2 with fitting check number"},
        {"BE", "0403199802", false, "wrong check number"},
        {"BE", "A403199801", false, "letter first"},
        {"BE", "040319980", false, "9 characters"},
        {"GB", "GD499", true, "government department"},
        {"GB", "HA500", true, "health authority"},
        {"GB", "GD500", false, "department above 499"},
        {"GB", "HA499", false, "authority below 500"},
        {"GB", "XY100", false, "other letters"},
        {"GB", "980780684", true, "published example, S mod 97 = 0"},
        {"GB", "980780684001", true, "with branch 001"},
        {"GB", "980780684000", false, "branch 000"},
        {"GB", "980780685", false, "wrong check number"},
        {"GB", "000000000", false, "nine zeros"},
        {"GB", "000000042", true, "(S + 55) mod 97 = 0 with P = 0"},
        {"GB", "100000132", true, "(S + 55) mod 97 = 0 with P above 1000000"},
        {"GB", "099999990", false, "(S + 55) mod 97 = 0 with P = 999999"},
        {"GB", "010000090", false, "S mod 97 = 0 with P = 100000"},
        {"GB", "949000138", false, "S mod 97 = 0 with P = 9490001"},
        {"GB", "9807806840", false, "10 characters"},
        {"GB", "98078068400", false, "11 characters"},
        {"XI", "980780684", true, "same procedure under XI"},
        {"XI", "GD500", false, "same refusal under XI"},
    });
}

// A ten-digit Bulgarian number needs to pass just one of several tests. 7502301236 has the right
// personal check digit (105 mod 11 = 6), but 30 February is no date and the other tests want other
// digits. 7502301237 passes because the foreigner's test looks at no date: 317 mod 10 = 7. Month
// code 41 stands for January with 40 added, for births from 2000 on.
TEST_F(UstIdNrLaender, BulgariaCyprusCzechia) {
    // The length leads to different Czech rules. 25123891 has the sum 121, and 121 mod 11 = 0
    // gives check digit 1. Women's month codes carry 50 more, so 51 is January. Ten digits must
    // also be divisible by 11: 3001010012 is, and it fails only because year code 30 lies after
    // the fixed year 2026. Likewise 0102290012 is divisible and fails only on its date.
    pruefe({
        {"BG", "175074752", true, "published example"},
        {"BG", "175074753", false, "wrong check digit"},
        {"BG", "100000086", true, "first remainder 10, second sum 6"},
        {"BG", "7501010107", true, "personal number 1975-01-01"},
        {"BG", "0541010103", true, "personal number with month code 41"},
        {"BG", "7502301237", true, "foreigner's number, no such date"},
        {"BG", "7502301009", true, "third test, no such date"},
        {"BG", "7502301236", false, "personal check digit but 30 February"},
        {"BG", "7501010100", false, "every test fails"},
        {"BG", "17507475A", false, "letter"},
        {"BG", "12345678", false, "8 digits"},
        {"CY", "10259033P", true, "published example"},
        {"CY", "00000000E", true, "all zeros"},
        {"CY", "10259033Q", false, "wrong letter"},
        {"CY", "10259033p", false, "lower-case letter"},
        {"CY", "70000000U", false, "begins with 7"},
        {"CY", "12000000F", false, "begins with 12"},
        {"CY", "1025903P", false, "8 characters"},
        {"CZ", "25123891", true, "published example, legal person"},
        {"CZ", "25123892", false, "wrong check digit"},
        {"CZ", "91234565", false, "legal person beginning with 9"},
        {"CZ", "520101123", true, "person born 1952"},
        {"CZ", "525101123", true, "woman born 1952, month code 51"},
        {"CZ", "540101123", false, "year code 54 without check digit"},
        {"CZ", "520230123", false, "30 February"},
        {"CZ", "612345670", true, "special number"},
        {"CZ", "612345671", false, "special number, wrong check digit"},
        {"CZ", "7551010016", true, "woman born 1975, divisible by 11"},
        {"CZ", "7551010017", false, "not divisible by 11"},
        {"CZ", "7513010010", false, "month code 13"},
        {"CZ", "0002290013", true, "29 February 2000"},
        {"CZ", "0102290012", false, "29 February 2001"},
        {"CZ", "3001010012", false, "year code after the current year"},
        {"CZ", "25123891AB", false, "letters"},
        {"CZ", "1234567", false, "7 characters"},
    });
}

// MOD 11,10 carries a value P through the first eight digits; for 123456788 it ends at P = 3, and
// 11 - 3 = 8 is the check digit. 012345679 has the fitting check digit 9 and is refused for its
// leading 0 alone.
TEST_F(UstIdNrLaender, GermanyDenmarkEstoniaGreece) {
    // Two more refusals rest on a single rule. The Danish 01234560 has the weighted sum 77, a
    // multiple of 11, but begins with 0. The Estonian 110931551 has the sum 109 and therefore the
    // right check digit 1, but does not begin with 10.
    pruefe({
        {"DE", "136695976", true, "published example"},
        {"DE", "811193207", true, "P = 1 gives 0... check 7"},
        {"DE", "123456788", true, "MOD 11,10"},
        {"DE", "136695977", false, "wrong check digit"},
        {"DE", "012345679", false, "leading 0"},
        {"DE", "12345678A", false, "letter"},
        {"DE", "1234567888", false, "10 digits"},
        {"DK", "13585628", true, "published example"},
        {"DK", "88000021", true, "sum 88"},
        {"DK", "13585629", false, "sum not divisible by 11"},
        {"DK", "01234560", false, "leading 0"},
        {"EE", "100931558", true, "published example"},
        {"EE", "100931559", false, "wrong check digit"},
        {"EE", "110931551", false, "does not begin with 10"},
        {"EL", "094014201", true, "published example"},
        {"EL", "123456783", true, "S mod 11 = 3"},
        {"EL", "094014202", false, "wrong check digit"},
        {"EL", "09401420", false, "8 digits"},
    });
}

// For the Spanish A28015865 the doubled digits give 8 and the others 17; 25 leaves V = 5 up to the
// next ten, written as the digit 5 or as the fifth letter, E. V runs from 1 to 10 for letters, so
// J is the last one. The first letter decides which form is allowed: A takes both, N takes the
// letter only, and J refuses the letter.
TEST_F(UstIdNrLaender, SpainFinlandFrance) {
    pruefe({
        {"ES", "A28015865", true, "legal entity, digit check"},
        {"ES", "A2801586E", true, "legal entity, letter check"},
        {"ES", "N1234567D", true, "letter check with N"},
        {"ES", "B0000000J", true, "letter check J for V = 10"},
        {"ES", "B0000009A", true, "letter check A for V = 1"},
        {"ES", "B0000009K", false, "letter check beyond J"},
        {"ES", "A28015866", false, "wrong check digit"},
        {"ES", "A2801586F", false, "wrong check letter"},
        {"ES", "J2801586E", false, "letter check with J"},
        {"ES", "N28015865", false, "digit check with N"},
        {"ES", "12345678Z", true, "personal number, digit first"},
        {"ES", "X1234567L", true, "X adds nothing"},
        {"ES", "Y1234567X", true, "Y adds 1"},
        {"ES", "Z1234567R", true, "Z adds 2"},
        {"ES", "K1234567L", true, "K adds nothing"},
        {"ES", "X1234567X", false, "wrong personal letter"},
        {"ES", "a28015865", false, "lower-case first letter"},
        {"ES", "A2801586e", false, "lower-case check letter"},
        {"ES", "AB8015865", false, "letter in the middle"},
        {"FI", "20774740", true, "published example"},
        {"FI", "00000019", true, "R = 10"},
        {"FI", "20774741", false, "wrong check digit"},
        {"FI", "10000080", false, "R = 1"},
        {"FR", "40303265045", true, "published example, digit key"},
        {"FR", "41303265045", false, "wrong digit key"},
        {"FR", "AM303265045", true, "key of two letters"},
        {"FR", "1H303265045", true, "digit and letter"},
        {"FR", "AN303265045", false, "wrong letter key"},
        {"FR", "IA303265045", false, "key with I"},
        {"FR", "0O303265045", false, "key with O"},
        {"FR", "am303265045", false, "lower-case key"},
        {"FR", "403032650A5", false, "letter in the company number"},
        {"FR", "4030326504", false, "10 characters"},
    });
}

// The Irish letter is the weighted sum modulo 23, with W for 0: 6388047 gives 183, remainder 22,
// so V. The old form puts a 0 in front and the first digit last, so 1A23456 is computed as 0234561
// with the sum 92 = 4 * 23. In nine characters the last letter counts nine times its place:
// 1234567FA gives 112 + 9 = 121, remainder 6, so F.
TEST_F(UstIdNrLaender, CroatiaHungaryIrelandItaly) {
    // Digits eight to ten of the Italian number are the office. The cases mark the edges of the
    // admitted values: 100 passes and 101 fails, 121 passes and 122 fails, and 000 is refused.
    pruefe({
        {"HR", "33392005961", true, "published example"},
        {"HR", "01234567896", true, "leading 0"},
        {"HR", "33392005962", false, "wrong check digit"},
        {"HR", "3339200596", false, "10 digits"},
        {"HU", "12892312", true, "published example"},
        {"HU", "10000070", true, "S multiple of 10 gives 0"},
        {"HU", "12892313", false, "wrong check digit"},
        {"HU", "1289231A", false, "letter"},
        {"IE", "6388047V", true, "published example"},
        {"IE", "1000016W", true, "W for remainder 0"},
        {"IE", "1A23456W", true, "old form"},
        {"IE", "1Z23456W", true, "old form ignores the second letter"},
        {"IE", "1a23456W", false, "old form with lower-case second letter"},
        {"IE", "1A23456V", false, "old form, wrong letter"},
        {"IE", "6388047W", false, "wrong check letter"},
        {"IE", "1234567FA", true, "nine characters, A"},
        {"IE", "1234567II", true, "nine characters, I"},
        {"IE", "1234567FB", false, "nine characters, wrong letter"},
        {"IE", "1234567FW", false, "nine characters ending in W"},
        {"IE", "1234567FJ", false, "nine characters ending in J"},
        {"IE", "6388047", false, "7 characters"},
        {"IT", "00743110157", true, "published example"},
        {"IT", "12345671007", true, "office 100"},
        {"IT", "12345671205", true, "office 120"},
        {"IT", "12345671213", true, "office 121"},
        {"IT", "12345678887", true, "office 888"},
        {"IT", "12345679992", true, "office 999"},
        {"IT", "12345670009", false, "office 000"},
        {"IT", "12345671015", false, "office 101"},
        {"IT", "12345671221", false, "office 122"},
        {"IT", "00743110158", false, "wrong check digit"},
    });
}

// Lithuanian numbers have two weighted sums, and a match with either is enough. For 10000001 the
// first sum leaves 9 and the second 4, so the last digits 9 and 4 both pass while 2 fails.
TEST_F(UstIdNrLaender, LithuaniaLuxembourgLatviaMalta) {
    // A Latvian number that begins with a valid date passes with any last digit, as the two cases
    // differing only there show. 32017512345 names no date, so its check digit has to decide, and
    // it is wrong. The Maltese 10000034 has a fitting check number (37 - 3 = 34) and is refused
    // because its first six digits must exceed 100000.
    pruefe({
        {"LT", "119511515", true, "published example"},
        {"LT", "100000014", true, "second sum, first remainder 9"},
        {"LT", "100000019", true, "first sum"},
        {"LT", "100000012", false, "neither sum"},
        {"LT", "123456708", false, "eighth digit not 1"},
        {"LT", "123456789011", true, "twelve digits"},
        {"LT", "123456789012", false, "twelve digits, wrong check digit"},
        {"LT", "1195115151", false, "10 digits"},
        {"LU", "15027442", true, "published example"},
        {"LU", "00008900", true, "multiple of 89 gives 00"},
        {"LU", "15027443", false, "wrong check number"},
        {"LU", "1502744A", false, "letter"},
        {"LV", "40003521600", true, "published example"},
        {"LV", "40003521601", false, "wrong check digit"},
        {"LV", "01017512345", true, "natural person"},
        {"LV", "01017512349", true, "natural person, any last digit"},
        {"LV", "40000000020", false, "remainder 4, no date"},
        {"LV", "32017512345", false, "no such date, wrong check digit"},
        {"LV", "4000352160", false, "10 digits"},
        {"MT", "11679112", true, "published example"},
        {"MT", "10000125", true, "100001"},
        {"MT", "10000034", false, "100000"},
        {"MT", "11679113", false, "wrong check number"},
    });
}

// A Dutch number passes by its ninth digit or by modulo 97. For the latter, letters become numbers
// (N = 23, L = 21, B = 11): 000099998B57 is read as 23210000999981157, whose remainder by 97 must
// be 1. The signs + and * count as 36 and 37, which is why ABCDEFGH+*05 can pass.
TEST_F(UstIdNrLaender, NetherlandsPolandPortugalRomania) {
    // Remainders that give no digit are treated differently. The Polish 1000000160 has the sum 54,
    // remainder 10, and is refused. The Portuguese 100000070 has the sum 23, remainder 1, and
    // takes 0 instead of 10. Short Romanian numbers are filled with zeros on the left, so that the
    // weights stay aligned with the last digits.
    pruefe({
        {"NL", "004495445B01", true, "published example, form with B"},
        {"NL", "004495445B00", false, "branch 00"},
        {"NL", "004495446B01", false, "wrong check digit"},
        {"NL", "004495445b01", false, "lower-case b"},
        {"NL", "004495445B+1", false, "sign in the branch number"},
        {"NL", "004495445B+5", false, "form with B needs two digits, modulo 97 fails"},
        {"NL", "000099998B57", true, "published example, modulo 97"},
        {"NL", "ABCDEFGH+*05", true, "signs pass modulo 97"},
        {"NL", "12345678+B31", true, "sign before B"},
        {"NL", "000000000Z01", false, "modulo 97 with 01"},
        {"NL", "000000008499", false, "modulo 97 with 99"},
        {"NL", "000099998B56", false, "modulo 97 fails"},
        {"NL", "004495445B1", false, "11 characters"},
        {"PL", "5260250995", true, "published example"},
        {"PL", "5260250996", false, "wrong check digit"},
        {"PL", "1000000160", false, "remainder 10"},
        {"PT", "501964843", true, "published example"},
        {"PT", "100000070", true, "remainder 1 gives 0"},
        {"PT", "501964844", false, "wrong check digit"},
        {"RO", "18547290", true, "published example"},
        {"RO", "12340", true, "five digits padded"},
        {"RO", "1234567897", true, "ten digits"},
        {"RO", "12341", false, "wrong check digit"},
        {"RO", "1234", false, "4 digits"},
        {"RO", "12345678970", false, "11 digits"},
        {"RO", "1854729A", false, "letter"},
    });
}

// The Slovenian 10000071 has the sum 22, so A = 11 - 0 = 11 and the number is refused instead of
// taking a substitute digit. 02230542 has the right check digit 2 and fails only on its leading 0.
TEST_F(UstIdNrLaender, SwedenSloveniaSlovakia) {
    // The Slovak refusals for the third digit keep the whole number divisible by 11, so that only
    // the digit rule can catch them.
    pruefe({
        {"SE", "556188840401", true, "published example"},
        {"SE", "556188840400", false, "ends in 00"},
        {"SE", "556188840402", false, "ends in 02"},
        {"SE", "556188840501", false, "wrong check digit"},
        {"SI", "50223054", true, "published example"},
        {"SI", "50223055", false, "wrong check digit"},
        {"SI", "02230542", false, "leading 0"},
        {"SI", "10000071", false, "A = 11"},
        {"SK", "2020273893", true, "published example"},
        {"SK", "2020273894", false, "not divisible by 11"},
        {"SK", "2010273892", false, "third digit 1"},
        {"SK", "2050273896", false, "third digit 5"},
        {"SK", "0210273899", false, "leading 0"},
        {"SK", "202027389", false, "9 digits"},
    });
}

TEST(UstIdNrLaenderUhr, CurrentYearDecides) {
    // One object gives both answers below, which shows that the year is read at validation and not
    // stored when the validator is built.
    const TschechienValidator cz;
    setUstIdNrAktuellesJahr(2026);
    EXPECT_FALSE(cz.validate("3001010012"));
    setUstIdNrAktuellesJahr(2030);
    EXPECT_TRUE(cz.validate("3001010012"));
    setUstIdNrAktuellesJahr(0);
}

TEST(DeutschlandValidator, LeadingZeroOnlyWhenAllowed) {
    EXPECT_FALSE(DeutschlandValidator(false).validate("012345679"));
    EXPECT_TRUE(DeutschlandValidator(true).validate("012345679"));
    // Allowing the leading 0 does not switch off the check digit, which has to be 9 for these
    // eight digits.
    EXPECT_FALSE(DeutschlandValidator(true).validate("012345678"));
}

}  // namespace
}  // namespace mirtakrules_51_0
