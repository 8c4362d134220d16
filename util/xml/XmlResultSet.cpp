/*
 * Reads back what a parse recorded: a getter finds one query's record and hands out its matches as
 * raw ranges, decoded text, namespaces or nested sets. Path forms go through getIndex and index
 * forms through record, so an unknown path or index acts like a query without matches. Text is
 * decoded anew on each call from the caller's buffer, by decodeEntities and, for a single value,
 * stripComments. Sub-sets share ownership of the whole parse's records and can outlive the set
 * they came from. The free functions at the end parse a document for one path and return its first
 * match as a string.
 */
#include "util/xml/XmlResultSet.h"

#include <cstring>

#include "util/Utf8.h"
#include "util/xml/XmlErrors.h"
#include "util/xml/XmlParser.h"

namespace tarq::util::xml {

namespace {

// The full code point, so that a later character check sees the real character:
// the Basic Multilingual Plane as the library writes it, a reference above
// U+FFFF as four bytes instead of its low 16 bits.
void appendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        utf8str::appendUtf8(out, static_cast<CodePoint>(cp));
        return;
    }
    // decodeEntities lets no value above 0x10FFFF through, so the lead byte lies between F0 and
    // F4. 0x1F600 gives F0 9F 98 80.
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

// Gives -1 for a character that is no digit of the base, which includes the letters a to f in a
// decimal reference.
int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Folds only the data, so the word must be in lower case. The caller makes sure that length bytes
// can be read.
bool equalsIgnoringCase(const char* data, const char* word, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k) {
        char c = data[k];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != word[k]) {
            return false;
        }
    }
    return true;
}

struct NamedReference {
    const char* name;
    char value;
};
// The semicolon belongs to the name, so "&amp" without one is not recognised and needs no separate
// check.
constexpr NamedReference kNamedReferences[] = {
    {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'},
};

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

// One part of every match of a record, in match order; empty without a record.
template <typename Part>
std::vector<Part> eachMatch(const XmlQueryResult* r, Part XmlMatch::*part) {
    std::vector<Part> parts;
    if (r != nullptr) {
        parts.reserve(r->matches.size());
        for (const XmlMatch& m : r->matches) {
            parts.push_back(m.*part);
        }
    }
    return parts;
}

}  // namespace

// Copies the text between references in runs and replaces references in a single pass. The output
// is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". A reference that cannot be
// decoded gives up the whole value, including the text copied before it.
std::string decodeEntities(const char* data, std::size_t length) {
    std::string out;
    if (length == 0) {
        return out;
    }
    // A reference is longer than the UTF-8 bytes it yields, so this capacity is enough.
    out.reserve(length);
    std::size_t i = 0;
    while (true) {
        const void* found = std::memchr(data + i, '&', length - i);
        if (found == nullptr) {
            out.append(data + i, length - i);
            return out;
        }
        const std::size_t amp = static_cast<const char*>(found) - data;
        out.append(data + i, amp - i);
        std::size_t j = amp + 1;
        if (j < length && data[j] == '#') {
            ++j;
            // Only a small x marks hexadecimal; in "&#X41;" the X fails as a decimal digit and the
            // value becomes empty.
            const bool hex = j < length && data[j] == 'x';
            if (hex) {
                ++j;
            }
            std::uint32_t cp = 0;
            std::size_t digits = 0;
            for (;; ++j, ++digits) {
                if (j >= length) {
                    // The value ends before the semicolon of the reference.
                    return {};
                }
                if (data[j] == ';') {
                    break;
                }
                const int d = digitValue(data[j], hex);
                // Beyond the last code point there is no character to write.
                if (d < 0 || cp > (kMaxCodePoint - d) / (hex ? 16 : 10)) {
                    return {};
                }
                // The check before this step keeps cp in range without overflow: 0x10FFF can still
                // take an F and become 0x10FFFF, while 0x11000 is refused with any further digit.
                cp = cp * (hex ? 16 : 10) + d;
            }
            // Reached by "&#x;" as well as "&#;".
            if (digits == 0) {
                throw XmlResultSet::ParseException(xmltext::kEmptyCharacterReference);
            }
            appendCodePoint(out, cp);
            i = j + 1;
            continue;
        }
        bool known = false;
        for (const NamedReference& ref : kNamedReferences) {
            const std::size_t n = std::strlen(ref.name);
            // The remaining length is compared first so that the comparison cannot read past the
            // value. Case is ignored, so "&AMP;" is accepted too.
            if (length - j >= n && equalsIgnoringCase(data + j, ref.name, n)) {
                out.push_back(ref.value);
                i = j + n;
                known = true;
                break;
            }
        }
        if (!known) {
            return {};
        }
    }
}

