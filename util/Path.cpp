/*
 * Holds a path as text and does joining, splitting and shortening on that text alone, while the
 * canonical form, the attributes and the process's directories and module files come from the
 * detail functions. Constructors and assignments pass text through withBackslashes, so the
 * searches look for "\" and ":" and need not handle "/". Text bound for the detail layer goes
 * through toSystemSeparators, and paths coming back go through fromSystemSeparators. split and
 * replaceExtension share extensionDot and therefore agree on what counts as an extension.
 */
#include "util/Path.h"

#include <algorithm>
#include <cerrno>
#include <ostream>

#include "util/Conversions.h"
#include "util/Utf8.h"
#include "util/detail/FileSystem.h"

namespace tarq::util {

namespace {

using exception::kFileAccessError;
using exception::kPathError;
using exception::kUnspecifiedError;

constexpr char kSeparator = '\\';
constexpr std::size_t kLargestCanonicalPath = 32767;

std::string withBackslashes(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '/', kSeparator);
    return out;
}

// A ":" ends the directory part as well, so the name in "C:a.txt" starts at index 2. Without
// either character the whole text is the name.
std::size_t nameStart(const std::string& s) {
    const std::size_t p = s.find_last_of(":\\");
    return p == std::string::npos ? 0 : p + 1;
}

// The extension dot: the last "." of the name, unless the name is "." or "..".
std::size_t extensionDot(const std::string& s) {
    const std::size_t a = nameStart(s);
    const std::string_view name = std::string_view(s).substr(a);
    if (name == "." || name == "..") {
        return std::string::npos;
    }
    // The last dot may belong to a directory: in "C:\dir.d\file" it is at 6 but the name starts at
    // 9, so there is no extension. A dot at the very start of the name counts, which makes
    // ".profile" all extension with an empty stem.
    const std::size_t dot = s.rfind('.');
    return dot != std::string::npos && dot >= a ? dot : std::string::npos;
}

// The index of the separator that ends the root, which the parent keeps.
std::size_t rootIndex(const std::string& s) {
    const std::size_t n = s.size();
    // For a network path the root runs through the separator after the share: "\\srv\pub\a" gives
    // 9. If nothing follows the share, the last character ends the root, so "\\srv\pub" is a root
    // as a whole.
    if (n > 4 && s.starts_with("\\\\")) {
        const std::size_t serverEnd = s.find(kSeparator, 2);
        if (serverEnd == std::string::npos) {
            return std::string::npos;
        }
        const std::size_t shareEnd = s.find(kSeparator, serverEnd + 1);
        return shareEnd == std::string::npos ? n - 1 : shareEnd;
    }
    if (n >= 3 && s[1] == ':' && s[2] == kSeparator) {
        return 2;
    }
    return !s.empty() && s[0] == kSeparator ? 0 : std::string::npos;
}

bool isAsciiLetterByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// UTF-8 to UTF-16, all four sequence lengths; false for a malformed sequence.
bool utf8ToUtf16(std::string_view in, std::u16string& out) {
    for (std::size_t i = 0; i < in.size();) {
        const auto b = static_cast<unsigned char>(in[i]);
        std::size_t follow = 0;
        char32_t cp = 0;
        // The smallest value that needs this sequence length. It lets the check below refuse
        // overlong forms, such as the bytes C0 AF, which decode to 0x2F although one byte would
        // do.
        char32_t smallest = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            follow = 1, cp = b & 0x1F, smallest = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            follow = 2, cp = b & 0x0F, smallest = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            follow = 3, cp = b & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text before its following bytes are read.
        if (i + follow >= in.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto c = static_cast<unsigned char>(in[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Surrogate values are refused too, since in UTF-16 they have meaning only as halves of a
        // pair.
        if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction into two halves: U+1F600 becomes
            // 0xF600, then the pair D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += follow + 1;
    }
    return true;
}

// Code points beyond the library's 16-bit ones take four bytes.
void appendFullUtf8(std::string& out, char32_t cp) {
    if (cp < 0x10000) {
        utf8str::appendUtf8(out, static_cast<utf8str::CodePoint>(cp));
        return;
    }
    // Lead byte with the top 3 bits, then three bytes with 6 bits each: U+1F600 gives F0 9F 98 80.
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

}  // namespace

Path::Path(const std::string& text) : text_(withBackslashes(text)) {}

Path::Path(const char* text) : text_(withBackslashes(text == nullptr ? "" : text)) {}

Path::Path(Directory directory) {
    switch (directory) {
        case Directory::Temporary:
            *this = temporaryDirectory();
            break;
        case Directory::Current:
            *this = currentDirectory();
            break;
        default:
            break;
    }
}

Path& Path::operator=(const std::string& text) {
    text_ = withBackslashes(text);
    return *this;
}

Path& Path::operator=(const char* text) {
    text_ = withBackslashes(text == nullptr ? "" : text);
    return *this;
}

Path& Path::operator+=(const Path& other) {
    text_ += other.text_;
    return *this;
}
Path& Path::operator+=(const std::string& text) { return *this += Path(text); }
Path& Path::operator+=(const char* text) { return *this += Path(text); }
Path& Path::operator+=(char c) { return *this += Path(std::string(1, c)); }

Path& Path::operator/=(const Path& other) {
    // The empty tests come first because front() and back() need a non-empty string. They also
    // keep a relative path relative: an empty path joined with "a" gives "a", not "\a".
    if (!text_.empty() && !other.text_.empty() && text_.back() != kSeparator && other.text_.front() != kSeparator) {
        text_.push_back(kSeparator);
    }
    text_ += other.text_;
    return *this;
}
Path& Path::operator/=(const std::string& text) { return *this /= Path(text); }
Path& Path::operator/=(const char* text) { return *this /= Path(text); }

void Path::split(std::string& directory, std::string& name, std::string& extension) const {
    directory.clear();
    name.clear();
    extension.clear();
    const std::string& s = text_;
    if (s.empty()) {
        return;
    }
    // Index of the character that ends the drive root: 2 for "C:\a", 1 for "C:a". Without a colon
    // it stays 0, which protects a leading "\" below.
    std::size_t driveMark = 0;
    const std::size_t colon = s.find(':');
    if (colon != std::string::npos) {
        driveMark = colon + 1 < s.size() && s[colon + 1] == kSeparator ? colon + 1 : colon;
    }
    const std::size_t a = nameStart(s);
    const std::size_t e = extensionDot(s);
    if (e != std::string::npos) {
        name = s.substr(a, e - a);
        extension = s.substr(e);
    } else {
        name = s.substr(a);
    }
    // With "C:\dir\f", a is 7 and the separator at 6 lies behind the drive mark 2, so the
    // directory is "C:\dir". With "C:\f", a - 1 equals the mark and the directory keeps its
    // separator: "C:\".
    if (a > 0) {
        // The separator before the name goes, unless it belongs to the root.
        directory = s.substr(0, driveMark < a - 1 ? a - 1 : a);
    }
    // A path ending in "\" has no name of its own, so "." stands for the directory: "C:\dir\"
    // splits into "C:\dir" and ".". For "C:\" the directory already ends in the separator and the
    // name stays empty.
    if (s.back() == kSeparator && (directory.empty() || directory.back() != kSeparator)) {
        name = ".";
    }
}

std::string Path::fileName() const {
    std::string directory, name, extension;
    split(directory, name, extension);
    return name + extension;
}

std::string Path::stem() const {
    std::string directory, name, extension;
    split(directory, name, extension);
    return name;
}

std::string Path::extension() const {
    std::string directory, name, extension;
    split(directory, name, extension);
    return extension;
}

void Path::removeFileName() {
    // The added "." becomes the entry that is removed, so a path ending in "\" loses only that
    // ending: "C:\dir\" turns into "C:\dir\." and then "C:\dir".
    if (!text_.empty() && text_.back() == kSeparator) {
        text_.push_back('.');
    }
    const std::size_t last = text_.find_last_of(":\\");
    if (last == std::string::npos) {
        text_.clear();
        return;
    }
    std::size_t cut = last;
    const std::size_t root = rootIndex(text_);
    // When the last separator belongs to the root, the cut moves behind the root: "C:\a" gives
    // "C:\". "\\srv\pub" has its root end at 8, past the last separator at 5, and stays whole.
    if (root != std::string::npos && root >= last) {
        cut = root + 1;
    }
    text_.resize(std::min(cut, text_.size()));
}

void Path::replaceExtension(const std::string& newExtension) {
    // Copied before text_ is cut, so an argument that refers to this path's own text stays intact.
    // Only the last extension is replaced: "a.tar.gz" with "zip" gives "a.tar.zip".
    std::string ext = newExtension;
    if (!ext.empty() && ext.front() != '.') {
        ext.insert(0, ".");
    }
    const std::string converted = withBackslashes(ext);
    const std::size_t dot = extensionDot(text_);
    if (dot != std::string::npos) {
        text_.resize(dot);
    }
    text_ += converted;
}

void Path::removeTrailingSeparator() {
    if (!text_.empty() && text_.back() == kSeparator) {
        text_.pop_back();
    }
}

int Path::getKind() const {
    const std::string& s = text_;
    // Makes the reads of s[2] below valid. "C:" is relative by this rule, and so are "C:a" and
    // "\a", which match neither form further down.
    if (s.size() <= 2) {
        return kRelative;
    }
    if (s.starts_with("\\\\")) {
        return s[2] == '?' || s[2] == '.' ? kDeviceOrExtended : kUnc;
    }
    if (isAsciiLetterByte(s[0]) && s[1] == ':' && s[2] == kSeparator) {
        return kDrive;
    }
    return kRelative;
}

Path Path::canonicalPath() const {
    const detail::SystemText absolute = detail::absoluteLexical(detail::toSystemSeparators(text_));
    // A missing result and one of more than kLargestCanonicalPath bytes end in the same exception.
    if (!absolute.text || absolute.text->size() > kLargestCanonicalPath) {
        throw TarqException(kFileAccessError,
                            "Der Dateipfad von \"" + text_ + "\" konnte nicht kanonisiert werden");
    }
    return Path(detail::fromSystemSeparators(*absolute.text));
}

std::u16string Path::toWide() const {
    // Windows takes a path behind "\\?\" literally and does not resolve "." or ".." in it, so the
    // path must be canonical before the prefix goes on.
    std::string prefixed = canonicalPath().text_;
    if (!prefixed.starts_with("\\\\")) {
        prefixed.insert(0, "\\\\?\\");
    }
    std::u16string wide;
    // The conversion is done here and sets no errno, so the message carries the fixed code EILSEQ.
    if (!utf8ToUtf16(prefixed, wide)) {
        throw TarqException(kUnspecifiedError, "Fehler bei der Pfadkonvertierung von " + text_ +
                                                   " nach UTF-16, Systemfehlercode " + util::toString(EILSEQ));
    }
    return wide;
}

std::string Path::fromWide(const char16_t* text) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (std::size_t i = 0; text[i] != 0; ++i) {
        char32_t cp = text[i];
        // Reading text[i + 1] stays inside the text: text[i] is not 0, so the next unit is at
        // worst the terminator, which is no low surrogate. D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            throw TarqException(kPathError,
                                "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
        }
        appendFullUtf8(out, cp);
    }
    return out;
}

int Path::getAttributes() const {
    const detail::EntryStatus status = detail::entryStatus(detail::toSystemSeparators(text_));
    switch (status.kind) {
        case detail::EntryKind::Absent:
            return kNotFound;
        case detail::EntryKind::File:
            return kFile;
        case detail::EntryKind::Directory:
            return kDirectory;
        // exists() calls this function, so it too throws when the status cannot be read, rather
        // than answering false.
        default:
            throw TarqException(kFileAccessError, "Die Dateiattribute von " + text_ +
                                                      " konnten nicht gelesen werden, Systemfehlercode " +
                                                      util::toString(status.error));
    }
}

Path Path::currentDirectory() {
    const detail::SystemText cwd = detail::workingDirectory();
    if (!cwd.text) {
        throw TarqException(kPathError, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                                            util::toString(cwd.error));
    }
    return Path(detail::fromSystemSeparators(*cwd.text));
}

Path Path::temporaryDirectory() { return Path(detail::fromSystemSeparators(detail::temporaryDirectory())); }

Path Path::executablePath() { return Path(detail::fromSystemSeparators(detail::executableFile())); }

// A static member function has an ordinary function pointer, which is what allows the cast to
// const void*; a pointer to a non-static member could not be cast this way.
Path Path::moduleFileName(const void* address) {
    // Without an address: the library that holds this very function.
    const void* where = address != nullptr ? address : reinterpret_cast<const void*>(&Path::moduleFileName);
    return Path(detail::fromSystemSeparators(detail::moduleFile(where)));
}

// An empty file name gives an empty directory, because removeFileName clears a text without
// separators.
Path Path::moduleDirectory(const void* address) { return parentPath(moduleFileName(address)); }

Path Path::libraryFileName(const std::string& name) { return Path(name + ".dll"); }

// Each of these operators changes a copy of the left side through the matching compound operator,
// so text on the right has its "/" converted there as well.
Path operator+(const Path& left, const Path& right) { return Path(left) += right; }
Path operator+(const Path& left, const std::string& right) { return Path(left) += right; }
Path operator+(const Path& left, const char* right) { return Path(left) += right; }
Path operator+(const Path& left, char right) { return Path(left) += right; }
Path operator/(const Path& left, const Path& right) { return Path(left) /= right; }
Path operator/(const Path& left, const std::string& right) { return Path(left) /= right; }
Path operator/(const Path& left, const char* right) { return Path(left) /= right; }

// The parent of a root is that root ("C:\" gives "C:\"), so a loop that climbs upwards has to stop
// once the path no longer changes.
Path parentPath(const Path& path) {
    Path parent(path);
    parent.removeFileName();
    return parent;
}

std::ostream& operator<<(std::ostream& out, const Path& path) { return out << path.getString(); }

}  // namespace tarq::util
