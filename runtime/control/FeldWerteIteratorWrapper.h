// The formal check's walk over a payload: the payload's iterator, owned, with the
// trace-level lines of every step, written while the logger has debug enabled.
#pragma once

#include <memory>

namespace mirtakrules_51_0 {

class IDatenIterator;
class IIdentifier;
class ILogger;

class FeldWerteIteratorWrapper {
public:
    // The logger may be null; the iterator is owned.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;
    virtual ~FeldWerteIteratorWrapper();

    bool hasNext() const;
    // std::runtime_error on an exhausted iterator.
    const IIdentifier& aktuellesElement() const;
    void weiter();

private:
    bool traceAktiv() const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace mirtakrules_51_0
