/*
 * Checks, converts and orders text values, either free text or entries of an enumeration. The
 * public constructors delegate to a private one and then fill the lists, maps and published
 * boost::any values that the const methods read afterwards. What a constructor leaves empty
 * switches the matching check off: validate skips the expression when muster_ is empty and the
 * list when werteMenge_ is empty. Codes and display texts are held in parallel lists for order and
 * in two maps for conversion. A table enumeration also keeps a pointer to its table for later
 * category lookups.
 */
#include "runtime/data/FormatDefinitionString.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/detail/FormatFehlerIds.h"
#include "runtime/data/detail/TextVergleich.h"

#include <algorithm>
#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

using K = IFormaleFehlerConstants;

const char* const kNichtAbgeschlossen = "NichtAbgeschlosseneEnumeration";

std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// The array ends at its first null pointer, and a null array gives an empty list. An empty string
// does not end it and is kept as an entry.
std::vector<std::string> textListe(const char* const* liste) {
    std::vector<std::string> texte;
    for (; liste != nullptr && *liste != nullptr; ++liste) {
        texte.emplace_back(*liste);
    }
    return texte;
}

// The reference points into the table, so it is valid as long as the table is. A missing column
// throws instead of yielding an empty one.
const std::vector<std::string>& spalteVon(const Tabelle& tabelle, const std::string& name) {
    const auto it = tabelle.find(name);
    if (it == tabelle.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

// Columns may differ in length, so a row index taken from one column has to be checked before it
// is used on another.
const std::string& zelle(const std::vector<std::string>& spalte, std::size_t i) {
    if (i >= spalte.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return spalte[i];
}

// getKategorieWert returns by reference, so its "not found" result needs a string that outlives
// the call.
const std::string& leererText() {
    static const std::string leer;
    return leer;
}

}  // namespace

// typNameWert_ copies typName_, which works because typName_ is declared before it. The published
// minimum starts as int 1 whatever minLaenge is: an enumeration passing -1 still publishes 1, and
// the free text constructor replaces the value.
FormatDefinitionString::FormatDefinitionString(const char* typName, std::int32_t minLaenge,
                                               std::int32_t maxLaenge)
    : typName_(typName), typNameWert_(typName_), minLaenge_(minLaenge), minLaengeWert_(1),
      maxLaenge_(maxLaenge), maxLaengeWert_(static_cast<int>(maxLaenge)) {}

FormatDefinitionString::FormatDefinitionString(const StringFormatParameter& p)
    : FormatDefinitionString("String", p.minLaenge, p.maxLaenge) {
    // A missing minimum is published as a long 1; every other length is an int.
    minLaengeWert_ = p.minLaenge == -1 ? boost::any(1L) : boost::any(static_cast<int>(p.minLaenge));
    metaMinLaenge_ = p.metaMinLaenge;
    metaMaxLaenge_ = p.metaMaxLaenge;
    muster_ = text(p.muster);
    // An empty expression counts as none. A compile error is stored instead of thrown, so the
    // format can still be built and its metadata read.
    if (!muster_.empty()) {
        try {
            musterKompiliert_ = RegexPattern::compile(muster_, 0);
        } catch (const std::runtime_error& fehler) {
            musterFehler_ = fehler.what();
        }
    }
    fehlertext_ = text(p.fehlertext);
    // Without a message the published value stays an empty boost::any, whereas the closed
    // enumeration publishes an empty string.
    if (!fehlertext_.empty()) {
        fehlertextWert_ = fehlertext_;
    }
    zeilenumbruchErlaubt_ = p.zeilenumbruchErlaubt;
    istOhneWert_ = p.istOhneWert;
}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormatParameter& p)
    : FormatDefinitionString("Enumeration", -1, -1) {
    fehlertext_ = text(p.fehlertext);
    fehlertextWert_ = fehlertext_;
    enumerationWerteListe_ = textListe(p.werte);
    enumerationWerte_ = enumerationWerteListe_;
    oberflaechenwerteListe_ = textListe(p.oberflaechenwerte);
    enumerationOberflaechenwerte_ = oberflaechenwerteListe_;
    // Pairs are formed up to the shorter list. With codes "1", "2" and the single display text
    // "Ja", "2" gets no mapping and konvertiereWert returns it unchanged. emplace keeps the first
    // pair when a code or display text repeats.
    const std::size_t paare = std::min(enumerationWerteListe_.size(), oberflaechenwerteListe_.size());
    for (std::size_t i = 0; i < paare; ++i) {
        codeZuAnzeige_.emplace(enumerationWerteListe_[i], oberflaechenwerteListe_[i]);
        anzeigeZuCode_.emplace(oberflaechenwerteListe_[i], enumerationWerteListe_[i]);
    }
    if (p.kategorien != nullptr) {
        namensListe_ = textListe(p.kategorien);
        const std::vector<std::string> werte = textListe(p.kategorieWerte);
        // The category values are one flat list, code by code, with a value for each category
        // name. With 3 categories, code index 2 and category index 1 read entry 2 * 3 + 1 = 7. A
        // list that is too short makes zelle throw std::out_of_range.
        for (std::size_t i = 0; i < enumerationWerteListe_.size(); ++i) {
            for (std::size_t j = 0; j < namensListe_.size(); ++j) {
                kategorien_[enumerationWerteListe_[i]][namensListe_[j]] =
                    zelle(werte, i * namensListe_.size() + j);
            }
        }
    }
    // boost::any stores a copy, so this has to follow the filling of the map.
    kategorienWert_ = kategorien_;
    sValue_ = text(p.sValue);
    if (!sValue_.empty()) {
        sValueWert_ = sValue_;
    }
    werteMenge_.insert(enumerationWerteListe_.begin(), enumerationWerteListe_.end());
}

FormatDefinitionString::FormatDefinitionString(const NichtAbgeschlosseneEnumerationFormatParameter& p)
    : FormatDefinitionString(kNichtAbgeschlossen, -1, p.maxLaenge) {
    // werteMenge_ stays empty here, so validate accepts values outside the proposed list and
    // checks just line breaks and length.
    metaMaxLaenge_ = p.maxLaenge;
    enumerationWerteListe_ = textListe(p.werte);
    enumerationWerte_ = enumerationWerteListe_;
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatParameter& p,
                                               const ITableCache& tabellen)
    : FormatDefinitionString("Enumeration", 1, -1) {
    fehlertext_ = text(p.fehlertext);
    fehlertextWert_ = fehlertext_;
    // The format keeps the address of the table and getKategorieWert reads through it, so the
    // table must outlive the format and stay in place.
    tabelle_ = &tabellen.getTabelle(text(p.tabelle));
    spalte_ = text(p.spalte);
    // Without a "_Display" column the code column stands in for it, and the block at the end of
    // this constructor then builds no display mapping.
    anzeigeSpalte_ = tabelle_->count(spalte_ + "_Display") != 0 ? spalte_ + "_Display" : spalte_;
    namensListe_ = textListe(p.schluesselSpalten);

    const std::vector<std::string>& codes = spalteVon(*tabelle_, spalte_);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Zeile zeile;
        // A row takes the columns whose names begin with spalte_, which includes the code column
        // and columns such as "Land.EU" for "Land". The loop can stop at the first other name
        // because sorted keys put names with a common prefix side by side.
        for (auto it = tabelle_->lower_bound(spalte_); it != tabelle_->end() && startsWith(it->first, spalte_);
             ++it) {
            zeile[it->first] = zelle(it->second, i);
        }
        // The key holds the key column values in the order of namensListe_, and getTabellenWerte
        // must be given them in that order. Rows with equal keys are collected under one entry.
        std::vector<std::string> schluessel;
        for (const auto& name : namensListe_) {
            schluessel.push_back(zelle(spalteVon(*tabelle_, name), i));
        }
        tabellenZeilen_[schluessel].push_back(std::move(zeile));
    }
    // Repeated codes are dropped but the order of first appearance is kept, because vergleiche
    // sorts by position in this list.
    for (const auto& code : codes) {
        if (werteMenge_.insert(code).second) {
            enumerationWerteListe_.push_back(code);
        }
    }
    enumerationWerte_ = enumerationWerteListe_;
    if (anzeigeSpalte_ != spalte_) {
        const std::vector<std::string>& anzeigen = spalteVon(*tabelle_, anzeigeSpalte_);
        // A shorter display column has already made zelle throw std::out_of_range while the rows
        // were built, so a longer one is what gets here.
        if (anzeigen.size() != codes.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + spalte_ + " and " + anzeigeSpalte_);
        }
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // For codes A, A, B with display texts x, y, z, A is shown as x and the display list
            // becomes x, z, in step with the code list A, B. Both x and y still convert back to A.
            const bool neuerCode = codeZuAnzeige_.emplace(codes[i], anzeigen[i]).second;
            anzeigeZuCode_.emplace(anzeigen[i], codes[i]);
            if (neuerCode) {
                oberflaechenwerteListe_.push_back(anzeigen[i]);
            }
        }
        enumerationOberflaechenwerte_ = oberflaechenwerteListe_;
    }
}

