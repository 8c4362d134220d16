// The print road's helpers: the choice of the print template, the loop that has
// the host's PDF service render every payload block of a request, and the PDF
// file names, which the frame forms for the pipeline's write-access check too.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mirtakrules_51_0 {
class IWRValidator;
}

namespace tarq::print2 {
class ObjectFactory;
}

namespace tarq::plugin2::iface {
class IHostObject;
class IPdfService;
class IPrintParameter;
class IRequest;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

class PrintUtils {
public:
    using ProcessingInfoPairs = std::vector<std::pair<std::string, std::string>>;

    // The key of the host setting that names an external print template, as XML
    // text or as a file path.
    static const std::string& druckvorlageSettingKey();

    // Fills `text` with the external template of the host settings (true), or else
    // with the built-in zlib stream unpacked to `unpackedSize` bytes: true only when
    // zlib succeeds and yields exactly that many bytes, so that a damaged stream is
    // never taken for a template. Without a settings object the built-in template
    // is taken at once.
    static bool getPageDescription(plugin2::iface::IHostObject* host, const unsigned char* packed,
                                   std::uint64_t packedSize, std::uint64_t unpackedSize, std::string& text);

    // Asks the PDF service once per block of the request, in list order, and stops
    // at the first failure: a non-zero code of the service unchanged, 610001001 for
    // an exception of the service, for a request without the module's block list,
    // for a block whose file name cannot be formed and for a block that would be
    // given the file of an earlier block (caller delivery writes no file).
    static std::uint32_t printNutzdaten(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                                        plugin2::iface::IPdfService& pdfService, print2::ObjectFactory& factory,
                                        plugin2::iface::IPrintParameter* parameters,
                                        const ProcessingInfoPairs& processingInfo, const std::string& templateText,
                                        mirtakrules_51_0::IWRValidator* validator);

    // The blocks' file names, as the pipeline's write-access check forms them
    // (pdfFileName). The host object is not used.
    static std::string getPdfFileName(const plugin2::iface::IHostObject* host, const std::string& pattern,
                                      const std::string& suffix, bool bareName, bool severalBlocks);

    // The text in the code page of the process's file functions. Here they take
    // UTF-8, so valid UTF-8 passes unchanged; a byte that is no part of a UTF-8
    // character becomes "_", with a warning in the log.
    static std::string convertToAnsi(const std::string& text);

    // name + "*" + version.
    static std::string joinNameVersion(const std::string& name, const std::string& version);
};

}  // namespace tarq::wru2
