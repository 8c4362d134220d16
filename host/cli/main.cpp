// Command-line test host: loads the plug-in module with dlopen, as the host
// library does, and drives it through its exports.
//   pemo_testhost [--module PATH] [--log-level N] info
//   pemo_testhost [--module PATH] [--log-level N] schema NAME
//   pemo_testhost [--module PATH] [--log-level N] read ENVELOPE
//   pemo_testhost [--module PATH] [--log-level N] check [--rule-kind 0|1|3] [--test-date YYYYMMDDhhmmss]
//                 [--real-case] [--manufacturer ID] [--setting KEY=VALUE]... [--repeat N] ENVELOPE
//   pemo_testhost [--module PATH] [--log-level N] print [--out PATTERN] [--preview] [--test-marker M]
//                 [--timestamp YYYYMMDDhhmmss] [--setting KEY=VALUE]... ENVELOPE
//   pemo_testhost --help | -h
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host/HostEnvironment.h"
#include "host/cli/Commands.h"
#include "host/cli/PluginModule.h"

namespace {

// One text for --help and for wrong use. It is kept by hand, so a change to the options or
// defaults in main or in a command's parser has to be repeated here.
constexpr const char* kUsage =
    "usage: pemo_testhost [--module PATH] [--log-level N] info\n"
    "       pemo_testhost [--module PATH] [--log-level N] schema NAME\n"
    "       pemo_testhost [--module PATH] [--log-level N] read ENVELOPE\n"
    "       pemo_testhost [--module PATH] [--log-level N] check [--rule-kind 0|1|3]\n"
    "                     [--test-date YYYYMMDDhhmmss] [--real-case] [--manufacturer ID]\n"
    "                     [--setting KEY=VALUE]... [--repeat N] ENVELOPE\n"
    "       pemo_testhost [--module PATH] [--log-level N] print [--out PATTERN] [--preview]\n"
    "                     [--test-marker M] [--timestamp YYYYMMDDhhmmss] [--setting KEY=VALUE]...\n"
    "                     ENVELOPE\n"
    "       pemo_testhost --help | -h\n"
    "\n"
    "commands:\n"
    "  info            load the module, list its registrations, processing information and schemas\n"
    "  schema NAME     write the embedded schema NAME, decompressed\n"
    "  read ENVELOPE   read the envelope into payload blocks and list their header and field values\n"
    "  check ENVELOPE  read and check the envelope; one line per finding, then the result code\n"
    "  print ENVELOPE  read the envelope and print every payload block into a PDF file\n"
    "\n"
    "options:\n"
    "  --module PATH               the module to load (default: the one built beside the test host)\n"
    "  --log-level N               show the module's log lines of level N and above on stderr\n"
    "                              (0 trace, 1 detail, 2 summary, 3 warning, 4 error; default 3)\n"
    "  --rule-kind 0|1|3           the rules to run: 0 error rules only, 1 hint rules only,\n"
    "                              3 all rules (default)\n"
    "  --test-date YYYYMMDDhhmmss  the date the rules take as today (the setting tarq.wru.testdatum)\n"
    "  --real-case                 send the envelope as a real case, which refuses a test date\n"
    "                              (default: a test case)\n"
    "  --manufacturer ID           the id of the sending software's maker, which the module compares\n"
    "                              with Kz09 (without it the examples report error 89)\n"
    "  --setting KEY=VALUE         a host setting; the module reads tarq.wru.testdatum (the test date),\n"
    "                              tarq.print.druckvorlage (an external print template, as XML text or\n"
    "                              a file name; empty by default) and tarq.wru.debugmodus (a number;\n"
    "                              non-zero logs every field read and every rule with its run time,\n"
    "                              at levels 0 and 1)\n"
    "  --repeat N                  process the envelope N times, report the findings of the last run\n"
    "  --out PATTERN               the PDF file (default: the envelope's name with .pdf); with several\n"
    "                              blocks \"%t\" is replaced by the ticket, else \"_TICKET\" is added\n"
    "  --preview                   print a preview\n"
    "  --test-marker M             print as the test case M\n"
    "  --timestamp YYYYMMDDhhmmss  the send date printed on the form\n"
    "  --help, -h                  show this text\n";

// Passes the status through so that callers can print the text and return in one statement.
int usage(std::ostream& out, int status) {
    out << kUsage;
    return status;
}

// Writes to stderr, which keeps messages out of redirected output such as a schema, and gives the
// status 2 that main also returns for exceptions.
int badUse(const std::string& problem) {
    std::cerr << "pemo_testhost: " << problem << '\n';
    return usage(std::cerr, 2);
}

// The host initialises the XML parser before it loads the module.
struct XercesScope {
    // Tying Initialize and Terminate to an object makes Terminate run on each way out of the try
    // block, also when loading the module throws.
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
};

}  // namespace

