/*
 * Builds, compares and prints the addresses that key a block's values. The constructors that take
 * an index list or copy a foreign identifier end in one that rejects an empty list; the path-only
 * constructor skips that check, so its address may have no index at all. Ordering and equality
 * look at the same three parts, so a map and == agree on which addresses are the same. The text
 * functions accept any IIdentifier and only read it. The last two functions lead from a unique
 * name through the meta data to a path, and from there to an address.
 */
#include "frame/payload/WRUIdentifier.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <boost/any.hpp>

#include "frame/detail/MetaWerte.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaFeld.h"

namespace tarq::wru2 {

namespace {

constexpr std::int32_t kKeinUsb = -2;
// Only indexedPath translates this code; shortFieldText prints it as -5.
constexpr std::int32_t kNichtGefunden = -5;

// Counts slashes, not elements: "/A/B/C" gives {1, 1, 1}, "A/B" gives {1} and "A" gives an empty
// list.
std::vector<std::int32_t> einsJeEbene(const std::string& path) {
    return std::vector<std::int32_t>(
        static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1);
}

void appendIndex(std::string& text, std::int32_t index) {
    text += index == kNichtGefunden ? std::string("0") : std::to_string(index);
}

}  // namespace

void meldeFehlendenIndex() {
    throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
}

WRUIdentifier::WRUIdentifier() : indices_{1, 1}, usb_(kKeinUsb) {}

WRUIdentifier::WRUIdentifier(std::string path, std::vector<std::int32_t> indices)
    : WRUIdentifier(std::move(path), std::move(indices), kKeinUsb) {}

WRUIdentifier::WRUIdentifier(std::string path, std::vector<std::int32_t> indices,
                             std::int32_t usb)
    : path_(std::move(path)), indices_(std::move(indices)), usb_(usb) {
    // Checks the member, because the parameter has been moved from and is empty by now.
    pruefeIndizes(indices_);
}

// path_ is declared before indices_ and so is initialised first; einsJeEbene relies on that, since
// the parameter is already moved from.
WRUIdentifier::WRUIdentifier(std::string path, IndexJeEbene jeEbene)
    : path_(std::move(path)),
      indices_(jeEbene == IndexJeEbene::Ja ? einsJeEbene(path_) : std::vector<std::int32_t>{1, 1}),
      usb_(kKeinUsb) {}

WRUIdentifier::WRUIdentifier(const mirtakrules_51_0::IIdentifier& other)
    : WRUIdentifier(other.getPfad(), other.getIndizes(), other.getUsb()) {}

// The null test sits in the delegation so that it runs before the pointer is dereferenced.
WRUIdentifier::WRUIdentifier(const mirtakrules_51_0::IIdentifier* other)
    : WRUIdentifier(other == nullptr ? WRUIdentifier() : WRUIdentifier(*other)) {}

WRUIdentifier& WRUIdentifier::operator=(const mirtakrules_51_0::IIdentifier& other) {
    // The class has two bases, so the cast makes sure that the same base subobject is compared.
    if (&other != static_cast<const mirtakrules_51_0::IIdentifier*>(this)) {
        pruefeIndizes(other.getIndizes());
        path_ = other.getPfad();
        indices_ = other.getIndizes();
        usb_ = other.getUsb();
    }
    return *this;
}

WRUIdentifier* WRUIdentifier::clone() const {
    return new WRUIdentifier(*this);
}

std::string WRUIdentifier::getKennung() const {
    static const std::string kennung("DEFAULT");
    return kennung;
}

bool operator<(const WRUIdentifier& a, const WRUIdentifier& b) {
    // char_traits<char> compares bytes as unsigned, a proper prefix first.
    if (const int byPath = a.getPfad().compare(b.getPfad()); byPath != 0) {
        return byPath < 0;
    }
    // The sub-area outranks the indices: on one path, sub-area 2 with index 9 comes before
    // sub-area 3 with index 1. WerteSpeicher compares its entries in the same order.
    if (a.getUsb() != b.getUsb()) {
        return a.getUsb() < b.getUsb();
    }
    return a.getIndizes() < b.getIndizes();
}

bool operator==(const WRUIdentifier& a, const WRUIdentifier& b) {
    return a.getPfad() == b.getPfad() && a.getIndizes() == b.getIndizes() &&
           a.getUsb() == b.getUsb();
}

std::string lastPathElement(const mirtakrules_51_0::IIdentifier& feld) {
    const std::string& path = feld.getPfad();
    const std::size_t slash = path.rfind('/');
    // A path that ends in "/" gives an empty text.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string firstPathElement(const mirtakrules_51_0::IIdentifier& feld) {
    const std::string& path = feld.getPfad();
    if (path.size() < 2) {
        return std::string();
    }
    // The search starts at 1 to step over the leading "/". The first character is dropped whatever
    // it is.
    const std::size_t slash = path.find('/', 1);
    return slash == std::string::npos ? std::string() : path.substr(1, slash - 1);
}

// With four elements and the indices {1, 2, 3}, two indices are leading: the first two elements
// get 1 and 2, the third gets "*" and the last gets 3. Surplus indices in the middle are dropped:
// "/A/B" with {7, 8, 9} becomes "/A[7]/B[9]". An empty path gives an empty text.
std::string indexedPath(const mirtakrules_51_0::IIdentifier& feld) {
    const std::string& path = feld.getPfad();
    const std::vector<std::int32_t>& indices = feld.getIndizes();
    std::string text;
    text.reserve(path.size() + 3 * indices.size());
    // Indices before the last one go to the leading elements in order.
    const std::size_t leading = indices.empty() ? 0 : indices.size() - 1;
    std::size_t used = 0;
    std::size_t start = 0;
    // Each element starts at a "/" (the first one also at the path's start).
    while (start < path.size()) {
        // Starting one past the current "/" keeps the search from finding it again, which would
        // stop the loop from advancing.
        const std::size_t next = path.find('/', start + 1);
        const bool last = next == std::string::npos;
        text.append(path, start, last ? std::string::npos : next - start);
        text += '[';
        if (last) {
            if (indices.empty()) {
                text += '*';
            } else {
                appendIndex(text, indices.back());
            }
        } else if (used < leading) {
            appendIndex(text, indices[used++]);
        } else {
            text += '*';
        }
        text += ']';
        if (last) {
            break;
        }
        start = next;
    }
    return text;
}

std::string shortFieldText(const mirtakrules_51_0::IIdentifier& feld) {
    const std::vector<std::int32_t>& indices = feld.getIndizes();
    std::string text = lastPathElement(feld);
    text += '/';
    if (!indices.empty()) {
        // A single index is shown twice, {3} as "3.3", and indices between the first and the last
        // are left out.
        text += std::to_string(indices.front());
        text += '.';
        text += std::to_string(indices.back());
    }
    if (feld.getUsb() != kKeinUsb) {
        const std::int32_t usb = feld.getUsb();
        text += '@';
        text += std::to_string(usb == std::numeric_limits<std::int32_t>::min() ? kKeinUsb : usb);
    }
    return text;
}

std::string getPfadName(const std::string& uniqueName,
                        const mirtakrules_51_0::IMetaDatenartVZApp& meta) {
    const std::string feld = "zum Feld \"" + uniqueName + "\"";
    try {
        // The key takes a unique name as well as a path.
        const mirtakrules_51_0::IMetaFeld* metaFeld = detail::MetaAbfrage(meta).feldStreng(uniqueName);
        if (metaFeld == nullptr) {
            // The second handler below catches this too, so the caller sees this text wrapped in
            // the longer message.
            throw std::runtime_error("Meta-Informationen " + feld + " koennen nicht geladen werden");
        }
        // The cast needs a value of exactly std::string; a merely convertible type ends in the
        // first handler.
        return boost::any_cast<std::string>(metaFeld->getWert(mirtakrules_51_0::MetaFeld::KEY_PfadName));
    } catch (const boost::bad_any_cast& e) {
        // An exception thrown inside a handler is not caught by its sibling, so this message is
        // not wrapped again.
        throw std::runtime_error("Meta-Informationen " + feld +
                                 " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen " + feld +
                                 " vor: " + e.what());
    }
}

WRUIdentifier identifierFromUniqueName(const std::string& uniqueName,
                                       const mirtakrules_51_0::IMetaDatenartVZApp& meta) {
    std::string path = getPfadName(uniqueName, meta);
    // Counted before the path is moved away below. A path without "/" gives an empty list, which
    // the constructor rejects with std::invalid_argument.
    std::vector<std::int32_t> indices = einsJeEbene(path);
    return WRUIdentifier(std::move(path), std::move(indices));
}

}  // namespace tarq::wru2
