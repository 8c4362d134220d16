// The values of one payload block by field address, in address order. A block may
// hold millions of values, so an entry keeps only numbers: the path and the index
// list but its last index each stand once in a table of the block, the value text
// in one buffer. Copies share the entries until one of them is changed. Reading
// (every const member) is safe on several threads at once, though it may put
// added values in order; a change needs the values to itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/payload/WRUIdentifier.h"

namespace mirtakrules_51_0 {
class IIdentifier;
}

namespace tarq::wru2 {

namespace detail {
struct WerteSpeicher;
}

class WRUWerte {
public:
    using value_type = std::pair<WRUIdentifier, std::string>;

    // Walks the entries in address order. The address and value it shows are
    // made when it is read and live in the iterator until it moves on, so two
    // equal iterators show different objects: it is an input iterator only.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = WRUWerte::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        const value_type& operator*() const;
        const value_type* operator->() const { return &**this; }
        const_iterator& operator++() {
            ++position_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator vorher = *this;
            ++position_;
            return vorher;
        }
        bool operator==(const const_iterator& other) const { return position_ == other.position_; }

        // The current entry's address and value, without making the other one.
        const WRUIdentifier& adresse() const;
        // Points into the block's text buffer, which grows as values are added:
        // any change of the block invalidates it.
        std::string_view wert() const;

    private:
        friend class WRUWerte;
        const_iterator(const detail::WerteSpeicher* speicher, std::size_t position)
            : speicher_(speicher), position_(position) {}

        const detail::WerteSpeicher* speicher_ = nullptr;
        std::size_t position_ = 0;
        // Made on first reading, so that an iterator only compared costs nothing.
        mutable std::optional<value_type> eintrag_;
        mutable std::size_t adresseBei_ = static_cast<std::size_t>(-1);
        mutable std::size_t wertBei_ = static_cast<std::size_t>(-1);
    };
    using iterator = const_iterator;

    WRUWerte();
    WRUWerte(const WRUWerte& other);
    WRUWerte(WRUWerte&& other) noexcept;
    WRUWerte& operator=(const WRUWerte& other);
    WRUWerte& operator=(WRUWerte&& other) noexcept;
    ~WRUWerte();

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const_iterator begin() const;
    const_iterator end() const;
    const_iterator find(const mirtakrules_51_0::IIdentifier& adresse) const;

    // The value of an equal address; false when there is none.
    bool lies(const mirtakrules_51_0::IIdentifier& adresse, std::string& wert) const;
    bool enthaelt(const mirtakrules_51_0::IIdentifier& adresse) const;
    // Sets the address's value, replacing that of an equal address.
    void insert_or_assign(const mirtakrules_51_0::IIdentifier& adresse, std::string wert);
    // Inserts only when no equal address is present; answers whether it did.
    bool try_emplace(const mirtakrules_51_0::IIdentifier& adresse, std::string wert);

    // Same addresses and values in the same order.
    bool operator==(const WRUWerte& other) const;

private:
    // Sorts what was added since the last walk or lookup into place; a later
    // value for an equal address replaces the earlier one. Readers on other
    // threads wait for it and sort nothing twice.
    void ordne() const;
    detail::WerteSpeicher& eigenerSpeicher();
    void fuegeAn(const mirtakrules_51_0::IIdentifier& adresse, std::string&& wert);

    // Null while empty; shared with copies until one of them changes.
    std::shared_ptr<detail::WerteSpeicher> speicher_;
};

}  // namespace tarq::wru2
