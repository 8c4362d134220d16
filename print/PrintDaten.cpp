/*
 * Answers the print engine's questions about one payload block by joining the block's stored
 * values with field metadata from the validator. Addresses handed in by the engine are first
 * brought to the block's own identifier type, while bare paths become the address of their first
 * occurrence. Field questions look up the metadata afresh and fall back to an empty string, zero
 * or the raw value when the field is unknown; only the lookup by unique name throws for that. The
 * constructor may rework the block, so it must have run before values or iterators are taken from
 * this view.
 */
#include "print/PrintDaten.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "frame/Logging.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUDatenIterator.h"
#include "frame/payload/WRUIdentifier.h"
#include "print/AbortPrintException.h"
#include "print/detail/IndexVorbereitung.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/data/FormalUngueltigException.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"

namespace tarq::pemo {

namespace {

using mirtakrules_51_0::IMetaFeld;
using plugin2::iface::IPrintIdentifier;
using wru2::WRUIdentifier;

constexpr const char* kQuelle = "print\\PrintDaten";
constexpr int kZeileEindeutigerWert = 768;

// The slashes in a path give the number of indices its address needs: "A/B/C" has 2, a name
// without a slash 0.
std::size_t tiefe(const std::string& pfad) {
    return static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

// The engine hands out the block's own addresses; another implementation is
// copied. Null for an address without indices, which no value can have.
const mirtakrules_51_0::IIdentifier* alsIdentifier(const IPrintIdentifier& id, std::optional<WRUIdentifier>& kopie) {
    // In this case the pointer belongs to the caller's id and kopie stays empty. The result is
    // usable only while both id and kopie exist, which is why the callers declare kopie in their
    // own scope.
    if (const auto* eigen = dynamic_cast<const WRUIdentifier*>(&id)) {
        return eigen;
    }
    if (id.getIndizes().empty()) {
        return nullptr;
    }
    kopie.emplace(id.getPfad(), id.getIndizes(), id.getUsb());
    return &*kopie;
}

// The first occurrence of a path: a 1 per "/" in an A12DV data type, else 1, 1.
std::optional<WRUIdentifier> ersteAuspraegung(const std::string& pfad, bool a12dv) {
    // For "A/B/C/D" this gives the indices 1, 1, 1 in an A12DV data type and 1, 1 otherwise,
    // whatever the depth of the path.
    const std::size_t anzahl = a12dv ? tiefe(pfad) : 2;
    // Only an A12DV path without a slash ends here, because the other branch is fixed at 2.
    if (anzahl == 0) {
        return std::nullopt;
    }
    return WRUIdentifier(pfad, std::vector<std::int32_t>(anzahl, 1));
}

}  // namespace

PrintDaten::PrintDaten(wru2::WRUDaten& block, std::int32_t blockIndex, std::int32_t blockCount,
                       mirtakrules_51_0::IWRValidator* validator, plugin2::iface::IControlData* controlData,
                       std::string pdfDateiname, plugin2::iface::IPrintParameter* druckParameter)
    : block_(block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      validator_(validator),
      controlData_(controlData),
      druckParameter_(druckParameter),
      pdfDateiname_(std::move(pdfDateiname)) {
    darstellung_.setWert("KonvertiereEnumerationen", "", "j");
    // block_ is a reference, so the preparation changes the caller's block itself. It is done
    // here, before a value lookup or an iterator of this view can depend on the order of the
    // occurrences.
    if (const auto* meta = metadaten()) {
        detail::bereiteIndexFelderVor(block_, *meta);
    }
}

PrintDaten::~PrintDaten() = default;

// Null stands both for a view without a validator and for a validator that returns no metadata, so
// callers need a single test.
const mirtakrules_51_0::IMetaDatenartVZApp* PrintDaten::metadaten() const {
    return validator_ == nullptr ? nullptr : validator_->getMetaDatenartVZApp();
}

const IMetaFeld* PrintDaten::metaFeld(const std::string& name) const {
    const auto* meta = metadaten();
    // The metadata must answer with exactly a const IMetaFeld pointer: this form of any_cast
    // throws boost::bad_any_cast for another type. A null pointer inside the answer means an
    // unknown field.
    const IMetaFeld* feld =
        meta == nullptr ? nullptr
                        : boost::any_cast<const IMetaFeld*>(meta->getWertParams("MetaFeld", {boost::any(name)}));
    // A name with an underscore in second place, such as "X_Summe", may be unknown without a
    // message; "Summe" and the one-letter "X" are logged. The size test comes first so that
    // name[1] exists.
    if (feld == nullptr && !(name.size() > 1 && name[1] == '_')) {
        wru2::logMessage(wru2::log::kWarning, "Meta-Informationen zum Feld ", name, " nicht gefunden");
    }
    return feld;
}

// The path without its indices is the key for the metadata, so all occurrences of a field share
// one description.
std::string PrintDaten::getFeldName(const IPrintIdentifier& id) const { return id.getPfad(); }

std::string PrintDaten::getWert(const IPrintIdentifier& id) const {
    std::optional<WRUIdentifier> kopie;
    return block_.getWert(alsIdentifier(id, kopie));
}

plugin2::iface::IPrintDatenIterator* PrintDaten::createIterator() const { return block_.createPrintIterator(); }

std::string PrintDaten::getIndizierterPfad(const IPrintIdentifier& id) const {
    std::optional<WRUIdentifier> kopie;
    return block_.getIndizierterPfad(alsIdentifier(id, kopie));
}

// Common worker of getIndexFeldWert and getIndexFeldName, which differ only in zusatz. The
// metadata field computes the text from the indices and, where it names an index field, from that
// field's value in this block.
std::string PrintDaten::kennzahlText(const IPrintIdentifier& id, bool zusatz) const {
    // Tested before the metadata lookup, so no message about an unknown field is logged while the
    // flag is set.
    if (status_) {
        return {};
    }
    const IMetaFeld* feld = metaFeld(getFeldName(id));
    if (feld == nullptr) {
        return {};
    }
    const auto& idIndizes = id.getIndizes();
    const std::vector<long> indizes(idIndizes.begin(), idIndizes.end());
    std::string indexFeldWert;
    // The pointer form of any_cast gives null instead of throwing when the property holds another
    // type. The next line therefore tests twice: for the property itself and for a null field
    // pointer stored in it. In both cases indexFeldWert stays empty and the text is still asked
    // for.
    const auto* indexFeld = boost::any_cast<const IMetaFeld*>(&feld->getWert("IndexFieldRequired4SbKzQuery"));
    if (indexFeld != nullptr && *indexFeld != nullptr) {
        const auto* pfad = boost::any_cast<std::string>(&(*indexFeld)->getWert("PfadName"));
        const std::size_t d = pfad == nullptr ? 0 : tiefe(*pfad);
        // d is unsigned, so d - 1 would wrap round to a huge number for a path without a slash.
        if (d > 0) {
            // The id's leading indices, then 1, up to the index field's depth.
            std::vector<std::int32_t> adresse(idIndizes.begin(),
                                              idIndizes.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(d - 1, idIndizes.size())));
            // With the path "A/B/C" (d = 2) and the id indices 3, 4 only the 3 is taken over and
            // the address becomes 3, 1. With d = 3 and the single index 3 it becomes 3, 1, 1.
            adresse.resize(d, 1);
            const WRUIdentifier indexAdresse(*pfad, std::move(adresse));
            indexFeldWert = block_.getWert(&indexAdresse);
        }
    }
    return zusatz ? feld->getSbKzZusatz(indizes, indexFeldWert) : feld->getSbKz(indizes, indexFeldWert);
}

std::string PrintDaten::getIndexFeldWert(const IPrintIdentifier& id) const { return kennzahlText(id, true); }

std::string PrintDaten::getIndexFeldName(const IPrintIdentifier& id) const { return kennzahlText(id, false); }

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(getFeldName(id));
    // The property has to be a std::string here, since the value form of any_cast throws
    // otherwise; getFormat uses the pointer form and turns a missing property into an empty text.
    return feld == nullptr ? std::string() : boost::any_cast<std::string>(feld->getWert("Feldtyp"));
}

std::string PrintDaten::getOberflaechenwert(const std::string& fieldName, const std::string& value) const {
    const IMetaFeld* feld = metaFeld(fieldName);
    if (feld == nullptr) {
        return value;
    }
    const auto* typ = boost::any_cast<std::string>(&feld->getWert("Feldtyp"));
    // A field whose type cannot be read as text is treated like one that is no enumeration.
    if (typ == nullptr || *typ != "Enumeration") {
        wru2::logMessage(wru2::log::kSummary, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ",
                         fieldName);
        return value;
    }
    try {
        // An undefined key makes the conversion throw. It is caught so that the print goes on with
        // the raw key; other exceptions pass through to the caller.
        return feld->konvertiereWert(value, &darstellung_, true, nullptr);
    } catch (const mirtakrules_51_0::FormalUngueltigException&) {
        wru2::logMessage(wru2::log::kWarning, "Schluesselwert '", value, "' ist fuer ", fieldName,
                         " nicht definiert");
        return value;
    }
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(getFeldName(id));
    return feld == nullptr ? std::string() : boost::any_cast<std::string>(feld->getWert("Sonderdruck"));
}

std::string PrintDaten::getFormat(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(getFeldName(id));
    const auto* format = feld == nullptr ? nullptr : boost::any_cast<std::string>(&feld->getWert("Format"));
    return format == nullptr ? std::string() : *format;
}

std::int32_t PrintDaten::getNachkommastellen(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(getFeldName(id));
    if (feld == nullptr) {
        return 0;
    }
    const auto* stellen = boost::any_cast<int>(&feld->getWert("Nachkommastellen"));
    return stellen == nullptr ? -1 : *stellen;
}

std::string PrintDaten::getReferenzId(const IPrintIdentifier& id) const {
    std::optional<WRUIdentifier> kopie;
    return block_.getKoluDaten().getReferenzId(alsIdentifier(id, kopie));
}

bool PrintDaten::isA12DV() const {
    const auto* meta = metadaten();
    // Without metadata the answer is false, and ersteAuspraegung then works with two indices.
    const auto* a12dv = meta == nullptr ? nullptr : boost::any_cast<bool>(&meta->getWert("A12DV"));
    return a12dv != nullptr && *a12dv;
}

bool PrintDaten::hasKoluDaten() const { return block_.getKoluDaten().getAnzahlReferenzIds() > 0; }

plugin2::iface::INutzdatenblock* PrintDaten::getNutzdatenblock() const { return &block_; }

bool PrintDaten::createIteratorAb(const std::string& path,
                                  std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const {
    const std::optional<WRUIdentifier> erste = ersteAuspraegung(path, isA12DV());
    if (!erste) {
        return false;
    }
    // The search wants the exact address: a path whose occurrence 1, 1 is missing gives false even
    // if 2, 1 exists. The caller's iterator is left untouched whenever false is returned.
    const auto& werte = block_.getWerte();
    const auto it = werte.find(*erste);
    if (it == werte.end()) {
        return false;
    }
    iterator = std::make_shared<wru2::WRUDatenIterator>(block_, it);
    return true;
}

bool PrintDaten::findeWert(const std::string& path) const {
    // Uses the same address rule as createIteratorAb, so both agree on what counts as the first
    // occurrence.
    const std::optional<WRUIdentifier> erste = ersteAuspraegung(path, isA12DV());
    return erste && block_.hasWert(*erste);
}

bool PrintDaten::getPfadName(const std::string& uniqueName, std::string& path) const {
    const auto* meta = metadaten();
    if (meta == nullptr) {
        return false;
    }
    try {
        // The lookup reports an unusable name by an exception, which becomes false here. path is
        // assigned only after the call has returned, so it keeps its old content on failure.
        path = wru2::getPfadName(uniqueName, *meta);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string PrintDaten::getEindeutigenWert(const std::string& uniqueName) const {
    std::string pfad;
    if (!getPfadName(uniqueName, pfad)) {
        throw AbortPrintException(
            "Feld \"" + uniqueName + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", kQuelle,
            kZeileEindeutigerWert);
    }
    // Unlike ersteAuspraegung, this follows the slashes for every data type: "A/B/C/D" is read at
    // 1, 1, 1 whether or not it is A12DV.
    const std::size_t anzahl = tiefe(pfad);
    if (anzahl == 0) {
        return {};
    }
    const WRUIdentifier adresse(pfad, std::vector<std::int32_t>(anzahl, 1));
    return block_.getWert(&adresse);
}

}  // namespace tarq::pemo
