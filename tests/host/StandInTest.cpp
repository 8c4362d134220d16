// The host stand-in itself: what the module and the tests rely on of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "host/INutzdaten.h"
#include "host/INutzdatenblock.h"
#include "host/IPrintParameter.h"
#include "host/IProgress.h"
#include "host/PosixFileSystemObject.h"
#include "host/RecordingRegistry.h"

namespace tarq::plugin2 {
namespace {

// Slot of a virtual operation counted after the destructor (the Itanium C++ ABI
// encodes a virtual member pointer as 1 + its byte offset in the vtable, and the
// destructor takes two entries).
template <class Member>
std::ptrdiff_t slotAfterDestructor(Member member) {
    // The reading below relies on a member pointer of two machine words, of which the first holds
    // the encoded offset.
    static_assert(sizeof(Member) == 2 * sizeof(void*));
    std::uintptr_t raw[2];
    std::memcpy(raw, &member, sizeof raw);
    // Subtracting 1 gives the byte offset, and dividing by the pointer size gives the vtable
    // index. The destructor takes indexes 0 and 1, so the first operation after it has index 2 and
    // must count as 1. With eight-byte pointers its raw value is 17: (17 - 1) / 8 - 1 = 1. This
    // holds only for virtual operations of an interface whose destructor is declared first.
    return static_cast<std::ptrdiff_t>((raw[0] - 1) / sizeof(void*)) - 1;
}

// A compiled caller reaches a virtual operation by its slot, not by its name. Inserting, removing
// or reordering declarations in these interfaces shifts the later slots, and such a caller would
// then land in another operation.
TEST(StandIn, PositionsFixedByThePrintRoad) {
    using iface::IControlData;
    using iface::IRequest;
    using iface::ITransferDetails;
    EXPECT_EQ(slotAfterDestructor(&IRequest::getControlData), 5);
    // The cast picks the non-const signature; the template could not deduce its argument from an
    // overloaded name.
    EXPECT_EQ(slotAfterDestructor(static_cast<iface::INutzdaten* (IRequest::*)()>(&IRequest::getNutzdaten)), 7);
    EXPECT_EQ(slotAfterDestructor(&IControlData::getTransferDetails), 4);
    EXPECT_EQ(slotAfterDestructor(&IControlData::isVorschau), 19);
    EXPECT_EQ(slotAfterDestructor(&IControlData::getPdfDateipfad), 22);
    EXPECT_EQ(slotAfterDestructor(&IControlData::getFusszeile), 23);
    EXPECT_EQ(slotAfterDestructor(&IControlData::getPdfAusgabe), 24);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::getDateinamenTeil), 2);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::getZeitstempel), 4);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::getHerstellerId), 7);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::getTestmerker), 8);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::getHashCode), 10);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::getVersandart), 13);
    EXPECT_EQ(slotAfterDestructor(&ITransferDetails::isSigniert), 17);
    EXPECT_EQ(slotAfterDestructor(&iface::IPrintParameter::convertSteuernummer), 1);
    EXPECT_EQ(slotAfterDestructor(&iface::IPrintParameter::getFinanzamt), 6);
}

// The host reads a block list through operations that come after these.
TEST(StandIn, PositionsFixedByThePayloadModel) {
    EXPECT_EQ(slotAfterDestructor(&iface::INutzdaten::dump), 1);
    EXPECT_EQ(slotAfterDestructor(&iface::INutzdatenblock::getNutzdatenTicket), 1);
}

