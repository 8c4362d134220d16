// What the step tests share: a recording host logger, a request holding a block
// list, blocks with header values and fields, and the host's result collector.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/steps/ProcessingContext.h"
#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"

namespace tarq::wru2::testing {

using plugin2::standin::CollectedResult;
using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;

inline WRUIdentifier feld(const std::string& path) { return WRUIdentifier(path, {1, 1, 1, 1}); }

// A block with a ticket and the recipient "F" 9198.
inline std::unique_ptr<WRUDaten> block(const std::string& ticket) {
    auto b = std::make_unique<WRUDaten>("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    b->setNutzdatenTicket(ticket);
    b->setEmpfaengerId("F");
    b->setEmpfaenger("9198");
    return b;
}

class StepTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostEnvironment::instance().setLogger(&logger);
        HostEnvironment::instance().setLogLevelQuery(&logger);
        HostEnvironment::instance().clearProgress();
    }
    void TearDown() override {
        HostEnvironment::instance().setLogger(nullptr);
        HostEnvironment::instance().setLogLevelQuery(nullptr);
        EXPECT_EQ(HostEnvironment::instance().openObjects(), 0) << "a host object was not released";
    }

    // A new block list in the request; the request owns it.
    WRUNutzdatenListe& liste() {
        auto* l = new WRUNutzdatenListe();
        request.setNutzdaten(l);
        return *l;
    }
    WRUNutzdatenListe& listeMitTickets(const std::vector<std::string>& tickets) {
        WRUNutzdatenListe& l = liste();
        for (const std::string& t : tickets) l.add(block(t));
        return l;
    }
    plugin2::standin::ControlData& control() { return *request.controlData(); }

    RecordingLogger logger;
    plugin2::standin::HostObject host;
    plugin2::standin::EnvelopeRequest request{"", std::make_unique<plugin2::standin::ControlData>()};
    plugin2::standin::CollectingResultCollector results;
    ProcessingContext context{&host, nullptr};
};

}  // namespace tarq::wru2::testing
