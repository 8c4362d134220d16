// The property publisher: its mode from the template's configuration, and what
// it publishes of a data item in each mode.
#include "print/PropertyPublisherAttendant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/HostEnvironment.h"

namespace tarq::print2 {
namespace {

using D = DataItemSetTARQData2;

// Builds an item whose properties are stored as strings, as ints and as one unsigned value, so the
// mapping test can check that each kind is published with its own type. The name "eigene" is no
// predefined property name, which is what provokes the warning in mapping mode.
BaseIntrusivePtr<DataItem> beispielItem() {
    BaseIntrusivePtr<DataItem> item(new DataItem("1234.56", DataDescription("Kz42")));
    item->setProperty(D::getPropertyFeldkennung(), "/A/Kz42");
    item->setProperty(D::getPropertyKennzahl(), "42");
    // The index property carries a number appended to its name. The suffix must survive
    // publishing: it comes out as feld.index.1 when mapped and as index.1 when passed through.
    item->setIntProperty(D::getPropertyIndex() + "1", 1);
    item->setIntProperty(D::getPropertyAnzahlnachkommastellen(), 2);
    item->setUnsignedProperty(D::getPropertyWertlaenge(), 7u);
    item->setProperty(D::getPropertyFeldformat(), "GeldBetragMitCent");
    item->setProperty(D::getPropertyReferenzId(), "R1");
    item->setProperty("eigene", "x");
    return item;
}

TEST(PropertyPublisherAttendant, TheModeComesFromTheConfiguration) {
    struct Fall {
        const char* modus;  // nullptr: not configured
        int erwartet;
    };
    // The mode name is compared without regard to case, so "mapping" also gives 2. An unrelated
    // word, an empty value and a missing setting give 1.
    for (const Fall& fall : std::vector<Fall>{{"MAPPING", 2}, {"mapping", 2}, {"Durchreichen", 1}, {"", 1},
                                              {nullptr, 1}}) {
        PropertyPublisherAttendant attendant;
        // Checked before the variable is set, so 1 is the starting value and not a result of
        // configure().
        EXPECT_EQ(attendant.getExportModus(), 1);
        if (fall.modus != nullptr) {
            attendant.setConfigVariable("exportModus", fall.modus);
        }
        attendant.configure();
        EXPECT_EQ(attendant.getExportModus(), fall.erwartet) << (fall.modus ? fall.modus : "none");
    }
}

TEST(PropertyPublisherAttendant, PublishesByModeWithTheirTypes) {
    plugin2::standin::RecordingLogger logger;
    // The host environment is shared by the process and keeps a pointer to this local logger. The
    // last statement of the test must set it back to nullptr, or later tests would log into a
    // destroyed object.
    plugin2::standin::HostEnvironment::instance().setLogger(&logger);
    DataItemDataField feld(beispielItem());

    PropertyPublisherAttendant mapping;
    mapping.setConfigVariable("exportModus", "MAPPING");
    mapping.configure();
    FormatState state;
    mapping.processDataField(state, nullptr, feld);
    std::string text;
    int zahl = 0;
    std::uint32_t laenge = 0;
    EXPECT_TRUE(state.local().getStringVariable("feld.kennung", text));
    EXPECT_EQ(text, "/A/Kz42");
    EXPECT_TRUE(state.local().getStringVariable("feld.kennzahl", text));
    EXPECT_EQ(text, "42");
    EXPECT_TRUE(state.local().getIntVariable("feld.index.1", zahl));
    EXPECT_EQ(zahl, 1);
    EXPECT_TRUE(state.local().getIntVariable("feld.anzahlNachkommastellen", zahl));
    EXPECT_EQ(zahl, 2);
    EXPECT_TRUE(state.local().getUnsignedVariable("feld.wert.laenge", laenge));
    EXPECT_EQ(laenge, 7u);
    // Feldformat and ReferenzId are set on the item, yet mapping mode publishes them under no name
    // of their own. "eigene" is dropped as well, and the log says so.
    for (const char* nie : {"wird.nicht.exportiert", "feldformat", "referenzid", "eigene"}) {
        EXPECT_FALSE(state.local().isVariableDefined(nie)) << nie;
    }
    EXPECT_TRUE(logger.contains("Fehlende Information, worunter die Property [eigene] veroeffentlicht werden soll - "
                                "wird ignoriert"));

    // Neither setConfigVariable() nor configure() is called here, so this attendant works in its
    // starting mode 1 and keeps the property names.
    PropertyPublisherAttendant durchreichen;
    FormatState zweiter;
    durchreichen.processDataField(zweiter, nullptr, feld);
    for (const char* name : {"feldkennung", "kennzahl", "index.1", "feldformat", "referenzid", "eigene"}) {
        EXPECT_TRUE(zweiter.local().isVariableDefined(name)) << name;
    }
    EXPECT_FALSE(zweiter.local().isVariableDefined("feld.kennung"));

    // A field that wraps no item must end in a log message, not a crash. The state still holds the
    // variables of the previous call, so the log is what gets checked.
    DataItemDataField ohneItem(nullptr);
    durchreichen.processDataField(zweiter, nullptr, ohneItem);
    EXPECT_TRUE(logger.contains("Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit "
                                "dem neuen Data API benutzt werden!"));
    plugin2::standin::HostEnvironment::instance().setLogger(nullptr);
}

}  // namespace
}  // namespace tarq::print2
