// What the engine's tests read back: files, the text of a PDF as pdftotext lays
// it out, and whether texts occur in a given order.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarq::print2::enginetest {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string smallTemplate() {
    return readFile(std::filesystem::path(PEMO_TEST_DATA) / "host/print/kleine_vorlage.xml");
}

// The text of a PDF file as pdftotext reads it, in the page's physical layout.
inline std::string pdfText(const std::filesystem::path& pdf) {
    const std::filesystem::path out = pdf.string() + ".txt";
    const std::string command = "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) {
        return "(pdftotext fehlgeschlagen)";
    }
    return readFile(out);
}

// Each part occurs after the previous one.
inline ::testing::AssertionResult inOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const auto found = text.find(part, at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "'" << part << "' fehlt (in dieser Reihenfolge) in:\n" << text;
        }
        at = found + part.size();
    }
    return ::testing::AssertionSuccess();
}

// A per-test directory under the system's temporary one, removed again at the end.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("engine_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryDirectory() { std::filesystem::remove_all(path_); }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tarq::print2::enginetest