bool FormatDefinitionString::istGeschlosseneListe() const {
    return typName_ != kNichtAbgeschlossen;
}

// With enumeration conversion switched on the value is in display form and is looked up among the
// display texts. Otherwise, or when the format has no display mapping, it is compared with the
// codes.
bool FormatDefinitionString::istInListe(const std::string& wert, const FeldPruefKontext& kontext) const {
    const DarstellungsKonfiguration* darstellung = kontext.getDarstellung();
    if (darstellung != nullptr && darstellung->istKonvertiereEnumerationen() && !codeZuAnzeige_.empty()) {
        return std::find(oberflaechenwerteListe_.begin(), oberflaechenwerteListe_.end(), wert) !=
               oberflaechenwerteListe_.end();
    }
    return werteMenge_.count(wert) != 0;
}

// The first broken rule decides the finding: expression or list, then line breaks, then length. A
// format with an expression does not consult the list.
int FormatDefinitionString::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string& wert = kontext.getWert();
    if (!muster_.empty()) {
        if (!musterKompiliert_) {
            throw std::runtime_error(musterFehler_);
        }
        if (!RegexMatcher(wert, *musterKompiliert_).matchesAll()) {
            return meldeFormalenFehler(K::stringFalschesMuster, ersetzeFeldPlatzhalter(fehlertext_, kontext),
                                       kontext);
        }
    } else if (!werteMenge_.empty() && istGeschlosseneListe() && !istInListe(wert, kontext)) {
        return meldeFormalenFehler(K::stringFalschesMuster, ersetzeFeldPlatzhalter(getFehlertext(), kontext),
                                   kontext);
    }
    // The free text constructor is the one place that sets this flag, so enumeration values with a
    // line break are rejected here.
    if (!zeilenumbruchErlaubt_ && wert.find_first_of("\r\n") != std::string::npos) {
        return meldeFormalenFehler(K::stringMitNewline, fehlerText(detail::FEHLER_STRING_MIT_NEWLINE), kontext);
    }
    // A carriage return and line feed pair counts as one character.
    const auto laenge = static_cast<std::int64_t>(utf8Length(replaceAll(wert, "\r\n", "\n")));
    return pruefeLaenge(laenge, minLaenge_, maxLaenge_, kontext);
}

