// The format of text fields in four kinds: free text (length limits, an optional
// whole-value expression, line breaks allowed or not), a closed enumeration with
// display texts and categories, an open enumeration of proposed values, and an
// enumeration whose codes come from a column of a table of the table cache.
#pragma once

#include "runtime/core/RegexPattern.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/ITableCache.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace mirtakrules_51_0 {

struct EnumerationFormatParameter;
struct NichtAbgeschlosseneEnumerationFormatParameter;
struct StringFormatParameter;
struct TabellenEnumerationFormatParameter;

class FormatDefinitionString : public IFormatDefinition {
public:
    // Code to (category name to value); the type of "EnumerationCategoryValues".
    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;

    explicit FormatDefinitionString(const StringFormatParameter& parameter);
    explicit FormatDefinitionString(const EnumerationFormatParameter& parameter);
    explicit FormatDefinitionString(const NichtAbgeschlosseneEnumerationFormatParameter& parameter);
    // Throws std::out_of_range for a table or column the cache lacks and
    // std::invalid_argument when the code and display columns differ in length.
    FormatDefinitionString(const TabellenEnumerationFormatParameter& parameter, const ITableCache& tabellen);

    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    const boost::any& getMetaInfo(const std::string& schluessel) const override;
    std::string getText(const IMetaDataValidierung* metadaten,
                        const DarstellungsInformation* darstellung) const override;
    int getTyp() const override { return 1; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The record's message, else the catalogue's text for a value breaking the format.
    std::string getFehlertext() const;
    bool istOhneWert() const { return istOhneWert_; }
    std::int32_t getMetaMinLaenge() const { return metaMinLaenge_; }
    std::int32_t getMetaMaxLaenge() const { return metaMaxLaenge_; }
    // The empty text when the code or the category is unknown.
    const std::string& getKategorieWert(const std::string& code, const std::string& kategorie) const;
    // The codes of the table rows whose key columns hold these values.
    std::set<std::string> getTabellenWerte(const std::vector<std::string>& schluessel) const;

private:
    using Zeile = std::map<std::string, std::string>;

    FormatDefinitionString(const char* typName, std::int32_t minLaenge, std::int32_t maxLaenge);
    bool istGeschlosseneListe() const;
    bool istInListe(const std::string& wert, const FeldPruefKontext& kontext) const;

    std::string typName_;
    boost::any typNameWert_;
    std::int32_t minLaenge_;
    boost::any minLaengeWert_;
    std::int32_t maxLaenge_;
    boost::any maxLaengeWert_;
    std::int32_t metaMinLaenge_ = -1;
    std::int32_t metaMaxLaenge_ = -1;
    std::string muster_;
    // Compiled once with the format; a record expression PCRE2 rejects is reported
    // by validate, as its compile error.
    std::optional<RegexPattern> musterKompiliert_;
    std::string musterFehler_;
    std::string fehlertext_;
    boost::any fehlertextWert_;
    bool zeilenumbruchErlaubt_ = false;
    bool istOhneWert_ = false;
    std::vector<std::string> enumerationWerteListe_;
    boost::any enumerationWerte_;
    std::vector<std::string> oberflaechenwerteListe_;
    boost::any enumerationOberflaechenwerte_;
    std::map<std::string, std::string> codeZuAnzeige_;
    std::map<std::string, std::string> anzeigeZuCode_;
    Kategorien kategorien_;
    boost::any kategorienWert_;
    std::string sValue_;
    boost::any sValueWert_;
    const Tabelle* tabelle_ = nullptr;
    std::map<std::vector<std::string>, std::vector<Zeile>> tabellenZeilen_;
    std::vector<std::string> namensListe_;
    std::string spalte_;
    std::string anzeigeSpalte_;
    std::unordered_set<std::string> werteMenge_;
};

}  // namespace mirtakrules_51_0