// Copies what lies outside comments into a second string and swaps it in: "a<!--x-->b" becomes
// "ab". Text without an opener is left alone and costs no copy.
void stripComments(std::string& text) {
    if (text.find("<!--") == std::string::npos) {
        return;
    }
    std::string kept;
    kept.reserve(text.size());
    bool inComment = false;
    for (std::size_t r = 0; r < text.size(); ++r) {
        if (!inComment) {
            if (text.compare(r, 4, "<!--") == 0) {
                inComment = true;
                // Together with the loop's own step this skips the four bytes of the opener.
                r += 3;
            } else {
                kept.push_back(text[r]);
            }
        } else if (text[r] == '>' && text[r - 1] == '-' && text[r - 2] == '-') {
            // Inside a comment r is at least 4, so looking back two bytes stays within the text.
            inComment = false;
        }
    }
    text.swap(kept);
}

// results() returns a reference, so a set without records needs a lasting empty row to refer to.
const XmlResultSet::Rows XmlResultSet::kNone;

XmlResultSet::XmlResultSet(std::vector<XmlQueryResult> results, std::int32_t errorCode,
                           std::string errorText, XmlTranscoderPtr transcoder, bool encodingDeclared)
    : errorText_(std::move(errorText)),
      errorCode_(errorCode),
      transcoder_(std::move(transcoder)),
      encodingDeclared_(encodingDeclared) {
    // Without records results_ stays null, and results() falls back to kNone.
    if (!results.empty()) results_ = std::make_shared<const Rows>(std::move(results));
}

// The error code and text of the whole parse are not passed on to a sub-set; ask the set that
// parseDocument returned for them.
XmlResultSet::XmlResultSet(std::shared_ptr<const Rows> results, XmlTranscoderPtr transcoder, bool encodingDeclared)
    : results_(std::move(results)),
      errorCode_(kXmlOk),
      transcoder_(std::move(transcoder)),
      encodingDeclared_(encodingDeclared) {}

// kNoIndex is the largest size_t, so it fails the bound like any index that is too large. The
// getters turn the null into their empty result.
const XmlQueryResult* XmlResultSet::record(std::size_t index) const {
    return index < results().size() ? &results()[index] : nullptr;
}

// Compares the texts exactly: "/a" and "a" are different here, although parsePath reads them
// alike. Among records with equal paths the first wins, and records without a path are passed
// over.
std::size_t XmlResultSet::getIndex(const std::string& path) const {
    const Rows& all = results();
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k].queryPath && *all[k].queryPath == path) {
            return k;
        }
    }
    return kNoIndex;
}

std::string XmlResultSet::getQueryPfad(std::size_t index) const {
    const XmlQueryResult* r = record(index);
    return r && r->queryPath ? *r->queryPath : std::string();
}

bool XmlResultSet::hatTreffer(std::size_t index) const { return getAnzahl(index) > 0; }
bool XmlResultSet::hatTreffer(const std::string& path) const { return hatTreffer(getIndex(path)); }

std::size_t XmlResultSet::getAnzahl(std::size_t index) const {
    const XmlQueryResult* r = record(index);
    return r ? r->matches.size() : 0;
}
std::size_t XmlResultSet::getAnzahl(const std::string& path) const { return getAnzahl(getIndex(path)); }

// A missing match and an undecodable value both give the empty text; hatTreffer tells them apart.
std::string XmlResultSet::getWert(std::size_t index) const {
    const XmlQueryResult* r = record(index);
    if (r == nullptr || r->matches.empty()) {
        return {};
    }
    try {
        std::string value = decodeEntities(r->matches[0].value.first, r->matches[0].value.second);
        stripComments(value);
        return value;
    } catch (ParseException& e) {
        // The exception is caught by reference and rethrown with a bare throw, so the caller
        // receives this same object with its path filled in.
        e.path = r->queryPath ? *r->queryPath : std::string();
        throw;
    }
}

std::string XmlResultSet::getWert(const std::string& path) const {
    try {
        return getWert(getIndex(path));
    } catch (ParseException& e) {
        e.path = path;
        throw;
    }
}

// An undecodable value leaves an empty entry, so positions still line up with getRohdatenListe and
// getNamespaces.
std::vector<std::string> XmlResultSet::getWerte(std::size_t index) const {
    std::vector<std::string> values;
    if (const XmlQueryResult* r = record(index)) {
        values.reserve(r->matches.size());
        for (const XmlMatch& m : r->matches) {
            values.push_back(decodeEntities(m.value.first, m.value.second));
        }
    }
    return values;
}
std::vector<std::string> XmlResultSet::getWerte(const std::string& path) const {
    return getWerte(getIndex(path));
}

