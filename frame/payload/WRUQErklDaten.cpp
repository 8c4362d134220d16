/*
 * Supplies the header addresses and the tax number of a qXML tax case. The constructor builds the
 * address table once, and kopfAdresse hands out copies from it.
 */
#include "frame/payload/WRUQErklDaten.h"

#include "frame/Logging.h"

namespace tarq::wru2 {

namespace {

// "StNr" becomes /Vorsatz/StNr with the indices 1, 1 and no sub-area.
WRUIdentifier vorsatz(const char* element) {
    return WRUIdentifier(std::string("/Vorsatz/") + element, {1, 1});
}

}  // namespace

// By Kopffeld.
WRUQErklDaten::WRUQErklDaten()
    : adressen_{vorsatz("Unterfallart"), vorsatz("OrdNrArt"),     vorsatz("Vorgang"),
                vorsatz("StNr"),         vorsatz("ID"),           vorsatz("IDEhefrau"),
                vorsatz("Zeitraum"),     vorsatz("Erstelldatum"), vorsatz("Erstellzeit"),
                vorsatz("AbsName"),      vorsatz("AbsStr"),       vorsatz("AbsPlz"),
                vorsatz("AbsOrt"),       vorsatz("Ordnungsbegriff")} {}

std::string WRUQErklDaten::getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const {
    return feld == nullptr ? std::string() : indexedPath(*feld);
}

void WRUQErklDaten::dump() const {
    logMessage(log::kSummary,
               "WRUQErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    // The qualified call runs this dump directly, without going through an override in a class
    // between.
    WRUDaten::dump();
}

std::string WRUQErklDaten::getStNr() const {
    return kopfWert(Kopffeld::OrdNrArt) == "S" ? kopfWert(Kopffeld::StNr)
                                              : kopfWert(Kopffeld::Ordnungsbegriff);
}

WRUIdentifier WRUQErklDaten::kopfAdresse(Kopffeld feld) const {
    // The enumerator's value is the array position, so the constructor's list must keep the order
    // of Kopffeld.
    return adressen_[static_cast<std::size_t>(feld)];
}

}  // namespace tarq::wru2
