/*
 * Turns coded field values into German print texts with the help of two constant tables.
 * rechtsformText searches its table by number, while religionText uses the key as a position and
 * picks one of two texts by tax year. religionBegleitfeld works out which field accompanies a
 * religion field; the text found there is what religionText takes for key "10". The functions keep
 * no state, and a key without a text gives kSchluesselUnbekannt and no error.
 */
#include "print/SchluesselTexte.h"

#include <array>

#include "util/Conversions.h"
#include "util/NumberText.h"

namespace tarq::pemo {

namespace {

// Carries its key along, so the table may have gaps and is searched, not indexed.
struct Rechtsform {
    int schluessel;
    const char* text;
};

// The keys have gaps (17, 18 and 30 are absent), so a row's place means nothing to the lookup;
// with a duplicate key the first row would win. The array size must follow the number of rows: a
// size too large would add rows with key 0 and a null text, which cannot be turned into a
// std::string.
constexpr std::array<Rechtsform, 45> kRechtsformen = {{
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12, "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
         "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42, "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
         "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
}};

// Keys "01" to "29" in order; nullptr where the era knows the key not. Key "10"
// (free text) is handled apart. `abJahr`: the before-2012 text holds only from
// that year on (0: always).
struct Religion {
    const char* vor2012;
    int abJahr;
    const char* ab2012;
};

// The position is the key: key n stands at index n - 1. New keys can only be appended, and a key
// that lapses keeps its row with nullptr, or all later keys would shift. The empty tenth row is
// such a placeholder, which holds "11" at index 10.
constexpr std::array<Religion, 29> kReligionen = {{
    {"evangelisch-lutherisch", 0, "Evangelisch-lutherisch"},
    {"evangelisch", 0, "Evangelisch"},
    {"römisch-katholisch", 0, "Römisch-katholisch"},
    {"altkatholisch", 0, "Altkatholisch"},
    {"evangelisch-reformiert", 0, "Evangelisch-reformiert"},
    {"evangelisch-uniert", 0, nullptr},
    {"franz. reformiert", 0, "Französisch-reformiert"},
    {"israelitisch", 0, nullptr},
    {"jüdisch", 0, nullptr},
    {nullptr, 0, nullptr},
    {"keine Religion", 0, "nicht kirchensteuerpflichtig"},
    {"israelitisch-württembergisch", 0, "Israelitische Religionsgemeinschaft Württemberg"},
    {"freireligiös - badisch", 0, "Freireligiöse Landesgemeinde Baden"},
    {"freireligiös - Pfalz", 0, "Freireligiöse Landesgemeinde Pfalz"},
    {"freireligiös - Mainz", 0, "Freireligiöse Gemeinde Mainz"},
    {"freie Religionsgemeinschaft Alzey", 0, "Freie Religionsgemeinschaft Alzey"},
    {"freireligiöse Gemeinde Offenbach", 0, "Freireligiöse Gemeinde Offenbach"},
    {"israelitische Kultussteuer Frankfurt", 0, "Jüdische Gemeinde Frankfurt (Hessen)"},
    {"israelitische Kultussteuer Land Hessen", 0, "Jüdische Gemeinden im Landesverband Hessen"},
    {"evangelisch-reformierte Kirche Bückeburg", 2000, "Evangelisch-reformierte Kirche Bückeburg"},
    {"evangelisch-reformierte Kirche Stadthagen", 2000, "Evangelisch-reformierte Kirche Stadthagen"},
    {"evangelisch-reformierte Gemeinde Göttingen", 2000, "Evangelisch-reformierte Gemeinde Göttingen"},
    {"jüdische Gemeinde Hannover", 2000, "Jüdische Gemeinde Hannover"},
    {"jüdische Gemeinde Hamburg", 2006, "Jüdische Gemeinde Hamburg"},
    {nullptr, 0, "Israelitische Religionsgemeinschaft Baden"},
    {nullptr, 0, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {nullptr, 0, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {nullptr, 0, "Israelitisch (Saarland)"},
    {nullptr, 0, "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
}};

// The first tax year that reads the ab2012 column; 2011 still reads vor2012.
constexpr int kNeueTexteAb = 2012;

// Compares with ASCII digits directly, since the bytes of an umlaut can be negative as char and
// std::isdigit must not be given such values.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string rechtsformText(const std::string& wert) {
    // Key 0 is not in the table, so a numeric value that comes out as 0 ends in the unknown text
    // like any other unlisted number.
    if (util::isNumeric(wert)) {
        const int schluessel = util::toInt(wert, 0);
        for (const auto& rechtsform : kRechtsformen) {
            if (rechtsform.schluessel == schluessel) {
                return rechtsform.text;
            }
        }
    }
    return kSchluesselUnbekannt;
}

std::string religionText(const std::string& schluessel, int jahr, const std::string* freieReligion) {
    // Exactly two digits are required: "01" is a key, "1" and "001" are not. The length is tested
    // first because it guards the two character accesses.
    if (schluessel.size() != 2 || !isDigit(schluessel[0]) || !isDigit(schluessel[1])) {
        return kSchluesselUnbekannt;
    }
    const int nummer = (schluessel[0] - '0') * 10 + (schluessel[1] - '0');
    // Two digits can still give 0 or 30 to 99; these must be turned away before nummer - 1 is used
    // as an index.
    if (nummer < 1 || nummer > static_cast<int>(kReligionen.size())) {
        return kSchluesselUnbekannt;
    }
    // Has to be decided before the table is read, whose tenth row holds no text for either era.
    if (nummer == 10) {
        // Only the pointer is tested, so a companion field that was found but is empty prints as
        // an empty text, not as "sonstige".
        if (freieReligion != nullptr) {
            return *freieReligion;
        }
        return jahr < kNeueTexteAb ? "sonstige" : "Sonstige";
    }
    const Religion& religion = kReligionen[static_cast<std::size_t>(nummer - 1)];
    // Key "24" shows the three cases: for 2005 the year is below abJahr 2006 and the result is
    // nullptr, for 2006 to 2011 it is the vor2012 text, and from 2012 on the ab2012 text. Key "06"
    // has no ab2012 text and so becomes unknown from 2012 on.
    const char* text = jahr < kNeueTexteAb ? (jahr >= religion.abJahr ? religion.vor2012 : nullptr) : religion.ab2012;
    return text != nullptr ? text : kSchluesselUnbekannt;
}

// Accepts a segment only if it is one of the two stems followed by two digits, and answers with
// the same stem and the number raised by 20.
std::string religionBegleitfeld(const std::string& segment) {
    for (const char* stamm : {"01004", "01010"}) {
        // The length test comes first, so that positions 5 and 6 exist when they are read.
        if (segment.size() != 7 || segment.compare(0, 5, stamm) != 0 || !isDigit(segment[5]) ||
            !isDigit(segment[6])) {
            continue;
        }
        const int ende = (segment[5] - '0') * 10 + (segment[6] - '0');
        // "0100402" gives "0100422" and "0101015" gives "0101035", while "0100405" has no
        // companion. The sums run from 22 to 41, so the number keeps two digits without padding.
        if (ende == 2 || (ende >= 10 && ende <= 21)) {
            return std::string(stamm) + std::to_string(ende + 20);
        }
    }
    return {};
}

}  // namespace tarq::pemo
