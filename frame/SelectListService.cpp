/*
 * Collects the proposal lists of open-ended enumerated fields from the meta data and writes them
 * as XML into the caller's response. A request first fills a map from field identifier to
 * proposals, either through a direct query for one field or by walking all containers, and then
 * serialises that map. Writing happens before the result code is judged, so lists found before an
 * error are still delivered. The service keeps no state between requests except the pointer to the
 * meta data, which must outlive it.
 */
#include "frame/SelectListService.h"

#include "frame/Logging.h"
#include "frame/ResultCodes.h"
#include "frame/detail/LastResort.h"
#include "frame/detail/MetaWerte.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaContainer.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaFeld.h"
#include "util/xml/XmlStreamWriter.h"

namespace tarq::wru2 {

namespace rt = mirtakrules_51_0;
// The keys of the meta values.
using Container = rt::MetaContainer;
using Datenart = rt::MetaDatenartVZApp;
using Feld = rt::MetaFeld;

namespace {

const char* const kOperation = "tarq::wru2::SelectListService::getSelectList";

const rt::IMetaDatenartVZApp* metaOf(rt::IWRValidator* validator) {
    return validator != nullptr ? validator->getMetaDatenartVZApp() : nullptr;
}

// A missing value or one that is not a vector of strings gives an empty list, so the field is
// still reported, just without proposals.
std::vector<std::string> vorschlaege(const rt::IMetaFeld& feld) {
    const boost::any* wert = detail::metaWert(feld, Feld::KEY_EnumerationWerte);
    const auto* liste = wert != nullptr ? boost::any_cast<std::vector<std::string>>(wert) : nullptr;
    return liste != nullptr ? *liste : std::vector<std::string>{};
}

// The map's order makes the lists appear sorted by identifier, not in meta data order.
void schreibe(const std::map<std::string, std::vector<std::string>>& listen, std::string& response) {
    // Without lists no document is started and the response stays untouched.
    if (listen.empty()) return;
    util::xml::XmlStreamWriter writer(response, "UTF-8", true);
    writer.setDefaultNamespace(kAuswahlListenNamespace);
    writer.writeStartDocument();
    writer.writeStartElement("TarqGetAuswahlListen");
    for (const auto& [kennung, werte] : listen) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", kennung);
        for (const std::string& wert : werte) writer.writeTextElement("ListenElement", wert);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace

// Null entries are dropped here, so callers may dereference every collected pointer.
void collectFields(const rt::IMetaContainer& container, std::vector<const rt::IMetaFeld*>& felder) {
    for (const rt::IMetaFeld* feld : detail::metaListe<rt::IMetaFeld>(container, Container::KEY_FelderListe)) {
        if (feld != nullptr) felder.push_back(feld);
    }
    for (const rt::IMetaContainer* kind :
         detail::metaListe<rt::IMetaContainer>(container, Container::KEY_ContainerListe)) {
        if (kind != nullptr) collectFields(*kind, felder);
    }
}

std::string getFeldtyp(const rt::IMetaFeld& feld) { return detail::metaTextOderLeer(feld, Feld::KEY_Feldtyp); }

SelectListService::SelectListService(rt::IWRValidator* validator, plugin2::iface::IHostObject* host)
    : SelectListService(metaOf(validator), host) {}

SelectListService::SelectListService(const rt::IMetaDatenartVZApp* meta, plugin2::iface::IHostObject* host)
    : BasePluginService(host), meta_(meta) {}

std::uint32_t SelectListService::collect(const std::string& field, Listen& listen) const {
    if (meta_ == nullptr) return result::kOk;  // no meta data: nothing to collect
    if (!field.empty()) {
        const rt::IMetaFeld* feld = detail::MetaAbfrage(*meta_).feld(field);
        if (feld == nullptr) {
            logMessage(log::kDetail, "Keine Informationen zu Feld ", field, " gefunden.");
            return result::kKeineAuswahllisteDaten;
        }
        // The key is the text the caller asked with, not the field's own name. A known field of
        // another type still returns 0 and leaves the map empty.
        if (getFeldtyp(*feld) == kOffeneEnumeration) listen.emplace(field, vorschlaege(*feld));
        return result::kOk;
    }
    // Chosen once for the whole request: all lists are keyed by path name or all by plain name.
    const bool pfadForm = detail::metaWahr(*meta_, Datenart::KEY_A12DV);
    for (const rt::IMetaContainer* container :
         detail::metaListe<rt::IMetaContainer>(*meta_, Datenart::KEY_ContainerListe)) {
        if (container == nullptr) continue;
        std::vector<const rt::IMetaFeld*> felder;
        collectFields(*container, felder);
        for (const rt::IMetaFeld* feld : felder) {
            const std::optional<std::string> kennung =
                detail::metaText(*feld, pfadForm ? Feld::KEY_PfadName : Feld::KEY_Name);
            // Checked before the type, so a field of any type without an identifier ends the whole
            // walk. The lists gathered up to then remain in the map.
            if (!kennung) {
                logMessage(log::kError, "Keine Informationen zu Feld ", "Feldkennung", " gefunden.");
                return result::kInternerFehler;
            }
            // If two fields share an identifier, emplace keeps the first one's proposals.
            if (getFeldtyp(*feld) == kOffeneEnumeration) listen.emplace(*kennung, vorschlaege(*feld));
        }
    }
    return result::kOk;
}

std::uint32_t SelectListService::getSelectList(const std::string& field, std::string& response) {
    return detail::lastResort(kOperation, result::kInternerFehler, [&]() -> std::uint32_t {
        ScopeTrace trace(log::kSummary, kOperation);
        Listen listen;
        std::uint32_t code = result::kOk;
        try {
            code = collect(field, listen);
        } catch (...) {
            // What was collected before the failure still reaches the caller.
            schreibe(listen, response);
            // Passed on to the last-resort boundary, which logs it and returns 610001032.
            throw;
        }
        schreibe(listen, response);
        // An error code goes first, even when lists were written.
        if (code != result::kOk) return code;
        // The empty map is what separates success from the other cases in which collect returns 0,
        // such as absent meta data or a field of another type; those end as 610001008.
        if (!listen.empty()) return result::kOk;
        logMessage(log::kSummary, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return result::kKeineAuswahllisteDaten;
    });
}

}  // namespace tarq::wru2
