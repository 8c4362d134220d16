/*
 * Checks a VAT identification number in stages and returns the id of the first stage that fails:
 * the rough shape, the length for its prefix, the characters allowed for the country, and last the
 * country's own procedure. The registry picks that procedure by the two-letter prefix, and the
 * procedure gets only the part after the prefix.
 */
#include "runtime/verifiers/UStIdNrVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/ustid/UstIdNrValidatorRegistry.h"

namespace mirtakrules_51_0 {

namespace {

constexpr std::size_t kPraefix = 2;
constexpr std::size_t kLaengeDE = 9;
constexpr std::size_t kMindestens = 5;
constexpr std::size_t kHoechstens = 12;

}  // namespace

const UStIdNrVerifier& UStIdNrVerifier::getInstance() {
    static const UStIdNrVerifier instance;
    return instance;
}

int UStIdNrVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern mitZeichen = RegexPattern::compile(R"([A-Z]{2}[a-zA-Z0-9\+\*]*)", 0);
    static const RegexPattern ohneZeichen = RegexPattern::compile("[A-Z]{2}[a-zA-Z0-9]*", 0);
    if (!RegexMatcher(value, mitZeichen).matchesAll()) {
        return fehlerid::UStIdNrForm;
    }
    const std::string prefix = value.substr(0, kPraefix);
    const std::string rest = value.substr(kPraefix);
    if (prefix == "DE") {
        // German numbers have one exact length and their own id: "DE12345678" has eight characters
        // after the prefix and gives 902, while "AT1234" has four and gives 903.
        if (rest.size() != kLaengeDE) {
            return fehlerid::UStIdNrLaengeDE;
        }
    } else if (rest.size() < kMindestens) {
        return fehlerid::UStIdNrZuKurz;
    } else if (rest.size() > kHoechstens) {
        return fehlerid::UStIdNrZuLang;
    }
    const IUstIdNrValidator* validator =
        UstIdNrValidatorRegistry::getInstance().getValidator(prefix);
    // '+' and '*' belong to the Dutch numbers only.
    if (prefix != "NL" && !RegexMatcher(value, ohneZeichen).matchesAll()) {
        return fehlerid::UStIdNrUngueltig;
    }
    // A prefix without a validator ends in 905, the same as a failed procedure.
    return validator != nullptr && validator->validate(rest) ? fehlerid::Gueltig
                                                             : fehlerid::UStIdNrUngueltig;
}

}  // namespace mirtakrules_51_0
