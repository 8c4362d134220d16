// Reads a print template from its XML text (UTF-8) into the engine's model and
// checks what the engine relies on: the known root, layout classes, fonts,
// numbers and print ranges, and that every layout reference names a layout.
#pragma once

#include <string>

#include "host/print/PrintTemplate.h"

namespace tarq::print2::engine {

// Throws TemplateError with a German message saying what is wrong. Needs an
// initialised Xerces-C; a document type declaration is refused.
PrintTemplate parseTemplate(const std::string& xml);

// The base-14 fonts that can print WinAnsi texts (Symbol and ZapfDingbats cannot).
bool isWinAnsiFont(const std::string& name);

}  // namespace tarq::print2::engine
