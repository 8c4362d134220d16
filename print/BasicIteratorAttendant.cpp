/*
 * Fills the variables from which a field is printed. The block, form, sub-area and repetition
 * hooks record their state in the local store, and befuelleContext then adds the values of each
 * field. A flag in that store links them: beginIteration and setMziBereich raise it, and the next
 * field consumes it to get its extra spacing. Missing stores or services are logged and the step
 * is skipped, so these methods do not throw for them. Subclasses can override befuelleContext and
 * formatiereFeld, while processDataField stays fixed.
 */
#include "print/BasicIteratorAttendant.h"

#include "frame/Logging.h"
#include "host/PrintOutputNames.h"
#include "print/PrintKeys.h"
#include "print/SchluesselTexte.h"
#include "print/formatter/Formatter.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace tarq::print2 {

namespace keys = tarq::pemo::printkeys;
using businesslogic::formatter::FieldContext;
using businesslogic::formatter::FormatterRegistry;

namespace {

constexpr const char* kReligionFrei = "10";

// The local store straight from the state; the hooks that need it to work at
// all say so with their own line.
FormatStateVariables* lokalerSpeicher(const FormatState& state) {
    FormatStateVariables* lokal = nullptr;
    // A successful call that delivers a null pointer counts as a failure too, so callers need to
    // test only the result.
    if (!state.getVariables(keys::kScopeLocal, lokal) || lokal == nullptr) {
        wru2::logMessage(wru2::log::kError, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return nullptr;
    }
    return lokal;
}

}  // namespace

// On false the callers here leave out their own write and return; the pointer must not be used
// then.
bool BasicIteratorAttendant::getVariablen(const FormatState& state, int scope, FormatStateVariables*& variablen) {
    if (state.getVariables(scope, variablen) && variablen != nullptr) {
        return true;
    }
    wru2::logMessage(wru2::log::kError, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", scope,
                     " nicht zugreifen - wird ignoriert!");
    return false;
}

bool BasicIteratorAttendant::getDataSetService(const FormatState& state,
                                               BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) {
    const std::string& name = DataSetServiceTARQDataImpl::getDataSetServiceName();
    const BaseIntrusivePtr<BaseObject> gefunden = state.getService(name);
    // The cast yields null both for a missing service and for one of another type, so one test
    // covers the two cases.
    auto* typed = dynamic_cast<DataSetServiceTARQDataImpl*>(gefunden.get());
    if (typed == nullptr) {
        wru2::logMessage(wru2::log::kError, "Kann Service ", name,
                         " zum Zugriff auf TARQData nicht auffinden - wird ignoriert");
        return false;
    }
    service = typed;
    return true;
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(const FormatState& state) {
    std::string jahr;
    FormatStateVariables* lokal = nullptr;
    // Reads without a log line, unlike getVariablen: a missing store and a missing variable both
    // simply give an empty year.
    if (state.getVariables(keys::kScopeLocal, lokal) && lokal != nullptr) {
        lokal->getStringVariable(keys::kVeranlagungszeitraum, jahr);
    }
    return jahr;
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(FormatStateVariables& variablen) {
    // 1 means that the next field is the first of its area; befuelleContext sets it back to 0 once
    // the spacing is given.
    variablen.setIntVariable(keys::kAbstandVorErstemFeld, 1);
}

void BasicIteratorAttendant::beginIteration(FormatState& state) {
    if (FormatStateVariables* lokal = lokalerSpeicher(state)) {
        setzeAbstandVorErstemFeld(*lokal);
    }
}

void BasicIteratorAttendant::setVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance,
                                         int vordruck) {
    FormatStateVariables* lokal = nullptr;
    if (!getVariablen(state, keys::kScopeLocal, lokal)) {
        return;
    }
    lokal->setStringVariable(keys::kVordruckNr, util::toString(vordruck));
    const FormatTemplate* vorlage = instance.getTemplate();
    // Written even without a template, as an empty name, so the name of an earlier form does not
    // remain beside the new number.
    lokal->setStringVariable(keys::kVordruckName, vorlage != nullptr ? vorlage->getName() : std::string());
}

// Records the number only; in contrast to setMziBereich it does not raise the spacing flag.
void BasicIteratorAttendant::setUntersachbereich(FormatState& state, FormatTemplateInstanceAbstract* /*instance*/,
                                                 int usb) {
    FormatStateVariables* lokal = nullptr;
    if (getVariablen(state, keys::kScopeLocal, lokal)) {
        lokal->setStringVariable(keys::kAktuellerUsb, util::toString(usb));
    }
}

void BasicIteratorAttendant::setMziBereich(FormatState& state, FormatTemplateInstanceAbstract* /*instance*/,
                                           int mzi) {
    FormatStateVariables* lokal = nullptr;
    if (getVariablen(state, keys::kScopeLocal, lokal)) {
        lokal->setStringVariable(keys::kAktuellerMzi, util::toString(mzi));
        // Raised after the new area is recorded, and only if the store exists.
        setzeAbstandVorErstemFeld(*lokal);
    }
}

void BasicIteratorAttendant::befuelleContext(FormatState& state, FormatTemplateInstanceAbstract* /*instance*/,
                                             DataField& field) {
    // Without a local store there is nowhere to write, so the field is left without any output
    // variables and the formatter is not called.
    FormatStateVariables* lokal = lokalerSpeicher(state);
    if (lokal == nullptr) {
        return;
    }
    const std::string kennung = field.getKennung();
    wru2::logMessage(wru2::log::kDetail, "Befuellung des Contexts mit Context-ID=", lokal->getContextId(),
                     "mit Werten aus Feld mit Kennung = ", kennung);

    // Starts at 0, so a store without the flag is treated as if the first field had already been
    // printed.
    int erstesFeld = 0;
    if (lokal->getIntVariable(keys::kAbstandVorErstemFeld, erstesFeld) && erstesFeld == 1) {
        // Preset with the default, which stays in use when the page description defines no spacing
        // of its own.
        std::string abstand = keys::kZeilenabstandVorgabe;
        if (!lokal->getStringVariable(keys::kZeilenabstandErstesFeld, abstand)) {
            wru2::logMessage(wru2::log::kDetail, "Abstandswert nicht als Variable '", keys::kZeilenabstandErstesFeld,
                             "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ",
                             keys::kZeilenabstandVorgabe);
        }
        // Written only for the first field of an area; for the following ones this method does not
        // touch the variable.
        lokal->setStringVariable(keys::kPlatzDavor, abstand);
        // Cleared where the engine keeps the context's own state, so that only the
        // first field after the start of a block or repetition area gets the spacing.
        FormatStateVariables* fortschreibung = nullptr;
        if (state.getVariablesForUpdate(keys::kScopeLocal, fortschreibung) && fortschreibung != nullptr) {
            fortschreibung->setIntVariable(keys::kAbstandVorErstemFeld, 0);
        }
    }

    // Set for each field, even one without a Sachbereich; only the Sachbereich value itself
    // depends on the field.
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), keys::kSachbereichSchluessel);
    if (field.hasSachbereich()) {
        const std::string sachbereich = field.getSachbereich();
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_SB(), sachbereich);
        wru2::logMessage(wru2::log::kDetail, "\t", getPrintOutput_VAR_FIELD_SB(), "\t:\t", sachbereich);
    } else {
        wru2::logMessage(wru2::log::kDetail, "Kein Sachbereich fuer Feld mit ID=", kennung, " gesetzt");
    }

    std::string markierung;
    // The mark is looked up only for a marked field, so an undefined mark is logged as an error
    // only where it is needed.
    if (field.hasKoluMarkierung() && !lokal->getStringVariable(keys::kKoluMarkierung, markierung)) {
        wru2::logMessage(wru2::log::kError, "Keine Definition fuer \"", keys::kKoluMarkierung, "\" gefunden");
    }
    // Written for unmarked fields as well, as an empty string, so that the mark of an earlier
    // field cannot linger in the same store.
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_KOLUMARKIERUNG(), markierung);

    std::string wert;
    std::string kennzahlText;
    // One formatter call delivers both texts. The Kennzahl text is used further down only if the
    // field has a Kennzahl.
    formatiereFeld(state, field, wert, kennzahlText);
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), wert);

    if (field.hasKennzahl()) {
        const std::string kennzahl = field.getKennzahl();
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), kennzahl);
        wru2::logMessage(wru2::log::kDetail, "\t", getPrintOutput_VAR_FIELD_KZ(), "\t:\t", kennzahl);
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlText);
    } else {
        wru2::logMessage(wru2::log::kDetail, "Keine Kennzahl fuer Feld mit ID=", kennung, " gesetzt");
    }
}

