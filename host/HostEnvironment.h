// Process-wide stand-in of the host library around the module: which host
// factories it offers, the logger and log-level query behind factories 8 and 9,
// and a recorder of progress reports. Tests configure it before the module's
// first factory lookup (the module caches its lookups for the process).
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "host/HostFactories.h"
#include "host/IHostLogger.h"

namespace tarq::plugin2::standin {

// Writes every message at or above a threshold to standard error.
class StderrLogger : public iface::IHostLogger, public iface::ILogLevelQuery {
public:
    explicit StderrLogger(std::int32_t threshold = 3) : threshold_(threshold) {}
    void setThreshold(std::int32_t threshold) { threshold_ = threshold; }
    void log(std::int32_t level, const std::string& text) override;
    bool isEnabled(std::int32_t level) const override { return level >= threshold_; }

private:
    std::int32_t threshold_;
};

// Keeps every message; answers the level query from a threshold.
class RecordingLogger : public iface::IHostLogger, public iface::ILogLevelQuery {
public:
    struct Line {
        std::int32_t level;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    void log(std::int32_t level, const std::string& text) override;
    bool isEnabled(std::int32_t level) const override { return level >= threshold; }
    std::vector<Line> lines() const;
    void clear();
    // True when some line holds `part`.
    bool contains(const std::string& part) const;

    std::int32_t threshold = 0;

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

using ProgressReport = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

class HostEnvironment {
public:
    static HostEnvironment& instance();

    void offer(std::int32_t factory, bool offered);
    bool isOffered(std::int32_t factory) const;
    void offerNone();

    // Not owned; null makes factory 8 (9) yield no object.
    void setLogger(iface::IHostLogger* logger);
    iface::IHostLogger* logger() const;
    void setLogLevelQuery(iface::ILogLevelQuery* query);
    iface::ILogLevelQuery* logLevelQuery() const;

    void recordProgress(const ProgressReport& report);
    std::vector<ProgressReport> progress() const;
    void clearProgress();

    // Factory objects handed out and not yet released (file system, progress).
    int openObjects() const;
    void objectOpened();
    void objectReleased();

private:
    HostEnvironment();
    mutable std::mutex mutex_;
    std::array<bool, 10> offered_{};
    iface::IHostLogger* logger_ = nullptr;
    iface::ILogLevelQuery* query_ = nullptr;
    std::vector<ProgressReport> progress_;
    int openObjects_ = 0;
};

}  // namespace tarq::plugin2::standin

// The host library's exported factory lookup (see host/HostFactories.h).
extern "C" tarq::plugin2::iface::RawFactory tarq_plugin2_host_factory(std::int32_t number);
