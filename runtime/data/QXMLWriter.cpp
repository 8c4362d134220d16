/*
 * Turns field addresses and their values into one qXML string, steered by the data type's
 * metadata. Each write call builds a fresh QXMLWriterInternal, which checks the addresses, hangs
 * the fields to be written into a tree of Entity nodes, sorts siblings and checks their occurrence
 * numbers, then prints the tree depth first. The order matters: the tree code relies on the index
 * counts pruefeAdresse has checked, and printing follows childList as sorting left it. Elements of
 * the top-level group Anhaenge come out behind the main ones with attributes of their own. Input
 * that fails a check throws std::invalid_argument, so no partial text is returned.
 */
#include "runtime/data/QXMLWriter.h"

#include "runtime/core/RtInternalIdentifier.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IIdentifier.h"
#include "runtime/data/IKoluDaten.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <boost/any.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mirtakrules_51_0 {

namespace {

const std::string kSchemaVersionAlt = "1.8";
const std::string kKoluAnnotation = "KOLU_DV";
const std::string kAnhaenge = "Anhaenge";
const std::string kXmlns = "xmlns";
// Means no sub-area, the same number as QXMLIdentifierImpl::kKeinUsb; the container nodes of the
// tree are keyed with it.
constexpr std::int32_t kKeineUsb = -2;

using Indizes = std::vector<std::int32_t>;
using Pfade = std::vector<std::string>;

// Entity references per byte; empty where the byte is copied. A carriage return is
// written as a character reference because a parser would read it as a line feed;
// in attribute values tab and line feed likewise, which a parser reads as blanks.
using EscapeTabelle = std::array<std::string, 256>;

EscapeTabelle baueEscapeTabelle(bool attribut) {
    EscapeTabelle tabelle;
    tabelle['&'] = "&amp;";
    tabelle['"'] = "&quot;";
    tabelle['\''] = "&apos;";
    tabelle['<'] = "&lt;";
    tabelle['>'] = "&gt;";
    tabelle['\r'] = "&#13;";
    if (attribut) {
        tabelle['\t'] = "&#9;";
        tabelle['\n'] = "&#10;";
    }
    return tabelle;
}

const EscapeTabelle& escapeTabelle(bool attribut) {
    // Both tables are built on the first call and then shared by all callers; nothing changes them
    // afterwards, and C++ initialises local statics only once even with several threads.
    static const EscapeTabelle text = baueEscapeTabelle(false);
    static const EscapeTabelle wert = baueEscapeTabelle(true);
    return attribut ? wert : text;
}

// XML 1.0 cannot hold the other control characters, not even as references, so a
// text holding one could never be read back.
void pruefeDarstellbar(const std::string& text) {
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 upwards are negative and would pass for
        // control characters without the cast.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') {
            throw std::invalid_argument("The value '" + text + "' holds a control character that XML cannot hold.");
        }
    }
}

// For a caller that hands in values already escaped: written as they stand.
void haengeUnveraendert(std::string& out, const std::string& text) {
    pruefeDarstellbar(text);
    out += text;
}

void haengeEscaped(std::string& out, const std::string& text, bool attribut) {
    // Checked before the first append, so a refused text adds nothing to out.
    pruefeDarstellbar(text);
    const auto& tabelle = escapeTabelle(attribut);
    for (const char c : text) {
        // The cast keeps the index between 0 and 255; with signed char the byte 0xC3 would index
        // at -61. Bytes of multi-byte UTF-8 characters have empty entries and are copied
        // unchanged.
        const auto& ersatz = tabelle[static_cast<unsigned char>(c)];
        if (ersatz.empty()) {
            out += c;
        } else {
            out += ersatz;
        }
    }
}

// Only the value is escaped, so name must already be a valid attribute name. The leading blank
// lets several calls follow directly on an element name or on each other.
void haengeAttribut(std::string& out, const std::string& name, const std::string& wert) {
    out += ' ';
    out += name;
    out += "=\"";
    haengeEscaped(out, wert, true);
    out += '"';
}

