// The PDF file names of a request's blocks. The print road writes the files under
// these names and the pipeline's write-access check tries them beforehand, so both
// take them from here.
#pragma once

#include <string>

namespace tarq::wru2 {

// Whether a ticket can go into a file name without changing its folder: false
// for one holding "/", "\" or a control byte, and for "." and "..".
bool isFileNamePart(const std::string& ticket);

// With `bareName` (the PDF goes to the caller): the suffix, or
// "Uebertragungsprotokoll" when it is empty. Otherwise the pattern as a path
// ("/" becomes "\"); with `severalBlocks` every "%t" in it is replaced by the
// suffix, or, without "%t", "_" + suffix goes before the extension. The empty
// text when the suffix would become part of the name but is no file-name part
// (isFileNamePart).
std::string pdfFileName(const std::string& pattern, const std::string& suffix, bool bareName, bool severalBlocks);

}  // namespace tarq::wru2
