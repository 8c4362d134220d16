/*
 * Unpacks compressed tables and serves them by name. The constructor sends each descriptor through
 * ladeTabelle, which inflates the data and hands the text to leseCsv, and that returns the cells
 * grouped by column name. Loading happens entirely in the constructor, so a faulty table throws
 * there and later lookups only read.
 */
#include "runtime/data/ITableCache.h"

#include "runtime/core/RuntimeStrings.h"
#include "util/Inflate.h"

#include <zlib.h>

#include <stdexcept>

namespace mirtakrules_51_0 {

ITableCache::ITableCache(const TabellenDeskriptor* tabellen) {
    // The list ends at the first entry with null data; a null list gives an empty cache.
    for (const TabellenDeskriptor* t = tabellen; t != nullptr && t->daten != nullptr; ++t) {
        // Loaded before the name test, so a faulty duplicate still fails the build.
        Tabelle tabelle = ladeTabelle(*t);
        // emplace keeps the first table when a name occurs twice.
        tabellen_.emplace(t->name, std::move(tabelle));
    }
}

const Tabelle& ITableCache::getTabelle(const std::string& name) const {
    const auto it = tabellen_.find(name);
    if (it == tabellen_.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

Tabelle ladeTabelle(const TabellenDeskriptor& tabelle) {
    // Negative lengths become 0 because a cast of -1 to size_t would give a huge size. The check
    // after inflating uses the original length, so -1 still fails against a size of 0.
    const std::int32_t laenge = tabelle.laenge < 0 ? 0 : tabelle.laenge;
    const std::int32_t gepackt = tabelle.gepackteLaenge < 0 ? 0 : tabelle.gepackteLaenge;
    std::string puffer;
    const tarq::util::InflateResult ergebnis = tarq::util::inflateKnownSize(
        tabelle.daten, static_cast<std::size_t>(gepackt), static_cast<std::size_t>(laenge), puffer);
    if (ergebnis.status != Z_OK || static_cast<std::int64_t>(ergebnis.size) != tabelle.laenge) {
        throw std::runtime_error(std::to_string(ergebnis.status) + " != Z_OK || " + std::to_string(ergebnis.size) +
                                 " != static_cast<uLongf>(" + std::to_string(tabelle.laenge) + ")");
    }
    return leseCsv(tabelle.name == nullptr ? std::string() : tabelle.name, puffer);
}

Tabelle leseCsv(const std::string& name, const std::string& text) {
    std::size_t anfang = 0;
    // Each call moves anfang past the line it returns. For "a\nb" it goes 0, 2, 3 and then the
    // call answers false; a final newline adds no empty line.
    auto naechsteZeile = [&text, &anfang](std::string& zeile) {
        if (anfang >= text.size()) {
            return false;
        }
        const std::size_t ende = text.find('\n', anfang);
        zeile = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        anfang = ende == std::string::npos ? text.size() : ende + 1;
        return true;
    };
    std::string zeile;
    naechsteZeile(zeile);
    std::vector<std::string> spalten;
    split(zeile, ';', spalten);
    for (auto& spalte : spalten) {
        spalte = trimWhitespace(spalte);
    }
    Tabelle tabelle;
    while (naechsteZeile(zeile)) {
        if (zeile.empty()) {
            continue;
        }
        std::vector<std::string> zellen;
        split(zeile, ';', zellen);
        // Checked before a cell is stored, so index i always has a column name. Header "A;B" with
        // rows "1;2" and "3;4" gives A = {1, 3} and B = {2, 4}, one position per row. A header
        // without rows leaves the table empty, without column keys.
        if (zellen.size() != spalten.size()) {
            throw std::runtime_error("Erroneous csv-file " + name + " values " + zeile +
                                     " do not correspond to header size " + std::to_string(spalten.size()));
        }
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            tabelle[spalten[i]].push_back(trimWhitespace(zellen[i]));
        }
    }
    return tabelle;
}

}  // namespace mirtakrules_51_0
