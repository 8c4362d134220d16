// Result codes that the plug-in frame returns to the host and that its steps
// report, with the rule by which two codes combine and the test whether
// processing may go on.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarq::wru2 {

using ResultCode = std::uint32_t;

namespace result {
inline constexpr ResultCode kOk = 0;
inline constexpr ResultCode kAllgemeinerFehler = 610001001;
inline constexpr ResultCode kPlausibilitaetsfehler = 610001002;  // soft: processing goes on
inline constexpr ResultCode kNurHinweise = 610001003;            // soft: processing goes on
inline constexpr ResultCode kKeineAuswahllisteDaten = 610001008;
inline constexpr ResultCode kDateipfadFehler = 610001014;
inline constexpr ResultCode kInkonsistenterZustand = 610001017;
inline constexpr ResultCode kNichtUnterstuetzt = 610001018;
inline constexpr ResultCode kTestdatumImEchtfall = 610001019;
inline constexpr ResultCode kInternerFehler = 610001032;
inline constexpr ResultCode kUngueltigeBundesfinanzamtsnummer = 610001038;
inline constexpr ResultCode kDateipfadFehler2 = 610001053;
inline constexpr ResultCode kUngueltigesLaenderkuerzel = 610001528;
inline constexpr ResultCode kTestdatumUngueltig = 610001861;
inline constexpr ResultCode kTicketMehrfach = 610001865;
inline constexpr ResultCode kVersionenVerschieden = 610001866;
inline constexpr ResultCode kLaenderVerschieden = 610001867;
inline constexpr ResultCode kFeldinhalteVerschieden = 610001868;
inline constexpr ResultCode kEmpfaengerUnzulaessig = 610001869;
inline constexpr ResultCode kKeinLeser = 610301001;
inline constexpr ResultCode kNutzdatenblockUnlesbar = 610301006;
inline constexpr ResultCode kEingefuegtKennzeichen = 610301106;
inline constexpr ResultCode kTicketZeichenUnzulaessig = 610301107;
inline constexpr ResultCode kMehrereNutzdaten = 610301109;
inline constexpr ResultCode kNurEinBlockErlaubt = 610301110;
inline constexpr ResultCode kZuVieleBloecke = 610301115;
inline constexpr ResultCode kKoluNichtErlaubt = 610301170;
inline constexpr ResultCode kKoluIdFehlt = 610301171;
inline constexpr ResultCode kKoluIdFormat = 610301172;
inline constexpr ResultCode kVerifikationsIdUngueltig = 610301173;
inline constexpr ResultCode kReferenzIdUngueltig = 610301174;
inline constexpr ResultCode kReferenzIdNichtErlaubt = 610301175;
inline constexpr ResultCode kReferenzIdMehrfach = 610301176;
inline constexpr ResultCode kKeinDatenTeil = 610301252;
inline constexpr ResultCode kPdfNichtSchreibbar = 610501004;
}  // namespace result

// The code collected so far combined with the next step's: a hard code wins over
// 610001002, which wins over 610001003, which wins over 0; the first hard code stays.
ResultCode combineResult(ResultCode soFar, ResultCode next);

// True exactly for 0, 610001002 and 610001003.
bool isWeiter(ResultCode code);

// A short description of a code for logs and the test host; empty for codes the
// frame does not know.
std::string_view resultCodeText(ResultCode code);

}  // namespace tarq::wru2