// Works in three stages: take the host's own options out of the arguments, install the logger,
// then load the module and hand the remaining arguments to the command. Commands return the
// process status themselves.
int main(int argc, char** argv) {
    using namespace tarq::plugin2;
    std::string modulePath = testhost::defaultModulePath();
    // Static because the host environment is given its address below; it then outlives main's
    // locals, the module among them.
    static standin::StderrLogger logger;
    const std::vector<std::string> all(argv + 1, argv + argc);
    // A separate first pass, so help wins wherever it stands and whatever else is wrong, and no
    // module is loaded for it. It even wins in the place of a value, as in "--module -h".
    for (const std::string& arg : all) {
        if (arg == "--help" || arg == "-h") return usage(std::cout, 0);
    }
    // Receives what is left once the host's own options are taken out. These may stand before or
    // after the command, so "info --log-level 1" and "--log-level 1 info" both leave just "info".
    std::vector<std::string> args;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& arg = all[i];
        // Must come before the branches below, which step to the next argument without a test of
        // their own.
        if ((arg == "--module" || arg == "--log-level") && testhost::lacksValue(all, i)) {
            return badUse(arg + " needs a value");
        }
        if (arg == "--module") {
            // When the option is repeated, the last path counts.
            modulePath = all[++i];
        } else if (arg == "--log-level") {
            const std::string& level = all[++i];
            // At most two digits are let through, so the value lies between 0 and 99 and stoi,
            // which runs outside the try block, cannot throw. "-1" is refused for its minus sign,
            // and "007" for its length.
            if (level.empty() || level.size() > 2 || level.find_first_not_of("0123456789") != std::string::npos) {
                return badUse("--log-level takes a number");
            }
            logger.setThreshold(std::stoi(level));
        } else {
            args.push_back(arg);
        }
    }
    // Reached with no arguments at all, or with host options alone. The test also makes args[0]
    // below valid.
    if (args.empty()) return badUse("no command");
    // Both roles go to the same object, so the threshold set above can serve the output and the
    // level query alike. They are set before the module is loaded, so the logger is in place from
    // its first code on.
    standin::HostEnvironment::instance().setLogger(&logger);
    standin::HostEnvironment::instance().setLogLevelQuery(&logger);

    try {
        // The order of these two declarations matters: locals are destroyed in reverse, so the
        // module is unloaded before the parser is terminated.
        const XercesScope xerces;
        // Loaded before the command is looked at, so a module that cannot be loaded is reported
        // ahead of an unknown command.
        const testhost::PluginModule module(modulePath);
        // info, schema and read demand an exact number of arguments. With one too many, as in
        // "info x", no branch matches and the call ends at the bad-use message below.
        if (args[0] == "info" && args.size() == 1) return testhost::runInfo(module, std::cout);
        if (args[0] == "schema" && args.size() == 2) {
            return testhost::runSchema(module, args[1], std::cout, std::cerr);
        }
        if (args[0] == "read" && args.size() == 2) return testhost::runRead(module, args[1], std::cout);
        // check and print accept any number of arguments and judge them in their own parsers. The
        // command name is cut off first, so the list they get may be empty.
        if (args[0] == "check") {
            return testhost::runCheck(module, std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                                      std::cerr);
        }
        if (args[0] == "print") {
            return testhost::runPrint(module, std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                                      std::cerr);
        }
        return badUse("unknown command or wrong number of arguments: " + args[0]);
    } catch (const std::exception& e) {
        // Covers the loader's message from PluginModule as well as standard exceptions that leave
        // a command.
        std::cerr << "pemo_testhost: " << e.what() << '\n';
        return 2;
    }
}
