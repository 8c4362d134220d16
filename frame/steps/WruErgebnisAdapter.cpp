/*
 * Turns the errors and hints that the rules raise into entries of the host's result collector.
 * addHinweis and addFehler take the same path: create an entry, let fill() complete it, hand it
 * over, then raise a counter that WruValidator::run reads to choose its result code. fill() joins
 * the field's identifier, the block's data and the meta data; without meta data the form line is
 * left out and the index field list stays empty. indexFelder() gathers that list by following the
 * field's path down the container tree.
 */
#include "frame/steps/WruErgebnisAdapter.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <span>
#include <string_view>

#include "frame/detail/MetaWerte.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUErklDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "host/IControlData.h"
#include "host/IResultCollector.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaContainer.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaFeld.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace rt = mirtakrules_51_0;
namespace iface = plugin2::iface;
// The keys of the meta values.
using Container = rt::MetaContainer;
using Datenart = rt::MetaDatenartVZApp;
using Feld = rt::MetaFeld;

namespace {

// No indices and a leading -5 both give "0"; indices (3, 2) give "3".
std::string firstIndexText(const std::vector<std::int32_t>& indizes) {
    if (indizes.empty() || indizes.front() == -5) return "0";
    return std::to_string(indizes.front());
}

// INT_MIN becomes "-2". fill() skips the call when the value itself is -2, so a "-2" set on an
// entry stems from INT_MIN.
std::string usbText(std::int32_t usb) { return usb == INT_MIN ? "-2" : std::to_string(usb); }

// The next non-empty element of the path from `pos` on, "" at the end; `pos`
// moves past it.
std::string_view naechstesElement(std::string_view pfad, std::size_t& pos) {
    while (pos < pfad.size() && pfad[pos] == '/') ++pos;
    const std::size_t anfang = pos;
    while (pos < pfad.size() && pfad[pos] != '/') ++pos;
    // The result is a view into `pfad`, whose text must outlive it. Runs of slashes are skipped:
    // "/A//B" gives "A", "B", then "".
    return pfad.substr(anfang, pos - anfang);
}

// The (name, value) pairs of the index fields of every container on the field's
// path, outermost first. The walk descends from the top-level containers and stops
// at the first path element that is no container of the level above; the field's
// own (last) element is no container.
iface::IndexFieldList indexFelder(const rt::IMetaDatenartVZApp& meta, const WRUDaten& daten,
                                  const rt::IIdentifier& feld) {
    iface::IndexFieldList paare;
    auto ebene = detail::metaListe<rt::IMetaContainer>(meta, Datenart::KEY_ContainerListe);
    const std::vector<std::int32_t>& indizes = feld.getIndizes();
    std::size_t pos = 0;
    std::string_view element = naechstesElement(feld.getPfad(), pos);
    // `naechstes` runs one element ahead, so the loop ends before the last element is looked up:
    // "/A/B/C" searches for A, then B, but not C. A path with a single element gives no pairs.
    for (std::string_view naechstes = naechstesElement(feld.getPfad(), pos); !naechstes.empty();
         element = naechstes, naechstes = naechstesElement(feld.getPfad(), pos)) {
        const auto it = std::find_if(ebene.begin(), ebene.end(), [&](const rt::IMetaContainer* c) {
            return c != nullptr && c->getName() == element;
        });
        if (it == ebene.end()) break;
        const rt::IMetaContainer& container = **it;
        for (const rt::IMetaFeld* indexFeld : detail::metaListe<rt::IMetaFeld>(container, Container::KEY_IndexFields)) {
            if (indexFeld == nullptr) continue;
            const std::string& pfad = detail::metaTextOderLeer(*indexFeld, Feld::KEY_PfadName);
            // Never past the end of the identifier's indices: a deeper index field
            // takes the indices there are.
            const std::size_t m = std::min(util::countChar(pfad, '/'), indizes.size());
            // Zero means that the index field has no path or the identifier no indices;
            // adresse.back() below needs at least one element.
            if (m == 0) continue;
            // The address keeps the outer indices of the reported field and sets its last one to
            // 1. With indices (2, 3, 4) and the index field path "/A/B", m is 2 and the address is
            // (2, 1).
            std::vector<std::int32_t> adresse(indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(m));
            adresse.back() = 1;
            const WRUIdentifier id(pfad, std::move(adresse));
            std::string wert = daten.getWert(&id);
            // Index fields without a value are left out, so the list can be shorter than the
            // number of index fields.
            if (!wert.empty()) {
                paare.emplace_back(detail::metaTextOderLeer(*indexFeld, Feld::KEY_Name), std::move(wert));
            }
        }
        ebene = detail::metaListe<rt::IMetaContainer>(container, Container::KEY_ContainerListe);
    }
    return paare;
}

}  // namespace

// `pfadForm_` is declared before `meta_` and so initialised first; it must read the parameter, not
// the member. `daten_` and `results_` are references, so both objects must outlive the adapter.
WruErgebnisAdapter::WruErgebnisAdapter(const iface::IControlData& controlData, const WRUDaten& daten,
                                       const rt::IMetaDatenartVZApp* meta, iface::IResultCollector& results)
    : pfadForm_(meta != nullptr && detail::metaWahr(*meta, Datenart::KEY_A12DV)),
      testfall_(controlData.isTestfall()),
      daten_(daten),
      results_(results),
      meta_(meta),
      erklDaten_(dynamic_cast<const WRUErklDaten*>(&daten)) {}

void WruErgebnisAdapter::addInfo(const std::string&, const std::string&, const rt::IIdentifier&, const std::string&) {}

void WruErgebnisAdapter::addHinweis(const std::string& regel, const std::string& fehlerId,
                                    const rt::IIdentifier& feld, const std::string& text) {
    // The entry belongs to this method and is destroyed on return, after the collector has
    // received it by reference.
    const std::unique_ptr<iface::IResultEntry> entry(results_.createEntry());
    fill(*entry, regel, fehlerId, feld, text);
    results_.addEntryAsHint(*entry);
    ++anzahlHinweise_;
}

void WruErgebnisAdapter::addFehler(const std::string& regel, const std::string& fehlerId,
                                   const rt::IIdentifier& feld, const std::string& text) {
    // Returning before the counter is raised keeps this finding out of the result code as well as
    // out of the collector.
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
    // Only tax-case blocks have private numbers; for other blocks the entry's value is not set.
    if (erklDaten_ != nullptr) entry.setPrivateKennnummer(erklDaten_->getPrivateKennnummer(feld));
    iface::IndexFieldList paare;
    if (meta_ != nullptr) {
        if (const rt::IMetaFeld* metaFeld = detail::MetaAbfrage(*meta_).feld(feld.getPfad())) {
            const std::string& zeile = detail::metaTextOderLeer(*metaFeld, Feld::KEY_VordruckZeilennummer);
            // An empty line number or "0" counts as no form line, and the entry's value is then
            // not set.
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
