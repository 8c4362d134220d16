#include "frame/payload/WRUWerte.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

#include "runtime/data/IIdentifier.h"
#include "util/SequenceTable.h"

namespace tarq::wru2 {

namespace detail {

namespace {

// An index list without any index; the frame's own addresses always have one,
// but an address built from a path alone may have none.
constexpr std::uint32_t kOhneIndizes = util::SequenceTable<std::int32_t>::kNone - 1;

// One value: the numbers of its path and of its index list without the last
// index, that last index, the sub-area number, and where its text lies.
struct Eintrag {
    std::uint32_t pfad;
    std::uint32_t praefix;
    std::int32_t letzter;
    std::int32_t usb;
    std::uint64_t wert;  // where its text lies (WerteSpeicher::wert); 0 for the empty text
};
static_assert(sizeof(Eintrag) == 24, "an entry stays small: a block may hold millions");

// The index list as its prefix and its last index, for comparing without copying.
struct Indizes {
    std::span<const std::int32_t> praefix;
    const std::int32_t* letzter;

    std::size_t size() const { return praefix.size() + (letzter != nullptr ? 1 : 0); }
    std::int32_t operator[](std::size_t k) const { return k < praefix.size() ? praefix[k] : *letzter; }
};

// -1, 0, 1 like a comparison of the two lists as vectors: element by element, a
// proper prefix first.
int vergleiche(const Indizes& a, const Indizes& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Whether every entry of a storage stands in address order, and the lock under
// which a reader puts them there. Readers of one block on several threads then
// find it set and only read; the first to find it clear orders (or indexes) the
// entries while the others wait. A copy starts in its source's state with a lock
// of its own.
struct Ordnung {
    std::atomic<bool> ganz{true};
    std::mutex sperre;

    Ordnung() = default;
    Ordnung(const Ordnung& other) : ganz(other.ganz.load(std::memory_order_relaxed)) {}
    Ordnung& operator=(const Ordnung&) = delete;
};

}  // namespace

struct WerteSpeicher {
    // A payload block of the data type has a few dozen paths and index prefixes.
    util::TextTable pfade{64, 2048};
    util::SequenceTable<std::int32_t> praefixe{32, 128};
    // The numbers of the last address added: siblings of one group share their
    // prefix, and a repeated field its path.
    std::uint32_t letzterPfad = util::TextTable::kNone;
    std::uint32_t letzterPraefix = util::TextTable::kNone;
    // The place of every path in the order of their bytes; renewed when paths were added.
    std::vector<std::uint32_t> rang;
    // In pieces rather than one array: growing it never copies what it holds.
    std::deque<Eintrag> eintraege;
    // Leading entries in address order, each address once; those behind were added since.
    std::size_t geordnet = 0;
    // The entries added since, by address, for lookups that need no order: open
    // addressing over their positions + 1, the latest entry of an address only.
    // Built when a lookup meets such entries, dropped when they are put in order;
    // `offenBekannt` of them are in it.
    std::vector<std::uint32_t> offen;
    std::size_t offenBekannt = 0;
    static constexpr std::size_t kHoechstensOffen = 1024;
    // Set exactly while nothing was added since the last ordering.
    Ordnung ordnung;
    // Every non-empty value as its length (7 bits per byte, low bits first) and its
    // bytes; the first byte is unused, so that position 0 stands for the empty text.
    // A long value stands on its own, taken over as it comes, so that the buffer
    // of the short ones never has to grow past it; its entry has the top bit set.
    std::vector<std::string> lange;
    std::string texte = [] {
        std::string t(1, '\0');
        t.reserve(1024);
        return t;
    }();

    Indizes indizes(const Eintrag& e) const {
        if (e.praefix == kOhneIndizes) return {{}, nullptr};
        return {praefixe.at(e.praefix), &e.letzter};
    }

    static constexpr std::size_t kLang = 4096;
    static constexpr std::uint64_t kEigen = std::uint64_t{1} << 63;

    std::string_view wert(const Eintrag& e) const {
        if (e.wert == 0) return {};
        if ((e.wert & kEigen) != 0) return lange[static_cast<std::size_t>(e.wert & ~kEigen)];
        std::uint64_t laenge = 0;
        std::size_t pos = static_cast<std::size_t>(e.wert);
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(texte[pos++]);
            laenge |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        return std::string_view(texte).substr(pos, static_cast<std::size_t>(laenge));
    }

