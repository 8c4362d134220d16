/*
 * Checks, converts and orders decimal numbers and money amounts. The constructor turns the allowed
 * digits and places into ready-made shapes, and validate runs the value through them in a fixed
 * order, stopping at the first broken rule. For a finding, meldungsId picks the message number
 * from the kind of check and the format's settings, and meldungsText fills its placeholders.
 * validate reads the value with the display separator, and konvertiereWert swaps that separator
 * for the stored one and back.
 */
#include "runtime/data/FormatDefinitionZahl.h"

#include "runtime/control/IErgebnis.h"
#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/detail/FormatFehlerIds.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

using K = IFormaleFehlerConstants;

std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

using detail::ZahlMuster;

// The shapes every number format shares.
const ZahlMuster kMitPlus('+', true, -1, ZahlMuster::Nachkomma::Optional, 1, -1);  // [+][0-9]+(S[0-9]+)?
// S in both shapes stands for the separator handed to passt, so the same constants serve point and
// comma.
const ZahlMuster kZahl('-', false, -1, ZahlMuster::Nachkomma::Optional, 1, -1);     // [-]?[0-9]+(S[0-9]+)?

// The separator that the shapes expect for the separator index: 0 ".", 1 ",".
char trennerZeichen(int index) { return index == 0 ? '.' : ','; }

}  // namespace

// The published lengths come from the record's meta values, while validate uses minLaenge_ and
// maxLaenge_, so the two pairs may differ. An unset number of decimal places (-1) is published as
// 0.
FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatParameter& p)
    : anzahlVorkommastellen_(p.anzahlVorkommastellen),
      anzahlNachkommastellen_(p.anzahlNachkommastellen),
      nachkommastellenWert_(p.anzahlNachkommastellen == -1 ? 0 : static_cast<int>(p.anzahlNachkommastellen)),
      maxNachkommastellen_(p.maxNachkommastellen),
      minLaenge_(p.minLaenge),
      minLaengeWert_(static_cast<int>(p.metaMinLaenge)),
      maxLaenge_(p.maxLaenge),
      maxLaengeWert_(static_cast<int>(p.metaMaxLaenge)),
      fuehrendeNullenErlaubt_(p.fuehrendeNullenErlaubt),
      nullErlaubt_(p.nullErlaubt),
      negativErlaubt_(p.negativErlaubt),
      art_(p.istGeldBetrag ? 0 : 1),
      minWertText_(text(p.minWert)),
      maxWertText_(text(p.maxWert)) {
    // The explicit std::string fixes the published type, which would otherwise be a character
    // pointer. A money amount with an unset number of places (-1) counts as one with cents.
    typName_ = std::string(art_ == 1                        ? "Zahl"
                           : p.anzahlNachkommastellen != 0 ? "GeldBetragMitCent"
                                                           : "GeldBetragOhneCent");
    // n and m hold the record's values, because anzahlNachkommastellen_ may be overwritten further
    // down.
    const std::int32_t n = anzahlNachkommastellen_;
    const std::int32_t m = maxNachkommastellen_;
    // The number of places is fixed, as with n = 2 and m = 2 or -1. nullen_ is then "00", which
    // getText and the messages use.
    if (n > 0 && (m == n || m == -1)) {
        exaktMuster_ = ZahlMuster('-', false, -1, ZahlMuster::Nachkomma::Pflicht, n, n);
        nullen_ = std::string(static_cast<std::size_t>(n), '0');
    }
    // With a maximum set, n = -1 has to become 0, because validate selects the optional shape by n
    // == 0. So n = -1, m = 3 accepts up to three places, and n = 2, m = 4 demands two to four.
    if (m > 0) {
        if (n == 0 || n == -1) {
            anzahlNachkommastellen_ = 0;
            optionalMuster_ = ZahlMuster('-', false, -1, ZahlMuster::Nachkomma::Optional, 0, m);
        } else if (n > 0) {
            bereichMuster_ = ZahlMuster('-', false, -1, ZahlMuster::Nachkomma::Pflicht, n, m);
        }
    }
    if (anzahlVorkommastellen_ > 0) {
        vorkommaMuster_ = ZahlMuster('-', false, anzahlVorkommastellen_, ZahlMuster::Nachkomma::Ohne, 1, -1);
    }
    // An empty text means no limit. validate tests the text, not the number, to see whether a
    // limit exists.
    if (!minWertText_.empty()) {
        minWert_ = RationalNumber(minWertText_);
    }
    if (!maxWertText_.empty()) {
        maxWert_ = RationalNumber(maxWertText_);
    }
}

