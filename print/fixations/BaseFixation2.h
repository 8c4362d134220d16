// The export object of the print variables: operations that read the block being
// printed, the request's control data and the fixation element's parameters, and
// write the texts the print template prints into the engine's variable maps. A
// fixation class builds one on its stack per call and runs the driver `fixate`,
// then the operations for the parties, the period and the file name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatFixationExternalClass.h"
#include "host/FormatState.h"
#include "host/FormatStateVariables.h"
#include "host/IControlData.h"
#include "host/IPrintDaten.h"
#include "host/IPrintParameter.h"
#include "host/SimplyTypedMap.h"

namespace tarq::print2::businesslogic {

// The field paths of a sender block, in the argument order of `exportSender`;
// an empty path stands for a field the data type does not have.
struct AbsenderPfade {
    std::string bezeichnung, vorname, name, str, hausnummer, hnrZusatz, plz, ort, land, auslandsPlz, postfach,
        postfachPlz, postfachOrt, gkPlz, telefon, email;
};

// The field paths of a simple sender block (the data supplier).
struct EinfacheAbsenderPfade {
    std::string name, strasse, plz, ort, telefon, email;
};

// Relative field paths for `exportSenderByKind`, appended to its path prefix; an
// empty text stands for no field. Positions are counted from 1 in the comments.
// Name record: 1 first name part (kind 0), 2 the name (kind 2), 4 second part
// (kind 0), 5 the name (kind 0 third part, kinds 1 and 3), 8 telephone, 9 e-mail.
using NamensSatz = std::array<std::string, 9>;
// Address record: 1 street, 2 house number, 3 supplement, 5 postcode, 6 place,
// 7 the part before a foreign postcode, 8 postbox number.
using AdressSatz = std::array<std::string, 8>;

class BaseFixation2 : public FormatFixationExternalClass {
public:
    BaseFixation2() = default;
    ~BaseFixation2() override = default;

    // The driver: flags, modes, versions, hash code, transmission time, field and
    // debug variables, print mode. Throws PrintException without a data-set
    // service, print data or global variables, before it writes anything.
    void fixate(FormatState& state, BaseIntrusivePtr<BaseObject> context, const SimplyTypedMap& parameters,
                SimplyTypedMap& exports) override;
    void fixationHook() override {}

    // "prefix.steuernummer" + the state-specific form of the number under
    // `variable`; false, with a log line, when the print parameters cannot convert it.
    virtual bool exportTaxNumber(const plugin2::iface::IPrintParameter* druckParameter,
                                 const std::string& steuernummer, const SimplyTypedMap& parameters,
                                 SimplyTypedMap& exports, const std::string& variable);
    virtual bool exportSenderByKind(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                    int nummer, const std::string& ueberschrift, std::int32_t art,
                                    const std::string& pfadPrefix, NamensSatz namen, AdressSatz inland,
                                    AdressSatz ausland, AdressSatz postfach);
    // Sender block `nummer`; true when the block was written (a Bezeichnung or a
    // Name value exists).
    virtual bool exportSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                              int nummer, const std::string& ueberschrift, const AbsenderPfade& pfade);
    // Period text and year ("Januar 2023") under `variable`; throws
    // boost::bad_lexical_cast for a code that is not an integer.
    virtual bool exportPeriod(SimplyTypedMap& exports, const std::string& variable, const std::string& jahr,
                              const std::string& zeitraum);
    // The control data's signed flag; throws PrintException without print data.
    virtual bool isSigned(const plugin2::iface::IPrintDaten* printDaten);
    // Description texts: keys k1 to k5 into the parameters.
    virtual void exportBlockDescriptions(bool erstesMerkmal, bool zweitesMerkmal,
                                         const std::array<std::string, 5>& schluessel,
                                         const SimplyTypedMap& parameters, SimplyTypedMap& exports);
    virtual void exportTaxpayerNames(const DataSetServiceTARQDataImpl* service, const SimplyTypedMap& parameters,
                                     SimplyTypedMap& exports);
    // Sets the global operating mode unless it is set; throws PrintException
    // without a data-set service.
    virtual void exportOperatingMode(FormatState& state, FormatStateVariables& global);
    virtual void exportVersions(const plugin2::iface::IPrintDaten* printDaten, FormatStateVariables& global,
                                const SimplyTypedMap& parameters, SimplyTypedMap& exports);
    virtual void onClientMode(FormatStateVariables& global) { static_cast<void>(global); }
    virtual void onServerMode(FormatStateVariables& global) { static_cast<void>(global); }
    // "41, 2, 4, 0" gives "41.2.4": the last component dropped, commas to points,
    // blanks removed.
    virtual std::string formatVersion(const std::string& version) const;
    // "checkPemo_2023" gives "Pemo_2023".
    virtual std::string stripCheckPrefix(const std::string& name) const;
    virtual void exportHashCode(const std::string& hashCode, SimplyTypedMap& exports);
    // Date and time of the transmission; a stamp that is missing or does not
    // parse writes neither (the current time is never printed as send date).
    virtual void exportTransmissionTime(const plugin2::iface::IPrintDaten* printDaten, SimplyTypedMap& exports);
    // Only in the debug print mode: the items "name.1", "name.2" ... publish
    // their values under the names their property `name` gives.
    virtual void exportDebugVariables(FormatState& state, SimplyTypedMap& exports, const std::string& name);
    // The global signed flag "ja" or "nein", unless it is set already.
    virtual void exportSigned(FormatStateVariables& global, const plugin2::iface::IPrintDaten* printDaten);
    virtual void exportTestCase(const DataSetServiceTARQDataImpl* service, SimplyTypedMap& exports);
    virtual void exportPrintMode(std::int32_t druckmodus, SimplyTypedMap& exports);
    // The fields of the comma-separated parameter `schluessel`, each under
    // "prefix.feldvariablen" + its path.
    virtual void exportFieldVariables(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                      const std::string& schluessel, bool optional);

    void exportSimpleSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                            int nummer, const std::string& ueberschrift, const EinfacheAbsenderPfade& pfade);
    // The tax office's name for a recipient of kind "F", else its number.
    void exportTaxOfficeName(const plugin2::iface::IPrintDaten* printDaten, SimplyTypedMap& exports);
    // Year + file-name part + tax number (+ "_Preview") + ".pdf"; missing
    // control data contribute neither part nor preview mark.
    void exportOutputFileName(plugin2::iface::IControlData* auftrag, const std::string& jahr,
                              const std::string& steuernummer, SimplyTypedMap& exports) const;
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exports) const;

private:
    // The data-set service for a sender block; null, with a level-4 line, without one.
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> absenderService(const FormatState& state) const;
};

}  // namespace tarq::print2::businesslogic
