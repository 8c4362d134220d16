/*
 * Builds one table of check procedures and hands out pointers into it. The constructor fills the
 * map and the separate business-id validator, and getInstance() runs it at the first call. Lookups
 * change nothing, and the returned pointers stay owned by the registry, so callers must not delete
 * them.
 */
#include "runtime/verifiers/ustid/UstIdNrValidatorRegistry.h"

#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"

namespace mirtakrules_51_0 {

namespace {

// Passes the arguments on to the constructor of the concrete class and returns the object as a
// const interface pointer, the form in which the map stores it.
template <class Validator, class... Args>
std::unique_ptr<const IUstIdNrValidator> neu(Args&&... args) {
    return std::make_unique<const Validator>(std::forward<Args>(args)...);
}

}  // namespace

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
    // The keys repeat the codes that the validators report themselves, but nothing compares the
    // two. emplace keeps the first entry when a key comes twice, so a repeated code would be
    // dropped without a sign.
    validatoren_.emplace("AT", neu<AustriaValidator>());
    validatoren_.emplace("BE", neu<BelgienValidator>());
    // "GB" and "XI" get an object each, so that getLaendercode() returns the code under which the
    // validator was found.
    validatoren_.emplace("GB", neu<BritannienValidator>("GB"));
    validatoren_.emplace("BG", neu<BulgarienValidator>());
    validatoren_.emplace("DK", neu<DaenemarkValidator>());
    validatoren_.emplace("DE", neu<DeutschlandValidator>(false));
    validatoren_.emplace("EE", neu<EstlandValidator>());
    validatoren_.emplace("FI", neu<FinnlandValidator>());
    validatoren_.emplace("FR", neu<FrankreichValidator>());
    // Greece is found under "EL"; a lookup with "GR" gives null.
    validatoren_.emplace("EL", neu<GriechenlandValidator>());
    validatoren_.emplace("IE", neu<IrlandValidator>());
    validatoren_.emplace("IT", neu<ItalienValidator>());
    validatoren_.emplace("HR", neu<KroatienValidator>());
    validatoren_.emplace("LV", neu<LettlandValidator>());
    validatoren_.emplace("LT", neu<LitauenValidator>());
    validatoren_.emplace("LU", neu<LuxemburgValidator>());
    validatoren_.emplace("MT", neu<MaltaValidator>());
    validatoren_.emplace("NL", neu<NiederlandeValidator>());
    validatoren_.emplace("XI", neu<BritannienValidator>("XI"));
    validatoren_.emplace("PL", neu<PolenValidator>());
    validatoren_.emplace("PT", neu<PortugalValidator>());
    validatoren_.emplace("RO", neu<RumaenienValidator>());
    validatoren_.emplace("SE", neu<SchwedenValidator>());
    validatoren_.emplace("SK", neu<SlowakeiValidator>());
    validatoren_.emplace("SI", neu<SlowenienValidator>());
    validatoren_.emplace("ES", neu<SpanienValidator>());
    validatoren_.emplace("CZ", neu<TschechienValidator>());
    validatoren_.emplace("HU", neu<UngarnValidator>());
    validatoren_.emplace("CY", neu<ZypernValidator>());
    // Held outside the map because "DE" is already taken there by the stricter variant; size()
    // therefore does not count it.
    wIdNrValidator_ = neu<DeutschlandValidator>(true);
}

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    // The language runs this initialisation once even when several threads make the first call
    // together; the others wait for it.
    static const UstIdNrValidatorRegistry instance;
    return instance;
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(
    const std::string& laendercode) const {
    const auto found = validatoren_.find(laendercode);
    return found == validatoren_.end() ? nullptr : found->second.get();
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getWIdNrValidator() const {
    return wIdNrValidator_.get();
}

}  // namespace mirtakrules_51_0