    std::uint64_t legeAb(std::string&& text) {
        if (text.size() < kLang) return legeAb(std::string_view(text));
        // A text collected piece by piece may have twice the room it needs.
        if (text.capacity() - text.size() > text.size() / 4) text.shrink_to_fit();
        lange.push_back(std::move(text));
        return kEigen | (lange.size() - 1);
    }

    std::uint64_t legeAb(std::string_view text) {
        if (text.empty()) return 0;
        if (text.size() >= kLang) return legeAb(std::string(text));
        const std::uint64_t pos = texte.size();
        std::uint64_t laenge = text.size();
        do {
            const auto byte = static_cast<unsigned char>(laenge & 0x7F);
            laenge >>= 7;
            texte.push_back(static_cast<char>(laenge != 0 ? (byte | 0x80) : byte));
        } while (laenge != 0);
        texte.append(text);
        return pos;
    }

    // The entry for an address, its path and prefix numbered.
    Eintrag neuerSchluessel(const mirtakrules_51_0::IIdentifier& adresse) {
        const std::vector<std::int32_t>& indizes = adresse.getIndizes();
        const std::string& pfad = adresse.getPfad();
        if (letzterPfad == util::TextTable::kNone || pfade.text(letzterPfad) != pfad) {
            letzterPfad = pfade.number(pfad);
        }
        Eintrag e{letzterPfad, kOhneIndizes, 0, adresse.getUsb(), 0};
        if (!indizes.empty()) {
            const std::span<const std::int32_t> praefix(indizes.data(), indizes.size() - 1);
            if (letzterPraefix == util::TextTable::kNone || !std::ranges::equal(praefixe.at(letzterPraefix), praefix)) {
                letzterPraefix = praefixe.number(praefix);
            }
            e.praefix = letzterPraefix;
            e.letzter = indizes.back();
        }
        return e;
    }

    // The entry for an address; false when its path or prefix was never numbered,
    // so that no entry can have that address.
    bool schluessel(const mirtakrules_51_0::IIdentifier& adresse, Eintrag& e) const {
        const std::vector<std::int32_t>& indizes = adresse.getIndizes();
        e = Eintrag{pfade.find(adresse.getPfad()), kOhneIndizes, 0, adresse.getUsb(), 0};
        if (e.pfad == util::TextTable::kNone) return false;
        if (!indizes.empty()) {
            e.praefix = praefixe.find(std::span(indizes.data(), indizes.size() - 1));
            e.letzter = indizes.back();
        }
        return e.praefix != util::SequenceTable<std::int32_t>::kNone;
    }

    // -1, 0, 1 in address order.
    int vergleicheEintraege(const Eintrag& a, const Eintrag& b) const {
        if (a.pfad != b.pfad) return rang[a.pfad] < rang[b.pfad] ? -1 : 1;
        if (a.usb != b.usb) return a.usb < b.usb ? -1 : 1;
        if (a.praefix == b.praefix) {
            if (a.praefix == kOhneIndizes || a.letzter == b.letzter) return 0;
            return a.letzter < b.letzter ? -1 : 1;
        }
        return vergleiche(indizes(a), indizes(b));
    }

    bool kleiner(const Eintrag& a, const Eintrag& b) const { return vergleicheEintraege(a, b) < 0; }

    static bool gleich(const Eintrag& a, const Eintrag& b) {
        return a.pfad == b.pfad && a.usb == b.usb && a.praefix == b.praefix &&
               (a.praefix == kOhneIndizes || a.letzter == b.letzter);
    }

    void fuegeAn(const Eintrag& e) {
        eintraege.push_back(e);
        ordnung.ganz.store(false, std::memory_order_relaxed);
    }

    // Orders the entries for readers, who may share the storage across threads.
    void ordneGeteilt() {
        if (ordnung.ganz.load(std::memory_order_acquire)) return;
        const std::lock_guard<std::mutex> sperre(ordnung.sperre);
        if (!ordnung.ganz.load(std::memory_order_relaxed)) ordne();
    }