// The message numbers form parallel blocks for plain numbers, money with two places and other
// money, and plus selects the neighbouring text for formats that allow negative values. A plain
// number with n = 3, m = -1 and no negatives gets 2 for wrong decimal places; money with two
// places and negatives allowed gets 34 + 1 = 35.
int FormatDefinitionZahl::meldungsId(Pruefung pruefung) const {
    const std::int32_t n = anzahlNachkommastellen_;
    const std::int32_t m = maxNachkommastellen_;
    const int plus = negativErlaubt_ ? 1 : 0;
    // Columns: plain number, money amount with exactly two places, other money amount.
    const int spalte = art_ == 1 ? 0 : (n == 2 ? 1 : 2);
    auto waehle = [spalte](int zahl, int geld2, int geld) { return spalte == 0 ? zahl : (spalte == 1 ? geld2 : geld); };
    switch (pruefung) {
    case Pruefung::UngueltigeZeichen:
    case Pruefung::OhneDezimalTrenner:
    case Pruefung::Nachkommastellen: {
        int formatId = 5;
        if (n == 0 && (m == 0 || m == -1)) {
            formatId = 1;
        } else if (m > 0 && m != n) {
            formatId = 4;
        } else if (n <= 0) {
            formatId = 5;
        } else if (m == n || m == -1) {
            formatId = 2 + plus;
        }
        // formatId matters for plain numbers alone; the money columns ignore it.
        return waehle(formatId, 34 + plus, 22 + plus);
    }
    case Pruefung::ZuLang: return waehle(19, 43, 31);
    case Pruefung::Vorzeichen: return waehle(7, 36, 24);
    case Pruefung::Plus: return waehle(7, 36, 24) + plus;
    case Pruefung::Null: return 15 + plus;
    case Pruefung::FuehrendeNullen: return waehle(17, 41, 29);
    case Pruefung::DezimalTrenner: return waehle(9, 34, 22 + plus);
    case Pruefung::Vorkommastellen: return waehle(n == 0 && m < 1 ? 13 : 11, 39, 27) + plus;
    case Pruefung::NullMitVorzeichen: return waehle(10, 38, 26);
    case Pruefung::ZuKurz: return waehle(18, 42, 30);
    case Pruefung::ZuKlein: return waehle(20, 44, 32);
    case Pruefung::ZuGross: return waehle(21, 45, 33);
    }
    // The cases above all return, so this is reached just for a value that none of them lists. A
    // new check needs its own case.
    throw std::logic_error("unknown number check");
}

std::string FormatDefinitionZahl::meldungsText(Pruefung pruefung, const FeldPruefKontext& kontext, char trenner,
                                               int trennerIndex) const {
    const std::string s(1, trenner);
    std::string t = fehlerText(meldungsId(pruefung));
    t = replaceAll(t, "<decimalSeparator>", s);
    // The text names the separator that is not allowed, hence the plural for commas when the point
    // is the valid one.
    t = replaceAll(t, "<decimalSeparatorInvalid>", trennerIndex == 0 ? "Kommata" : "Punkte");
    t = replaceAll(t, "<zeros>", nullen_);
    t = replaceAll(t, "<numberOfDecimalPlaces>", std::to_string(anzahlNachkommastellen_));
    t = replaceAll(t, "<maxNumberOfDecimalPlaces>", std::to_string(maxNachkommastellen_));
    t = replaceAll(t, "<numberOfDigitsBeforeDecimalPoint>", std::to_string(anzahlVorkommastellen_));
    t = replaceAll(t, "<minLength>", std::to_string(minLaenge_));
    t = replaceAll(t, "<maxLength>", std::to_string(maxLaenge_));
    // The limits are stored with a point and are shown with the display separator, so "0.50"
    // appears as "0,50" when that is a comma.
    const auto mitTrenner = [&](const std::string& wert) { return trenner == '.' ? wert : replaceChar(wert, '.', trenner); };
    t = replaceAll(t, "<minValue>", mitTrenner(minWertText_));
    t = replaceAll(t, "<maxValue>", mitTrenner(maxWertText_));
    // The field name goes in last, so text inserted here is not searched for the placeholders
    // above.
    return fuelleFeldname(t, kontext.getNutzdaten(), kontext.getIdentifier());
}

