// Error codes of the XML result set and every text that the XML reading,
// transcoding, transformation and writing report, byte for byte in one place.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::util::xml {

// `XmlResultSet::getFehlercode`
inline constexpr std::int32_t kXmlOk = 0;
inline constexpr std::int32_t kXmlWrongEncoding = 1;  // also: no transcoder for the encoding
inline constexpr std::int32_t kXmlXercesError = 2;    // the parser reported an XMLException
inline constexpr std::int32_t kXmlNotWellFormed = 3;  // a fatal parse error
inline constexpr std::int32_t kXmlNoResults = 5;      // a sub-set that does not exist

namespace xmltext {

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

inline std::string transcoderFailed(const std::string& encoding) {
    return "Konnte Transcoder fuer " + quoted(encoding) + " nicht initialisieren";
}
inline std::string xercesError(const std::string& code, const std::string& message) {
    return "Fehler beim Einlesen der XML-Daten. Code: " + code + " Nachricht: " + quoted(message);
}
inline std::string notWellFormed(const std::string& line, const std::string& column,
                                 const std::string& message) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + line + " Spalte " + column +
           ". Nachricht: " + quoted(message);
}
inline constexpr const char* kNoResults = "No results";

inline std::string wrongEncoding(const std::string& actual, const std::string& expected) {
    return "Falsches Encoding der XML-Daten: " + quoted(actual) + ". Erwartetes Encoding ist " +
           quoted(expected);
}
inline std::string transcodingFailed(const std::string& message, const std::string& code) {
    return "Fehler beim Transkodieren von Unicode: " + quoted(message) + " Fehlercode: " + code;
}
inline constexpr const char* kEmptyCharacterReference =
    "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ";
inline std::string readFailed(const std::string& path, const std::string& reason) {
    return "Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + reason;
}
inline std::string transformFailed(const std::string& path, const std::string& reason) {
    return "Fehler beim Transformieren der XML-Daten (XPath: " + path + "): " + reason;
}

// Messages of the parse's own refusals (reported as fatal parse errors, code 3).
inline constexpr const char* kDoctypeRefused =
    "Eine Dokumenttyp-Deklaration (DOCTYPE) ist in diesen XML-Daten nicht zulaessig";
inline constexpr const char* kExternalEntityRefused =
    "Externe Entitaeten werden nicht geladen";
inline std::string tooDeep(const std::string& maxDepth) {
    return "Die Elemente sind tiefer als " + maxDepth + " Ebenen verschachtelt";
}
inline constexpr const char* kXercesNotInitialised = "Xerces-C ist nicht initialisiert";
inline constexpr const char* kStartTagUnreadable =
    "Die Attributwerte des Start-Tags konnten nicht bestimmt werden";

// XmlStreamWriter
inline constexpr const char* kNoOpenTag =
    "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
inline constexpr const char* kNamespaceNotFound = "Namensraum nicht gefunden";
inline constexpr const char* kNoOpenElement =
    "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";

}  // namespace xmltext
}  // namespace tarq::util::xml
