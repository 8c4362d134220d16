// The parts of MetaFeld that rest on the field formats and on evaluated display
// settings: display lengths, and single-value validation and conversion in
// isolation, without a payload or a validation run.
#include "runtime/data/MetaFeld.h"

#include "runtime/control/DatenImpl.h"
#include "runtime/control/ErgebnisFacade.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"
#include "runtime/data/FormalUngueltigException.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/ValidType.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {
// The validate code for a rejected value. It alone leads to a finding text or an exception here; 0
// and 2 let the value through.
constexpr int kAbgelehnt = 1;

// Predefined types that cannot be checked without the host's tax-number data.
bool brauchtSteuernummerDefinition(const std::string& feldtyp) {
    return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer" ||
           feldtyp == "Bundessteuernummer";
}
}  // namespace

// Runs the format's check against throwaway data, result and logger objects, so nothing from the
// check remains except the code and the optional text.
int MetaFeld::pruefeMitFormat(const std::string& wert, const RtExternalIdentifier& adresse,
                              const DarstellungsKonfiguration* darstellung,
                              const IDefdatenSteuernummer* steuernummerDefinition,
                              std::string* ersterText) const {
    if (!format_) {
        return 0;  // a field without a format accepts every value
    }
    // These objects must be declared before the context and live as long as it does, because it
    // receives pointers to them.
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    FeldPruefKontext kontext(wert, &adresse, &ergebnis, false, darstellung, steuernummerDefinition, &logger,
                             &daten);
    const int code = format_->validate(kontext, metadaten_->getMetaDataValidierung());
    // The target text is written only for a rejection with at least one entry. In other cases it
    // keeps its content, so callers pass in an empty string.
    if (code == kAbgelehnt && ersterText != nullptr) {
        const auto eintraege = ergebnis.getEintraege();
        if (!eintraege.empty()) {
            *ersterText = eintraege.front().text;
        }
    }
    return code;
}

// Drops the code and passes on only the text, so a value answered with 2 returns "" just like an
// accepted one. The address is built from the short name, while validierungMitParametern uses the
// full path.
std::string MetaFeld::pruefeWertIsoliert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                         const IDefdatenSteuernummer* steuernummerDefinition) const {
    const RtExternalIdentifier adresse(getName(), {1, 1}, -2);
    std::string text;
    pruefeMitFormat(wert, adresse, darstellung, steuernummerDefinition, &text);
    return text;
}

// Expects the value as std::string first and, optionally, a const IDefdatenSteuernummer pointer
// second. The casts need exactly these types; a char pointer, for example, ends in bad_any_cast. A
// rejected value is reported by exception, not by a return value of false.
boost::any MetaFeld::validierungMitParametern(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const auto wert = boost::any_cast<std::string>(parameter[0]);
    const IDefdatenSteuernummer* steuernummerDefinition =
        parameter.size() >= 2 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    // Without the tax-number data these types are answered as not checked, before any format code
    // runs.
    if (steuernummerDefinition == nullptr && brauchtSteuernummerDefinition(feldtyp())) {
        return ValidTypeNichtGeprueft;
    }
    const auto& pfad = boost::any_cast<const std::string&>(getWert(KEY_PfadName));
    const RtExternalIdentifier adresse(pfad, {1, 1}, 1);
    const std::unique_ptr<DarstellungsKonfiguration> darstellung(erzeugeDarstellungsKonfiguration(nullptr));
    if (pruefeMitFormat(wert, adresse, darstellung.get(), steuernummerDefinition, nullptr) == kAbgelehnt) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad + "' nicht gueltig.");
    }
    return true;
}

// Checks the value first and converts it only if no finding text came back. The direction decides
// which settings apply to the check, while the conversion itself uses the caller's settings both
// ways.
std::string MetaFeld::konvertiereWert(const std::string& wert, const DarstellungsInformation* darstellung,
                                      bool zurDarstellung,
                                      const IDefdatenSteuernummer* steuernummerDefinition) const {
    // dynamic_cast of a null pointer gives null, so this may stand before the test for a missing
    // format. A string format without a value returns the input unchecked and unchanged.
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (string != nullptr && string->istOhneWert()) {
        return wert;
    }
    if (!format_) {
        return wert;
    }
    const std::unique_ptr<DarstellungsKonfiguration> konfiguration(erzeugeDarstellungsKonfiguration(darstellung));
    std::string konvertiert;
    std::string fehler;
    if (!zurDarstellung) {
        // The given display form is checked under the caller's settings.
        if (feldtyp() == "Steuernummer") {
            // Tax numbers are converted before the check, so an exception from the conversion
            // reaches the caller ahead of any finding. The result is kept and returned below if
            // the check passes.
            konvertiert = format_->konvertiereWert(wert, konfiguration.get(), false, steuernummerDefinition);
        }
        fehler = pruefeWertIsoliert(wert, konfiguration.get(), steuernummerDefinition);
    } else {
        // The stored form is checked under default settings.
        const std::unique_ptr<DarstellungsKonfiguration> standard(erzeugeDarstellungsKonfiguration(nullptr));
        // The caller's settings describe the wanted output, not the stored input, so they must not
        // influence this check.
        fehler = pruefeWertIsoliert(wert, standard.get(), steuernummerDefinition);
    }
    if (!fehler.empty()) {
        throw FormalUngueltigException("Der Wert '" + wert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + fehler);
    }
    // Only the tax-number branch can have filled this, and returning it avoids converting a second
    // time. An empty result falls through to the normal conversion.
    if (!konvertiert.empty()) {
        return konvertiert;
    }
    return format_->konvertiereWert(wert, konfiguration.get(), zurDarstellung, steuernummerDefinition);
}

