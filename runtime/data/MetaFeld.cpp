/*
 * Answers key queries about one field by choosing a source for each key: the values copied from
 * its record into entity_, the format object, the data type's metadata, or a result cached in a
 * member. The constructor fills everything the record alone can give. berechneMaxIndices must
 * follow once containers can be looked up, because the key-figure lookup reads the index limits
 * and table it stores. That lookup checks the caller's indices, rewrites them into a table key and
 * returns an empty text when nothing matches.
 */
#include "runtime/data/MetaFeld.h"

#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/FormatFabrik.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaTabellen.h"
#include "runtime/data/detail/KatalogTexte.h"
#include "runtime/data/detail/MetaText.h"

#include <algorithm>
#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

// The closing nullptr marks the end of the list, since the constructor hands the array over
// without a length. New keys go in front of it.
const char* const kFeldSchluessel[] = {
    "Name", "PfadName", "MaxZeile", "MaxLaenge", "MinLaenge", "Feldtyp", "Fehlertext",
    "Nachkommastellen", "Format", "WertWahr", "WertFalsch", "EnumerationWerte", "DezimalTrenner",
    "FormatKennzeichen", "UniqueName", "Sonderdruck", "EingefuegtKennzeichen",
    "EnumerationFreitextBezeichnung", "VordruckZeilennummer", "MaxIndices",
    "EnumerationOberflaechenwerte", "SValue", "ExplicitlyMandatory", "EnumerationCategoryValues",
    "InterneNr", "Validierung", "TransientField", "SbKzRepetition1", "SbKz",
    "IndexFieldRequired4SbKzQuery", "IndexField", "HierarchyLevel4UsbMapping",
    "CustomErrorMessageForRequired", "Annotation", nullptr};

// One static pair serves all misses, so findeSbKz can return a reference that stays valid after
// the call.
const std::pair<std::string, std::string>& leeresPaar() {
    static const std::pair<std::string, std::string> paar;
    return paar;
}

// The cast matters because the lengths are stored in boost::any as int, and any_cast matches the
// exact type.
int utf8Len(const std::string& t) { return static_cast<int>(utf8Length(t)); }

// Record texts may be null, and building a std::string from a null pointer is undefined, so null
// becomes the empty string.
std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

}  // namespace

// formatDaten and sbKzSaetze are kept as plain pointers and read again later, so the data behind
// them must outlive the field. The metadata pointer is not owned either.
MetaFeld::MetaFeld(MetaDatenartVZApp* metadaten, const FeldSatz& satz,
                   const std::map<std::string, std::string>& annotationen)
    : metadaten_(metadaten),
      format_(erzeugeFormatDefinition(satz.formatTyp, satz.formatDaten, metadaten)),
      formatTyp_(satz.formatTyp),
      formatDaten_(satz.formatDaten),
      entity_(kFeldSchluessel),
      sbKzAnzahl_(satz.sbKzAnzahl),
      sbKzSaetze_(satz.sbKzSaetze) {
    const std::string pfad = text(satz.pfadName);
    // The name is derived from the path, not read from the record.
    entity_.setWert(KEY_Name, detail::letztesElement(pfad));
    entity_.setWert(KEY_UniqueName, text(satz.uniqueName));
    entity_.setWert(KEY_PfadName, pfad);
    // Stored as long because ermittleMaxIndices reads it back with any_cast<long>, which throws
    // for any other integer type.
    entity_.setWert(KEY_MaxZeile, static_cast<long>(satz.maxZeile));
    entity_.setWert(KEY_Validierung, static_cast<int>(satz.validierung));
    entity_.setWert(KEY_FormatKennzeichen, text(satz.formatKennzeichen));
    entity_.setWert(KEY_EingefuegtKennzeichen, text(satz.eingefuegtKennzeichen));
    entity_.setWert(KEY_Sonderdruck, text(satz.sonderdruck));
    entity_.setWert(KEY_VordruckZeilennummer, text(satz.vordruckZeilennummer));
    entity_.setWert(KEY_TransientField, satz.transientField);
    entity_.setWert(KEY_ExplicitlyMandatory, satz.explicitlyMandatory);
    entity_.setWert(KEY_IndexFieldRequired4SbKzQuery, text(satz.indexFieldRequired4SbKzQuery));
    entity_.setWert(KEY_IndexField, satz.indexField);
    entity_.setWert(KEY_HierarchyLevel4UsbMapping, static_cast<int>(satz.hierarchyLevel4UsbMapping));
    // A null list leaves the key unset. bildeSbKzSchluessel reads it with the pointer form of
    // any_cast, so a missing vector simply means that no level is reset.
    if (satz.sbKzRepetition1 != nullptr) {
        entity_.setWert(KEY_SbKzRepetition1,
                        std::vector<long>(satz.sbKzRepetition1,
                                          satz.sbKzRepetition1 + satz.sbKzRepetition1Anzahl));
    }
    if (!annotationen.empty()) {
        entity_.setWert(KEY_Annotation, annotationen);
    }
    // Only explicitly mandatory fields get this message. An empty text in the record is replaced
    // by the catalogue's text.
    if (satz.explicitlyMandatory) {
        std::string meldung = text(satz.customErrorMessageForRequired);
        entity_.setWert(KEY_CustomErrorMessageForRequired,
                        meldung.empty() ? detail::katalogText(detail::KATALOG_PFLICHTFELD) : meldung);
    }
}

