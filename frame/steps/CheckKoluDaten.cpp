/*
 * Decides whether the Kolu data of one payload block are acceptable. The run asks for permission
 * first, by data type and test marker, then tests the form of the ids, and looks up the meta data
 * of the referenced fields last. The first failure ends it with a result code and a log message;
 * nothing goes into the result collector. Two static checks judge the text of an id alone, so they
 * need neither meta data nor a request.
 */
#include "frame/steps/CheckKoluDaten.h"

#include <boost/any.hpp>

#include <optional>
#include <set>

#include "frame/Logging.h"
#include "frame/detail/MetaWerte.h"
#include "frame/payload/WRUDaten.h"
#include "frame/steps/detail/StepSupport.h"
#include "host/IControlData.h"
#include "host/ITransferDetails.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tarq::wru2 {

namespace {

// The position of a character is its value: "0" is 0, "a" is 10, "k" is 20 and, as there is no
// "l", "m" is 21. The length, 35, is also the modulus of the check character, so adding or moving
// a character changes which ids pass.
constexpr std::string_view kKoluAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";
constexpr const char* kKeineKoluFelder = "KEINE_KOLU_NUTZDATEN_FELDER";

// The annotation of an entity as the meta data answer it: empty when absent.
template <class Entity>
bool hatAnnotation(const Entity& entity, const char* schluessel) {
    return !entity.getWertParams("Annotation", {boost::any(std::string(schluessel))}).empty();
}

// The meta object that a question gives, or null when the meta data fail to answer.
template <class Frage>
auto oderNull(Frage frage) -> decltype(frage()) {
    try {
        return frage();
    } catch (const std::exception&) {
        // Null lets the caller answer with a result code instead of an exception. Exceptions not
        // derived from std::exception still pass through.
        return nullptr;
    }
}

}  // namespace

bool CheckKoluDaten::isKoluId(const std::string& id) {
    // The length test comes first, so the fixed positions read below exist.
    if (id.size() != 32 || id.compare(0, 2, "rc") != 0) return false;
    const std::optional<std::int32_t> tag = detail::toIntStrict(id.substr(2, 3));
    if (!tag || *tag < 1 || *tag > 366) return false;
    std::size_t summe = 0;
    // Stops before the last character, which is the check character and does not count in its own
    // sum.
    for (std::size_t i = 0; i + 1 < id.size(); ++i) {
        const std::size_t position = kKoluAlphabet.find(id[i]);
        if (position == std::string_view::npos) return false;
        // Weights alternate 4 and 9, starting with 4. For "rc001" followed by 26 zeros the sum is
        // 4*26 + 9*12 + 4*1 = 216, and 216 % 35 = 6, so the id must end in "6". Neither weight
        // shares a factor with 35, so a single wrong character before the last changes the
        // remainder.
        summe += (i % 2 == 0 ? 4 : 9) * position;
    }
    return id.back() == kKoluAlphabet[summe % kKoluAlphabet.size()];
}

// The order of the tests decides which reason is given when several apply: an "x" at index 14 is
// reported as a wrong version, not as a character that is not allowed.
std::string CheckKoluDaten::uuidFehler(const std::string& id) {
    if (id.size() != 36) return "Falsche Laenge";
    for (const std::size_t i : {8U, 13U, 18U, 23U}) {
        if (id[i] != '-') return "Bindestriche \"-\" nicht richtig gesetzt";
    }
    if (id[14] != '4') return "Falsche UUID-Version";
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        if (std::string_view("0123456789abcdefABCDEF").find(id[i]) == std::string_view::npos) {
            return "Unerlaubte Zeichen";
        }
    }
    // Index 19 opens the fourth group. The digits 8, 9, a and b are those whose top two bits are
    // 10, the variant of RFC 4122.
    if (std::string_view("89abAB").find(id[19]) == std::string_view::npos) return "Falsche Variant-Bits";
    return {};
}

// Without the restriction to test markers the data type's permission is enough. With it, a request
// without a test marker is refused even when the list is empty.
bool CheckKoluDaten::erlaubt(plugin2::iface::IControlData& controlData) const {
    if (!koluErlaubt_) return false;
    if (!nurTestmerkerListe_) return true;
    const plugin2::iface::ITransferDetails* transfer = controlData.getTransferDetails();
    // Missing transfer details count as no test marker.
    const std::string testmerker = transfer == nullptr ? std::string() : transfer->getTestmerker();
    if (testmerker.empty()) return false;
    // An empty list admits every test marker that is not empty; otherwise one entry must match
    // exactly, so "X|Y" admits "X" but not "x".
    if (testmerkerListe_.empty()) return true;
    for (const std::string& eintrag : util::split(testmerkerListe_, "|")) {
        if (eintrag == testmerker) return true;
    }
    return false;
}

