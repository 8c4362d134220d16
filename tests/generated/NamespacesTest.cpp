#include "generated/Namespaces.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tarq_pemo_2023 {
namespace {

std::string lies(const std::string& datei) {
    std::ifstream in(std::string(PEMO_SOURCE_DIR) + "/resources/" + datei, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The payload namespace of the metadata is the one the embedded schemas declare.
TEST(NamespacesTest, PayloadSchemasDeclareThePayloadNamespace) {
    const std::string uri = std::string("\"") + PEMO_NAMESPACE + "\"";
    EXPECT_NE(lies("Pemo-2023.xsd").find("targetNamespace=" + uri), std::string::npos);
    EXPECT_NE(lies("Pemo-2023-Nutzdaten.xsd").find("xmlns:pemo=" + uri), std::string::npos);
}

}  // namespace
}  // namespace tarq_pemo_2023
