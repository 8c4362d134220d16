// The payload reader's own findings: recoverable structural faults that it appends
// to the caller's error list as (code, text) while it goes on reading.
#pragma once

namespace mirtakrules_51_0 {

struct QXMLReaderFehler {
    const char* code;  // as the constant names it; the list gets it with a lower-case first letter
    const char* text;
};

inline constexpr QXMLReaderFehler kVersionNotSet = {"VersionNotSet",
                                                    "The version information for the model is not set."};
inline constexpr QXMLReaderFehler kInvalidAttributesPresent = {
    "InvalidAttributesPresent", "There are XML elements with additional invalid attributes."};
inline constexpr QXMLReaderFehler kAnhaengeVersionNotSet = {
    "AnhaengeVersionNotSet", "The version for the root group 'Anhaenge' is not set."};

}  // namespace mirtakrules_51_0
