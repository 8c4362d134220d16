/*
 * Builds the PDF name of one block from a pattern and a suffix, and refuses with an empty text a
 * suffix that could lead into another folder.
 */
#include "frame/PdfFileName.h"

#include "util/Path.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace {

constexpr const char* kUebertragungsprotokoll = "Uebertragungsprotokoll";

}  // namespace

// An empty ticket passes. The cast to unsigned char keeps UTF-8 bytes from 0x80 up from counting
// as negative, and so as control bytes, where char is signed.
bool isFileNamePart(const std::string& ticket) {
    if (ticket == "." || ticket == ".." || ticket.find_first_of("/\\") != std::string::npos) return false;
    for (const char c : ticket) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::string pdfFileName(const std::string& pattern, const std::string& suffix, bool bareName, bool severalBlocks) {
    if (bareName) {
        if (suffix.empty()) return kUebertragungsprotokoll;
        return isFileNamePart(suffix) ? suffix : std::string();
    }
    util::Path path(pattern);
    if (severalBlocks) {
        if (!isFileNamePart(suffix)) return std::string();
        if (util::contains(path.getString(), "%t")) {
            path = util::Path(util::replaceAll(path.getString(), "%t", suffix));
        } else {
            std::string directory;
            std::string name;
            std::string extension;
            path.split(directory, name, extension);
            // Pattern "out.pdf" with suffix "T1" gives "out_T1.pdf".
            path = util::Path(directory) / (name + "_" + suffix + extension);
        }
    }
    return path.getString();
}

}  // namespace tarq::wru2
