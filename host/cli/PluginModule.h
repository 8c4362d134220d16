// The plug-in module as the test host loads it: a dlopen handle with typed
// look-ups of the module's exports.
#pragma once

#include <string>

namespace tarq::plugin2::testhost {

class PluginModule {
public:
    // Throws std::runtime_error with the loader's message when the module cannot be loaded.
    explicit PluginModule(const std::string& path);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    // Null when the module does not export the name.
    template <class Function>
    Function find(const std::string& name) const {
        return reinterpret_cast<Function>(findRaw(name));
    }

private:
    void* findRaw(const std::string& name) const;
    void* handle_;
};

// The module next to the test host's own executable.
std::string defaultModulePath();

}  // namespace tarq::plugin2::testhost
