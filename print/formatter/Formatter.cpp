/*
 * Turns the raw value of a form field into the text to print and, through an optional output
 * string, into a second text for the Kennzahl. The registry maps a format name to a formatter
 * object, which then reads value and format details from the FieldContext passed to it. Texts for
 * yes/no fields, the assessment period and some switches come from the global or local variables
 * of the format state. Since the formatters take their input from the context, one object can
 * serve several format names.
 */
#include "print/formatter/Formatter.h"

#include "frame/Logging.h"
#include "host/IPrintParameter.h"
#include "print/PrintKeys.h"
#include "util/NumberText.h"
#include "util/Punycode.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tarq::print2::businesslogic::formatter {

namespace keys = tarq::pemo::printkeys;
namespace utf8str = tarq::util::utf8str;

namespace {

// Yields an empty string when the scope has no variables; fillIn treats an empty template text as
// not set.
std::string readString(const FormatState& state, int scope, const char* name) {
    std::string value;
    FormatStateVariables* variables = nullptr;
    if (state.getVariables(scope, variables) && variables != nullptr) {
        variables->getStringVariable(name, value);
    }
    return value;
}

// Tells a variable that is defined but empty from one that is not defined, which readString cannot
// do.
bool isDefined(const FormatState& state, int scope, const char* name) {
    FormatStateVariables* variables = nullptr;
    return state.getVariables(scope, variables) && variables != nullptr && variables->isVariableDefined(name);
}

// The template text with the value put in, or the value itself without a text.
std::string fillIn(const std::string& pattern, const std::string& value) {
    return pattern.empty() ? value : util::replaceAll(pattern, keys::kWertPlatzhalter, value);
}

// Callers that do not need the Kennzahl text pass null, so the formatters can hand over their
// pointer unchecked.
void store(std::string* target, const std::string& text) {
    if (target != nullptr) {
        *target = text;
    }
}

}  // namespace

// The assessment period is read from the local scope once, at construction; a later change of the
// variable does not reach this context.
FieldContext::FieldContext(const DataField& field, const FormatState& state, const plugin2::iface::IPrintDaten* daten)
    : dataField(field),
      formatState(state),
      veranlagungszeitraum(readString(state, keys::kScopeLocal, keys::kVeranlagungszeitraum)),
      printDaten(daten) {}

// Keeps ASCII digits only, so "01.02.2023" gives "01022023". Bytes of multi-byte UTF-8 characters
// lie outside that range and are dropped.
std::string extrahiereZiffern(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

std::string DefaultFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    std::string value = context.dataField.getWert();
    store(kennzahlText, value);
    return value;
}

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string value = context.dataField.getWert();
    const std::string zahlenformat = context.dataField.getZahlenformat();
    std::string result;
    if (zahlenformat == "ha/a/m") {
        result = formatiereFlaeche(value);
    } else if (zahlenformat == "JJJJ") {
        // A year is returned as read, without the comma replacement and digit grouping used for
        // other numbers.
        return value;
    } else {
        // The point must become a comma before the cent step, which recognises existing decimals
        // by the comma. In the reverse order "12.50" would be split into "12.,50" and end up as
        // "12,,50".
        result = ersetzeDezimalpunkt(value);
        if (context.dataField.getNachkommastellen() == 2) {
            result = formatiereCent(result);
        }
        // Grouping comes last so that the cent step counts characters of the plain number, without
        // separators.
        result = util::groupDigits(result);
    }
    store(kennzahlText, result);
    return result;
}

std::string ZahlFormatter::formatiereFlaeche(const std::string& value) {
    // Padding to five characters leaves at least one for the part before the first slash, and
    // keeps the unsigned n - 4 from wrapping. "123456" becomes "12/34/56".
    const std::string padded = utf8str::pad(value, 5, u'0');
    const std::size_t n = utf8str::length(padded);
    const std::string tail = utf8str::right(padded, 4);
    return utf8str::left(padded, n - 4) + "/" + utf8str::left(tail, 2) + "/" + utf8str::right(tail, 2);
}

// Reads a value without a comma as an amount in cents: an empty value gives "0,00", "5" gives
// "0,05", "50" gives "0,50" and "12345" gives "123,45".
std::string ZahlFormatter::formatiereCent(const std::string& value) {
    const std::size_t n = utf8str::length(value);
    if (n == 0) {
        return "0,00";
    }
    if (n == 1) {
        return "0,0" + value;
    }
    if (n == 2) {
        return "0," + value;
    }
    // A comma means the decimals are already there, so "123,4" is returned unchanged and not
    // filled up to two places.
    if (value.find(',') != std::string::npos) {
        return value;
    }
    return utf8str::left(value, n - 2) + "," + utf8str::right(value, 2);
}

std::string ZahlFormatter::ersetzeDezimalpunkt(const std::string& value) {
    return util::replaceAll(value, ".", ",");
}

