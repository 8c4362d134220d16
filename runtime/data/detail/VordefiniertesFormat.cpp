// Until the predefined-type format is built in, code 6 gives a format that answers
// its metadata keys from the record ("Feldtyp", "MinLaenge", "MaxLaenge") but checks,
// converts and compares nothing: those refuse with std::logic_error rather than
// accept every value.
#include "runtime/data/detail/VordefiniertesFormat.h"

#include "runtime/data/FormatParameter.h"
#include "runtime/data/IFormatDefinition.h"

#include <stdexcept>
#include <string>

namespace mirtakrules_51_0::detail {

namespace {

class BeschreibendesVordefiniertesFormat : public IFormatDefinition {
public:
    explicit BeschreibendesVordefiniertesFormat(const VordefiniertFormatParameter& p)
        : typName_(std::string(p.typName == nullptr ? "" : p.typName)),
          minLaenge_(static_cast<int>(p.minLaenge)),
          maxLaenge_(static_cast<int>(p.maxLaenge)) {}

    int validate(FeldPruefKontext&, const IMetaDataValidierung*) const override { nichtVerfuegbar(); }
    const boost::any& getMetaInfo(const std::string& schluessel) const override {
        if (schluessel == "MinLaenge") {
            return minLaenge_;
        }
        if (schluessel == "MaxLaenge") {
            return maxLaenge_;
        }
        return schluessel == "Feldtyp" ? typName_ : leer_;
    }
    std::string getText(const IMetaDataValidierung*, const DarstellungsInformation*) const override {
        return std::string();
    }
    int getTyp() const override { return 6; }
    std::string konvertiereWert(const std::string&, const DarstellungsKonfiguration*, bool,
                                const IDefdatenSteuernummer*) const override {
        nichtVerfuegbar();
    }
    int vergleiche(const std::string&, const std::string&) const override { nichtVerfuegbar(); }

private:
    [[noreturn]] static void nichtVerfuegbar() {
        throw std::logic_error("the predefined-type format is not built into this module yet");
    }

    boost::any typName_;
    boost::any minLaenge_;
    boost::any maxLaenge_;
};

}  // namespace

IFormatDefinition* erzeugeVordefiniertesFormat(const VordefiniertFormatParameter& parameter) {
    return new BeschreibendesVordefiniertesFormat(parameter);
}

}  // namespace mirtakrules_51_0::detail
