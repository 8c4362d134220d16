// The engine's data-set service of one block: the block's print view and the
// lookup of a data field by identifier. The engine registers it in the print
// state under its service name; print classes find it there.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/BaseObject.h"
#include "host/DataField.h"
#include "host/IPrintDaten.h"
#include "host/IPrintDatenIterator.h"

namespace tarq::print2 {

class DataSetServiceTARQDataImpl : public BaseObject {
public:
    // `printDaten` is not owned and may be null.
    explicit DataSetServiceTARQDataImpl(plugin2::iface::IPrintDaten* printDaten) : printDaten_(printDaten) {}

    static const std::string& getDataSetServiceName() {
        static const std::string name = "DataSetServiceTARQData";
        return name;
    }

    std::string dump() const override { return getDataSetServiceName(); }

    virtual plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }
    // A field the engine defines itself under the identifier, else the value at
    // the first occurrence of the identifier as a path of the block; false, and
    // `field` left alone, when neither exists.
    virtual bool findDataField(const std::string& identifier, BaseIntrusivePtr<DataField>& field) const {
        const auto own = ownFields_.find(identifier);
        if (own != ownFields_.end()) {
            field = own->second;
            return true;
        }
        std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
        if (printDaten_ == nullptr || !printDaten_->createIteratorAb(identifier, it) || !it || !it->hasNext() ||
            it->getIdentifier() == nullptr) {
            return false;
        }
        field = factory_.create(DataItemSetTARQData2::createDataItem(*printDaten_, *it->getIdentifier(),
                                                                     it->getWert()));
        return true;
    }

    // Engine side: a field of the engine's own under an identifier.
    void addDataField(const std::string& identifier, BaseIntrusivePtr<DataField> field) {
        ownFields_[identifier] = std::move(field);
    }

private:
    plugin2::iface::IPrintDaten* printDaten_;
    DataItemDataFieldFactory factory_;
    std::map<std::string, BaseIntrusivePtr<DataField>> ownFields_;
};

}  // namespace tarq::print2
