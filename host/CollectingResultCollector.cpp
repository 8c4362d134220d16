/*
 * Turns each reported finding into a CollectedResult and brings it to keep, the single place that
 * decides between the sink and the stored list. Numbered and formal errors are built from the
 * call's arguments, while filled entries are copied. An entry of a foreign type is refused with an
 * exception before anything is kept.
 */
#include "host/CollectingResultCollector.h"

#include <stdexcept>

namespace tarq::plugin2::standin {

void CollectingResultCollector::addError(const std::string& ticket, std::int32_t errorNumber,
                                         const std::string& text) {
    CollectedResult r;
    r.kind = CollectedResult::Kind::NumberedError;
    r.ticket = ticket;
    r.errorNumber = errorNumber;
    r.text = text;
    keep(std::move(r));
}

// The three Set flags stay false here even when subArea, privateNumber or formLine carry text;
// they are raised by the setters of ResultEntry.
void CollectingResultCollector::addFormalError(const std::string& ticket, const std::string& field,
                                               const std::string& lastIndex, const std::string& firstIndex,
                                               const std::string& subArea, const iface::IndexFieldList& indexFields,
                                               const std::string& privateNumber, const std::string& formLine,
                                               const std::string& rulePath, const std::string& errorId,
                                               const std::string& message) {
    CollectedResult r;
    r.kind = CollectedResult::Kind::FormalError;
    r.ticket = ticket;
    r.feld = field;
    r.letzterIndex = lastIndex;
    r.ersterIndex = firstIndex;
    r.usb = subArea;
    r.indexFelder = indexFields;
    r.privateKennnummer = privateNumber;
    r.vordruckZeile = formLine;
    r.regelPfad = rulePath;
    r.fehlerId = errorId;
    r.text = message;
    keep(std::move(r));
}

// Working on a copy leaves the entry untouched, so the same one can be added as error and as hint
// and gives two results.
void CollectingResultCollector::add(const iface::IResultEntry& entry, CollectedResult::Kind kind) {
    const auto* own = dynamic_cast<const ResultEntry*>(&entry);
    if (!own) throw std::invalid_argument("result entry not created by this collector");
    CollectedResult r = own->values;
    r.kind = kind;
    keep(std::move(r));
}

// The sink gets a reference to a result that ends with the call, so it must copy what it wants to
// keep.
void CollectingResultCollector::keep(CollectedResult&& result) {
    if (sink_) {
        sink_(result);
    } else {
        results_.push_back(std::move(result));
    }
}

}  // namespace tarq::plugin2::standin
