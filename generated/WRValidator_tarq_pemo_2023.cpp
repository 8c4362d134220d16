/*
 * Joins the process-wide metadata, a rule runner and the run time's command into one validator.
 * checkAll and getMetaDatenartVZApp both go through richteEin first, while getWert answers from
 * constants and needs no set-up. Each checkAll builds its own command over the shared rule runner
 * and either runs it on the caller's data and result or, if the metadata carry the annotation, on
 * two adapters that share one address map.
 */
#include "generated/WRValidator_tarq_pemo_2023.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "frame/ValidatorInstance.h"
#include "generated/Meta_tarq_pemo_2023.h"
#include "generated/R_tarq_pemo_2023.h"
#include "runtime/control/ILogger.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/control/ValidatorException.h"
#include "runtime/data/EBilanzDaten.h"
#include "runtime/data/EBilanzErgebnis.h"
#include "runtime/data/EBilanzIdentifier.h"
#include "runtime/data/EBilanzMetaDatenartVZApp.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "util/Conversions.h"

namespace tarq_pemo_2023 {

namespace rt = mirtakrules_51_0;

namespace {

const char* const kUnerwartet = "Unerwarteter Fehler in Validator_tarq_pemo_2023::checkAll(): ";
const char* const kUnbekannt = "Unbekannte exception in Validator_tarq_pemo_2023::checkAll().";

// Only data types whose names need restoring carry this annotation.
const char* const kEBilanzAnnotation = "_Cpp_point_colon_instead_substitute";

}  // namespace

WRValidator_tarq_pemo_2023::WRValidator_tarq_pemo_2023() = default;

WRValidator_tarq_pemo_2023::~WRValidator_tarq_pemo_2023() = default;

void WRValidator_tarq_pemo_2023::richteEin() {
    // Concurrent first callers wait here until one of them has finished the set-up, so they then
    // read complete members.
    std::call_once(eingerichtet_, [this] {
        Meta_tarq_pemo_2023& meta = Meta_tarq_pemo_2023::instanz();
        rt::IMetaDataValidierung* validierung = meta.getMetaDataValidierung();
        // checkAll dereferences this pointer for the command and again when it builds an
        // exception, so a null must stop the set-up here.
        if (validierung == nullptr) {
            throw std::runtime_error("Die Metadaten der Datenart haben keine Validierungssicht.");
        }
        auto regeln = std::make_unique<R_tarq_pemo_2023>(&meta);
        std::unique_ptr<rt::EBilanzMetaDatenartVZApp> eBilanz;
        // An empty any means that the annotation is absent. eBilanz_ then stays null, and this
        // null is the switch that checkAll and getMetaDatenartVZApp test.
        if (!meta.getWertParams("Annotation", {boost::any(std::string(kEBilanzAnnotation))}).empty()) {
            eBilanz = std::make_unique<rt::EBilanzMetaDatenartVZApp>(meta);
        }
        // Members are set only once everything is built: a failed set-up leaves none,
        // and the next call tries again.
        meta_ = &meta;
        // Borrowed from the metadata object and not freed here. The remaining steps only assign or
        // move pointers and cannot throw.
        metaValidierung_ = validierung;
        regeln_ = std::move(regeln);
        eBilanz_ = std::move(eBilanz);
    });
}

void WRValidator_tarq_pemo_2023::checkAll(rt::IDaten& daten, const rt::ApplikationsBedingungen& bedingungen,
                                          rt::IErgebnis& ergebnis, const rt::ValidierungsModus& modus,
                                          rt::ILogger& logger) {
    // Must come first: the lambda and the command below dereference members that only the set-up
    // fills.
    richteEin();
    // The frame catches ValidatorException only; anything else would end the whole
    // request, so it leaves as one, with the original text.
    const auto alsValidatorFehler = [this](const std::string& text) {
        return rt::ValidatorException(metaValidierung_->getAnwendung(), metaValidierung_->getAppVersion(),
                                      metaValidierung_->getDatenart(), text);
    };
    try {
        rt::ValidationCommand kommando(*regeln_, modus, *metaValidierung_, &logger);
        if (!eBilanz_) {
            kommando.execute(daten, bedingungen, ergebnis);
            return;
        }
        // The adapter path accepts no application conditions. The exception thrown here is caught
        // by the std::exception handler below, which logs it and turns it into a
        // ValidatorException.
        if (!bedingungen.empty()) {
            throw std::runtime_error("applBedingungen für eBilanz noch nicht unterstützt");
        }
        // Declared before both adapters, which are built with it, and so destroyed after them.
        rt::EBilanzIdentifierMap adressen;
        const rt::EBilanzDaten eBilanzDaten(daten, adressen);
        rt::EBilanzErgebnis eBilanzErgebnis(ergebnis, adressen);
        kommando.execute(eBilanzDaten, bedingungen, eBilanzErgebnis);
    } catch (const rt::ValidatorException& e) {
        // Tried first, so that a ValidatorException passes on as the same object instead of being
        // rebuilt from its text.
        if (logger.isErrorEnabled()) logger.error(kUnerwartet + std::string(e.what()));
        throw;
    } catch (const std::exception& e) {
        if (logger.isErrorEnabled()) logger.error(kUnerwartet + std::string(e.what()));
        throw alsValidatorFehler(e.what());
    } catch (...) {
        if (logger.isErrorEnabled()) logger.error(kUnbekannt);
        throw alsValidatorFehler(kUnbekannt);
    }
}

rt::IMetaDatenartVZApp* WRValidator_tarq_pemo_2023::getMetaDatenartVZApp() {
    richteEin();
    if (eBilanz_) return eBilanz_.get();
    return meta_;
}

// The stored types differ and boost::any_cast needs the exact one: char for Dezimaltrenner, bool
// for VZbasiert and A12DV, std::string for keys such as Datenart.
boost::any WRValidator_tarq_pemo_2023::getWert(const std::string& schluessel) {
    if (schluessel == "Datenart") return std::string("Pemo");
    if (schluessel == "AppVersion") return std::string("2023");
    if (schluessel == "Version") return std::string("4.0");
    if (schluessel == "Anwendung") return std::string("tarq");
    if (schluessel == "BranchUrsprung") return std::string();
    if (schluessel == "Dezimaltrenner") return '.';
    if (schluessel == "VZbasiert") return true;
    if (schluessel == "A12DV") return true;
    if (schluessel == "VZ") return tarq::util::toString(2023);
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

const WRValidator_tarq_pemo_2023* ErzeugeWRValidator_tarq_pemo_2023() {
    // A failed allocation gives a null pointer here, not std::bad_alloc.
    return new (std::nothrow) WRValidator_tarq_pemo_2023();
}

void ReleaseWRValidator_tarq_pemo_2023(const WRValidator_tarq_pemo_2023* validator) {
    delete validator;
}

// The frame's shared validator for every program that links this library: the
// module, and the tests and benchmarks that run the data type's own rules.
std::unique_ptr<rt::IWRValidator> createSharedValidator() {
    // Here a failed allocation throws, and the return type carries the ownership, so
    // ReleaseWRValidator_tarq_pemo_2023 must not be called on the result.
    return std::make_unique<WRValidator_tarq_pemo_2023>();
}

}  // namespace tarq_pemo_2023
