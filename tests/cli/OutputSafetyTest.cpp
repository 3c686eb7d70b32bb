// What rakso8-cli writes either arrives whole or the command fails with
// exit code 2 and one message: its standard output and its PDF files, on a
// full disk too. It never writes over its own project file, a device, a
// FIFO or a link loop, and it never waits for ever on a FIFO named as the
// project. The program runs as a process of its own here, so that its
// standard output is a real file descriptor and a hang is killed.
#include "cli/ChildRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::ChildRun;
using test::ChildSetup;
using test::RunCliChild;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Example(const char* name) { return std::string(RAKSO8_SOURCE_DIR) + "/examples/" + name; }

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class OutputSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("rakso8-cli-output-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
};

/// The commands that print on standard output, each once with its text and
/// once with its JSON.
const std::vector<std::vector<std::string>> kPrintingCommands{
    {"calc", Example("floor-joist.RKS")},
    {"calc", Example("floor-joist.RKS"), "--json", "--cases"},
    {"basis", Example("floor-joist.RKS")},
    {"design", Example("floor-joist.RKS"), "--family", "C24"},
    {"design", Example("floor-joist.RKS"), "--family", "C24", "--json", "--extra"},
    {"ltb", Example("two-cantilevers.RKS"), "--family", "IPE", "--height", "300"},
    {"ltb", Example("two-cantilevers.RKS"), "--family", "IPE", "--height", "300", "--json"},
    {"compare", Example("floor-joist.RKS")},
    {"compare", Example("floor-joist.RKS"), "--json"},
    {"--help"},
    {"--version"},
};

