/*
 * Holds the steps shared by commands that work on one envelope. addSetting fills a MapSettings
 * from command-line text, readEnvelope loads the file, and createDataProcessingService hands those
 * settings to the module inside a new HostObject. The settings must therefore be complete before
 * the service is created. Failures are reported on the given stream, except in addSetting, which
 * just returns false.
 */
#include "host/cli/EnvelopeService.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <sstream>

#include "host/PluginExports.h"
#include "host/cli/PluginModule.h"

namespace tarq::plugin2::testhost {

bool addSetting(const std::string& keyValue, standin::MapSettings& settings) {
    // The first '=' splits, so "a=b=c" gives the key "a" and the value "b=c"; "a=" stores an empty
    // text.
    const auto eq = keyValue.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    const std::string key = keyValue.substr(0, eq), value = keyValue.substr(eq + 1);
    settings.texts[key] = value;
    // Nine digits reach at most 999999999, which fits a 32-bit int, so stoi cannot throw here.
    // "007" is stored as the text "007" and the integer 7.
    if (!value.empty() && value.size() <= 9 && value.find_first_not_of("0123456789") == std::string::npos) {
        settings.integers[key] = std::stoi(value);
    }
    return true;
}

bool readEnvelope(const std::string& path, std::string& text, const char* command, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    // A regular file is read into a text of its size, without a growing buffer
    // and a copy of it; anything else (a pipe, a device) through the stream.
    std::error_code fehler;
    if (in && std::filesystem::is_regular_file(path, fehler)) {
        const std::uintmax_t size = std::filesystem::file_size(path, fehler);
        if (!fehler) {
            text.resize(static_cast<std::size_t>(size));
            in.read(text.data(), static_cast<std::streamsize>(size));
            // Both tests guard against a file that changes while it is read: a short count means
            // it shrank, a byte after the end means it grew.
            if (static_cast<std::uintmax_t>(in.gcount()) == size && in.peek() == std::ifstream::traits_type::eof()) {
                return true;
            }
            // A short read leaves the stream failed, and seekg would do nothing until the state is
            // cleared.
            in.clear();
            in.seekg(0, std::ios::beg);
        }
    }
    std::ostringstream content;
    if (in) content << in.rdbuf();
    if (!in || in.bad()) {
        err << "pemo_testhost " << command << ": cannot read " << path << '\n';
        return false;
    }
    text = std::move(content).str();
    return true;
}

std::unique_ptr<iface::IMirtakDataProcessingService> createDataProcessingService(const PluginModule& module,
                                                                                const standin::MapSettings& settings,
                                                                                const char* command,
                                                                                std::ostream& err) {
    const auto factory = module.find<iface::DataProcessingFactory>("tarq_plugin_get_dataprocessing_service_pemo");
    if (!factory) {
        err << "pemo_testhost " << command << ": module exports no data-processing factory\n";
        return nullptr;
    }
    std::unique_ptr<iface::IMirtakDataProcessingService> service(factory(new standin::HostObject(settings)));
    if (!service) err << "pemo_testhost " << command << ": data-processing service not available\n";
    return service;
}

}  // namespace tarq::plugin2::testhost