// Defined here because the header only forward-declares IFormatDefinition, and unique_ptr needs
// the complete type to delete it.
MetaFeld::~MetaFeld() = default;

const std::string& MetaFeld::getName() const {
    return boost::any_cast<const std::string&>(getWert(KEY_Name));
}

// Lists the keys that getWert takes from the format. A format property missing from this set would
// be looked up in entity_ instead.
bool MetaFeld::istFormatSchluessel(const std::string& schluessel) {
    static const std::set<std::string> formatSchluessel = {
        "MinLaenge", "MaxLaenge", "Feldtyp", "Fehlertext", "Nachkommastellen", "Format", "WertWahr",
        "WertFalsch", "EnumerationWerte", "EnumerationOberflaechenwerte", "EnumerationCategoryValues",
        "SValue"};
    return formatSchluessel.count(schluessel) != 0;
}

// Without a format the answer is the shared empty value, so callers that use the pointer form of
// any_cast get null instead of an exception.
const boost::any& MetaFeld::formatWert(const std::string& schluessel) const {
    return format_ ? format_->getMetaInfo(schluessel) : MetaEntity::leererWert();
}

// Yields "" when there is no format or no text value, which matches none of the type names
// compared in this class.
std::string MetaFeld::feldtyp() const {
    const auto* typ = boost::any_cast<std::string>(&formatWert(KEY_Feldtyp));
    return typ == nullptr ? std::string() : *typ;
}

