// What a parse of an XML document kept for a query tree: per query the byte
// ranges of its matches in the caller's buffer (which must outlive the set),
// read back as raw data, decoded values, namespaces and sub-sets per match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/XmlTranscoding.h"

namespace tarq::util::xml {

// (pointer into the caller's buffer, length in bytes)
using XmlRawData = std::pair<const char*, std::uint64_t>;
using XmlNamespaces = std::map<std::string, std::string>;

// One recorded match of a query.
struct XmlMatch {
    XmlRawData value;         // content between the tags / attribute value
    XmlNamespaces namespaces;  // declarations on the matched element
    XmlRawData element;       // the whole element; empty for attributes
};

// The matches of one query within one row of its parent query.
struct XmlQueryResult {
    std::shared_ptr<const std::string> queryPath;  // null: never opened
    std::vector<XmlMatch> matches;
    std::vector<std::shared_ptr<const std::string>> childPaths;
    std::vector<std::vector<XmlQueryResult>> rows;  // per match, one record per child query
};

class XmlResultSet {
public:
    // A value that cannot be read; `path` names the query it was read for.
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        std::string path;
    };

    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    XmlResultSet() = default;
    XmlResultSet(std::vector<XmlQueryResult> results, std::int32_t errorCode, std::string errorText,
                 XmlTranscoderPtr transcoder, bool encodingDeclared);

    bool hatFehler() const { return errorCode_ != 0; }
    std::int32_t getFehlercode() const { return errorCode_; }
    std::string getFehlertext() const { return errorText_; }
    bool hatEncodingAngabe() const { return encodingDeclared_; }

    std::size_t getIndex(const std::string& path) const;
    std::string getQueryPfad(std::size_t index) const;

    bool hatTreffer(std::size_t index) const;
    bool hatTreffer(const std::string& path) const;
    std::size_t getAnzahl(std::size_t index) const;
    std::size_t getAnzahl(const std::string& path) const;

    // First match decoded, comments removed; empty without a match.
    std::string getWert(std::size_t index) const;
    std::string getWert(const std::string& path) const;
    // All matches decoded, comments kept.
    std::vector<std::string> getWerte(std::size_t index) const;
    std::vector<std::string> getWerte(const std::string& path) const;

    bool getRohdaten(std::size_t index, const char*& data, std::uint64_t& length) const;
    bool getRohdaten(const std::string& path, const char*& data, std::uint64_t& length) const;
    std::vector<XmlRawData> getRohdatenListe(std::size_t index) const;
    std::vector<XmlRawData> getRohdatenListe(const std::string& path) const;
    bool getElementRohdaten(std::size_t index, std::size_t match, const char*& data,
                            std::uint64_t& length) const;

    std::vector<XmlNamespaces> getNamespaces(std::size_t index) const;
    std::vector<XmlNamespaces> getNamespaces(const std::string& path) const;

    // The child queries' records of the first match / of every match.
    XmlResultSet getResultSet(std::size_t index) const;
    XmlResultSet getResultSet(const std::string& path) const;
    std::vector<XmlResultSet> getResultSets(std::size_t index) const;
    std::vector<XmlResultSet> getResultSets(const std::string& path) const;

private:
    using Rows = std::vector<XmlQueryResult>;

    // A sub-set: `results` points at one row and shares the whole parse's records
    // instead of copying them.
    XmlResultSet(std::shared_ptr<const Rows> results, XmlTranscoderPtr transcoder, bool encodingDeclared);

    const XmlQueryResult* record(std::size_t index) const;
    XmlResultSet subSet(const Rows& row) const;
    const Rows& results() const { return results_ ? *results_ : kNone; }

    static const Rows kNone;

    // The row this set stands for, sharing the ownership of the whole parse's
    // records with every set derived from it (none of them changes them). One
    // pointer holds both, so a copy shares them and a moved-from set is empty
    // instead of pointing into records that another set owns.
    std::shared_ptr<const Rows> results_;
    std::string errorText_;
    std::int32_t errorCode_ = 0;
    XmlTranscoderPtr transcoder_;
    bool encodingDeclared_ = false;
};

// Entity references resolved (the five named ones and code-point references);
// an undecodable value gives the empty text. Throws ParseException for "&#;".
std::string decodeEntities(const char* data, std::size_t length);
// Removes "<!-- ... -->" in place; an unterminated comment runs to the end.
void stripComments(std::string& text);

// The decoded value / the raw content of the first match of the path in a document.
// Throw std::runtime_error when the document cannot be read before a match.
std::string getWert(const char* xml, std::size_t size, const std::string& path);
std::string getWert(const std::string& xml, const std::string& path);
std::string getRohdaten(const char* xml, std::size_t size, const std::string& path);
std::string getRohdaten(const std::string& xml, const std::string& path);

}  // namespace tarq::util::xml
