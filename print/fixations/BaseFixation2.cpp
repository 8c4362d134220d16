/*
 * Fills the export map of a print with the texts around the tax data and records in the global
 * store whether the case is signed and in which mode the program runs. The entry point checks the
 * data service, the print data and the global store, then runs the common exports in a fixed
 * order. Sender blocks, names, period, tax number and file name are not part of that run and are
 * called separately. Field values are fetched by path, and a missing field usually leaves a part
 * out instead of failing. Both global entries are written only when absent, so the first run on a
 * store decides.
 */
#include "print/fixations/BaseFixation2.h"

#include <array>
#include <locale>
#include <sstream>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "frame/Logging.h"
#include "frame/payload/WRUDaten.h"
#include "host/DataField.h"
#include "host/ITransferDetails.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "print/PrintKeys.h"
#include "util/NumberText.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/TarqDate.h"

namespace tarq::print2::businesslogic {

namespace keys = tarq::pemo::printkeys;
using plugin2::iface::IPrintDaten;
using plugin2::iface::ITransferDetails;

namespace {

constexpr const char* kQuelle = "print\\fixations\\BaseFixation2";

// Indexed by month code minus one, so code 3 gives "März"; the array's size is also the upper
// bound for month codes in exportPeriod.
constexpr std::array<const char*, 12> kMonate = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Period codes next to the months 1 to 12: 19 stands for the whole year, 41 to 44 for the four
// quarters.
constexpr int kKalenderjahr = 19;
constexpr int kErstesQuartal = 41;
constexpr int kLetztesQuartal = 44;
constexpr std::size_t kZeitstempelLaenge = 14;

// Comparing with '0' to '9' directly keeps the check independent of the locale; a sign, a blank or
// an empty text fails.
bool istZeitstempel(const std::string& text) {
    if (text.size() != kZeitstempelLaenge) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The transfer details of the block's request; null when the engine handed no
// print data or the host no control data.
ITransferDetails* transferDetails(const IPrintDaten* printDaten) {
    plugin2::iface::IControlData* auftrag = printDaten != nullptr ? printDaten->getAuftrag() : nullptr;
    return auftrag != nullptr ? auftrag->getTransferDetails() : nullptr;
}

// Empty when there are no transfer details, so log lines can use it without a check beforehand.
std::string versandart(const IPrintDaten* printDaten) {
    const ITransferDetails* details = transferDetails(printDaten);
    return details != nullptr ? details->getVersandart() : std::string();
}

// Does not report a missing parameter: the text starts out empty, and callers treat an empty
// result as "not given".
std::string parameter(const SimplyTypedMap& parameters, const std::string& name) {
    std::string value;
    parameters.getStringVariable(name, value);
    return value;
}

std::string trimmed(const std::string& text) { return util::trim(text, keys::kTrimZeichen); }

// Each export of a sender block starts with this prefix. The number keeps several blocks apart in
// one map, so two blocks with the same number would write to the same names.
std::string blockPrefix(int nummer) { return keys::kAbsender + std::to_string(nummer); }

// The value the engine knows for a field path; false for an empty path, a
// missing service and a field the engine does not know.
bool lookup(const DataSetServiceTARQDataImpl* service, const std::string& pfad, std::string& wert) {
    BaseIntrusivePtr<DataField> feld;
    // The order counts: the service is tested before it is called, and the field only after the
    // call has filled it. The output is written on success alone, so callers may reuse one
    // variable but must read it only after a true answer. A field that exists with an empty value
    // still counts as found.
    if (service == nullptr || pfad.empty() || !service->findDataField(pfad, feld) || !feld) {
        return false;
    }
    wert = feld->getWert();
    return true;
}

// The value, or an empty text when lookup fails.
std::string valueOf(const DataSetServiceTARQDataImpl* service, const std::string& pfad) {
    std::string wert;
    lookup(service, pfad, wert);
    return wert;
}

// Appends " " + the value when the field is found; answers whether it was.
bool appendFound(const DataSetServiceTARQDataImpl* service, const std::string& pfad, std::string& text) {
    std::string wert;
    if (!lookup(service, pfad, wert)) {
        return false;
    }
    text += " " + wert;
    return true;
}

// Starts from 0, the mode that exportPrintMode reports as UNKNOWN.
std::int32_t printMode(const FormatStateVariables& global) {
    int mode = 0;
    global.getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), mode);
    return mode;
}

}  // namespace