// The results are references to members and live as long as the format. An unknown key yields
// leer_. "SValue" is answered for both the record and the table enumeration, since they share the
// type name, and stays an empty boost::any unless the record supplies a text.
const boost::any& FormatDefinitionString::getMetaInfo(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") {
        return minLaengeWert_;
    }
    if (schluessel == "MaxLaenge") {
        return maxLaengeWert_;
    }
    if (schluessel == "Feldtyp") {
        return typNameWert_;
    }
    if (schluessel == "Fehlertext") {
        return fehlertextWert_;
    }
    if (schluessel == "EnumerationWerte") {
        return enumerationWerte_;
    }
    if (schluessel == "EnumerationOberflaechenwerte") {
        return enumerationOberflaechenwerte_;
    }
    if (schluessel == "EnumerationCategoryValues") {
        return kategorienWert_;
    }
    if (schluessel == "SValue" && typName_ == "Enumeration") {
        return sValueWert_;
    }
    return leer_;
}

std::string FormatDefinitionString::getText(const IMetaDataValidierung*, const DarstellungsInformation*) const {
    return std::string();
}

std::string FormatDefinitionString::konvertiereWert(const std::string& wert,
                                                    const DarstellungsKonfiguration* darstellung,
                                                    bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (!codeZuAnzeige_.empty() && darstellung != nullptr && darstellung->istKonvertiereEnumerationen()) {
        const auto& zuordnung = zurDarstellung ? codeZuAnzeige_ : anzeigeZuCode_;
        if (const auto it = zuordnung.find(wert); it != zuordnung.end()) {
            return it->second;
        }
    }
    return wert;
}