    // The latest entry of an equal address, handed to `nimm`; false when there is
    // none. For readers, who may share the storage across threads: an ordered one
    // is only read; else one reader at a time indexes or orders it, and hands the
    // entry on before another may move it.
    template <class Nimm>
    bool schlageNachGeteilt(const mirtakrules_51_0::IIdentifier& adresse, Nimm&& nimm) {
        std::unique_lock<std::mutex> sperre(ordnung.sperre, std::defer_lock);
        if (!ordnung.ganz.load(std::memory_order_acquire)) sperre.lock();
        const Eintrag* e = schlageNach(adresse);
        if (e != nullptr) nimm(*e);
        return e != nullptr;
    }

    // Puts every entry in order, each address once, and tells readers so.
    void ordne() {
        if (rang.size() != pfade.size()) {
            std::vector<std::uint32_t> folge(pfade.size());
            std::iota(folge.begin(), folge.end(), 0u);
            // char_traits<char> compares bytes as unsigned, a proper prefix first.
            std::sort(folge.begin(), folge.end(),
                      [this](std::uint32_t a, std::uint32_t b) { return pfade.text(a) < pfade.text(b); });
            rang.assign(pfade.size(), 0);
            for (std::uint32_t k = 0; k < folge.size(); ++k) rang[folge[k]] = k;
        }
        if (geordnet != eintraege.size()) ordneEintraege();
        ordnung.ganz.store(true, std::memory_order_release);
    }

    void ordneEintraege() {
        const auto vor = [this](const Eintrag& a, const Eintrag& b) { return kleiner(a, b); };
        const auto mitte = eintraege.begin() + static_cast<std::ptrdiff_t>(geordnet);
        ordneNeue(mitte);
        std::inplace_merge(eintraege.begin(), mitte, eintraege.end(), vor);
        // Among equal addresses the one added last stands last, and its value wins.
        std::size_t behalten = 0;
        for (std::size_t k = 0; k < eintraege.size(); ++k) {
            if (k + 1 < eintraege.size() && gleich(eintraege[k], eintraege[k + 1])) continue;
            eintraege[behalten++] = eintraege[k];
        }
        eintraege.resize(behalten);
        geordnet = behalten;
        offen = {};
        offenBekannt = 0;
    }

    // Every bit of the key reaches the low bits that choose the slot: the entries
    // of one repeated field differ only in their last index.
    static std::uint64_t mische(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    static std::uint64_t streuwert(const Eintrag& e) {
        return mische((std::uint64_t{e.pfad} << 32 | e.praefix) ^
                      mische(std::uint64_t{static_cast<std::uint32_t>(e.letzter)} << 32 |
                             static_cast<std::uint32_t>(e.usb)));
    }

    void merkeOffen(std::size_t position) {
        const std::size_t maske = offen.size() - 1;
        for (std::size_t slot = streuwert(eintraege[position]) & maske;; slot = (slot + 1) & maske) {
            if (offen[slot] == 0 || gleich(eintraege[offen[slot] - 1], eintraege[position])) {
                offen[slot] = static_cast<std::uint32_t>(position + 1);
                return;
            }
        }
    }

    // Takes the entries added since the last lookup into the index; false when
    // there are too many entries for it (then everything is put in order instead).
    bool kenneOffene() {
        if (eintraege.size() >= std::numeric_limits<std::uint32_t>::max()) return false;
        const std::size_t anzahl = eintraege.size() - geordnet;
        if (2 * anzahl > offen.size()) {
            std::size_t groesse = 64;
            while (groesse < 4 * anzahl) groesse *= 2;
            offen.assign(groesse, 0);
            offenBekannt = 0;
        }
        for (; offenBekannt < anzahl; ++offenBekannt) merkeOffen(geordnet + offenBekannt);
        return true;
    }

    // The position of the latest entry added since the last ordering with the
    // key's address, or the end.
    std::size_t sucheOffen(const Eintrag& gesucht) const {
        const std::size_t maske = offen.size() - 1;
        for (std::size_t slot = streuwert(gesucht) & maske;; slot = (slot + 1) & maske) {
            if (offen[slot] == 0) return eintraege.size();
            if (gleich(eintraege[offen[slot] - 1], gesucht)) return offen[slot] - 1;
        }
    }

    // Puts the entries from `anfang` in address order, equal ones in the order
    // they were added. A list of their positions is sorted instead of the entries,
    // the position breaking ties, and then followed: a sixth of the room a stable
    // sort of the entries would set aside.
    void ordneNeue(std::deque<Eintrag>::iterator anfang) {
        const auto n = static_cast<std::size_t>(eintraege.end() - anfang);
        if (n > std::numeric_limits<std::uint32_t>::max()) {
            std::stable_sort(anfang, eintraege.end(), [this](const Eintrag& a, const Eintrag& b) { return kleiner(a, b); });
            return;
        }
        std::vector<std::uint32_t> folge(n);
        std::iota(folge.begin(), folge.end(), 0u);
        std::sort(folge.begin(), folge.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int v = vergleicheEintraege(anfang[a], anfang[b]);
            return v != 0 ? v < 0 : a < b;
        });
        // Position k takes the entry that stood at folge[k]; each cycle is followed once.
        for (std::uint32_t k = 0; k < n; ++k) {
            if (folge[k] == k) continue;
            const Eintrag erster = anfang[k];
            std::uint32_t ziel = k;
            for (;;) {
                const std::uint32_t quelle = folge[ziel];
                folge[ziel] = ziel;
                if (quelle == k) {
                    anfang[ziel] = erster;
                    break;
                }
                anfang[ziel] = anfang[quelle];
                ziel = quelle;
            }
        }
    }

