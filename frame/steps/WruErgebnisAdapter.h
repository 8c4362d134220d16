// The plug-in's collector of a validation run's findings: every error and hint of
// the rules becomes an entry of the host's result collector, filled with the
// block's ticket and the field's position, and is counted for the bridge.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/control/IErgebnis.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}
namespace tarq::plugin2::iface {
class IControlData;
class IResultCollector;
class IResultEntry;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

class WRUDaten;
class WRUErklDaten;

class WruErgebnisAdapter : public mirtakrules_51_0::IErgebnis {
public:
    // The error id that test cases do not report.
    static constexpr const char* kTestIdNummer = "testIDNummer";

    // Nothing is owned; `meta` may be null (no path form, form lines or index fields).
    WruErgebnisAdapter(const plugin2::iface::IControlData& controlData, const WRUDaten& daten,
                       const mirtakrules_51_0::IMetaDatenartVZApp* meta, plugin2::iface::IResultCollector& results);

    // Informational findings are dropped.
    void addInfo(const std::string& regel, const std::string& fehlerId, const mirtakrules_51_0::IIdentifier& feld,
                 const std::string& text) override;
    void addHinweis(const std::string& regel, const std::string& fehlerId, const mirtakrules_51_0::IIdentifier& feld,
                    const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, const mirtakrules_51_0::IIdentifier& feld,
                   const std::string& text) override;
    std::int32_t getAnzahlFehler() const override { return static_cast<std::int32_t>(anzahlFehler_); }

    std::uint32_t getAnzahlHinweise() const { return anzahlHinweise_; }

private:
    void fill(plugin2::iface::IResultEntry& entry, const std::string& regel, const std::string& fehlerId,
              const mirtakrules_51_0::IIdentifier& feld, const std::string& text) const;

    bool pfadForm_;
    bool testfall_;
    const WRUDaten& daten_;
    plugin2::iface::IResultCollector& results_;
    std::uint32_t anzahlHinweise_ = 0;
    std::uint32_t anzahlFehler_ = 0;
    const mirtakrules_51_0::IMetaDatenartVZApp* meta_;
    // The block data as a tax-case block, which gives private numbers; else null.
    const WRUErklDaten* erklDaten_;
};

}  // namespace tarq::wru2
