// Test entry point. The host initialises Xerces-C before it loads the module and
// terminates it at the end; the tests do the same for the whole binary.
#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    xercesc::XMLPlatformUtils::Terminate();
    return rc;
}
