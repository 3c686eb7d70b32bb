// Writing a PDF report never destroys what was there: a full disk leaves the
// old file whole, and a target that is not a regular file is refused.
#include "print/HandBeam.h"
#include "render/ReportRenderer.h"
#include "support/FileSizeLimit.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;



// Counts only the entries directly inside folder, not recursively, so a count that matches the
// files the test made shows that no temporary or partial file was left beside the target.
std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class PdfTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name give each test its own folder, and remove_all clears
        // anything left there by an earlier run that stopped early.
        dir = fs::temp_directory_path() /
              ("rakso8-pdf-target-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const fs::path& pdf) const {
        // Write returns an empty string on success and a failure message otherwise, as the tests
        // below compare it.
        return WriteReportPdf(pdf.string(), ReportKind::Numeric, {b.m, b.r, {}, false, true, {}});
    }

    fs::path dir;
    HandBeam b;
};

TEST_F(PdfTargetTest, AFullDiskKeepsTheOldReportWholeAndSaysSo) {
    const std::string old = "%PDF-1.4 the report of last week\n";
    WriteBytes(dir / "keep.pdf", old);
    std::string failure;
    {
        // The limit holds only inside these braces, so reading the file back afterwards is not
        // held to it.
        const test::FileSizeLimit full(4096);  // a report's pages take more
        failure = Write(dir / "keep.pdf");
    }
    EXPECT_EQ(failure, std::strerror(EFBIG));
    EXPECT_TRUE(ReadBytes(dir / "keep.pdf") == old) << "the old report was changed";
    EXPECT_EQ(EntryCount(dir), 1u);
}

TEST_F(PdfTargetTest, ReplacesAnOldReportWhole) {
    WriteBytes(dir / "keep.pdf", "old");
    ASSERT_EQ(Write(dir / "keep.pdf"), "");
    const std::string pdf = ReadBytes(dir / "keep.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_EQ(EntryCount(dir), 1u);
}

TEST_F(PdfTargetTest, AFifoStaysAFifo) {
    ASSERT_EQ(::mkfifo((dir / "putki.pdf").c_str(), 0600), 0);
    EXPECT_EQ(Write(dir / "putki.pdf"), "ei ole tavallinen tiedosto");
    EXPECT_TRUE(fs::is_fifo(dir / "putki.pdf"));
    EXPECT_EQ(EntryCount(dir), 1u);
}

// The two links point at each other, so neither resolves; symlink_status looks at the link itself,
// which shows that neither was replaced by a file.
TEST_F(PdfTargetTest, LinksInALoopStayLinks) {
    fs::create_symlink("b.pdf", dir / "a.pdf");
    fs::create_symlink("a.pdf", dir / "b.pdf");
    EXPECT_NE(Write(dir / "a.pdf"), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "a.pdf")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "b.pdf")));
    EXPECT_EQ(EntryCount(dir), 2u);
}

}  // namespace
}  // namespace rakso8
