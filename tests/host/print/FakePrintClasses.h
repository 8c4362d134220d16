// Print classes and a block view of our own for the engine's tests: a block of
// values by path, a fixation that exports the tax number and the period, two
// attendants that publish and format a field, a preview condition, and a record
// of the hooks in the order the engine called them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatConditionalAssignmentPredicate.h"
#include "host/FormatFixationExternalClass.h"
#include "host/IPrintDaten.h"
#include "host/IPrintDatenIterator.h"
#include "host/IPrintIdentifier.h"
#include "host/IteratorAttendant.h"
#include "host/ObjectFactory.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"

namespace tarq::print2::enginetest {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintDatenIterator;
using plugin2::iface::IPrintIdentifier;

// The closing slash lets tests append a field name directly, and lets the attendants cut the
// prefix off with substr: kPemo + "Kz42" is recorded as "Kz42".
inline const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

class FakeIdentifier final : public IPrintIdentifier {
public:
    // The four indices fit a field directly below kPemo, such as
    // /Anmeldungssteuern/Steuerfall/Pemo/Kz42, with one index per step. They stay four ones
    // whatever path is given.
    explicit FakeIdentifier(std::string path) : path_(std::move(path)), indices_(4, 1) {}
    const std::string& getPfad() const override { return path_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indices_; }
    std::int32_t getUsb() const override { return -2; }
    std::string getKennung() const override { return "DEFAULT"; }

private:
    std::string path_;
    std::vector<std::int32_t> indices_;
};

using FakeValues = std::map<std::string, std::string>;

// Walks the values in the map's order, which is the character order of the paths and not form
// order: Kz10 comes before Kz9. It refers to the map without copying it, so the FakePrintDaten
// that owns the values must outlive it.
class FakeIterator : public IPrintDatenIterator {
public:
    FakeIterator(const FakeValues& values, FakeValues::const_iterator from) : values_(values), at_(from) {
        refresh();
    }
    // True while the iterator stands on a value, not when a further one follows. A loop therefore
    // checks hasNext, reads the current value, then calls next. Calling next at the end would step
    // past the map's end.
    bool hasNext() const override { return at_ != values_.end(); }
    void next() override {
        ++at_;
        refresh();
    }
    // The iterator keeps ownership. The pointer is valid until the next call of next, which
    // replaces the identifier, and it is null at the end.
    const IPrintIdentifier* getIdentifier() const override { return id_.get(); }
    std::string getWert() const override { return at_ == values_.end() ? std::string() : at_->second; }

private:
    void refresh() { id_ = at_ == values_.end() ? nullptr : std::make_unique<FakeIdentifier>(at_->first); }

    const FakeValues& values_;
    FakeValues::const_iterator at_;
    std::unique_ptr<FakeIdentifier> id_;
};

class FakePrintDaten : public IPrintDaten {
public:
    // The control data is only pointed to, never deleted here, so the caller keeps it alive as
    // long as this object may hand it out.
    FakePrintDaten(FakeValues values, std::string fileName, plugin2::iface::IControlData* control)
        : values_(std::move(values)), fileName_(std::move(fileName)), control_(control) {}

