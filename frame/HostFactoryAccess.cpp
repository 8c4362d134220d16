/*
 * Finds the host's factories by number through a single lookup function that the loading program
 * exports. Each getter keeps its answer in a function-local static, so the lookup is asked once
 * per factory, and a null answer is kept just like a real one.
 */
#include "frame/HostFactoryAccess.h"

#include <dlfcn.h>

namespace tarq::wru2 {

namespace iface = plugin2::iface;

namespace {

// The host exports its lookup from the loading program; a host without it offers
// no factory at all.
iface::HostFactoryLookup hostLookup() {
    // dlsym answers null when the symbol is not found, and the static keeps that null for the rest
    // of the process.
    static const auto lookup =
        reinterpret_cast<iface::HostFactoryLookup>(::dlsym(RTLD_DEFAULT, iface::kHostFactoryLookupName));
    return lookup;
}

template <class Factory>
Factory lookupFactory(std::int32_t number) {
    // The cast is unchecked: each getter must pair the number with its own factory type.
    const iface::HostFactoryLookup lookup = hostLookup();
    return lookup ? reinterpret_cast<Factory>(lookup(number)) : nullptr;
}

}  // namespace

iface::SettingsFactory getSettingsFactory() {
    static const auto factory = lookupFactory<iface::SettingsFactory>(iface::kFactorySettings);
    return factory;
}

iface::FileSystemFactory getFileSystemFactory() {
    static const auto factory = lookupFactory<iface::FileSystemFactory>(iface::kFactoryFileSystem);
    return factory;
}

iface::ProgressFactory getProgressFactory() {
    static const auto factory = lookupFactory<iface::ProgressFactory>(iface::kFactoryProgress);
    return factory;
}

iface::LoggerFactory getLoggerFactory() {
    static const auto factory = lookupFactory<iface::LoggerFactory>(iface::kFactoryLogger);
    return factory;
}

iface::LogLevelQueryFactory getLogLevelQueryFactory() {
    static const auto factory = lookupFactory<iface::LogLevelQueryFactory>(iface::kFactoryLogLevelQuery);
    return factory;
}

}  // namespace tarq::wru2
