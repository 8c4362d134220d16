// The platform layer under Path: the file system and process services on POSIX.
// Paths cross it in the system's form ("/" separators); Path turns its "\" into
// "/" on the way in and back on results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarq::util::detail {

std::string toSystemSeparators(std::string_view path);
std::string fromSystemSeparators(std::string_view path);

// The working directory, or the error number.
struct SystemText {
    std::optional<std::string> text;
    int error = 0;
};
SystemText workingDirectory();

// TMPDIR when it is set and not empty, else "/tmp"; with a trailing "/".
std::string temporaryDirectory();

// The absolute, lexically normalised form of a system path (need not exist).
SystemText absoluteLexical(const std::string& systemPath);

// Whether the entry is a directory, a file or absent; the error number when the
// system cannot tell.
enum class EntryKind { Absent, File, Directory, Unknown };
struct EntryStatus {
    EntryKind kind = EntryKind::Unknown;
    int error = 0;
};
EntryStatus entryStatus(const std::string& systemPath);

// Empty when the system cannot tell.
std::string executableFile();
std::string moduleFile(const void* address);

}  // namespace tarq::util::detail