    // The position of an equal address among the ordered entries, or the end.
    std::size_t suche(const mirtakrules_51_0::IIdentifier& adresse) const {
        Eintrag gesucht{};
        if (!schluessel(adresse, gesucht)) return eintraege.size();
        return sucheGeordnet(gesucht);
    }

    std::size_t sucheGeordnet(const Eintrag& gesucht) const {
        // A path numbered after the last ordering has no ordered entry.
        if (gesucht.pfad >= rang.size()) return eintraege.size();
        const auto ende = eintraege.begin() + static_cast<std::ptrdiff_t>(geordnet);
        const auto it = std::lower_bound(eintraege.begin(), ende, gesucht,
                                         [this](const Eintrag& a, const Eintrag& b) { return kleiner(a, b); });
        return it != ende && gleich(*it, gesucht) ? static_cast<std::size_t>(it - eintraege.begin())
                                                  : eintraege.size();
    }

    // The entry of an equal address, the latest added, without putting anything in
    // order; null when there is none. It changes an unordered storage: readers
    // call it through schlageNachGeteilt.
    const Eintrag* schlageNach(const mirtakrules_51_0::IIdentifier& adresse) {
        Eintrag gesucht{};
        if (!schluessel(adresse, gesucht)) return nullptr;
        if (geordnet < eintraege.size()) {
            // Many added entries are put in order (a walk would do it anyway), few
            // are indexed; so the index stays small and the ordering, done when the
            // added ones reach a quarter of the ordered, costs little per entry.
            const std::size_t neue = eintraege.size() - geordnet;
            if ((neue > kHoechstensOffen && 4 * neue > geordnet) || !kenneOffene()) {
                ordne();
                const std::size_t k = sucheGeordnet(gesucht);
                return k == eintraege.size() ? nullptr : &eintraege[k];
            }
            const std::size_t k = sucheOffen(gesucht);
            if (k != eintraege.size()) return &eintraege[k];
        }
        const std::size_t k = sucheGeordnet(gesucht);
        return k == eintraege.size() ? nullptr : &eintraege[k];
    }

