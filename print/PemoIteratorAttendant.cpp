/*
 * Adds state-specific labels to the common field context. befuelleContext first lets the base
 * class write the usual variables, then derives a state code from the recipient in the payload and
 * asks feldText for a label. feldText looks the code up in one table per Kennzahl and appends the
 * year part where the Kennung names one. An empty result leaves the field text as it is.
 */
#include "print/PemoIteratorAttendant.h"

#include <initializer_list>

#include <boost/lexical_cast.hpp>

#include "frame/Logging.h"
#include "frame/payload/WRUDaten.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/PrintOutputNames.h"
#include "print/PrintKeys.h"
#include "util/StringUtils.h"

namespace tarq::pemo {

namespace {

constexpr const char* kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";
// Integer division by this leaves the state code: 2601 / 100 = 26.
constexpr int kFinanzamtsNummernJeLand = 100;

struct Bezeichnung {
    std::initializer_list<int> landesCodes;
    const char* text;
};

// Codes of the states (and their parts) whose church taxes and chamber
// contributions carry a label of their own.
const std::initializer_list<Bezeichnung> kKz64 = {
    {{10}, "Israelitische Kultussteuer"},
    {{21, 22, 27, 51, 52, 53, 54, 55, 56}, "Jüdische Kultussteuer"},
    {{26}, "Israelitische Kultussteuer Frankfurt"},
    {{30}, "Israelitische / Jüdische Kultussteuer"},
    {{41}, "Jüdische Gemeindesteuer"},
    {{91, 92}, "Israelitische Bekenntnissteuer"},
};
const std::initializer_list<Bezeichnung> kKz70 = {
    {{10}, "Beiträge zur Arbeitskammer"},
    {{24}, "Arbeiterkammerbeiträge"},
};
const std::initializer_list<Bezeichnung> kKz68 = {
    {{24}, "Beiträge zur Arbeitnehmerkammer"},
    {{27}, "Freireligiöse Landesgemeinde Pfalz"},
};

// The first row that lists the code wins. A code in no row gives an empty text; 0, used for
// recipients without a state code, is in none of the tables.
std::string bezeichnung(const std::initializer_list<Bezeichnung>& tabelle, int landesCode) {
    for (const auto& eintrag : tabelle) {
        for (int code : eintrag.landesCodes) {
            if (code == landesCode) {
                return eintrag.text;
            }
        }
    }
    return {};
}

// The year part of an amount split by year, e.g. Kz64_lfdJahr. It is added
// whether or not the state has a label: where it has none, the bare year part
// replaces the template's label, which names another state's tax.
std::string jahresZusatz(const std::string& kennung, const std::string& kennzahl) {
    // The Kennzahl is part of the pattern, so "_Vorjahr" counts only directly after it. A Kennung
    // without any of the three endings gets no addition.
    if (util::contains(kennung, kennzahl + "_Vorjahr")) {
        return ": Vorjahr";
    }
    if (util::contains(kennung, kennzahl + "_lfdJahr")) {
        return ": laufendes Jahr";
    }
    if (util::contains(kennung, kennzahl + "_Folgejahr")) {
        return ": Folgejahr";
    }
    return {};
}

}  // namespace

std::string PemoIteratorAttendant::feldText(const std::string& kennung, int landesCode) {
    const std::string pemo = kPemo;
    // A prefix test, so the fields split by year match too: Kz64_Vorjahr with code 26 gives
    // "Israelitische Kultussteuer Frankfurt: Vorjahr", and with code 24 only ": Vorjahr".
    if (util::startsWith(kennung, pemo + "Kz64")) {
        return bezeichnung(kKz64, landesCode) + jahresZusatz(kennung, "Kz64");
    }
    // Needs the exact Kennung, unlike the other two: Kz70 has no year parts here, and a longer
    // Kennung gets no text.
    if (kennung == pemo + "Kz70") {
        return bezeichnung(kKz70, landesCode);
    }
    if (util::startsWith(kennung, pemo + "Kz68")) {
        return bezeichnung(kKz68, landesCode) + jahresZusatz(kennung, "Kz68");
    }
    return {};
}

void PemoIteratorAttendant::befuelleContext(print2::FormatState& state,
                                            print2::FormatTemplateInstanceAbstract* instance,
                                            print2::DataField& field) {
    // Runs first, so the common variables are already written if one of the checks below returns
    // early.
    BasicIteratorAttendant::befuelleContext(state, instance, field);

    print2::BaseIntrusivePtr<print2::DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service)) {
        wru2::logMessage(wru2::log::kError, "No Data Service found!");
        return;
    }
    const plugin2::iface::IPrintDaten* printDaten = service->getPrintDaten();
    // Missing print data, a missing payload block and a block of another type all end as null and
    // share the error branch below.
    const auto* block =
        printDaten != nullptr ? dynamic_cast<const wru2::WRUDaten*>(printDaten->getNutzdatenblock()) : nullptr;
    if (block == nullptr) {
        wru2::logMessage(wru2::log::kError, "Nutzdaten liegen nicht im erwarteten Format vor");
        return;
    }
    // Only a recipient of kind "F" carries a state code, and its number must be a plain integer,
    // because lexical_cast throws otherwise. Other recipients get 0, so their Kz64 and Kz68 fields
    // can receive at most the year part.
    const int landesCode =
        block->getEmpfaengerId() == "F" ? boost::lexical_cast<int>(block->getEmpfaenger()) / kFinanzamtsNummernJeLand
                                        : 0;
    print2::FormatStateVariables* lokal = nullptr;
    if (!getVariablen(state, printkeys::kScopeLocal, lokal)) {
        wru2::logMessage(wru2::log::kError, "No Variables found!");
        return;
    }
    const std::string text = feldText(field.getKennung(), landesCode);
    // Writing an empty text would wipe out the label that the template provides.
    if (!text.empty()) {
        lokal->setStringVariable(print2::getPrintOutput_FIELD_TEXT(), text);
    }
}

}  // namespace tarq::pemo