// A closed list sorts by position, so with the list "B", "A" the value "B" comes first. An unknown
// value gets the list's size as its position, which puts it after the known ones and makes two
// unknown values equal. The positions are those of codes, not display texts.
int FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    if (istGeschlosseneListe() && !enumerationWerteListe_.empty()) {
        const auto position = [this](const std::string& wert) {
            return std::find(enumerationWerteListe_.begin(), enumerationWerteListe_.end(), wert) -
                   enumerationWerteListe_.begin();
        };
        const auto pa = position(a);
        const auto pb = position(b);
        return pa < pb ? -1 : (pa > pb ? 1 : 0);
    }
    return detail::vergleicheOhneGrossKlein(a, b);
}

std::string FormatDefinitionString::getFehlertext() const {
    return fehlertext_.empty() ? fehlerText(detail::FEHLER_STRING_FALSCHES_MUSTER) : fehlertext_;
}

// For a table the category is a column named after the code column, such as "Land.EU" for column
// "Land" and category "EU", read at the first row holding the code. Other enumerations use the map
// built from the record.
const std::string& FormatDefinitionString::getKategorieWert(const std::string& code,
                                                            const std::string& kategorie) const {
    if (tabelle_ != nullptr) {
        const std::vector<std::string>& codes = spalteVon(*tabelle_, spalte_);
        const auto position = std::find(codes.begin(), codes.end(), code);
        if (position == codes.end()) {
            return leererText();
        }
        const auto spalte = tabelle_->find(spalte_ + "." + kategorie);
        if (spalte == tabelle_->end()) {
            return leererText();
        }
        return zelle(spalte->second, static_cast<std::size_t>(position - codes.begin()));
    }
    const auto werte = kategorien_.find(code);
    if (werte == kategorien_.end()) {
        return leererText();
    }
    const auto wert = werte->second.find(kategorie);
    return wert == werte->second.end() ? leererText() : wert->second;
}

// The set removes duplicate codes and sorts them as text, so table order is lost. An unknown key
// gives an empty set, as does a format built without a table.
std::set<std::string> FormatDefinitionString::getTabellenWerte(const std::vector<std::string>& schluessel) const {
    std::set<std::string> werte;
    if (const auto zeilen = tabellenZeilen_.find(schluessel); zeilen != tabellenZeilen_.end()) {
        for (const Zeile& zeile : zeilen->second) {
            if (const auto code = zeile.find(spalte_); code != zeile.end()) {
                werte.insert(code->second);
            }
        }
    }
    return werte;
}

}  // namespace mirtakrules_51_0
