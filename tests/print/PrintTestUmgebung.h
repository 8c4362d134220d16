// What the print-class tests share: a validator that only answers the data
// type's metadata, print parameters with a small table of conversions and tax
// offices, and an engine state over one block's print view.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <boost/any.hpp>

#include "generated/Meta_tarq_pemo_2023.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatState.h"
#include "host/IPrintParameter.h"
#include "runtime/control/IWRValidator.h"

namespace tarq::pemo::testing {

class MetaValidator : public mirtakrules_51_0::IWRValidator {
public:
    explicit MetaValidator(mirtakrules_51_0::IMetaDatenartVZApp* meta = &tarq_pemo_2023::Meta_tarq_pemo_2023::instanz())
        : meta_(meta) {}
    void checkAll(mirtakrules_51_0::IDaten&, const mirtakrules_51_0::ApplikationsBedingungen&,
                  mirtakrules_51_0::IErgebnis&, const mirtakrules_51_0::ValidierungsModus&,
                  mirtakrules_51_0::ILogger&) override {}
    mirtakrules_51_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override { return meta_; }
    boost::any getWert(const std::string&) override { return {}; }

private:
    mirtakrules_51_0::IMetaDatenartVZApp* meta_;
};

// Conversions by table: a text not in a table fails with 1.
class DruckParameter : public plugin2::iface::IPrintParameter {
public:
    std::map<std::string, std::string> steuernummern;
    std::map<std::string, std::pair<std::string, std::string>> finanzaemter;

    std::int32_t convertSteuernummer(const std::string& in, std::string& out) const override {
        const auto it = steuernummern.find(in);
        if (it == steuernummern.end()) {
            return 1;
        }
        out = it->second;
        return 0;
    }
    std::int32_t getFinanzamt(const std::string& number, std::string& name, std::string& street, std::string&,
                              std::string&, std::string&, bool) const override {
        const auto it = finanzaemter.find(number);
        if (it == finanzaemter.end()) {
            return 1;
        }
        name = it->second.first;
        street = it->second.second;
        return 0;
    }
    std::int32_t convertToBescheidEWAz(const std::string&, std::string&) const override { return 1; }
};

// The engine's state of one block's print: the data-set service over the view
// registered under its name. The view must outlive it.
class DruckZustand {
public:
    explicit DruckZustand(plugin2::iface::IPrintDaten* daten)
        : service(new print2::DataSetServiceTARQDataImpl(daten)) {
        state.registerService(print2::DataSetServiceTARQDataImpl::getDataSetServiceName(), service);
    }

    print2::FormatState state;
    print2::BaseIntrusivePtr<print2::DataSetServiceTARQDataImpl> service;
};

}  // namespace tarq::pemo::testing
