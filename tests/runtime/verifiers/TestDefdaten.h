// Tax-number definition data for tests: per state a display format, a check-digit
// procedure and excluded patterns, plus the tax offices and state abbreviations the
// "host" accepts. Returned references are snapshots overwritten by the next call of
// the same operation, as the frame's adapter does, so a verifier that keeps one too
// long reads the wrong state's data.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// The four procedures with the factors these data use.
inline Verfahren elfer() { return {"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}}; }
inline Verfahren elferNrw() { return {"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}}; }
inline Verfahren modifiziert() {
    return {"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 3, 2, 9, 8, 7, 6, 5}};
}
inline Verfahren zweier() {
    return {"2er-Verfahren", {0, 0, 0, 0, 0, 512, 256, 128, 64, 32, 16, 8},
            {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3}};
}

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

// One row per Bundeslandnummer: its screen format (as the states print their tax
// numbers: "FF/BBB/UUUUP" and the like), its procedure and one accepted tax office.
struct Land {
    int bundeslandnummer;
    Format format;
    Verfahren verfahren;
    int finanzamt;
};

inline std::vector<Land> laender() {
    const Format ffSlash{2, 3, 4, "", "/", "/", ""};
    const Format ffBlank{2, 3, 4, "", " ", " ", ""};
    const Format fffSlash{3, 3, 4, "", "/", "/", ""};
    return {
        {28, ffSlash, zweier(), 2801},                        // BW
        {91, fffSlash, elfer(), 9102},                        // BY
        {92, fffSlash, elfer(), 9201},                        // BY
        {11, ffSlash, modifiziert(), 1127},                   // BE
        {30, fffSlash, elfer(), 3046},                        // BB
        {24, ffBlank, elfer(), 2457},                         // HB
        {22, ffSlash, elfer(), 2216},                         // HH
        {26, Format{3, 3, 4, "", " ", " ", ""}, zweier(), 2601},  // HE
        {40, fffSlash, elfer(), 4072},                        // MV
        {23, ffSlash, elfer(), 2313},                         // NI
        {51, Format{3, 4, 3, "", "/", "/", ""}, elferNrw(), 5101},  // NW
        {52, Format{3, 4, 3, "", "/", "/", ""}, elferNrw(), 5201},  // NW
        {53, Format{3, 4, 3, "", "/", "/", ""}, elferNrw(), 5301},  // NW
        {27, ffSlash, zweier(), 2701},                        // RP
        {10, fffSlash, elfer(), 1010},                        // SL
        {32, fffSlash, elfer(), 3202},                        // SN
        {31, fffSlash, elfer(), 3102},                        // ST
        {21, ffBlank, zweier(), 2171},                        // SH
        {41, fffSlash, elfer(), 4151},                        // TH
    };
}

inline Defdaten standardDefdaten() {
    Defdaten d;
    for (const Land& land : laender()) {
        d.formate[land.bundeslandnummer] = land.format;
        d.verfahren[land.bundeslandnummer] = land.verfahren;
        d.bundesfinanzamtsnummern.insert(land.finanzamt);
    }
    // Bavaria excludes district 999.
    d.negativmuster[91] = {"91[0-9]{2}0999[0-9]{5}"};
    for (const char* k : {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL",
                          "SN", "ST", "SH", "TH"}) {
        d.laenderkuerzel.insert(k);
    }
    return d;
}

}  // namespace mirtakrules_51_0::testdaten