    // Looks up by path alone and ignores the indices. A missing path and an empty value both give
    // an empty string; findeWert tells them apart.
    std::string getWert(const IPrintIdentifier& id) const override {
        const auto it = values_.find(id.getPfad());
        return it == values_.end() ? std::string() : it->second;
    }
    // The caller takes ownership of the raw pointer, unlike createIteratorAb, which hands out a
    // shared one.
    IPrintDatenIterator* createIterator() const override { return new FakeIterator(values_, values_.begin()); }
    std::string getIndizierterPfad(const IPrintIdentifier& id) const override { return id.getPfad(); }
    std::string getIndexFeldWert(const IPrintIdentifier& id) const override { return kennzahl(id); }
    // Every field counts as an amount with cents, the tax number and period included, in line with
    // the two decimals from getNachkommastellen.
    std::string getFeldtyp(const IPrintIdentifier&) const override { return "GeldBetragMitCent"; }
    std::string getIndexFeldName(const IPrintIdentifier&) const override { return {}; }
    std::string getOberflaechenwert(const std::string&, const std::string& value) const override { return value; }
    std::string getSonderdruck(const IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const IPrintIdentifier&) const override { return {}; }
    std::int32_t getNachkommastellen(const IPrintIdentifier&) const override { return 2; }
    std::string getReferenzId(const IPrintIdentifier&) const override { return {}; }
    bool reserved12() const override { return false; }
    bool reserved13() const override { return false; }
    bool isA12DV() const override { return true; }
    bool hasKoluDaten() const override { return false; }
    plugin2::iface::IControlData* getAuftrag() const override { return control_; }
    plugin2::iface::IPrintParameter* getDruckParameter() const override { return nullptr; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    // Needs an exact path, not a prefix. The iterator starts at that value and runs on to the end
    // of the map, beyond the fields related to the path. When the path is missing, the caller's
    // iterator is left as it was.
    bool createIteratorAb(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const override {
        const auto it = values_.find(path);
        if (it == values_.end()) {
            return false;
        }
        iterator = std::make_shared<FakeIterator>(values_, it);
        return true;
    }
    bool findeWert(const std::string& path) const override { return values_.count(path) != 0; }
    bool getPfadName(const std::string&, std::string&) const override { return false; }
    std::int32_t getBlockIndex() const override { return 0; }
    std::int32_t getAnzahlBloecke() const override { return 1; }
    std::string getPdfDateiname() const override { return fileName_; }
    void setStatus(bool) override {}
    std::string getEindeutigenWert(const std::string&) const override { return {}; }

private:
    static std::string kennzahl(const IPrintIdentifier& id) {
        // Takes what follows the last "/Kz": ".../Pemo/Kz42" gives "42", ".../Pemo/Kz64_lfdJahr"
        // gives "64_lfdJahr", and ".../Pemo/Zeitraum" gives an empty string.
        const auto at = id.getPfad().rfind("/Kz");
        return at == std::string::npos ? std::string() : id.getPfad().substr(at + 3);
    }

    FakeValues values_;
    std::string fileName_;
    plugin2::iface::IControlData* control_;
};

// The hooks in the order the engine called them, for the test that looks at it.
inline std::vector<std::string>& hookRecord() {
    // One record is shared by the whole test program and outlives each single test. A test that
    // compares it has to clear it first, or it sees the hooks of earlier prints too.
    static std::vector<std::string> record;
    return record;
}

// Gives null when the lookup leaves the pointer unset, so callers check the result before they
// write.
inline FormatStateVariables* localStore(FormatState& state) {
    FormatStateVariables* local = nullptr;
    state.getVariables(kScopeLocal, local);
    return local;
}

class TestFixierung : public FormatFixationExternalClass {
public:
    void fixate(FormatState& state, BaseIntrusivePtr<BaseObject>, const SimplyTypedMap& parameters,
                SimplyTypedMap& exports) override {
        BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
        if (!getDataSetService(state, service)) {
            throw PrintException("kein Datenservice", "TestFixierung", 1);
        }
        // Recorded before the check for Abbruch, so a print that this field stops still shows that
        // the fixation was reached.
        hookRecord().push_back("fixate");
        BaseIntrusivePtr<DataField> field;
        // A test can make the fixation fail by putting a field named Abbruch into the block; its
        // value doesn't matter. Code 2 tells this from the missing data service, code 1.
        if (service->findDataField(kPemo + "Abbruch", field)) {
            throw PrintException("Abbruch verlangt", "TestFixierung", 2);
        }
        std::string prefix;
        parameters.getStringVariable("prefix.steuernummer", prefix);
        exportDataField(state, kPemo + "Steuernummer", exports, "export.steuernummer", false, prefix);
        static const std::map<std::string, std::string> months = {{"01", "Januar"}, {"02", "Februar"}};
        std::string period = "Kalenderjahr";
        // The field is read only after it was found. Only the two months in the map have names:
        // "02" gives "Februar 2023", while "03" or a missing period gives "Kalenderjahr 2023".
        if (service->findDataField(kPemo + "Zeitraum", field) && months.count(field->getWert()) != 0) {
            period = months.at(field->getWert());
        }
        exports.setStringVariable("export.anmeldungszeitraum", period + " 2023");
        exportDataField(state, kPemo + "Kz10", exports, "export.feld.kz10", true, "");
    }
    void fixationHook() override {}
};

class TestHerausgeber : public IteratorAttendant {
public:
    void configure() override {
        std::string mode;
        getConfigVariables().getStringVariable("exportModus", mode);
        hookRecord().push_back("configure " + getComponentName() + " " + mode);
    }
    // Puts the unformatted value into the local store. TestBegleiter writes the same variable, so
    // the attendant that runs last decides what is printed. The hook is recorded even when there
    // is no local store.
    void processDataField(FormatState& state, FormatTemplateInstanceAbstract*, DataField& field) override {
        hookRecord().push_back("publish " + field.getKennung().substr(kPemo.size()));
        if (FormatStateVariables* local = localStore(state)) {
            local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), field.getWert());
        }
    }
};

// Prints a value in cents with a decimal comma and grouped thousands.
inline std::string cents(const std::string& value) {
    // Pads to three digits, so that at least one stays before the comma: "5" becomes "005" and
    // prints as "0,05", and an empty value prints as "0,00".
    std::string digits = value.size() < 3 ? std::string(3 - value.size(), '0') + value : value;
    std::string whole = digits.substr(0, digits.size() - 2);
    // Works from the right, so points already inserted don't shift the positions still to come.
    // "1234567" has the whole part "12345", gets a point at 2 and prints as "12.345,67". Stopping
    // above 0 keeps "123" from starting with a point.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
        whole.insert(static_cast<std::size_t>(at), ".");
    }
    return whole + "," + digits.substr(digits.size() - 2);
}

