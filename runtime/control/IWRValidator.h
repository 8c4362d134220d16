// The generated validator of a data type as the frame sees it: runs one validation
// of a payload block and answers the data type's metadata and properties.
#pragma once

#include <map>
#include <string>

#include <boost/any.hpp>

namespace mirtakrules_51_0 {

class IApplikationsBed;
class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

// Application conditions by name; the conditions are not owned.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

class IWRValidator {
public:
    virtual ~IWRValidator() = default;

    // Findings leave only through the collector; a failed run throws
    // ValidatorException.
    virtual void checkAll(IDaten& daten, const ApplikationsBedingungen& bedingungen,
                          IErgebnis& ergebnis, const ValidierungsModus& modus,
                          ILogger& logger) = 0;
    // Owned by the validator.
    virtual IMetaDatenartVZApp* getMetaDatenartVZApp() = 0;
    // A data-type property by one of the metadata's key names.
    virtual boost::any getWert(const std::string& schluessel) = 0;
};

}  // namespace mirtakrules_51_0
