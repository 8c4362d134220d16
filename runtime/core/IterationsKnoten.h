// One group of a group walk: the occurrences of a key reference, and for each of
// them the identifiers of the member references, member by member. The rule
// controller counts key occurrences in which a member holds a value with it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/GebundeneFeldReferenz.h"

namespace mirtakrules_51_0 {

class AuspraegungsIterator;
class IterationsKontext;
class RtDaten;

class IterationsKnoten {
public:
    // The key range's first combination is taken at once: a key range without any
    // throws std::runtime_error "NoSuchElement".
    IterationsKnoten(const FeldReferenz& schluessel, const std::vector<FeldReferenz>& mitglieder,
                     const IterationState& zustand);
    // A copy walks on from the same position over its own key range and members:
    // every cursor is rebuilt to point into the copy.
    IterationsKnoten(const IterationsKnoten& other);
    IterationsKnoten& operator=(const IterationsKnoten&) = delete;
    ~IterationsKnoten();

    std::int64_t getAnzahlKombinationen() const;
    // The next member identifier, or the end marker (empty path, no indices, usb -2).
    RtInternalIdentifier next();
    // Skips the rest of the current key combination; false when none is left.
    bool weiterschalten();
    // Lowers the key and members to the data's highest indices and restarts the walk.
    void begrenzeAufDaten(const RtDaten& daten);

    static bool istEnde(const RtInternalIdentifier& identifier) { return identifier.getPfad().empty(); }

private:
    void baueMitgliedCursors();

    // The key's filter sees this copy as parent, so the caller's state may go away.
    IterationState zustand_;
    std::unique_ptr<IterationsKontext> schluessel_;
    std::unique_ptr<AuspraegungsIterator> schluesselCursor_;
    std::vector<GebundeneFeldReferenz> mitglieder_;
    std::vector<GebundeneFeldReferenzIterator> mitgliedCursors_;
    std::size_t position_;
    bool aktiv_;
    std::optional<IterationState> schluesselKombination_;
};

}  // namespace mirtakrules_51_0
