// The seventeen predefined field types: their names (compared byte for byte), the error
// keys under which their findings are reported, and the error ids their verifiers return.
// The findings' texts live in the formal-error catalogue, keyed by (error key, error id).
#pragma once

#include <array>
#include <string_view>

namespace mirtakrules_51_0 {

namespace feldtyp {
inline constexpr std::string_view BIC = "BIC";
inline constexpr std::string_view Bundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view Bundessteuernummer = "Bundessteuernummer";
// Both date names are in capitals with an underscore, unlike the constants' own spelling, so a
// lookup has to use the string.
inline constexpr std::string_view DatumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view DatumTTMMJJ = "DATUM_TTMMJJ";
// Starts with a small letter; "DeutscheUStIdNr" would match no row of the table.
inline constexpr std::string_view DeutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view EMail = "EMail";
inline constexpr std::string_view EinheitswertAktenzeichen = "EinheitswertAktenzeichen";
inline constexpr std::string_view IBAN = "IBAN";
inline constexpr std::string_view IBANinternational = "IBANinternational";
inline constexpr std::string_view IDNr = "IDNr";
inline constexpr std::string_view Laenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view Steuernummer = "Steuernummer";
inline constexpr std::string_view StrafAktenzeichen = "StrafAktenzeichen";
inline constexpr std::string_view UStIdNr = "UStIdNr";
inline constexpr std::string_view WirtschaftsIdentifikationsnummer = "WirtschaftsIdentifikationsnummer";
inline constexpr std::string_view WirtschaftsIdentifikationsnummerU = "WirtschaftsIdentifikationsnummerU";
}  // namespace feldtyp

namespace fehlerkey {
// Some keys spell the type differently from its name, so a key has to be taken from the table and
// not built from the name: "UStIdNr" goes with "ungueltigeUStIDNr" and "EMail" with
// "ungueltigeEmail".
inline constexpr std::string_view BIC = "ungueltigeBIC";
inline constexpr std::string_view Bundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view Bundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr std::string_view DatumMMJJ = "ungueltigesDatumMMJJ";
inline constexpr std::string_view DatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view DeutscheUStIdNr = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view EMail = "ungueltigeEmail";
inline constexpr std::string_view EinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
inline constexpr std::string_view IBAN = "ungueltigeIBAN";
inline constexpr std::string_view IBANinternational = "ungueltigeIBANinternational";
inline constexpr std::string_view IDNr = "ungueltigeIDNummer";
// Id 705 (a test identification number) is a hint under its own key.
inline constexpr std::string_view TestIDNr = "testIDNummer";
inline constexpr std::string_view Laenderkuerzel = "ungueltigesLaenderkuerzel";
inline constexpr std::string_view Steuernummer = "ungueltigeSteuernummer";
inline constexpr std::string_view StrafAktenzeichen = "ungueltigesStrafAktenzeichen";
inline constexpr std::string_view UStIdNr = "ungueltigeUStIDNr";
inline constexpr std::string_view WirtschaftsIdentifikationsnummer = "ungueltigeWirtschaftsIdentifikationsnummer";
inline constexpr std::string_view WirtschaftsIdentifikationsnummerU = "ungueltigeWirtschaftsIdentifikationsnummerU";
}  // namespace fehlerkey

// Error ids of the verifiers; 0 is valid, the hundreds name the type.
namespace fehlerid {
// VordefinierterFeldtyp::getFehlerKey returns the type's key even for 0, so a caller has to test
// for 0 before it asks for a key.
inline constexpr int Gueltig = 0;

// The ids are part of the key of the message texts, so renumbering one detaches it from its text.
// The hundreds do not follow the row order of the table below: StrafAktenzeichen stands before
// UStIdNr there but has 18 against 9.
inline constexpr int BicForm = 101;
inline constexpr int BicLand = 102;

inline constexpr int BufaForm = 201;
inline constexpr int BufaUnbekannt = 202;

inline constexpr int Bundessteuernummer = 301;

// Shared by both short-date types.
inline constexpr int Datum = 401;

inline constexpr int EMail = 501;

inline constexpr int IbanForm = 601;
inline constexpr int IbanLand = 602;
inline constexpr int IbanLandesmuster = 603;
inline constexpr int IbanPruefziffer = 604;

inline constexpr int IdNrKeineZiffern = 701;
inline constexpr int IdNrWiederholung = 702;
inline constexpr int IdNrLaenge = 703;
inline constexpr int IdNrPruefziffer = 704;
// getFehlerKey compares with this id before it looks at the type name, so 705 must stay unique
// among the ids: another type returning it would be reported under "testIDNummer".
inline constexpr int IdNrTestnummer = 705;

inline constexpr int Laenderkuerzel = 801;

// 901 to 905 follow the order of the checks in UStIdNrVerifier: the shape, then the length (902
// for "DE", 903 and 904 for other prefixes), then 905 for a "+" or "*" outside "NL", a prefix
// without a validator or a failed country procedure.
inline constexpr int UStIdNrForm = 901;
inline constexpr int UStIdNrLaengeDE = 902;
inline constexpr int UStIdNrZuKurz = 903;
inline constexpr int UStIdNrZuLang = 904;
inline constexpr int UStIdNrUngueltig = 905;

inline constexpr int StNrForm = 1001;
inline constexpr int StNrFinanzamt = 1002;
inline constexpr int StNrBezirk = 1003;
inline constexpr int StNrNegativmuster = 1004;
inline constexpr int StNrPruefziffer = 1005;

inline constexpr int DeUStIdNrLaenge = 1101;
inline constexpr int DeUStIdNrForm = 1102;
inline constexpr int DeUStIdNrUngueltig = 1103;

// The numbers jump from 1603 to 1606. Because texts are looked up by number, the gap must not be
// closed by renumbering.
inline constexpr int EWAzForm = 1601;
inline constexpr int EWAzFinanzamt = 1602;
inline constexpr int EWAzPruefziffer = 1603;
inline constexpr int EWAzFuenfteStelle = 1606;

// 1701 means the value is not "DE" and nine digits; 1702 means the shape is right but the digits
// fail their check.
inline constexpr int WIdNrForm = 1701;
inline constexpr int WIdNrPruefung = 1702;

// 1801 is a value that does not match the pattern, 1802 a matching one whose last digit differs
// from the computed check digit.
inline constexpr int StrafAzForm = 1801;
inline constexpr int StrafAzPruefziffer = 1802;

// The same split as 1701 and 1702, but the shape here includes the hyphen and the number after it,
// so "DE123456789-00000" gives 1901.
inline constexpr int WIdNrUForm = 1901;
inline constexpr int WIdNrUPruefung = 1902;

inline constexpr int IbanIntForm = 2001;
inline constexpr int IbanIntLandesmuster = 2002;
inline constexpr int IbanIntPruefziffer = 2003;
}  // namespace fehlerid

// Ties a type name to the error key of its findings. Both views point at string literals, so a row
// can be copied freely without dangling. A type without a row makes getFehlerKey throw, and the
// array size has to grow with each new row.
struct VordefinierterTyp {
    // Has to be unique in the table, since the search in getFehlerKey stops at the first match.
    std::string_view name;
    std::string_view fehlerKey;
};

// One row per type, in the order of the type names.
inline constexpr std::array<VordefinierterTyp, 17> vordefinierteTypen{{
    {feldtyp::BIC, fehlerkey::BIC},
    {feldtyp::Bundesfinanzamtsnummer, fehlerkey::Bundesfinanzamtsnummer},
    {feldtyp::Bundessteuernummer, fehlerkey::Bundessteuernummer},
    {feldtyp::DatumMMJJ, fehlerkey::DatumMMJJ},
    {feldtyp::DatumTTMMJJ, fehlerkey::DatumTTMMJJ},
    {feldtyp::DeutscheUStIdNr, fehlerkey::DeutscheUStIdNr},
    {feldtyp::EMail, fehlerkey::EMail},
    {feldtyp::EinheitswertAktenzeichen, fehlerkey::EinheitswertAktenzeichen},
    {feldtyp::IBAN, fehlerkey::IBAN},
    {feldtyp::IBANinternational, fehlerkey::IBANinternational},
    {feldtyp::IDNr, fehlerkey::IDNr},
    {feldtyp::Laenderkuerzel, fehlerkey::Laenderkuerzel},
    {feldtyp::Steuernummer, fehlerkey::Steuernummer},
    {feldtyp::StrafAktenzeichen, fehlerkey::StrafAktenzeichen},
    {feldtyp::UStIdNr, fehlerkey::UStIdNr},
    {feldtyp::WirtschaftsIdentifikationsnummer, fehlerkey::WirtschaftsIdentifikationsnummer},
    {feldtyp::WirtschaftsIdentifikationsnummerU, fehlerkey::WirtschaftsIdentifikationsnummerU},
}};

}  // namespace mirtakrules_51_0
