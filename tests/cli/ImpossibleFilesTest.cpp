/*
 * Builds broken copies of the floor-joist example by replacing or dropping single records, writes
 * each copy to a directory of its own, and runs `calc` on it. A case with no report text expects a
 * refusal: exit code 2 and nothing on standard output. A case with report text expects a warning,
 * exit code 0, and a report that marks the rows it left out. Every case must print exactly one
 * short line on standard error that names the written path once and holds no raw control bytes.
 */
#include "cli/CliRun.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunCommand;

/// The records of examples/floor-joist.RKS: one span of 4800 mm, two
/// distributed rows, no point loads.
std::vector<std::string> FloorJoistRecords() {
    // The file is read in binary, so line endings reach test::Lines untranslated.
    std::ifstream in(fs::path(RAKSO8_SOURCE_DIR) / "examples" / "floor-joist.RKS", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return test::Lines(bytes);
}

/// An edit of one record: its new text, or nothing to drop it.
using Edit = std::pair<std::size_t, const char*>;

// One parameter of the suite; stderrPart is a fragment that the single error line must contain.
struct FileCase {
    const char* name;
    std::vector<Edit> edits;
    const char* stderrPart;
    const char* reportPart;  // a warned case: the marked row of the report (x at column 11, gk at 30,
                             // qk1 at 45, qk2 at 60, fixed share at 70); nullptr for a refusal
    int leftOut = 1;         // the rows the report marks as left out of the calculation
};

// Lets gtest print a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class ImpossibleFileTest : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
        // The random seed is shared by every test of a run, so the case name is what keeps the
        // directories of different cases apart.
        dir_ = fs::temp_directory_path() /
               ("rakso8-cli-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                GetParam().name);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each edit with index i replaces record i, and a later edit for the same index overrides an
    // earlier one. A nullptr drops the record. A replacement holding "\r\n" adds records:
    // PointLoadPastTheEnd turns record 8 into two lines. Every record is written back with CRLF.
    std::string WriteEdited() const {
        std::vector<std::string> records = FloorJoistRecords();
        std::string bytes;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const char* text = records[i].c_str();
            for (const auto& [index, replacement] : GetParam().edits)
                if (index == i) text = replacement;
            // With {8, nullptr} in LoneDistributedRow, record 8 is skipped, so the file is one
            // record shorter.
            if (text) bytes += std::string(text) + "\r\n";
        }
        const std::string path = (dir_ / "beam.RKS").string();
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the command reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir_;
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one byte after each hit, so overlapping matches are each counted.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_P(ImpossibleFileTest, IsRefusedOrWarnedInOneLineNamingTheFileOnce) {
    const FileCase& c = GetParam();
    const std::string path = WriteEdited();
    const CliRun run = RunCommand({"calc", path});
    EXPECT_NE(run.err.find(c.stderrPart), std::string::npos) << run.err;
    // Exactly one newline means the whole message is one line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(Occurrences(run.err, path), 1u) << run.err;
    EXPECT_LT(run.err.size(), 400u);
    // Every byte except the trailing newline must be printable. The control bytes planted by the
    // ControlBytes cases must therefore come out escaped, as the expected "\x1B" text shows.
    for (const char ch : run.err.substr(0, run.err.size() - 1))
        EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << static_cast<int>(ch);
    // A nullptr reportPart marks a refusal.
    if (!c.reportPart) {
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.out.empty());
        return;
    }
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find(c.reportPart), std::string::npos) << run.out;
    // DistributedLoadPastTheEnd expects 0 markers: its row is moved to x = 4800 rather than left
    // out, so its report row carries no marker.
    EXPECT_EQ(Occurrences(run.out, "(ei mukana laskennassa)"), static_cast<std::size_t>(c.leftOut)) << run.out;
}

// Test names come from FileCase::name, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Files, ImpossibleFileTest,
    ::testing::Values(
        FileCase{"SpanOf1e18", {{2, "1e18,1,0"}}, "kentän 1 pituus 1E+18 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)", nullptr},
        FileCase{"SpanOf3p5e38", {{2, "3.5e38,1,0"}}, "kentän 1 pituus 3.5E+38 mm ylittää", nullptr},
        FileCase{"RightCantileverOf1e18", {{4, "0,0,1e18"}}, "oikean ulokkeen pituus 1E+18 mm ylittää", nullptr},
        FileCase{"NegativeGammaG", {{1, "-1.15,1.5,0,0,1"}}, "pysyvän kuorman osavarmuuskerroin ei voi olla negatiivinen", nullptr},
        FileCase{"NegativeGammaQ", {{1, "1.15,-1.5,0,0,1"}}, "muuttuvan kuorman osavarmuuskerroin ei voi olla negatiivinen", nullptr},
        FileCase{"NegativeLoadWidth",
                 {{0, "\"Välipohjan vasa VP1\",\"Ins. Maija Virtanen\",-600,2,2,0,4800"}},
                 "rivi 1: kuormitusleveys ei voi olla negatiivinen (-600 mm)", nullptr},
        FileCase{"NegativeStiffness", {{2, "4800,-3,0"}}, "rivi 3: kentän 1 jäykkyys ei voi olla negatiivinen (-3)", nullptr},
        FileCase{"RowsInDecreasingX", {{7, "9000,.8,2,0"}, {8, "0,.8,2,0"}},
                 "rivi 9: jatkuvan kuorman rivin 2 x = 0 mm on pienempi kuin edellisen rivin x = 9000 mm", nullptr},
        FileCase{"LongField", {{2, "4800,1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx,0"}},
                 "…\" ei ole luku", nullptr},
        FileCase{"ControlBytesInAField", {{2, "4800,1\x1B[2J\x1B]0;title\x07\r,0"}}, "\\x1B[2J\\x1B]0;title\\x07\\r", nullptr},
        FileCase{"ControlBytesInACategory",
                 {{9, "100,0,\"Luokka \x1B[31mX\",\"lumikuorma sk<2.75 kN/m2\",.67,\"Eurokoodi\""}},
                 "tuntematon qk1-kuormaluokka \"Luokka \\x1B[31mX\"", nullptr},
        // Listed but left out of the results: warned, calculated and marked in the report.
        FileCase{"PointLoadPastTheEnd", {{6, "1,1"}, {8, "4800,.8,2,0\r\n6000,1,1,0"}},
                 "pistekuormat (palkki x = 0…4800 mm) eivät ole mukana laskennassa: rivi 1 (x = 6000 mm)",
                 "           6000               1              1              0         0  (ei mukana laskennassa)"},
        FileCase{"LoneDistributedRow", {{5, "1,2.8,0,2"}, {8, nullptr}}, "vain yksi rivi",
                 "           0                  0.8            2              0         0  (ei mukana laskennassa)"},
        // The program puts a second row beyond the end at the end, as its
        // load window always has; the command line takes the file the same way.
        FileCase{"DistributedLoadPastTheEnd", {{8, "9600,.8,2,0"}},
                 "rivi 2 (x = 9600 mm) on palkin (x = 0…4800 mm) ulkopuolella; se siirrettiin palkin päähän",
                 "           4800               0.8            2              0         0 \n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rakso8
