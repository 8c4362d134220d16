#include "util/detail/FileSystem.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tarq::util::detail {

namespace {

// Errors that mean the entry is not there or the name cannot name one.
bool meansAbsent(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EINVAL; }

// The largest buffer asked for a link target or a directory name.
constexpr std::size_t kLargestBuffer = 5242880;

}  // namespace

std::string toSystemSeparators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string fromSystemSeparators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

SystemText workingDirectory() {
    for (std::size_t size = 256; size <= kLargestBuffer; size *= 2) {
        std::vector<char> buffer(size);
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            return {std::string(buffer.data()), 0};
        }
        if (errno != ERANGE) {
            return {std::nullopt, errno};
        }
    }
    return {std::nullopt, ERANGE};
}

std::string temporaryDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    if (dir.back() != '/') {
        dir.push_back('/');
    }
    return dir;
}

SystemText absoluteLexical(const std::string& systemPath) {
    std::filesystem::path p(systemPath);
    if (p.is_relative()) {
        const SystemText cwd = workingDirectory();
        if (!cwd.text) {
            return cwd;
        }
        p = systemPath.empty() ? std::filesystem::path(*cwd.text) : std::filesystem::path(*cwd.text) / p;
    }
    return {p.lexically_normal().string(), 0};
}

EntryStatus entryStatus(const std::string& systemPath) {
    // A zero byte would cut the name short and ask about another entry.
    if (systemPath.find('\0') != std::string::npos) {
        return {EntryKind::Absent, 0};
    }
    struct stat st {};
    if (stat(systemPath.c_str(), &st) == 0) {
        return {S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::File, 0};
    }
    const int error = errno;
    return {meansAbsent(error) ? EntryKind::Absent : EntryKind::Unknown, error};
}

std::string executableFile() {
    for (std::size_t size = 260; size <= kLargestBuffer; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return {};
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    return {};
}

std::string moduleFile(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    const std::string name = info.dli_fname;
    // The main program is listed under the name it was started with, which may
    // be relative to a directory since left.
    if (name.empty() || name == program_invocation_name) {
        return executableFile();
    }
    if (name.front() != '/') {
        char resolved[PATH_MAX];
        if (realpath(name.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return name;
}

}  // namespace tarq::util::detail
