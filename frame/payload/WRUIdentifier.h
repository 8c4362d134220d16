// The plug-in's address of one field value in a payload block: element path,
// occurrence indices (one per path element, from 1) and sub-area number (-2 none).
// It keys every value map of the payload model and is handed to the run time and
// to the print engine; the display texts of an address live here too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/IPrintIdentifier.h"
#include "runtime/data/IIdentifier.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}

namespace tarq::wru2 {

namespace detail {
struct WerteSpeicher;
}

// Throws std::invalid_argument unless the list holds an index: no value of a block
// lies at an address without one. Inline, since every lookup of a block asks it.
[[noreturn]] void meldeFehlendenIndex();
inline void pruefeIndizes(const std::vector<std::int32_t>& indices) {
    if (indices.empty()) meldeFehlendenIndex();
}

// The level flag of the constructor from a path alone. A plain bool would also
// accept a one-element index list such as {1} and silently mean "one per level".
enum class IndexJeEbene : bool { Nein = false, Ja = true };

class WRUIdentifier : public mirtakrules_51_0::IIdentifier,
                      public plugin2::iface::IPrintIdentifier {
public:
    // Empty path, indices 1, 1, no sub-area.
    WRUIdentifier();
    // The index list must not be empty (std::invalid_argument otherwise).
    WRUIdentifier(std::string path, std::vector<std::int32_t> indices);
    WRUIdentifier(std::string path, std::vector<std::int32_t> indices, std::int32_t usb);
    // Indices 1, 1; or, per level, a 1 for every "/" of the path.
    WRUIdentifier(std::string path, IndexJeEbene jeEbene);
    // Copies path, indices and sub-area number; the index list must not be empty.
    explicit WRUIdentifier(const mirtakrules_51_0::IIdentifier& other);
    // As above; null gives the default address.
    explicit WRUIdentifier(const mirtakrules_51_0::IIdentifier* other);
    WRUIdentifier(const WRUIdentifier&) = default;
    WRUIdentifier(WRUIdentifier&&) noexcept = default;
    WRUIdentifier& operator=(const WRUIdentifier&) = default;
    WRUIdentifier& operator=(WRUIdentifier&&) noexcept = default;
    // Checks the other's index list before anything changes.
    WRUIdentifier& operator=(const mirtakrules_51_0::IIdentifier& other);
    ~WRUIdentifier() override = default;

    const std::string& getPfad() const override { return path_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indices_; }
    std::int32_t getUsb() const override { return usb_; }
    WRUIdentifier* clone() const override;
    // "DEFAULT" for every address.
    std::string getKennung() const override;

private:
    // The block's value store refills one address for every entry it shows.
    friend struct detail::WerteSpeicher;

    std::string path_;
    std::vector<std::int32_t> indices_;
    std::int32_t usb_;
};

// Path bytes (a proper prefix first), then sub-area number, then the indices
// element by element (a proper prefix first): a map walks a block path by path.
bool operator<(const WRUIdentifier& a, const WRUIdentifier& b);
bool operator==(const WRUIdentifier& a, const WRUIdentifier& b);

// The text after the path's last "/" (the whole path without one).
std::string lastPathElement(const mirtakrules_51_0::IIdentifier& feld);
// The first element of a path such as /A/B/C ("A"); "" when the path has no second
// "/" after its first character.
std::string firstPathElement(const mirtakrules_51_0::IIdentifier& feld);
// Every element with its index, as /A[1]/B[2]/C[*]/D[3]: the last element takes
// the last index, the others the leading indices while any are left before the
// last, else "*"; the code -5 is written 0.
std::string indexedPath(const mirtakrules_51_0::IIdentifier& feld);
// Last element, "/", first index, ".", last index, and "@" + sub-area unless it is
// -2, as Kz09/1.3@5.
std::string shortFieldText(const mirtakrules_51_0::IIdentifier& feld);

// The element path ("PfadName") of the field with this unique name in the meta
// data; std::runtime_error naming the field when the meta data cannot give it.
std::string getPfadName(const std::string& uniqueName,
                        const mirtakrules_51_0::IMetaDatenartVZApp& meta);
// The address of the field's first occurrence: its path and a 1 per "/".
WRUIdentifier identifierFromUniqueName(const std::string& uniqueName,
                                       const mirtakrules_51_0::IMetaDatenartVZApp& meta);

}  // namespace tarq::wru2
