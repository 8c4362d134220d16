/*
 * Wraps the dynamic loader: the constructor opens the module, look-ups go through dlsym on that
 * handle, and the destructor closes it. Objects and function pointers obtained from the module
 * must not be used after that.
 */
#include "host/cli/PluginModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace tarq::plugin2::testhost {

// RTLD_NOW makes unresolved functions fail here, not at a later call. When this throws, the
// destructor does not run, so dlclose gets no null handle.
PluginModule::PluginModule(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* message = ::dlerror();
        throw std::runtime_error(message ? message : ("cannot load " + path));
    }
}

PluginModule::~PluginModule() { ::dlclose(handle_); }

void* PluginModule::findRaw(const std::string& name) const { return ::dlsym(handle_, name.c_str()); }

std::string defaultModulePath() {
    std::vector<char> buffer(4096);
    // readlink adds no terminating null, so the string is built from the returned length. On
    // failure the directory becomes ".".
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string self = length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
    const auto slash = self.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : self.substr(0, slash);
    return dir + "/libpemo_2023.so";
}

}  // namespace tarq::plugin2::testhost