    void fuelle(WRUIdentifier& ziel, const Eintrag& e) const {
        ziel.path_.assign(pfade.text(e.pfad));
        const Indizes i = indizes(e);
        ziel.indices_.assign(i.praefix.begin(), i.praefix.end());
        if (i.letzter != nullptr) ziel.indices_.push_back(*i.letzter);
        ziel.usb_ = e.usb;
    }
};

}  // namespace detail

using detail::WerteSpeicher;

const WRUIdentifier& WRUWerte::const_iterator::adresse() const {
    if (!eintrag_) eintrag_.emplace();
    if (adresseBei_ != position_) {
        speicher_->fuelle(eintrag_->first, speicher_->eintraege[position_]);
        adresseBei_ = position_;
    }
    return eintrag_->first;
}

std::string_view WRUWerte::const_iterator::wert() const { return speicher_->wert(speicher_->eintraege[position_]); }

const WRUWerte::value_type& WRUWerte::const_iterator::operator*() const {
    adresse();
    if (wertBei_ != position_) {
        eintrag_->second.assign(wert());
        wertBei_ = position_;
    }
    return *eintrag_;
}

WRUWerte::WRUWerte() = default;

WRUWerte::WRUWerte(const WRUWerte& other) {
    other.ordne();
    speicher_ = other.speicher_;
}

WRUWerte::WRUWerte(WRUWerte&& other) noexcept = default;

WRUWerte& WRUWerte::operator=(const WRUWerte& other) {
    if (this != &other) {
        other.ordne();
        speicher_ = other.speicher_;
    }
    return *this;
}

WRUWerte& WRUWerte::operator=(WRUWerte&& other) noexcept = default;

WRUWerte::~WRUWerte() = default;

void WRUWerte::ordne() const {
    // A shared storage was ordered before it was shared and is copied before it
    // is changed; but one block may have readers on several threads.
    if (speicher_) speicher_->ordneGeteilt();
}

WerteSpeicher& WRUWerte::eigenerSpeicher() {
    if (!speicher_) {
        speicher_ = std::make_shared<WerteSpeicher>();
    } else if (speicher_.use_count() > 1) {
        speicher_ = std::make_shared<WerteSpeicher>(*speicher_);
    }
    return *speicher_;
}

std::size_t WRUWerte::size() const {
    ordne();
    return speicher_ ? speicher_->eintraege.size() : 0;
}

WRUWerte::const_iterator WRUWerte::begin() const {
    ordne();
    return const_iterator(speicher_.get(), 0);
}

WRUWerte::const_iterator WRUWerte::end() const { return const_iterator(speicher_.get(), size()); }

WRUWerte::const_iterator WRUWerte::find(const mirtakrules_51_0::IIdentifier& adresse) const {
    ordne();
    return speicher_ ? const_iterator(speicher_.get(), speicher_->suche(adresse)) : end();
}

// Lookups leave added values out of order: a caller that adds and asks in
// turn (insert if absent) would otherwise put the whole block in order every time.
bool WRUWerte::lies(const mirtakrules_51_0::IIdentifier& adresse, std::string& wert) const {
    return speicher_ &&
           speicher_->schlageNachGeteilt(adresse, [&](const detail::Eintrag& e) { wert.assign(speicher_->wert(e)); });
}

bool WRUWerte::enthaelt(const mirtakrules_51_0::IIdentifier& adresse) const {
    return speicher_ && speicher_->schlageNachGeteilt(adresse, [](const detail::Eintrag&) {});
}

void WRUWerte::fuegeAn(const mirtakrules_51_0::IIdentifier& adresse, std::string&& wert) {
    WerteSpeicher& s = eigenerSpeicher();
    detail::Eintrag e = s.neuerSchluessel(adresse);
    e.wert = s.legeAb(std::move(wert));
    s.fuegeAn(e);
}

void WRUWerte::insert_or_assign(const mirtakrules_51_0::IIdentifier& adresse, std::string wert) {
    fuegeAn(adresse, std::move(wert));
}

bool WRUWerte::try_emplace(const mirtakrules_51_0::IIdentifier& adresse, std::string wert) {
    // A writer has the values to itself, so its lookup needs no lock.
    if (speicher_ && speicher_->schlageNach(adresse) != nullptr) return false;
    fuegeAn(adresse, std::move(wert));
    return true;
}

bool WRUWerte::operator==(const WRUWerte& other) const {
    if (size() != other.size()) return false;
    for (const_iterator a = begin(), b = other.begin(); a != end(); ++a, ++b) {
        const detail::Eintrag& x = speicher_->eintraege[a.position_];
        const detail::Eintrag& y = other.speicher_->eintraege[b.position_];
        if (speicher_->pfade.text(x.pfad) != other.speicher_->pfade.text(y.pfad) || x.usb != y.usb ||
            detail::vergleiche(speicher_->indizes(x), other.speicher_->indizes(y)) != 0 || a.wert() != b.wert()) {
            return false;
        }
    }
    return true;
}

}  // namespace tarq::wru2