// Returns references, so computed values need a home in the object: each is written once to a
// mutable member under its own once_flag, which also lets several threads ask at the same time.
// The branches run from special keys to entity values to format values, and each later branch
// relies on the earlier ones having returned.
const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    // The decimal separator belongs to the data type, so it is passed on from there and not held
    // per field.
    if (schluessel == KEY_DezimalTrenner) {
        return metadaten_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner);
    }
    if (schluessel == KEY_Name) {
        std::call_once(nameFlag_, [this] { name_ = entity_.getWert(KEY_Name); });
        return name_;
    }
    if (schluessel == KEY_IndexFieldRequired4SbKzQuery) {
        // The first successful lookup is kept for good, so this key should not be requested before
        // the metadata can resolve the path. If the lookup throws, the flag stays unset and the
        // next request tries again.
        std::call_once(indexFeldFlag_, [this] {
            const auto& pfad = boost::any_cast<const std::string&>(entity_.getWert(KEY_IndexFieldRequired4SbKzQuery));
            indexFeld_ = metadaten_->getWertParams(MetaDatenartVZApp::KEY_MetaFeld, {pfad});
        });
        return indexFeld_;
    }
    if (!istFormatSchluessel(schluessel)) {
        return entity_.getWert(schluessel);
    }
    // Other types get an empty map instead of an empty any, so a cast to KategorieWerte succeeds
    // for them too.
    if (schluessel == KEY_EnumerationCategoryValues) {
        std::call_once(kategorienFlag_, [this] {
            kategorien_ = feldtyp() == "Enumeration" ? formatWert(KEY_EnumerationCategoryValues)
                                                     : boost::any(KategorieWerte());
        });
        return kategorien_;
    }
    const std::string typ = feldtyp();
    // The format's own error text wins if it is not empty; otherwise the catalogue's text for an
    // invalid value is used.
    if (schluessel == KEY_Fehlertext && typ == "Enumeration") {
        std::call_once(enumFehlertextFlag_, [this] {
            const auto* eigen = boost::any_cast<std::string>(&formatWert(KEY_Fehlertext));
            enumFehlertext_ = (eigen != nullptr && !eigen->empty())
                                  ? *eigen
                                  : detail::katalogText(detail::KATALOG_UNGUELTIGER_WERT);
        });
        return enumFehlertext_;
    }
    // Past this point the key can only be MinLaenge or MaxLaenge, which is why a single bool is
    // enough below.
    if (schluessel != KEY_MinLaenge && schluessel != KEY_MaxLaenge) {
        return formatWert(schluessel);
    }
    const bool minimum = schluessel == KEY_MinLaenge;
    if (typ == "Enumeration") {
        // One pass fills both lengths, whichever was asked for first. The values "1", "10" and
        // "100" give a minimum of 1 and a maximum of 3.
        std::call_once(enumLaengenFlag_, [this] {
            const auto* werte = boost::any_cast<std::vector<std::string>>(&formatWert(KEY_EnumerationWerte));
            if (werte == nullptr || werte->empty()) {
                return;  // no values: both lengths stay empty
            }
            int kuerzeste = utf8Len(werte->front());
            int laengste = kuerzeste;
            for (const auto& wert : *werte) {
                kuerzeste = std::min(kuerzeste, utf8Len(wert));
                laengste = std::max(laengste, utf8Len(wert));
            }
            enumMinLaenge_ = kuerzeste;
            enumMaxLaenge_ = laengste;
        });
        return minimum ? enumMinLaenge_ : enumMaxLaenge_;
    }
    // The published lengths of a String format are those of its record, not the
    // ones its own check applies.
    if (typ == "String" && formatTyp_ == FORMAT_STRING && formatDaten_ != nullptr) {
        // The pointer is untyped, so this cast is valid only because formatTyp_ was compared with
        // FORMAT_STRING just before.
        const auto& parameter = *static_cast<const StringFormatParameter*>(formatDaten_);
        if (minimum) {
            std::call_once(stringMinLaengeFlag_, [&] { stringMinLaenge_ = static_cast<int>(parameter.metaMinLaenge); });
            return stringMinLaenge_;
        }
        std::call_once(stringMaxLaengeFlag_, [&] { stringMaxLaenge_ = static_cast<int>(parameter.metaMaxLaenge); });
        return stringMaxLaenge_;
    }
    return formatWert(schluessel);
}