// "/A/B" gives "B"; a path without a slash comes back whole.
std::string nachLetztemStrich(const std::string& pfad) {
    const auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

// Gives a pointer into the metadata's own entry, or null when the entry is empty or holds another
// type. The type must match exactly: an entry stored as a character pointer is not found when
// std::string is asked for. The pointer is usable only as long as the entry stays unchanged.
template <typename T>
const T* lese(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<T>(&entity.getWert(schluessel));
}

// A missing entry, or one that is not a bool, counts as false.
bool schalter(const IMetaEntity& entity, const std::string& schluessel) {
    const auto* wert = lese<bool>(entity, schluessel);
    return wert != nullptr && *wert;
}

// Callers cannot tell a missing entry from an empty string, and the tests on empty() further down
// treat both alike.
std::string text(const IMetaEntity& entity, const std::string& schluessel) {
    const auto* wert = lese<std::string>(entity, schluessel);
    return wert == nullptr ? std::string() : *wert;
}

// One element of the output: a container element (no identifier) or a field
// element holding a copy of its address.
struct Entity {
    std::string path;
    // A lookup index for addChild that owns nothing; childList owns the nodes. Sorting moves the
    // unique_ptrs but not the nodes, so these pointers stay valid.
    std::map<RtInternalIdentifier, Entity*> children;
    std::vector<std::unique_ptr<Entity>> childList;
    std::unique_ptr<IIdentifier> identifier;
    // One index per level of path, the last being the element's own occurrence among its siblings.
    Indizes indices;
    std::string name;

    std::int32_t getIndex() const { return indices.back(); }
    bool istFeld() const { return identifier != nullptr; }
    void addChild(const IIdentifier& adresse);
};

// Walks down one level per call until only the field name is left, creating missing containers on
// the way. The address must lie below this node's path and have one index per level, or cutting
// the child's indices would run past the vector.
void Entity::addChild(const IIdentifier& adresse) {
    const auto& adressPfad = adresse.getPfad();
    if (adressPfad.compare(0, path.size(), path) != 0) {
        throw std::invalid_argument("Wrong call to addChild. Fullname: '" + path + "', Child: '" + adressPfad +
                                    "'.");
    }
    const std::string rest = adressPfad.substr(path.size());
    // The search starts at 1 to skip the slash that opens rest. With path "/A" and address
    // "/A/B/f", rest is "/B/f" and the slash is found at 2, so the child path is "/A/B"; for
    // "/A/f" none is found and the field is created here.
    const auto naechster = rest.find('/', 1);
    if (naechster == std::string::npos) {
        auto feld = std::make_unique<Entity>();
        feld->path = adressPfad;
        feld->identifier.reset(adresse.clone());
        feld->indices = adresse.getIndizes();
        feld->name = nachLetztemStrich(adressPfad);
        // emplace keeps an existing entry, but the list below takes the node regardless. An
        // address given twice with index 1 thus appears twice in childList, and sortAndCheck
        // throws because two entries face a highest index of 1.
        children.emplace(RtInternalIdentifier(adressPfad, feld->indices, adresse.getUsb()), feld.get());
        childList.push_back(std::move(feld));
        return;
    }
    std::string kindPfad = path + rest.substr(0, naechster);
    const auto& alle = adresse.getIndizes();
    // The child takes one index more than this node: under a node with indices {1}, the address
    // indices {1,2,3} give {1,2}.
    Indizes kindIndizes(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(indices.size() + 1));
    // Built before kindPfad and kindIndizes are moved into a new node, because the lookup and the
    // insertion both need it.
    RtInternalIdentifier schluessel(kindPfad, kindIndizes, kKeineUsb);
    auto it = children.find(schluessel);
    if (it == children.end()) {
        auto kind = std::make_unique<Entity>();
        kind->name = nachLetztemStrich(kindPfad);
        kind->path = std::move(kindPfad);
        kind->indices = std::move(kindIndizes);
        it = children.emplace(std::move(schluessel), kind.get()).first;
        childList.push_back(std::move(kind));
    }
    it->second->addChild(adresse);
}

// Orders siblings: fields before containers, each kind by its list in the
// metadata (unlisted first), equal positions by occurrence indices.
class EntityComparator {
public:
    EntityComparator(const Pfade& containerOrder, const Pfade& fieldOrder)
        : containerOrder_(containerOrder), fieldOrder_(fieldOrder) {}
    virtual ~EntityComparator() = default;

    bool operator()(const Entity* a, const Entity* b) const {
        if (a->istFeld() != b->istFeld()) {
            return a->istFeld();
        }
        const auto& order = a->istFeld() ? fieldOrder_ : containerOrder_;
        const auto pa = position(order, a->path);
        const auto pb = position(order, b->path);
        if (pa != pb) {
            return pa < pb;
        }
        // Compares the indices as numbers, so occurrence 2 comes before occurrence 10.
        return std::lexicographical_compare(a->indices.begin(), a->indices.end(), b->indices.begin(),
                                            b->indices.end());
    }

private:
    // Returns -1 for a path that is not in the list, which sorts it before position 0.
    static std::ptrdiff_t position(const Pfade& order, const std::string& pfad) {
        const auto it = std::find(order.begin(), order.end(), pfad);
        return it == order.end() ? -1 : it - order.begin();
    }

    // Only references are held, so both lists must outlive the sort that uses the comparator.
    const Pfade& containerOrder_;
    const Pfade& fieldOrder_;
};

// The state of one write call: metadata answers, list caches and the tree.
class QXMLWriterInternal {
public:
    explicit QXMLWriterInternal(const IMetaDatenartVZApp& meta)
        : meta_(meta),
          rootGroupLevelAsRoot_(schalter(meta, "qXMLRootGroupLevelAsRoot")),
          rootElementName_(text(meta, "qXMLRootElementName")),
          anhaengeVersion_(text(meta, "AnhaengeVersion")),
          koluAnnotation_(!meta.getWertParams("Annotation", {kKoluAnnotation}).empty()),
          appVersion_(text(meta, "AppVersion")) {}
    virtual ~QXMLWriterInternal() = default;

    // Element values are escaped unless escapeValues is false; attribute values always.
    std::string write(const IDaten& daten, const IKoluDaten* koluDaten, bool escapeValues);

private:
    bool isWritten(const IIdentifier& adresse) const;
    void pruefeAdresse(const IIdentifier& adresse) const;
    std::string elementName(const std::string& topPfad) const;
    const Pfade& childContainerPaths(const std::string& containerPfad);
    const Pfade& fieldPaths(const std::string& containerPfad);
    // The "PfadName" of every entry of the container's list, cached per container.
    template <typename Kind>
    const Pfade& kindPfade(std::map<std::string, Pfade>& cache, const std::string& containerPfad,
                           const std::string& listenSchluessel) const;
    const IMetaContainer* container(const std::string& pfad) const;
    void sortAndCheck(std::vector<Entity*>& geschwister, const Pfade& containerOrder, const Pfade& fieldOrder);
    void print(std::string& out, const Entity& entity, const std::string& zusatzAttribute) const;

    const IMetaDatenartVZApp& meta_;
    bool rootGroupLevelAsRoot_;
    std::string rootElementName_;
    std::string anhaengeVersion_;
    std::map<std::string, Pfade> childContainerCache_;
    std::map<std::string, Pfade> fieldCache_;
    // True when the metadata has a non-empty answer for the annotation KOLU_DV; without it the
    // caller's Kolu data are ignored.
    bool koluAnnotation_;
    std::string appVersion_;
    // Owns the top-level nodes, one per group path and occurrence; everything deeper hangs in
    // their childList.
    std::map<RtInternalIdentifier, std::unique_ptr<Entity>> entities_;
    // This and koluDaten_ point to the caller's objects, are set at the start of write and are not
    // owned.
    const IDaten* daten_ = nullptr;
    const IKoluDaten* koluDaten_ = nullptr;
    bool escapeValues_ = true;
};

// Null means that the path names no container. The inner pointer is copied out because antwort,
// and with it the address any_cast returns, ends with this call.
const IMetaContainer* QXMLWriterInternal::container(const std::string& pfad) const {
    const auto antwort = meta_.getWertParams("MetaContainer", {pfad});
    const auto* c = boost::any_cast<const IMetaContainer*>(&antwort);
    return c == nullptr ? nullptr : *c;
}

// An address that names a container, or a field marked transient, is left out silently; a path the
// metadata know neither as container nor as field throws.
bool QXMLWriterInternal::isWritten(const IIdentifier& adresse) const {
    const auto& pfad = adresse.getPfad();
    if (container(pfad) != nullptr) {
        return false;
    }
    const auto antwort = meta_.getWertParams("MetaFeld", {pfad});
    const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
    if (feld == nullptr || *feld == nullptr) {
        throw std::invalid_argument("The field identifier '" + pfad + "' is not modelled in the meta data.");
    }
    return !schalter(**feld, "TransientField");
}

// The tree needs one occurrence index, counted from 1, per path level.
void QXMLWriterInternal::pruefeAdresse(const IIdentifier& adresse) const {
    const auto& pfad = adresse.getPfad();
    if (pfad.size() < 2 || pfad.front() != '/') {
        throw std::invalid_argument("The field identifier '" + pfad + "' does not begin with '/'.");
    }
    // The number of slashes is the number of levels: "/A/B/f" needs three indices, so {1,2,1}
    // passes while {1,2} and {1,0,1} throw.
    const auto ebenen = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
    const auto& indizes = adresse.getIndizes();
    const bool gueltig = indizes.size() == ebenen &&
                         std::all_of(indizes.begin(), indizes.end(), [](std::int32_t i) { return i >= 1; });
    if (!gueltig) {
        throw std::invalid_argument("The field identifier '" + pfad +
                                    "' needs one occurrence index from 1 upwards per path level.");
    }
}

// When the top-level group doubles as the root, every group except Anhaenge takes the root
// element's name; otherwise "/A" gives "A". Cutting one character relies on the leading slash
// checked by pruefeAdresse.
std::string QXMLWriterInternal::elementName(const std::string& topPfad) const {
    std::string erstes = topPfad.substr(1);
    if (rootGroupLevelAsRoot_ && erstes != kAnhaenge) {
        return rootElementName_;
    }
    return erstes;
}

// A path without a container or without the list gives an empty list, which is cached too, so the
// metadata are asked once per path. std::map does not move its entries on insertion, so a returned
// reference stays valid while the recursion adds more.
template <typename Kind>
const Pfade& QXMLWriterInternal::kindPfade(std::map<std::string, Pfade>& cache, const std::string& containerPfad,
                                          const std::string& listenSchluessel) const {
    auto it = cache.find(containerPfad);
    if (it == cache.end()) {
        Pfade pfade;
        if (const auto* c = container(containerPfad)) {
            if (const auto* liste = lese<std::vector<const Kind*>>(*c, listenSchluessel)) {
                for (const auto* kind : *liste) {
                    pfade.push_back(text(*kind, "PfadName"));
                }
            }
        }
        it = cache.emplace(containerPfad, std::move(pfade)).first;
    }
    return it->second;
}

const Pfade& QXMLWriterInternal::childContainerPaths(const std::string& containerPfad) {
    return kindPfade<IMetaContainer>(childContainerCache_, containerPfad, "ContainerListe");
}

const Pfade& QXMLWriterInternal::fieldPaths(const std::string& containerPfad) {
    return kindPfade<IMetaFeld>(fieldCache_, containerPfad, "FelderListe");
}

// Sorts one group of siblings, then each container's children by recursion, and finally compares
// occurrence numbers. Counting per call means that numbering starts again under every parent.
void QXMLWriterInternal::sortAndCheck(std::vector<Entity*>& geschwister, const Pfade& containerOrder,
                                      const Pfade& fieldOrder) {
    std::sort(geschwister.begin(), geschwister.end(), EntityComparator(containerOrder, fieldOrder));
    std::map<std::string, Indizes> gefunden;
    for (auto* entity : geschwister) {
        gefunden[entity->path].push_back(entity->getIndex());
        if (entity->istFeld()) {
            continue;
        }
        std::vector<Entity*> kinder;
        for (auto& kind : entity->childList) {
            kinder.push_back(kind.get());
        }
        sortAndCheck(kinder, childContainerPaths(entity->path), fieldPaths(entity->path));
        // Keep the owning list in the sorted order.
        std::vector<std::unique_ptr<Entity>> sortiert;
        for (auto* kind : kinder) {
            auto pos = std::find_if(entity->childList.begin(), entity->childList.end(),
                                    [kind](const std::unique_ptr<Entity>& e) { return e.get() == kind; });
            // The moved-from slot is left null and so cannot match a later search; the nodes
            // themselves keep their addresses.
            sortiert.push_back(std::move(*pos));
        }
        entity->childList = std::move(sortiert);
    }
    for (const auto& [pfad, indizes] : gefunden) {
        // Numbers run from 1, so the highest must equal the count: {1,2} passes, while {1,3} has
        // two entries against a highest of 3 and throws. No list is empty here, because a path
        // enters the map together with its first index.
        const auto groesster = std::max<std::int32_t>(1, *std::max_element(indizes.begin(), indizes.end()));
        if (static_cast<std::size_t>(groesster) != indizes.size()) {
            throw std::invalid_argument("The given data contains gaps (see " + pfad + ").");
        }
    }
}

// Writes the element and, for a container, its children in childList order. Callers pass extra
// attributes ready escaped and with a leading blank; nested elements get none from here.
void QXMLWriterInternal::print(std::string& out, const Entity& entity, const std::string& zusatzAttribute) const {
    out += '<';
    out += entity.name;
    out += zusatzAttribute;
    if (koluAnnotation_ && koluDaten_ != nullptr && entity.istFeld()) {
        // The id is looked up by the field's full address; an empty answer leaves the attribute
        // out.
        const auto referenzId = koluDaten_->getReferenzId(entity.identifier.get());
        if (!referenzId.empty()) {
            haengeAttribut(out, "referenzId", referenzId);
        }
    }
    out += '>';
    if (entity.istFeld()) {
        const std::string wert = daten_->getWert(entity.identifier.get());
        if (escapeValues_) {
            haengeEscaped(out, wert, false);
        } else {
            haengeUnveraendert(out, wert);
        }
    } else {
        for (const auto& kind : entity.childList) {
            print(out, *kind, std::string());
        }
    }
    out += "</";
    out += entity.name;
    out += '>';
}

std::string QXMLWriterInternal::write(const IDaten& daten, const IKoluDaten* koluDaten, bool escapeValues) {
    daten_ = &daten;
    escapeValues_ = escapeValues;
    // Dropping the pointer here makes the later null tests enough to suppress koluId and
    // verifikationsId as well.
    koluDaten_ = koluAnnotation_ ? koluDaten : nullptr;
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    // A null iterator is treated like one without entries, so the result is then an empty root
    // element.
    for (; iterator != nullptr && iterator->hasNext(); iterator->next()) {
        const IIdentifier* adresse = iterator->getIdentifier();
        if (adresse == nullptr) {
            throw std::invalid_argument("The given data hand out a null field identifier.");
        }
        // Has to come before the tree work, which takes the first index and cuts index prefixes
        // without testing sizes.
        pruefeAdresse(*adresse);
        if (!isWritten(*adresse)) {
            continue;
        }
        const auto& pfad = adresse->getPfad();
        // Cuts at the second slash, so "/A/B/f" belongs to the group "/A"; together with the first
        // index this picks the top-level occurrence.
        std::string topPfad = pfad.substr(0, pfad.find('/', 1));
        RtInternalIdentifier topAdresse(topPfad, {adresse->getIndizes().front()}, kKeineUsb);
        auto it = entities_.find(topAdresse);
        if (it == entities_.end()) {
            auto entity = std::make_unique<Entity>();
            entity->name = elementName(topPfad);
            entity->path = std::move(topPfad);
            entity->indices = topAdresse.getIndices();
            it = entities_.emplace(std::move(topAdresse), std::move(entity)).first;
        }
        it->second->addChild(*adresse);
    }

    Pfade topContainer;
    if (const auto* liste = lese<std::vector<const IMetaContainer*>>(meta_, "ContainerListe")) {
        for (const auto* c : *liste) {
            topContainer.push_back(text(*c, "PfadName"));
        }
    }
    std::vector<Entity*> top;
    for (auto& [adresse, entity] : entities_) {
        top.push_back(entity.get());
    }
    const Pfade keineFelder;
    // Must run before the lists below are formed, as they keep the order of top and the search for
    // a nested Anhaenge takes the first match.
    sortAndCheck(top, topContainer, keineFelder);

    const std::string schemaVersion = text(meta_, MetaDatenartVZApp::KEY_qXMLSchemaSpecificationVersion);
    // An absent version or "1.8" prints the top-level Anhaenge element itself. Any other version
    // prints the Anhaenge element nested directly inside it instead, without the outer tags.
    const bool useInnerAnhaenge = !schemaVersion.empty() && schemaVersion != kSchemaVersionAlt;
    std::vector<const Entity*> haupt;
    std::vector<const Entity*> anhaenge;
    for (const auto* entity : top) {
        if (nachLetztemStrich(entity->path) != kAnhaenge) {
            haupt.push_back(entity);
        } else if (!useInnerAnhaenge) {
            anhaenge.push_back(entity);
        } else {
            const auto innen = std::find_if(entity->childList.begin(), entity->childList.end(), [](const auto& k) {
                return nachLetztemStrich(k->path) == kAnhaenge;
            });
            // An outer element without such a child adds nothing to the output.
            if (innen != entity->childList.end()) {
                anhaenge.push_back(innen->get());
            }
        }
    }

    std::string koluAttribute;
    if (koluDaten_ != nullptr) {
        const auto koluId = koluDaten_->getKoluId();
        if (!koluId.empty()) {
            haengeAttribut(koluAttribute, "koluId", koluId);
        }
        const auto verifikationsId = koluDaten_->getVerifikationsId();
        if (!verifikationsId.empty()) {
            haengeAttribut(koluAttribute, "verifikationsId", verifikationsId);
        }
    }
    std::string rootNamespace;
    const std::string dvlNamespace = text(meta_, "DVLNamespace");
    if (!dvlNamespace.empty()) {
        haengeAttribut(rootNamespace, kXmlns, dvlNamespace);
    }
    // The copy is taken before version and the Kolu ids are added, because rootNamespace is used
    // again for the Anhaenge elements.
    std::string wurzelAttribute = rootNamespace;
    haengeAttribut(wurzelAttribute, "version", appVersion_);
    wurzelAttribute += koluAttribute;

    std::string out;
    // With no main elements even this mode falls to the branch below, so the root element and its
    // attributes are written in either case.
    if (rootGroupLevelAsRoot_ && !haupt.empty()) {
        // The top-level element already is the root and takes its attributes.
        for (std::size_t i = 0; i < haupt.size(); ++i) {
            print(out, *haupt[i], i == 0 ? wurzelAttribute : std::string());
        }
    } else {
        out += '<';
        out += rootElementName_;
        out += wurzelAttribute;
        out += '>';
        for (const auto* entity : haupt) {
            print(out, *entity, std::string());
        }
        out += "</";
        out += rootElementName_;
        out += '>';
    }

    std::string anhangAttribute;
    // The nested form has a namespace of its own; the outer form repeats the root's, and has no
    // xmlns when the root has none.
    if (useInnerAnhaenge) {
        haengeAttribut(anhangAttribute, kXmlns, text(meta_, "AnhaengeNamespace"));
    } else {
        anhangAttribute = rootNamespace;
    }
    haengeAttribut(anhangAttribute, "version", anhaengeVersion_);
    // These elements stand behind the closed root, so the text then has more than one top-level
    // element, and an XML parser needs a wrapper around it such as QXMLReader can add. Only the
    // first one carries the attributes.
    for (std::size_t i = 0; i < anhaenge.size(); ++i) {
        print(out, *anhaenge[i], i == 0 ? anhangAttribute : std::string());
    }
    return out;
}

}  // namespace

// A missing A12DV entry reads as false and is refused like an explicit false.
QXMLWriter::QXMLWriter(const IMetaDatenartVZApp& metadaten) : metadaten_(metadaten) {
    if (!schalter(metadaten, "A12DV")) {
        throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

// Extra data and a prefix are refused with an exception, so a caller learns that they would not
// reach the output; reserviert has no effect.
std::string QXMLWriter::write(const IDaten& daten, const std::map<std::string, std::string>& zusatzDaten,
                              const IKoluDaten* koluDaten, const WriterParameter& parameter,
                              std::int64_t reserviert) const {
    static_cast<void>(reserviert);
    if (!zusatzDaten.empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    // Tree and list caches belong to this one call, so nothing carries over from one set of data
    // to the next.
    QXMLWriterInternal intern(metadaten_);
    return intern.write(daten, koluDaten, parameter.escapeValues);
}

// Uses the rules for element text, so tabs and line feeds stay as they are; a result meant for an
// attribute would need the other table. The reserved size is a lower bound, since each reference
// is longer than its character.
std::string xmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    haengeEscaped(out, text, false);
    return out;
}

}  // namespace mirtakrules_51_0