TEST(StandIn, FactoriesAreOfferedUntilSwitchedOff) {
    auto& environment = standin::HostEnvironment::instance();
    // Only these numbers have a factory; the gaps between them, and numbers outside the range,
    // yield null.
    for (const std::int32_t n : {1, 3, 4, 8, 9}) EXPECT_NE(tarq_plugin2_host_factory(n), nullptr) << n;
    for (const std::int32_t n : {0, 2, 5, 10, -1}) EXPECT_EQ(tarq_plugin2_host_factory(n), nullptr) << n;
    environment.offer(3, false);
    EXPECT_EQ(tarq_plugin2_host_factory(3), nullptr);
    // The environment is one instance shared by the whole test program, so the factory must be
    // switched on again; the file system test fetches the same number 3.
    environment.offer(3, true);

    standin::HostObject host;
    host.settings().texts["a"] = "b";
    // The lookup hands out factories of different types in one common form, so the caller must
    // cast to the type that belongs to the number: 1 settings, 3 file system, 4 progress.
    const auto settings = reinterpret_cast<iface::SettingsFactory>(tarq_plugin2_host_factory(1));
    // The factory returns the settings object that the host itself holds, so the text set above is
    // visible through it.
    ASSERT_EQ(settings(&host), &host.settings());
    EXPECT_EQ(settings(nullptr), nullptr);
    std::string text = "old";
    std::int32_t number = 7;
    // 0 means found. Any other answer means failure, and the target keeps its earlier value, as
    // the next checks show.
    EXPECT_EQ(host.settings().getString("a", text), 0);
    EXPECT_EQ(text, "b");
    EXPECT_NE(host.settings().getString("x", text), 0);
    EXPECT_EQ(text, "b");
    // A host holds its print-template setting, empty while no template is configured.
    EXPECT_EQ(host.settings().getString("tarq.print.druckvorlage", text), 0);
    EXPECT_EQ(text, "");
    // "a" exists but holds the text "b", which is no number, so number keeps its 7.
    EXPECT_NE(host.settings().getInt("a", number), 0);
    EXPECT_EQ(number, 7);

    const auto progress = reinterpret_cast<iface::ProgressFactory>(tarq_plugin2_host_factory(4));
    // Reports gather in the shared environment; without clearing, those of earlier tests would
    // spoil the comparison.
    environment.clearProgress();
    iface::IProgress* reporter = progress(&host);
    reporter->report(10, 1, 2);
    // The caller must release what the factory gave it; the count of open objects checked below
    // returns to 0 only then.
    reporter->release();
    EXPECT_EQ(environment.progress(), (std::vector<standin::ProgressReport>{{10, 1, 2}}));
    EXPECT_EQ(environment.openObjects(), 0);
}

TEST(StandIn, FileSystemObject) {
    const std::string dir = ::testing::TempDir();
    // The process id keeps test programs that run at the same time from using the same file.
    const std::string path = dir + "/standin_fs_" + std::to_string(::getpid()) + ".txt";
    const auto factory = reinterpret_cast<iface::FileSystemFactory>(tarq_plugin2_host_factory(3));
    iface::IFileSystemObject* fs = factory(nullptr);
    fs->setPath(path);
    EXPECT_EQ(fs->getPath(), path);
    EXPECT_FALSE(fs->exists());
    ASSERT_TRUE(fs->create());
    EXPECT_FALSE(fs->create());  // never overwrites
    EXPECT_TRUE(fs->exists());
    EXPECT_TRUE(fs->isWritable());
    { std::ofstream(path) << "Inhalt"; }
    std::string content;
    // The temporary stream was closed at the end of its statement, so the text is already in the
    // file.
    EXPECT_TRUE(fs->readFile(content));
    EXPECT_EQ(content, "Inhalt");
    EXPECT_TRUE(fs->remove());
    EXPECT_FALSE(fs->exists());
    // After remove the object still carries its path, but there is nothing left to read.
    EXPECT_FALSE(fs->readFile(content));
    fs->setPath(dir);
    EXPECT_FALSE(fs->readFile(content));  // a directory is no file
    fs->setPath("");
    EXPECT_FALSE(fs->exists());
    fs->release();
}

TEST(StandIn, RegistryRecordsCallsInOrder) {
    standin::RecordingRegistry registry;
    registry.setVersions("a", "b", "c");
    registry.registerService(4, "f", "p", {{"k", "v"}});
    // Both kinds of call share one list, which is what preserves their order; registrations()
    // gives the service registrations alone.
    ASSERT_EQ(registry.calls().size(), 2u);
    EXPECT_TRUE(registry.calls()[0].isVersions);
    EXPECT_EQ(registry.calls()[0].versions.third, "c");
    ASSERT_EQ(registry.registrations().size(), 1u);
    EXPECT_EQ(registry.registrations()[0].info.at("k"), "v");
}

// A payload without blocks that reports its own deletion. It keeps a reference to the counter, so
// the counter must outlive it.
class CountedPayload : public iface::INutzdaten {
public:
    explicit CountedPayload(int& deletions) : deletions_(deletions) {}
    ~CountedPayload() override { ++deletions_; }
    void dump() const override {}
    std::size_t getAnzahlBloecke() const override { return 0; }
    const iface::INutzdatenblock& getNutzdatenblock(std::size_t) const override {
        // With a count of 0 no index is valid, so a call is answered with an exception.
        throw std::out_of_range("no blocks");
    }

private:
    int& deletions_;
};

