#include "print/fixations/BaseFixation2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "host/EnvelopeRequest.h"

namespace tarq::print2::businesslogic {
namespace {

using plugin2::iface::IControlData;
using plugin2::iface::INutzdatenblock;
using plugin2::iface::IPrintDatenIterator;
using plugin2::iface::IPrintIdentifier;
using plugin2::iface::IPrintParameter;

// A print view that only hands out the request's control data.
class AuftragsDaten : public plugin2::iface::IPrintDaten {
public:
    IControlData* auftrag = nullptr;
    std::string getWert(const IPrintIdentifier&) const override { return {}; }
    IPrintDatenIterator* createIterator() const override { return {}; }
    std::string getIndizierterPfad(const IPrintIdentifier&) const override { return {}; }
    std::string getIndexFeldWert(const IPrintIdentifier&) const override { return {}; }
    std::string getFeldtyp(const IPrintIdentifier&) const override { return {}; }
    std::string getIndexFeldName(const IPrintIdentifier&) const override { return {}; }
    std::string getOberflaechenwert(const std::string&, const std::string&) const override { return {}; }
    std::string getSonderdruck(const IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const IPrintIdentifier&) const override { return {}; }
    std::int32_t getNachkommastellen(const IPrintIdentifier&) const override { return {}; }
    std::string getReferenzId(const IPrintIdentifier&) const override { return {}; }
    bool reserved12() const override { return {}; }
    bool reserved13() const override { return {}; }
    bool isA12DV() const override { return {}; }
    bool hasKoluDaten() const override { return {}; }
    IControlData* getAuftrag() const override { return auftrag; }
    IPrintParameter* getDruckParameter() const override { return {}; }
    INutzdatenblock* getNutzdatenblock() const override { return {}; }
    bool createIteratorAb(const std::string&, std::shared_ptr<IPrintDatenIterator>&) const override { return {}; }
    bool findeWert(const std::string&) const override { return {}; }
    bool getPfadName(const std::string&, std::string&) const override { return {}; }
    std::int32_t getBlockIndex() const override { return {}; }
    std::int32_t getAnzahlBloecke() const override { return {}; }
    std::string getPdfDateiname() const override { return {}; }
    void setStatus(bool) override {}
    std::string getEindeutigenWert(const std::string&) const override { return {}; }
};

class Fixation : public BaseFixation2 {
public:
    void fixate(FormatState&, BaseIntrusivePtr<BaseObject>, const SimplyTypedMap&, SimplyTypedMap&) override {}
    void fixationHook() override {}
};

std::string read(const SimplyTypedMap& map, const std::string& name) {
    std::string value = "<unset>";
    map.getStringVariable(name, value);
    return value;
}

TEST(BaseFixation2, PeriodTexts) {
    struct Case {
        const char* code;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"1", "Januar 2023"},   {"03", "März 2023"},     {"12", "Dezember 2023"},
        {"", "Kalenderjahr 2023"}, {"19", "Kalenderjahr 2023"}, {"41", "1. Kalendervierteljahr 2023"},
        {"44", "4. Kalendervierteljahr 2023"}, {"13", " 2023"}, {"0", " 2023"},
    };
    Fixation fixation;
    for (const auto& c : cases) {
        SimplyTypedMap exports;
        EXPECT_TRUE(fixation.exportPeriod(exports, "export.anmeldungszeitraum", "2023", c.code));
        EXPECT_EQ(read(exports, "export.anmeldungszeitraum"), c.text) << '"' << c.code << '"';
    }
    SimplyTypedMap exports;
    EXPECT_THROW(fixation.exportPeriod(exports, "v", "2023", "1a"), boost::bad_lexical_cast);
}

TEST(BaseFixation2, VersionsAndPrintModes) {
    EXPECT_EQ(BaseFixation2().formatVersion("41, 2, 4, 0"), "41.2.4");
    EXPECT_EQ(BaseFixation2().formatVersion("4 1"), "41");
    EXPECT_EQ(BaseFixation2().stripCheckPrefix("checkPemo_2023"), "Pemo_2023");
    EXPECT_EQ(BaseFixation2().stripCheckPrefix("xcheckPemo"), "xcheckPemo");

    struct Case {
        int mode;
        const char* modus;
        const char* hinweis;
    };
    const std::vector<Case> cases = {{0, "UNKNOWN", "Unbekannter Druckmodus"}, {1, "PREVIEW", "*** Vorschau ***"},
                                     {2, "LIVE", " "},
                                     {3, "DEBUG", "*** Debugversion ***"},
                                     {4, "UNGUELTIG", "Ungueltiger Druckmodus"},
                                     {-1, "UNGUELTIG", "Ungueltiger Druckmodus"}};
    for (const auto& c : cases) {
        SimplyTypedMap exports;
        Fixation().exportPrintMode(c.mode, exports);
        EXPECT_EQ(read(exports, "export.druckmodus"), c.modus) << c.mode;
        EXPECT_EQ(read(exports, "export.druckmodus.hinweis"), c.hinweis) << c.mode;
    }
}

TEST(BaseFixation2, HashCodeFileNameAndTransmissionTime) {
    Fixation fixation;
    plugin2::standin::ControlData auftrag;
    SimplyTypedMap exports;
    fixation.exportHashCode("", exports);
    EXPECT_EQ(read(exports, "export.hashcode"), "<unset>");
    fixation.exportHashCode("ab12", exports);
    EXPECT_EQ(read(exports, "export.hashcode"), "ab12");

    auftrag.vorschau = 1;
    fixation.exportOutputFileName(&auftrag, "2023", "12345", exports);
    EXPECT_EQ(read(exports, "tarqprint.output.filename"), "202312345_Preview.pdf");
    auftrag.vorschau = 0;
    auftrag.transfer.dateinamenTeil = "_x_";
    fixation.exportOutputFileName(&auftrag, "2023", "12345", exports);
    EXPECT_EQ(read(exports, "tarqprint.output.filename"), "2023_x_12345.pdf");

    AuftragsDaten daten;
    daten.auftrag = &auftrag;
    struct Case {
        const char* stempel;
        const char* datum;
        const char* zeit;
    };
    const std::vector<Case> cases = {
        {"20230215134501", "15.02.2023", "13:45:01"},
        {"", "<unset>", "<unset>"},
        {"2023021513", "<unset>", "<unset>"},
        {"2023-02-15 13:4", "<unset>", "<unset>"},
    };
    for (const auto& c : cases) {
        SimplyTypedMap zeit;
        auftrag.transfer.zeitstempel = c.stempel;
        fixation.exportTransmissionTime(&daten, zeit);
        EXPECT_EQ(read(zeit, "export.meta.datenuebermittlung.datum"), c.datum) << c.stempel;
        EXPECT_EQ(read(zeit, "export.meta.datenuebermittlung.zeit"), c.zeit) << c.stempel;
    }
    SimplyTypedMap ohne;
    fixation.exportTransmissionTime(nullptr, ohne);
    EXPECT_EQ(read(ohne, "export.meta.datenuebermittlung.datum"), "<unset>");
}

}  // namespace
}  // namespace tarq::print2::businesslogic
