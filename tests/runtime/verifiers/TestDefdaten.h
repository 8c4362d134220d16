// Tax-number definition data for tests, taken from the host stand-in's data file:
// per state a display format, a check-digit procedure and excluded patterns, plus
// the tax offices and state abbreviations the "host" accepts. Returned references
// are snapshots overwritten by the next call of the same operation, as the frame's
// adapter does, so a verifier that keeps one too long reads the wrong state's data.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/SteuernummerDefinition.h"
#include "runtime/verifiers/IDefdatenSteuernummer.h"
#include "runtime/verifiers/IFormatierung.h"
#include "runtime/verifiers/IPruefziffernverfahrenDefinition.h"

namespace mirtakrules_51_0::testdaten {

struct Format final : IFormatierung {
    int bezirk = 3;
    int finanzamt = 2;
    int zusatz = 0;
    int unterscheidung = 4;
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;

    Format() = default;
    Format(int fa, int bz, int us, std::string p, std::string t1, std::string t2, std::string t3)
        : bezirk(bz), finanzamt(fa), unterscheidung(us), praefix(std::move(p)),
          trenner1(std::move(t1)), trenner2(std::move(t2)), trenner3(std::move(t3)) {}

    int getStellenBezirk() const override { return bezirk; }
    int getStellenFinanzamt() const override { return finanzamt; }
    int getStellenZusatz() const override { return zusatz; }
    int getStellenUnterscheidung() const override { return unterscheidung; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getTrenner3() const override { return trenner3; }
};

struct Verfahren final : IPruefziffernverfahrenDefinition {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;

    Verfahren() = default;
    Verfahren(std::string n, std::vector<int> f, std::vector<int> s = {})
        : name(std::move(n)), faktoren(std::move(f)), summanden(std::move(s)) {}

    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

// A state's procedure as the host stand-in's definition data give it.
inline Verfahren verfahrenVon(int land) {
    const auto& alle = tarq::plugin2::standin::SteuernummerDefinitionDaten::standard().verfahren;
    const auto it = alle.find(land);
    if (it == alle.end()) throw std::logic_error("Kein Verfahren für Bundesland " + std::to_string(land));
    return {it->second.name, it->second.faktoren, it->second.summanden};
}
// The "11er-Verfahren" of the Bavarian group and the NRW procedure.
inline Verfahren elfer() { return verfahrenVon(91); }
inline Verfahren elferNrw() { return verfahrenVon(51); }

class Defdaten final : public IDefdatenSteuernummer {
public:
    std::map<int, Format> formate;
    std::map<int, Verfahren> verfahren;
    std::map<int, std::vector<std::string>> negativmuster;
    std::set<int> bundesfinanzamtsnummern;
    std::set<int> finanzamtsnummern;
    std::set<std::string> laenderkuerzel;

    // What the last procedure request asked for.
    mutable int letztesLand = 0;
    mutable int letztesFinanzamt = 0;
    mutable int letzterBezirk = 0;

    const IFormatierung& getFormatierung(int land) const override {
        const auto it = formate.find(land);
        if (it == formate.end()) {
            throw std::runtime_error("Kein Format für Bundesland " + std::to_string(land));
        }
        formatSnapshot_ = it->second;
        return formatSnapshot_;
    }
    bool istGueltigeBundesfinanzamtsnummer(int nummer) const override {
        return bundesfinanzamtsnummern.count(nummer) != 0;
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                     int bezirk) const override {
        letztesLand = land;
        letztesFinanzamt = finanzamt;
        letzterBezirk = bezirk;
        const auto it = verfahren.find(land);
        if (it == verfahren.end()) {
            throw std::runtime_error("Kein Verfahren für Bundesland " + std::to_string(land));
        }
        verfahrenSnapshot_ = it->second;
        return verfahrenSnapshot_;
    }
    std::string getLaenderkuerzel(int) const override { return {}; }
    const std::vector<std::string>& getNegativmuster(int land) const override {
        const auto it = negativmuster.find(land);
        negativSnapshot_ = it == negativmuster.end() ? std::vector<std::string>{} : it->second;
        return negativSnapshot_;
    }
    bool istGueltigesLaenderkuerzel(const std::string& kuerzel) const override {
        return laenderkuerzel.count(kuerzel) != 0;
    }
    bool istGueltigeFinanzamtsnummer(int nummer) const override {
        return finanzamtsnummern.count(nummer) != 0;
    }

private:
    mutable Format formatSnapshot_;
    mutable Verfahren verfahrenSnapshot_;
    mutable std::vector<std::string> negativSnapshot_;
};

// The host stand-in's data for the sixteen states, in a form tests can change:
// formats, procedures, tax offices, excluded patterns and state abbreviations.
inline Defdaten standardDefdaten() {
    const auto& host = tarq::plugin2::standin::SteuernummerDefinitionDaten::standard();
    Defdaten d;
    for (const auto& [land, f] : host.formate) {
        d.formate[land] = Format(f.stellenFinanzamt, f.stellenBezirk, f.stellenUnterscheidung, f.praefix,
                                 f.trenner1, f.trenner2, f.trenner3);
        d.formate[land].zusatz = f.stellenZusatz;
    }
    for (const auto& [land, v] : host.verfahren) d.verfahren[land] = {v.name, v.faktoren, v.summanden};
    for (const auto& [land, aemter] : host.finanzaemter) d.bundesfinanzamtsnummern.insert(aemter.begin(), aemter.end());
    for (const auto& [land, muster] : host.negativmuster) d.negativmuster[land] = muster;
    for (const auto& [land, kuerzel] : host.laenderkuerzel) d.laenderkuerzel.insert(kuerzel);
    return d;
}

}  // namespace mirtakrules_51_0::testdaten
