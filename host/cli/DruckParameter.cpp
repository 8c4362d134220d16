#include "host/cli/DruckParameter.h"

namespace tarq::plugin2::testhost {

namespace {

constexpr std::size_t kBundesLaenge = 13;
constexpr std::size_t kFinanzamtLaenge = 4;

bool nurZiffern(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

std::int32_t DruckParameter::convertSteuernummer(const std::string& in, std::string& out) const {
    if (in.size() != kBundesLaenge || !nurZiffern(in)) return 1;
    // The state is named by the tax office's first two digits.
    auto format = daten_.formate.find(std::stoi(in.substr(0, 2)));
    if (format == daten_.formate.end()) return 1;
    const standin::SteuernummerFormat& f = format->second;
    const auto amt = static_cast<std::size_t>(f.stellenFinanzamt);
    const auto bezirk = static_cast<std::size_t>(f.stellenBezirk);
    const auto unterscheidung = static_cast<std::size_t>(f.stellenUnterscheidung);
    // The federal form is office, a filler 0 where the state's parts leave room, district,
    // distinguishing number and check digit.
    const std::size_t rest = bezirk + unterscheidung + 1;
    if (amt > kFinanzamtLaenge || rest > kBundesLaenge - kFinanzamtLaenge) return 1;
    const std::size_t start = kBundesLaenge - rest;
    out = f.praefix + in.substr(kFinanzamtLaenge - amt, amt) + f.trenner1 + in.substr(start, bezirk) + f.trenner2 +
          in.substr(start + bezirk, unterscheidung + 1);
    return 0;
}

std::int32_t DruckParameter::getFinanzamt(const std::string&, std::string&, std::string&, std::string&,
                                          std::string&, std::string&, bool) const {
    return 1;
}

std::int32_t DruckParameter::convertToBescheidEWAz(const std::string&, std::string&) const { return 1; }

}  // namespace tarq::plugin2::testhost
