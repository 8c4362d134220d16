/*
 * Turns the print command's arguments into a request and has the module print it. parse fills
 * PrintOptions; the settings go to the data-processing service and the remaining choices into the
 * request's control data. The service must read the envelope into the request before it can print
 * from it. PdfService then supplies the names of the files to list.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/EnvelopeRequest.h"
#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"
#include "host/cli/Commands.h"
#include "host/cli/DruckParameter.h"
#include "host/cli/EnvelopeService.h"
#include "host/print/PdfService.h"

namespace tarq::plugin2::testhost {

namespace {

struct PrintOptions {
    std::string out;
    bool preview = false;
    std::string testMarker;
    std::string timestamp;
    standin::MapSettings settings;
    std::string path;
};

// An option listed here is tested with lacksValue before its branch in parse steps to the next
// argument. A new option with a value has to be added here too, or ++i could run past the end.
bool takesValue(const std::string& arg) {
    return arg == "--out" || arg == "--test-marker" || arg == "--timestamp" || arg == "--setting";
}

// Empty when the options are fine, else what is wrong with them.
std::string parse(const std::vector<std::string>& args, PrintOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (takesValue(arg) && lacksValue(args, i)) return arg + " needs a value";
        if (arg == "--preview") {
            options.preview = true;
        } else if (arg == "--out") {
            options.out = args[++i];
        } else if (arg == "--test-marker") {
            options.testMarker = args[++i];
        } else if (arg == "--timestamp") {
            options.timestamp = args[++i];
        } else if (arg == "--setting") {
            if (!addSetting(args[++i], options.settings)) return "--setting takes KEY=VALUE";
        } else if (arg.rfind("--", 0) == 0) {
            // Has to stand before the path branches, or a mistyped option would be taken for the
            // envelope's name.
            return "unknown option " + arg;
        } else if (options.path.empty()) {
            options.path = arg;
        } else {
            return "only one envelope file";
        }
    }
    if (options.path.empty()) return "no envelope file";
    if (options.out.empty()) {
        // Next to the working directory, named after the envelope.
        std::string name = options.path.substr(options.path.find_last_of('/') + 1);
        // Drops the last extension only: "in/a.b.xml" gives "a.b.pdf". A dot in first place is
        // kept, so ".xml" gives ".xml.pdf".
        if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
        options.out = name + ".pdf";
    }
    return "";
}

// Builds a fresh control object whose ownership passes to the request.
std::unique_ptr<standin::ControlData> controlData(const PrintOptions& options) {
    auto control = std::make_unique<standin::ControlData>();
    control->druckAngefordert = true;
    control->vorschau = options.preview ? 1 : 0;
    control->pdfDateipfad = options.out;
    control->transfer.datenart = "Pemo";
    control->transfer.testmerker = options.testMarker;
    control->transfer.zeitstempel = options.timestamp;
    return control;
}

}  // namespace

int runPrint(const PluginModule& module, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
    PrintOptions options;
    // Options are checked in full before the envelope is opened or the module is asked for a
    // service.
    if (const std::string problem = parse(args, options); !problem.empty()) {
        err << "pemo_testhost print: " << problem << '\n';
        return 2;
    }
    std::string envelope;
    if (!readEnvelope(options.path, envelope, "print", err)) return 2;
    const auto service = createDataProcessingService(module, options.settings, "print", err);
    if (!service) return 2;
    // Declared after the service, so it is destroyed first, while the service still exists.
    standin::EnvelopeRequest request(envelope, controlData(options));
    std::uint32_t code = service->readNutzdaten(request);
    print2::engine::PdfService pdfService;
    DruckParameter parameters;
    // Printing is tried only after a clean read; otherwise the read's code stays as the result.
    if (code == 0) code = service->print(request, &parameters, &pdfService);
    // Runs after a failed print as well, so files the service lists from before the failure are
    // still named.
    for (const std::string& file : pdfService.getAusgaben()) out << "pdf: " << file << '\n';
    out << "result: " << code << '\n';
    // The exit status says only success or failure; the exact code is on the result line.
    return code == 0 ? 0 : 2;
}

}  // namespace tarq::plugin2::testhost
