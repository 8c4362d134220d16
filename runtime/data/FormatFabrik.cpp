/*
 * Turns a field's type code and untyped format record into a concrete format object. The code
 * alone decides which layout the record pointer is read as, so both must come from the same field
 * record. Four of the codes end in FormatDefinitionString, where the record's type picks the
 * constructor.
 */
#include "runtime/data/FormatFabrik.h"

#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"
#include "runtime/data/FormatDefinitionJa.h"
#include "runtime/data/FormatDefinitionJaNein.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatDefinitionVordefiniert.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/ITableCache.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

// Nothing checks the cast at run time: Parameter has to be the layout that belongs to the type
// code being handled.
template <class Parameter>
const Parameter& satz(const void* formatDaten) {
    return *static_cast<const Parameter*>(formatDaten);
}

}  // namespace

IFormatDefinition* erzeugeFormatDefinition(std::int32_t typ, const void* formatDaten,
                                           MetaDatenartVZApp* metadaten) {
    // Tested before the code, so a missing record gives null even for a table enumeration without
    // metadata, which would otherwise throw.
    if (formatDaten == nullptr) {
        return nullptr;
    }
    switch (typ) {
    case FORMAT_ZAHL:
        return new FormatDefinitionZahl(satz<ZahlFormatParameter>(formatDaten));
    case FORMAT_STRING:
        return new FormatDefinitionString(satz<StringFormatParameter>(formatDaten));
    case FORMAT_DATUM:
        return new FormatDefinitionDatum(satz<DatumFormatParameter>(formatDaten));
    case FORMAT_DATUM_BEREICH:
        return new FormatDefinitionDatumBereich(satz<DatumFormatParameter>(formatDaten));
    case FORMAT_JA:
        return new FormatDefinitionJa(satz<JaFormatParameter>(formatDaten));
    case FORMAT_JA_NEIN:
        return new FormatDefinitionJaNein(satz<JaNeinFormatParameter>(formatDaten));
    case FORMAT_VORDEFINIERT:
        return new FormatDefinitionVordefiniert(satz<VordefiniertFormatParameter>(formatDaten));
    case FORMAT_ENUMERATION:
        return new FormatDefinitionString(satz<EnumerationFormatParameter>(formatDaten));
    case FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION:
        return new FormatDefinitionString(satz<NichtAbgeschlosseneEnumerationFormatParameter>(formatDaten));
    case FORMAT_TABELLEN_ENUMERATION: {
        // Must come before getTableCache is called through the pointer; the other codes accept
        // null metadata.
        if (metadaten == nullptr) {
            throw std::invalid_argument("A table enumeration needs the data type's metadata for its table cache");
        }
        // getTableCache throws when the generated code gave the metadata no cache.
        ITableCache* tabellen = metadaten->getTableCache();
        return new FormatDefinitionString(satz<TabellenEnumerationFormatParameter>(formatDaten), *tabellen);
    }
    // An unknown code, such as 10, is answered with null rather than an exception, so the caller
    // has to test the result.
    default:
        return nullptr;
    }
}

}  // namespace mirtakrules_51_0