// Throws PrintException when the data service, the print data or the global store is missing.
// These checks come before the first export, so such a failure leaves both the exports and the
// global store untouched. A missing request or missing transfer details do not stop the run: the
// exports concerned then use empty texts or set nothing.
void BaseFixation2::fixate(FormatState& state, BaseIntrusivePtr<BaseObject> context,
                           const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    // The engine's context object is not needed here; the copy is released on return.
    static_cast<void>(context);
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service) || !service) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", kQuelle, 99);
    }
    const IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht funktionsfaehig - "
            "BaseFixation wird abgebrochen",
            kQuelle, 104);
    }
    FormatStateVariables* global = nullptr;
    if (!getVariables(state, keys::kScopeGlobal, global) || global == nullptr) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", kQuelle, 111);
    }

    exportSigned(*global, printDaten);
    exportTestCase(service.get(), exports);
    exportOperatingMode(state, *global);
    exportVersions(printDaten, *global, parameters, exports);
    const ITransferDetails* details = transferDetails(printDaten);
    // Without details an empty hash is passed on, which exportHashCode drops, so the variable
    // stays unset.
    exportHashCode(details != nullptr ? details->getHashCode() : std::string(), exports);
    exportTransmissionTime(printDaten, exports);
    exportFieldVariables(state, parameters, exports, keys::kFeldvariablen, false);
    exportFieldVariables(state, parameters, exports, keys::kFeldvariablenOptional, true);
    exportDebugVariables(state, exports, keys::kDebugVariable);

    exportPrintMode(printMode(*global), exports);
    exports.setStringVariable(keys::kCopyright, "");
}

// Returns the counted pointer, not a raw one, so that the caller's copy keeps the service alive
// while it works with the raw pointer taken from it. Null means the error is already logged and
// the caller should stop without exporting.
BaseIntrusivePtr<DataSetServiceTARQDataImpl> BaseFixation2::absenderService(const FormatState& state) const {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service) || !service) {
        wru2::logMessage(wru2::log::kError,
                         "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return nullptr;
    }
    return service;
}

