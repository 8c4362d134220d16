#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"
#include "host/SteuernummerDefinition.h"
#include "host/cli/Commands.h"
#include "host/cli/EnvelopeService.h"
#include "host/cli/PluginModule.h"

namespace tarq::plugin2::testhost {

namespace {

constexpr std::uint32_t kPlausibilitaetsfehler = 610001002;
constexpr std::uint32_t kNurHinweise = 610001003;
// The host setting from which the module's validation takes its test date.
constexpr const char* kTestDatumSetting = "tarq.wru.testdatum";

struct CheckOptions {
    int ruleKind = 3;
    std::string testDate;
    bool realCase = false;
    std::string manufacturer;
    standin::MapSettings settings;
    long repeat = 1;
    std::string path;
};

bool parseNumber(const std::string& text, long& value) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stol(text);
    return true;
}

bool takesValue(const std::string& arg) {
    return arg == "--rule-kind" || arg == "--test-date" || arg == "--manufacturer" || arg == "--setting" ||
           arg == "--repeat";
}

// Empty when the options are fine, else what is wrong with them.
std::string parse(const std::vector<std::string>& args, CheckOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (takesValue(arg) && lacksValue(args, i)) return arg + " needs a value";
        if (arg == "--real-case") {
            options.realCase = true;
        } else if (arg == "--rule-kind") {
            const std::string& v = args[++i];
            if (v != "0" && v != "1" && v != "3") return "--rule-kind takes 0, 1 or 3";
            options.ruleKind = v[0] - '0';
        } else if (arg == "--test-date") {
            options.testDate = args[++i];
        } else if (arg == "--manufacturer") {
            options.manufacturer = args[++i];
        } else if (arg == "--setting") {
            if (!addSetting(args[++i], options.settings)) return "--setting takes KEY=VALUE";
        } else if (arg == "--repeat") {
            if (!parseNumber(args[++i], options.repeat) || options.repeat < 1) return "--repeat takes a number from 1";
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option " + arg;
        } else if (options.path.empty()) {
            options.path = arg;
        } else {
            return "only one envelope file";
        }
    }
    if (options.path.empty()) return "no envelope file";
    // The test date is a host setting like any other; the option wins over --setting.
    if (!options.testDate.empty()) options.settings.texts[kTestDatumSetting] = options.testDate;
    return "";
}

std::unique_ptr<standin::ControlData> controlData(const CheckOptions& options) {
    auto control = std::make_unique<standin::ControlData>();
    control->echtfall = options.realCase;
    control->hinweisPruefung = options.ruleKind != 0;
    control->alleRegeln = options.ruleKind == 3;
    control->transfer.datenart = "Pemo";
    control->transfer.herstellerId = options.manufacturer;
    return control;
}

const char* severity(standin::CollectedResult::Kind kind) {
    return kind == standin::CollectedResult::Kind::Hint ? "hint" : "error";
}

// The field with its indices: the indexed path as the module gives it, or a bare
// field name followed by its first and last index.
std::string fieldAddress(const standin::CollectedResult& r) {
    if (r.feld.empty() || r.feld.find('[') != std::string::npos) return r.feld;
    return r.feld + "[" + r.ersterIndex + "," + r.letzterIndex + "]";
}

void printFinding(const standin::CollectedResult& r, std::ostream& out) {
    const bool numbered = r.kind == standin::CollectedResult::Kind::NumberedError;
    out << r.ticket << '\t' << severity(r.kind) << '\t' << (numbered ? std::to_string(r.errorNumber) : r.fehlerId)
        << '\t' << fieldAddress(r) << '\t' << r.vordruckZeile << '\t' << r.text << '\n';
}

int exitStatus(std::uint32_t code) {
    if (code == 0 || code == kNurHinweise) return 0;
    return code == kPlausibilitaetsfehler ? 1 : 2;
}

}  // namespace

int runCheck(const PluginModule& module, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
    CheckOptions options;
    if (const std::string problem = parse(args, options); !problem.empty()) {
        err << "pemo_testhost check: " << problem << '\n';
        return 2;
    }
    std::string text;
    if (!readEnvelope(options.path, text, "check", err)) return 2;
    // Every run reads the same text; it is not copied per run.
    const auto envelope = std::make_shared<const std::string>(std::move(text));
    const auto service = createDataProcessingService(module, options.settings, "check", err);
    if (!service) return 2;
    standin::SteuernummerDefinition definition;
    std::uint32_t code = 0;
    for (long run = 0; run < options.repeat; ++run) {
        // The findings of the last run are printed as they arrive, so that none of
        // them has to be kept; those of earlier runs are dropped.
        const bool last = run + 1 == options.repeat;
        standin::CollectingResultCollector results([&out, last](const standin::CollectedResult& r) {
            if (last) printFinding(r, out);
        });
        standin::EnvelopeRequest request(envelope, controlData(options));
        code = service->readNutzdaten(request);
        if (code == 0) code = service->process(request, &definition, results);
    }
    out << "result: " << code << '\n';
    return exitStatus(code);
}

}  // namespace tarq::plugin2::testhost
