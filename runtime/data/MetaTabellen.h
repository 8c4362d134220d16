// Record layouts of the generated metadata tables of a data type: descriptor,
// container records, field records with their key-figure records, annotation lists.
// The generator emits constant arrays of these; MetaDatenartVZApp builds from them.
#pragma once

#include <cstdint>

namespace mirtakrules_51_0 {

// An annotation list ends with an entry whose key is null; a null value reads as "".
struct AnnotationEintrag {
    const char* schluessel;
    const char* wert;
};

struct DatenartDeskriptor {
    const char* laufzeitVersion;
    char dezimaltrenner;
    const char* datenart;
    std::int32_t vz;
    std::int32_t vzBeginnJahr;
    const char* appVersion;  // may be null
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    bool vzBasiert;
    bool rootGroupLevelAsRoot;
    const char* rootElementName;
    const char* schemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
    bool a12dv;
    const AnnotationEintrag* annotationen;  // null: none
};

// A container table ends with a record whose path is null; parents come first.
struct ContainerSatz {
    const char* pfad;
    std::int32_t maxIndex;           // 0: none given
    const char* indexFeldNamen;      // comma-separated; "" for none
    std::int32_t maxUsb;             // -1: none given
    const char* usbIndexFeldPfad;    // read for top-level containers only
    const AnnotationEintrag* annotationen;
};

// One key-figure entry of a field: occurrence numbers of its repeated levels,
// outermost first (-1 where no repeated level uses the position), text, addition.
struct SbKzSatz {
    std::int32_t indizes[5];
    const char* sbKz;
    const char* sbKzZusatz;
};

// A field group ends with a record whose path is null; the field table is a
// null-terminated array of pointers to groups.
struct FeldSatz {
    std::int32_t validierung;
    const char* uniqueName;
    const char* pfadName;
    std::int32_t maxZeile;
    std::int32_t formatTyp;
    const void* formatDaten;  // the format record of formatTyp (FormatParameter.h)
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    const char* vordruckZeilennummer;
    bool transientField;
    bool explicitlyMandatory;
    const char* indexFieldRequired4SbKzQuery;  // may be null: reads as ""
    bool indexField;
    std::int32_t hierarchyLevel4UsbMapping;
    std::uint64_t sbKzRepetition1Anzahl;
    const std::int32_t* sbKzRepetition1;  // null: none
    std::uint64_t sbKzAnzahl;
    const SbKzSatz* sbKzSaetze;
    const char* customErrorMessageForRequired;  // read only when explicitlyMandatory
    const AnnotationEintrag* annotationen;
};

}  // namespace mirtakrules_51_0
