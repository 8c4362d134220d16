// The payload reader: turns one payload's XML text into values stored under their
// field addresses, plus the payload's kind, version and attachment version.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mirtakrules_51_0 {

class IDaten;
class IKoluDaten;
class ILogger;
class ISteuerungsInformation;

// Where one read puts what it finds; every pointer is the caller's.
struct LeseZiele {
    ISteuerungsInformation* steuerungsInformation;  // not null
    IDaten* daten;                                   // not null
    std::map<std::string, std::string>* reserviert;  // never touched by the reader
    IDaten* aliasDaten;                              // may be null
    IKoluDaten* koluDaten;                           // may be null
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    // Returns normally when the XML could be parsed, even with entries appended to
    // fehler (code, text); a failed parse throws XMLException.
    virtual void read(const std::string& nutzdaten, LeseZiele& ziele, ILogger* logger,
                      std::vector<std::pair<std::string, std::string>>* fehler) = 0;
};

}  // namespace mirtakrules_51_0
