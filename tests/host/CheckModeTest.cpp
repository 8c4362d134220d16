// The test host's check mode, run as a separate process with the check validator
// preloaded in place of the module's generated validator, so that the findings
// stay fixed whatever the rules do.
#include <gtest/gtest.h>

#include "host/HostProcess.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

using CheckRun = tarq::plugin2::testing::HostRun;

// The sanitizer build needs its link order check relaxed for a preloaded library.
CheckRun check(const std::string& arguments) {
    // Variable assignments placed before a command apply to that one process, so neither the
    // preload nor the relaxed option reaches the test program. The shell expands the caller's
    // ASAN_OPTIONS inside the quotes, so its settings stay in force. The arguments are pasted in
    // unquoted, and the shell splits them at blanks.
    const std::string command =
        std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=") + PEMO_CHECK_VALIDATOR +
        " " + PEMO_BINARY_DIR + "/pemo_testhost check " + arguments + " 2>/dev/null";
    // Standard error is discarded above, so the output compared by the tests is standard output
    // alone.
    return tarq::plugin2::testing::runCommand(command);
}

// The example's Kz09 names manufacturer 74931; the control data must agree.
const std::string kEinBlock = "--manufacturer 74931 " + std::string(PEMO_SOURCE_DIR) + "/examples/pemo_2023_ein_block.xml";
const std::string kSummeFalsch = "--manufacturer 74931 " + std::string(PEMO_TEST_DATA) + "/frame/pemo_summe_falsch.xml";
// Findings name a field by its full path with positions; a case appends, for example, "Kz49[1]"
// and the tab that ends the column.
const std::string kPemo = "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/";

// The last line without its line breaks. For "a\nb\n", end is 2 and start is 1, so one character
// from position 2 is taken: "b". Without an earlier break the text is taken from 0. Empty output
// gives an empty text, because npos + 1 wraps to a length of 0.
std::string lastLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

TEST(CheckMode, FindingsAndResultCodeOfAnExampleEnvelope) {
    struct Case {
        const char* name;
        std::string arguments;
        std::vector<std::string> findingParts;  // each printed on some line
        std::string result;
        // 0 when there are no findings or only hints, 1 for an error, 2 when the settings are
        // refused.
        int status;
    };
    // The same wrong-sum file yields the error under rule kind 0 and the hint under rule kind 1,
    // so these two cases together show that the option separates the kinds.
    const std::vector<Case> cases = {
        {"hints of all rules", kEinBlock,
         {"PEMO-2023-0001\thint\t150000049\t" + kPemo + "Kz49[1]\t", "\tDie Kennzahl 49 ist mit 0,00 angegeben.\n"},
         "result: 610001003", 0},
        {"error rules only", "--rule-kind 0 " + kEinBlock, {}, "result: 0", 0},
        {"an error", "--rule-kind 0 " + kSummeFalsch,
         {"PEMO-2023-0083\terror\t150000083\t" + kPemo + "Kz83[1]\t",
          "\tDie Kennzahl 83 muss die Summe der Kennzahlen 42 und 61 sein.\n"},
         "result: 610001002", 1},
        {"the last of several runs", "--repeat 3 --rule-kind 1 " + kSummeFalsch, {"\thint\t150000049\t"},
         "result: 610001003", 0},
        {"a test date in a real case", "--real-case --test-date 20240131093000 " + kEinBlock, {},
         "result: 610001019", 2},
        {"a test date that is none", "--setting tarq.wru.testdatum=2024013 " + kEinBlock, {}, "result: 610001861", 2},
        {"a valid test date", "--rule-kind 0 --test-date 20240131093000 " + kEinBlock, {}, "result: 0", 0},
    };
    for (const Case& c : cases) {
        const CheckRun run = check(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out;
        EXPECT_EQ(lastLine(run.out), c.result) << c.name << "\n" << run.out;
        for (const std::string& part : c.findingParts) {
            EXPECT_NE(run.out.find(part), std::string::npos) << c.name << ": " << part << "\n" << run.out;
        }
        const std::size_t lines = static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n'));
        // One line per finding plus the result line. Two parts of one case therefore belong to the
        // same finding, and three repeated runs still print the findings of one.
        EXPECT_EQ(lines, c.findingParts.empty() ? 1u : 2u) << c.name << "\n" << run.out;
    }
}

// Here nothing reaches standard output, not even a result line. That sets these calls apart from a
// refused test date, which also ends with status 2 but prints its result code.
TEST(CheckMode, ProblemsOfTheCallEndWithStatusTwo) {
    struct Case {
        const char* name;
        std::string arguments;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"missing file", "/no/such/envelope.xml", ""},
        {"unknown option", "--frei " + kEinBlock, ""},
        {"bad rule kind", "--rule-kind 2 " + kEinBlock, ""},
    };
    for (const Case& c : cases) {
        const CheckRun run = check(c.arguments);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
    }
}

}  // namespace
