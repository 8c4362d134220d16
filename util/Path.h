// A file path held as text with "\" as the separator, as the host's file names are
// written: joining, splitting into directory, name and extension, the parent, the
// extension, and the file system (attributes, canonical form, the process's
// directories and module names) through a small platform layer.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "util/TarqException.h"

namespace tarq::util {

class Path {
public:
    // The directories a path can be built from.
    enum class Directory : int { Temporary = 0, Current = 1 };

    // The kinds of getKind.
    static constexpr int kDeviceOrExtended = 0;  // "\\?\..." or "\\.\..."
    static constexpr int kUnc = 1;               // "\\server\share"
    static constexpr int kDrive = 2;             // "C:\..."
    static constexpr int kRelative = 3;

    // The results of getAttributes.
    static constexpr int kNotFound = 0;
    static constexpr int kFile = 2;
    static constexpr int kDirectory = 3;

    Path() = default;
    // Every "/" becomes "\"; a null text is the empty path.
    Path(const std::string& text);
    Path(const char* text);
    // The temporary or the current directory; the empty path for another value.
    explicit Path(Directory directory);
    Path(const Path&) = default;
    Path(Path&&) noexcept = default;
    Path& operator=(const Path&) = default;
    Path& operator=(Path&&) noexcept = default;
    Path& operator=(const std::string& text);
    Path& operator=(const char* text);

    const std::string& getString() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

    // Byte comparison; a text argument is not converted.
    bool operator==(const Path& other) const { return text_ == other.text_; }
    bool operator==(const std::string& text) const { return text_ == text; }
    bool operator==(const char* text) const { return text_ == (text == nullptr ? "" : text); }

    // Appends the other path unchanged; a text is converted first.
    Path& operator+=(const Path& other);
    Path& operator+=(const std::string& text);
    Path& operator+=(const char* text);
    Path& operator+=(char c);
    // Joins with one "\" unless either side is empty or already has one at the seam.
    Path& operator/=(const Path& other);
    Path& operator/=(const std::string& text);
    Path& operator/=(const char* text);

    // Directory, name and extension (with its dot); joined again they give the path.
    void split(std::string& directory, std::string& name, std::string& extension) const;
    std::string fileName() const;
    std::string stem() const;
    std::string extension() const;
    // In place: the parent directory, keeping the root ("C:\", "\", "\\server\share\").
    void removeFileName();
    // In place: replaces or appends the extension; the empty text removes it.
    void replaceExtension(const std::string& newExtension);
    // In place: drops a last "\".
    void removeTrailingSeparator();
    int getKind() const;
    bool isAbsolute() const { return getKind() != kRelative; }

    // The absolute form with "." and ".." resolved lexically (the entries need not
    // exist); the empty path gives the current directory. Throws TarqException.
    Path canonicalPath() const;
    // The canonical path with the "\\?\" prefix (unless it starts with "\\") in
    // UTF-16. Throws TarqException for text that is not UTF-8.
    std::u16string toWide() const;
    // UTF-16 to the file functions' UTF-8; the empty text for null. Throws
    // TarqException for an unpaired surrogate.
    static std::string fromWide(const char16_t* text);

    // kNotFound, kFile or kDirectory; throws TarqException when the file system
    // cannot tell.
    int getAttributes() const;
    bool exists() const { return getAttributes() != kNotFound; }

    // Throw TarqException when the system cannot tell.
    static Path currentDirectory();
    // With a trailing separator.
    static Path temporaryDirectory();
    // The empty path when the system cannot tell.
    static Path executablePath();
    // The file of the executable or library holding the address; without one,
    // the library holding this code. The empty path when the system cannot tell.
    static Path moduleFileName(const void* address = nullptr);
    static Path moduleDirectory(const void* address = nullptr);
    static Path libraryFileName(const std::string& name);

private:
    std::string text_;
};

Path operator+(const Path& left, const Path& right);
Path operator+(const Path& left, const std::string& right);
Path operator+(const Path& left, const char* right);
Path operator+(const Path& left, char right);
Path operator/(const Path& left, const Path& right);
Path operator/(const Path& left, const std::string& right);
Path operator/(const Path& left, const char* right);

// A copy with removeFileName applied.
Path parentPath(const Path& path);

std::ostream& operator<<(std::ostream& out, const Path& path);

}  // namespace tarq::util