std::string Words(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

TEST_F(OutputSafetyTest, OutputThatCannotBeWrittenFailsWithOneMessage) {
    for (const std::vector<std::string>& args : kPrintingCommands) {
        SCOPED_TRACE(Words(args));
        // Written in full, each command succeeds: the failures below are the output's.
        const fs::path whole = dir / "whole.txt";
        fs::remove(whole);
        const ChildRun written = RunCliChild(args, {whole.string()});
        ASSERT_EQ(written.code, 0) << written.err;
        const std::uintmax_t size = fs::file_size(whole);
        ASSERT_GT(size, 0u);

        // A device that is always full fails the first write, or the flush.
        if (fs::exists("/dev/full")) {
            const ChildRun full = RunCliChild(args, {"/dev/full"});
            EXPECT_EQ(full.code, 2) << full.err;
            EXPECT_EQ(Lines(full.err), 1) << full.err;
            EXPECT_NE(full.err.find("rakso8-cli: Tulostetta ei voitu kirjoittaa: vakiotuloste: "), std::string::npos)
                << full.err;
        }
        // A file that may grow only so far fails midway, as a full disk.
        const fs::path cut = dir / "cut.txt";
        fs::remove(cut);
        ChildSetup limited{cut.string()};
        limited.fileSizeLimit = static_cast<long>(size / 2);
        const ChildRun partial = RunCliChild(args, limited);
        EXPECT_EQ(partial.code, 2) << partial.err;
        EXPECT_EQ(Lines(partial.err), 1) << partial.err;
        EXPECT_NE(partial.err.find("vakiotuloste: " + std::string(std::strerror(EFBIG))), std::string::npos)
            << partial.err;
    }
}

#ifdef RAKSO8_HAVE_RENDER

/// A PDF that does not fit on the disk leaves the old file as it was, no
/// temporary file, and one message naming the file.
TEST_F(OutputSafetyTest, AReportThatDoesNotFitKeepsTheOldFile) {
    const fs::path pdf = dir / "keep.pdf";
    const std::string old = "%PDF-1.4 the report of yesterday\n";
    std::ofstream(pdf, std::ios::binary) << old;
    ChildSetup limited;
    limited.fileSizeLimit = 2048;  // any report's PDF is larger
    const ChildRun run =
        RunCliChild({"report", Example("floor-joist.RKS"), "--kind", "numeric", "--pdf", pdf.string()}, limited);
    EXPECT_EQ(run.code, 2) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("rakso8-cli: Tiedostoa ei voitu tallentaa: " + pdf.string() + ": " +
                           std::strerror(EFBIG)),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(pdf), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

/// A small file system of its own, filled up, where the test may mount one
/// (root with CAP_SYS_ADMIN); elsewhere the file size limit above stands in.
class FullDisk {
public:
    explicit FullDisk(const fs::path& at) : at_(at) {
        fs::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    /// Fills what is left, to the last byte.
    void fill() const {
        std::FILE* filler = std::fopen((at_ / "filler").c_str(), "wb");
        const std::string block(512, 'x');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        while (filler && std::fwrite("x", 1, 1, filler) == 1 && std::fflush(filler) == 0) {
        }
        if (filler) std::fclose(filler);
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

TEST_F(OutputSafetyTest, AFullFileSystemFailsTheReportAndTheOutput) {
    const FullDisk full(dir / "full");
    if (!full.mounted()) GTEST_SKIP() << "no tmpfs may be mounted here: " << std::strerror(errno);
    const fs::path pdf = dir / "full" / "keep.pdf";
    const std::string old = "%PDF-1.4 the report of yesterday\n";
    std::ofstream(pdf, std::ios::binary) << old;
    const fs::path json = dir / "full" / "out.json";
    std::ofstream(json).close();
    full.fill();

    const ChildRun report =
        RunCliChild({"report", Example("floor-joist.RKS"), "--kind", "numeric", "--pdf", pdf.string()});
    EXPECT_EQ(report.code, 2) << report.err;
    EXPECT_EQ(Lines(report.err), 1) << report.err;
    EXPECT_NE(report.err.find("Tiedostoa ei voitu tallentaa: " + pdf.string() + ": " + std::strerror(ENOSPC)),
              std::string::npos)
        << report.err;
    EXPECT_EQ(ReadFile(pdf), old);

    const ChildRun compare = RunCliChild({"compare", Example("floor-joist.RKS"), "--json"}, {json.string()});
    EXPECT_EQ(compare.code, 2) << compare.err;
    EXPECT_EQ(Lines(compare.err), 1) << compare.err;
    EXPECT_NE(compare.err.find("vakiotuloste: " + std::string(std::strerror(ENOSPC))), std::string::npos)
        << compare.err;
}

/// Targets that are not a new or a regular file of their own are refused
/// before any work, and stay what they were.
TEST_F(OutputSafetyTest, APdfIsNeverWrittenOverTheProjectOrASpecialFile) {
    const fs::path project = dir / "self.RKS";
    fs::copy_file(Example("floor-joist.RKS"), project);
    const std::string projectBytes = ReadFile(project);
    fs::create_symlink(project, dir / "link.pdf");
    fs::create_hard_link(project, dir / "second-name.pdf");
    fs::create_symlink(dir / "loop2", dir / "loop1");
    fs::create_symlink(dir / "loop1", dir / "loop2");
    ASSERT_EQ(::mkfifo((dir / "fifo.pdf").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.pdf");

    struct Case {
        std::string target;
        const char* reason;
        std::function<bool()> unchanged;
        std::string standardOutput = "/dev/null";
    };
    const auto projectUnchanged = [&] { return ReadFile(project) == projectBytes && fs::is_regular_file(project); };
    const auto type = [](const fs::path& p) { return fs::symlink_status(p).type(); };
    const fs::path log = dir / "log.txt";
    const std::vector<Case> cases{
        {project.string(), "on sama tiedosto kuin luettava projekti", projectUnchanged},
        {(dir / "." / "self.RKS").string(), "on sama tiedosto kuin luettava projekti", projectUnchanged},
        {(dir / "link.pdf").string(), "on sama tiedosto kuin luettava projekti",
         [&] { return projectUnchanged() && fs::is_symlink(dir / "link.pdf"); }},
        {(dir / "second-name.pdf").string(), "on sama tiedosto kuin luettava projekti",
         [&] { return projectUnchanged() && fs::hard_link_count(project) == 2; }},
        {(dir / "loop1").string(), "linkit muodostavat silmukan", [&] { return type(dir / "loop1") == fs::file_type::symlink; }},
        {(dir / "fifo.pdf").string(), "ei ole tavallinen tiedosto",
         [&] { return type(dir / "fifo.pdf") == fs::file_type::fifo; }},
        {(dir / "folder.pdf").string(), std::strerror(EISDIR),
         [&] { return fs::is_empty(dir / "folder.pdf"); }},
        {"/dev/null", "ei ole tavallinen tiedosto",
         [&] { return type("/dev/null") == fs::file_type::character; }},
        // The file that standard output goes to, by its /dev name.
        {"/dev/stdout", "on sama tiedosto kuin komennon vakiotuloste",
         [&] { return ReadFile(log) == "loki\n"; }, log.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::ofstream(log, std::ios::binary) << "loki\n";
        ChildSetup setup{c.standardOutput};
        setup.timeoutSeconds = 30;
        const ChildRun run =
            RunCliChild({"report", project.string(), "--kind", "numeric", "--pdf", c.target}, setup);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("rakso8-cli: Tiedostoa ei voitu tallentaa: " + c.target + ": " + c.reason),
                  std::string::npos)
            << run.err;
        EXPECT_TRUE(c.unchanged());
    }
    // Before any work: the target is refused even before the project is read.
    const ChildRun first =
        RunCliChild({"report", (dir / "missing.RKS").string(), "--kind", "numeric", "--pdf", "/dev/null"});
    EXPECT_EQ(first.code, 2);
    EXPECT_NE(first.err.find("/dev/null: ei ole tavallinen tiedosto"), std::string::npos) << first.err;
}

#endif

/// A FIFO named as the project is refused at once, by every command that
/// reads a project; opening it for reading would wait for a writer.
TEST_F(OutputSafetyTest, AFifoAsTheProjectIsRefusedWithoutWaiting) {
    const fs::path fifo = dir / "fifo.RKS";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string f = fifo.string();
    const std::vector<std::vector<std::string>> commands{
        {"calc", f},
        {"basis", f},
        {"design", f, "--family", "C24"},
        {"ltb", f, "--family", "IPE", "--height", "300"},
        {"compare", f},
        {"report", f, "--kind", "numeric", "--pdf", (dir / "out.pdf").string()},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(Words(args));
        ChildSetup setup;
        setup.timeoutSeconds = 20;
        const ChildRun run = RunCliChild(args, setup);
        ASSERT_FALSE(run.timedOut) << "waited on the FIFO";
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(f + ": ei ole tavallinen tiedosto"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir / "out.pdf"));
}

}  // namespace
}  // namespace rakso8
