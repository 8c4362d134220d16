/*
 * Parses the JSON catalogue and sorts each entry of "formalErrors" into one of two maps, by error
 * key and verifier id or by run-time id. The two insert helpers reject duplicates and convert the
 * placeholders, so the finished maps hold texts ready for lookup. The completeness check comes
 * last, once all entries are in. Any fault throws, so a caller does not get a partly filled
 * catalogue.
 */
#include "runtime/control/detail/FehlerKatalog.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

namespace mirtakrules_51_0::detail {

namespace {

namespace pt = boost::property_tree;

constexpr std::size_t AnzahlRuntimeFormalErrors = 88;

std::runtime_error initFehler(const std::string& detail) {
    return std::runtime_error("Fehler beim Initialisieren der Fehlertexte: " + detail);
}

// An optional integer member; present but not an integer is a reader error.
std::optional<int> optionalerInt(const pt::ptree& eintrag, const char* name) {
    // A missing member gives nullopt, whereas get_value throws ptree_bad_data for text such as
    // "abc", which the reader turns into its own error.
    const auto kind = eintrag.get_child_optional(name);
    if (!kind) {
        return std::nullopt;
    }
    return kind->get_value<int>();
}

void fuegeVerifierTextEin(FehlerKatalog& katalog, const std::string& errorKey, int id,
                          const std::string& text) {
    constexpr int alleIds = IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;
    // operator[] creates the empty map when the error key appears for the first time.
    FehlerIdZuFehlertextMap& texte = katalog.nachErrorKey[errorKey];
    if (texte.contains(id)) {
        throw initFehler("Mehrmals verwendete feldTypVordefiniertFehlerId " + std::to_string(id));
    }
    // The id alleIds must stand alone under its key, whichever comes first: id 3 after alleIds
    // fails the first half, alleIds after id 3 the second.
    if ((id != alleIds && texte.contains(alleIds)) || (id == alleIds && !texte.empty())) {
        throw initFehler(
            "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger "
            "Eintrag in der FehlerIdZuFehlertextMap sein");
    }
    texte.emplace(id, DefaultFehlerLookup::konvertiereParameter(text));
}

void fuegeRuntimeTextEin(FehlerKatalog& katalog, int id, const std::string& text) {
    if (katalog.nachId.contains(id)) {
        throw initFehler("Mehrmals verwendeter runtimeFormalError " + std::to_string(id));
    }
    katalog.nachId.emplace(id, DefaultFehlerLookup::konvertiereParameter(text));
}

}  // namespace

FehlerKatalog leseFehlerKatalog(const std::string& dokument) {
    FehlerKatalog katalog;
    try {
        pt::ptree baum;
        std::istringstream eingabe(dokument);
        pt::read_json(eingabe, baum);
        for (const auto& [name, eintrag] : baum.get_child("formalErrors")) {
            static_cast<void>(name);
            const auto errorKey = eintrag.get<std::string>("errorKey");
            const auto errorText = eintrag.get<std::string>("errorText");
            const auto verifierId = optionalerInt(eintrag, "feldTypVordefiniertFehlerId");
            const auto runtimeId = optionalerInt(eintrag, "runtimeFormalError");
            // The verifier id wins when an entry has both; an entry with neither is skipped. Both
            // were read before, so a malformed run-time id fails even beside a verifier id.
            if (verifierId) {
                fuegeVerifierTextEin(katalog, errorKey, *verifierId, errorText);
            } else if (runtimeId) {
                fuegeRuntimeTextEin(katalog, *runtimeId, errorText);
            }
        }
    } catch (const pt::ptree_error& e) {
        // Covers parse errors, missing members and bad integers. The errors of the insert helpers
        // are plain std::runtime_error, not ptree_error, so they pass by and do not get the prefix
        // twice.
        throw initFehler(e.what());
    }
    // Duplicates were rejected above, so the size is the number of different ids; 87 or 89 entries
    // both fail. Only the count is compared, not which ids are there.
    if (katalog.nachId.size() != AnzahlRuntimeFormalErrors) {
        throw initFehler("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
    return katalog;
}

}  // namespace mirtakrules_51_0::detail