class TestBegleiter : public IteratorAttendant {
public:
    // Raises a flag in the local store that processDataField reads to recognise the first field of
    // the iteration.
    void beginIteration(FormatState& state) override {
        hookRecord().push_back("beginIteration");
        if (FormatStateVariables* local = localStore(state)) {
            local->setIntVariable("setzeAbstandVorErstemFeld", 1);
        }
    }
    void processDataField(FormatState& state, FormatTemplateInstanceAbstract*, DataField& field) override {
        FormatStateVariables* local = localStore(state);
        if (local == nullptr) {
            return;
        }
        int first = 0;
        // Without the flag in the store, first stays 0 and the field is treated as a later one.
        if (local->getIntVariable("setzeAbstandVorErstemFeld", first) && first == 1) {
            local->setStringVariable("haru.platzDavor", "2");
            FormatStateVariables* update = nullptr;
            // The flag is cleared through the store obtained for update, while the spacing goes
            // into local. A field that then reads 0 gets neither the spacing nor the mark in the
            // record.
            if (state.getVariablesForUpdate(kScopeLocal, update)) {
                update->setIntVariable("setzeAbstandVorErstemFeld", 0);
            }
        }
        // The variable first still holds the value read above; only the stored flag was reset. So
        // the field that got the spacing is the one recorded with " erstes".
        hookRecord().push_back("format " + field.getKennung().substr(kPemo.size()) + (first == 1 ? " erstes" : ""));
        // Kz 49 is the exception: its value is printed as it stands and the two Kz variables are
        // not set for it. A field without a Kennzahl is formatted as an amount but sets only the
        // field value.
        const std::string printed = field.getKennzahl() == "49" ? field.getWert() : cents(field.getWert());
        local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), printed);
        if (field.hasKennzahl() && field.getKennzahl() != "49") {
            local->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
            local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), printed);
        }
    }
    void endIteration(FormatState&) override { hookRecord().push_back("endIteration"); }
};

class TestIstVorschau : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state) override {
        FormatStateVariables* global = nullptr;
        int mode = 0;
        // Without a global store or a print mode in it the answer is false, so a print counts as a
        // preview only when the mode says so.
        return state.getVariables(kScopeGlobal, global) &&
               global->getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), mode) && mode == kPrintModePreview;
    }
};

// Has to run before the factory is asked for one of these names. Each name equals its class's
// name, and TestFixierung also uses its own in its exceptions.
inline void registerTestClasses(ObjectFactory& factory) {
    factory.registerClass<TestFixierung>("TestFixierung");
    factory.registerClass<TestHerausgeber>("TestHerausgeber");
    factory.registerClass<TestBegleiter>("TestBegleiter");
    factory.registerClass<TestIstVorschau>("TestIstVorschau");
}

}  // namespace tarq::print2::enginetest
