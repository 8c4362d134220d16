/*
 * Passes each finding on with rule, id and text unchanged and only the address translated back to
 * the payload's form.
 */
#include "runtime/data/EBilanzErgebnis.h"

#include "runtime/data/EBilanzIdentifier.h"

namespace mirtakrules_51_0 {

void EBilanzErgebnis::addInfo(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                              const std::string& text) {
    // The dereference is sound because the map returns a pointer into one of its entries, creating
    // the entry if needed, and never null.
    ergebnis_.addInfo(regel, fehlerId, *adressen_.getExternalIdentifier(&feld), text);
}

void EBilanzErgebnis::addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                                 const std::string& text) {
    ergebnis_.addHinweis(regel, fehlerId, *adressen_.getExternalIdentifier(&feld), text);
}

void EBilanzErgebnis::addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                                const std::string& text) {
    ergebnis_.addFehler(regel, fehlerId, *adressen_.getExternalIdentifier(&feld), text);
}

}  // namespace mirtakrules_51_0
