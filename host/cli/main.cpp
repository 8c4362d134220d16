// Command-line test host: loads the plug-in module with dlopen, as the host
// library does, and drives it through its exports.
//   pemo_testhost [--module PATH] [--log-level N] info
//   pemo_testhost [--module PATH] [--log-level N] schema NAME
//   pemo_testhost [--module PATH] [--log-level N] read ENVELOPE
//   pemo_testhost [--module PATH] [--log-level N] check [--rule-kind 0|1|3] [--test-date YYYYMMDDhhmmss]
//                 [--real-case] [--manufacturer ID] [--setting KEY=VALUE]... [--repeat N] ENVELOPE
//   pemo_testhost [--module PATH] [--log-level N] print [--out PATTERN] [--preview] [--test-marker M]
//                 [--timestamp YYYYMMDDhhmmss] [--setting KEY=VALUE]... ENVELOPE
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host/HostEnvironment.h"
#include "host/cli/Commands.h"
#include "host/cli/PluginModule.h"

namespace {

int usage() {
    std::cerr << "usage: pemo_testhost [--module PATH] [--log-level N] info\n"
                 "       pemo_testhost [--module PATH] [--log-level N] schema NAME\n"
                 "       pemo_testhost [--module PATH] [--log-level N] read ENVELOPE\n"
                 "       pemo_testhost [--module PATH] [--log-level N] check [--rule-kind 0|1|3]\n"
                 "                     [--test-date YYYYMMDDhhmmss] [--real-case] [--manufacturer ID]\n"
                 "                     [--setting KEY=VALUE]... [--repeat N] ENVELOPE\n"
                 "       pemo_testhost [--module PATH] [--log-level N] print [--out PATTERN] [--preview]\n"
                 "                     [--test-marker M] [--timestamp YYYYMMDDhhmmss] [--setting KEY=VALUE]...\n"
                 "                     ENVELOPE\n";
    return 2;
}

// The host initialises the XML parser before it loads the module.
struct XercesScope {
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tarq::plugin2;
    std::string modulePath = testhost::defaultModulePath();
    static standin::StderrLogger logger;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc) {
            modulePath = argv[++i];
        } else if (arg == "--log-level" && i + 1 < argc) {
            logger.setThreshold(std::atoi(argv[++i]));
        } else {
            args.push_back(arg);
        }
    }
    if (args.empty()) return usage();
    standin::HostEnvironment::instance().setLogger(&logger);
    standin::HostEnvironment::instance().setLogLevelQuery(&logger);

    try {
        const XercesScope xerces;
        const testhost::PluginModule module(modulePath);
        if (args[0] == "info" && args.size() == 1) return testhost::runInfo(module, std::cout);
        if (args[0] == "schema" && args.size() == 2) return testhost::runSchema(module, args[1], std::cout);
        if (args[0] == "read" && args.size() == 2) return testhost::runRead(module, args[1], std::cout);
        if (args[0] == "check") {
            return testhost::runCheck(module, std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                                      std::cerr);
        }
        if (args[0] == "print") {
            return testhost::runPrint(module, std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                                      std::cerr);
        }
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "pemo_testhost: " << e.what() << '\n';
        return 2;
    }
}