// On false, data and length keep their former values. On true, data points into the caller's
// buffer and only length marks the end.
bool XmlResultSet::getRohdaten(std::size_t index, const char*& data, std::uint64_t& length) const {
    const XmlQueryResult* r = record(index);
    if (r == nullptr || r->matches.empty()) {
        return false;
    }
    data = r->matches[0].value.first;
    length = r->matches[0].value.second;
    return true;
}
bool XmlResultSet::getRohdaten(const std::string& path, const char*& data, std::uint64_t& length) const {
    return getRohdaten(getIndex(path), data, length);
}

std::vector<XmlRawData> XmlResultSet::getRohdatenListe(std::size_t index) const {
    const XmlQueryResult* r = record(index);
    return eachMatch(r, &XmlMatch::value);
}
std::vector<XmlRawData> XmlResultSet::getRohdatenListe(const std::string& path) const {
    return getRohdatenListe(getIndex(path));
}

// The match number counts from 0 and must be below getAnzahl(index); otherwise data and length
// stay untouched.
bool XmlResultSet::getElementRohdaten(std::size_t index, std::size_t match, const char*& data,
                                      std::uint64_t& length) const {
    const XmlQueryResult* r = record(index);
    if (r == nullptr || match >= r->matches.size()) {
        return false;
    }
    data = r->matches[match].element.first;
    length = r->matches[match].element.second;
    return true;
}

std::vector<XmlNamespaces> XmlResultSet::getNamespaces(std::size_t index) const {
    const XmlQueryResult* r = record(index);
    return eachMatch(r, &XmlMatch::namespaces);
}
std::vector<XmlNamespaces> XmlResultSet::getNamespaces(const std::string& path) const {
    return getNamespaces(getIndex(path));
}

// The shared_ptr points at the row but owns the records behind results_. The row must therefore
// lie within those records, or nothing would keep it alive.
XmlResultSet XmlResultSet::subSet(const Rows& row) const {
    return XmlResultSet(std::shared_ptr<const Rows>(results_, &row), transcoder_, encodingDeclared_);
}

XmlResultSet XmlResultSet::getResultSet(std::size_t index) const {
    const XmlQueryResult* r = record(index);
    if (r == nullptr || r->rows.empty()) {
        // A missing row gives a set with an error code here, whereas getResultSets answers the
        // same case with an empty list.
        return XmlResultSet({}, kXmlNoResults, xmltext::kNoResults, nullptr, encodingDeclared_);
    }
    return subSet(r->rows.front());
}
XmlResultSet XmlResultSet::getResultSet(const std::string& path) const {
    return getResultSet(getIndex(path));
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(std::size_t index) const {
    std::vector<XmlResultSet> sets;
    if (const XmlQueryResult* r = record(index)) {
        sets.reserve(r->rows.size());
        for (const auto& row : r->rows) {
            sets.push_back(subSet(row));
        }
    }
    return sets;
}
std::vector<XmlResultSet> XmlResultSet::getResultSets(const std::string& path) const {
    return getResultSets(getIndex(path));
}

namespace {

// Parses up to the first match of the path; the set, or the reason it is unusable.
XmlResultSet firstMatch(const char* xml, std::size_t size, const std::string& path) {
    XmlQuery root;
    root.addQuery(XmlQuery(path, 1));
    XmlResultSet set = parseDocument(xml, size, root, "", nullptr, "");
    // An error counts only if no match was recorded, so a document that breaks after its first
    // match still gives its value. No error and no match passes as well, and the callers then
    // return empty text.
    if (set.hatFehler() && !set.hatTreffer(0)) {
        throw std::runtime_error(xmltext::readFailed(path, set.getFehlertext()));
    }
    return set;
}

}  // namespace

std::string getWert(const char* xml, std::size_t size, const std::string& path) {
    const XmlResultSet set = firstMatch(xml, size, path);
    try {
        return set.getWert(0);
    } catch (const XmlResultSet::ParseException& e) {
        // ParseException keeps the path in a field of its own; the new exception carries it in the
        // message.
        throw std::runtime_error(xmltext::readFailed(path, e.what()));
    }
}

std::string getWert(const std::string& xml, const std::string& path) {
    return getWert(xml.data(), xml.size(), path);
}

std::string getRohdaten(const char* xml, std::size_t size, const std::string& path) {
    const XmlResultSet set = firstMatch(xml, size, path);
    const char* data = nullptr;
    std::uint64_t length = 0;
    // The content is copied, so the result does not depend on the buffer. Empty content and a
    // missing match look the same.
    return set.getRohdaten(0, data, length) ? std::string(data, length) : std::string();
}

std::string getRohdaten(const std::string& xml, const std::string& path) {
    return getRohdaten(xml.data(), xml.size(), path);
}

}  // namespace tarq::util::xml