// Does not test the value: whatever the field holds is put into the "true" texts, one for print
// and one for the Kennzahl.
std::string JaFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string value = context.dataField.getWert();
    store(kennzahlText, fillIn(readString(context.formatState, keys::kScopeGlobal, keys::kTrueKennzahltext), value));
    return fillIn(readString(context.formatState, keys::kScopeGlobal, keys::kTrueDrucktext), value);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const FormatState& state = context.formatState;
    const std::string value = context.dataField.getWert();
    std::string trueDruck = readString(state, keys::kScopeGlobal, keys::kTrueDrucktext);
    std::string falseDruck = readString(state, keys::kScopeGlobal, keys::kFalseDrucktext);
    const std::string trueKz = readString(state, keys::kScopeGlobal, keys::kTrueKennzahltext);
    const std::string falseKz = readString(state, keys::kScopeGlobal, keys::kFalseKennzahltext);
    const std::string jaWert =
        isDefined(state, keys::kScopeLocal, keys::kJaWert) ? readString(state, keys::kScopeLocal, keys::kJaWert) : "";
    // Literal booleans print as "Ja" or "Nein" whatever the template's print texts say; the
    // Kennzahl texts still come from the template.
    if (value == "true" || value == "false") {
        trueDruck = "Ja";
        falseDruck = "Nein";
    }
    // The comparison is exact, and a value other than the configured yes value counts as no. With
    // "1" configured, "2" selects the "false" texts.
    const bool ja = value == jaWert;
    store(kennzahlText, fillIn(ja ? trueKz : falseKz, value));
    return fillIn(ja ? trueDruck : falseDruck, value);
}

std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string value = context.dataField.getWert();
    const std::string datumsformat = context.dataField.getDatumsformat();
    const std::string& vz = context.veranlagungszeitraum;
    // Stays empty for the formats TTMM and JJJJMMTT, so these store an empty Kennzahl text.
    std::string kennzahl;
    std::string result;
    // The value holds only the month, so the assessment period supplies the year: "03" with 2023
    // gives "03.2023" for both texts.
    if (datumsformat == "MM") {
        result = value + "." + vz;
        kennzahl = result;
    } else if (datumsformat == "TTMM") {
        // substr throws std::out_of_range on a value too short for its format;
        // the print call of the block ends on it.
        result = value.substr(0, 2) + "." + value.substr(2, 2) + ".";
    } else if (datumsformat == "TT.MM.") {
        // The value already ends in a point, so the year is appended directly: "31.12." prints as
        // "31.12.2023", while the Kennzahl is "3112" without the year.
        kennzahl = extrahiereZiffern(value);
        result = value + vz;
    } else if (datumsformat == "JJJJMMTT") {
        // Reorders year, month, day for print: "20230405" becomes "05.04.2023".
        result = value.substr(6, 2) + "." + value.substr(4, 2) + "." + value.substr(0, 4);
    } else {
        result = value;
        kennzahl = extrahiereZiffern(value);
    }
    store(kennzahlText, kennzahl);
    return result;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string value = context.dataField.getWert();
    // The printed text is the value itself; the rest of the method only serves the Kennzahl text.
    if (kennzahlText == nullptr) {
        return value;
    }
    const std::string suffix = utf8str::right(context.dataField.getKennung(), 8);
    // Two dates of ten characters and one separator make 21, as in "01.01.2023-31.12.2023". Only
    // the three listed fields are cut to the assessment period; other ranges keep all their
    // digits.
    if (value.size() == 21 && (suffix == "/0500703" || suffix == "/0501903" || suffix == "/0503903")) {
        const std::string& vz = context.veranlagungszeitraum;
        // The digits are day, month and year of the start, then of the end, so the years begin at
        // offsets 4 and 12.
        const std::string d = extrahiereZiffern(value);
        const std::string sy = d.substr(4, 4);
        const std::string ey = d.substr(12, 4);
        std::string s = d.substr(0, 4);
        std::string e = d.substr(8, 4);
        // Comparing as text gives the order in time because the years have four digits. A range
        // wholly before or wholly after the assessment period has no day in it.
        if ((sy < vz && ey < vz) || (sy > vz && ey > vz)) {
            *kennzahlText = "keinWert";
        } else {
            // Cuts the range to the period: for 2023, "15.11.2022-10.02.2023" gives "01011002" and
            // "01.03.2023-15.01.2024" gives "01033112".
            if (sy < vz) {
                s = "0101";
            }
            if (ey > vz) {
                e = "3112";
            }
            *kennzahlText = s + e;
        }
    } else {
        *kennzahlText = extrahiereZiffern(value);
    }
    return value;
}

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const DataField& field = context.dataField;
    const std::string value = field.getWert();
    const std::string typ = field.getVordefinierterTyp();
    std::string kennzahl;
    // Starts as the raw value, so a conversion that fails still prints what the field holds.
    std::string result = value;
    if (typ.empty()) {
        wru2::logMessage(wru2::log::kError, "Illegales Feldformat für VordefiniertFormatter: ", field.getKennung());
    } else if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        kennzahl = extrahiereZiffern(value);
    } else if (typ == "Steuernummer") {
        kennzahl = value;
        const plugin2::iface::IPrintParameter* parameter =
            context.printDaten != nullptr ? context.printDaten->getDruckParameter() : nullptr;
        std::string converted;
        // Zero means success. On failure the raw tax number is printed without a log line, unlike
        // the EinheitswertAktenzeichen below; the Kennzahl keeps the raw number in both cases.
        if (parameter != nullptr && parameter->convertSteuernummer(value, converted) == 0) {
            result = converted;
        }
    } else if (typ == "EinheitswertAktenzeichen") {
        kennzahl = value;
        const plugin2::iface::IPrintParameter* parameter =
            context.printDaten != nullptr ? context.printDaten->getDruckParameter() : nullptr;
        std::string converted;
        if (parameter != nullptr && parameter->convertToBescheidEWAz(value, converted) == 0) {
            result = converted;
        } else {
            wru2::logMessage(wru2::log::kError, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ",
                             field.getKennung());
        }
    } else if (typ == "EMail") {
        kennzahl = value;
        std::string decoded;
        // The decoded address is printed only if decoding succeeds and its characters are in the
        // permitted set. Otherwise the encoded form stays, with an error logged for the first case
        // and a warning for the second.
        if (!utf8str::domainToUnicode(value, decoded)) {
            wru2::logMessage(wru2::log::kError, "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", value,
                             "\" in Feld ", field.getKennung(), " fehlgeschlagen.");
        } else if (!utf8str::istImZeichensatz(decoded, true)) {
            wru2::logMessage(wru2::log::kWarning, "VordefiniertFormatter: Die E-Mail-Addresse \"", value, "\" in Feld ",
                             field.getKennung(),
                             " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                             "VDM-ZulZeich beinhaltet.");
        } else {
            result = decoded;
        }
    } else {
        kennzahl = value;
    }
    store(kennzahlText, kennzahl);
    return result;
}

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string value = context.dataField.getWert();
    store(kennzahlText, value);
    // The local variable acts as a switch by being defined; its content is not read. The Kennzahl
    // text keeps the raw value even when the display text is printed.
    if (context.printDaten != nullptr && isDefined(context.formatState, keys::kScopeLocal, keys::kOberflaechenwertDrucken)) {
        return context.printDaten->getOberflaechenwert(context.dataField.getKennung(), value);
    }
    return value;
}