// The order of the checks decides which finding a value with several faults gets. Later checks
// rely on earlier ones, above all on the basic shape, so moving one changes the messages or its
// preconditions.
int FormatDefinitionZahl::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string& t = kontext.getWert();
    const DarstellungsKonfiguration* darstellung = kontext.getDarstellung();
    const char s = darstellung != nullptr ? darstellung->getDezimalTrennerDarstellung() : '.';
    const int i = s == '.' ? 0 : 1;
    const RationalNumber x(t);
    const bool istNull = x == RationalNumber(0);
    const bool hatMinus = t.find('-') != std::string::npos;
    const bool hatTrenner = t.find(s) != std::string::npos;
    const std::int32_t n = anzahlNachkommastellen_;
    const std::int32_t m = maxNachkommastellen_;
    const std::int32_t v = anzahlVorkommastellen_;
    const auto melde = [&](Pruefung pruefung, const std::string& schluessel) {
        return meldeFormalenFehler(schluessel, meldungsText(pruefung, kontext, s, i), kontext);
    };

    // Only a text that begins with "+" can match, so the others skip the expression.
    const char trenner = trennerZeichen(i);
    // A well-formed number with a plus sign gets its own finding: "+5" is reported here, while
    // "+5x" falls through to the invalid characters below.
    if (!t.empty() && t.front() == '+' && kMitPlus.passt(t, trenner)) {
        return meldeAnErgebnis(kontext.getErgebnis(), K::zahlMitPlus, kontext.getIdentifier(),
                               meldungsText(Pruefung::Plus, kontext, s, i), kontext.istStumm());
    }
    // From here on the text is an optional minus, digits and at most one separator followed by
    // digits.
    if (!kZahl.passt(t, trenner)) {
        return melde(Pruefung::UngueltigeZeichen, K::zahlHatUngueltigeZeichen);
    }
    // Sign and separator do not count towards the 15 digits, but leading zeros do: "-123,45" has
    // 5.
    const std::string ziffern = replaceAll(replaceAll(t, "-", ""), std::string(1, s), "");
    if (ziffern.size() > 15) {
        return meldeFormalenFehler(
            K::stelligkeitZuLang, replaceAll(fehlerText(detail::FEHLER_STELLIGKEIT_ZU_LANG), "<maxLength>", "15"),
            kontext);
    }
    // This covers a value such as "-0" where zero and negative numbers are both allowed. If zero
    // is not allowed, the value is reported as a forbidden zero or for its sign further down.
    if (istNull && nullErlaubt_ && negativErlaubt_ && hatMinus) {
        return melde(Pruefung::NullMitVorzeichen, K::zahlNullEnthaeltVorzeichen);
    }
    if (!negativErlaubt_ && hatMinus) {
        // A money amount such as "-0,00" breaks two rules when neither zero nor a minus is
        // allowed, and the zero is reported. A plain number is reported for its sign.
        if (istNull && !nullErlaubt_ && art_ == 0) {
            return melde(Pruefung::Null, K::zahlIstNull);
        }
        return melde(Pruefung::Vorzeichen, K::zahlMitVorzeichen);
    }
    if (n == 0 && m <= 0 && hatTrenner) {
        return melde(Pruefung::DezimalTrenner, K::zahlHatDezimalTrenner);
    }
    // Tested before the places are counted, so "5" in a format with two places is reported for the
    // missing separator, not for a wrong number of places.
    if (n > 0 && !hatTrenner) {
        return melde(Pruefung::OhneDezimalTrenner, K::zahlOhneDezimalTrenner);
    }
    // A fixed number without a maximum uses the exact shape; once a maximum is set, the next check
    // takes over, also for n = m. With n = -1 and no maximum neither applies and the number of
    // places is free.
    if (n > 0 && m == -1 && !exaktMuster_.passt(t, trenner)) {
        return melde(Pruefung::Nachkommastellen, K::zahlFalscheAnzahlNachkommastellen);
    }
    if (m > 0 && ((n == 0 && !optionalMuster_.passt(t, trenner)) || (n > 0 && !bereichMuster_.passt(t, trenner)))) {
        return melde(Pruefung::Nachkommastellen, K::zahlFalscheAnzahlNachkommastellen);
    }
    // The part before the separator keeps its minus, which the shape allows: "-123,45" is tested
    // as "-123". Without a separator find returns npos and substr takes the whole text. A value of
    // -1 switches the check off.
    if (v >= 0 && !vorkommaMuster_.passt(std::string_view(t).substr(0, t.find(s)), trenner)) {
        return melde(Pruefung::Vorkommastellen, K::zahlZuvieleVorkommastellen);
    }
    if (istNull && !nullErlaubt_) {
        return melde(Pruefung::Null, K::zahlIstNull);
    }
    if (!fuehrendeNullenErlaubt_) {
        // p skips the sign. A zero counts as leading when another digit follows it, so "0" and
        // "0,5" pass while "05" and "-012" do not.
        const std::size_t p = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
        if (p < t.size() && t[p] == '0' && p + 1 < t.size() && t[p + 1] != s) {
            return melde(Pruefung::FuehrendeNullen, K::zahlHatFuehrendeNullen);
        }
    }
    // Unlike the digit count above, this length includes sign and separator, so "-12,50" has 6.
    // Bytes equal characters here because the shape has admitted nothing but ASCII.
    const auto laenge = static_cast<std::int64_t>(t.size());
    if (minLaenge_ != -1 && laenge < minLaenge_) {
        return melde(Pruefung::ZuKurz, K::zahlZuKurz);
    }
    if (maxLaenge_ != -1 && laenge > maxLaenge_) {
        return melde(Pruefung::ZuLang, K::zahlZuLang);
    }
    // Both limits are inclusive, since a value equal to minWert_ or maxWert_ fails neither
    // comparison.
    if (!minWertText_.empty() && minWert_ > x) {
        return melde(Pruefung::ZuKlein, K::zahlZuKlein);
    }
    if (!maxWertText_.empty() && maxWert_ < x) {
        return melde(Pruefung::ZuGross, K::zahlZuGross);
    }
    return 0;
}

