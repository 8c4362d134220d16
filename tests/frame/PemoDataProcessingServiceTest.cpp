// The data-processing service hands each print to the print operation it was
// built with and passes its code on unchanged; the exported service is built
// with the module's own. Without a validator that offers meta data nothing is
// processed.
#include "frame/PemoDataProcessingService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/IPrintOperation.h"
#include "frame/PluginExports.h"
#include "frame/TestValidator.h"
#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"

namespace tarq::pemo {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;

// Keeps what each call received and answers a code of its own.
class RecordingPrintOperation : public IPrintOperation {
public:
    // Holds the arguments of one print. Host, request and validator are kept as bare addresses, so
    // they may only be compared while those objects live. The table is copied by value and can be
    // compared after the call has returned.
    struct Call {
        plugin2::iface::IHostObject* host;
        const plugin2::iface::IRequest* request;
        EingebauteDruckvorlage vorlage;
        wru2::ProcessingInfoPairs processingInfo;
        mirtakrules_51_0::IWRValidator* validator;
    };
    // Mutable because print is const and the test hands the operation over as a const object.
    // Without it the call could not be recorded.
    mutable std::vector<Call> calls;

    std::uint32_t print(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                        plugin2::iface::IPrintParameter*, plugin2::iface::IPdfService*,
                        const EingebauteDruckvorlage& vorlage, const wru2::ProcessingInfoPairs& processingInfo,
                        mirtakrules_51_0::IWRValidator* validator) const override {
        calls.push_back({host, &request, vorlage, processingInfo, validator});
        // Differs from the codes 610001001 and 610001032 expected in the other tests, so meeting
        // it at the caller shows that the operation's answer came through unchanged.
        return 610501004;
    }
};

class PemoDataProcessingServiceTest : public ::testing::Test {
protected:
    // The logger is set on the process-wide environment although it is a member of the fixture.
    // TearDown has to take it out again, otherwise the environment would keep the address of a
    // destroyed logger.
    void SetUp() override { HostEnvironment::instance().setLogger(&logger); }
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    RecordingLogger logger;
};

TEST_F(PemoDataProcessingServiceTest, PrintGoesToItsPrintOperationWithTheBuiltInTemplate) {
    // The recording operation only stores what it gets, so these bytes are never unpacked here.
    // What counts is that the address and the two sizes, 3 and 86, arrive as given.
    static const unsigned char vorlage[] = {0x78, 0x9C, 0x03};
    const wru2::ProcessingInfoPairs table = {{"isBetaVersion", "false"}, {"allowPrinting", "true"}};
    wru2::testing::TestValidator validator;
    const RecordingPrintOperation operation;
    auto* host = new plugin2::standin::HostObject();
    PemoDataProcessingService service(&validator, operation, vorlage, 3, 86, table, host);
    plugin2::standin::EnvelopeRequest request("");

    EXPECT_EQ(service.print(request, nullptr, nullptr), 610501004u);
    // Has to stop the test on failure, because the next line indexes the first call.
    ASSERT_EQ(operation.calls.size(), 1u);
    const RecordingPrintOperation::Call& call = operation.calls[0];
    EXPECT_EQ(call.host, host);
    EXPECT_EQ(call.request, &request);
    // Compares addresses and not contents: the operation must be shown the very array given to the
    // constructor.
    EXPECT_EQ(call.vorlage.daten, vorlage);
    // The two sizes differ on purpose in the fixture, 3 and 86, so exchanging them on the way to
    // the operation would fail here.
    EXPECT_EQ(call.vorlage.gepackt, 3u);
    EXPECT_EQ(call.vorlage.entpackt, 86u);
    EXPECT_EQ(call.processingInfo, table);
    EXPECT_EQ(call.validator, &validator);
}

// The entry point wires the print preparation's operation: without a PDF service
// it ends the print with its own code and line.
TEST_F(PemoDataProcessingServiceTest, TheExportedServicePrintsWithTheModulesPrintOperation) {
    const std::unique_ptr<plugin2::iface::IMirtakDataProcessingService> service(
        tarq_plugin_get_dataprocessing_service_pemo(new plugin2::standin::HostObject()));
    ASSERT_NE(service, nullptr);
    plugin2::standin::EnvelopeRequest request("");
    EXPECT_EQ(service->print(request, nullptr, nullptr), 610001001u);
    // The log text ties the code above to the missing PDF service, so a different failure with the
    // same code would not pass.
    EXPECT_TRUE(logger.contains("Kein PDF-Service fuer den Druck uebergeben"));
}

TEST_F(PemoDataProcessingServiceTest, NothingIsProcessedWithoutAValidatorThatOffersMetaData) {
    wru2::testing::TestValidator ohneMetadaten;
    // Two ways lead to the same refusal: no validator at all, and a validator that exists but
    // offers no meta data. The casts give both list entries one pointer type, which the loop needs
    // to deduce the braced list.
    for (mirtakrules_51_0::IWRValidator* validator : {static_cast<mirtakrules_51_0::IWRValidator*>(nullptr),
                                                      static_cast<mirtakrules_51_0::IWRValidator*>(&ohneMetadaten)}) {
        // Both rounds share the fixture's logger. Without clearing it, the second round could pass
        // on the message left by the first.
        logger.clear();
        const RecordingPrintOperation operation;
        // Template, table and host stay empty, as the refusal is expected without them.
        PemoDataProcessingService service(validator, operation, nullptr, 0, 0, {}, nullptr);
        plugin2::standin::EnvelopeRequest request("");
        plugin2::standin::CollectingResultCollector results;
        EXPECT_EQ(service.process(request, nullptr, results), 610001032u);
        EXPECT_TRUE(
            logger.contains("Kein Validator fuer die Datenart verfuegbar: die Nutzdaten werden nicht verarbeitet"));
    }
}

}  // namespace
}  // namespace tarq::pemo