// default_ is set in the initializer list because the body enters the same object under "String"
// and three more names.
FormatterRegistry::FormatterRegistry() : default_(new StringFormatter) {
    const BaseIntrusivePtr<Formatter> vordefiniert(new VordefiniertFormatter);
    formatters_["String"] = default_;
    formatters_["Zahl"] = new ZahlFormatter;
    formatters_["Datum"] = new DatumFormatter;
    formatters_["DatumBereich"] = new DatumBereichFormatter;
    formatters_["GeldBetragMitCent"] = new GeldMitCentFormatter;
    formatters_["GeldBetragOhneCent"] = new GeldOhneCentFormatter;
    formatters_["Ja"] = new JaFormatter;
    formatters_["JaNein"] = new JaNeinFormatter;
    // These names share one object, which chooses its branch by the field's predefined type and
    // not by the name it was found under. The country code is entered with and without umlauts so
    // that either spelling is found.
    for (const char* name : {"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC", "Steuernummer",
                             "Bundesfinanzamtsnummer", "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ",
                             "DATUM_TTMMJJ"}) {
        formatters_[name] = vordefiniert;
    }
    formatters_["Enumeration"] = new EnumerationFormatter;
    for (const char* name : {"NichtAbgeschlosseneEnumeration", "Bundessteuernummer", "WirtschaftsIdentifikationsnummer"}) {
        formatters_[name] = default_;
    }
}

const FormatterRegistry& FormatterRegistry::getInstance() {
    // Built on the first call and shared from then on; C++ guarantees that concurrent first calls
    // construct it once.
    static const FormatterRegistry registry;
    return registry;
}

// The registry keeps ownership of the returned object, so callers must not delete it. An unknown
// name is logged and yields the String formatter, so the result is not null.
const Formatter* FormatterRegistry::getFormatter(const std::string& formatName) const {
    const auto it = formatters_.find(formatName);
    if (it != formatters_.end()) {
        return it->second.get();
    }
    wru2::logMessage(wru2::log::kError, "Unbekanntes Feldformat: ", formatName,
                     ". Es wird das Feldformat 'String' verwendet.");
    return default_.get();
}

}  // namespace tarq::print2::businesslogic::formatter
