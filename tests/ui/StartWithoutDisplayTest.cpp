#include "cli/ChildRun.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

// Started from a shell without a display (over ssh, in a container), the
// program must say why it cannot open its windows and fail with an exit
// code, not abort with a core dump and the platform plugin's advice to
// reinstall it.
TEST(StartWithoutDisplay, SaysWhyAndExitsWithTwo) {
    test::ChildSetup setup;
    setup.unsetVariables = {"DISPLAY", "WAYLAND_DISPLAY"};
    setup.setVariables = {"QT_QPA_PLATFORM=xcb"};
    const std::string file = std::string(RAKSO8_SOURCE_DIR) + "/examples/floor-joist.RKS";
    const test::ChildRun run = test::RunChild(RAKSO8_APP_PATH, {file}, setup);
    EXPECT_EQ(run.code, 2) << run.err;
    EXPECT_NE(run.err.find("rakso8: ikkunoita ei voi avata"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("rakso8-cli"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << run.err;
}

// --help and --version need no display.
TEST(StartWithoutDisplay, HelpAndVersionStillPrint) {
    test::ChildSetup setup;
    setup.unsetVariables = {"DISPLAY", "WAYLAND_DISPLAY"};
    setup.setVariables = {"QT_QPA_PLATFORM=xcb"};
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(test::RunChild(RAKSO8_APP_PATH, {option}, setup).code, 0);
    }
}

}  // namespace
}  // namespace rakso8
