/*
 * Passes the questions of the rules run time about tax numbers on to the host's definition object.
 * Plain answers go straight through. Formatting and check-digit procedure arrive as objects that
 * this code owns, so their values are copied into members before the objects are destroyed, and
 * the caller gets a reference to the copy.
 */
#include "frame/steps/DefdatenSteuernummerImpl.h"

#include <memory>
#include <stdexcept>

#include "host/ISteuernummerDefinition.h"

namespace tarq::wru2 {

DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(const plugin2::iface::ISteuernummerDefinition* host)
    : host_(host) {
    // Refusing null here lets the other methods use the pointer without a test.
    if (host_ == nullptr) throw std::invalid_argument("Keine Definitionsdaten der Steuernummern");
}

const mirtakrules_51_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int bundeslandnummer) const {
    const std::unique_ptr<plugin2::iface::ISteuernummerFormatierung> format(host_->getFormatierung(bundeslandnummer));
    // Thrown before a member is touched, so the values of an earlier call stay whole.
    if (!format) {
        throw std::runtime_error("Keine Formatierung der Steuernummer fuer Bundesland " +
                                 std::to_string(bundeslandnummer));
    }
    // The host's object ends with this method, while the returned reference lasts as long as the
    // adapter. A caller that needs the formatting of two Laender at once must copy the first
    // before asking for the second.
    formatierung_.stellenBezirk = format->getStellenBezirk();
    formatierung_.stellenFinanzamt = format->getStellenFinanzamt();
    formatierung_.stellenZusatz = format->getStellenZusatz();
    formatierung_.stellenUnterscheidung = format->getStellenUnterscheidung();
    formatierung_.praefix = format->getPraefix();
    formatierung_.trenner1 = format->getTrenner1();
    formatierung_.trenner2 = format->getTrenner2();
    formatierung_.trenner3 = format->getTrenner3();
    return formatierung_;
}

bool DefdatenSteuernummerImpl::istGueltigeBundesfinanzamtsnummer(int bundesfinanzamtsnummer) const {
    return host_->istGueltigeBundesfinanzamtsnummer(bundesfinanzamtsnummer);
}

const mirtakrules_51_0::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int bundeslandnummer, int bundesfinanzamtsnummer, int bezirksnummer) const {
    const std::unique_ptr<plugin2::iface::IPruefziffernverfahren> verfahren(
        host_->getPruefziffernverfahren(bundeslandnummer, bundesfinanzamtsnummer, bezirksnummer));
    // The message names only the Bundesland, although the tax office and the district also take
    // part in the choice.
    if (!verfahren) {
        throw std::runtime_error("Kein Pruefziffernverfahren der Steuernummer fuer Bundesland " +
                                 std::to_string(bundeslandnummer));
    }
    pruefziffernverfahren_.name = verfahren->getName();
    pruefziffernverfahren_.faktoren = verfahren->getFaktoren();
    pruefziffernverfahren_.summanden = verfahren->getSummanden();
    return pruefziffernverfahren_;
}

std::string DefdatenSteuernummerImpl::getLaenderkuerzel(int bundesfinanzamtsnummer) const {
    return host_->getLaenderkuerzel(bundesfinanzamtsnummer);
}

const std::vector<std::string>& DefdatenSteuernummerImpl::getNegativmuster(int bundeslandnummer) const {
    // The member gives the returned reference something to refer to. The next call replaces the
    // patterns, for whichever Land it asks.
    negativmuster_ = host_->getNegativmuster(bundeslandnummer);
    return negativmuster_;
}

bool DefdatenSteuernummerImpl::istGueltigesLaenderkuerzel(const std::string& laenderkuerzel) const {
    return host_->istGueltigesLaenderkuerzel(laenderkuerzel);
}

bool DefdatenSteuernummerImpl::istGueltigeFinanzamtsnummer(int finanzamtsnummer) const {
    return host_->istGueltigeFinanzamtsnummer(finanzamtsnummer);
}

}  // namespace tarq::wru2
