// The engine's data fields: a data item (a value with named, typed properties
// that the engine derives from the block and its metadata) and the data-field
// view of an item that hooks and formatters ask about the field being printed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/BaseObject.h"
#include "host/IPrintDaten.h"
#include "host/IPrintIdentifier.h"

namespace tarq::print2 {

inline constexpr int kPropertyText = 1;
inline constexpr int kPropertyInt = 2;
inline constexpr int kPropertyUnsigned = 3;

struct DataItemProperty {
    std::string name;
    int type = kPropertyText;  // kPropertyText, kPropertyInt or kPropertyUnsigned
    std::string text;
    int intValue = 0;
    std::uint32_t unsignedValue = 0;
};

// What an item describes, for messages.
class DataDescription {
public:
    explicit DataDescription(std::string name = {}) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// Walks an item's properties in the order they were added; the item must outlive it.
class DataItemPropertyIterator {
public:
    explicit DataItemPropertyIterator(const std::vector<DataItemProperty>& properties)
        : position_(properties.begin()), end_(properties.end()) {}
    bool hasNext() const { return position_ != end_; }
    // Only while hasNext().
    const DataItemProperty& next() { return *position_++; }

private:
    std::vector<DataItemProperty>::const_iterator position_;
    std::vector<DataItemProperty>::const_iterator end_;
};

class DataItem : public BaseObject {
public:
    DataItem(std::string value, DataDescription description)
        : value_(std::move(value)), description_(std::move(description)) {}

    std::string dump() const override { return "DataItem " + description_.getName(); }

    const std::string& getWert() const { return value_; }
    const DataDescription& getDataDescription() const { return description_; }
    DataItemPropertyIterator getPropertyIterator() const { return DataItemPropertyIterator(properties_); }
    // The property of that name; null when the item has none.
    const DataItemProperty* findProperty(const std::string& name) const {
        for (const auto& property : properties_) {
            if (property.name == name) {
                return &property;
            }
        }
        return nullptr;
    }
    // A text property (a number property as its decimal text); false when absent.
    bool getProperty(const std::string& name, std::string& value) const {
        const DataItemProperty* property = findProperty(name);
        if (property == nullptr) {
            return false;
        }
        value = property->type == kPropertyInt        ? std::to_string(property->intValue)
                : property->type == kPropertyUnsigned ? std::to_string(property->unsignedValue)
                                                      : property->text;
        return true;
    }

    // A later property of the same name replaces the earlier one in place.
    void setProperty(const std::string& name, const std::string& text) { put({name, kPropertyText, text, 0, 0}); }
    void setIntProperty(const std::string& name, int value) { put({name, kPropertyInt, {}, value, 0}); }
    void setUnsignedProperty(const std::string& name, std::uint32_t value) {
        put({name, kPropertyUnsigned, {}, 0, value});
    }

private:
    void put(DataItemProperty property) {
        for (auto& existing : properties_) {
            if (existing.name == property.name) {
                existing = std::move(property);
                return;
            }
        }
        properties_.push_back(std::move(property));
    }

    std::string value_;
    DataDescription description_;
    std::vector<DataItemProperty> properties_;
};

// The questions about a field, in the order hooks and formatters rely on.
class DataField : public BaseObject {
public:
    virtual std::string getKennung() const = 0;
    virtual std::string getWert() const = 0;
    virtual std::string getZahlenformat() const = 0;
    virtual std::string getSachbereich() const = 0;
    virtual std::string getKennzahl() const = 0;
    virtual int getNachkommastellen() const = 0;
    virtual std::string getDatumsformat() const = 0;
    virtual bool hasSachbereich() const = 0;
    virtual bool hasKennzahl() const = 0;
    virtual bool hasKoluMarkierung() const = 0;
    virtual std::string getVordefinierterTyp() const = 0;
    virtual std::string getFeldformat() const = 0;
};

// The property names of the items the engine builds for payload fields, and how
// it builds one from the block's print view.
class DataItemSetTARQData2 {
public:
    static const std::string& getPropertyFeldkennung() {
        static const std::string n = "feldkennung";
        return n;
    }
    static const std::string& getPropertyKennzahl() {
        static const std::string n = "kennzahl";
        return n;
    }
    static const std::string& getPropertyKennzahl_ignoriert() {
        static const std::string n = "kennzahl_ignoriert";
        return n;
    }
    static const std::string& getPropertyLfdnr_vordruck() {
        static const std::string n = "lfdnr_vordruck";
        return n;
    }
    static const std::string& getPropertyMzi() {
        static const std::string n = "mzi";
        return n;
    }
    static const std::string& getPropertySachbereich() {
        static const std::string n = "sachbereich";
        return n;
    }
    static const std::string& getPropertySonderdruck() {
        static const std::string n = "sonderdruck";
        return n;
    }
    static const std::string& getPropertyUntersachbereich() {
        static const std::string n = "untersachbereich";
        return n;
    }
    static const std::string& getPropertyWert() {
        static const std::string n = "wert";
        return n;
    }
    static const std::string& getPropertyWertlaenge() {
        static const std::string n = "wertlaenge";
        return n;
    }
    static const std::string& getPropertyFormat() {
        static const std::string n = "format";
        return n;
    }
    static const std::string& getPropertyAnzahlnachkommastellen() {
        static const std::string n = "anzahlnachkommastellen";
        return n;
    }
    // A prefix: the item has "index.1", "index.2" ... for the occurrence indices.
    static const std::string& getPropertyIndex() {
        static const std::string n = "index.";
        return n;
    }
    static const std::string& getPropertyFeldformat() {
        static const std::string n = "feldformat";
        return n;
    }
    static const std::string& getPropertyReferenzId() {
        static const std::string n = "referenzid";
        return n;
    }

