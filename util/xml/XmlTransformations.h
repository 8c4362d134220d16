// Replacements of element contents made while a document is parsed and copied
// byte for byte to an output text: each entry a path and a function that turns
// an element's old raw content into its new content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarq::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    // The new content is inserted unchanged: escaping is the function's business.
    virtual std::string apply(const std::string& oldContent) = 0;
};

class XmlTransformations {
public:
    // (position in the output text, length) of one inserted content.
    using Position = std::pair<std::uint64_t, std::uint64_t>;

    XmlTransformations();
    ~XmlTransformations();
    XmlTransformations(const XmlTransformations&) = delete;
    XmlTransformations& operator=(const XmlTransformations&) = delete;

    // Puts the fixed text into every element at the path; returns the entry's index.
    std::size_t add(const std::string& path, const std::string& text);
    // The caller keeps the function alive while the set is used.
    std::size_t add(const std::string& path, ITransformationFunction& function);

    std::vector<Position> getPositions(const std::string& path) const;
    std::vector<Position> getPositions(std::size_t index) const;
    void recordPosition(std::size_t index, std::uint64_t position, std::uint64_t length);

    std::size_t size() const { return entries_.size(); }
    const std::string& getPath(std::size_t index) const { return entries_.at(index).path; }
    ITransformationFunction& getFunction(std::size_t index) const { return *entries_.at(index).function; }

private:
    struct Entry {
        std::string path;
        ITransformationFunction* function;
        std::vector<Position> positions;
    };
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> owned_;
};

// The document with the new text as the content of every element at the path.
// Throws std::runtime_error when the document cannot be parsed.
std::string setWert(const char* xml, std::size_t size, const std::string& path, const std::string& newText);
std::string setWert(const std::string& xml, const std::string& path, const std::string& newText);

}  // namespace tarq::util::xml
