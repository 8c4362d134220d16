// Hands out the verifier of a predefined field type by its name: the one instance of
// the type's verifier class, made on the first request. The factory holds no state.
#pragma once

#include <string_view>

namespace mirtakrules_51_0 {

class IFeldtypVordefiniert;

class FeldtypVordefiniertFactory {
public:
    static const FeldtypVordefiniertFactory& getInstance();

    FeldtypVordefiniertFactory(const FeldtypVordefiniertFactory&) = delete;
    FeldtypVordefiniertFactory& operator=(const FeldtypVordefiniertFactory&) = delete;

    // The name must be one of the seventeen, byte for byte; any other throws
    // std::runtime_error "Ungueltiger Vordefinierter Typ". The caller does not own it.
    const IFeldtypVordefiniert& getVerifier(std::string_view typName) const;

private:
    FeldtypVordefiniertFactory() = default;
};

}  // namespace mirtakrules_51_0
