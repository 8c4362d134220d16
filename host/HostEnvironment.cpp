/*
 * Serves the numbered host factories and keeps the process-wide state behind them. A lookup first
 * checks that the number is offered and then returns a factory, which hands out the host's
 * settings, creates a new object, or reads the logger or query set at that moment. One
 * non-recursive mutex guards the environment's state, so its methods lock only for their own work
 * and call no other locking method meanwhile.
 */
#include "host/HostEnvironment.h"

#include <algorithm>
#include <iostream>

#include "host/HostObject.h"
#include "host/IProgress.h"
#include "host/PosixFileSystemObject.h"

namespace tarq::plugin2::standin {

namespace {

// Created on first use and shared as both the default logger and the default level query, so one
// threshold governs what is written and what is reported as enabled.
StderrLogger& defaultLogger() {
    static StderrLogger logger;
    return logger;
}

// Forwards its reports to the environment and counts itself as open from construction to release.
// It must live on the heap, because release deletes it.
class RecordedProgress : public iface::IProgress {
public:
    RecordedProgress() { HostEnvironment::instance().objectOpened(); }
    void report(std::uint32_t phase, std::uint32_t done, std::uint32_t total) override {
        HostEnvironment::instance().recordProgress({phase, done, total});
    }
    void release() override {
        HostEnvironment::instance().objectReleased();
        // Ends the object's life; the caller must not use the pointer afterwards.
        delete this;
    }
};

iface::ISettings* settingsFactory(iface::IHostObject* host) {
    // A null host, or one of another class, gives null here and so yields no settings. Otherwise
    // the result points into the host object and lives only as long as that does.
    auto* object = dynamic_cast<HostObject*>(host);
    return object ? &object->settings() : nullptr;
}

iface::IFileSystemObject* fileSystemFactory(iface::IHostObject*) { return new PosixFileSystemObject(); }
iface::IProgress* progressFactory(iface::IHostObject*) { return new RecordedProgress(); }
// Reads the logger on each call, so a later setLogger takes effect even for a caller that has kept
// this factory's pointer.
iface::IHostLogger* loggerFactory() { return HostEnvironment::instance().logger(); }
iface::ILogLevelQuery* logLevelQueryFactory() { return HostEnvironment::instance().logLevelQuery(); }

}  // namespace

void StderrLogger::log(std::int32_t level, const std::string& text) {
    // The threshold itself counts as enabled: with the default of 3, level 2 is dropped and level
    // 3 is written.
    if (level >= threshold_) std::cerr << "[" << level << "] " << text << '\n';
}

void RecordingLogger::log(std::int32_t level, const std::string& text) {
    const std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
}

std::vector<RecordingLogger::Line> RecordingLogger::lines() const {
    const std::lock_guard lock(mutex_);
    // The copy is made while the lock is still held, so the caller can walk it while other threads
    // go on logging.
    return lines_;
}

void RecordingLogger::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

bool RecordingLogger::contains(const std::string& part) const {
    const std::lock_guard lock(mutex_);
    // Case-sensitive substring search; an empty part matches as soon as one line exists.
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

HostEnvironment::HostEnvironment() : logger_(&defaultLogger()), query_(&defaultLogger()) {
    // Sets slots 1, 3, 4, 8 and 9 of the ten; the others stay false from the array's initializer.
    for (std::int32_t f : {iface::kFactorySettings, iface::kFactoryFileSystem, iface::kFactoryProgress,
                           iface::kFactoryLogger, iface::kFactoryLogLevelQuery})
        offered_[static_cast<std::size_t>(f)] = true;
}

HostEnvironment& HostEnvironment::instance() {
    static HostEnvironment environment;
    return environment;
}

void HostEnvironment::offer(std::int32_t factory, bool offered) {
    const std::lock_guard lock(mutex_);
    // Numbers outside 0 to 9 are ignored, so 10 changes nothing instead of writing past the array.
    if (factory >= 0 && static_cast<std::size_t>(factory) < offered_.size())
        offered_[static_cast<std::size_t>(factory)] = offered;
}

bool HostEnvironment::isOffered(std::int32_t factory) const {
    const std::lock_guard lock(mutex_);
    return factory >= 0 && static_cast<std::size_t>(factory) < offered_.size() &&
           offered_[static_cast<std::size_t>(factory)];
}

void HostEnvironment::offerNone() {
    const std::lock_guard lock(mutex_);
    // Clears every slot, so a setup can start from nothing and offer single factories afterwards.
    offered_.fill(false);
}

void HostEnvironment::setLogger(iface::IHostLogger* logger) {
    const std::lock_guard lock(mutex_);
    // Only the pointer is stored, so the logger must outlive its use here; the previous one is not
    // deleted.
    logger_ = logger;
}

iface::IHostLogger* HostEnvironment::logger() const {
    const std::lock_guard lock(mutex_);
    return logger_;
}

void HostEnvironment::setLogLevelQuery(iface::ILogLevelQuery* query) {
    const std::lock_guard lock(mutex_);
    query_ = query;
}

iface::ILogLevelQuery* HostEnvironment::logLevelQuery() const {
    const std::lock_guard lock(mutex_);
    return query_;
}

void HostEnvironment::recordProgress(const ProgressReport& report) {
    const std::lock_guard lock(mutex_);
    progress_.push_back(report);
}

std::vector<ProgressReport> HostEnvironment::progress() const {
    const std::lock_guard lock(mutex_);
    return progress_;
}

void HostEnvironment::clearProgress() {
    const std::lock_guard lock(mutex_);
    progress_.clear();
}

int HostEnvironment::openObjects() const {
    const std::lock_guard lock(mutex_);
    return openObjects_;
}

void HostEnvironment::objectOpened() {
    const std::lock_guard lock(mutex_);
    ++openObjects_;
}

void HostEnvironment::objectReleased() {
    const std::lock_guard lock(mutex_);
    // Must match one earlier objectOpened, so that the count returns to zero once everything is
    // released.
    --openObjects_;
}

}  // namespace tarq::plugin2::standin

extern "C" tarq::plugin2::iface::RawFactory tarq_plugin2_host_factory(std::int32_t number) {
    using namespace tarq::plugin2;
    using iface::RawFactory;
    // A number that is not offered or is out of range ends here with null, before any factory is
    // chosen.
    if (!standin::HostEnvironment::instance().isOffered(number)) return nullptr;
    switch (number) {
        // The cast drops the signature, so the caller must cast back to this factory's own type,
        // here SettingsFactory, before calling it.
        case iface::kFactorySettings: return reinterpret_cast<RawFactory>(&standin::settingsFactory);
        case iface::kFactoryFileSystem: return reinterpret_cast<RawFactory>(&standin::fileSystemFactory);
        case iface::kFactoryProgress: return reinterpret_cast<RawFactory>(&standin::progressFactory);
        case iface::kFactoryLogger: return reinterpret_cast<RawFactory>(&standin::loggerFactory);
        case iface::kFactoryLogLevelQuery: return reinterpret_cast<RawFactory>(&standin::logLevelQueryFactory);
        // Reached by a slot that was switched on but has no factory, such as 2 after offer(2,
        // true).
        default: return nullptr;
    }
}
