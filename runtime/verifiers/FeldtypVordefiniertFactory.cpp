/*
 * Maps the name of a predefined field type to its verifier through a constant table that pairs
 * each name with a function pointer. A request goes through getInstance to getVerifier, which
 * searches the table and calls the matching entry, and only that call reaches the verifier class.
 * A new type needs its name constant, its verifier class, a table row and a matching array size.
 */
#include "runtime/verifiers/FeldtypVordefiniertFactory.h"

#include <array>
#include <stdexcept>

#include "runtime/verifiers/BICVerifier.h"
#include "runtime/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "runtime/verifiers/BundessteuernummerVerifier.h"
#include "runtime/verifiers/DatumMMJJVerifier.h"
#include "runtime/verifiers/DatumTTMMJJVerifier.h"
#include "runtime/verifiers/DeutscheUStIdNrVerifier.h"
#include "runtime/verifiers/EMailVerifier.h"
#include "runtime/verifiers/EWAzVerifier.h"
#include "runtime/verifiers/IBANVerifier.h"
#include "runtime/verifiers/IBANinternationalVerifier.h"
#include "runtime/verifiers/IdNrVerifier.h"
#include "runtime/verifiers/LaenderkuerzelVerifier.h"
#include "runtime/verifiers/SteuernummerVerifier.h"
#include "runtime/verifiers/StrafAzVerifier.h"
#include "runtime/verifiers/UStIdNrVerifier.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/WIdNrUVerifier.h"
#include "runtime/verifiers/WIdNrVerifier.h"

namespace mirtakrules_51_0 {

namespace {

// The verifiers' getInstance functions return their own class, and pointers to such functions do
// not convert to one common type. This wrapper does the upcast in its return statement, so every
// row can hold the same pointer type.
template <class Verifier>
const IFeldtypVordefiniert& instanz() {
    return Verifier::getInstance();
}

struct Eintrag {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
};

// Each verifier's own getInstance makes it behind its one-time initialisation, so
// a type that no field uses costs nothing.
constexpr std::array<Eintrag, 17> verifierTabelle{{
    {feldtyp::BIC, &instanz<BICVerifier>},
    {feldtyp::Bundesfinanzamtsnummer, &instanz<BundesfinanzamtsnummerVerifier>},
    {feldtyp::Bundessteuernummer, &instanz<BundessteuernummerVerifier>},
    {feldtyp::DatumMMJJ, &instanz<DatumMMJJVerifier>},
    {feldtyp::DatumTTMMJJ, &instanz<DatumTTMMJJVerifier>},
    {feldtyp::DeutscheUStIdNr, &instanz<DeutscheUStIdNrVerifier>},
    {feldtyp::EMail, &instanz<EMailVerifier>},
    {feldtyp::EinheitswertAktenzeichen, &instanz<EWAzVerifier>},
    {feldtyp::IBAN, &instanz<IBANVerifier>},
    {feldtyp::IBANinternational, &instanz<IBANinternationalVerifier>},
    {feldtyp::IDNr, &instanz<IdNrVerifier>},
    {feldtyp::Laenderkuerzel, &instanz<LaenderkuerzelVerifier>},
    {feldtyp::Steuernummer, &instanz<SteuernummerVerifier>},
    {feldtyp::StrafAktenzeichen, &instanz<StrafAzVerifier>},
    {feldtyp::UStIdNr, &instanz<UStIdNrVerifier>},
    {feldtyp::WirtschaftsIdentifikationsnummer, &instanz<WIdNrVerifier>},
    {feldtyp::WirtschaftsIdentifikationsnummerU, &instanz<WIdNrUVerifier>},
}};

}  // namespace

// A function-local static is initialised once even when several threads make the first call.
const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(std::string_view typName) const {
    // A linear search that compares length and bytes, so case matters: "IBAN" finds its row,
    // "iban" falls through to the exception.
    for (const Eintrag& e : verifierTabelle) {
        if (e.name == typName) {
            return e.verifier();
        }
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace mirtakrules_51_0
