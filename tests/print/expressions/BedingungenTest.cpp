/*
 * Checks two print conditions that decide on watermarks by reading variables from the state's
 * global store. Each table row fills a new state and evaluates both conditions on it, so one row
 * shows how they relate to each other. A second test takes the global store away and expects an
 * exception instead of an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "print/expressions/Bedingung_istVorschau.h"
#include "print/expressions/Bedingung_nichtFuerFABestimmt.h"

namespace tarq::print2 {
namespace {

TEST(Bedingungen, WatermarksByModeTypeAndSignature) {
    struct Case {
        const char* name;
        const char* betriebsmodus;
        const char* dokumentTyp;  // nullptr: not set
        int druckmodus;           // 0: not set
        const char* signiert;
        bool nichtFuerFA;
        bool vorschau;
    };
    // The first condition holds just for a signed live print (mode 2) in client mode. The second
    // holds for a preview (mode 1) in client or unknown mode, and also when a client has no print
    // mode set. Document type FZD and server mode switch both off. "Client" with a capital letter
    // does not count as client.
    const std::vector<Case> cases = {
        {"live signed client", "client", nullptr, 2, "ja", true, false},
        {"live unsigned client", "client", nullptr, 2, "nein", false, false},
        {"client preview", "client", nullptr, 1, "ja", false, true},
        {"unknown preview", "unbekannt", nullptr, 1, "ja", false, true},
        {"unknown live", "unbekannt", nullptr, 2, "ja", false, false},
        {"server preview", "server", nullptr, 1, "ja", false, false},
        {"server live", "server", nullptr, 2, "ja", false, false},
        {"server debug", "server", nullptr, 3, "ja", false, false},
        {"FZD live", "client", "FZD", 2, "ja", false, false},
        {"FZD preview", "client", "FZD", 1, "ja", false, false},
        {"other case of client", "Client", nullptr, 2, "ja", false, false},
        {"no print mode", "client", nullptr, 0, "ja", false, true},
    };
    for (const auto& c : cases) {
        // A new state per row keeps optional variables truly absent, where a shared one would
        // still hold the document type or print mode of an earlier row.
        FormatState state;
        state.global().setStringVariable("export.tarqprint.betriebsmodus", c.betriebsmodus);
        if (c.dokumentTyp != nullptr) {
            state.global().setStringVariable("export.dokument.typ", c.dokumentTyp);
        }
        if (c.druckmodus != 0) {
            state.global().setIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), c.druckmodus);
        }
        state.global().setStringVariable("export.steuerfall.istSigniert", c.signiert);
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(state), c.nichtFuerFA) << c.name;
        EXPECT_EQ(Bedingung_istVorschau().evaluate(state), c.vorschau) << c.name;
    }
}

TEST(Bedingungen, NoGlobalStoreThrows) {
    FormatState state;
    // Scope 1 is the global store. Without it a false result would look like a valid answer and
    // the watermark would silently be missing, so both conditions throw.
    state.setScopeAvailable(1, false);
    try {
        Bedingung_istVorschau().evaluate(state);
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_EQ(e.getMessage(), "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
        // File name and line are compared as literal values, backslashes included, so a change to
        // what the exception reports breaks this test.
        EXPECT_EQ(e.getSourceFile(), "print\\expressions\\Bedingung_istVorschau");
        EXPECT_EQ(e.getLine(), 33);
    }
    EXPECT_THROW(Bedingung_nichtFuerFABestimmt().evaluate(state), PrintException);
}

}  // namespace
}  // namespace tarq::print2
