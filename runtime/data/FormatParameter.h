// Record layouts of the generated format records, one per format type code; a field
// record points to one of them together with its type code. Texts are UTF-8; a text
// list is an array of text pointers ended by a null pointer.
#pragma once

#include <cstdint>

namespace mirtakrules_51_0 {

// Format type codes of the field records.
enum FormatTyp : std::int32_t {
    FORMAT_ZAHL = 0,
    FORMAT_STRING = 1,
    FORMAT_DATUM = 2,
    FORMAT_DATUM_BEREICH = 3,
    FORMAT_JA = 4,
    FORMAT_JA_NEIN = 5,
    FORMAT_VORDEFINIERT = 6,
    FORMAT_ENUMERATION = 7,
    FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION = 8,
    FORMAT_TABELLEN_ENUMERATION = 9,
};

struct ZahlFormatParameter {  // code 0
    bool negativErlaubt;
    bool nullErlaubt;
    bool fuehrendeNullenErlaubt;
    std::int32_t anzahlVorkommastellen;   // -1: none
    std::int32_t anzahlNachkommastellen;  // -1: none
    std::int32_t maxNachkommastellen;     // -1: none
    std::int32_t minLaenge;               // -1: none
    std::int32_t metaMinLaenge;
    std::int32_t maxLaenge;               // -1: none
    std::int32_t metaMaxLaenge;
    bool istGeldBetrag;
    const char* minWert;  // "" for none
    const char* maxWert;  // "" for none
};

struct StringFormatParameter {  // code 1
    std::int32_t minLaenge;      // -1: none
    std::int32_t maxLaenge;      // 0 or less: none
    std::int32_t metaMinLaenge;  // published as the field's "MinLaenge"
    std::int32_t metaMaxLaenge;  // published as the field's "MaxLaenge"
    const char* muster;          // "" for none
    const char* fehlertext;      // "" for none
    bool zeilenumbruchErlaubt;
    bool istOhneWert;
};

struct DatumFormatParameter {  // codes 2 and 3
    const char* format;
    bool zusatzPruefung;
    std::int32_t teilbekanntheit;  // 0 known, 1 day, 2 month, 3 year optional
    const char* trenner;           // range format only
    std::int32_t bereichOption;    // range format only
};

struct JaFormatParameter {  // code 4
    const char* wahrWert;
};

struct JaNeinFormatParameter {  // code 5
    const char* wahrWert;
    const char* falschWert;
};

struct VordefiniertFormatParameter {  // code 6
    std::int32_t minLaenge;  // 0 or less: none
    std::int32_t maxLaenge;  // 0 or less: none
    const char* typName;
};

struct EnumerationFormatParameter {  // code 7
    const char* fehlertext;
    const char* const* werte;
    const char* const* oberflaechenwerte;  // may be null
    const char* const* kategorien;         // may be null
    const char* const* kategorieWerte;     // read only with kategorien
    const char* sValue;                    // "" for none
};

struct NichtAbgeschlosseneEnumerationFormatParameter {  // code 8
    std::int32_t maxLaenge;
    const char* const* werte;  // may be null
};

struct TabellenEnumerationFormatParameter {  // code 9
    const char* fehlertext;
    const char* tabelle;
    const char* spalte;
    const char* const* schluesselSpalten;  // may be null
};

}  // namespace mirtakrules_51_0
