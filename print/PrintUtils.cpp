#include "print/PrintUtils.h"

#include "util/Path.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

std::string PrintUtils::getPdfFileName(const plugin2::iface::IHostObject*, const std::string& pattern,
                                       const std::string& suffix, bool bareName, bool severalBlocks) {
    if (bareName) return suffix.empty() ? std::string("Uebertragungsprotokoll") : suffix;
    util::Path path(pattern);
    if (severalBlocks) {
        if (util::contains(path.getString(), "%t")) {
            path = util::Path(util::replaceAll(path.getString(), "%t", suffix));
        } else {
            std::string directory;
            std::string name;
            std::string extension;
            path.split(directory, name, extension);
            path = util::Path(directory) / (name + "_" + suffix + extension);
        }
    }
    return path.getString();
}

}  // namespace tarq::wru2
