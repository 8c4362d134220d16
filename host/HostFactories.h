// How the module reaches the host factories: the host exports one lookup function
// under a C name; the module finds it at run time and asks it for a factory by
// number. Any factory, and the lookup itself, may be absent.
#pragma once

#include <cstdint>

namespace tarq::plugin2::iface {

class IHostObject;
class ISettings;
class IFileSystemObject;
class IProgress;
class IHostLogger;
class ILogLevelQuery;

inline constexpr std::int32_t kFactorySettings = 1;
inline constexpr std::int32_t kFactoryFileSystem = 3;
inline constexpr std::int32_t kFactoryProgress = 4;
inline constexpr std::int32_t kFactoryLogger = 8;
inline constexpr std::int32_t kFactoryLogLevelQuery = 9;

// The settings stay owned by the host context; file-system and progress objects
// are released by the caller; logger and query belong to the host.
using SettingsFactory = ISettings* (*)(IHostObject* host);
using FileSystemFactory = IFileSystemObject* (*)(IHostObject* host);
using ProgressFactory = IProgress* (*)(IHostObject* host);
using LoggerFactory = IHostLogger* (*)();
using LogLevelQueryFactory = ILogLevelQuery* (*)();

// Name and type of the host's exported lookup: the factory of that number cast to
// a plain function pointer, or null.
inline constexpr const char* kHostFactoryLookupName = "tarq_plugin2_host_factory";
using RawFactory = void (*)();
using HostFactoryLookup = RawFactory (*)(std::int32_t number);

}  // namespace tarq::plugin2::iface
