// Names of the print variables the print classes read and write: the template
// binds to these names, so every print class takes them from here.
#pragma once

namespace tarq::pemo::printkeys {

inline constexpr int kScopeGlobal = 1;
inline constexpr int kScopeLocal = 2;

inline constexpr const char* kVeranlagungszeitraum = "export.meta.veranlagungszeitraum";

// Texts of the yes and yes/no boxes; "${wert}" stands for the printed value.
inline constexpr const char* kTrueDrucktext = "k_true_drucktext";
inline constexpr const char* kTrueKennzahltext = "k_true_kennzahltext";
inline constexpr const char* kFalseDrucktext = "k_false_drucktext";
inline constexpr const char* kFalseKennzahltext = "k_false_kennzahltext";
inline constexpr const char* kWertPlatzhalter = "${wert}";
inline constexpr const char* kJaWert = "jaWert";
inline constexpr const char* kOberflaechenwertDrucken = "oberflaechenwertDrucken";

inline constexpr const char* kBetriebsmodus = "export.tarqprint.betriebsmodus";
inline constexpr const char* kDokumentTyp = "export.dokument.typ";
inline constexpr const char* kIstSigniert = "export.steuerfall.istSigniert";

inline constexpr const char* kBetriebsmodusClient = "client";
inline constexpr const char* kBetriebsmodusUnbekannt = "unbekannt";
inline constexpr const char* kBetriebsmodusServer = "server";
inline constexpr const char* kDokumentTypFZD = "FZD";
inline constexpr const char* kJa = "ja";

inline constexpr const char* kHashcode = "export.hashcode";
inline constexpr const char* kUebermittlungDatum = "export.meta.datenuebermittlung.datum";
inline constexpr const char* kUebermittlungZeit = "export.meta.datenuebermittlung.zeit";
inline constexpr const char* kDruckmodus = "export.druckmodus";
inline constexpr const char* kDruckmodusHinweis = "export.druckmodus.hinweis";
inline constexpr const char* kAnmeldungszeitraum = "export.anmeldungszeitraum";
inline constexpr const char* kAusgabeDateiname = "tarqprint.output.filename";
inline constexpr const char* kUnterfallart = "export.meta.unterfallart";

// Print modes the engine sets.
inline constexpr int kDruckmodusVorschau = 1;
inline constexpr int kDruckmodusEcht = 2;
inline constexpr int kDruckmodusDebug = 3;

}  // namespace tarq::pemo::printkeys
