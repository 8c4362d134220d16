// Printed texts of key fields: the legal form of a business and the religion of a
// taxpayer (whose texts changed in 2012), with the companion field that holds a
// free-text religion.
#pragma once

#include <string>

namespace tarq::pemo {

inline constexpr const char* kSchluesselUnbekannt = "Schlüssel unbekannt";

// The legal-form text of a field value; "Schlüssel unbekannt" for any other value.
std::string rechtsformText(const std::string& wert);

// The religion text of a two-character key for the tax year; for the key "10"
// `freieReligion` (the companion field's value, when found) stands in, else
// the era's word for "other".
std::string religionText(const std::string& schluessel, int jahr, const std::string* freieReligion);

// The last path segment of the companion field of a free-text religion, or an
// empty text when the field `segment` has none.
std::string religionBegleitfeld(const std::string& segment);

}  // namespace tarq::pemo
