// The values of one payload, each stored under a field address. The run time reads
// and fills payloads only through this interface; the frame's payload blocks and the
// run time's own in-memory payload implement it.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IIdentifier;
class IDatenIterator;

class IDaten {
public:
    virtual ~IDaten() = default;

    // The value stored under the address, or "" when there is none.
    virtual std::string getWert(const IIdentifier* feld) const = 0;
    // The address with its indices as text, for messages; its form is the
    // implementation's.
    virtual std::string getIndizierterPfad(const IIdentifier* feld) const = 0;
    // A new iterator on the first pair; the caller owns it.
    virtual IDatenIterator* createIterator() const = 0;
    // Payloads that store values override this; the default stores nothing.
    virtual void addWert(const IIdentifier* feld, std::string wert) {
        static_cast<void>(feld);
        static_cast<void>(wert);
    }
};

}  // namespace mirtakrules_51_0
