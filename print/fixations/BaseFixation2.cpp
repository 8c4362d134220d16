#include "print/fixations/BaseFixation2.h"

#include <array>
#include <locale>
#include <sstream>

#include <boost/lexical_cast.hpp>

#include "frame/Logging.h"
#include "host/ITransferDetails.h"
#include "print/PrintKeys.h"
#include "util/StringUtils.h"
#include "util/TarqDate.h"

namespace tarq::print2::businesslogic {

namespace keys = tarq::pemo::printkeys;

namespace {

constexpr std::array<const char*, 12> kMonate = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr int kKalenderjahr = 19;
constexpr int kErstesQuartal = 41;
constexpr int kLetztesQuartal = 44;
constexpr std::size_t kZeitstempelLaenge = 14;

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

}  // namespace

bool BaseFixation2::exportPeriod(SimplyTypedMap& exports, const std::string& variable, const std::string& jahr,
                                 const std::string& zeitraum) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (zeitraum.empty()) {
        text << "Kalenderjahr";
    } else {
        const int code = boost::lexical_cast<int>(zeitraum);
        if (code >= 1 && code <= static_cast<int>(kMonate.size())) {
            text << kMonate[static_cast<std::size_t>(code - 1)];
        } else if (code == kKalenderjahr) {
            text << "Kalenderjahr";
        } else if (code >= kErstesQuartal && code <= kLetztesQuartal) {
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

void BaseFixation2::exportHashCode(const std::string& hashCode, SimplyTypedMap& exports) const {
    if (!hashCode.empty()) {
        exports.setStringVariable(keys::kHashcode, hashCode);
    }
}

void BaseFixation2::exportTransmissionTime(const plugin2::iface::IPrintDaten* printDaten,
                                           SimplyTypedMap& exports) const {
    plugin2::iface::IControlData* auftrag = printDaten != nullptr ? printDaten->getAuftrag() : nullptr;
    plugin2::iface::ITransferDetails* details = auftrag != nullptr ? auftrag->getTransferDetails() : nullptr;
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
    if (!istZeitstempel(stempel) || !util::TarqDate::parse(stempel, zeitpunkt)) {
        wru2::logMessage(wru2::log::kError, "Uebermittlungszeitpunkt nicht lesbar: ", stempel);
        return;
    }
    const std::string datum = zeitpunkt.format("%d.%m.%Y");
    if (!datum.empty()) {
        exports.setStringVariable(keys::kUebermittlungDatum, datum);
    }
    const std::string zeit = zeitpunkt.format("%H:%M:%S");
    if (!zeit.empty()) {
        exports.setStringVariable(keys::kUebermittlungZeit, zeit);
    }
}

void BaseFixation2::exportPrintMode(std::int32_t druckmodus, SimplyTypedMap& exports) const {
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
    if (druckmodus == 0 || druckmodus > keys::kDruckmodusDebug || druckmodus < 0) {
        wru2::logMessage(wru2::log::kError, hinweis);
    }
    exports.setStringVariable(keys::kDruckmodus, modus);
    exports.setStringVariable(keys::kDruckmodusHinweis, hinweis);
}

void BaseFixation2::exportOutputFileName(plugin2::iface::IControlData& auftrag, const std::string& jahr,
                                         const std::string& steuernummer, SimplyTypedMap& exports) const {
    plugin2::iface::ITransferDetails* details = auftrag.getTransferDetails();
    std::string name = jahr + (details != nullptr ? details->getDateinamenTeil() : std::string()) + steuernummer;
    if (auftrag.isVorschau() != 0) {
        name += "_Preview";
    }
    exports.setStringVariable(keys::kAusgabeDateiname, name + ".pdf");
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exports) const {
    exports.setStringVariable(keys::kUnterfallart, unterfallart);
}

std::string BaseFixation2::formatVersion(const std::string& version) {
    const std::size_t komma = version.rfind(',');
    const std::string teil = komma == std::string::npos ? version : version.substr(0, komma);
    return util::replaceAll(util::replaceAll(teil, ",", "."), " ", "");
}

std::string BaseFixation2::stripCheckPrefix(const std::string& name) {
    return name.rfind("check", 0) == 0 ? name.substr(5) : name;
}

}  // namespace tarq::print2::businesslogic
