#include "frame/steps/WruErgebnisAdapter.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "frame/detail/MetaWerte.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUErklDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "host/IControlData.h"
#include "host/IResultCollector.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace rt = mirtakrules_51_0;
namespace iface = plugin2::iface;

namespace {

std::string firstIndexText(const std::vector<std::int32_t>& indizes) {
    if (indizes.empty() || indizes.front() == -5) return "0";
    return std::to_string(indizes.front());
}

std::string usbText(std::int32_t usb) { return usb == INT_MIN ? "-2" : std::to_string(usb); }

std::vector<std::string> pfadElemente(const std::string& pfad) {
    std::vector<std::string> elemente = util::split(pfad, "/");
    elemente.erase(std::remove(elemente.begin(), elemente.end(), std::string()), elemente.end());
    return elemente;
}

// The (name, value) pairs of the index fields of every container on the field's
// path, outermost first. The walk descends from the top-level containers and stops
// at the first path element that is no container of the level above.
iface::IndexFieldList indexFelder(const rt::IMetaDatenartVZApp& meta, const WRUDaten& daten,
                                  const rt::IIdentifier& feld) {
    iface::IndexFieldList paare;
    const std::vector<std::string> elemente = pfadElemente(feld.getPfad());
    std::vector<const rt::IMetaContainer*> ebene = detail::metaListe<rt::IMetaContainer>(meta, "ContainerListe");
    const std::vector<std::int32_t>& indizes = feld.getIndizes();
    for (std::size_t i = 0; i + 1 < elemente.size(); ++i) {
        const auto it = std::find_if(ebene.begin(), ebene.end(), [&](const rt::IMetaContainer* c) {
            return c != nullptr && c->getName() == elemente[i];
        });
        if (it == ebene.end()) break;
        const rt::IMetaContainer& container = **it;
        for (const rt::IMetaFeld* indexFeld : detail::metaListe<rt::IMetaFeld>(container, "IndexFields")) {
            if (indexFeld == nullptr) continue;
            const std::string pfad = detail::metaText(*indexFeld, "PfadName").value_or("");
            // Never past the end of the identifier's indices: a deeper index field
            // takes the indices there are.
            const std::size_t m = std::min(util::countChar(pfad, '/'), indizes.size());
            if (m == 0) continue;
            std::vector<std::int32_t> adresse(indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(m));
            adresse.back() = 1;
            const WRUIdentifier id(pfad, std::move(adresse));
            std::string wert = daten.getWert(&id);
            if (!wert.empty()) paare.emplace_back(detail::metaText(*indexFeld, "Name").value_or(""), std::move(wert));
        }
        ebene = detail::metaListe<rt::IMetaContainer>(container, "ContainerListe");
    }
    return paare;
}

}  // namespace

WruErgebnisAdapter::WruErgebnisAdapter(const iface::IControlData& controlData, const WRUDaten& daten,
                                       const rt::IMetaDatenartVZApp* meta, iface::IResultCollector& results)
    : pfadForm_(meta != nullptr && detail::metaWahr(*meta, "A12DV")),
      testfall_(controlData.isTestfall()),
      daten_(daten),
      results_(results),
      meta_(meta) {}

void WruErgebnisAdapter::addInfo(const std::string&, const std::string&, const rt::IIdentifier&, const std::string&) {}

void WruErgebnisAdapter::addHinweis(const std::string& regel, const std::string& fehlerId,
                                    const rt::IIdentifier& feld, const std::string& text) {
    const std::unique_ptr<iface::IResultEntry> entry(results_.createEntry());
    fill(*entry, regel, fehlerId, feld, text);
    results_.addEntryAsHint(*entry);
    ++anzahlHinweise_;
}

void WruErgebnisAdapter::addFehler(const std::string& regel, const std::string& fehlerId,
                                   const rt::IIdentifier& feld, const std::string& text) {
    if (testfall_ && fehlerId == kTestIdNummer) return;
    const std::unique_ptr<iface::IResultEntry> entry(results_.createEntry());
    fill(*entry, regel, fehlerId, feld, text);
    results_.addEntryAsError(*entry);
    ++anzahlFehler_;
}

void WruErgebnisAdapter::fill(iface::IResultEntry& entry, const std::string& regel, const std::string& fehlerId,
                              const rt::IIdentifier& feld, const std::string& text) const {
    const std::vector<std::int32_t>& indizes = feld.getIndizes();
    entry.setTicket(daten_.getNutzdatenTicket());
    entry.setFeld(pfadForm_ ? indexedPath(feld) : lastPathElement(feld));
    entry.setLetzterIndex(indizes.empty() ? "0" : std::to_string(indizes.back()));
    entry.setErsterIndex(firstIndexText(indizes));
    if (feld.getUsb() != -2) entry.setUsb(usbText(feld.getUsb()));
    if (const auto* erkl = dynamic_cast<const WRUErklDaten*>(&daten_)) {
        entry.setPrivateKennnummer(erkl->getPrivateKennnummer(feld));
    }
    iface::IndexFieldList paare;
    if (meta_ != nullptr) {
        if (const rt::IMetaFeld* metaFeld = detail::findeMetaFeld(*meta_, feld.getPfad())) {
            const std::string zeile = detail::metaText(*metaFeld, "VordruckZeilennummer").value_or("");
            if (!zeile.empty() && zeile != "0") entry.setVordruckZeile(zeile);
        }
        paare = indexFelder(*meta_, daten_, feld);
    }
    entry.setIndexFelder(paare);
    entry.setRegelPfad(regel);
    entry.setFehlerId(fehlerId);
    entry.setText(text);
}

}  // namespace tarq::wru2
