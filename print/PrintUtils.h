// The print road's helpers that the data-processing service and the pipeline's
// write-access check share. For now the one pure operation both need: the full
// file name of a block's PDF file.
#pragma once

#include <string>

namespace tarq::plugin2::iface {
class IHostObject;
}

namespace tarq::wru2 {

class PrintUtils {
public:
    // With `bareName` (the PDF goes to the caller): the suffix, or
    // "Uebertragungsprotokoll" when it is empty. Otherwise the pattern as a path
    // ("/" becomes "\"); with `severalBlocks` every "%t" in it is replaced by the
    // suffix, or, without "%t", "_" + suffix goes before the extension. The host
    // object is not used.
    static std::string getPdfFileName(const plugin2::iface::IHostObject* host, const std::string& pattern,
                                      const std::string& suffix, bool bareName, bool severalBlocks);
};

}  // namespace tarq::wru2
