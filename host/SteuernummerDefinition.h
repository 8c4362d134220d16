// Stand-in of the host's tax-number definition object: per federal state the
// display format, the check-digit procedure, the tax offices and the excluded
// patterns. The standard data come from host/data/steuernummer_definitionen.txt
// and the list of today's tax offices, host/data/finanzamtsnummern.txt; tests may
// change a copy.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/ISteuernummerDefinition.h"

namespace tarq::plugin2::standin {

struct SteuernummerFormat {
    std::int32_t stellenFinanzamt = 0;
    std::int32_t stellenBezirk = 0;
    std::int32_t stellenZusatz = 0;
    std::int32_t stellenUnterscheidung = 0;
    std::string praefix, trenner1, trenner2, trenner3;
};

struct Pruefziffernverfahren {
    std::string name;
    std::vector<std::int32_t> faktoren;
    std::vector<std::int32_t> summanden;
};

struct SteuernummerDefinitionDaten {
    // By Bundeslandnummer (the first two digits of a tax office).
    std::map<std::int32_t, std::string> laenderkuerzel;
    std::map<std::int32_t, SteuernummerFormat> formate;
    std::map<std::int32_t, Pruefziffernverfahren> verfahren;
    std::map<std::int32_t, std::set<std::int32_t>> finanzaemter;
    std::map<std::int32_t, std::vector<std::string>> negativmuster;

    // The data file's records; std::invalid_argument naming the line for a bad one.
    static SteuernummerDefinitionDaten parse(std::string_view text);
    // Adds the tax offices of a list of four-digit numbers, one a line, to the states
    // already read; std::invalid_argument naming the line for a bad number or one of
    // a state without a record.
    void addFinanzaemter(std::string_view liste);
    // Both data files embedded in the stand-in, parsed once.
    static const SteuernummerDefinitionDaten& standard();
};

class SteuernummerDefinition : public iface::ISteuernummerDefinition {
public:
    SteuernummerDefinitionDaten daten;

    SteuernummerDefinition() : daten(SteuernummerDefinitionDaten::standard()) {}
    explicit SteuernummerDefinition(SteuernummerDefinitionDaten d) : daten(std::move(d)) {}

    // Null for a state without data.
    iface::ISteuernummerFormatierung* getFormatierung(std::int32_t bundeslandnummer) const override;
    bool istGueltigeBundesfinanzamtsnummer(std::int32_t finanzamtsnummer) const override;
    // The state's procedure whatever the office and district; null for a state without one.
    iface::IPruefziffernverfahren* getPruefziffernverfahren(std::int32_t bundeslandnummer,
                                                            std::int32_t finanzamtsnummer,
                                                            std::int32_t bezirksnummer) const override;
    // Of a four-digit tax office or of a two-digit Bundeslandnummer; "" when unknown.
    std::string getLaenderkuerzel(std::int32_t bundesfinanzamtsnummer) const override;
    iface::NegativmusterListe getNegativmuster(std::int32_t bundeslandnummer) const override;
    bool istGueltigesLaenderkuerzel(const std::string& code) const override;
    bool istGueltigeFinanzamtsnummer(std::int32_t finanzamtsnummer) const override;
};

}  // namespace tarq::plugin2::standin
