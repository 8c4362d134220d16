/*
 * Translates between the instance numbers of incoming identifiers and a consecutive internal
 * numbering that starts at 1. The internal number belongs to an external value, which is the
 * instance number itself or, if the meta data name index fields, the value of such a field. Global
 * maps link value and internal number, while maps per key link the instance number and internal
 * number. In the index-field case registriere has to see a field before interneUsb asks for its
 * instance, or the instance is numbered separately and the error flag is set.
 */
#include "runtime/control/UsbNummerierung.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "runtime/core/IndexCodes.h"
#include "runtime/core/RtInternalIdentifier.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/MetaDatenZugriff.h"

namespace mirtakrules_51_0 {

namespace {

// An identifier without indices is treated as lying in the first repetition.
std::int32_t ersterIndex(const RtInternalIdentifier& identifier) {
    return identifier.getIndices().empty() ? 1 : identifier.getIndices().front();
}

// The pointer refers into the map and is null when the number is missing, so callers can tell a
// missing entry from a stored 0.
const std::int32_t* finde(const UsbNummerierung::Nummern& nummern, std::int32_t nummer) {
    const auto it = nummern.find(nummer);
    return it == nummern.end() ? nullptr : &it->second;
}

}  // namespace

std::string erstesPfadelement(const std::string& pfadName) {
    // Copies the view into a string of its own, so the result may outlive the path.
    return std::string(erstesPfadelementSicht(pfadName));
}

std::string_view erstesPfadelementSicht(std::string_view pfadName) {
    if (pfadName.empty()) {
        throw std::out_of_range("invalid string position");
    }
    const std::size_t ende = pfadName.find('/', 1);
    // The character at position 0 is skipped without being checked. For "/Daten/Feld" the next
    // slash is at 6, so five characters from position 1 give "Daten"; without a second slash the
    // rest is taken. The view is valid only as long as the caller's text.
    return pfadName.substr(1, ende == std::string_view::npos ? std::string_view::npos : ende - 1);
}

UsbNummerierung::UsbNummerierung(const IMetaDataValidierung& meta)
    : zaehler_(0), nachIndexfeldwert_(hatUsbIndexFelder(meta)), usbIndexFehler_(false), meta_(meta) {}

std::string UsbNummerierung::schluessel(const RtInternalIdentifier& identifier, bool nullAlsEins) const {
    std::string text = erstesPfadelement(meta_.getPfadName(identifier.getPfad()));
    if (nachIndexfeldwert_) {
        const std::int32_t erster = ersterIndex(identifier);
        // Builds keys such as "Daten$2", so equal instance numbers in different repetitions stay
        // apart. With nullAlsEins a first index of 0 shares the key of 1.
        text += "$" + std::to_string(nullAlsEins && erster == 0 ? 1 : erster);
    }
    return text;
}

void UsbNummerierung::registriere(const RtInternalIdentifier& identifier, const std::string& wert) {
    const std::int32_t usb = identifier.getUsb();
    if (!nachIndexfeldwert_) {
        zuordnen(schluessel(identifier, false), usb, usb);
        return;
    }
    const std::vector<std::string>& indexFelder = meta_.getUsbIndexFelder();
    // Other fields carry no numbering value and are ignored.
    if (std::find(indexFelder.begin(), indexFelder.end(), identifier.getPfad()) == indexFelder.end()) {
        return;
    }
    const std::string key = schluessel(identifier, false);
    // Throws boost::bad_lexical_cast for a text that is no integer, before any map is changed.
    const auto nummer = boost::lexical_cast<std::int32_t>(wert);
    if (istDoppelterIndexfeldwert(key, nummer)) {
        // The first assignment stays in force; the repeated value only sets the flag.
        usbIndexFehler_ = true;
    } else {
        zuordnen(key, usb, nummer);
    }
}

// A value seen before keeps its internal number under every key. If 7 is the first value, it gets
// 1, and 7 under another key gets 1 again.
std::int32_t UsbNummerierung::zuordnen(const std::string& key, std::int32_t usb, std::int32_t wert) {
    std::int32_t intern = 0;
    if (const std::int32_t* bekannt = finde(internNachExtern_, wert)) {
        intern = *bekannt;
    } else {
        intern = ++zaehler_;
        internNachExtern_[wert] = intern;
        externNachIntern_[intern] = wert;
    }
    externNachSchluessel_[key][intern] = usb;
    internNachSchluessel_[key][usb] = intern;
    return intern;
}

// A value is a duplicate only within the same key; under another key it may recur.
bool UsbNummerierung::istDoppelterIndexfeldwert(const std::string& key, std::int32_t wert) const {
    const std::int32_t* intern = finde(internNachExtern_, wert);
    if (intern == nullptr) {
        return false;
    }
    const auto proSchluessel = externNachSchluessel_.find(key);
    return proSchluessel != externNachSchluessel_.end() && finde(proSchluessel->second, *intern) != nullptr;
}

std::int32_t UsbNummerierung::interneUsb(const RtInternalIdentifier& identifier) {
    const std::int32_t usb = identifier.getUsb();
    // These numbers pass through untranslated and use up no internal number.
    if (usb == 0 || usb == IndexNone || meta_.getMaxUSB(identifier.getPfad()) == IndexNone) {
        return usb;
    }
    return getInterneUsbFuerSchluessel(schluessel(identifier, true), usb);
}

std::int32_t UsbNummerierung::getInterneUsbFuerSchluessel(const std::string& key, std::int32_t usb) {
    std::int32_t intern = 0;
    const auto proSchluessel = internNachSchluessel_.find(key);
    const std::int32_t* bekannt =
        proSchluessel == internNachSchluessel_.end() ? nullptr : finde(proSchluessel->second, usb);
    if (nachIndexfeldwert_) {
        if (bekannt != nullptr) {
            intern = *bekannt;
        } else {
            // An instance without an index-field value: numbered, but flagged.
            usbIndexFehler_ = true;
            // The global maps get no entry for this number, so getExterneUsbText returns "0" for
            // it.
            intern = ++zaehler_;
        }
    } else if (const std::int32_t* global = finde(internNachExtern_, usb)) {
        intern = *global;
    } else {
        intern = ++zaehler_;
        externNachIntern_[intern] = usb;
        internNachExtern_[usb] = intern;
    }
    // Storing the pair makes the next request for the same key and instance return the same
    // number.
    if (bekannt == nullptr) {
        externNachSchluessel_[key][intern] = usb;
        internNachSchluessel_[key][usb] = intern;
    }
    return intern;
}

std::int32_t UsbNummerierung::externeUsb(const RtInternalIdentifier& identifier) const {
    const std::int32_t intern = identifier.getUsb();
    if (intern == 0 || intern == IndexNone) {
        return intern;
    }
    if (nachIndexfeldwert_) {
        // Returns the instance number stored under the key, not the index-field value that
        // getExterneUsbText gives in this case. Unknown numbers fall back to 1.
        const auto proSchluessel = externNachSchluessel_.find(schluessel(identifier, false));
        if (proSchluessel == externNachSchluessel_.end()) {
            return 1;
        }
        const std::int32_t* extern_ = finde(proSchluessel->second, intern);
        return extern_ == nullptr ? 1 : *extern_;
    }
    const std::int32_t* extern_ = finde(externNachIntern_, intern);
    return extern_ == nullptr ? 1 : *extern_;
}

std::string UsbNummerierung::getExterneUsbText(std::int32_t intern) const {
    const std::int32_t* extern_ = finde(externNachIntern_, intern);
    return extern_ == nullptr ? std::string("0") : std::to_string(*extern_);
}

}  // namespace mirtakrules_51_0
