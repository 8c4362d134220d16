// The rules run time's view of the host's tax-number definition object for one
// validation run: the questions go to the host object, and the formatting and the
// check-digit procedure come back as snapshots that every call of their getter
// overwrites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/verifiers/IDefdatenSteuernummer.h"
#include "runtime/verifiers/IFormatierung.h"
#include "runtime/verifiers/IPruefziffernverfahrenDefinition.h"

namespace tarq::plugin2::iface {
class ISteuernummerDefinition;
}

namespace tarq::wru2 {

class FormatierungImpl : public mirtakrules_51_0::IFormatierung {
public:
    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    int getStellenZusatz() const override { return stellenZusatz; }
    int getStellenUnterscheidung() const override { return stellenUnterscheidung; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getTrenner3() const override { return trenner3; }

    std::int32_t stellenBezirk = 0;
    std::int32_t stellenFinanzamt = 0;
    std::int32_t stellenZusatz = 0;
    std::int32_t stellenUnterscheidung = 0;
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

class PruefziffernverfahrenDefinitionImpl : public mirtakrules_51_0::IPruefziffernverfahrenDefinition {
public:
    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }

    std::string name;
    std::vector<std::int32_t> faktoren;
    std::vector<std::int32_t> summanden;
};

class DefdatenSteuernummerImpl : public mirtakrules_51_0::IDefdatenSteuernummer {
public:
    // Not owned; std::invalid_argument for null (a run without definition data
    // passes no adapter at all).
    explicit DefdatenSteuernummerImpl(const plugin2::iface::ISteuernummerDefinition* host);

    // std::runtime_error when the host hands out no formatting or procedure object.
    const mirtakrules_51_0::IFormatierung& getFormatierung(int bundeslandnummer) const override;
    bool istGueltigeBundesfinanzamtsnummer(int bundesfinanzamtsnummer) const override;
    const mirtakrules_51_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        int bundeslandnummer, int bundesfinanzamtsnummer, int bezirksnummer) const override;
    std::string getLaenderkuerzel(int bundesfinanzamtsnummer) const override;
    const std::vector<std::string>& getNegativmuster(int bundeslandnummer) const override;
    bool istGueltigesLaenderkuerzel(const std::string& laenderkuerzel) const override;
    bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) const override;

private:
    const plugin2::iface::ISteuernummerDefinition* host_;
    // Snapshots: one adapter serves one run on one thread.
    mutable std::vector<std::string> negativmuster_;
    mutable FormatierungImpl formatierung_;
    mutable PruefziffernverfahrenDefinitionImpl pruefziffernverfahren_;
};

}  // namespace tarq::wru2
