/*
 * Turns two embedded texts into tables keyed by state number and answers the tax-number queries
 * from them. parse() has to run first, because addFinanzaemter() accepts an office only for a
 * state that already has a format; standard() does both in that order. Each SteuernummerDefinition
 * works on its own copy of the tables, so changing one leaves the others alone. A state without an
 * entry yields null, an empty string, an empty list or false, depending on the query.
 */
#include "host/SteuernummerDefinition.h"

#include <algorithm>
#include <stdexcept>

#include "resources/bundesfinanzamtsnummern.h"
#include "resources/steuernummerDefinitionen.h"
#include "util/Conversions.h"

namespace tarq::plugin2::standin {

namespace {

// Every field, empty ones too.
std::vector<std::string> fields(std::string_view line) {
    // There is at least one piece even for an empty line, so parse() can read f[0] without a
    // check. A trailing separator counts too: "a;;b;" gives "a", "", "b" and "", which matters for
    // the field counts tested there.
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
    // With <= a list that ends in a comma yields a last empty piece: "2," passes "2" and then ""
    // to util::toInt.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        out.push_back(util::toInt(std::string_view(list).substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

// Calls `record` with every line that is no comment; what it throws comes back as
// std::invalid_argument naming the file and the line.
template <class Record>
void forEachRecord(std::string_view text, const char* datei, Record record) {
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // npos is the largest size_t, so min() ends a last line without a newline at the end of
        // the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before the skip, so blank and comment lines are included and the number in a
        // message is the line's place in the file, from 1.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        try {
            record(line);
        } catch (const std::exception& e) {
            throw std::invalid_argument(std::string(datei) + ", Zeile " + std::to_string(lineNumber) + ": " +
                                        e.what());
        }
    }
}

// Holds its own copy of a state's format, so it stays usable when the definition it came from
// changes or is gone.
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

// A self-contained copy of a state's procedure, independent of the definition like Formatierung.
class Verfahren : public iface::IPruefziffernverfahren {
public:
    explicit Verfahren(Pruefziffernverfahren v) : v_(std::move(v)) {}
    std::string getName() const override { return v_.name; }
    std::vector<std::int32_t> getFaktoren() const override { return v_.faktoren; }
    std::vector<std::int32_t> getSummanden() const override { return v_.summanden; }

private:
    Pruefziffernverfahren v_;
};

// Integer division drops the last two digits: 1121 gives 11.
std::int32_t bundeslandOf(std::int32_t finanzamtsnummer) { return finanzamtsnummer / 100; }

}  // namespace

SteuernummerDefinitionDaten SteuernummerDefinitionDaten::parse(std::string_view text) {
    SteuernummerDefinitionDaten d;
    // By key: the states name a procedure by its record, since several share a name.
    std::map<std::string, Pruefziffernverfahren> procedures;
    forEachRecord(text, "Steuernummer-Definitionsdaten", [&](std::string_view line) {
        const std::vector<std::string> f = fields(line);
        if (f[0] == "verfahren" && f.size() == 5) {
            // emplace does not overwrite, so a key used before is reported here instead of
            // replacing the earlier procedure.
            if (!procedures.emplace(f[1], Pruefziffernverfahren{f[2], numbers(f[3]), numbers(f[4])}).second) {
                throw std::invalid_argument("procedure key " + f[1] + " twice");
            }
        } else if (f[0] == "land" && f.size() == 12) {
            const std::int32_t land = util::toInt(f[1]);
            d.laenderkuerzel[land] = f[2];
            // at() throws for an unknown key, which forEachRecord reports with the line; a
            // procedure's record must therefore stand before the states that name it. The state
            // gets a copy, as the procedures map ends with parse().
            d.verfahren[land] = procedures.at(f[3]);
            // Filled by position: f[4] to f[7] go to stellenFinanzamt, stellenBezirk,
            // stellenZusatz and stellenUnterscheidung, in the order the struct declares them.
            // Reordering its members would silently shift the values.
            d.formate[land] = {util::toInt(f[4]), util::toInt(f[5]), util::toInt(f[6]), util::toInt(f[7]),
                               f[8], f[9], f[10], f[11]};
        } else if (f[0] == "negativmuster" && f.size() == 3) {
            // One record can serve several states: "negativmuster;1,2;X" appends X to the lists of
            // 1 and 2, in file order.
            for (const std::int32_t land : numbers(f[1])) d.negativmuster[land].push_back(f[2]);
        } else {
            // A known record name with the wrong number of fields ends here too.
            throw std::invalid_argument("unknown record");
        }
    });
    return d;
}

void SteuernummerDefinitionDaten::addFinanzaemter(std::string_view liste) {
    forEachRecord(liste, "Finanzamtsnummern", [&](std::string_view line) {
        // Checked before the conversion, so the number lies between 0 and 9999 and has no sign or
        // blanks.
        if (line.size() != 4 || line.find_first_not_of("0123456789") != std::string_view::npos) {
            throw std::invalid_argument("not a four-digit tax office");
        }
        const std::int32_t nummer = util::toInt(line);
        const std::int32_t land = bundeslandOf(nummer);
        // When a line throws, the offices of the lines before it stay added.
        if (formate.count(land) == 0) throw std::invalid_argument("no state " + std::to_string(land));
        finanzaemter[land].insert(nummer);
    });
}

const SteuernummerDefinitionDaten& SteuernummerDefinitionDaten::standard() {
    // The static is initialised on the first call, once even with several threads; if parsing
    // throws, the next call tries again.
    static const SteuernummerDefinitionDaten daten = [] {
        SteuernummerDefinitionDaten d = parse(std::string_view(
            reinterpret_cast<const char*>(steuernummerDefinitionen.data), steuernummerDefinitionen.storedSize));
        d.addFinanzaemter(std::string_view(reinterpret_cast<const char*>(bundesfinanzamtsnummern.data),
                                           bundesfinanzamtsnummern.storedSize));
        return d;
    }();
    return daten;
}

iface::ISteuernummerFormatierung* SteuernummerDefinition::getFormatierung(std::int32_t bundeslandnummer) const {
    const auto it = daten.formate.find(bundeslandnummer);
    // Each call creates a new object, which this class does not keep.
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
    // From 100 on the argument is an office and is cut to its state, so 1121 looks up 11; a
    // smaller one, such as 11, is already the state.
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
    // The map is keyed by state, so the code is searched among the values; it must match exactly,
    // including case.
    return std::any_of(daten.laenderkuerzel.begin(), daten.laenderkuerzel.end(),
                       [&](const auto& entry) { return entry.second == code; });
}

bool SteuernummerDefinition::istGueltigeFinanzamtsnummer(std::int32_t finanzamtsnummer) const {
    // The office is expected with its state digits here as well, since the sets hold the full
    // numbers.
    return istGueltigeBundesfinanzamtsnummer(finanzamtsnummer);
}

}  // namespace tarq::plugin2::standin
