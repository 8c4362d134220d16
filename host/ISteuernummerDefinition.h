// The host's tax-number definition data, handed to every process call: Finanzamt
// and Bundesfinanzamt numbers, Land codes, tax-number formats and check-digit
// procedures. Its operations follow the run time's view of the same data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarq::plugin2::iface {

// Formatting of a tax number, handed out by the definition object; the caller
// deletes it.
class ISteuernummerFormatierung {
public:
    virtual ~ISteuernummerFormatierung() = default;
    virtual std::int32_t getStellenBezirk() const = 0;
    virtual std::int32_t getStellenFinanzamt() const = 0;
    virtual std::int32_t getStellenZusatz() const = 0;
    virtual std::int32_t getStellenUnterscheidung() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
};

// Check-digit procedure, handed out by the definition object; the caller deletes it.
class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;
    virtual std::string getName() const = 0;
    virtual std::vector<std::int32_t> getFaktoren() const = 0;
    virtual std::vector<std::int32_t> getSummanden() const = 0;
};

// Whole-value patterns of tax numbers that a state excludes.
using NegativmusterListe = std::vector<std::string>;

class ISteuernummerDefinition {
public:
    virtual ~ISteuernummerDefinition() = default;
    virtual ISteuernummerFormatierung* getFormatierung(std::int32_t bundeslandnummer) const = 0;
    virtual bool istGueltigeBundesfinanzamtsnummer(std::int32_t finanzamtsnummer) const = 0;
    virtual IPruefziffernverfahren* getPruefziffernverfahren(std::int32_t bundeslandnummer,
                                                             std::int32_t finanzamtsnummer,
                                                             std::int32_t bezirksnummer) const = 0;
    virtual std::string getLaenderkuerzel(std::int32_t bundesfinanzamtsnummer) const = 0;
    virtual NegativmusterListe getNegativmuster(std::int32_t bundeslandnummer) const = 0;
    virtual bool istGueltigesLaenderkuerzel(const std::string& code) const = 0;
    virtual bool istGueltigeFinanzamtsnummer(std::int32_t finanzamtsnummer) const = 0;
};

}  // namespace tarq::plugin2::iface
