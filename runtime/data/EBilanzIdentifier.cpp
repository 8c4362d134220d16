/*
 * Converts addresses between the payload's and the validator's spelling and keeps one entry per
 * address. The map's key is the payload form, which both spellings lead to, so a lookup by either
 * one ends at the same entry.
 */
#include "runtime/data/EBilanzIdentifier.h"

#include "runtime/core/RuntimeStrings.h"

#include <algorithm>
#include <stdexcept>

namespace mirtakrules_51_0 {

std::string ersetzeSonderzeichen(const std::string& name) {
    // "a:b.c" becomes "a__cob__ptc".
    return replaceAll(replaceAll(name, ":", "__co"), ".", "__pt");
}

std::string stelleSonderzeichenHer(const std::string& name) {
    return replaceAll(replaceAll(name, "__co", ":"), "__pt", ".");
}

// Must agree with istGleich(): both look at path, indices and sub-area number, so two addresses of
// which neither is smaller are equal. The map relies on this to tell its keys apart.
bool istKleiner(const IIdentifier& a, const IIdentifier& b) {
    if (a.getPfad() != b.getPfad()) {
        return a.getPfad() < b.getPfad();
    }
    const auto& ia = a.getIndizes();
    const auto& ib = b.getIndizes();
    if (ia != ib) {
        return std::lexicographical_compare(ia.begin(), ia.end(), ib.begin(), ib.end());
    }
    return a.getUsb() < b.getUsb();
}

bool istGleich(const IIdentifier& a, const IIdentifier& b) {
    return a.getPfad() == b.getPfad() && a.getIndizes() == b.getIndizes() && a.getUsb() == b.getUsb();
}

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const IIdentifier& adresse)
    : pfad_(stelleSonderzeichenHer(adresse.getPfad())), indizes_(adresse.getIndizes()), usb_(adresse.getUsb()) {}

// Accepts either spelling: a path already substituted has no ":" or "." left to replace, and the
// external form restores it.
EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& adresse)
    : pfad_(ersetzeSonderzeichen(adresse.getPfad())), externeAdresse_(adresse) {}

const EBilanzIdentifier* EBilanzIdentifierMap::getEBilanzIdentifier(const IIdentifier* adresse) {
    if (adresse == nullptr) {
        throw std::invalid_argument("EBilanzIdentifierMap: null field identifier");
    }
    if (const auto* eigen = dynamic_cast<const EBilanzIdentifier*>(adresse)) {
        return eigen;
    }
    // Building the key restores the path, so "a__cob" and "a:b" search for the same key.
    EBilanzExternalIdentifier schluessel(*adresse);
    auto it = eintraege_.find(schluessel);
    if (it == eintraege_.end()) {
        it = eintraege_.emplace(std::move(schluessel), EBilanzIdentifier(*adresse)).first;
    }
    // Nodes of a std::map stay in place when others are inserted, which keeps this pointer valid.
    return &it->second;
}

const EBilanzExternalIdentifier* EBilanzIdentifierMap::getExternalIdentifier(const IIdentifier* adresse) {
    return &getEBilanzIdentifier(adresse)->getExterneAdresse();
}

}  // namespace mirtakrules_51_0
