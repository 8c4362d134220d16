/*
 * Exports the print variables of one block of the return by pairing a common export object with
 * the return's field paths. The data-set service is fetched first and supplies the print data;
 * without either the call ends early. The common export then runs ahead of the sender blocks, the
 * period, the tax number and the file name, which write to the same export map. Year, period code
 * and tax number are read once from the first occurrence in the return and passed on as raw text.
 */
#include "print/fixations/PemoVorbereitung.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/Logging.h"
#include "frame/payload/WRUIdentifier.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/IPrintDaten.h"
#include "print/PrintKeys.h"
#include "print/fixations/BaseFixation2.h"

namespace tarq::pemo {

namespace keys = printkeys;
using print2::businesslogic::AbsenderPfade;
using print2::businesslogic::BaseFixation2;
using print2::businesslogic::EinfacheAbsenderPfade;

namespace {

// The paths ending in a slash are prefixes to which element names are appended; the others are
// complete field paths.
const std::string kDatenLieferant = "/Anmeldungssteuern/DatenLieferant/";
const std::string kUnternehmer = "/Anmeldungssteuern/Steuerfall/Unternehmer/";
const std::string kBerater = "/Anmeldungssteuern/Steuerfall/Berater/";
const std::string kJahr = "/Anmeldungssteuern/Steuerfall/Pemo/Jahr";
const std::string kZeitraum = "/Anmeldungssteuern/Steuerfall/Pemo/Zeitraum";
const std::string kSteuernummer = "/Anmeldungssteuern/Steuerfall/Pemo/Steuernummer";

// Employer and adviser share the element names of their address blocks.
AbsenderPfade absender(const std::string& p) {
    // The initializer is positional and all members are strings, so a swapped pair still compiles
    // and prints in the wrong place. Keep the order of AbsenderPfade.
    return {p + "Bezeichnung", p + "Vorname",     p + "Name",        p + "Str",     p + "Hausnummer", p + "HNrZusatz",
            p + "PLZ",         p + "Ort",         p + "Land",        p + "AuslandsPLZ", p + "Postfach",
            p + "PostfachPLZ", p + "PostfachOrt", p + "GKPLZ",       p + "Telefon", p + "Email"};
}

std::string parameter(const print2::SimplyTypedMap& parameters, const char* name) {
    std::string value;
    parameters.getStringVariable(name, value);
    return value;
}

// The value at the first occurrence of every level of the return's path.
std::string wertVon(const plugin2::iface::IPrintDaten& printDaten, const std::string& pfad) {
    // The paths read here have four levels, such as Anmeldungssteuern, Steuerfall, Pemo, Jahr,
    // hence four indices.
    return printDaten.getWert(wru2::WRUIdentifier(pfad, std::vector<std::int32_t>{1, 1, 1, 1}));
}

}  // namespace

void PemoVorbereitung::fixate(print2::FormatState& state, print2::BaseIntrusivePtr<print2::BaseObject> context,
                              const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) {
    print2::BaseIntrusivePtr<print2::DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service) || !service) {
        return;
    }
    print2::FormatStateVariables* global = nullptr;
    // Set before the print data are checked, so name and version reach the global variables even
    // when the block is not exported.
    if (getVariables(state, keys::kScopeGlobal, global) && global != nullptr) {
        global->setStringVariable(keys::kPluginName, keys::kPluginNameWert);
        global->setStringVariable(keys::kPluginVersion, keys::kPluginVersionWert);
    }
    const plugin2::iface::IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        wru2::logMessage(wru2::log::kError, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
        return;
    }

    BaseFixation2 fixation;
    // A PrintException leaves the function here, before the later exports write anything. The
    // context is moved from and must not be used afterwards.
    fixation.fixate(state, std::move(context), parameters, exports);
    fixation.exportTaxpayerNames(service.get(), parameters, exports);
    fixation.exportTaxOfficeName(printDaten, exports);
    const std::string& d = kDatenLieferant;
    fixation.exportSimpleSender(state, parameters, exports, 1, parameter(parameters, keys::kUeberschriftDatenlieferant),
                                EinfacheAbsenderPfade{d + "Name", d + "Strasse", d + "PLZ", d + "Ort", d + "Telefon",
                                                      d + "Email"});
    // Must run before the adviser's export, since its result picks that block's number: with no
    // employer block written, the adviser becomes block 2.
    const bool mitUnternehmer =
        fixation.exportSender(state, parameters, exports, 2, parameter(parameters, keys::kUeberschriftUnternehmer),
                              absender(kUnternehmer));
    // The numbers of the sender blocks have no gap.
    fixation.exportSender(state, parameters, exports, mitUnternehmer ? 3 : 2,
                          parameter(parameters, keys::kUeberschriftBerater), absender(kBerater));

    const std::string jahr = wertVon(*printDaten, kJahr);
    const std::string zeitraum = wertVon(*printDaten, kZeitraum);
    const std::string steuernummer = wertVon(*printDaten, kSteuernummer);
    exports.setStringVariable(keys::kUnterfallart, "64");
    exports.setStringVariable(keys::kAnmeldetyp, "64");
    // A period code that is not an integer throws here, so tax number and file name are then not
    // exported.
    fixation.exportPeriod(exports, keys::kAnmeldungszeitraum, jahr, zeitraum);
    // The result is ignored: a number that cannot be converted does not stop the export, and the
    // file name uses the raw number in either case.
    fixation.exportTaxNumber(printDaten->getDruckParameter(), steuernummer, parameters, exports, keys::kSteuernummer);
    fixation.exportOutputFileName(printDaten->getAuftrag(), jahr, steuernummer, exports);
}

}  // namespace tarq::pemo
