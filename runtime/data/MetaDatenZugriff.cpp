/*
 * Thin read access to metadata, with results unwrapped from boost::any. The key readers fetch one
 * value through getWert and cast it to string or bool, while the other functions pass their
 * question to the validation view and convert or test its answer. Nothing is stored here, so each
 * call asks the metadata anew.
 */
#include "runtime/data/MetaDatenZugriff.h"

#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <boost/any.hpp>

#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace mirtakrules_51_0 {

namespace {
using Schluessel = MetaDatenartVZApp;

// The cast needs exactly a std::string in the any, which is what setzeDatenartSchluessel stores
// for its text keys.
std::string text(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<std::string>(entity.getWert(schluessel));
}
}  // namespace

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& m) { return text(m, Schluessel::KEY_AnhaengeNamespace); }
std::string getAnhaengeVersion(const IMetaDatenartVZApp& m) { return text(m, Schluessel::KEY_AnhaengeVersion); }
std::string getDVLNamespace(const IMetaDatenartVZApp& m) { return text(m, Schluessel::KEY_DVLNamespace); }
std::string getQXMLRootElementName(const IMetaDatenartVZApp& m) { return text(m, Schluessel::KEY_qXMLRootElementName); }
std::string getQXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& m) {
    return text(m, Schluessel::KEY_qXMLSchemaSpecificationVersion);
}
bool isQXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& m) {
    return boost::any_cast<bool>(m.getWert(Schluessel::KEY_qXMLRootGroupLevelAsRoot));
}
bool isTransientField(const IMetaFeld& feld) { return boost::any_cast<bool>(feld.getWert("TransientField")); }

std::string getUniqueNameKopie(const std::string& pfad, const IMetaDataValidierung& v) {
    return v.getUniqueName(pfad);
}

// The empty test comes first because front() on an empty string is undefined; an empty name is
// passed on unchanged.
int maxUsbFuerPfad(const std::string& name, const IMetaDataValidierung& v) {
    return v.getMaxUSB(!name.empty() && name.front() == '/' ? v.getUniqueName(name) : name);
}

long maxIndexFuerEbene(const std::string& uniqueName, int ebene, const IMetaDataValidierung& v) {
    const std::vector<long>& maxIndices = v.getMaxIndices(uniqueName);
    // With two entries, levels 0 and 1 pass and 2 throws; operator[] below does no range check of
    // its own.
    if (ebene < 0 || static_cast<std::size_t>(ebene) >= maxIndices.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return maxIndices[static_cast<std::size_t>(ebene)];
}

bool hatUsbIndexFelder(const IMetaDataValidierung& v) { return !v.getUsbIndexFelder().empty(); }

bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& v) {
    const IFormatDefinition* format = v.getFormatDefinition(uniqueName);
    // typeid on a dereferenced null pointer would throw std::bad_typeid, so the null test has to
    // come first.
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

std::string formatDefinitionAbfrage(const IMetaDataValidierung& v, const std::string& uniqueName,
                                    const std::string& code, const std::string& spalte) {
    // Only text formats carry value tables.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(v.getFormatDefinition(uniqueName));
    // The cast gives null both for a missing format and for one that is not a text format, so one
    // test covers both.
    return format == nullptr ? std::string() : format->getKategorieWert(code, spalte);
}

}  // namespace mirtakrules_51_0