bool BaseFixation2::exportTaxNumber(const plugin2::iface::IPrintParameter* druckParameter,
                                    const std::string& steuernummer, const SimplyTypedMap& parameters,
                                    SimplyTypedMap& exports, const std::string& variable) {
    std::string konvertiert;
    // The conversion answers 0 on success. On failure the variable is not set at all, not even
    // with the unconverted number, and the caller learns of it only through false.
    if (druckParameter == nullptr || druckParameter->convertSteuernummer(steuernummer, konvertiert) != 0) {
        wru2::logMessage(wru2::log::kError, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    // The prefix is joined without a blank, so a separator has to be part of the parameter.
    exports.setStringVariable(variable, parameter(parameters, keys::kPrefixSteuernummer) + konvertiert);
    return true;
}

// Builds one sender block from record tables whose entries are paths relative to pfadPrefix; the
// entry positions used below are fixed by this code. The value of art selects which entries form
// the name, and the three address tables are tried in turn. False without a service means nothing
// was exported; false for an unknown art or an empty name comes after the heading has been set.
bool BaseFixation2::exportSenderByKind(FormatState& state, const SimplyTypedMap& parameters,
                                       SimplyTypedMap& exports, int nummer, const std::string& ueberschrift,
                                       std::int32_t art, const std::string& pfadPrefix, NamensSatz namen,
                                       AdressSatz inland, AdressSatz ausland, AdressSatz postfach) {
    const BaseIntrusivePtr<DataSetServiceTARQDataImpl> serviceHolder = absenderService(state);
    if (!serviceHolder) {
        return false;
    }
    const DataSetServiceTARQDataImpl* service = serviceHolder.get();
    const std::string telefonPrefix = parameter(parameters, keys::kPrefixTelefon);
    const std::string emailPrefix = parameter(parameters, keys::kPrefixEmail);
    const std::string p = blockPrefix(nummer);
    exports.setStringVariable(p + keys::kAbsenderUeberschrift, ueberschrift);

    // An empty record text names no field, whatever the prefix.
    const auto pfad = [&pfadPrefix](const std::string& relativ) {
        return relativ.empty() ? std::string() : pfadPrefix + relativ;
    };
    std::string wert;
    std::string name;
    switch (art) {
        case 0:
            // With the values "Dr.", "Anna" and "Muster" in entries 0, 3 and 4, the name grows
            // from "Dr. " over "Dr. Anna" to "Dr. Anna Muster". If only entry 4 is found, the text
            // is " Muster", and the trim at the export removes the blank.
            if (lookup(service, pfad(namen[0]), wert)) {
                name = wert + " ";
            }
            if (lookup(service, pfad(namen[3]), wert)) {
                name += wert;
            }
            appendFound(service, pfad(namen[4]), name);
            break;
        case 1:
        case 3:
            name = valueOf(service, pfad(namen[4]));
            break;
        case 2:
            name = valueOf(service, pfad(namen[1]));
            break;
        default:
            return false;
    }
    if (name.empty()) {
        return false;
    }
    exports.setStringVariable(p + keys::kAbsenderName, trimmed(name));

    // Joins entries 0, 1 and 2, so "Hauptstr.", "5" and "a" give "Hauptstr. 5 a". A missing entry
    // 0 leaves a leading blank that is trimmed before the export.
    const auto strasse = [&](const AdressSatz& satz) {
        std::string zeile = valueOf(service, pfad(satz[0]));
        appendFound(service, pfad(satz[1]), zeile);
        appendFound(service, pfad(satz[2]), zeile);
        return zeile;
    };
    std::string strassenZeile;
    std::string plzZeile;
    // The first address whose key field is found wins, and the later ones are not looked at: entry
    // 4 of inland, then entry 4 of ausland, then entry 7 of postfach. A key field with an empty
    // value is enough to choose its branch.
    if (lookup(service, pfad(inland[4]), wert)) {
        strassenZeile = strasse(inland);
        plzZeile = wert;
        appendFound(service, pfad(inland[5]), plzZeile);
    } else if (lookup(service, pfad(ausland[4]), wert)) {
        strassenZeile = strasse(ausland);
        // Entry 6 goes in front of the key value here: "F", "75001" and "Paris" in entries 6, 4
        // and 5 give "F 75001 Paris". Without entry 6 the line starts with a blank, which the trim
        // below removes.
        plzZeile = valueOf(service, pfad(ausland[6]));
        plzZeile += " " + wert;
        appendFound(service, pfad(ausland[5]), plzZeile);
    } else if (lookup(service, pfad(postfach[7]), wert)) {
        // The box number takes the place of the street, so entries 0 to 2 of this table are not
        // read.
        strassenZeile = "Postfach " + wert;
        plzZeile = valueOf(service, pfad(postfach[4]));
        appendFound(service, pfad(postfach[5]), plzZeile);
    }
    // An empty street line leaves its variable unset, while the postal code and town line is set
    // even when no address was found.
    if (!strassenZeile.empty()) {
        exports.setStringVariable(p + keys::kAbsenderStrasse, trimmed(strassenZeile));
    }
    exports.setStringVariable(p + keys::kAbsenderPlzOrt, trimmed(plzZeile));

    exportDataField(state, pfad(namen[7]), exports, p + keys::kAbsenderTelefon, true, telefonPrefix);
    // Tests the relative entry, not the result of pfad, so a table without an e-mail field skips
    // the export altogether.
    if (!namen[8].empty()) {
        exportDataField(state, pfad(namen[8]), exports, p + keys::kAbsenderEmail, true, emailPrefix);
    }
    return true;
}

// Counterpart of exportSenderByKind for complete field paths, with no prefix and no selection by
// kind. It needs the field of the Bezeichnung or of the name; with neither it returns false before
// anything is exported. From then on the result is true, whichever address parts are missing.
bool BaseFixation2::exportSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                 int nummer, const std::string& ueberschrift, const AbsenderPfade& pfade) {
    const BaseIntrusivePtr<DataSetServiceTARQDataImpl> serviceHolder = absenderService(state);
    if (!serviceHolder) {
        return false;
    }
    const DataSetServiceTARQDataImpl* service = serviceHolder.get();
    const std::string telefonPrefix = parameter(parameters, keys::kPrefixTelefon);
    const std::string emailPrefix = parameter(parameters, keys::kPrefixEmail);

    std::string bezeichnung;
    std::string nachname;
    const bool hatBezeichnung = lookup(service, pfade.bezeichnung, bezeichnung);
    const bool hatName = lookup(service, pfade.name, nachname);
    if (!hatBezeichnung && !hatName) {
        return false;
    }
    const std::string p = blockPrefix(nummer);

    std::string name;
    std::string wert;
    // "Firma", "Anna" and "Muster" as Bezeichnung, Vorname and name give "Firma ", then "Firma
    // Anna", then "Firma Anna Muster".
    if (hatBezeichnung) {
        name = bezeichnung + " ";
    }
    if (lookup(service, pfade.vorname, wert)) {
        name += wert;
    }
    if (hatName) {
        // Only a name part is trimmed: a Bezeichnung alone keeps its blank.
        name = trimmed(name + " " + nachname);
    }
    exports.setStringVariable(p + keys::kAbsenderName, name);
    exports.setStringVariable(p + keys::kAbsenderUeberschrift, ueberschrift);

    std::string strassenZeile = valueOf(service, pfade.str);
    // The house number alone passes through normalizeNumber; the supplement is appended as it
    // stands in the data.
    if (lookup(service, pfade.hausnummer, wert)) {
        strassenZeile += " " + util::normalizeNumber(wert);
    }
    appendFound(service, pfade.hnrZusatz, strassenZeile);

    std::string plzZeile;
    // Shared by the two branches below that prefer the town of the P.O. box. The general town is
    // used only when that field is not found; one that is found but empty still counts.
    const auto ortNachPostfachOrt = [&] {
        if (!appendFound(service, pfade.postfachOrt, plzZeile)) {
            appendFound(service, pfade.ort, plzZeile);
        }
    };
    // The first field found decides the layout, in the order plz, auslandsPlz, gkPlz, postfach.
    // The second branch also adds the country: "75001", "Paris" and "Frankreich" give "75001 Paris
    // Frankreich". The first three keep the street line built above.
    if (lookup(service, pfade.plz, wert)) {
        plzZeile = wert;
        appendFound(service, pfade.ort, plzZeile);
    } else if (lookup(service, pfade.auslandsPlz, wert)) {
        plzZeile = wert;
        appendFound(service, pfade.ort, plzZeile);
        appendFound(service, pfade.land, plzZeile);
    } else if (lookup(service, pfade.gkPlz, wert)) {
        plzZeile = wert;
        ortNachPostfachOrt();
    } else if (lookup(service, pfade.postfach, wert)) {
        // Replaces the street line built above, so a sender with a box number and no other postal
        // code prints "Postfach 1234" even if a street is present.
        strassenZeile = "Postfach " + wert;
        plzZeile = valueOf(service, pfade.postfachPlz);
        ortNachPostfachOrt();
    }
    if (!strassenZeile.empty()) {
        exports.setStringVariable(p + keys::kAbsenderStrasse, strassenZeile);
    }
    // Set even when empty, unlike the street line, so a block without any postal data still
    // defines this variable.
    exports.setStringVariable(p + keys::kAbsenderPlzOrt, plzZeile);

    exportDataField(state, pfade.telefon, exports, p + keys::kAbsenderTelefon, true, telefonPrefix);
    if (!pfade.email.empty()) {
        exportDataField(state, pfade.email, exports, p + keys::kAbsenderEmail, true, emailPrefix);
    }
    return true;
}

// Variant for senders whose fields can be printed as they are: no choice between address kinds and
// no trimming. Heading, name, street and town are set even when empty, and the caller gets no
// answer about what was found.
void BaseFixation2::exportSimpleSender(FormatState& state, const SimplyTypedMap& parameters,
                                       SimplyTypedMap& exports, int nummer, const std::string& ueberschrift,
                                       const EinfacheAbsenderPfade& pfade) {
    const BaseIntrusivePtr<DataSetServiceTARQDataImpl> serviceHolder = absenderService(state);
    if (!serviceHolder) {
        return;
    }
    const DataSetServiceTARQDataImpl* service = serviceHolder.get();
    const std::string telefonPrefix = parameter(parameters, keys::kPrefixTelefon);
    const std::string emailPrefix = parameter(parameters, keys::kPrefixEmail);
    const std::string plz = valueOf(service, pfade.plz);
    const std::string ort = valueOf(service, pfade.ort);
    const std::string telefon = valueOf(service, pfade.telefon);
    const std::string email = valueOf(service, pfade.email);

    const std::string p = blockPrefix(nummer);
    exports.setStringVariable(p + keys::kAbsenderUeberschrift, ueberschrift);
    exports.setStringVariable(p + keys::kAbsenderName, valueOf(service, pfade.name));
    exports.setStringVariable(p + keys::kAbsenderStrasse, valueOf(service, pfade.strasse));
    // "12345" and "Musterstadt" give "12345 Musterstadt"; without a postal code the town stands
    // alone, with no blank in front.
    exports.setStringVariable(p + keys::kAbsenderPlzOrt, plz.empty() ? ort : plz + " " + ort);
    // Phone and e-mail are exported only with a value, since otherwise the bare prefix would be
    // printed.
    if (!telefon.empty()) {
        exports.setStringVariable(p + keys::kAbsenderTelefon, telefonPrefix + telefon);
    }
    if (!email.empty()) {
        exports.setStringVariable(p + keys::kAbsenderEmail, emailPrefix + email);
    }
}

void BaseFixation2::exportTaxpayerNames(const DataSetServiceTARQDataImpl* service, const SimplyTypedMap& parameters,
                                        SimplyTypedMap& exports) {
    // These parameters hold field paths, not the names themselves. Without a path for the first
    // person nothing is exported, even if paths for the second are given.
    const std::string nachname1 = parameter(parameters, keys::kStpfl1Nachname);
    const std::string vorname1 = parameter(parameters, keys::kStpfl1Vorname);
    const std::string nachname2 = parameter(parameters, keys::kStpfl2Nachname);
    const std::string vorname2 = parameter(parameters, keys::kStpfl2Vorname);
    if (nachname1.empty() && vorname1.empty()) {
        return;
    }
    std::string namen = valueOf(service, nachname1);
    appendFound(service, vorname1, namen);
    // Trimmed before the test, so fields holding only blanks count as missing, and a first name
    // without a surname loses its leading blank.
    namen = trimmed(namen);
    if (!namen.empty()) {
        std::string wert;
        bool und = false;
        // The surname comes first: "Muster", "Anna", "Muster" and "Bernd" give "Muster Anna und
        // Muster Bernd". The flag makes sure "und" appears once; if only the second first name is
        // found, the result is "Muster Anna und Bernd".
        if (lookup(service, nachname2, wert)) {
            namen += " und " + wert;
            und = true;
        }
        if (lookup(service, vorname2, wert)) {
            namen += (und ? " " : " und ") + wert;
        }
        exports.setStringVariable(keys::kSteuernamen, trimmed(namen));
    } else if (parameter(parameters, keys::kStpflNameOptional) == keys::kJa) {
        exports.setStringVariable(keys::kSteuernamen, "");
    } else {
        wru2::logMessage(wru2::log::kError, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >",
                         nachname1, "< oder >", vorname1, "< muss im Nutzdatensatz vorhanden sein.");
    }
}

void BaseFixation2::exportTaxOfficeName(const IPrintDaten* printDaten, SimplyTypedMap& exports) {
    if (printDaten == nullptr) {
        wru2::logMessage(wru2::log::kError, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast also gives null for a null block, so a missing block and one of another type end in
    // the same error.
    const auto* block = dynamic_cast<const wru2::WRUDaten*>(printDaten->getNutzdatenblock());
    if (block == nullptr) {
        wru2::logMessage(wru2::log::kError, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& nummer = block->getEmpfaenger();
    const plugin2::iface::IPrintParameter* druckParameter = printDaten->getDruckParameter();
    // The name is looked up only for a receiver id of "F" and with print parameters at hand, and
    // the lookup answers 0 on success. Every other outcome falls through to the log entry and
    // exports the bare number, so the form still identifies the office.
    if (block->getEmpfaengerId() == "F" && druckParameter != nullptr) {
        std::string name, zusatz, plz, ort, weiteres;
        if (druckParameter->getFinanzamt(nummer, name, zusatz, plz, ort, weiteres, false) == 0) {
            exports.setStringVariable(keys::kFinanzamtname, zusatz.empty() ? name : name + " " + zusatz);
            return;
        }
    }
    wru2::logMessage(wru2::log::kError, "Kann Namen fuer Finanzamt mit Nr=", nummer,
                     " nicht ermitteln - vermerke Nummer");
    exports.setStringVariable(keys::kFinanzamtname, nummer);
}

void BaseFixation2::exportFieldVariables(FormatState& state, const SimplyTypedMap& parameters,
                                         SimplyTypedMap& exports, const std::string& schluessel, bool optional) {
    std::string liste;
    // Asks for the answer instead of using the parameter helper: without the list there is nothing
    // to split.
    if (!parameters.getStringVariable(schluessel, liste)) {
        return;
    }
    const std::string prefix = parameter(parameters, keys::kPrefixFeldvariablen);
    std::vector<std::string> pfade;
    PrintUtil_splitStringX(liste, ',', pfade);
    for (const auto& pfad : pfade) {
        // The path itself becomes part of the variable name: prefix "F_" and list "A,B" set F_A
        // and F_B. The optional flag is handed to exportDataField unchanged for each path.
        exportDataField(state, pfad, exports, prefix + pfad, optional, "");
    }
}

// The name serves twice: as stem of the numbered field paths and as the property that holds the
// target variable's name. Unlike fixate, this method returns on missing prerequisites instead of
// throwing, since debug values are not needed for a print.
void BaseFixation2::exportDebugVariables(FormatState& state, SimplyTypedMap& exports, const std::string& name) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service) || !service) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        wru2::logMessage(wru2::log::kError,
                         "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht "
                         "funktionsfaehig!");
        return;
    }
    FormatStateVariables* global = nullptr;
    if (!getVariables(state, keys::kScopeGlobal, global) || global == nullptr) {
        return;
    }
    if (printMode(*global) != keys::kDruckmodusDebug) {
        wru2::logMessage(wru2::log::kDetail,
                         "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                         "moeglich ist!");
        return;
    }
    // There is no upper bound: the first number the service does not find ends the loop, so
    // entries must be numbered from 1 without gaps. An entry of an unsuitable kind is logged and
    // skipped, and counting goes on.
    for (int i = 1;; ++i) {
        BaseIntrusivePtr<DataField> feld;
        if (!service->findDataField(name + "." + std::to_string(i), feld)) {
            return;
        }
        // Only a field backed by a data item offers properties. A null field also gives null here
        // and is caught by the same test.
        const auto* itemFeld = dynamic_cast<const DataItemDataField*>(feld.get());
        if (itemFeld == nullptr || !itemFeld->getDataItem()) {
            wru2::logMessage(wru2::log::kError,
                             "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                             "neuen Data API benutzt werden!");
            continue;
        }
        const DataItem& item = *itemFeld->getDataItem();
        std::string variable;
        if (item.getProperty(name, variable)) {
            exports.setStringVariable(variable, item.getWert());
        } else {
            wru2::logMessage(wru2::log::kError, "Bei Feld mit ID >", name, "< ist die Eigenschaft >",
                             item.getDataDescription().getName(),
                             "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

// Null print data is an error here and throws, whereas missing transfer details merely count as
// not signed.
bool BaseFixation2::isSigned(const IPrintDaten* printDaten) {
    if (printDaten == nullptr) {
        wru2::logMessage(wru2::log::kError, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", kQuelle, 653);
    }
    wru2::logMessage(wru2::log::kDetail, "Steuerfall Versandart: ", versandart(printDaten));
    const ITransferDetails* details = transferDetails(printDaten);
    return details != nullptr && details->isSigniert() != 0;
}

void BaseFixation2::exportSigned(FormatStateVariables& global, const IPrintDaten* printDaten) {
    // Runs before the check for an existing flag, so null print data throws even when the flag is
    // already set. The question goes to a temporary BaseFixation2, so this class's own rule
    // applies whatever type the calling object has.
    const bool signiert = BaseFixation2().isSigned(printDaten);
    // A flag that is already defined is logged and kept, so the first value holds for the rest of
    // the print and for the watermark condition reading it.
    if (global.isVariableDefined(keys::kIstSigniert)) {
        std::string bisher;
        global.getStringVariable(keys::kIstSigniert, bisher);
        wru2::logMessage(wru2::log::kDetail, "Ausdruck gilt bereits als signiert: ", bisher);
        return;
    }
    wru2::logMessage(wru2::log::kDetail, "Steuerfall Versandart: ", versandart(printDaten));
    global.setStringVariable(keys::kIstSigniert, signiert ? keys::kJa : keys::kNein);
    wru2::logMessage(wru2::log::kDetail, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// Without a service, print data or details both texts are empty, and the case is exported as no
// test case.
void BaseFixation2::exportTestCase(const DataSetServiceTARQDataImpl* service, SimplyTypedMap& exports) {
    const ITransferDetails* details = transferDetails(service != nullptr ? service->getPrintDaten() : nullptr);
    const std::string testmerker = details != nullptr ? details->getTestmerker() : std::string();
    const std::string hersteller = details != nullptr ? details->getHerstellerId() : std::string();
    exports.setStringVariable(keys::kTestmerker, testmerker);
    wru2::logMessage(wru2::log::kDetail, "Testmerker: ", testmerker);
    wru2::logMessage(wru2::log::kDetail, "Hersteller: ", hersteller);
    // Compared as exact text, not as a number, so a marker that differs from these literals in a
    // single character makes the case a test case.
    const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    wru2::logMessage(wru2::log::kDetail, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports.setStringVariable(keys::kIstTestfall, testfall ? keys::kJa : keys::kNein);
}

// Settles the operating mode once per global store. If it is already defined, the method returns
// early and the mode hooks are not called again. Without a source variable the client is assumed
// after a warning; a source with any value other than 1 or 2 gives the unknown mode after an
// error.
void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& global) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service) || !service) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", kQuelle, 157);
    }
    if (global.isVariableDefined(keys::kBetriebsmodus)) {
        return;
    }
    if (!global.isVariableDefined(keys::kBetriebsmodusQuelle)) {
        wru2::logMessage(wru2::log::kWarning, "Betriebsmodus per Variable ", keys::kBetriebsmodusQuelle,
                         " NICHT angegeben - Annahme: Client - Betrieb");
        global.setStringVariable(keys::kBetriebsmodus, keys::kBetriebsmodusClient);
        onClientMode(global);
        return;
    }
    // The host gives the mode as a decimal text; an integer variable is read as well.
    int nummer = 0;
    std::string text;
    if (global.getStringVariable(keys::kBetriebsmodusQuelle, text)) {
        // 0 is both the start value and the fallback, and it matches neither mode, so it ends as
        // unknown.
        nummer = util::toInt(text, 0);
    } else {
        global.getIntVariable(keys::kBetriebsmodusQuelle, nummer);
    }
    const char* modus = keys::kBetriebsmodusUnbekannt;
    if (nummer == 1) {
        modus = keys::kBetriebsmodusServer;
    } else if (nummer == 2) {
        modus = keys::kBetriebsmodusClient;
    } else {
        wru2::logMessage(wru2::log::kError, "Unbekannter Betriebsmodus von tarqprint: ", nummer);
    }
    global.setStringVariable(keys::kBetriebsmodus, modus);
    // The hooks run after the mode is stored, so they can already read it from the global store.
    // An unknown mode triggers neither, although the preview condition treats it like the client.
    if (nummer == 1) {
        onServerMode(global);
    } else if (nummer == 2) {
        onClientMode(global);
    }
    wru2::logMessage(wru2::log::kDetail, "TARQPrint Betriebsmodus: ", modus);
}

void BaseFixation2::exportVersions(const IPrintDaten* printDaten, FormatStateVariables& global,
                                   const SimplyTypedMap& /*parameters*/, SimplyTypedMap& exports) {
    plugin2::iface::IControlData* auftrag = printDaten != nullptr ? printDaten->getAuftrag() : nullptr;
    const std::string fusstext = auftrag != nullptr ? auftrag->getFusszeile() : std::string();
    // The footer is left unset when the host gives none, instead of being set to an empty text.
    if (!fusstext.empty()) {
        exports.setStringVariable(keys::kFusstext, fusstext);
    }
    std::string engineVersion;
    std::string pluginName;
    std::string pluginVersion;
    global.getStringVariable(keys::kTarqPrintVersion, engineVersion);
    global.getStringVariable(keys::kPluginName, pluginName);
    global.getStringVariable(keys::kPluginVersion, pluginVersion);
    // Engine version "1, 2, 3, 4", plugin name "checkABC" and plugin version "5, 6, 7" give
    // "gedruckt mit TARQ-Print 1.2.3/ABC 5.6".
    exports.setStringVariable(keys::kProgrammversion, "gedruckt mit TARQ-Print " + formatVersion(engineVersion) + "/" +
                                                          stripCheckPrefix(pluginName) + " " +
                                                          formatVersion(pluginVersion));
}

// Picks one text by two flags: entries 0 and 1 apply with the first flag, 2 and 3 without it, the
// lower number of each pair when the second flag is set. Entry 4, the signature line, is used only
// without the first flag.
void BaseFixation2::exportBlockDescriptions(bool erstesMerkmal, bool zweitesMerkmal,
                                            const std::array<std::string, 5>& schluessel,
                                            const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    if (!erstesMerkmal) {
        exports.setStringVariable(keys::kBlockBeschreibung,
                                  parameter(parameters, zweitesMerkmal ? schluessel[2] : schluessel[3]));
        exports.setStringVariable(keys::kBlockUnterschriftlinie, parameter(parameters, schluessel[4]));
        return;
    }
    std::string dokumentTyp;
    // Read from the exports, not from the global store, so the document type must have been
    // exported before this call for the split below to take effect.
    exports.getStringVariable(keys::kDokumentTyp, dokumentTyp);
    const std::string text = parameter(parameters, zweitesMerkmal ? schluessel[0] : schluessel[1]);
    if (dokumentTyp != keys::kDokumentTypFZD && dokumentTyp != keys::kDokumentTypFZDoMStB &&
        dokumentTyp != keys::kDokumentTypKEeU) {
        exports.setStringVariable(keys::kBlockBeschreibung, text);
        return;
    }
    // Sentence by sentence: each piece keeps its point, the blank after it goes.
    int nummer = 0;
    std::string::size_type start = 0;
    // "Eins. Zwei. Drei." is found at 4 and then at 10, which gives "Eins." and "Zwei." with the
    // start moving to 6 and 12. The rest, "Drei.", is written after the loop. The start never
    // passes the end of the text, so the last substr cannot throw; a text ending in a point and a
    // blank yields an empty last piece.
    for (auto ende = text.find(". "); ende != std::string::npos; ende = text.find(". ", start)) {
        exports.setStringVariable(std::string(keys::kBlockBeschreibung) + "." + std::to_string(++nummer),
                                  text.substr(start, ende + 1 - start));
        start = ende + 2;
    }
    exports.setStringVariable(std::string(keys::kBlockBeschreibung) + "." + std::to_string(++nummer),
                              text.substr(start));
    // The unnumbered variable is set here too, so it is defined whether or not the text was split.
    exports.setStringVariable(keys::kBlockBeschreibung, "-");
}

// Year "2020" with code "03" gives "März 2020", with "42" it gives "2. Kalendervierteljahr 2020",
// and with an empty code "Kalenderjahr 2020". A code outside the known ranges is logged and leaves
// just the blank and the year. The result is true whenever the method returns.
bool BaseFixation2::exportPeriod(SimplyTypedMap& exports, const std::string& variable, const std::string& jahr,
                                 const std::string& zeitraum) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (zeitraum.empty()) {
        text << "Kalenderjahr";
    } else {
        // Text that is not a whole number, such as "1a" or one with blanks, throws
        // boost::bad_lexical_cast to the caller before the variable is set.
        const int code = boost::lexical_cast<int>(zeitraum);
        if (code >= 1 && code <= static_cast<int>(kMonate.size())) {
            text << kMonate[static_cast<std::size_t>(code - 1)];
        } else if (code == kKalenderjahr) {
            text << "Kalenderjahr";
        } else if (code >= kErstesQuartal && code <= kLetztesQuartal) {
            // Counts from the first quarter's code: 42 - 41 + 1 = 2.
            text << (code - kErstesQuartal + 1) << ". Kalendervierteljahr";
        } else {
            wru2::logMessage(wru2::log::kError, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum,
                             " - wird ignoriert");
        }
    }
    text << " " << jahr;
    exports.setStringVariable(variable, text.str());
    return true;
}

void BaseFixation2::exportHashCode(const std::string& hashCode, SimplyTypedMap& exports) {
    if (!hashCode.empty()) {
        exports.setStringVariable(keys::kHashcode, hashCode);
    }
}

// Every problem here is logged and ends the method without an exception, leaving date and time
// unset, so a print never fails because of the stamp.
void BaseFixation2::exportTransmissionTime(const IPrintDaten* printDaten, SimplyTypedMap& exports) {
    const ITransferDetails* details = transferDetails(printDaten);
    if (details == nullptr) {
        wru2::logMessage(wru2::log::kError, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string stempel = details->getZeitstempel();
    if (stempel.empty()) {
        wru2::logMessage(wru2::log::kDetail, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // The reader fills what it cannot read with zeros; only a stamp of fourteen
    // digits is taken, so that no made-up time is printed as the send date.
    util::TarqDate zeitpunkt;
    // The form is checked first, so the parser only ever sees fourteen digits; its own answer
    // covers digits that it does not accept as a date.
    if (!istZeitstempel(stempel) || !util::TarqDate::parse(stempel, zeitpunkt)) {
        wru2::logMessage(wru2::log::kError, "Uebermittlungszeitpunkt nicht lesbar: ", stempel);
        return;
    }
    // Date and time are exported independently, and an empty result of the formatting leaves only
    // its own variable unset.
    const std::string datum = zeitpunkt.format("%d.%m.%Y");
    if (!datum.empty()) {
        exports.setStringVariable(keys::kUebermittlungDatum, datum);
    }
    const std::string zeit = zeitpunkt.format("%H:%M:%S");
    if (!zeit.empty()) {
        exports.setStringVariable(keys::kUebermittlungZeit, zeit);
    }
}

void BaseFixation2::exportPrintMode(std::int32_t druckmodus, SimplyTypedMap& exports) {
    // These start values stand for any mode without a case below, so both exports are set for
    // every input.
    const char* modus = "UNGUELTIG";
    const char* hinweis = "Ungueltiger Druckmodus";
    switch (druckmodus) {
        case 0:
            modus = "UNKNOWN";
            hinweis = "Unbekannter Druckmodus";
            break;
        case keys::kDruckmodusVorschau:
            modus = "PREVIEW";
            hinweis = "*** Vorschau ***";
            break;
        case keys::kDruckmodusEcht:
            modus = "LIVE";
            hinweis = " ";
            break;
        case keys::kDruckmodusDebug:
            modus = "DEBUG";
            hinweis = "*** Debugversion ***";
            break;
        default:
            break;
    }
    // Logs mode 0 and values outside the range up to debug, with the printed note as the log text.
    // The test takes debug as the highest mode, so a new mode needs a case above and a look at
    // this limit.
    if (druckmodus == 0 || druckmodus > keys::kDruckmodusDebug || druckmodus < 0) {
        wru2::logMessage(wru2::log::kError, hinweis);
    }
    exports.setStringVariable(keys::kDruckmodus, modus);
    exports.setStringVariable(keys::kDruckmodusHinweis, hinweis);
}

// The parts are joined without separators: "2020", "_X_" and "123" give "2020_X_123.pdf", or
// "2020_X_123_Preview.pdf" for a preview. A null request drops the middle part and counts as no
// preview.
void BaseFixation2::exportOutputFileName(plugin2::iface::IControlData* auftrag, const std::string& jahr,
                                         const std::string& steuernummer, SimplyTypedMap& exports) const {
    const ITransferDetails* details = auftrag != nullptr ? auftrag->getTransferDetails() : nullptr;
    std::string name = jahr + (details != nullptr ? details->getDateinamenTeil() : std::string()) + steuernummer;
    if (auftrag != nullptr && auftrag->isVorschau() != 0) {
        name += "_Preview";
    }
    exports.setStringVariable(keys::kAusgabeDateiname, name + ".pdf");
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exports) const {
    exports.setStringVariable(keys::kUnterfallart, unterfallart);
}

// Drops the last comma-separated part, then turns commas into points and removes blanks: "1, 2, 3,
// 4" becomes "1, 2, 3", then "1.2.3". The cut must come first, because it looks for commas. A
// version without a comma keeps all its parts.
std::string BaseFixation2::formatVersion(const std::string& version) const {
    const std::size_t komma = version.rfind(',');
    const std::string teil = komma == std::string::npos ? version : version.substr(0, komma);
    return util::replaceAll(util::replaceAll(teil, ",", "."), " ", "");
}

std::string BaseFixation2::stripCheckPrefix(const std::string& name) const {
    // Searching backwards from position 0 can match only at the very start, and 5 is the length of
    // "check". "checkABC" gives "ABC", while "ABCcheck" and "CheckABC" stay as they are.
    return name.rfind("check", 0) == 0 ? name.substr(5) : name;
}

}  // namespace tarq::print2::businesslogic
