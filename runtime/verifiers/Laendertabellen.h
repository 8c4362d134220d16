// Constant tables about the German federal states: the state abbreviations
// (Länderkürzel) with the state numbers that assessed-value file references begin
// with, and the tax-office numbers known for each two-digit Bundeslandnummer.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace mirtakrules_51_0 {

inline constexpr std::string_view kLaenderkuerzelNW = "NW";
inline constexpr std::string_view kLaenderkuerzelSH = "SH";

// Länderkürzel to Landnummer, sixteen entries.
const std::map<std::string, int>& landnummern();

// The known tax offices of a Bundeslandnummer; the empty set for a number without a row.
const std::set<int>& getFinanzamtsnummern(int bundeslandnummer);

// The first abbreviation in key order whose state number is `landnummer`; empty if none.
std::string findeLaenderkuerzel(int landnummer);

// Builds one row of the tax-office table; throws std::invalid_argument for a number
// without a row.
std::set<int> erzeugeFinanzamtsnummern(int bundeslandnummer);

}  // namespace mirtakrules_51_0
