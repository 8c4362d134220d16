/*
 * Turns reported findings into entries of one vector held in memory. The three add methods differ
 * only in the kind they pass to merke(), which appends, so the entries keep the order of the
 * calls. Both counts are the size of that vector.
 */
#include "runtime/control/ErgebnisFacade.h"

#include "runtime/data/IIdentifier.h"

namespace mirtakrules_51_0 {

void ErgebnisFacade::addInfo(const std::string& regel, const std::string& fehlerId,
                             const IIdentifier& feld, const std::string& text) {
    merke(ErgebnisEintrag::ArtInfo, regel, fehlerId, feld, text);
}

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& fehlerId,
                                const IIdentifier& feld, const std::string& text) {
    merke(ErgebnisEintrag::ArtHinweis, regel, fehlerId, feld, text);
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& fehlerId,
                               const IIdentifier& feld, const std::string& text) {
    merke(ErgebnisEintrag::ArtFehler, regel, fehlerId, feld, text);
}

std::int32_t ErgebnisFacade::getAnzahlFehler() const {
    return getAnzahlEintraege(std::string());
}

std::int32_t ErgebnisFacade::getAnzahlEintraege(const std::string&) const {
    return static_cast<std::int32_t>(eintraege_.size());
}

void ErgebnisFacade::merke(std::int32_t art, const std::string& regel,
                           const std::string& fehlerId, const IIdentifier& feld,
                           const std::string& text) {
    // The address is rebuilt from its parts, since feld may be used only during the call. The
    // initialisers follow the member order of ErgebnisEintrag, and three of them are strings, so a
    // swap would still compile.
    eintraege_.push_back(ErgebnisEintrag{
        fehlerId, art, regel, text,
        RtInternalIdentifier(feld.getPfad(), feld.getIndizes(), feld.getUsb())});
}

}  // namespace mirtakrules_51_0
