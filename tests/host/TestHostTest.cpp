// Runs the command-line test host as the host library would be run: a separate
// process that loads the module with dlopen.
#include <gtest/gtest.h>

#include "host/HostProcess.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

using tarq::plugin2::testing::HostRun;

// The command goes through a shell, which the redirection relies on, so callers pass arguments in
// shell form. Dropping stderr leaves run.out with stdout alone, which the exact comparisons below
// need; testHostErrors is the counterpart for messages.
HostRun runTestHost(const std::string& arguments) {
    return tarq::plugin2::testing::runCommand(std::string(PEMO_BINARY_DIR) + "/pemo_testhost " + arguments +
                                              " 2>/dev/null");
}

// Reads in binary mode, so that both the content and its size can be compared with what the module
// embeds. A file that can't be opened gives an empty string instead of an error.
std::string resourceFile(const std::string& name) {
    std::ifstream in(std::string(PEMO_SOURCE_DIR) + "/resources/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The information map as the test host prints it. The module gets its meta
// values from the generated validator; a module built without it announces the
// run-time version alone.
std::string infoMap(bool withValidator, bool withPrintTemplate) {
    std::string map;
    if (withValidator) map += "  Datenart = Pemo\n";
    // The lines are in alphabetical order of their keys, so the template line falls between
    // Datenart and Label-Information. That is why the validator's lines are added in two steps.
    if (withPrintTemplate) map += "  Druckvorlage-Information = 2023_pemo.xml*4.0\n";
    if (withValidator) map += "  Label-Information = 4.0\n  Veranlagungszeitraum = 2023\n";
    return map + "  WRU Runtime-Version = 51_0\n";
}

TEST(TestHost, InfoShowsRegistrationsProcessingInformationAndSchemas) {
    const HostRun run = runTestHost("info");
    ASSERT_EQ(run.status, 0) << run.out;
    // The expectation adapts to the build: the output itself tells whether the validator is in the
    // module. The search is case-sensitive, so the line "datenArt = Pemo" of the processing
    // information doesn't count as a hit.
    const bool validator = run.out.find("Datenart = Pemo") != std::string::npos;
    // The four registrations are expected in exactly this order, each followed by its information
    // map. Only the map of service 2 carries the print template line.
    const std::string registrations =
        "tarq_plugin2_initialize: true\n"
        "setVersions \"41, 2, 4, 0\" \"2024, 41, 2, 4\" \"39.2.0.0\"\n"
        "registerService 1 tarq_plugin_get_selectlistservice_pemo Pemo_2023\n" +
        infoMap(validator, false) + "registerService 4 tarq_plugin_get_processinginformation_service_pemo Pemo_2023\n" +
        infoMap(validator, false) + "registerService 7 tarq_plugin_get_schema_resolver_service_pemo Pemo_2023\n" +
        infoMap(validator, false) + "registerService 2 tarq_plugin_get_dataprocessing_service_pemo Pemo_2023\n" +
        infoMap(validator, true) + "service types: 2\n";
    // Only the start of the output is compared, because the processing information and the schemas
    // follow it. Cutting run.out to the expected length makes a failure show both texts side by
    // side.
    EXPECT_EQ(run.out.substr(0, registrations.size()), registrations);

    const std::string processing =
        "processing information:\n"
        "  isBetaVersion = false\n"
        "  verfahren = MirtakAnmeldung\n"
        "  datenArt = Pemo\n"
        "  allowNonAuthenticatedTransmission = false\n"
        "  allowAuthenticatedTransmission = true\n"
        "  allowPrinting = true\n"
        "  validateXmlFull = true\n"
        "  allowMultipleData = 4294967295\n"
        "  validReceiver (not set)\n";
    EXPECT_NE(run.out.find(processing), std::string::npos) << run.out;

    std::string schemas =
        "schema resolver:\n"
        "  entry schema: mirtak11_Pemo_2023_extern.xsd\n"
        "  second schema: (none)\n"
        "  version label: Pemo (4.0-41.2-0)\n";
    EXPECT_NE(run.out.find(schemas), std::string::npos) << run.out;
    for (const char* name : {"Pemo-2023.xsd", "Pemo-2023-Nutzdaten.xsd", "mirtak11_Pemo_2023_extern.xsd"}) {
        const std::string line = std::string("  ") + name + ": compressed ";
        const auto at = run.out.find(line);
        ASSERT_NE(at, std::string::npos) << name;
        // Cuts the output down to this schema's own line, so that a size printed for another
        // schema can't satisfy the check below.
        const std::string rest = run.out.substr(at, run.out.find('\n', at) - at);
        // The uncompressed size must equal the resource file's size. The text on both sides of the
        // number pins all its digits: an expected 123 matches neither 1234 nor 5123. The
        // compressed size is left open.
        EXPECT_NE(rest.find(", uncompressed " + std::to_string(resourceFile(name).size()) + ", inflates"),
                  std::string::npos)
            << rest;
    }
}

TEST(TestHost, SchemasDecompressByteIdenticalToTheResourceFiles) {
    for (const char* name : {"Pemo-2023.xsd", "Pemo-2023-Nutzdaten.xsd", "mirtak11_Pemo_2023_extern.xsd"}) {
        const HostRun run = runTestHost(std::string("schema ") + name);
        EXPECT_EQ(run.status, 0) << name;
        // The whole of stdout is compared, so even one extra line or a changed line ending fails.
        // EXPECT lets the remaining schemas run after a mismatch.
        EXPECT_EQ(run.out, resourceFile(name)) << name;
    }
}

// What the test host writes on stderr, and its status.
HostRun testHostErrors(const std::string& arguments) {
    // The order of the redirections matters: stderr is first pointed at the captured output, then
    // stdout alone is discarded. The other way round, both would end in /dev/null and run.out
    // would be empty.
    return tarq::plugin2::testing::runCommand(std::string(PEMO_BINARY_DIR) + "/pemo_testhost " + arguments +
                                              " 2>&1 >/dev/null");
}

TEST(TestHost, AnUnknownSchemaNameIsReportedWithTheNamesTheModuleEmbeds) {
    // The name differs from the embedded Pemo-2023.xsd only in its first letter's case, so this
    // also pins that names are matched case-sensitively.
    const HostRun run = testHostErrors("schema pemo-2023.xsd");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "pemo_testhost schema: the module embeds no schema pemo-2023.xsd; it embeds: Pemo-2023.xsd "
              "Pemo-2023-Nutzdaten.xsd mirtak11_Pemo_2023_extern.xsd\n");
    EXPECT_EQ(runTestHost("schema pemo-2023.xsd").out, "") << "nothing but the schema goes to stdout";
}

TEST(TestHost, HelpGoesToStdoutAndExplainsEveryOption) {
    for (const char* option : {"--help", "-h", "check --help"}) {
        const HostRun run = runTestHost(option);
        EXPECT_EQ(run.status, 0) << option;
        // rfind with position 0 can match only at the very start, which makes this a test for a
        // prefix: nothing may be printed before the usage text.
        EXPECT_EQ(run.out.rfind("usage: pemo_testhost", 0), 0u) << option;
        for (const char* line :
             {"  --module PATH ", "  --log-level N ", "  --rule-kind 0|1|3 ", "0 error rules only",
              "1 hint rules only", "3 all rules", "  --test-date YYYYMMDDhhmmss ", "  --real-case ",
              "  --manufacturer ID ", "with Kz09 (without it the examples report error 89)",
              "  --setting KEY=VALUE ", "tarq.wru.testdatum", "tarq.print.druckvorlage", "tarq.wru.debugmodus",
              "  --repeat N ", "  --out PATTERN ", "  --preview ", "  --test-marker M ", "  --timestamp ",
              "  --help, -h "}) {
            EXPECT_NE(run.out.find(line), std::string::npos) << option << ": " << line;
        }
    }
}

TEST(TestHost, AnOptionWithoutItsValueIsNamed) {
    struct Case {
        std::string arguments;
        const char* message;
    };
    const std::string envelope = std::string(PEMO_SOURCE_DIR) + "/examples/pemo_2023_ein_block.xml";
    // After a command name, the message is all that stderr holds and the status is 2. Each text is
    // compared in full, so a usage text printed after it would fail the case.
    const std::vector<Case> cases = {
        {"check --manufacturer", "pemo_testhost check: --manufacturer needs a value\n"},
        // An option after it is no value either.
        {"check --rule-kind --real-case " + envelope, "pemo_testhost check: --rule-kind needs a value\n"},
        {"check --setting", "pemo_testhost check: --setting needs a value\n"},
        {"print --out", "pemo_testhost print: --out needs a value\n"},
        {"print --timestamp", "pemo_testhost print: --timestamp needs a value\n"},
    };
    for (const Case& c : cases) {
        const HostRun run = testHostErrors(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, c.message) << c.arguments;
    }
    // Before any command the same mistake is reported without a command name and with the usage
    // text after it, so only the beginning is compared.
    const HostRun level = testHostErrors("--log-level");
    EXPECT_EQ(level.status, 2);
    EXPECT_EQ(level.out.rfind("pemo_testhost: --log-level needs a value\nusage: pemo_testhost", 0), 0u) << level.out;
}

TEST(TestHost, ReadListsEveryBlocksHeaderAndFieldValues) {
    const std::string examples = std::string(PEMO_SOURCE_DIR) + "/examples/";
    const HostRun one = runTestHost("read " + examples + "pemo_2023_ein_block.xml");
    ASSERT_EQ(one.status, 0) << one.out;
    // Header entries without a value are still listed, with nothing after the colon and space. A
    // field's brackets hold one index per path step: three for
    // /Anmeldungssteuern/DatenLieferant/Name, four for the Kz83 path checked below.
    const std::string head =
        "readNutzdaten: 0\n"
        "blocks: 1\n"
        "block 1: /Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]\n"
        "  NutzdatenTicket: PEMO-2023-0001\n"
        "  HeaderVersion: 11\n"
        "  Empfaenger: 1121\n"
        "  EmpfaengerId: F\n"
        "  ProduktName: \n"
        "  ProduktVersion: \n"
        "  DatenLieferant: \n"
        "  NutzdatenArt: Anmeldungssteuern\n"
        "  NutzdatenVersion: 2023\n"
        "  AnhaengeVersion: \n"
        "  fields: 22\n"
        "    /Anmeldungssteuern/DatenLieferant/Name [1,1,1] = Lohnbüro Müller\n";
    EXPECT_EQ(one.out.substr(0, head.size()), head);
    EXPECT_NE(one.out.find("    /Anmeldungssteuern/Steuerfall/Pemo/Kz83 [1,1,1,1] = 1333.32\n"), std::string::npos);

    const HostRun three = runTestHost("read " + examples + "pemo_2023_drei_bloecke.xml");
    ASSERT_EQ(three.status, 0) << three.out;
    EXPECT_NE(three.out.find("blocks: 3\n"), std::string::npos);
    // The block's number appears as the index of Nutzdatenblock, while Nutzdaten stays at 1
    // because each block has its own.
    EXPECT_NE(three.out.find("block 3: /Mirtak[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]\n"), std::string::npos);
    EXPECT_NE(three.out.find("  Zusatz/Info: Sammellieferung 1 von 3\n"), std::string::npos);

    // A file that can be read but has no envelope gives the reading code on stdout and status 1. A
    // path that doesn't exist gives status 2 instead.
    const HostRun noEnvelope = runTestHost("read " + std::string(PEMO_TEST_DATA) + "/frame/pemo_payload.xml");
    EXPECT_EQ(noEnvelope.status, 1);
    EXPECT_EQ(noEnvelope.out, "readNutzdaten: 610301252\n");
    EXPECT_EQ(runTestHost("read /nonexistent.xml").status, 2);
}

TEST(TestHost, BadUseAndAMissingModuleAreClearFailures) {
    EXPECT_EQ(runTestHost("").status, 2);
    EXPECT_EQ(runTestHost("frobnicate").status, 2);
    // The command itself is valid here, so the status comes from the module path alone.
    EXPECT_EQ(runTestHost("--module /nonexistent/libpemo_2023.so info").status, 2);
}

}  // namespace
