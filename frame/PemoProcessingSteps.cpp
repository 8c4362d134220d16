/*
 * Builds the tree of processing steps for one request and runs it. The constructor fetches the
 * data type's meta data, then fills the root with the checks on the whole request, a loop holding
 * the steps for a single block, and the recipient enrichment. The year in the meta data decides
 * which block steps are added and which version they expect; the processing information supplies
 * the limit on blocks and the valid receiver. run starts the finished tree and passes its code on.
 */
#include "frame/PemoProcessingSteps.h"

#include <stdexcept>

#include "frame/detail/MetaWerte.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/Anreicherungen.h"
#include "frame/steps/BlockChecks.h"
#include "frame/steps/CheckKoluDaten.h"
#include "frame/steps/LoopNutzdaten.h"
#include "frame/steps/RequestChecks.h"
#include "frame/steps/StepErrors.h"
#include "frame/steps/WruValidator.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "util/Utf8.h"

namespace tarq::pemo {

namespace rt = mirtakrules_51_0;
using namespace wru2;

namespace {

const char* const kJahr = "/Anmeldungssteuern/Steuerfall/Pemo/Jahr";
const char* const kSteuernummer = "/Anmeldungssteuern/Steuerfall/Pemo/Steuernummer";
const char* const kKennzahl09 = "/Anmeldungssteuern/Steuerfall/Pemo/Kz09";

// The first occurrence on each of the four levels below the root.
WRUIdentifier ersteAuspraegung(const char* pfad) { return WRUIdentifier(pfad, {1, 1, 1, 1}); }

// Turns a missing validator or missing meta data into an exception, so the steps can take the meta
// data by reference.
const rt::IMetaDatenartVZApp& metaOf(rt::IWRValidator* validator) {
    const rt::IMetaDatenartVZApp* meta = validator != nullptr ? validator->getMetaDatenartVZApp() : nullptr;
    if (meta == nullptr) throw std::invalid_argument("Keine Meta-Informationen der Datenart verfuegbar");
    return *meta;
}

// Each comparison carries its own result code, so the caller can tell which value differs between
// the blocks.
std::unique_ptr<NutzdatenComparisons> sammeldatenVergleich() {
    auto vergleich = std::make_unique<NutzdatenComparisons>("Pemo-Sammeldaten-Vergleich");
    vergleich->add(std::make_unique<CompareBundesland>(result::kLaenderVerschieden));
    vergleich->add(std::make_unique<CompareContent>(
        "NutzdatenHeader/@version", [](const WRUDaten& b) { return b.getHeaderVersion(); },
        result::kVersionenVerschieden));
    vergleich->add(std::make_unique<CompareFeldwert>(ersteAuspraegung(kJahr), result::kFeldinhalteVerschieden));
    return vergleich;
}

std::unique_ptr<NutzdatenProcessingSteps> blockSchritte(rt::IWRValidator* validator,
                                                        const rt::IMetaDatenartVZApp& meta,
                                                        const DataProcessingInfo& info) {
    const std::string vz = detail::metaTextOderLeer(meta, "VZ");
    const std::string jahrZiffern = util::utf8str::digitsOnly(vz);
    // A VZ without digits gives the year 0 and so takes the branch for years before 2021.
    const bool vor2021 = jahrAusVz(vz) < 2021;

    auto schritte = std::make_unique<NutzdatenProcessingSteps>("");
    schritte->add(std::make_unique<CheckNdhZusatzInfo>());
    schritte->add(std::make_unique<CheckKoluDaten>(meta, false, false, ""));
    // The expected version follows from the digits of VZ: "2023" expects "2023", while "2020"
    // expects "202001". The error text is chosen by the same switch.
    schritte->add(std::make_unique<CheckContent>(
        "nutzdatenVersion", [](const WRUDaten& b) { return b.getNutzdatenVersion(); },
        vor2021 ? jahrZiffern + "01" : jahrZiffern, fehler::kNutzdatenVersion,
        std::string(vor2021 ? fehler::kNutzdatenVersionTextVor2021 : fehler::kNutzdatenVersionText)));
    if (vor2021) {
        schritte->add(std::make_unique<CheckContent>(
            "nutzdatenArt", [](const WRUDaten& b) { return b.getNutzdatenArt(); },
            detail::metaTextOderLeer(meta, "Datenart"), fehler::kNutzdatenArt,
            std::string(fehler::text(fehler::kNutzdatenArt))));
    }
    schritte->add(std::make_unique<CheckContent>(
        "EmpfaengerId", [](const WRUDaten& b) { return b.getEmpfaengerId(); }, "F",
        result::kEmpfaengerUnzulaessig));
    schritte->add(std::make_unique<CheckStNr>(ersteAuspraegung(kSteuernummer)));
    schritte->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    schritte->add(std::make_unique<WruValidator>(validator, true));
    schritte->add(std::make_unique<AnreichernKennzahl09>(ersteAuspraegung(kKennzahl09)));
    // The receiver is a single character, made into a text of length one; it is 'F' unless the
    // table has a validReceiver entry.
    schritte->add(std::make_unique<CheckEmpfaenger>(std::string(1, info.getValidReceiver())));
    return schritte;
}

}  // namespace

std::int32_t jahrAusVz(const std::string& vz) {
    std::int32_t jahr = 0;
    for (const char c : util::utf8str::digitsOnly(vz)) {
        // Checked before the multiplication: a value of at most 100000000 grows to at most
        // 1000000009, which still fits into 32 signed bits.
        if (jahr > 100000000) break;  // absurd years stay large without overflowing
        jahr = jahr * 10 + (c - '0');
    }
    return jahr;
}

PemoProcessingSteps::PemoProcessingSteps(rt::IWRValidator* validator, const std::string& datenart,
                                         const DataProcessingInfo& info)
    : root_(datenart + "-Verarbeitung") {
    // Fetched before any step is added, so a validator without meta data ends the construction
    // here.
    const rt::IMetaDatenartVZApp& meta = metaOf(validator);
    root_.add(std::make_unique<CheckMaxNumSammeldaten>(info.getAllowMultipleData(), 0));
    root_.add(std::make_unique<CheckNutzdatenTickets>());
    root_.add(std::make_unique<CheckPrintWriteAccess>());
    root_.add(std::make_unique<CheckSammeldaten>(sammeldatenVergleich()));
    // The block steps are built once and shared by all blocks of the request, so a step must not
    // carry state from one block into the next.
    root_.add(std::make_unique<LoopNutzdaten>(blockSchritte(validator, meta, info)));
    root_.add(std::make_unique<AnreichernEmpfaenger>());
}

ResultCode PemoProcessingSteps::run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                                    plugin2::iface::IResultCollector& results) {
    return root_.run(request, context, results);
}

}  // namespace tarq::pemo
