// Names of the print variables the print classes read and write: the template
// binds to these names, so every print class takes them from here.
#pragma once

namespace tarq::pemo::printkeys {

// The constants are inline constexpr, so the header can be included in many source files and still
// give one definition of each.
inline constexpr int kScopeGlobal = 1;
inline constexpr int kScopeLocal = 2;

// The text constants are pointers to literals. Comparing two pointers with == compares addresses,
// so one side of a comparison has to be a std::string or std::string_view.
inline constexpr const char* kVeranlagungszeitraum = "export.meta.veranlagungszeitraum";

// Texts of the yes and yes/no boxes; "${wert}" stands for the printed value.
inline constexpr const char* kTrueDrucktext = "k_true_drucktext";
// The names combine true or false with drucktext or kennzahltext; the four are separate variables,
// and setting one leaves the others as they are.
inline constexpr const char* kTrueKennzahltext = "k_true_kennzahltext";
inline constexpr const char* kFalseDrucktext = "k_false_drucktext";
inline constexpr const char* kFalseKennzahltext = "k_false_kennzahltext";
// C++ gives the dollar sign and braces no meaning: they are part of the text to search for, and
// the replacement is up to the code that uses the constant.
inline constexpr const char* kWertPlatzhalter = "${wert}";
inline constexpr const char* kJaWert = "jaWert";
inline constexpr const char* kOberflaechenwertDrucken = "oberflaechenwertDrucken";

// This line and the next two are names of variables; the five constants after them are values to
// compare with or to store.
inline constexpr const char* kBetriebsmodus = "export.tarqprint.betriebsmodus";
inline constexpr const char* kDokumentTyp = "export.dokument.typ";
inline constexpr const char* kIstSigniert = "export.steuerfall.istSigniert";

inline constexpr const char* kBetriebsmodusClient = "client";
inline constexpr const char* kBetriebsmodusUnbekannt = "unbekannt";
inline constexpr const char* kBetriebsmodusServer = "server";
// Document types need a comparison of the whole text: a test for the beginning "FZD" would also
// match "FZDoMStB" further down.
inline constexpr const char* kDokumentTypFZD = "FZD";
// Lower case and written out, with kNein as its counterpart. The display setting in PrintDaten
// uses "j" instead, so the two cannot be exchanged.
inline constexpr const char* kJa = "ja";

inline constexpr const char* kHashcode = "export.hashcode";
inline constexpr const char* kUebermittlungDatum = "export.meta.datenuebermittlung.datum";
inline constexpr const char* kUebermittlungZeit = "export.meta.datenuebermittlung.zeit";
inline constexpr const char* kDruckmodus = "export.druckmodus";
// This name extends the one above it, so a search by the prefix "export.druckmodus" finds both
// variables.
inline constexpr const char* kDruckmodusHinweis = "export.druckmodus.hinweis";
inline constexpr const char* kAnmeldungszeitraum = "export.anmeldungszeitraum";
// Begins with "tarqprint." and not with "export." like its neighbours, so handling by the export
// prefix passes it by.
inline constexpr const char* kAusgabeDateiname = "tarqprint.output.filename";
inline constexpr const char* kUnterfallart = "export.meta.unterfallart";

// A different variable from "export.tarqprint.betriebsmodus" above, in spite of the similar
// constant names.
inline constexpr const char* kBetriebsmodusQuelle = "tarq.betriebsmodus";
inline constexpr const char* kNein = "nein";

// Export variables of the fixation.
inline constexpr const char* kDebugVariable = "TarqPrintDebugVariable";
inline constexpr const char* kAnmeldetyp = "export.steuerfall.anmeldetyp";
inline constexpr const char* kSteuernummer = "export.steuernummer";
inline constexpr const char* kIstTestfall = "export.steuerfall.istTestfall";
// Another name outside the "export." group, although it stands among the export variables.
inline constexpr const char* kTestmerker = "datensatz.testmerker";
inline constexpr const char* kFusstext = "export.meta.fusstext";
inline constexpr const char* kProgrammversion = "export.meta.programmversion";
inline constexpr const char* kCopyright = "export.meta.copyright";
inline constexpr const char* kFinanzamtname = "export.meta.finanzamtname";
inline constexpr const char* kSteuernamen = "export.steuernamen";
inline constexpr const char* kBlockBeschreibung = "export.block103031.beschreibung";
// The prefix "export.block1030" also matches the name above, "export.block103031"; only with the
// following dot are the two told apart.
inline constexpr const char* kBlockUnterschriftlinie = "export.block1030.unterschriftlinie";
// A sender block's variables are kAbsender + number + one of the suffixes.
inline constexpr const char* kAbsender = "export.absender.";
// The suffixes bring their own leading dot and kAbsender ends with one, so the number goes in
// bare: "export.absender." + "1" + ".name" gives "export.absender.1.name".
inline constexpr const char* kAbsenderUeberschrift = ".ueberschrift";
inline constexpr const char* kAbsenderName = ".name";
inline constexpr const char* kAbsenderStrasse = ".strasseMitHausNr";
inline constexpr const char* kAbsenderPlzOrt = ".plzort";
inline constexpr const char* kAbsenderTelefon = ".telefonnr";
inline constexpr const char* kAbsenderEmail = ".email";

// Global variables of the engine and the plug-in's name and version in them.
inline constexpr const char* kTarqPrintVersion = "tarq.print.tarqPrintVersion";
inline constexpr const char* kPluginName = "tarq.print.PluginName";
inline constexpr const char* kPluginVersion = "tarq.print.PluginVersion";
// This and the next constant are the values for the two names above. The version is one text with
// commas and blanks, so it has to be split before its numbers can be compared.
inline constexpr const char* kPluginNameWert = "checkPemo_2023";
inline constexpr const char* kPluginVersionWert = "41, 2, 4, 0";

// Parameters of the template's fixation element.
inline constexpr const char* kStpflNameOptional = "stpfl.name.optional";
// These four names are spelled out in full, not put together from prefix, number and suffix as the
// sender names are.
inline constexpr const char* kStpfl1Nachname = "feldid.stpfl1.nachname";
inline constexpr const char* kStpfl1Vorname = "feldid.stpfl1.vorname";
inline constexpr const char* kStpfl2Nachname = "feldid.stpfl2.nachname";
inline constexpr const char* kStpfl2Vorname = "feldid.stpfl2.vorname";
inline constexpr const char* kPrefixSteuernummer = "prefix.steuernummer";
inline constexpr const char* kPrefixTelefon = "absender.prefix.telefonnr";
inline constexpr const char* kPrefixEmail = "absender.prefix.email";
inline constexpr const char* kUeberschriftDatenlieferant = "absender.datenlieferant.ueberschrift";
inline constexpr const char* kUeberschriftUnternehmer = "absender.unternehmer.ueberschrift";
inline constexpr const char* kUeberschriftBerater = "absender.berater.ueberschrift";
inline constexpr const char* kFeldvariablen = "feldvariablen.feldids";
// Differs from the name above only by ".optional", so the two lists must be looked up by their
// full names.
inline constexpr const char* kFeldvariablenOptional = "feldvariablen.feldids.optional";
inline constexpr const char* kPrefixFeldvariablen = "prefix.feldvariablen";

// Document types whose description is printed sentence by sentence.
inline constexpr const char* kDokumentTypFZDoMStB = "FZDoMStB";
inline constexpr const char* kDokumentTypKEeU = "KEeU";

// Trimmed from names, street and postcode lines.
inline constexpr const char* kTrimZeichen = " \t\r\n";

// Local variables of the iterator attendants.
inline constexpr const char* kAbstandVorErstemFeld = "setzeAbstandVorErstemFeld";
inline constexpr const char* kPlatzDavor = "haru.platzDavor";
inline constexpr const char* kZeilenabstandErstesFeld = "layout.pdf.zeilenabstand.erstesFeldImBlock";
// A text like the other variable values, not a number; code that wants to calculate with it has to
// convert it first.
inline constexpr const char* kZeilenabstandVorgabe = "5";
inline constexpr const char* kSachbereichSchluessel = "99";
inline constexpr const char* kKoluMarkierung = "k_kolu_markierung";
inline constexpr const char* kVordruckNr = "vordrucknr";
inline constexpr const char* kVordruckName = "vordruck.name";
inline constexpr const char* kAktuellerUsb = "untersachbereich.aktuellerUSB";
inline constexpr const char* kAktuellerMzi = "mzibereich.aktuellerMZI";
// The property publisher's configuration and the names it publishes under.
inline constexpr const char* kExportModus = "exportModus";
inline constexpr const char* kExportModusMapping = "MAPPING";
// Ends with the dot, so the field name follows directly: "feld." + "Kz64" gives "feld.Kz64".
inline constexpr const char* kFeldPrefix = "feld.";
inline constexpr const char* kNichtExportiert = "wird.nicht.exportiert";

// Print modes the engine sets.
inline constexpr int kDruckmodusVorschau = 1;
// The modes are integers, whereas kDruckmodus above is the name of a variable; the similar names
// have different types.
inline constexpr int kDruckmodusEcht = 2;
inline constexpr int kDruckmodusDebug = 3;

}  // namespace tarq::pemo::printkeys
