// The test host's commands; each writes its report to `out` and returns the
// process exit status.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace tarq::plugin2::testhost {

class PluginModule;

// True when the option at `i` has no value: the arguments end after it, or the
// next one is an option itself.
inline bool lacksValue(const std::vector<std::string>& args, std::size_t i) {
    return i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0;
}

// Initialises the module, then lists the registrations, the service types, the
// processing information and the schemas.
int runInfo(const PluginModule& module, std::ostream& out);

// Writes the named schema, decompressed, byte for byte. A name the module does not
// embed is reported on `err` with the names it does embed.
int runSchema(const PluginModule& module, const std::string& name, std::ostream& out, std::ostream& err);

// Reads the envelope file through the module's data-processing service and lists
// the result code, then every block's header values and field values.
int runRead(const PluginModule& module, const std::string& path, std::ostream& out);
// Reads and processes an envelope with the options after "check" and prints one
// tab-separated line per finding (ticket, severity, error id or key, field with its
// indices, form line, text), then "result: CODE". Status 0 for success or hints
// only, 1 for plausibility errors, 2 for any other code or a problem of the call.
int runCheck(const PluginModule& module, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err);

// Reads the envelope and prints every block through the module and the stand-in
// PDF service into PDF files (options after "print": --out PATTERN, --preview,
// --test-marker M, --timestamp YYYYMMDDhhmmss, --setting KEY=VALUE); lists each
// file written as "pdf: NAME", then "result: CODE". Status 0 for success, 2 else.
int runPrint(const PluginModule& module, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err);

}  // namespace tarq::plugin2::testhost
