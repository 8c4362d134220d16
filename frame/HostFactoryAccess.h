// Access to the host factories by number. Each factory function is looked up once
// per process and kept; any of them may be absent, and callers skip what needs it.
#pragma once

#include "host/HostFactories.h"

namespace tarq::wru2 {

plugin2::iface::SettingsFactory getSettingsFactory();
plugin2::iface::FileSystemFactory getFileSystemFactory();
plugin2::iface::ProgressFactory getProgressFactory();
plugin2::iface::LoggerFactory getLoggerFactory();
plugin2::iface::LogLevelQueryFactory getLogLevelQueryFactory();

}  // namespace tarq::wru2
