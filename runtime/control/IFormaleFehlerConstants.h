// The error keys of formal findings, one constant per key, named as the key itself.
// "formalePruefung" is the rule name under which every formal finding is reported,
// not a key of its own.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

// Each constant is an inline static member, so the header can be included in many source files and
// the program still has one object per key. A static object defined below the include of this
// header may read the keys in its own initialisation, because inline variables that come first in
// every such file are initialised first. The strings are built at run time, so they cannot serve
// as case labels or other constant expressions.
class IFormaleFehlerConstants {
public:
    // The keys need no object, since they are static; a derived class can use them without naming
    // this class.
    virtual ~IFormaleFehlerConstants() = default;

    // The string, not the constant's name, is what reaches a lookup or a collector. Renaming a
    // constant leaves the key as it was, while editing the string changes the key for everything
    // that compares with it. The constants live as long as the program's other statics, so a
    // reference to one can be passed on without a copy.
    static inline const std::string datumFalsch{"datumFalsch"};
    // The keys that begin with datumBereich are separate from the plain date keys: datumFalsch and
    // datumBereichDatumFalsch are two strings, and a text stored for one is not found under the
    // other.
    static inline const std::string datumBereichDatumFalsch{"datumBereichDatumFalsch"};
    static inline const std::string datumBereichFormatFalsch{"datumBereichFormatFalsch"};
    // The year is part of the key's text, not a limit that a check could read from here.
    static inline const std::string datumBereichAnfangVor1960{"datumBereichAnfangVor1960"};
    static inline const std::string datumBereichEndeNachVZPlusEins{"datumBereichEndeNachVZPlusEins"};
    static inline const std::string datumBereichEndeVorAnfang{"datumBereichEndeVorAnfang"};
    static inline const std::string datumBereichUmfasstMehrAlsEinJahr{"datumBereichUmfasstMehrAlsEinJahr"};
    static inline const std::string datumBereichNichtGueltig{"datumBereichNichtGueltig"};
    static inline const std::string datumBereichTrennerFehlt{"datumBereichTrennerFehlt"};
    static inline const std::string datumFormatFalsch{"datumFormatFalsch"};
    // Spelled with c, unlike getIndizes() and other names in the code; a lookup with z would miss
    // it.
    static inline const std::string falscheAnzahlIndices{"falscheAnzahlIndices"};
    static inline const std::string feldJaFalsch{"feldJaFalsch"};
    static inline const std::string feldJaNeinFalsch{"feldJaNeinFalsch"};
    static inline const std::string feldLeer{"feldLeer"};
    static inline const std::string feldUnbekannt{"feldUnbekannt"};
    static inline const std::string fuehrendesBlank{"fuehrendesBlank"};
    static inline const std::string uniqueIndex{"uniqueIndex"};
    static inline const std::string keinUsbAngegeben{"keinUsbAngegeben"};
    static inline const std::string zuGrosseKontextnummer{"zuGrosseKontextnummer"};
    static inline const std::string zuKleineKontextnummer{"zuKleineKontextnummer"};
    static inline const std::string zuGrosseLfdNummer{"zuGrosseLfdNummer"};
    static inline const std::string zuKleineLfdNummer{"zuKleineLfdNummer"};
    static inline const std::string nachfolgendesBlank{"nachfolgendesBlank"};
    static inline const std::string zahlNullEnthaeltVorzeichen{"zahlNullEnthaeltVorzeichen"};
    // Not an alias of pflichtFeldNichtVorhanden or pflichtFeldPruefung below: each holds its own
    // string, so a text is needed for each key in use.
    static inline const std::string mandatoryField{"mandatoryField"};
    static inline const std::string solitaryIndex{"solitaryIndex"};
    static inline const std::string stringFalschesMuster{"stringFalschesMuster"};
    static inline const std::string stringMitNewline{"stringMitNewline"};
    static inline const std::string stringZuKurz{"stringZuKurz"};
    static inline const std::string stringZuLang{"stringZuLang"};
    static inline const std::string usbAngegebenBeiMaxUsbNull{"usbAngegebenBeiMaxUsbNull"};
    static inline const std::string zuGrosserUsb{"zuGrosserUsb"};
    static inline const std::string zuKleinerUsb{"zuKleinerUsb"};
    static inline const std::string wertZuLang{"wertZuLang"};
    static inline const std::string zahlMitPlus{"zahlMitPlus"};
    static inline const std::string zahlMitVorzeichen{"zahlMitVorzeichen"};
    static inline const std::string zahlFalscheAnzahlNachkommastellen{"zahlFalscheAnzahlNachkommastellen"};
    static inline const std::string zahlHatDezimalTrenner{"zahlHatDezimalTrenner"};
    static inline const std::string zahlHatFuehrendeNullen{"zahlHatFuehrendeNullen"};
    static inline const std::string zahlIstNull{"zahlIstNull"};
    static inline const std::string zahlHatUngueltigeZeichen{"zahlHatUngueltigeZeichen"};
    static inline const std::string zahlOhneDezimalTrenner{"zahlOhneDezimalTrenner"};
    static inline const std::string zahlZuvieleVorkommastellen{"zahlZuvieleVorkommastellen"};
    static inline const std::string zahlZuGross{"zahlZuGross"};
    static inline const std::string zahlZuKlein{"zahlZuKlein"};
    static inline const std::string zahlZuKurz{"zahlZuKurz"};
    static inline const std::string zahlZuLang{"zahlZuLang"};
    static inline const std::string zuGrosseZeile{"zuGrosseZeile"};
    static inline const std::string zuKleineZeile{"zuKleineZeile"};
    static inline const std::string formalePruefung{"formalePruefung"};
    static inline const std::string pflichtFeldNichtVorhanden{"pflichtFeldNichtVorhanden"};
    static inline const std::string pflichtFeldPruefung{"pflichtFeldPruefung"};
    static inline const std::string stelligkeitZuLang{"stelligkeitZuLang"};
    // This is an error key; the numeric error id of a test identification number, 705, is held in
    // IFeldtypVordefiniertFehlerIds.
    static inline const std::string testIDNummer{"testIDNummer"};
    static inline const std::string ungueltigesDatumMMJJ{"ungueltigesDatumMMJJ"};
    static inline const std::string ungueltigesDatumTTMMJJ{"ungueltigesDatumTTMMJJ"};
    static inline const std::string ungueltigesEinheitswertAktenzeichen{"ungueltigesEinheitswertAktenzeichen"};
    static inline const std::string ungueltigesLaenderkuerzel{"ungueltigesLaenderkuerzel"};
    static inline const std::string ungueltigesStrafAktenzeichen{"ungueltigesStrafAktenzeichen"};
    static inline const std::string ungueltigeBIC{"ungueltigeBIC"};
    static inline const std::string ungueltigeBundesfinanzamtsnummer{"ungueltigeBundesfinanzamtsnummer"};
    static inline const std::string ungueltigeBundessteuernummer{"ungueltigeBundessteuernummer"};
    static inline const std::string ungueltigeDeutscheUStIDNr{"ungueltigeDeutscheUStIDNr"};
    static inline const std::string ungueltigeEmail{"ungueltigeEmail"};
    // This key is also the beginning of the next one, so keys must be compared as whole strings; a
    // prefix match would take both for the same.
    static inline const std::string ungueltigeIBAN{"ungueltigeIBAN"};
    static inline const std::string ungueltigeIBANinternational{"ungueltigeIBANinternational"};
    static inline const std::string ungueltigeIDNummer{"ungueltigeIDNummer"};
    static inline const std::string ungueltigeSteuernummer{"ungueltigeSteuernummer"};
    static inline const std::string ungueltigeUStIDNr{"ungueltigeUStIDNr"};
    static inline const std::string ungueltigeWirtschaftsIdentifikationsnummer{"ungueltigeWirtschaftsIdentifikationsnummer"};
    // Differs from the key above only by the final U, so here too only a comparison of the full
    // string keeps them apart.
    static inline const std::string ungueltigeWirtschaftsIdentifikationsnummerU{"ungueltigeWirtschaftsIdentifikationsnummerU"};
    static inline const std::string wertNurLeerzeichen{"wertNurLeerzeichen"};
    // The one key that starts with a capital letter. Comparing std::string is case-sensitive, so
    // the spelling must be kept exactly.
    static inline const std::string ZeichenNichtImZeichensatz{"ZeichenNichtImZeichensatz"};
};

}  // namespace mirtakrules_51_0
