// The renumbering of sub-area ("USB") numbers between the payload (external) and a
// check run (internal): dense internal numbers from 1, per top element or, when the
// data type has sub-area index fields, per sub-area instance and index-field value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace mirtakrules_51_0 {

class RtInternalIdentifier;
struct IMetaDataValidierung;

class UsbNummerierung {
public:
    using Nummern = std::map<std::int32_t, std::int32_t>;

    // The metadata are not owned and must outlive the renumbering.
    explicit UsbNummerierung(const IMetaDataValidierung& meta);

    // For a newly collected value of a field with a sub-area limit; the address
    // carries the payload's sub-area number. A sub-area index field whose value is
    // not an integer throws boost::bad_lexical_cast.
    void registriere(const RtInternalIdentifier& identifier, const std::string& wert);
    std::int32_t interneUsb(const RtInternalIdentifier& identifier);
    // 1 for an internal number nothing was registered for.
    std::int32_t externeUsb(const RtInternalIdentifier& identifier) const;
    // The external number as decimal text, "0" when unknown.
    std::string getExterneUsbText(std::int32_t intern) const;
    bool hatUsbIndexFehler() const { return usbIndexFehler_; }
    bool istNachIndexfeldwert() const { return nachIndexfeldwert_; }
    // Internal number to external number (or index-field value).
    const Nummern& getExternNachIntern() const { return externNachIntern_; }
    // External number (or index-field value) to internal number.
    const Nummern& getInternNachExtern() const { return internNachExtern_; }

private:
    std::string schluessel(const RtInternalIdentifier& identifier, bool nullAlsEins) const;
    std::int32_t zuordnen(const std::string& schluessel, std::int32_t usb, std::int32_t wert);
    bool istDoppelterIndexfeldwert(const std::string& schluessel, std::int32_t wert) const;
    std::int32_t getInterneUsbFuerSchluessel(const std::string& schluessel, std::int32_t usb);

    // Per key: internal to external number.
    std::map<std::string, Nummern> externNachSchluessel_;
    // Per key: external to internal number.
    std::map<std::string, Nummern> internNachSchluessel_;
    Nummern externNachIntern_;
    Nummern internNachExtern_;
    std::int32_t zaehler_;
    bool nachIndexfeldwert_;
    bool usbIndexFehler_;
    const IMetaDataValidierung& meta_;
};

// The first element of a field's path name: the text after its first character
// (the leading "/") up to the next "/", so "/A/B/C" gives "A". An empty path has no
// element and throws std::out_of_range.
std::string erstesPfadelement(const std::string& pfadName);
// The same as a view into the path name.
std::string_view erstesPfadelementSicht(std::string_view pfadName);

}  // namespace mirtakrules_51_0
