// Metadata of one field of the payload: the field keys (path, unique name, format
// properties, occurrence limits, ...), its key-figure texts per occurrence and the
// conversion of single values between stored and display form.
#pragma once

#include "runtime/data/IMetaEntity.h"

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

class IMetaFeld : public IMetaEntity {
public:
    // The addition to the key-figure text of an occurrence; "" when there is none
    // or the indices or the index-field value do not fit the field.
    virtual const std::string& getSbKzZusatz(const std::vector<long>& indizes,
                                             const std::string& indexFeldWert) const = 0;
    // "Validierung" with parameters checks a value, "MinLaenge"/"MaxLaenge" may take
    // display settings, "Annotation" an annotation key; every other key answers a
    // copy of getWert.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
    // The key-figure text of an occurrence; "" when there is none.
    virtual const std::string& getSbKz(const std::vector<long>& indizes,
                                       const std::string& indexFeldWert) const = 0;
    // The value in display form (zurDarstellung) or back in stored form; both
    // pointers may be null.
    virtual std::string konvertiereWert(const std::string& wert,
                                        const DarstellungsInformation* darstellung,
                                        bool zurDarstellung,
                                        const IDefdatenSteuernummer* steuernummerDefinition) const = 0;
};

}  // namespace mirtakrules_51_0
