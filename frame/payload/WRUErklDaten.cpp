/*
 * Stores the header fields of a tax case as ordinary entries of the inherited value map, so a
 * named getter and a lookup by address see the same value. kopfAdresse turns a Kopffeld into an
 * address, which kopfWert and setzeKopfWert pass to getWert and addWert; being virtual, it is the
 * one step to override for another header layout. Private numbers and further values live in
 * separate maps.
 */
#include "frame/payload/WRUErklDaten.h"

#include <array>

#include "frame/Logging.h"
#include "frame/payload/PrivateKennnummerFehler.h"

namespace tarq::wru2 {

namespace {

// By Kopffeld; the classic header has no Ordnungsbegriff.
constexpr std::array<const char*, 13> kVorsatzdatenPfade = {
    "/Vorsatzdat/Vorsatzdaten/unterfallart", "/Vorsatzdat/Vorsatzdaten/ordNrArt",
    "/Vorsatzdat/Vorsatzdaten/vorgang",      "/Vorsatzdat/Vorsatzdaten/StNr",
    "/Vorsatzdat/Vorsatzdaten/ID",           "/Vorsatzdat/Vorsatzdaten/IDEhefrau",
    "/Vorsatzdat/Vorsatzdaten/Zeitraum",     "/Vorsatzdat/Vorsatzdaten/Erstelldatum",
    "/Vorsatzdat/Vorsatzdaten/Erstellzeit",  "/Vorsatzdat/Vorsatzdaten/AbsName",
    "/Vorsatzdat/Vorsatzdaten/AbsStr",       "/Vorsatzdat/Vorsatzdaten/AbsPlz",
    "/Vorsatzdat/Vorsatzdaten/AbsOrt",
};

}  // namespace

// No block path is needed, as getIndizierterPfad below builds its text from the address alone.
WRUErklDaten::WRUErklDaten() : WRUDaten(std::string()) {}

std::string WRUErklDaten::getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const {
    return feld == nullptr ? std::string() : shortFieldText(*feld);
}

void WRUErklDaten::dump() const {
    logMessage(log::kSummary,
               "WRUErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    WRUDaten::dump();
}

std::string WRUErklDaten::getPrivateKennnummer(const mirtakrules_51_0::IIdentifier& feld) const {
    // Without this test, building the WRUIdentifier below would throw, as it does in
    // setPrivateKennnummer.
    if (feld.getIndizes().empty()) {
        return std::string();  // no stored address is without indices
    }
    const auto it = privateKennnummern_.find(WRUIdentifier(feld));
    return it == privateKennnummern_.end() ? std::string() : it->second;
}

void WRUErklDaten::setPrivateKennnummer(const mirtakrules_51_0::IIdentifier& feld,
                                        const std::string& nummer) {
    WRUIdentifier adresse(feld);
    // The address is copied into the map, not moved, because the message still needs its path.
    if (!privateKennnummern_.try_emplace(adresse, nummer).second) {
        throw PrivateKennnummerFehler("Unter " + adresse.getPfad() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

bool WRUErklDaten::fuegeWeiterenWertEin(const mirtakrules_51_0::IIdentifier& feld, const std::string& wert) {
    // A duplicate is answered with false here, not with an exception.
    return weitereWerte_.try_emplace(WRUIdentifier(feld), wert).second;
}

WRUIdentifier WRUErklDaten::kopfAdresse(Kopffeld feld) const {
    // The enumerator is the table index: StNr is 3 and picks the fourth path. Ordnungsbegriff is
    // 13, just past the 13 entries, so the size check sends it to the fallback.
    const auto index = static_cast<std::size_t>(feld);
    // The classic header has no Ordnungsbegriff; its address holds no value.
    return WRUIdentifier(index < kVorsatzdatenPfade.size() ? kVorsatzdatenPfade[index] : "",
                         {1, 1});
}

std::string WRUErklDaten::kopfWert(Kopffeld feld) const {
    const WRUIdentifier adresse = kopfAdresse(feld);
    return getWert(&adresse);
}

void WRUErklDaten::setzeKopfWert(Kopffeld feld, const std::string& wert) {
    const WRUIdentifier adresse = kopfAdresse(feld);
    addWert(&adresse, wert);
}

}  // namespace tarq::wru2
