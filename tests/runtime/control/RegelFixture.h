// The fixture of the rule-interface tests: a controller over a data store of its
// own with a recording logger, a single amount pair and a group of five repeated
// persons with amounts and texts, and a filter that marks a reference as filtered.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/control/RegelTestUmgebung.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"

namespace mirtakrules_51_0::regeltest {

// Accepts every combination: a reference with it counts as filtered.
class AlleFilter : public IIterationsFilter {
public:
    bool akzeptiert(const IterationState&) const override { return true; }
};

inline const AlleFilter kFilter;
inline const ZahlFormatParameter kPositiv{false, true, false, -1, -1, -1, -1, -1, -1, -1, true, "", ""};
inline const ZahlFormatParameter kMitNegativ{true, true, false, -1, -1, -1, -1, -1, -1, -1, true, "", ""};

class RegelFixture : public ::testing::Test, protected ControllerUmgebungMit<MerkLogger> {
protected:
    RegelFixture() {
        typ.meta.feld("Betrag", {"/Anmeldungssteuern/Person/Betrag", &positiv});
        typ.meta.feld("Saldo", {"/Anmeldungssteuern/Person/Saldo", &mitNegativ});
        typ.meta.maxIndices("Betrag", {1, 5, 1});
        typ.meta.maxIndices("Saldo", {1, 5, 1});
    }

    static RtInternalIdentifier person(const char* feld, std::int32_t i) {
        return RtInternalIdentifier(feld, {1, i, 1}, -2);
    }
    static RtInternalIdentifier einzel(const char* feld) { return RtInternalIdentifier(feld, {1, 1, 1, 1}, -2); }
    // Person 1 to `bis` of a repeated field, filtered or not.
    static FeldReferenz alle(const char* feld, bool gefiltert = false, std::int32_t bis = 5) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {1, bis}, {1, 1}}, SemanticIndexTemplate(), false, "",
                            gefiltert ? &kFilter : nullptr, 0);
    }
    // The person the state's level 2 names.
    static FeldReferenz zeile(const char* feld) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {-1, -1}, {1, 1}}, SemanticIndexTemplate(), false, "", nullptr,
                            0);
    }
    static FeldReferenz eine(const char* feld) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, SemanticIndexTemplate(), false, "",
                            nullptr, 0);
    }
    // Stores the given texts as persons 1, 2, ...; "" leaves one out, "!" makes it
    // formally invalid.
    void personen(const char* feld, const std::vector<std::string>& werte) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const RtInternalIdentifier id = person(feld, static_cast<std::int32_t>(i + 1));
            if (werte[i] == "!") {
                rtDaten.setzeFormalenFehler(id);
            } else if (!werte[i].empty()) {
                rtDaten.speichereWert(id, werte[i], werte[i]);
            }
        }
    }

    IterationState zustand{{-2, 1, 1, 1, 1}, ""};
    FormatDefinitionZahl positiv{kPositiv};
    FormatDefinitionZahl mitNegativ{kMitNegativ};
};

inline void erwarte(const char* name, const WRURationalNumber& r, const char* wert, bool undefined, bool groesser,
                    bool kleiner) {
    EXPECT_TRUE(r.getWert() == RationalNumber(std::string_view(wert))) << name << ": " << r.getWert().toString();
    EXPECT_EQ(r.isUndefined(), undefined) << name;
    EXPECT_EQ(r.mayBeGreater(), groesser) << name;
    EXPECT_EQ(r.mayBeSmaller(), kleiner) << name;
}

// A named three-valued answer, for tables of cases.
struct Fall {
    const char* name;
    std::function<ValidationResult()> test;
    ValidationResult erwartet;
};

inline void pruefe(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.test(), f.erwartet) << f.name;
    }
}

}  // namespace mirtakrules_51_0::regeltest
