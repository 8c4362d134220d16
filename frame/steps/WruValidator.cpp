/*
 * Runs the rule validator over one block and condenses the findings into one result code.
 * WruValidator::run first prepares the mode (kind of rules, tax number definition, test date),
 * then reports empty containers if that check is on, and finally calls checkAll, whose findings
 * arrive through a WruErgebnisAdapter. Empty containers go straight to the host's collector, so
 * run adds their count to the adapter's. CheckFreigabedatumPruefen is a named condition passed to
 * checkAll and depends on the context that run sets beforehand. The wrappers are read-only
 * variants of a block that give a container the value "x".
 */
#include "frame/steps/WruValidator.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "frame/WruLoggerAdapter.h"
#include "frame/detail/MetaWerte.h"
#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/DefdatenSteuernummerImpl.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/WruErgebnisAdapter.h"
#include "host/IControlData.h"
#include "host/IResultCollector.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "host/ISettings.h"
#include "host/ITransferDetails.h"
#include "runtime/control/ValidatorException.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/GermanClock.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace rt = mirtakrules_51_0;
namespace iface = plugin2::iface;

namespace {

constexpr std::string_view kTestDatumSchluesselVerwuerfelt = "dMcJdKdJgGdPdKdNgGjJnDmCmAiJnDmFnHnK";

const char* const kAddWertVerweigert = "Die Methode 'addWert()' wird vom WRUDatenWrapper nicht unterstuetzt";

// Null when there is no settings factory or no host; callers treat that as "setting not available"
// and carry on.
const iface::ISettings* settingsOf(iface::IHostObject* host) {
    const iface::SettingsFactory factory = getSettingsFactory();
    return factory != nullptr && host != nullptr ? factory(host) : nullptr;
}

// Null meta data or a null field counts as "no container", so the wrappers' getWert then asks the
// block itself.
bool istContainer(const rt::IMetaDatenartVZApp* meta, const rt::IIdentifier* feld) {
    return meta != nullptr && feld != nullptr && detail::MetaAbfrage(*meta).container(feld->getPfad()) != nullptr;
}

// Decides from the schema version in the meta data whether empty containers are to be reported. No
// version, or one starting with "1.", turns the check off: "1.5" is inactive, while "2.0" and also
// "10.1" are active, because the dot is part of the comparison.
bool leereKontextePruefen(rt::IWRValidator& validator) {
    const rt::IMetaDatenartVZApp* meta = validator.getMetaDatenartVZApp();
    const std::optional<std::string> version =
        meta != nullptr ? detail::metaText(*meta, rt::MetaDatenartVZApp::KEY_qXMLSchemaSpecificationVersion) : std::nullopt;
    if (!version) {
        logMessage(log::kDetail, "Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    const bool aktiv = !(version->size() >= 2 && version->compare(0, 2, "1.") == 0);
    logMessage(log::kDetail, "Q-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ",
               aktiv ? "aktiv" : "inaktiv");
    return aktiv;
}

std::int32_t regelart(const iface::IControlData& control) {
    // The hint request is tested first: without it only error rules run, even if all rules were
    // requested.
    if (!control.isHinweisPruefungAngefordert()) return rt::ValidierungsModus::RegelartFehler;
    return control.isAlleRegelnAngefordert() ? rt::ValidierungsModus::RegelartAlle
                                             : rt::ValidierungsModus::RegelartHinweise;
}

// YYYYMMDD, "T", hhmmss in the ISO 8601 basic form; throws for anything else.
boost::posix_time::ptime parseTestDatum(const std::string& wert) {
    // Ensures that both substr calls stay within the text. "20240115103000" becomes
    // "20240115T103000", which is 15 January 2024, 10:30:00.
    if (wert.size() < 8) throw std::invalid_argument("weniger als acht Zeichen");
    const boost::posix_time::ptime zeit = boost::posix_time::from_iso_string(wert.substr(0, 8) + "T" + wert.substr(8));
    // Boost can also return special values such as not-a-date-time; these must not become the
    // reference date.
    if (zeit.is_special()) throw std::invalid_argument("kein gueltiger Zeitpunkt");
    return zeit;
}

// The reference date from the test-date setting, or a result code that ends the run.
ResultCode setzeTestDatum(const iface::IControlData& control, const ProcessingContext& context,
                          rt::ValidierungsModus& modus) {
    const iface::ISettings* settings = settingsOf(context.getHost());
    // Missing settings, an unknown key and an empty value all mean that no test date is set, and
    // the run goes on with the mode's own date.
    if (settings == nullptr) return result::kOk;
    std::string wert;
    if (settings->getString(kTestDatumSettingKey, wert) != 0) {
        logMessage(log::kSummary, "Die Einstellung 'test.datum' ist unbekannt.");
        return result::kOk;
    }
    if (wert.empty()) return result::kOk;
    // Checked before parsing, so a real case with any non-empty test date is refused, even when
    // the date is malformed.
    if (!control.isTestfall()) {
        logMessage(log::kError,
                   "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return result::kTestdatumImEchtfall;
    }
    try {
        // The assignment happens only after successful parsing; on an exception the mode keeps its
        // former date.
        modus.validierungsDatum = parseTestDatum(wert);
    } catch (const std::exception& e) {
        logMessage(log::kError, "Fehler beim Auswerten des Test-Datums '", wert, "': ", e.what());
        return result::kTestdatumUngueltig;
    }
    return result::kOk;
}

// Reports every container of the block that holds no field as a formal error.
// Returns the count, or nothing after a failure that ends the run with 610001032.
std::optional<std::uint32_t> meldeLeereKontexte(const WRUDaten& block, const rt::IMetaDatenartVZApp* meta,
                                               iface::IResultCollector& results) {
    std::uint32_t anzahl = 0;
    std::optional<detail::MetaAbfrage> abfrage;
    if (meta != nullptr) abfrage.emplace(*meta);
    // The caller owns the iterator that createIterator returns, hence the unique_ptr.
    const std::unique_ptr<rt::IDatenIterator> it(block.createIterator());
    for (; it->hasNext(); it->next()) {
        const rt::IIdentifier* feld = it->getIdentifier();
        if (feld == nullptr) {
            logMessage(log::kError, "Daten-Iterator liefert einen ungueltigen Identifier");
            // Entries reported before this point stay in the collector; the same holds for the
            // failure below.
            return std::nullopt;
        }
        bool leer = false;
        try {
            // An identifier from the iterator whose path names a container, not a field, marks an
            // empty context. Without meta data nothing can be recognised as a container, so the
            // count stays 0.
            leer = abfrage && abfrage->container(feld->getPfad()) != nullptr;
        } catch (const std::runtime_error& e) {
            logMessage(log::kError, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                       feld->getPfad(), "\" : ", e.what());
            return std::nullopt;
        }
        if (!leer) continue;
        // The message shows where the context lies in the envelope; the entry's field
        // is the payload's own indexed path, as every other finding gives it.
        std::string text = "Der Kontext '%s' ist leer.";
        // Only the placeholder of the literal is replaced, once, so a "%s" inside the path would
        // stay as it is.
        text.replace(text.find("%s"), 2, block.getIndizierterPfad(feld));
        const auto& indizes = feld->getIndizes();
        results.addFormalError(block.getNutzdatenTicket(), indexedPath(*feld), "",
                               indizes.empty() ? "" : std::to_string(indizes[0]), "", {}, "", "", "formalePruefung",
                               "kontextLeer", text);
        logText(log::kSummary, text);
        ++anzahl;
    }
    return anzahl;
}

}  // namespace

// Initialised at run time during static initialisation, so initialisers of globals in other
// translation units cannot rely on its value.
const std::string kTestDatumSettingKey = util::unscramble(kTestDatumSchluesselVerwuerfelt);

// ---- release-date condition ----

bool CheckFreigabedatumPruefen::init(const rt::IDaten&, const rt::IIdentifier&, rt::FormaleFehlerMenge&,
                                     const rt::FormaleFehlerMenge&, rt::ILogger*) {
    // The cast also gives null when no control data is set. In both cases the result is true,
    // which keeps the release-date checks on; false turns them off.
    auto* control = dynamic_cast<iface::IControlData2*>(getControlData());
    if (control == nullptr) {
        logMessage(log::kSummary, "Das Bearbeitungsflag \"", kOhneFreigabedatumFlag,
                   "\" wird vom TARQ-Kern nicht unterstuetzt");
        return true;
    }
    if (!control->isBearbeitungsflagGesetzt(kOhneFreigabedatumFlag)) return true;
    // The flag alone suffices outside real cases. A real case also needs its manufacturer id in
    // the comma-separated setting: with "123,456" the id "456" switches the checks off, "45" does
    // not.
    bool aus = !control->isEchtfall();
    if (!aus && getContext() != nullptr && control->getTransferDetails() != nullptr) {
        std::string ids;
        const iface::ISettings* settings = settingsOf(getContext()->getHost());
        if (settings != nullptr && settings->getString(kPrivilegierteHerstellerSettingKey, ids) == 0) {
            const std::string hersteller = control->getTransferDetails()->getHerstellerId();
            for (const std::string& id : util::split(ids, ",")) {
                // Skipping empty list items keeps a missing manufacturer id from matching a list
                // such as "123,,456".
                if (!id.empty() && id == hersteller) aus = true;
            }
        }
    }
    if (aus) {
        logMessage(log::kSummary, "Pruefungen zum Freigabedatum werden deaktiviert");
        return false;
    }
    logMessage(log::kWarning, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
    return true;
}

// ---- wrappers ----

// A wrapper is a copy of its block: the copy shares the block's values instead of
// copying them (see WRUWerte), so it costs no memory while the block is unchanged.
WRUDatenWrapper::WRUDatenWrapper(const WRUDaten& block, const rt::IMetaDatenartVZApp* meta)
    : WRUDaten(block), block_(block), meta_(meta) {}

// The fixed "x" makes a container read as non-empty; real fields keep the block's value.
std::string WRUDatenWrapper::getWert(const rt::IIdentifier* feld) const {
    return istContainer(meta_, feld) ? "x" : block_.getWert(feld);
}
std::string WRUDatenWrapper::getIndizierterPfad(const rt::IIdentifier* feld) const {
    return block_.getIndizierterPfad(feld);
}
rt::IDatenIterator* WRUDatenWrapper::createIterator() const { return block_.createIterator(); }
const std::string& WRUDatenWrapper::getNutzdatenTicket() const { return block_.getNutzdatenTicket(); }
// Reads go to `block_`, so a value written into the wrapper's own copy would not be seen by
// getWert; writing is therefore refused.
void WRUDatenWrapper::addWert(const rt::IIdentifier*, std::string) { throw std::runtime_error(kAddWertVerweigert); }

// A separate class for tax-case blocks keeps the type: WruErgebnisAdapter finds WRUErklDaten by
// dynamic_cast and would get null, and so no private numbers, from a WRUDatenWrapper.
WRUErklDatenWrapper::WRUErklDatenWrapper(const WRUErklDaten& block, const rt::IMetaDatenartVZApp* meta)
    : WRUErklDaten(block), block_(block), meta_(meta) {}

std::string WRUErklDatenWrapper::getWert(const rt::IIdentifier* feld) const {
    return istContainer(meta_, feld) ? "x" : block_.getWert(feld);
}
std::string WRUErklDatenWrapper::getIndizierterPfad(const rt::IIdentifier* feld) const {
    return block_.getIndizierterPfad(feld);
}
rt::IDatenIterator* WRUErklDatenWrapper::createIterator() const { return block_.createIterator(); }
const std::string& WRUErklDatenWrapper::getNutzdatenTicket() const { return block_.getNutzdatenTicket(); }
std::string WRUErklDatenWrapper::getPrivateKennnummer(const rt::IIdentifier& feld) const {
    return block_.getPrivateKennnummer(feld);
}
void WRUErklDatenWrapper::addWert(const rt::IIdentifier*, std::string) {
    throw std::runtime_error(kAddWertVerweigert);
}

// ---- the bridge ----

WruValidator::WruValidator(rt::IWRValidator* validator, bool pruefeLeereKontexte)
    : validator_(validator), pruefeLeereKontexte_(pruefeLeereKontexte) {
    // The delegating constructor below relies on this check: its `&&` avoids dereferencing a null
    // validator, and the exception is then raised here.
    if (validator_ == nullptr) throw std::invalid_argument("WruValidator: kein Validator");
    logMessage(log::kDetail, "Pruefung auf leere Kontexte explizit ",
               pruefeLeereKontexte_ ? "aktiviert" : "deaktiviert");
    registriere(kFreigabedatumBedingung, std::make_unique<CheckFreigabedatumPruefen>());
}

WruValidator::WruValidator(rt::IWRValidator* validator)
    : WruValidator(validator, validator != nullptr && leereKontextePruefen(*validator)) {}

void WruValidator::registriere(const std::string& name, std::unique_ptr<WruApplikationsbedingung> bedingung) {
    // `handler_` owns the condition and `bedingungen_` only points to it. The pointer must be
    // taken from `handler_` because `bedingung` is empty after the move. Registering a name again
    // redirects the map entry, while the earlier object stays in `handler_`.
    handler_.push_back(std::move(bedingung));
    bedingungen_[name] = handler_.back().get();
}

ResultCode WruValidator::run(iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                             iface::IResultCollector& results) {
    WruLoggerAdapter logger(context.getHost());
    std::unique_ptr<DefdatenSteuernummerImpl> defdaten;
    if (context.getDefdaten() != nullptr) defdaten = std::make_unique<DefdatenSteuernummerImpl>(context.getDefdaten());

    rt::ValidierungsModus modus;
    modus.abbruchModus = rt::ValidierungsModus::KeinAbbruch;
    modus.regelart = regelart(controlData);
    // The mode holds a bare pointer, null without definition data, so `defdaten` must live until
    // checkAll has returned.
    modus.steuernummerDefinition = defdaten.get();
    // Precedes all reporting, so a refused test date ends the run without adding an entry to
    // `results`.
    if (const ResultCode code = setzeTestDatum(controlData, context, modus); code != result::kOk) return code;

    const rt::IMetaDatenartVZApp* meta = validator_->getMetaDatenartVZApp();
    std::uint32_t leereKontexte = 0;
    std::unique_ptr<WRUDaten> wrapper;
    if (pruefeLeereKontexte_) {
        const std::optional<std::uint32_t> anzahl = meldeLeereKontexte(block, meta, results);
        if (!anzahl) return result::kInternerFehler;
        leereKontexte = *anzahl;
        // The more derived type has to be tested first, as every block would fit the general
        // wrapper.
        if (const auto* erkl = dynamic_cast<const WRUErklDaten*>(&block)) {
            wrapper = std::make_unique<WRUErklDatenWrapper>(*erkl, meta);
        } else {
            wrapper = std::make_unique<WRUDatenWrapper>(block, meta);
        }
    }

    // Both branches are lvalues of type WRUDaten, so the adapter refers to the wrapper or block
    // itself, not to a copy. `wrapper` is declared earlier and thus outlives the adapter.
    WruErgebnisAdapter ergebnis(controlData, wrapper ? *wrapper : block, meta, results);
    // Must come before checkAll, since the conditions read this context. It points to objects of
    // this call, such as `ergebnis`, so it is set anew on each run and is valid only until run
    // returns.
    for (const auto& handler : handler_) handler->setContext(&controlData, &block, &context, &ergebnis);
    try {
        validator_->checkAll(block, bedingungen_, ergebnis, modus, logger);
    } catch (const rt::ValidatorException& e) {
        // Findings delivered before the exception are already in `results` and stay there; only
        // the result code changes.
        logMessage(log::kError, "Aufruf des Validators scheiterte: ", e.what());
        return result::kInternerFehler;
    }

    // Two rule errors and one empty context give 3. Widening to 64 bits before adding rules out an
    // overflow of the sum.
    const std::uint64_t fehler = static_cast<std::uint64_t>(ergebnis.getAnzahlFehler()) + leereKontexte;
    if (fehler > 0) {
        logMessage(log::kSummary, "Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return result::kPlausibilitaetsfehler;
    }
    // Reached only without errors, so errors outrank hints: one error and five hints end as
    // kPlausibilitaetsfehler, five hints alone as kNurHinweise.
    if (ergebnis.getAnzahlHinweise() > 0) {
        logMessage(log::kSummary, "Es wurden ", ergebnis.getAnzahlHinweise(), " Hinweise gefunden");
        return result::kNurHinweise;
    }
    logMessage(log::kDetail, "Beende Validierung: Keine Fehler gefunden");
    return result::kOk;
}

}  // namespace tarq::wru2
