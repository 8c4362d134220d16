// One validation run of a few generated rules over a payload fragment, as the
// validation step runs it: the data type's real metadata and formal check, the
// test date from the host settings, and the findings as the host collects them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/WruValidator.h"
#include "generated/Meta_tarq_pemo_2023.h"
#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostObject.h"
#include "runtime/control/IValidatorIntern.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/core/IterationState.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace tarq_pemo_2023::test {

using Befund = tarq::plugin2::standin::CollectedResult;
using Regel = std::function<void(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController&,
                                 const std::vector<std::int32_t>&)>;

// A value at index 1 on every level of its path.
struct Wert {
    std::string pfad;
    std::string text;
};

// A block whose indexed path of one field cannot be read: resolving a message
// placeholder that names it raises a run-time error inside the rule.
class Block : public tarq::wru2::WRUDaten {
public:
    Block() : WRUDaten("") { setNutzdatenTicket("T1"); }
    std::string getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const override {
        if (feld != nullptr && feld->getPfad() == unlesbarerPfad) {
            throw std::runtime_error("Pfad nicht lesbar");
        }
        return WRUDaten::getIndizierterPfad(feld);
    }
    std::string unlesbarerPfad;
};

// Runs the given rules in their order whatever the rule kind: choosing the rules
// of a kind is the dispatchers' business.
class RegelValidator : public mirtakrules_51_0::IWRValidator, public mirtakrules_51_0::IValidatorIntern {
public:
    explicit RegelValidator(std::vector<Regel> regeln) : regeln_(std::move(regeln)) {}

    void checkAll(mirtakrules_51_0::IDaten& daten, const mirtakrules_51_0::ApplikationsBedingungen& bedingungen,
                  mirtakrules_51_0::IErgebnis& ergebnis, const mirtakrules_51_0::ValidierungsModus& modus,
                  mirtakrules_51_0::ILogger& logger) override {
        mirtakrules_51_0::ValidationCommand kommando(*this, modus, *meta().getMetaDataValidierung(), &logger);
        kommando.execute(daten, bedingungen, ergebnis);
    }
    mirtakrules_51_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override { return &meta(); }
    boost::any getWert(const std::string& schluessel) override { return meta().getWert(schluessel); }

    void init(mirtakrules_51_0::RuntimeController&) override {}
    void runRules(mirtakrules_51_0::RuntimeController& controller, const mirtakrules_51_0::ValidierungsModus&) override {
        auto& c = dynamic_cast<mirtakrules_51_0::MainValidatorController&>(controller);
        for (const Regel& regel : regeln_) {
            regel(*this, c, {1});
        }
    }

private:
    static Meta_tarq_pemo_2023& meta() { return Meta_tarq_pemo_2023::instanz(); }
    std::vector<Regel> regeln_;
};

inline constexpr const char* kMaiTestdatum = "20230515093000";

// The findings of one run, formal ones included, in the order reported. The test
// date is the host setting's text, YYYYMMDDhhmmss; resolving a message placeholder
// that names `unlesbarerPfad` fails.
inline std::vector<Befund> fuehreAus(const std::vector<Regel>& regeln, const std::vector<Wert>& werte,
                                     const std::string& testDatum = kMaiTestdatum,
                                     const std::string& unlesbarerPfad = "") {
    Block block;
    block.unlesbarerPfad = unlesbarerPfad;
    for (const Wert& w : werte) {
        const auto ebenen = static_cast<std::size_t>(std::count(w.pfad.begin(), w.pfad.end(), '/'));
        block.insertWert(tarq::wru2::WRUIdentifier(w.pfad, std::vector<std::int32_t>(ebenen, 1)), w.text);
    }
    tarq::plugin2::standin::HostObject host;
    host.settings().texts["tarq.wru.testdatum"] = testDatum;
    tarq::plugin2::standin::ControlData control;
    tarq::plugin2::standin::CollectingResultCollector ergebnis;
    RegelValidator validator(regeln);
    tarq::wru2::WruValidator schritt(&validator, false);
    const tarq::wru2::ProcessingContext kontext(&host, nullptr);
    schritt.run(control, block, kontext, ergebnis);
    return ergebnis.results();
}

// One line per finding, for failure messages.
inline std::string alsText(const std::vector<Befund>& befunde) {
    std::string text;
    for (const Befund& b : befunde) text += "\n  " + b.regelPfad + " " + b.fehlerId + " " + b.feld + ": " + b.text;
    return text;
}

inline bool istFormal(const Befund& b) { return b.regelPfad == "formalePruefung"; }

// The error ids of the rules' own findings, the formal check's left out.
inline std::set<std::string> regelIds(const std::vector<Befund>& befunde) {
    std::set<std::string> ids;
    for (const Befund& b : befunde) {
        if (!istFormal(b)) ids.insert(b.fehlerId);
    }
    return ids;
}

}  // namespace tarq_pemo_2023::test
