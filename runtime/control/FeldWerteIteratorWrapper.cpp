/*
 * Walks a payload iterator in the loop hasNext(), aktuellesElement(), weiter(). Reading an element
 * does not advance, so only weiter() moves the position. The trace lines carry the iterator's
 * memory address, which tells walks apart that run at the same time.
 */
#include "runtime/control/FeldWerteIteratorWrapper.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "runtime/control/ILogger.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IIdentifier.h"
#include "runtime/data/IDaten.h"

namespace mirtakrules_51_0 {

namespace {

std::string alsText(const void* zeiger) {
    std::ostringstream out;
    out << zeiger;
    return out.str();
}

// A path p with the indices 1 and 2 becomes p[1][2]; the sub-area number is not part of the text.
std::string alsText(const IIdentifier& identifier) {
    std::ostringstream out;
    out << identifier.getPfad();
    for (std::int32_t index : identifier.getIndizes()) {
        out << '[' << index << ']';
    }
    return out.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger_(logger), iterator_(iterator) {
    if (traceAktiv()) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + alsText(iterator_.get()));
    }
}

// Defined here because the header only declares IDatenIterator, and the unique_ptr needs the
// complete type to delete it.
FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() = default;

// ILogger has no query for the trace level, so the debug query decides.
bool FeldWerteIteratorWrapper::traceAktiv() const {
    return logger_ != nullptr && logger_->isDebugEnabled();
}

bool FeldWerteIteratorWrapper::hasNext() const {
    return iterator_ != nullptr && iterator_->hasNext();
}

const IIdentifier& FeldWerteIteratorWrapper::aktuellesElement() const {
    // A missing iterator, an exhausted one and one that yields no identifier all end in the same
    // exception. Logging depends on the logger, the throw does not.
    const IIdentifier* identifier = hasNext() ? iterator_->getIdentifier() : nullptr;
    if (identifier == nullptr) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 alsText(iterator_.get()) +
                                 " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(text);
        }
        throw std::runtime_error(text);
    }
    if (traceAktiv()) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + alsText(iterator_.get()) + " liefert <" +
                       alsText(*identifier) + ">.");
    }
    return *identifier;
}

void FeldWerteIteratorWrapper::weiter() {
    if (traceAktiv()) {
        logger_->trace("FeldWerteIterator @" + alsText(iterator_.get()) + " wird weitergeschaltet.");
    }
    // Precondition: hasNext() was true, which also means that the iterator is not null.
    iterator_->next();
}

}  // namespace mirtakrules_51_0
