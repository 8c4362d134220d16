// The country tables of the IBAN verifiers and the MOD 97-10 check of the check digits,
// shared by the national and the international IBAN verifier.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/RegexPattern.h"

namespace mirtakrules_51_0::detail {

// A table of countries with the compiled pattern of a complete IBAN of each.
enum class IbanTabelle { Zahlungsraum, Europa, Uebrige };

// The compiled pattern of `code` in `tabelle`, or null when the table has no such row.
// Exact, case-sensitive lookup.
const RegexPattern* findeIbanMuster(IbanTabelle tabelle, std::string_view code);

// ISO 7064 MOD 97-10 as ISO 13616 applies it: the value rotated by four characters,
// letters as 10 to 35, must leave a remainder of 1.
bool ibanPruefzifferGueltig(const std::string& value);

// A German IBAN whose account number (characters 13 to 22) is all zeros.
bool istDeutschesNullkonto(const std::string& code, const std::string& value);

}  // namespace mirtakrules_51_0::detail
