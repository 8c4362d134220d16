/*
 * Runs the print operation from a request with two blocks up to the PDF service and checks what
 * arrives there. The fixture's print helper passes the template and the service on, and a
 * recording service keeps the unpacked template and the registered class names of each call. The
 * template has to unpack completely before the service is called at all. A failure at that stage,
 * or a missing service, comes back as 610001001 together with a log line.
 */
#include "print/PrintOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/IPdfService.h"
#include "host/ObjectFactory.h"
#include "print/PemoIteratorAttendant.h"
#include "print/PropertyPublisherAttendant.h"
#include "print/expressions/Bedingung_istVorschau.h"
#include "print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "print/fixations/PemoVorbereitung.h"
#include "resources/druckvorlage_pemo_2023.h"

namespace tarq::pemo {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;

// Creates the object by name and checks its real type. The cast gives null for a null object as
// well as for one of another class, so both count as a failure, and the smart pointer holds the
// object during the check.
template <class T>
bool creates(const print2::ObjectFactory& factory, const std::string& name) {
    const print2::BaseIntrusivePtr<print2::BaseObject> object = factory.createObject(name);
    return dynamic_cast<T*>(object.get()) != nullptr;
}

TEST(PrintOperation, RegistersThePrintClassesByTheTemplatesNames) {
    print2::ObjectFactory factory;
    registerPrintClasses(factory);
    // Compared as a vector, so the order of the names counts as well as their spelling.
    EXPECT_EQ(factory.getClassNames(),
              (std::vector<std::string>{"PemoVorbereitung", "PemoIteratorAttendant", "PropertyPublisherAttendant",
                                        "Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau"}));
    EXPECT_TRUE(creates<PemoVorbereitung>(factory, "PemoVorbereitung"));
    EXPECT_TRUE(creates<PemoIteratorAttendant>(factory, "PemoIteratorAttendant"));
    EXPECT_TRUE(creates<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant"));
    EXPECT_TRUE(creates<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt"));
    EXPECT_TRUE(creates<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau"));
}

// Keeps what the one call per block received.
class RecordingPdfService : public plugin2::iface::IPdfService {
public:
    // Both lists grow by one entry per call, so the entry at i describes the same block in each.
    std::vector<std::string> templates;
    std::vector<std::vector<std::string>> classNames;
    std::uint32_t createPdf(plugin2::iface::IRequest&, plugin2::iface::IPrintDaten&, print2::ObjectFactory& factory,
                            const plugin2::iface::ProcessingInfoPairs&, const std::string& templateText, bool, void*,
                            bool) override {
        templates.push_back(templateText);
        classNames.push_back(factory.getClassNames());
        // Zero means success and lets the loop go on to the next block.
        return 0;
    }
};

class PrintOperationTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostEnvironment::instance().setLogger(&logger);
        // The list is handed to the request first and then filled through the pointer kept here.
        auto* liste = new wru2::WRUNutzdatenListe();
        request.setNutzdaten(liste);
        for (const char* ticket : {"A", "B"}) {
            auto block = std::make_unique<wru2::WRUDaten>("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        // With several blocks, %t is replaced by the ticket, so A and B get different files. Two
        // blocks with the same file name would end the print with an error.
        request.controlData()->pdfDateipfad = "out/lohn_%t.pdf";
    }
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    // Fixes the remaining arguments, so the tests differ only in the template and the service they
    // pass.
    std::uint32_t print(const EingebauteDruckvorlage& vorlage, plugin2::iface::IPdfService* service) {
        return printOperation().print(&host, request, nullptr, service, vorlage, {{"isBetaVersion", "false"}},
                                      nullptr);
    }

    RecordingLogger logger;
    plugin2::standin::HostObject host;
    plugin2::standin::EnvelopeRequest request{"", std::make_unique<plugin2::standin::ControlData>()};
    // The resource's bytes with their packed and unpacked sizes. Unpacking is checked against the
    // second size, so the three values have to come from the same resource.
    const EingebauteDruckvorlage eingebaut{druckvorlage_pemo_2023.data, druckvorlage_pemo_2023.storedSize,
                                          druckvorlage_pemo_2023.originalSize};
};

TEST_F(PrintOperationTest, EveryBlockGetsTheBuiltInTemplateAndTheFiveClasses) {
    RecordingPdfService service;
    EXPECT_EQ(print(eingebaut, &service), 0u);
    // An ASSERT, because the loop below indexes both lists with 0 and 1.
    ASSERT_EQ(service.templates.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(service.templates[i].size(), druckvorlage_pemo_2023.originalSize);
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(service.templates[i].rfind("<?xml", 0), 0u);
        EXPECT_EQ(service.classNames[i].size(), 5u);
    }
}

// A template that does not unpack whole is never handed to the engine.
TEST_F(PrintOperationTest, ADamagedTemplateEndsThePrint) {
    // Half of the packed bytes with the full unpacked size: the stream ends early, and the
    // operation has to stop before any block is printed.
    const EingebauteDruckvorlage abgeschnitten{druckvorlage_pemo_2023.data, druckvorlage_pemo_2023.storedSize / 2,
                                              druckvorlage_pemo_2023.originalSize};
    RecordingPdfService service;
    EXPECT_EQ(print(abgeschnitten, &service), 610001001u);
    EXPECT_TRUE(service.templates.empty());
    EXPECT_TRUE(logger.contains("Keine Druckvorlage verfuegbar: der Druck wird abgebrochen"));
}

// The template is intact here, so the error comes from the null service alone.
TEST_F(PrintOperationTest, NoPdfService) {
    EXPECT_EQ(print(eingebaut, nullptr), 610001001u);
    EXPECT_TRUE(logger.contains("Kein PDF-Service fuer den Druck uebergeben"));
}

}  // namespace
}  // namespace tarq::pemo
