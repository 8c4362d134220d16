#include "host/SteuernummerDefinition.h"

#include <algorithm>
#include <stdexcept>

#include "resources/steuernummerDefinitionen.h"
#include "util/Conversions.h"

namespace tarq::plugin2::standin {

namespace {

// Every field, empty ones too.
std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(';', start);
        out.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::vector<std::int32_t> numbers(const std::string& list) {
    std::vector<std::int32_t> out;
    if (list.empty()) return out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        out.push_back(util::toInt(std::string_view(list).substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

void addOffices(std::set<std::int32_t>& offices, const std::string& list) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, end - start);
        const std::size_t dash = item.find('-');
        const std::int32_t from = util::toInt(item.substr(0, dash));
        const std::int32_t to = dash == std::string::npos ? from : util::toInt(item.substr(dash + 1));
        for (std::int32_t n = from; n <= to; ++n) offices.insert(n);
        start = end + 1;
    }
}

class Formatierung : public iface::ISteuernummerFormatierung {
public:
    explicit Formatierung(SteuernummerFormat f) : f_(std::move(f)) {}
    std::int32_t getStellenBezirk() const override { return f_.stellenBezirk; }
    std::int32_t getStellenFinanzamt() const override { return f_.stellenFinanzamt; }
    std::int32_t getStellenZusatz() const override { return f_.stellenZusatz; }
    std::int32_t getStellenUnterscheidung() const override { return f_.stellenUnterscheidung; }
    std::string getPraefix() const override { return f_.praefix; }
    std::string getTrenner1() const override { return f_.trenner1; }
    std::string getTrenner2() const override { return f_.trenner2; }
    std::string getTrenner3() const override { return f_.trenner3; }

private:
    SteuernummerFormat f_;
};

class Verfahren : public iface::IPruefziffernverfahren {
public:
    explicit Verfahren(Pruefziffernverfahren v) : v_(std::move(v)) {}
    std::string getName() const override { return v_.name; }
    std::vector<std::int32_t> getFaktoren() const override { return v_.faktoren; }
    std::vector<std::int32_t> getSummanden() const override { return v_.summanden; }

private:
    Pruefziffernverfahren v_;
};

std::int32_t bundeslandOf(std::int32_t finanzamtsnummer) { return finanzamtsnummer / 100; }

}  // namespace

SteuernummerDefinitionDaten SteuernummerDefinitionDaten::parse(std::string_view text) {
    SteuernummerDefinitionDaten d;
    std::map<std::string, Pruefziffernverfahren> procedures;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> f = fields(line);
        try {
            if (f[0] == "verfahren" && f.size() == 4) {
                procedures[f[1]] = {f[1], numbers(f[2]), numbers(f[3])};
            } else if (f[0] == "land" && f.size() == 12) {
                const std::int32_t land = util::toInt(f[1]);
                d.laenderkuerzel[land] = f[2];
                d.verfahren[land] = procedures.at(f[3]);
                d.formate[land] = {util::toInt(f[4]), util::toInt(f[5]), util::toInt(f[6]), util::toInt(f[7]),
                                   f[8], f[9], f[10], f[11]};
            } else if (f[0] == "finanzaemter" && f.size() == 3) {
                addOffices(d.finanzaemter[util::toInt(f[1])], f[2]);
            } else if (f[0] == "negativmuster" && f.size() == 3) {
                d.negativmuster[util::toInt(f[1])].push_back(f[2]);
            } else {
                throw std::invalid_argument("unknown record");
            }
        } catch (const std::exception& e) {
            throw std::invalid_argument("Steuernummer-Definitionsdaten, Zeile " + std::to_string(lineNumber) +
                                        ": " + e.what());
        }
    }
    return d;
}

const SteuernummerDefinitionDaten& SteuernummerDefinitionDaten::standard() {
    static const SteuernummerDefinitionDaten daten = parse(std::string_view(
        reinterpret_cast<const char*>(steuernummerDefinitionen.data), steuernummerDefinitionen.storedSize));
    return daten;
}

iface::ISteuernummerFormatierung* SteuernummerDefinition::getFormatierung(std::int32_t bundeslandnummer) const {
    const auto it = daten.formate.find(bundeslandnummer);
    return it == daten.formate.end() ? nullptr : new Formatierung(it->second);
}

bool SteuernummerDefinition::istGueltigeBundesfinanzamtsnummer(std::int32_t finanzamtsnummer) const {
    const auto it = daten.finanzaemter.find(bundeslandOf(finanzamtsnummer));
    return it != daten.finanzaemter.end() && it->second.count(finanzamtsnummer) != 0;
}

iface::IPruefziffernverfahren* SteuernummerDefinition::getPruefziffernverfahren(std::int32_t bundeslandnummer,
                                                                               std::int32_t,
                                                                               std::int32_t) const {
    const auto it = daten.verfahren.find(bundeslandnummer);
    return it == daten.verfahren.end() ? nullptr : new Verfahren(it->second);
}

std::string SteuernummerDefinition::getLaenderkuerzel(std::int32_t bundesfinanzamtsnummer) const {
    const std::int32_t land =
        bundesfinanzamtsnummer >= 100 ? bundeslandOf(bundesfinanzamtsnummer) : bundesfinanzamtsnummer;
    const auto it = daten.laenderkuerzel.find(land);
    return it == daten.laenderkuerzel.end() ? std::string() : it->second;
}

iface::NegativmusterListe SteuernummerDefinition::getNegativmuster(std::int32_t bundeslandnummer) const {
    const auto it = daten.negativmuster.find(bundeslandnummer);
    return it == daten.negativmuster.end() ? iface::NegativmusterListe{} : it->second;
}

bool SteuernummerDefinition::istGueltigesLaenderkuerzel(const std::string& code) const {
    return std::any_of(daten.laenderkuerzel.begin(), daten.laenderkuerzel.end(),
                       [&](const auto& entry) { return entry.second == code; });
}

bool SteuernummerDefinition::istGueltigeFinanzamtsnummer(std::int32_t finanzamtsnummer) const {
    return istGueltigeBundesfinanzamtsnummer(finanzamtsnummer);
}

}  // namespace tarq::plugin2::standin