TEST(StandIn, RequestOwnsItsPayloadAndViewsTheDataPart) {
    // Declared outside the block because the payload's destructor still writes to it when the
    // request ends.
    int deletions = 0;
    {
        standin::EnvelopeRequest request("<Mirtak>abc</Mirtak>");
        // "<Mirtak>" is 8 characters long, so the part starts at "a" and covers "abc". The pointer
        // must lead into the request's own envelope, since the data part is a view and not a copy.
        request.setDatenTeil(request.getEnvelope().data() + 8, 3);
        EXPECT_EQ(request.getDatenTeil(), "abc");
        request.setNutzdaten(new CountedPayload(deletions));
        // Setting a second payload deletes the first, which makes the count 1; the second goes
        // with the request, which makes it 2.
        request.setNutzdaten(new CountedPayload(deletions));
        EXPECT_EQ(deletions, 1);
        ASSERT_NE(request.controlData(), nullptr);
        // Written through the concrete object and read back through the interface, so both lead to
        // the same data.
        request.controlData()->transfer.herstellerId = "74931";
        EXPECT_EQ(request.getControlData()->getTransferDetails()->getHerstellerId(), "74931");
        // By default the control data also offers the extended interface. Given PlainControlData,
        // as further down, the request plays an older host, and this cast yields null.
        EXPECT_NE(dynamic_cast<iface::IControlData2*>(request.getControlData()), nullptr);
    }
    EXPECT_EQ(deletions, 2);

    standin::EnvelopeRequest older("", std::make_unique<standin::PlainControlData>());
    EXPECT_EQ(dynamic_cast<iface::IControlData2*>(older.getControlData()), nullptr);
}

TEST(StandIn, CollectorKeepsEveryEntryWithItsKind) {
    standin::CollectingResultCollector collector;
    collector.addError("T1", 80, "Text");
    // The caller owns a created entry, hence the unique_ptr.
    std::unique_ptr<iface::IResultEntry> entry(collector.createEntry());
    entry->setTicket("T2");
    entry->setFehlerId("150085206");
    entry->setUsb("3");
    collector.addEntryAsHint(*entry);
    // The same entry is added a second time: whether it counts as hint or error depends on the
    // method called, not on the entry.
    collector.addEntryAsError(*entry);
    collector.addFormalError("T3", "/a[1]", "", "1", "", {}, "", "", "formalePruefung", "kontextLeer", "leer");
    using Kind = standin::CollectedResult::Kind;
    const auto& r = collector.results();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, Kind::NumberedError);
    EXPECT_EQ(r[0].errorNumber, 80);
    EXPECT_EQ(r[1].kind, Kind::Hint);
    EXPECT_EQ(r[1].fehlerId, "150085206");
    // The flags tell a field that was set from one that was never touched, which an empty text
    // alone could not show.
    EXPECT_TRUE(r[1].usbSet);
    EXPECT_FALSE(r[1].vordruckZeileSet);
    EXPECT_EQ(r[2].kind, Kind::Error);
    EXPECT_EQ(r[3].kind, Kind::FormalError);
    // For a formal error the identifier is the tenth argument, not the name of the check before
    // it.
    EXPECT_EQ(r[3].fehlerId, "kontextLeer");

    // With a sink each entry goes there as it arrives, the same way, and none is kept.
    std::vector<standin::CollectedResult> gesehen;
    // The sink refers to the list above, which is declared first and so outlives the collector.
    standin::CollectingResultCollector weiter([&gesehen](const standin::CollectedResult& e) { gesehen.push_back(e); });
    weiter.addError("T1", 80, "Text");
    weiter.addEntryAsHint(*entry);
    weiter.addFormalError("T3", "/a[1]", "", "1", "", {}, "", "", "formalePruefung", "kontextLeer", "leer");
    EXPECT_TRUE(weiter.results().empty());
    ASSERT_EQ(gesehen.size(), 3u);
    EXPECT_EQ(gesehen[0].errorNumber, 80);
    EXPECT_EQ(gesehen[1].kind, Kind::Hint);
    EXPECT_EQ(gesehen[1].fehlerId, "150085206");
    EXPECT_EQ(gesehen[2].kind, Kind::FormalError);
}

}  // namespace
}  // namespace tarq::plugin2
