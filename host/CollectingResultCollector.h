// Stand-in of the host's result collector: it keeps every entry in order, with
// its kind, so that tests can check them; or hands each to a sink as it arrives
// and keeps none, so that the test host can print any number of findings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/IResultCollector.h"

namespace tarq::plugin2::standin {

// One finding as plain data, whichever way it came in. Fields a kind does not use keep their
// defaults: a numbered error fills just kind, ticket, errorNumber and text.
struct CollectedResult {
    enum class Kind { Error, Hint, FormalError, NumberedError };
    Kind kind = Kind::Error;
    std::int32_t errorNumber = 0;  // numbered errors only
    std::string ticket, feld, letzterIndex, ersterIndex, usb, privateKennnummer, vordruckZeile, regelPfad, fehlerId,
        text;
    iface::IndexFieldList indexFelder;
    // On entries, each flag tells a value that was set, even to an empty string, from one that was
    // never set.
    bool usbSet = false, privateKennnummerSet = false, vordruckZeileSet = false;
};

// Gathers the setters' values until the collector copies them in add. The kind stays at its
// default here, because it is decided by whether the entry is added as error or hint.
class ResultEntry : public iface::IResultEntry {
public:
    CollectedResult values;

    void setTicket(const std::string& v) override { values.ticket = v; }
    void setFeld(const std::string& v) override { values.feld = v; }
    void setLetzterIndex(const std::string& v) override { values.letzterIndex = v; }
    void setErsterIndex(const std::string& v) override { values.ersterIndex = v; }
    void setUsb(const std::string& v) override {
        values.usb = v;
        values.usbSet = true;
    }
    void setPrivateKennnummer(const std::string& v) override {
        values.privateKennnummer = v;
        values.privateKennnummerSet = true;
    }
    void setVordruckZeile(const std::string& v) override {
        values.vordruckZeile = v;
        values.vordruckZeileSet = true;
    }
    void setIndexFelder(const iface::IndexFieldList& v) override { values.indexFelder = v; }
    void setRegelPfad(const std::string& v) override { values.regelPfad = v; }
    void setFehlerId(const std::string& v) override { values.fehlerId = v; }
    void setText(const std::string& v) override { values.text = v; }
};

// The class has no setter for the sink, so the constructor chooses the mode. Passing an empty Sink
// gives the storing mode, since keep tests whether sink_ has a target.
class CollectingResultCollector : public iface::IResultCollector {
public:
    using Sink = std::function<void(const CollectedResult&)>;

    CollectingResultCollector() = default;
    explicit CollectingResultCollector(Sink sink) : sink_(std::move(sink)) {}

    // The collector keeps no pointer to the new entry and does not delete it, so releasing it is
    // left to the receiver. The concrete type matters, because add accepts just ResultEntry
    // objects.
    iface::IResultEntry* createEntry() override { return new ResultEntry(); }
    void addError(const std::string& ticket, std::int32_t errorNumber, const std::string& text) override;
    void addFormalError(const std::string& ticket, const std::string& field, const std::string& lastIndex,
                        const std::string& firstIndex, const std::string& subArea,
                        const iface::IndexFieldList& indexFields, const std::string& privateNumber,
                        const std::string& formLine, const std::string& rulePath, const std::string& errorId,
                        const std::string& message) override;
    void addEntryAsError(const iface::IResultEntry& entry) override { add(entry, CollectedResult::Kind::Error); }
    void addEntryAsHint(const iface::IResultEntry& entry) override { add(entry, CollectedResult::Kind::Hint); }

    // Empty when a sink took the results.
    const std::vector<CollectedResult>& results() const { return results_; }

private:
    // Shared by both entry methods; throws std::invalid_argument for an entry that is not a
    // ResultEntry.
    void add(const iface::IResultEntry& entry, CollectedResult::Kind kind);
    void keep(CollectedResult&& result);

    Sink sink_;
    // results() hands out a reference to this vector, so a later add can invalidate iterators and
    // element references taken from it.
    std::vector<CollectedResult> results_;
};

}  // namespace tarq::plugin2::standin