// Returns by value because some answers depend on the parameters and cannot be cached. Keys
// without special treatment ignore the parameters and end in getWert.
boost::any MetaFeld::getWertParams(const std::string& schluessel,
                                   const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_Validierung) {
        return validierungMitParametern(parameter);
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        if (parameter.size() > 1) {
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        }
        const std::string typ = feldtyp();
        // rfind with position 0 is a prefix test, so "Datum" also covers "DatumBereich" and "Ja"
        // covers "JaNein". For other types a single parameter is accepted but has no effect.
        if (parameter.size() == 1 && (typ.rfind("Datum", 0) == 0 || typ.rfind("Ja", 0) == 0)) {
            const auto* darstellung = boost::any_cast<DarstellungsInformation>(&parameter.front());
            if (darstellung == nullptr) {
                throw std::runtime_error(
                    "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
            // laengeFuerDarstellung reports a format or value of unexpected type as bad_any_cast,
            // which is turned into the same runtime_error a wrong parameter gets.
            try {
                return laengeFuerDarstellung(*darstellung, schluessel);
            } catch (const boost::bad_any_cast&) {
                throw std::runtime_error(
                    "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
        }
    } else if (schluessel == KEY_Annotation) {
        return entity_.getAnnotation(schluessel, parameter);
    }
    return getWert(schluessel);
}

const std::string& MetaFeld::getSbKz(const std::vector<long>& indizes,
                                     const std::string& indexFeldWert) const {
    return findeSbKz(indizes, indexFeldWert).first;
}

const std::string& MetaFeld::getSbKzZusatz(const std::vector<long>& indizes,
                                           const std::string& indexFeldWert) const {
    return findeSbKz(indizes, indexFeldWert).second;
}

// Both public key-figure getters come through here and differ only in the half of the pair they
// return. Invalid indices, an empty table and an unknown key all lead to the shared empty pair.
const MetaFeld::SbKzPaar& MetaFeld::findeSbKz(const std::vector<long>& indizes,
                                              const std::string& indexFeldWert) const {
    // The cast demands exactly a const IMetaFeld pointer. A null pointer is a valid answer and
    // means that no index field is involved.
    const auto* indexFeld = boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    if (!pruefeIndices(indizes, indexFeldWert, indexFeld)) {
        return leeresPaar();
    }
    const auto& tabelle = boost::any_cast<const SbKzTabelle&>(entity_.getWert(KEY_SbKz));
    if (tabelle.empty()) {
        return leeresPaar();
    }
    auto it = tabelle.find(bildeSbKzSchluessel(indizes, indexFeldWert, indexFeld));
    return it == tabelle.end() ? leeresPaar() : it->second;
}

// Indices count from 1 and need one entry per limit. With limits {1, 3}, the indices {1, 3} pass,
// while {1, 4}, {0, 1} and {1} are refused.
bool MetaFeld::pruefeIndices(const std::vector<long>& indizes, const std::string& indexFeldWert,
                             const IMetaFeld* indexFeld) const {
    const auto& maxIndices = boost::any_cast<const std::vector<long>&>(entity_.getWert(KEY_MaxIndices));
    if (indizes.size() != maxIndices.size()) {
        return false;
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (indizes[i] < 1 || indizes[i] > maxIndices[i]) {
            return false;
        }
    }
    // Index field and index value go together: a value without a field is refused, and so is a
    // field without a value.
    if (indexFeld == nullptr) {
        return indexFeldWert.empty();
    }
    if (indexFeldWert.empty()) {
        return false;
    }
    const auto* werte = boost::any_cast<std::vector<std::string>>(&indexFeld->getWert(KEY_EnumerationWerte));
    return werte != nullptr && std::find(werte->begin(), werte->end(), indexFeldWert) != werte->end();
}

// Turns checked indices into the form used as table key. With the values {"A", "B"}, "B" has
// position 2; if pathDepth gives 2 for the index field, slot 1 is replaced and {1, 1} becomes {1,
// 2}.
std::vector<long> MetaFeld::bildeSbKzSchluessel(const std::vector<long>& indizes,
                                                const std::string& indexFeldWert,
                                                const IMetaFeld* indexFeld) const {
    std::vector<long> schluessel = indizes;
    // Levels outside the vector are skipped, so a depth or repetition entry beyond the given
    // indices changes nothing.
    auto setze = [&schluessel](long ebene, long wert) {
        if (ebene >= 0 && static_cast<std::size_t>(ebene) < schluessel.size()) {
            schluessel[static_cast<std::size_t>(ebene)] = wert;
        }
    };
    if (indexFeld != nullptr) {
        const auto& werte = boost::any_cast<const std::vector<std::string>&>(indexFeld->getWert(KEY_EnumerationWerte));
        // Positions count from 1 like the indices. The search cannot miss, because pruefeIndices
        // has already found the value in this list.
        const auto position = std::find(werte.begin(), werte.end(), indexFeldWert) - werte.begin() + 1;
        const auto& pfad = boost::any_cast<const std::string&>(indexFeld->getWert(KEY_PfadName));
        setze(pathDepth(pfad) - 1, static_cast<long>(position));
    }
    // Runs after the index position is set, so a level listed here ends up as 1 even if both
    // address the same slot. These levels count from 0.
    if (const auto* wiederholt = boost::any_cast<std::vector<long>>(&entity_.getWert(KEY_SbKzRepetition1))) {
        for (long ebene : *wiederholt) {
            setze(ebene, 1);
        }
    }
    return schluessel;
}

// Collects the limits from the outermost container down to the field's own MaxZeile. For "/A/B/C"
// it asks for "/A" and "/A/B"; with limits 1 and 3 and a MaxZeile of 5 the result is {1, 3, 5}.
std::vector<long> MetaFeld::ermittleMaxIndices(const MetaDatenartVZApp& metadaten) const {
    const auto& pfad = boost::any_cast<const std::string&>(entity_.getWert(KEY_PfadName));
    std::vector<long> maxIndices;
    // The search starts at 1 to step over the leading slash, which would otherwise give an empty
    // container path.
    for (auto pos = pfad.find('/', 1); pos != std::string::npos; pos = pfad.find('/', pos + 1)) {
        const auto* container = boost::any_cast<const IMetaContainer*>(
            metadaten.getWertParams(MetaDatenartVZApp::KEY_MetaContainer, {pfad.substr(0, pos)}));
        if (container == nullptr) {
            throw std::invalid_argument("Container <" + pfad.substr(0, pos) +
                                        "> of field <" + pfad + "> is not in the container table");
        }
        // A container without a long MaxIndex adds no entry, so the result can be shorter than the
        // path is deep.
        if (const auto* maxIndex = boost::any_cast<long>(&container->getWert("MaxIndex"))) {
            maxIndices.push_back(*maxIndex);
        }
    }
    maxIndices.push_back(boost::any_cast<long>(entity_.getWert(KEY_MaxZeile)));
    return maxIndices;
}

// Records carry indices only for levels that can repeat; the others are filled with 1. Limits {1,
// 3, 1, 4} and record indices starting 2, 4 give the key {1, 2, 1, 4}.
MetaFeld::SbKzTabelle MetaFeld::baueSbKzTabelle(const std::vector<long>& maxIndices) const {
    SbKzTabelle tabelle;
    for (std::uint64_t s = 0; s < sbKzAnzahl_; ++s) {
        const SbKzSatz& satz = sbKzSaetze_[s];
        std::vector<long> schluessel;
        std::size_t naechster = 0;
        for (long maximum : maxIndices) {
            if (maximum <= 1) {
                schluessel.push_back(1);
            } else if (naechster < 5) {
                schluessel.push_back(satz.indizes[naechster++]);
            } else {
                throw std::invalid_argument("A key-figure record gives at most five repeated levels");
            }
        }
        // If two records produce the same key, the later one replaces the earlier.
        tabelle[schluessel] = {text(satz.sbKz), text(satz.sbKzZusatz)};
    }
    return tabelle;
}

// Writes to entity_ without a lock, so it must be finished before other threads query the field.
// The table is built first because the limits are moved away in the last step.
void MetaFeld::berechneMaxIndices(const MetaDatenartVZApp& metadaten) {
    std::vector<long> maxIndices = ermittleMaxIndices(metadaten);
    entity_.setWert(KEY_SbKz, baueSbKzTabelle(maxIndices));
    entity_.setWert(KEY_MaxIndices, std::move(maxIndices));
}

}  // namespace mirtakrules_51_0
