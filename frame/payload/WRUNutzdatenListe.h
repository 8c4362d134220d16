// The blocks of one submission in envelope order. The envelope reader hands the
// list to the host's request, which owns it from then on; the list owns its blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "frame/payload/WRUDaten.h"
#include "host/INutzdaten.h"

namespace tarq::wru2 {

class WRUNutzdatenListe : public plugin2::iface::INutzdaten {
public:
    WRUNutzdatenListe() = default;
    WRUNutzdatenListe(const WRUNutzdatenListe&) = delete;
    WRUNutzdatenListe& operator=(const WRUNutzdatenListe&) = delete;
    ~WRUNutzdatenListe() override = default;

    // The block count at level 2, then every block's own dump unless the host turns
    // level 1 down.
    void dump() const override;

    // Takes ownership; when appending fails the block is deleted and the error
    // reaches the caller. A null block is ignored.
    void add(std::unique_ptr<WRUDaten> block);
    std::size_t size() const { return bloecke_.size(); }
    // std::out_of_range "invalid vector subscript" for an index not below size().
    WRUDaten& at(std::size_t index);
    const WRUDaten& at(std::size_t index) const;

    // The host's reading of the list: size() and at().
    std::size_t getAnzahlBloecke() const override { return size(); }
    const plugin2::iface::INutzdatenblock& getNutzdatenblock(std::size_t index) const override { return at(index); }

private:
    std::vector<std::unique_ptr<WRUDaten>> bloecke_;
};

}  // namespace tarq::wru2