// getWertParams calls this only for types starting with "Datum" or "Ja" and only with one of the
// two length keys, so anything other than MaxLaenge means the minimum.
int MetaFeld::laengeFuerDarstellung(const DarstellungsInformation& darstellung,
                                    const std::string& schluessel) const {
    const bool maximum = schluessel == KEY_MaxLaenge;
    const std::unique_ptr<DarstellungsKonfiguration> konfiguration(erzeugeDarstellungsKonfiguration(&darstellung));
    auto laenge = [](const std::string& text) { return static_cast<int>(utf8Length(text)); };
    const std::string typ = feldtyp();
    if (typ == "Ja") {
        // The text "null" in the settings stands for a yes value that was not set. A set value has
        // one fixed length, so minimum and maximum are equal: "Ja" gives 2 for both.
        if (konfiguration->getWertWahr() != "null") {
            return laenge(konfiguration->getWertWahr());
        }
        // The yes format keeps its lengths as int; a long is taken as well.
        const boost::any& eigen = getWert(schluessel);
        const auto* alsLong = boost::any_cast<long>(&eigen);
        // If the value is neither long nor int, this cast throws bad_any_cast, which getWertParams
        // translates.
        return alsLong != nullptr ? static_cast<int>(*alsLong) : boost::any_cast<int>(eigen);
    }
    if (typ == "JaNein") {
        // Each of the two texts falls back to the format's own value separately, so settings may
        // replace just one of them.
        auto text = [&](const std::string& gesetzt, const std::string& eigenSchluessel) {
            return laenge(gesetzt != "null" ? gesetzt
                                            : boost::any_cast<const std::string&>(getWert(eigenSchluessel)));
        };
        const int wahr = text(konfiguration->getWertWahr(), KEY_WertWahr);
        const int falsch = text(konfiguration->getWertFalsch(), KEY_WertFalsch);
        // With "Ja" and "Nein" the maximum is 4 and the minimum 2.
        return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(getFormatDefinition());
    // Reached when the type name begins like a date or yes type but the format is no date format.
    // The exception type is chosen to match the catch in getWertParams.
    if (datum == nullptr) {
        throw boost::bad_any_cast();
    }
    const std::string& muster = datum->getDatumFormat();
    // A range shows two dates, so its length also depends on the separator. Both the type name and
    // the format class must agree; otherwise the plain date length is used.
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(datum); typ == "DatumBereich" && bereich) {
        return maximum ? konfiguration->maxRangeDisplayLength(muster, bereich->getTrenner())
                       : konfiguration->minRangeDisplayLength(muster, bereich->getTrenner());
    }
    return maximum ? konfiguration->maxDisplayLength(muster) : konfiguration->minDisplayLength(muster);
}

// Each call allocates a new object, so callers wrap the result in a unique_ptr at once. The
// separator must be stored as char in the data type's metadata, or the cast throws.
DarstellungsKonfiguration* MetaFeld::erzeugeDarstellungsKonfiguration(const DarstellungsInformation* darstellung) const {
    return new DarstellungsKonfiguration(
        boost::any_cast<char>(metadaten_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner)),
        darstellung != nullptr ? *darstellung : DarstellungsInformation(), getVZJahr());
}

// The fallback applies only when "VZ" is not held as a string. A text such as "2023" gives 2023,
// while text without leading digits gives 0 because atoi reports no error.
int MetaFeld::getVZJahr() const {
    const auto* vz = boost::any_cast<std::string>(&metadaten_->getWert(MetaDatenartVZApp::KEY_VZ));
    return vz == nullptr ? 2000 : std::atoi(vz->c_str());
}

}  // namespace mirtakrules_51_0
