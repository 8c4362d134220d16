// The parts of MetaFeld that rest on the field formats and on evaluated display
// settings: display lengths, and single-value validation and conversion, which
// refuse with std::logic_error until the isolated value check is built in.
#include "runtime/data/MetaFeld.h"

#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {
[[noreturn]] void nichtVerfuegbar(const char* was) {
    throw std::logic_error(std::string(was) + " is not built into this module yet");
}
}  // namespace

std::string MetaFeld::konvertiereWert(const std::string&, const DarstellungsInformation*, bool,
                                      const IDefdatenSteuernummer*) const {
    nichtVerfuegbar("MetaFeld::konvertiereWert");
}

boost::any MetaFeld::validierungMitParametern(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        return getWert(KEY_Validierung);
    }
    nichtVerfuegbar("single-field validation");
}

int MetaFeld::laengeFuerDarstellung(const DarstellungsInformation& darstellung,
                                    const std::string& schluessel) const {
    const bool maximum = schluessel == KEY_MaxLaenge;
    const std::unique_ptr<DarstellungsKonfiguration> konfiguration(erzeugeDarstellungsKonfiguration(&darstellung));
    auto laenge = [](const std::string& text) { return static_cast<int>(utf8Length(text)); };
    const std::string typ = feldtyp();
    if (typ == "Ja") {
        if (konfiguration->getWertWahr() != "null") {
            return laenge(konfiguration->getWertWahr());
        }
        // The yes format keeps its lengths as int; a long is taken as well.
        const boost::any& eigen = getWert(schluessel);
        const auto* alsLong = boost::any_cast<long>(&eigen);
        return alsLong != nullptr ? static_cast<int>(*alsLong) : boost::any_cast<int>(eigen);
    }
    if (typ == "JaNein") {
        auto text = [&](const std::string& gesetzt, const std::string& eigenSchluessel) {
            return laenge(gesetzt != "null" ? gesetzt
                                            : boost::any_cast<const std::string&>(getWert(eigenSchluessel)));
        };
        const int wahr = text(konfiguration->getWertWahr(), KEY_WertWahr);
        const int falsch = text(konfiguration->getWertFalsch(), KEY_WertFalsch);
        return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(getFormatDefinition());
    if (datum == nullptr) {
        throw boost::bad_any_cast();
    }
    const std::string& muster = datum->getDatumFormat();
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(datum); typ == "DatumBereich" && bereich) {
        return maximum ? konfiguration->maxRangeDisplayLength(muster, bereich->getTrenner())
                       : konfiguration->minRangeDisplayLength(muster, bereich->getTrenner());
    }
    return maximum ? konfiguration->maxDisplayLength(muster) : konfiguration->minDisplayLength(muster);
}

DarstellungsKonfiguration* MetaFeld::erzeugeDarstellungsKonfiguration(const DarstellungsInformation* darstellung) const {
    return new DarstellungsKonfiguration(
        boost::any_cast<char>(metadaten_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner)),
        darstellung != nullptr ? *darstellung : DarstellungsInformation(), getVZJahr());
}

int MetaFeld::getVZJahr() const {
    const auto* vz = boost::any_cast<std::string>(&metadaten_->getWert(MetaDatenartVZApp::KEY_VZ));
    return vz == nullptr ? 2000 : std::atoi(vz->c_str());
}

}  // namespace mirtakrules_51_0