void BasicIteratorAttendant::formatiereFeld(FormatState& state, const DataField& field, std::string& wert,
                                            std::string& kennzahlText) {
    const auto* formatter = FormatterRegistry::getInstance().getFormatter(field.getFeldformat());
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    const plugin2::iface::IPrintDaten* printDaten = nullptr;
    // A missing service does not stop the formatting: printDaten stays null and the formatter gets
    // the context without print data. The failed lookup has then logged a line of its own before
    // the one here.
    if (getDataSetService(state, service)) {
        printDaten = service->getPrintDaten();
    } else {
        wru2::logMessage(wru2::log::kError, "DataSetService nicht gefunden - wird ignoriert");
    }
    const FieldContext context(field, state, printDaten);
    wert = formatter->format(context, &kennzahlText);
}

std::string BasicIteratorAttendant::getRechtsformText(BaseIntrusivePtr<DataField> field) {
    // A null field is treated like an empty value, and rechtsformText decides what is printed for
    // it. The value is taken out before the reference is dropped.
    const std::string wert = field ? field->getWert() : std::string();
    field.reset();
    return pemo::rechtsformText(wert);
}

std::string BasicIteratorAttendant::getReligionText(FormatState& state, BaseIntrusivePtr<DataField> field,
                                                    int jahr) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    // The field is tested first, so a null field returns an empty text without the error line of a
    // failed service lookup.
    if (!field || !getDataSetService(state, service)) {
        return {};
    }
    // Value and Kennung are both read before the reset, because the field must not be used after
    // it.
    const std::string schluessel = field->getWert();
    const std::string kennung = field->getKennung();
    field.reset();
    const std::size_t schraegstrich = kennung.rfind('/');
    // The last path segment selects the companion field: "/A/B" gives "B", and a Kennung without a
    // slash is used whole.
    const std::string segment = schraegstrich == std::string::npos ? kennung : kennung.substr(schraegstrich + 1);
    wru2::logMessage(wru2::log::kDetail, "Veranlagerungszeitraum fuer Religion: ", jahr);
    const std::string begleitfeld = pemo::religionBegleitfeld(segment);
    wru2::logMessage(wru2::log::kDetail, "Religionskey wird ersetzt");

    std::string freieReligion;
    bool gefunden = false;
    // Only this key leads to a search for the companion; for other keys its text is not read, even
    // if a companion exists.
    if (schluessel == kReligionFrei) {
        wru2::logMessage(wru2::log::kDetail, "freieReligionField gelesen.");
        BaseIntrusivePtr<DataField> begleiter;
        // A field without companion has no free text to print.
        if (!begleitfeld.empty() && service->findDataField(begleitfeld, begleiter) && begleiter) {
            freieReligion = begleiter->getWert();
            gefunden = true;
        }
    }
    // The null pointer tells religionText that no companion was found, as distinct from a
    // companion that was found with an empty value.
    return pemo::religionText(schluessel, jahr, gefunden ? &freieReligion : nullptr);
}

}  // namespace tarq::print2
