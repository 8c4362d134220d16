/*
 * Checks the XML schemas packed into the module, first as data and then as schemas. The first
 * tests get the resolver service through its exported factory, look schemas up by name, inflate
 * them and compare them with the resource files. A resolver built by hand shows how producers and
 * added tables rank against each other. The last tests feed the inflated texts to Xerces and
 * validate a payload and an envelope, along with altered copies that must be refused.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "frame/BaseResolverService.h"
#include "frame/EmbeddedSchemas.h"
#include "frame/PluginExports.h"
#include "frame/SchemaValidation.h"
#include "host/ISchemaResolverService.h"

namespace tarq::wru2 {
namespace {

namespace xc = xercesc;

using testsupport::readFile;

// Both paths start from directories set by the build through macros, so the tests do not depend on
// the working directory.
std::string resourceFile(const std::string& name) { return readFile(std::string(PEMO_SOURCE_DIR) + "/resources/" + name); }
std::string dataFile(const std::string& name) { return readFile(std::string(PEMO_TEST_DATA) + "/frame/" + name); }

std::unique_ptr<plugin2::iface::ISchemaResolverService> makeService() {
    return std::unique_ptr<plugin2::iface::ISchemaResolverService>(tarq_plugin_get_schema_resolver_service_pemo(nullptr));
}

// The schema as a host gets it: resolved by name and inflated to its stated size.
std::string resolveAndInflate(const plugin2::iface::ISchemaResolverService& service, const std::string& name) {
    const unsigned char* data = nullptr;
    std::uint64_t uncompressed = 0, compressed = 0;
    if (!service.resolveSchema(name, data, uncompressed, compressed)) throw std::runtime_error("not resolved: " + name);
    std::string text(uncompressed, '\0');
    // Goes in as the room available and comes back as the bytes written. Data that is longer than
    // stated makes uncompress fail, and shorter data is caught by comparing the length afterwards,
    // so only an exact size passes.
    uLongf length = static_cast<uLongf>(uncompressed);
    if (::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data, static_cast<uLong>(compressed)) != Z_OK ||
        length != uncompressed)
        throw std::runtime_error("does not inflate to its size: " + name);
    return text;
}

const char* const kSchemas[] = {"Pemo-2023.xsd", "Pemo-2023-Nutzdaten.xsd", "mirtak11_Pemo_2023_extern.xsd"};

TEST(SchemaResolver, NamesAndLabel) {
    const auto service = makeService();
    std::string name = "unchanged";
    EXPECT_TRUE(service->getEntrySchemaName(name));
    EXPECT_EQ(name, "mirtak11_Pemo_2023_extern.xsd");
    name = "unchanged";
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(service->getVersionLabel(), "Pemo (4.0-41.2-0)");
    EXPECT_EQ(service->getReservedText(), "");

    // Built without a label and schema names: the label falls back to "NN", and asking for the
    // entry schema fails instead of giving an empty name.
    const BaseResolverService unlabelled(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(unlabelled.getVersionLabel(), "NN");
    EXPECT_FALSE(unlabelled.getEntrySchemaName(name));
}

TEST(SchemaResolver, EverySchemaInflatesToItsResourceFileByteForByte) {
    const auto service = makeService();
    for (const char* name : kSchemas) {
        const std::string file = resourceFile(name);
        const unsigned char* data = nullptr;
        std::uint64_t uncompressed = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(name, data, uncompressed, compressed)) << name;
        EXPECT_EQ(uncompressed, file.size()) << name;
        // Would fail if the two sizes, which have the same type, were exchanged.
        EXPECT_LT(compressed, uncompressed) << name;
        EXPECT_EQ(resolveAndInflate(*service, name), file) << name;
    }
    // rfind with position 0 can match only at the very start, so this is a prefix test: the text
    // must begin with the schema element, with nothing in front of it.
    EXPECT_EQ(resolveAndInflate(*service, "Pemo-2023-Nutzdaten.xsd").rfind("<xs:schema", 0), 0u);
}

// Index 3 is the entry right after the three schemas. The arrays are handed over without a count,
// so this entry is what marks their end.
TEST(SchemaResolver, TableEndsWithNullAndZero) {
    const SchemaTable& table = schemaTable();
    EXPECT_EQ(table.data[3], nullptr);
    EXPECT_EQ(table.names[3], nullptr);
    EXPECT_EQ(table.compressedSizes[3], 0u);
    EXPECT_EQ(table.uncompressedSizes[3], 0u);
}

// Names are compared exactly: other case, a leading path, an empty name and a trailing blank all
// miss. A miss sets the uncompressed size to 0 but leaves the data pointer and the compressed size
// as they were, and callers must go by the returned false.
TEST(SchemaResolver, UnknownNamesResolveToNothing) {
    const auto service = makeService();
    for (const char* name : {"pemo-2023.xsd", "./Pemo-2023-Nutzdaten.xsd", "", "Pemo-2023.xsd "}) {
        // Just a recognizable address that is not null. It is only compared and never read as
        // schema data.
        const unsigned char* const sentinel = reinterpret_cast<const unsigned char*>(name);
        const unsigned char* data = sentinel;
        std::uint64_t uncompressed = 99, compressed = 77;
        EXPECT_FALSE(service->resolveSchema(name, data, uncompressed, compressed)) << name;
        EXPECT_EQ(uncompressed, 0u) << name;
        EXPECT_EQ(compressed, 77u) << name;
        EXPECT_EQ(data, sentinel) << name;
    }
}

const unsigned char kProduced[] = {1, 2, 3};
const unsigned char* produce(std::uint64_t& uncompressed, std::uint64_t& compressed) {
    uncompressed = 30;
    compressed = 3;
    return kProduced;
}

// "a.xsd" is offered by the producer and by the table, and the producer's 30 and 3 win. "b.xsd" is
// added twice, first with sizes 6 and 1, then with 2 and 2, and the first pair stays.
TEST(SchemaResolver, ProducersComeFirstAndFirstRegistrationWins) {
    const BaseResolverService::ProducerEntry producers[] = {{"a.xsd", &produce}};
    BaseResolverService service(nullptr, producers, 1);
    const unsigned char other[] = {9};
    // The four arrays run in parallel, and the null entry at the end closes them.
    const unsigned char* data[] = {other, other, nullptr};
    const char* names[] = {"a.xsd", "b.xsd", nullptr};
    const std::uint32_t compressed[] = {1, 1, 0}, uncompressed[] = {5, 6, 0};
    service.addSchemas(data, names, compressed, uncompressed);
    const std::uint32_t again[] = {2, 2, 0};
    service.addSchemas(data, names, again, again);

    const unsigned char* out = nullptr;
    std::uint64_t u = 0, c = 0;
    ASSERT_TRUE(service.resolveSchema("a.xsd", out, u, c));
    EXPECT_EQ(out, kProduced);
    EXPECT_EQ(u, 30u);
    EXPECT_EQ(c, 3u);
    ASSERT_TRUE(service.resolveSchema("b.xsd", out, u, c));
    EXPECT_EQ(out, other);
    EXPECT_EQ(u, 6u);
    EXPECT_EQ(c, 1u);
    std::string name;
    // Adding schemas does not make one of them the entry schema. That name was not given to the
    // constructor, so the lookup still fails.
    EXPECT_FALSE(service.getEntrySchemaName(name));
}

// --- The schemas as XML Schema documents, checked with Xerces ---

// The module's own schemas, and test stand-ins of the two envelope base schemas
// that the module does not carry.
testsupport::SchemaSources moduleSchemas() {
    const auto service = makeService();
    std::map<std::string, std::string> texts;
    // Takes the texts from the packed data and not from the resource files, so the validation
    // below covers what a host would receive.
    for (const char* name : kSchemas) texts[name] = resolveAndInflate(*service, name);
    for (const char* name : {"th000011_extern.xsd", "ndh000011.xsd"}) texts[name] = dataFile(std::string("schemas/") + name);
    return testsupport::SchemaSources(std::move(texts));
}

using testsupport::validate;

// Replaces the first occurrence only. A missing text throws, because an unchanged document would
// still be valid and the case would then fail without showing that the fixture had changed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture lacks " + from);
    return text.replace(at, from.size(), to);
}

TEST(EmbeddedSchemas, PayloadSchemaAcceptsAValidPayloadAndRejectsBrokenOnes) {
    testsupport::SchemaSources sources = moduleSchemas();
    const std::string payload = dataFile("pemo_payload.xml");
    // The unchanged payload has to pass first. Otherwise the refusals below could come from a
    // fault in the fixture and would prove nothing.
    EXPECT_EQ(validate(sources, "Pemo-2023.xsd", payload), std::vector<std::string>{});

    struct Case {
        const char* name;
        const char* from;
        const char* to;
    };
    // Each entry alters one place in the accepted payload, so a refusal can be put down to that
    // rule. In the tax number, for example, only the fifth digit changes from 0 to 1. Entries
    // spanning several lines depend on the fixture's exact tabs and line breaks.
    const Case broken[] = {
        {"period code outside the list", "<Zeitraum>01</Zeitraum>", "<Zeitraum>13</Zeitraum>"},
        {"year fixed to 2023", "version=\"2023\"", "version=\"2022\""},
        {"amount with one decimal", "<Kz42>1234.56</Kz42>", "<Kz42>1234.5</Kz42>"},
        {"amount with leading zero", "<Kz42>1234.56</Kz42>", "<Kz42>01234.56</Kz42>"},
        {"year 0000", "<Jahr>2023</Jahr>", "<Jahr>0000</Jahr>"},
        {"tax number without its 0", "<Steuernummer>1121081508150</Steuernummer>",
         "<Steuernummer>1121181508150</Steuernummer>"},
        {"flag other than 1", "<Kz10>1</Kz10>", "<Kz10>0</Kz10>"},
        {"character outside the set", "Hauptstraße 1", "Hauptstraße \xE2\x80\x93 1"},
        {"name too long", "<Ort>Berlin</Ort>\n\t</DatenLieferant>",
         "<Ort>Berlin Berlin Berlin Berlin Berlin</Ort>\n\t</DatenLieferant>"},
        {"unknown element", "<Kz86>3</Kz86>", "<Kz86>3</Kz86><Kz99>1</Kz99>"},
        {"elements out of order", "<Jahr>2023</Jahr>\n\t\t\t<Zeitraum>01</Zeitraum>",
         "<Zeitraum>01</Zeitraum>\n\t\t\t<Jahr>2023</Jahr>"},
        {"count with leading zero", "<Kz86>3</Kz86>", "<Kz86>03</Kz86>"},
        {"five-digit code wrong", "<Kz09>74931</Kz09>", "<Kz09>7493</Kz09>"},
    };
    for (const Case& c : broken)
        EXPECT_FALSE(validate(sources, "Pemo-2023.xsd", replaced(payload, c.from, c.to)).empty()) << c.name;
}

TEST(EmbeddedSchemas, EntrySchemaAcceptsAnEnvelopeThroughTheNutzdatenType) {
    testsupport::SchemaSources sources = moduleSchemas();
    const std::string envelope = dataFile("envelope.xml");
    EXPECT_EQ(validate(sources, "mirtak11_Pemo_2023_extern.xsd", envelope), std::vector<std::string>{});
    // The payload inside the envelope is held to the payload schema too.
    EXPECT_FALSE(validate(sources, "mirtak11_Pemo_2023_extern.xsd",
                          replaced(envelope, "<Zeitraum>41</Zeitraum>", "<Zeitraum>40</Zeitraum>"))
                     .empty());
    EXPECT_FALSE(validate(sources, "mirtak11_Pemo_2023_extern.xsd",
                          replaced(envelope, "<Nutzdaten>", "<Nutzdaten><Fremd/>"))
                     .empty());
}

}  // namespace
}  // namespace tarq::wru2
