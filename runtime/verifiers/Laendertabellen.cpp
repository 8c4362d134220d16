/*
 * Keeps the state tables as function-local statics, built on first use and constant afterwards.
 * Tax offices are written as ranges, which erzeugeFinanzamtsnummern expands into sets;
 * finanzamtsnummern collects these sets once, and getFinanzamtsnummern hands out references into
 * that map. The abbreviations form a separate table with its own numbering.
 */
#include "runtime/verifiers/Laendertabellen.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mirtakrules_51_0 {

namespace {

struct Bereich {
    int von;
    int bis;  // inclusive; equal to `von` for a single number
};

struct FinanzamtsZeile {
    int bundeslandnummer;
    std::vector<Bereich> bereiche;
};

// One row per Bundeslandnummer, single numbers and inclusive ranges as published.
const std::array<FinanzamtsZeile, 19>& finanzamtsZeilen() {
    // The array size must follow the rows: too many do not compile, too few leave a row with
    // number 0 and no ranges. A state needs a single row, since the lookup stops at the first
    // match.
    static const std::array<FinanzamtsZeile, 19> zeilen{{
        {10, {{1010, 1010}, {1055, 1055}, {1060, 1060}}},
        {11, {{1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}}},
        {21, {{2171, 2192}}},
        {22, {{2216, 2216}}},
        {23, {{2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341},
              {2343, 2361}, {2363, 2370}, {2375, 2376}, {2378, 2379}, {2388, 2388}}},
        {24, {{2457, 2457}, {2477, 2477}}},
        {26, {{2601, 2647}}},
        {27, {{2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724},
              {2726, 2727}, {2729, 2732}, {2735, 2735}, {2740, 2744}}},
        {28, {{2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859},
              {2861, 2865}, {2869, 2871}, {2874, 2874}, {2876, 2891}, {2899, 2899}}},
        {30, {{3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}}},
        {31, {{3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}}},
        {32, {{3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218},
              {3220, 3220}, {3222, 3224}, {3227, 3228}, {3232, 3232}, {3236, 3239}}},
        {40, {{4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087},
              {4090, 4090}}},
        {41, {{4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166},
              {4171, 4171}}},
        {51, {{5101, 5183}}},
        {52, {{5201, 5283}}},
        {53, {{5301, 5384}}},
        {91, {{9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127},
              {9131, 9132}, {9134, 9134}, {9138, 9142}, {9151, 9154}, {9156, 9157},
              {9159, 9159}, {9161, 9163}, {9168, 9171}}},
        {92, {{9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231},
              {9235, 9235}, {9241, 9241}, {9244, 9244}, {9247, 9249}, {9252, 9252},
              {9254, 9255}, {9257, 9259}}},
    }};
    return zeilen;
}

const std::map<int, std::set<int>>& finanzamtsnummern() {
    // The numbers come from the rows themselves, so the expansion finds a row for each and does
    // not throw here.
    static const std::map<int, std::set<int>> tabelle = [] {
        std::map<int, std::set<int>> t;
        for (const FinanzamtsZeile& zeile : finanzamtsZeilen()) {
            t.emplace(zeile.bundeslandnummer, erzeugeFinanzamtsnummern(zeile.bundeslandnummer));
        }
        return t;
    }();
    return tabelle;
}

}  // namespace

const std::map<std::string, int>& landnummern() {
    // These numbers are not always a Bundeslandnummer: 9 and 5 have no row in the tax-office
    // table, so getFinanzamtsnummern gives the empty set for them.
    static const std::map<std::string, int> tabelle{
        {"BW", 28}, {"BY", 9},  {"BE", 11}, {"BB", 30}, {"HB", 24}, {"HH", 22},
        {"HE", 26}, {"MV", 40}, {"NI", 23}, {std::string(kLaenderkuerzelNW), 5},  {"RP", 27},
        {"SL", 10}, {"SN", 32}, {"ST", 31}, {std::string(kLaenderkuerzelSH), 21}, {"TH", 41},
    };
    return tabelle;
}

std::set<int> erzeugeFinanzamtsnummern(int bundeslandnummer) {
    for (const FinanzamtsZeile& zeile : finanzamtsZeilen()) {
        if (zeile.bundeslandnummer != bundeslandnummer) {
            continue;
        }
        std::set<int> nummern;
        for (const Bereich& b : zeile.bereiche) {
            // Both ends count: {3046, 3046} and {3048, 3053} together give seven numbers and leave
            // out 3047.
            for (int n = b.von; n <= b.bis; ++n) {
                nummern.insert(n);
            }
        }
        return nummern;
    }
    throw std::invalid_argument("Die übergebene Bundeslandnummer \"" +
                                std::to_string(bundeslandnummer) + "\" ist nicht gültig");
}

const std::set<int>& getFinanzamtsnummern(int bundeslandnummer) {
    // A static empty set, so that the returned reference stays valid for an unknown number as
    // well.
    static const std::set<int> leer;
    const auto& tabelle = finanzamtsnummern();
    const auto it = tabelle.find(bundeslandnummer);
    return it == tabelle.end() ? leer : it->second;
}

// Searches by value, so it walks the whole map in the worst case. 28 gives "BW", while 29 gives
// the empty string.
std::string findeLaenderkuerzel(int landnummer) {
    for (const auto& [kuerzel, nummer] : landnummern()) {
        if (nummer == landnummer) {
            return kuerzel;
        }
    }
    return {};
}

}  // namespace mirtakrules_51_0