    // The item of one value of the block: identifier and value, the field's
    // metadata as the print view answers it, its indices and its receipt reference.
    static BaseIntrusivePtr<DataItem> createDataItem(const plugin2::iface::IPrintDaten& daten,
                                                     const plugin2::iface::IPrintIdentifier& id,
                                                     const std::string& value) {
        BaseIntrusivePtr<DataItem> item(new DataItem(value, DataDescription(id.getPfad())));
        item->setProperty(getPropertyFeldkennung(), id.getPfad());
        const std::string sachbereich = daten.getIndexFeldName(id);
        if (!sachbereich.empty()) {
            item->setProperty(getPropertySachbereich(), sachbereich);
        }
        const std::string kennzahl = daten.getIndexFeldWert(id);
        if (!kennzahl.empty()) {
            item->setProperty(getPropertyKennzahl(), kennzahl);
        }
        item->setProperty(getPropertySonderdruck(), daten.getSonderdruck(id));
        item->setIntProperty(getPropertyUntersachbereich(), id.getUsb());
        item->setProperty(getPropertyWert(), value);
        item->setUnsignedProperty(getPropertyWertlaenge(), static_cast<std::uint32_t>(value.size()));
        item->setProperty(getPropertyFormat(), daten.getFormat(id));
        item->setIntProperty(getPropertyAnzahlnachkommastellen(), daten.getNachkommastellen(id));
        const auto& indices = id.getIndizes();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            item->setIntProperty(getPropertyIndex() + std::to_string(i + 1), indices[i]);
        }
        item->setProperty(getPropertyFeldformat(), daten.getFeldtyp(id));
        const std::string referenz = daten.getReferenzId(id);
        if (!referenz.empty()) {
            item->setProperty(getPropertyReferenzId(), referenz);
        }
        return item;
    }

};

// A data field over a data item: its answers are the item's properties.
class DataItemDataField : public DataField {
public:
    explicit DataItemDataField(BaseIntrusivePtr<DataItem> item) : item_(std::move(item)) {}

    std::string dump() const override { return "DataItemDataField " + getKennung(); }

    const BaseIntrusivePtr<DataItem>& getDataItem() const { return item_; }

    std::string getKennung() const override { return text(DataItemSetTARQData2::getPropertyFeldkennung()); }
    std::string getWert() const override { return item_ ? item_->getWert() : std::string(); }
    std::string getZahlenformat() const override { return text(DataItemSetTARQData2::getPropertyFormat()); }
    std::string getSachbereich() const override { return text(DataItemSetTARQData2::getPropertySachbereich()); }
    std::string getKennzahl() const override { return text(DataItemSetTARQData2::getPropertyKennzahl()); }
    int getNachkommastellen() const override {
        const DataItemProperty* p =
            item_ ? item_->findProperty(DataItemSetTARQData2::getPropertyAnzahlnachkommastellen()) : nullptr;
        return p != nullptr && p->type == kPropertyInt ? p->intValue : 0;
    }
    std::string getDatumsformat() const override { return text(DataItemSetTARQData2::getPropertyFormat()); }
    bool hasSachbereich() const override { return has(DataItemSetTARQData2::getPropertySachbereich()); }
    bool hasKennzahl() const override { return has(DataItemSetTARQData2::getPropertyKennzahl()); }
    bool hasKoluMarkierung() const override { return has(DataItemSetTARQData2::getPropertyReferenzId()); }
    // The field format when it names a predefined type, else empty.
    std::string getVordefinierterTyp() const override {
        static const std::vector<std::string> builtIn = {
            "String", "Zahl", "Datum", "DatumBereich", "GeldBetragMitCent", "GeldBetragOhneCent",
            "Ja", "JaNein", "Enumeration", "NichtAbgeschlosseneEnumeration"};
        const std::string format = getFeldformat();
        for (const auto& name : builtIn) {
            if (name == format) {
                return {};
            }
        }
        return format;
    }
    std::string getFeldformat() const override { return text(DataItemSetTARQData2::getPropertyFeldformat()); }

private:
    std::string text(const std::string& property) const {
        std::string value;
        if (item_) {
            item_->getProperty(property, value);
        }
        return value;
    }
    bool has(const std::string& property) const { return item_ && item_->findProperty(property) != nullptr; }

    BaseIntrusivePtr<DataItem> item_;
};

// Makes the data field of an item; the attendants hold one.
class DataItemDataFieldFactory {
public:
    BaseIntrusivePtr<DataItemDataField> create(BaseIntrusivePtr<DataItem> item) const {
        return BaseIntrusivePtr<DataItemDataField>(new DataItemDataField(std::move(item)));
    }
};

}  // namespace tarq::print2
