// A project saved by a Finnish user's program is the same file, byte for
// byte, as one saved in the C locale, and opens again.

#include "project/ProjectFile.h"
#include "support/CommaLocale.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;


class SaveInCommaLocale : public test::CommaLocaleTest<> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rakso8-comma-save-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        test::CommaLocaleTest<>::SetUp();
    }
    void TearDown() override {
        test::CommaLocaleTest<>::TearDown();
        fs::remove_all(dir);
    }

    /// Saves `session` at dir/name in the C locale and returns the bytes.
    std::string SaveInCLocale(const Session& session, const std::string& name) {
        const std::string comma = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
        const FileError error = SaveProject(session, (dir / name).string());
        std::setlocale(LC_ALL, comma.c_str());
        EXPECT_FALSE(error) << *error;
        return ReadBytes(dir / name);
    }

    fs::path dir;
};

TEST_F(SaveInCommaLocale, WritesTheSameBytesAsTheCLocaleAndOpensAgain) {
    Session session;
    const FileError opened =
        OpenProject(session, (fs::path(RAKSO8_SOURCE_DIR) / "examples" / "raja-beam.RKS").string());
    ASSERT_FALSE(opened) << *opened;
    session.model.distributedLoads[2].x = 5000.5;  // a position with decimals
    session.model.distributedLoads[2].gk = 1.25;

    const std::string inC = SaveInCLocale(session, "c.RKS");
    const FileError saved = SaveProject(session, (dir / "fi.RKS").string());
    ASSERT_FALSE(saved) << *saved;
    const std::string inComma = ReadBytes(dir / "fi.RKS");
    EXPECT_EQ(inComma, inC);
    // The factor record of the example (γG 1.2, γQ 1.6) as the file holds it.
    EXPECT_NE(inComma.find("\r\n1.2,1.6,0,0,1\r\n"), std::string::npos);
    EXPECT_NE(inComma.find("5000.5,1.25,"), std::string::npos);

    Session reopened;
    const FileError error = OpenProject(reopened, (dir / "fi.RKS").string());
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(reopened.model.distributedLoads[2].x, 5000.5);
    EXPECT_EQ(reopened.model.gammaG, 1.2);
    EXPECT_EQ(ProjectContent(reopened.model), ProjectContent(session.model));
}

}  // namespace
}  // namespace rakso8
