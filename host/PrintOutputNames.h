// Names the engine gives its own variables (the field-output variables that the
// template prints, the print mode) and its helper for splitting parameter lists.
// The field variables are the names a template prints a field with: the formatted
// value replaces the raw "feld.wert" that a property publisher may have set, and the
// field text is the label the form data gives a field.
#pragma once

#include <string>
#include <vector>

namespace tarq::print2 {

// Values of the print-mode variable.
inline constexpr int kPrintModePreview = 1;
inline constexpr int kPrintModeLive = 2;
inline constexpr int kPrintModeDebug = 3;

inline const std::string& getTARQPRINT2_CONTEXT_PRINT_MODE() {
    static const std::string name = "tarqprint.context.druckmodus";
    return name;
}
inline const std::string& getPrintOutput_VAR_FIELD_SBKEY() {
    static const std::string name = "feld.sbschluessel";
    return name;
}
inline const std::string& getPrintOutput_VAR_FIELD_SB() {
    static const std::string name = "feld.sb";
    return name;
}
inline const std::string& getPrintOutput_VAR_FIELD_KOLUMARKIERUNG() {
    static const std::string name = "feld.kolumarkierung";
    return name;
}
inline const std::string& getPrintOutput_VAR_FIELD_VALUE() {
    static const std::string name = "feld.wert";
    return name;
}
inline const std::string& getPrintOutput_VAR_FIELD_KZ() {
    static const std::string name = "feld.kz";
    return name;
}
inline const std::string& getPrintOutput_VAR_FIELD_KZVALUE() {
    static const std::string name = "feld.kzwert";
    return name;
}
inline const std::string& getPrintOutput_FIELD_TEXT() {
    static const std::string name = "feldtext";
    return name;
}

// Splits at every separator; pieces are not trimmed, so two separators in a row
// give an empty piece. An empty text gives no piece.
inline void PrintUtil_splitStringX(const std::string& text, char separator, std::vector<std::string>& pieces) {
    pieces.clear();
    if (text.empty()) {
        return;
    }
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return;
        }
        start = end + 1;
    }
}

}  // namespace tarq::print2
