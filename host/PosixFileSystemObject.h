// Stand-in of the host's file-system object (host factory 3) over POSIX calls; it
// takes "\" in a path for the separator "/".
#pragma once

#include <string>

#include "host/IFileSystemObject.h"

namespace tarq::plugin2::standin {

class PosixFileSystemObject : public iface::IFileSystemObject {
public:
    PosixFileSystemObject();
    void setPath(const std::string& path) override { path_ = path; }
    std::string getPath() const override { return path_; }
    bool exists() const override;
    bool isWritable() const override;
    bool readFile(std::string& content) const override;
    // Creates the file only when it does not exist yet.
    bool create() override;
    bool remove() override;
    void release() override;

private:
    ~PosixFileSystemObject() override = default;
    std::string path_;
};

}  // namespace tarq::plugin2::standin
