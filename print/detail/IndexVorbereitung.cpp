/*
 * Renumbers the addresses in a payload block so that a container's index follows the value of its
 * index field and not its order of occurrence. MetaWalk first gathers one entry per container path
 * from the metadata, then ergaenzeVorgaben inserts default values for missing index fields, and at
 * last ordneNeu rebuilds the addresses and carries the reference ids over. The entries are fixed
 * after the walk and steer both later steps. The block is changed in place.
 */
#include "print/detail/IndexVorbereitung.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include "frame/Logging.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUKoluDaten.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"

namespace tarq::pemo::detail {

namespace {

using mirtakrules_51_0::IMetaContainer;
using mirtakrules_51_0::IMetaDatenartVZApp;
using mirtakrules_51_0::IMetaFeld;
using wru2::WRUIdentifier;
using ContainerListe = std::vector<const IMetaContainer*>;
using IndexFelder = std::vector<const IMetaFeld*>;

// What the later steps need about one container. A depth is the number of slashes in a path and
// serves as the number of indices an address has at that level; ordnungszahlen leads from an index
// value to its new number.
struct IndexEintrag {
    std::string indexFeldPfad;
    std::size_t indexFeldTiefe = 0;
    std::size_t containerTiefe = 0;
    std::map<std::string, std::int32_t> ordnungszahlen;
    // Empty when the field has no default; then nothing is inserted for it.
    std::string vorgabe;
};

using IndexEintraege = std::map<std::string, IndexEintrag>;

// "/A/B" has depth 2, the leading slash included.
std::size_t tiefe(const std::string& pfad) {
    return static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

// Any content other than a std::string, an empty any included, reads as empty text, so callers
// need no type check of their own.
std::string text(const boost::any& wert) {
    const auto* s = boost::any_cast<std::string>(&wert);
    return s == nullptr ? std::string() : *s;
}

// Repeats keep the number of their first appearance; the count goes on for them,
// so a, a, b numbers b with 3.
std::map<std::string, std::int32_t> nummeriere(const std::vector<std::string>& werte) {
    std::map<std::string, std::int32_t> tabelle;
    std::int32_t nummer = 1;
    for (const auto& wert : werte) {
        tabelle.try_emplace(wert, nummer++);
    }
    return tabelle;
}

// Ranks the values that the block holds under the path, taken over the whole block and not per
// enclosing container. With alsZahl, 10, 9, 9 sort to 9, 9, 10 and give 9 the number 1 and 10 the
// number 3; as text "10" comes before "9".
std::map<std::string, std::int32_t> ordnungAusWerten(const wru2::WRUDaten& block, const std::string& pfad,
                                                     bool alsZahl) {
    std::vector<std::string> werte;
    for (const auto& [adresse, wert] : block.getWerte()) {
        if (adresse.getPfad() == pfad) {
            werte.push_back(wert);
        }
    }
    if (alsZahl) {
        // Converted before sorting, so a value that is no whole number fails once.
        std::vector<std::pair<long long, std::string>> zahlen;
        zahlen.reserve(werte.size());
        for (const auto& wert : werte) {
            // An empty or non-numeric value throws bad_lexical_cast out to the caller of
            // bereiteIndexFelderVor; as this happens during the walk, the block is still
            // unchanged.
            zahlen.emplace_back(boost::lexical_cast<long long>(wert), wert);
        }
        std::stable_sort(zahlen.begin(), zahlen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The original texts go back, not the numbers, because ordneNeu looks values up by text;
        // "7" and "07" therefore stay separate keys.
        for (std::size_t i = 0; i < zahlen.size(); ++i) {
            werte[i] = zahlen[i].second;
        }
    } else {
        std::stable_sort(werte.begin(), werte.end());
    }
    return nummeriere(werte);
}

// The container's list of index fields, held by pointer; null when it has none.
const IndexFelder* indexFelder(const boost::any& wert) {
    // any_cast needs the exact type, so a pointer to a const list and one to a non-const list have
    // to be asked for separately.
    if (const auto* liste = boost::any_cast<IndexFelder*>(&wert)) {
        return *liste;
    }
    const auto* liste = boost::any_cast<const IndexFelder*>(&wert);
    return liste == nullptr ? nullptr : *liste;
}

// Walks the container tree depth first. It holds only references to the block and the metadata, so
// both must outlive it.
class MetaWalk {
public:
    MetaWalk(const wru2::WRUDaten& block, const IMetaDatenartVZApp& metadaten)
        : block_(block), metadaten_(metadaten) {}

    IndexEintraege laufe() {
        // The reference form throws bad_any_cast if the top-level list is absent, whereas a
        // container without a child list is just a leaf in besuche.
        const auto& oben = boost::any_cast<const ContainerListe&>(metadaten_.getWert("ContainerListe"));
        for (std::size_t i = 0; i < oben.size(); ++i) {
            if (oben[i] == nullptr) {
                wru2::logMessage(wru2::log::kError, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
                continue;
            }
            besuche(text(oben[i]->getWert("PfadName")));
        }
        // Moves the result out, so an instance serves for a single walk.
        return std::move(eintraege_);
    }

private:
    void besuche(const std::string& pfad) {
        const boost::any gefunden = metadaten_.getWertParams("MetaContainer", {boost::any(pfad)});
        // Throws if the lookup yields another type; only a null pointer of the right type reaches
        // the message below.
        const auto* container = boost::any_cast<const IMetaContainer*>(gefunden);
        if (container == nullptr) {
            wru2::logMessage(wru2::log::kError, "Unerwarteter Fehler: MetaContainer für Kontext ", pfad,
                             " ist NULL.");
            return;
        }
        nimmIndexFeld(pfad, *container);
        const auto* kinder = boost::any_cast<ContainerListe>(&container->getWert("ContainerListe"));
        if (kinder == nullptr) {
            return;
        }
        for (const IMetaContainer* kind : *kinder) {
            if (kind == nullptr) {
                wru2::logMessage(wru2::log::kError, "Unerwarteter Fehler: MetaContainer in Kontext ", pfad,
                                 " ist NULL.");
                continue;
            }
            besuche(text(kind->getWert("PfadName")));
        }
    }

    // Only the first index field of a container counts. A container without one, or with an
    // enumeration that lacks its key list, gets no entry and keeps its indices.
    void nimmIndexFeld(const std::string& containerPfad, const IMetaContainer& container) {
        const IndexFelder* felder = indexFelder(container.getWert("IndexFields"));
        if (felder == nullptr || felder->empty() || felder->front() == nullptr) {
            return;
        }
        const IMetaFeld& feld = *felder->front();
        IndexEintrag eintrag;
        eintrag.indexFeldPfad = text(feld.getWert("PfadName"));
        eintrag.indexFeldTiefe = tiefe(eintrag.indexFeldPfad);
        eintrag.containerTiefe = tiefe(containerPfad);
        eintrag.vorgabe = text(feld.getWert("SValue"));
        const std::string typ = text(feld.getWert("Feldtyp"));
        if (typ == "Enumeration") {
            const auto* werte = boost::any_cast<std::vector<std::string>>(&feld.getWert("EnumerationWerte"));
            if (werte == nullptr) {
                return;
            }
            // Enumerations are numbered in the order of the metadata list, so the numbers do not
            // depend on which values the block holds.
            eintrag.ordnungszahlen = nummeriere(*werte);
        } else {
            eintrag.ordnungszahlen = ordnungAusWerten(block_, eintrag.indexFeldPfad, typ == "Zahl");
        }
        // A path reached twice keeps its first entry.
        eintraege_.try_emplace(containerPfad, std::move(eintrag));
    }

    const wru2::WRUDaten& block_;
    const IMetaDatenartVZApp& metadaten_;
    IndexEintraege eintraege_;
};

// The index field's address for a value: the container's leading indices of the
// value, padded with 1 to the index field's depth.
WRUIdentifier indexAdresse(const IndexEintrag& eintrag, const std::vector<std::int32_t>& indizes) {
    if (indizes.size() < eintrag.containerTiefe) {
        throw std::out_of_range("invalid vector subscript");
    }
    std::vector<std::int32_t> adresse(indizes.begin(),
                                      indizes.begin() + static_cast<std::ptrdiff_t>(eintrag.containerTiefe));
    // With container depth 2, field depth 3 and indices 4, 2, 7 the address starts as 4, 2 and
    // becomes 4, 2, 1.
    if (adresse.size() < eintrag.indexFeldTiefe) {
        adresse.resize(eintrag.indexFeldTiefe, 1);
    }
    return WRUIdentifier(eintrag.indexFeldPfad, std::move(adresse));
}

// The entries of the value's ancestors, shortest path first.
std::vector<const IndexEintrag*> vorfahren(const IndexEintraege& eintraege, const std::string& pfad) {
    std::vector<const IndexEintrag*> gefunden;
    // Starts at 1 to pass over the leading slash: "/A/B/C" tries "/A" and then "/A/B", never the
    // full path. ordneNeu relies on this order, as it keeps the value of the innermost ancestor.
    for (auto pos = pfad.find('/', 1); pos != std::string::npos; pos = pfad.find('/', pos + 1)) {
        const auto it = eintraege.find(pfad.substr(0, pos));
        if (it != eintraege.end()) {
            gefunden.push_back(&it->second);
        }
    }
    return gefunden;
}

// Collects first and inserts after the loop, so the values are not changed while they are
// iterated. The map also reduces the many values of one container to a single default for its
// index field.
void ergaenzeVorgaben(wru2::WRUDaten& block, const IndexEintraege& eintraege) {
    std::map<WRUIdentifier, std::string> vorgaben;
    for (const auto& [adresse, wert] : block.getWerte()) {
        for (const IndexEintrag* eintrag : vorfahren(eintraege, adresse.getPfad())) {
            WRUIdentifier indexFeld = indexAdresse(*eintrag, adresse.getIndizes());
            // An index field that is present but empty is treated like a missing one.
            if (!eintrag->vorgabe.empty() && block.getWert(&indexFeld).empty()) {
                vorgaben.try_emplace(std::move(indexFeld), eintrag->vorgabe);
            }
        }
    }
    for (const auto& [adresse, vorgabe] : vorgaben) {
        block.insertWert(adresse, vorgabe);
    }
}

// The whole text has to convert: "3a", an empty text or a number beyond 32 bits gives the
// fallback.
std::int32_t alsGanzeZahl(const std::string& wert, std::int32_t sonst) {
    try {
        return boost::lexical_cast<std::int32_t>(wert);
    } catch (const boost::bad_lexical_cast&) {
        return sonst;
    }
}

// Gives -2 for a field that is unknown or has no mapped position. Otherwise the innermost index
// value counts if it is not empty, so "7" gives 7 and "abc" gives -2; only without such a value is
// the index at the mapped position taken, and position 1 of 4, 2 gives 2.
std::int32_t untersachbereich(const IMetaDatenartVZApp& metadaten, const std::string& pfad,
                              const std::string& letzterIndexWert, const std::vector<std::int32_t>& indizes) {
    const auto* feld = boost::any_cast<const IMetaFeld*>(metadaten.getWertParams("MetaFeld", {boost::any(pfad)}));
    if (feld == nullptr) {
        return -2;
    }
    const auto* position = boost::any_cast<int>(&feld->getWert("HierarchyLevel4UsbMapping"));
    if (position == nullptr || *position < 0) {
        return -2;
    }
    if (!letzterIndexWert.empty()) {
        return alsGanzeZahl(letzterIndexWert, -2);
    }
    if (static_cast<std::size_t>(*position) >= indizes.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return indizes[static_cast<std::size_t>(*position)];
}

// Builds the new values and side data apart and swaps them in at the end, because each lookup in
// the loop still needs the block under its old addresses.
void ordneNeu(wru2::WRUDaten& block, const IndexEintraege& eintraege, const IMetaDatenartVZApp& metadaten) {
    wru2::WRUDaten::Werte neueWerte;
    wru2::WRUKoluDaten neueKolu = block.getKoluDaten();
    // The ids belong to old addresses; the loop enters each again under its new one, while the
    // rest of the copied data stays.
    neueKolu.clearReferenzIds();
    for (const auto& [adresse, wert] : block.getWerte()) {
        std::vector<std::int32_t> indizes = adresse.getIndizes();
        std::string letzterIndexWert;
        for (const IndexEintrag* eintrag : vorfahren(eintraege, adresse.getPfad())) {
            // Uses the original indices, not the partly renumbered copy, since the index value is
            // still stored under the old address.
            const WRUIdentifier indexFeld = indexAdresse(*eintrag, adresse.getIndizes());
            letzterIndexWert = block.getWert(&indexFeld);
            // A value outside the table keeps its occurrence number.
            const auto ordnung = eintrag->ordnungszahlen.find(letzterIndexWert);
            if (ordnung != eintrag->ordnungszahlen.end()) {
                // The container's own index is the last of its depth: for "/A/B" with indices 1,
                // 3, 1 and number 2 the result is 1, 2, 1.
                indizes[eintrag->containerTiefe - 1] = ordnung->second;
            }
        }
        // Must run before the next line moves indizes away, and after the loop above, as it reads
        // the renumbered indices.
        const std::int32_t usb = untersachbereich(metadaten, adresse.getPfad(), letzterIndexWert, indizes);
        WRUIdentifier neueAdresse(adresse.getPfad(), std::move(indizes), usb);
        const std::string referenz = block.getKoluDaten().getReferenzId(&adresse);
        if (!referenz.empty()) {
            neueKolu.setReferenzId(&neueAdresse, referenz);
        }
        // When two old addresses become equal, as for two occurrences with the same index value,
        // the first value stays.
        neueWerte.try_emplace(std::move(neueAdresse), wert);
    }
    block.setWerte(std::move(neueWerte));
    block.setKoluDaten(neueKolu);
}

}  // namespace

void bereiteIndexFelderVor(wru2::WRUDaten& block, const IMetaDatenartVZApp& metadaten) {
    const IndexEintraege eintraege = MetaWalk(block, metadaten).laufe();
    if (eintraege.empty()) {
        return;
    }
    // Defaults come before the renumbering, which reads the index values from the block and would
    // otherwise find none for these containers.
    ergaenzeVorgaben(block, eintraege);
    ordneNeu(block, eintraege, metadaten);
}

}  // namespace tarq::pemo::detail
