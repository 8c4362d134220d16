/*
 * Answers questions about one file, and creates, reads or removes it, for the path last given to
 * setPath. The path is kept as given and converted afresh for each system call, so getPath returns
 * it unchanged. While the path is empty, every file operation returns false. The constructor and
 * release() report to HostEnvironment, and release() deletes the object, so it must come from new
 * and not be used afterwards.
 */
#include "host/PosixFileSystemObject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "host/HostEnvironment.h"

namespace tarq::plugin2::standin {

namespace {

// The module writes host file names with "\" as the separator; this host's file
// system separates with "/".
std::string native(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

}  // namespace

PosixFileSystemObject::PosixFileSystemObject() { HostEnvironment::instance().objectOpened(); }

bool PosixFileSystemObject::exists() const {
    struct stat info {};
    return !path_.empty() && ::stat(native(path_).c_str(), &info) == 0;
}

bool PosixFileSystemObject::isWritable() const { return !path_.empty() && ::access(native(path_).c_str(), W_OK) == 0; }

bool PosixFileSystemObject::readFile(std::string& content) const {
    struct stat info {};
    // Only a regular file passes, so a directory gives false; content is assigned after the last
    // check and keeps its old value on failure.
    if (path_.empty() || ::stat(native(path_).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::ifstream in(native(path_), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets failbit on buffer, not badbit on in, so it still counts as read, with
    // empty content.
    if (in.bad()) return false;
    content = buffer.str();
    return true;
}

bool PosixFileSystemObject::create() {
    if (path_.empty()) return false;
    // O_EXCL makes test and creation one step: an existing file gives false and keeps its content.
    const int fd = ::open(native(path_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool PosixFileSystemObject::remove() { return !path_.empty() && ::unlink(native(path_).c_str()) == 0; }

void PosixFileSystemObject::release() {
    HostEnvironment::instance().objectReleased();
    delete this;
}

}  // namespace tarq::plugin2::standin