const boost::any& FormatDefinitionZahl::getMetaInfo(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") {
        return minLaengeWert_;
    }
    if (schluessel == "MaxLaenge") {
        return maxLaengeWert_;
    }
    if (schluessel == "Feldtyp") {
        return typName_;
    }
    if (schluessel == "Nachkommastellen") {
        return nachkommastellenWert_;
    }
    return leer_;
}

// Builds the text for zero in this format: "0,00" for two fixed places and a comma, plain "0" when
// the number of places is variable or none. The metadata is required because it supplies the
// stored separator, while a missing darstellung is replaced by a default one.
std::string FormatDefinitionZahl::getText(const IMetaDataValidierung* metadaten,
                                          const DarstellungsInformation* darstellung) const {
    if (metadaten == nullptr) {
        throw std::invalid_argument("FormatDefinitionZahl::getText needs the data type's metadata");
    }
    const DarstellungsKonfiguration konfiguration(
        metadaten->getDezimaltrenner(), darstellung != nullptr ? *darstellung : DarstellungsInformation(),
        metadaten->getVZJahr());
    std::string text = "0";
    if (!nullen_.empty()) {
        text += konfiguration.getDezimalTrennerDarstellung();
        text += nullen_;
    }
    return text;
}

std::string FormatDefinitionZahl::konvertiereWert(const std::string& wert,
                                                  const DarstellungsKonfiguration* darstellung,
                                                  bool zurDarstellung, const IDefdatenSteuernummer*) const {
    // Without a configured separator stored and displayed form are the same, so the value is
    // returned as it is.
    if (wert.empty() || darstellung == nullptr || !darstellung->istDezimalTrennerGesetzt()) {
        return wert;
    }
    return zurDarstellung
               ? replaceChar(wert, darstellung->getDezimalTrenner(), darstellung->getDezimalTrennerDarstellung())
               : replaceChar(wert, darstellung->getDezimalTrennerDarstellung(), darstellung->getDezimalTrenner());
}

// Compares by numeric value, not as text, so "9" sorts before "10" and "1.5" equals "1.50".
int FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    const RationalNumber x(a);
    const RationalNumber y(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace mirtakrules_51_0
