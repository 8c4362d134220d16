/*
 * Walks key combinations in an outer loop and member identifiers in an inner one. Each key
 * combination is pinned into the members' contexts, and then one cursor per member is built from
 * them. next() drains these cursors in member order and moves the key on when all are used up. The
 * cursors refer to the contexts and members held here, so those have to stay in place while a walk
 * runs.
 */
#include "runtime/core/IterationsKnoten.h"

#include "runtime/control/IterationsKontext.h"
#include "runtime/control/RtDaten.h"

namespace mirtakrules_51_0 {

IterationsKnoten::IterationsKnoten(const FeldReferenz& schluessel, const std::vector<FeldReferenz>& mitglieder,
                                   const IterationState& zustand)
    : zustand_(zustand),
      schluessel_(schluessel.createIterationsKontext(zustand_)),
      position_(0),
      aktiv_(true) {
    schluesselCursor_ = schluessel_->iterator();
    schluesselKombination_.emplace(schluesselCursor_->next());
    mitglieder_.reserve(mitglieder.size());
    for (const FeldReferenz& mitglied : mitglieder) {
        mitglieder_.emplace_back(mitglied, zustand);
    }
    baueMitgliedCursors();
}

IterationsKnoten::IterationsKnoten(const IterationsKnoten& other)
    : zustand_(other.zustand_),
      schluessel_(std::make_unique<IterationsKontext>(*other.schluessel_)),
      schluesselCursor_(std::make_unique<AuspraegungsIterator>(*other.schluesselCursor_)),
      mitglieder_(other.mitglieder_),
      position_(other.position_),
      aktiv_(other.aktiv_),
      schluesselKombination_(other.schluesselKombination_) {
    // Only a parent that was the source's own state is redirected; a parent elsewhere stays as it
    // is.
    if (schluessel_->getElternZustand() == &other.zustand_) {
        schluessel_->setElternZustand(&zustand_);
    }
    schluesselCursor_->setKontext(schluessel_.get());
    mitgliedCursors_.reserve(other.mitgliedCursors_.size());
    for (std::size_t i = 0; i < other.mitgliedCursors_.size(); ++i) {
        // Each cursor keeps its progress but is tied to the member at the same position in this
        // copy.
        mitgliedCursors_.emplace_back(other.mitgliedCursors_[i], &mitglieder_[i]);
    }
}

IterationsKnoten::~IterationsKnoten() = default;

std::int64_t IterationsKnoten::getAnzahlKombinationen() const {
    return schluessel_->getAnzahlKombinationen();
}

void IterationsKnoten::baueMitgliedCursors() {
    mitgliedCursors_.clear();
    const IndexVektor& schluesselIndizes = schluesselKombination_->getIndices();
    for (GebundeneFeldReferenz& mitglied : mitglieder_) {
        IterationsKontext& kontext = mitglied.getKontext();
        // Start and end become the same index on the levels shared with the key. With key indices
        // {2, 3} and a member of three levels, levels 0 and 1 are fixed to 2 and 3 while level 2
        // keeps its range.
        for (std::size_t ebene = 0; ebene < schluesselIndizes.size() && ebene < kontext.getAnzahlEbenen(); ++ebene) {
            kontext.setVon(ebene, schluesselIndizes[ebene]);
            kontext.setBis(ebene, schluesselIndizes[ebene]);
        }
        mitgliedCursors_.push_back(mitglied.iterator());
    }
    position_ = 0;
}

bool IterationsKnoten::weiterschalten() {
    if (!schluesselCursor_->hasNext()) {
        aktiv_ = false;
        return false;
    }
    schluesselKombination_.emplace(schluesselCursor_->next());
    baueMitgliedCursors();
    return true;
}

RtInternalIdentifier IterationsKnoten::next() {
    // A key combination whose members yield nothing is passed over here. Once the key is
    // exhausted, aktiv_ stays false and further calls return the end marker again.
    while (aktiv_) {
        if (position_ == mitgliedCursors_.size()) {
            weiterschalten();
        } else if (mitgliedCursors_[position_].hasNext()) {
            return mitgliedCursors_[position_].next();
        } else {
            ++position_;
        }
    }
    return RtInternalIdentifier(std::string(), {}, IndexNone);
}

void IterationsKnoten::begrenzeAufDaten(const RtDaten& daten) {
    for (std::size_t ebene = 0; ebene < schluessel_->getAnzahlEbenen(); ++ebene) {
        schluessel_->begrenzeBis(ebene, daten.getMaxIndex(static_cast<std::int32_t>(ebene)));
    }
    schluessel_->setExistenzIndex(&daten.getExistenzIndex());
    for (GebundeneFeldReferenz& mitglied : mitglieder_) {
        mitglied.begrenzeAufDaten(daten, schluessel_->getAnzahlEbenen());
        mitglied.pruneWennZuGross(daten);
    }
    // The limits have to be in place before the restart, because the first combination and the
    // member cursors are derived from them.
    schluesselCursor_->start();
    schluesselKombination_.emplace(schluesselCursor_->next());
    baueMitgliedCursors();
}

}  // namespace mirtakrules_51_0
