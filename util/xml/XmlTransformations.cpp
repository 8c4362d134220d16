/*
 * Keeps an ordered list of paths with their replacement functions, plus the output positions
 * reported for each. The index returned by add is the handle for recordPosition and the lookups;
 * entries are never removed, so it stays valid. setWert is the shortcut for a single fixed
 * replacement, running parseDocument with a one-entry set.
 */
#include "util/xml/XmlTransformations.h"

#include <stdexcept>

#include "util/xml/XmlErrors.h"
#include "util/xml/XmlParser.h"

namespace tarq::util::xml {

namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    // Ignores the old content and hands back the text as given, without escaping.
    std::string apply(const std::string&) override { return text_; }

private:
    std::string text_;
};

}  // namespace

XmlTransformations::XmlTransformations() = default;
XmlTransformations::~XmlTransformations() = default;

std::size_t XmlTransformations::add(const std::string& path, const std::string& text) {
    // The function lives on the heap, so the pointer stored in entries_ stays valid when owned_
    // grows.
    owned_.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(path, *owned_.back());
}

std::size_t XmlTransformations::add(const std::string& path, ITransformationFunction& function) {
    entries_.push_back({path, &function, {}});
    return entries_.size() - 1;
}

// Only the first entry with this path is considered; if a path was added twice, the second entry's
// positions are reachable by index alone.
std::vector<XmlTransformations::Position> XmlTransformations::getPositions(const std::string& path) const {
    for (const Entry& entry : entries_) {
        if (entry.path == path) {
            return entry.positions;
        }
    }
    return {};
}

std::vector<XmlTransformations::Position> XmlTransformations::getPositions(std::size_t index) const {
    return index < entries_.size() ? entries_[index].positions : std::vector<Position>();
}

// An index out of range is ignored here, whereas getPath and getFunction throw for it.
void XmlTransformations::recordPosition(std::size_t index, std::uint64_t position, std::uint64_t length) {
    if (index < entries_.size()) {
        entries_[index].positions.emplace_back(position, length);
    }
}

std::string setWert(const char* xml, std::size_t size, const std::string& path, const std::string& newText) {
    XmlTransformations transformations;
    transformations.add(path, newText);
    std::string output;
    const XmlResultSet set =
        parseDocument(xml, size, XmlQuery(), transformations, &output, "", nullptr, "");
    // Checked before returning, so output from a failed parse is discarded rather than passed on.
    if (set.hatFehler()) {
        throw std::runtime_error(xmltext::transformFailed(path, set.getFehlertext()));
    }
    return output;
}

std::string setWert(const std::string& xml, const std::string& path, const std::string& newText) {
    return setWert(xml.data(), xml.size(), path, newText);
}

}  // namespace tarq::util::xml