ResultCode CheckKoluDaten::run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext&,
                               plugin2::iface::IResultCollector&) {
    const WRUKoluDaten& kolu = block.getKoluDaten();
    // Kolu data are optional, so a block without them passes before any permission is asked.
    if (kolu.isEmpty()) return result::kOk;
    const std::string& ticket = block.getNutzdatenTicket();
    if (!erlaubt(controlData)) {
        logMessage(log::kError,
                   "Fuer diese Kombination von Datenart und Testmerker duerfen keine KOLU-bezogenen Angaben gemacht "
                   "werden");
        return result::kKoluNichtErlaubt;
    }
    if (!hatAnnotation(meta_, "KOLU_DV")) {
        logMessage(log::kError, "Fuer diese Datenart duerfen keine KOLU-bezogenen Angaben gemacht werden");
        return result::kKoluNichtErlaubt;
    }
    const std::string koluId = kolu.getKoluId();
    if (koluId.empty()) {
        logMessage(log::kDetail, "KoluDaten: Nutzdatenblock \"", ticket,
                   "\" enthaelt KOLU-bezogene Angaben, aber keine KoluId");
        return result::kKoluIdFehlt;
    }
    if (!isKoluId(koluId)) {
        logMessage(log::kDetail, "KoluDaten: Ungueltig formatierte KoluId in Nutzdatenblock \"", ticket, "\"");
        return result::kKoluIdFormat;
    }
    const std::string verifikationsId = kolu.getVerifikationsId();
    // Up to 250 characters pass. An empty Verifikations id passes too, as the loop below then has
    // nothing to test.
    if (verifikationsId.size() >= 251) {
        logMessage(log::kDetail, "KoluDaten: VerifikationsId in Nutzdatenblock \"", ticket,
                   "\" enthaelt zu viele Zeichen");
        return result::kVerifikationsIdUngueltig;
    }
    for (const char c : verifikationsId) {
        // Allows printable ASCII without the space. Bytes of non-ASCII UTF-8 characters fail
        // either way: they are below "!" where char is signed and above "~" where it is not.
        if (c < '!' || c > '~') {
            logMessage(log::kDetail, "KoluDaten: VerifikationsId in Nutzdatenblock \"", ticket,
                       "\" enthaelt unerlaubte Zeichen");
            return result::kVerifikationsIdUngueltig;
        }
    }

    // Forms whose container has already passed, so that several fields of one form ask for it only
    // once.
    std::set<std::string> freigegebeneVordrucke;
    std::set<std::string> gesehen;
    detail::MetaAbfrage metaAbfrage(meta_);
    // Named members rather than a structured binding: clang before 16 refuses a
    // structured binding captured by the lookup lambdas below.
    for (const auto& eintrag : kolu.getReferenzIds()) {
        const auto& feld = eintrag.first;
        const auto& referenzId = eintrag.second;
        const std::string grund = uuidFehler(referenzId);
        if (!grund.empty()) {
            logMessage(log::kDetail, "KoluDaten: Nutzdatenblock \"", ticket, "\", ReferenzID von Feld \"",
                       indexedPath(feld), "\" ist nicht im UUID-Format: ", grund);
            return result::kReferenzIdUngueltig;
        }
        if (block.getWert(&feld).empty()) {
            logMessage(log::kDetail, "KoluDaten: Nutzdatenblock \"", ticket, "\", fuer das Feld \"",
                       indexedPath(feld), "\" wurde eine ReferenzId aber kein Wert angegeben.");
            return result::kReferenzIdUngueltig;
        }
        const std::string vordruck = "/" + firstPathElement(feld);
        // Just the slash means that the path gave no form name.
        if (vordruck.size() <= 1) {
            logMessage(log::kError, "Name des Vordrucks konnte nicht bestimmt werden");
            return result::kInternerFehler;
        }
        const std::string verboten = composeMessage("KoluDaten: Fuer das Feld \"", feld.getPfad(),
                                                    "\" darf keine ReferenzId angegeben werden.");
        // The annotation can bar a whole form or a single field. The form is tested first, and the
        // field still has to pass its own test below.
        if (freigegebeneVordrucke.count(vordruck) == 0) {
            const auto* container = oderNull([&] { return metaAbfrage.container(vordruck); });
            if (container == nullptr) {
                logMessage(log::kError, "Kann nicht auf Metacontainer zugreifen");
                return result::kInternerFehler;
            }
            if (hatAnnotation(*container, kKeineKoluFelder)) {
                logMessage(log::kDetail, verboten);
                return result::kReferenzIdNichtErlaubt;
            }
            freigegebeneVordrucke.insert(vordruck);
        }
        const auto* metaFeld = oderNull([&] { return metaAbfrage.feld(feld.getPfad()); });
        if (metaFeld == nullptr) {
            logMessage(log::kError, "Kann nicht auf Metafeld zugreifen");
            return result::kInternerFehler;
        }
        if (hatAnnotation(*metaFeld, kKeineKoluFelder)) {
            logMessage(log::kDetail, verboten);
            return result::kReferenzIdNichtErlaubt;
        }
        // The digits of a UUID mean the same in either case, so ids that differ only in "A" and
        // "a" count as duplicates. The comparison covers all fields of this block, not other
        // blocks.
        if (!gesehen.insert(util::utf8str::toLower(referenzId)).second) {
            logMessage(log::kDetail, "KoluDaten: Der Nutzdatenblock \"", ticket,
                       "\" enthaelt mehrfach vorkommende ReferenzIDs");
            return result::kReferenzIdMehrfach;
        }
    }
    return result::kOk;
}

}  // namespace tarq::wru2
