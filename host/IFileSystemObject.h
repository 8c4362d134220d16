// A file-system object of the host (host factory 3): one path at a time, tests on
// it, reading, creating and deleting the file. Released with `release`.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class IFileSystemObject {
public:
    virtual void setPath(const std::string& path) = 0;
    virtual std::string getPath() const = 0;
    virtual bool exists() const = 0;
    virtual bool isWritable() const = 0;
    // Reads the whole file into `content`; false when it cannot be read.
    virtual bool readFile(std::string& content) const = 0;
    virtual bool create() = 0;
    virtual bool remove() = 0;
    virtual void release() = 0;

protected:
    virtual ~IFileSystemObject() = default;
};

}  // namespace tarq::plugin2::iface
