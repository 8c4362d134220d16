// The check procedures of the VAT identification numbers of the member states, one
// class per country (Greece under "EL"; Great Britain and Northern Ireland share one
// class under "GB" and "XI"). Each validate() takes the text after the prefix.
#pragma once

#include <string>
#include <utility>

#include "runtime/verifiers/ustid/IUstIdNrValidator.h"

namespace mirtakrules_51_0 {

// A country whose code is fixed by its class.
template <char First, char Second>
class LandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    std::string getLaendercode() const final { return {First, Second}; }
};

#define MIRTAK_USTID_LAND(Klasse, First, Second)                  \
    class Klasse final : public LandValidator<First, Second> {    \
    public:                                                       \
        bool validate(const std::string& rest) const override;    \
    }

MIRTAK_USTID_LAND(AustriaValidator, 'A', 'T');
MIRTAK_USTID_LAND(BelgienValidator, 'B', 'E');
MIRTAK_USTID_LAND(BulgarienValidator, 'B', 'G');
MIRTAK_USTID_LAND(DaenemarkValidator, 'D', 'K');
MIRTAK_USTID_LAND(EstlandValidator, 'E', 'E');
MIRTAK_USTID_LAND(FinnlandValidator, 'F', 'I');
MIRTAK_USTID_LAND(FrankreichValidator, 'F', 'R');
MIRTAK_USTID_LAND(GriechenlandValidator, 'E', 'L');
MIRTAK_USTID_LAND(IrlandValidator, 'I', 'E');
MIRTAK_USTID_LAND(ItalienValidator, 'I', 'T');
MIRTAK_USTID_LAND(KroatienValidator, 'H', 'R');
MIRTAK_USTID_LAND(LettlandValidator, 'L', 'V');
MIRTAK_USTID_LAND(LitauenValidator, 'L', 'T');
MIRTAK_USTID_LAND(LuxemburgValidator, 'L', 'U');
MIRTAK_USTID_LAND(MaltaValidator, 'M', 'T');
MIRTAK_USTID_LAND(NiederlandeValidator, 'N', 'L');
MIRTAK_USTID_LAND(PolenValidator, 'P', 'L');
MIRTAK_USTID_LAND(PortugalValidator, 'P', 'T');
MIRTAK_USTID_LAND(RumaenienValidator, 'R', 'O');
MIRTAK_USTID_LAND(SchwedenValidator, 'S', 'E');
MIRTAK_USTID_LAND(SlowakeiValidator, 'S', 'K');
MIRTAK_USTID_LAND(SlowenienValidator, 'S', 'I');
MIRTAK_USTID_LAND(SpanienValidator, 'E', 'S');
MIRTAK_USTID_LAND(TschechienValidator, 'C', 'Z');
MIRTAK_USTID_LAND(UngarnValidator, 'H', 'U');
MIRTAK_USTID_LAND(ZypernValidator, 'C', 'Y');

#undef MIRTAK_USTID_LAND

// "GB" and "XI": one procedure, the code given at construction.
class BritannienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit BritannienValidator(std::string laendercode) : laendercode(std::move(laendercode)) {}
    bool validate(const std::string& rest) const override;
    std::string getLaendercode() const override { return laendercode; }

    const std::string laendercode;
};

// The registry's "DE" refuses a leading 0; the business-id check admits it.
class DeutschlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit DeutschlandValidator(bool allowLeadingZero) : allowLeadingZero(allowLeadingZero) {}
    bool validate(const std::string& rest) const override;
    std::string getLaendercode() const override { return "DE"; }

    const bool allowLeadingZero;
};

}  // namespace mirtakrules_51_0
