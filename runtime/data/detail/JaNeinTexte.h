// The yes and no texts as the display settings give them: a setting of "null" (or
// no settings at all) means the format's own text stands.
#pragma once

#include "runtime/data/DarstellungsKonfiguration.h"

#include <string>

namespace mirtakrules_51_0::detail {

using JaNeinText = const std::string& (DarstellungsKonfiguration::*)() const;

inline bool istGesetzt(const DarstellungsKonfiguration* darstellung, JaNeinText text) {
    return darstellung != nullptr && (darstellung->*text)() != "null";
}

inline std::string angezeigterText(const DarstellungsKonfiguration* darstellung, JaNeinText text,
                                   const std::string& eigenerText) {
    return istGesetzt(darstellung, text) ? (darstellung->*text)() : eigenerText;
}

inline std::string angezeigterWahrWert(const DarstellungsKonfiguration* darstellung, const std::string& eigenerText) {
    return angezeigterText(darstellung, &DarstellungsKonfiguration::getWertWahr, eigenerText);
}

inline std::string angezeigterFalschWert(const DarstellungsKonfiguration* darstellung,
                                         const std::string& eigenerText) {
    return angezeigterText(darstellung, &DarstellungsKonfiguration::getWertFalsch, eigenerText);
}

}  // namespace mirtakrules_51_0::detail
