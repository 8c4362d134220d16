// The format of one field: checks a value, converts it between stored and display
// form, compares two values and describes itself to the metadata by key. Each field's
// metadata owns one, made by erzeugeFormatDefinition from the field's format record.
#pragma once

#include <boost/any.hpp>

#include <string>

namespace mirtakrules_51_0 {

class DarstellungsInformation;
class DarstellungsKonfiguration;
class FeldPruefKontext;
class IDefdatenSteuernummer;
struct IMetaDataValidierung;

class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    // 0 accepted, 1 a formal error was reported, 2 a hint-grade finding was reported.
    virtual int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const = 0;
    // The format's answer for a metadata key; the empty value for any other key.
    virtual const boost::any& getMetaInfo(const std::string& schluessel) const = 0;
    // The text shown for the value of a field that holds none.
    virtual std::string getText(const IMetaDataValidierung* metadaten,
                                const DarstellungsInformation* darstellung) const = 0;
    virtual int getTyp() const = 0;
    virtual std::string konvertiereWert(const std::string& wert,
                                        const DarstellungsKonfiguration* darstellung,
                                        bool zurDarstellung,
                                        const IDefdatenSteuernummer* steuernummerDefinition) const {
        static_cast<void>(darstellung);
        static_cast<void>(zurDarstellung);
        static_cast<void>(steuernummerDefinition);
        return wert;
    }
    // -1, 0 or 1 by the format's own order.
    virtual int vergleiche(const std::string& a, const std::string& b) const = 0;

protected:
    boost::any leer_;
};

}  // namespace mirtakrules_51_0
