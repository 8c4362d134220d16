// A validator for the test host's check mode, built as a library that the tests
// preload into the test host: its creation function replaces the module's own
// validator, so that the findings stay fixed. It answers the data type's meta values, hands out the module's own
// meta data and reports two fixed findings:
//   error rules (kinds 0, 3): Kz83 is not the sum of Kz42 and Kz61 (error 150000083);
//   hint rules (kinds 1, 3): Kz49 is 0.00 (hint 150000049).
// Nothing of it ships in the module.
#include <dlfcn.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "runtime/control/IErgebnis.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IIdentifier.h"

namespace {

namespace rt = mirtakrules_51_0;

const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

class Feld : public rt::IIdentifier {
public:
    Feld(std::string pfad, std::vector<std::int32_t> indizes) : pfad_(std::move(pfad)), indizes_(std::move(indizes)) {}
    const std::string& getPfad() const override { return pfad_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indizes_; }
    std::int32_t getUsb() const override { return -2; }
    rt::IIdentifier* clone() const override { return new Feld(*this); }

private:
    std::string pfad_;
    std::vector<std::int32_t> indizes_;
};

// "1234.56" in cents; nothing for another form.
std::optional<long> cents(const std::string& text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos || text.size() - dot != 3) return std::nullopt;
    try {
        std::size_t used = 0;
        const long euro = std::stol(text.substr(0, dot), &used);
        if (used != dot) return std::nullopt;
        return euro * 100 + std::stol(text.substr(dot + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class CheckValidator : public rt::IWRValidator {
public:
    void checkAll(rt::IDaten& daten, const rt::ApplikationsBedingungen&, rt::IErgebnis& ergebnis,
                  const rt::ValidierungsModus& modus, rt::ILogger&) override {
        std::map<std::string, std::string> kennzahlen;
        const std::unique_ptr<rt::IDatenIterator> it(daten.createIterator());
        for (; it->hasNext(); it->next()) {
            const std::string& pfad = it->getIdentifier()->getPfad();
            if (pfad.compare(0, kPemo.size(), kPemo) == 0) kennzahlen[pfad.substr(kPemo.size())] = it->getWert();
        }
        const bool fehlerRegeln = modus.regelart == 0 || modus.regelart == 3;
        const bool hinweisRegeln = modus.regelart == 1 || modus.regelart == 3;
        const auto kz42 = cents(kennzahlen["Kz42"]), kz61 = cents(kennzahlen["Kz61"]), kz83 = cents(kennzahlen["Kz83"]);
        if (fehlerRegeln && kz42 && kz61 && kz83 && *kz83 != *kz42 + *kz61) {
            ergebnis.addFehler("pemo/summe_kz83", "150000083", Feld(kPemo + "Kz83", {1, 1, 1, 1}),
                               "Die Kennzahl 83 muss die Summe der Kennzahlen 42 und 61 sein.");
        }
        if (hinweisRegeln && kennzahlen["Kz49"] == "0.00") {
            ergebnis.addHinweis("pemo/null_kz49", "150000049", Feld(kPemo + "Kz49", {1, 1, 1, 1}),
                                "Die Kennzahl 49 ist mit 0,00 angegeben.");
        }
    }

    // The module's own meta data, found in the module that loaded this validator.
    rt::IMetaDatenartVZApp* getMetaDatenartVZApp() override {
        void* module = ::dlopen("libpemo_2023.so", RTLD_NOW | RTLD_NOLOAD);
        if (module == nullptr) return nullptr;
        using Instanz = rt::IMetaDatenartVZApp& (*)();
        const auto instanz = reinterpret_cast<Instanz>(::dlsym(module, "_ZN14tarq_pemo_202319Meta_tarq_pemo_20237instanzEv"));
        ::dlclose(module);
        return instanz != nullptr ? &instanz() : nullptr;
    }

    boost::any getWert(const std::string& key) override {
        static const std::map<std::string, boost::any> values = {
            {"Datenart", std::string("Pemo")}, {"AppVersion", std::string("2023")}, {"Version", std::string("4.0")},
            {"Anwendung", std::string("tarq")}, {"BranchUrsprung", std::string()}, {"Dezimaltrenner", '.'},
            {"VZbasiert", true}, {"A12DV", true}, {"VZ", std::string("2023")},
        };
        const auto it = values.find(key);
        if (it == values.end()) throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
        return it->second;
    }
};

}  // namespace

namespace tarq_pemo_2023 {

std::unique_ptr<mirtakrules_51_0::IWRValidator> createSharedValidator() { return std::make_unique<CheckValidator>(); }

}  // namespace tarq_pemo_2023
