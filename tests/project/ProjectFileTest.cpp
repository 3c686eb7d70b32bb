/*
 * Tests what SaveProject writes and what OpenProject reads back, record by record and byte by
 * byte. Reading is checked to tolerate hand edits and foreign line ends. It must refuse malformed
 * or impossible files with a message naming the file and the record, leaving the session exactly
 * as it was. Saving must replace the target only as a whole, keep the old file's owner and rights,
 * follow a link to the file it names and write over nothing else. Helpers place supports as the
 * spans window does, and each test works in its own TempDir.
 */
#include "project/ProjectFile.h"

#include "model/LoadCategories.h"
#include "model/LoadTable.h"
#include "support/FileSizeLimit.h"
#include "support/FileBytes.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;
using test::Lines;

// ---------------------------------------------------------------------------
// Helpers.



/// Removes a directory tree, also one that a test made read-only.
void ForceRemove(const fs::path& path) {
    // Errors go into ec and are ignored, so a missing or half-removed tree never throws, not even
    // from TempDir's destructor.
    std::error_code ec;
    if (!fs::exists(path, ec))
        return;
    // A folder without write and search rights keeps its entries. So the owner's rights are added
    // to the root first and then, walking down, to every folder below it before remove_all runs.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk stops at its first error instead of throwing; remove_all then removes what it can.
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

/// A fresh, empty directory for one test.
class TempDir {
public:
    explicit TempDir(const std::string& suffix = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterized tests have '/' in their suite and test names, which would make nested
        // folders, so each '/' becomes '_'. The suffix lets one test hold a second folder beside
        // its own, as SessionBytes does.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name() + suffix;
        for (char& c : name)
            if (c == '/')
                c = '_';
        // The process id keeps two builds that run the tests at once apart.
        path_ = fs::path(::testing::TempDir()) / ("rakso8_" + std::to_string(::getpid()) + "_" + name);
        // A folder left by an earlier run with the same process id and name is cleared, so each
        // test starts empty.
        ForceRemove(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { ForceRemove(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// Places the supports and the total length as the spans window would.
void SetSpans(BeamModel& m, double left, const std::vector<double>& spans, double right) {
    // Support 1 stands at the end of the left cantilever and support i + 2 at the end of span i.
    // So spans {4000, 5000, 3000} after a 1000 mm cantilever give supports at 1000, 5000, 10000
    // and 13000. Only entries up to the new counts are written, so a caller that shrinks the beam
    // clears the arrays first.
    m.leftCantilever = left;
    m.rightCantilever = right;
    m.memberLengths[kLeftCantilever] = left;
    m.memberLengths[kRightCantilever] = right;
    m.spanCount = static_cast<int>(spans.size());
    // With no spans there is one support, at the end of the left cantilever.
    m.supportCount = m.spanCount + 1;
    m.supportPositions[1] = left;
    double x = left;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        m.memberLengths[i + 1] = spans[i];
        x += spans[i];
        m.supportPositions[i + 2] = x;
    }
    m.totalLength = x + right;
}

void AddRow(BeamModel& m, double x, double gk, double qk1, double qk2) {
    // The pre-increment puts the first row at index 1, as the tables are 1-based; pointCount must
    // equal the last filled row when this is called.
    m.distributedLoads[static_cast<std::size_t>(++m.pointCount)] = {x, gk, qk1, qk2};
}

void AddPointLoad(BeamModel& m, double x, double Gk, double Qk1, double Qk2) {
    // As with AddRow, pointLoadCount must be the last filled index, 0 for an empty table.
    m.pointLoads[static_cast<std::size_t>(++m.pointLoadCount)] = {x, Gk, Qk1, Qk2};
}

/// The one-span beam of 6000 mm, pinned at both ends, Eurocode factors.
Session OneSpanSession() {
    Session s;
    BeamModel& m = s.model;
    m.beamId = "B1";
    m.designerName = "Matti";
    m.loadWidth = 1000;
    m.memberStiffness.fill(1.0f);
    SetSpans(m, 0, {6000}, 0);
    m.gammaG = 1.15;
    m.gammaQ = 1.5;
    AddRow(m, 0, 0.5, 2, 0);
    AddRow(m, 6000, 0.5, 2, 0);
    // Categories 0 and 8 are the two texts that record 10 of the written file shows.
    SelectQk1Category(m, 0);
    SelectQk2Category(m, 8);
    m.qk2FixedPercent = 0;
    m.qk2MovingPercent = 100;
    m.kcr = 0.67f;
    m.designCode = DesignCode::Eurocode;
    // These two result counts are stored in the file, and the round trip compares them after
    // reading.
    s.results.stationCount = 14;
    s.results.solvedSpanCount = 1;
    return s;
}

/// Every field that the file stores, and the derived last support.
void ExpectSameStoredModel(const BeamModel& a, const BeamModel& b) {
    EXPECT_EQ(a.beamId, b.beamId);
    EXPECT_EQ(a.designerName, b.designerName);
    EXPECT_DOUBLE_EQ(a.loadWidth, b.loadWidth);
    EXPECT_EQ(a.supportCount, b.supportCount);
    EXPECT_DOUBLE_EQ(a.totalLength, b.totalLength);
    EXPECT_DOUBLE_EQ(a.gammaG, b.gammaG);
    EXPECT_DOUBLE_EQ(a.gammaQ, b.gammaQ);
    EXPECT_EQ(a.startFixed, b.startFixed);
    EXPECT_EQ(a.endFixed, b.endFixed);
    ASSERT_EQ(a.spanCount, b.spanCount);
    for (int i = 1; i <= kMemberCount; ++i) {
        EXPECT_DOUBLE_EQ(a.memberLengths[i], b.memberLengths[i]) << "member " << i;
        EXPECT_EQ(a.memberStiffness[i], b.memberStiffness[i]) << "member " << i;
    }
    // Only entries up to each count are compared, since nothing past a count is written; the last
    // support's position is derived on reading but must still match.
    for (int i = 1; i <= a.supportCount; ++i)
        EXPECT_DOUBLE_EQ(a.supportPositions[i], b.supportPositions[i]) << "support " << i;
    EXPECT_DOUBLE_EQ(a.leftCantilever, b.leftCantilever);
    EXPECT_DOUBLE_EQ(a.rightCantilever, b.rightCantilever);
    ASSERT_EQ(a.pointCount, b.pointCount);
    ASSERT_EQ(a.pointLoadCount, b.pointLoadCount);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.pointCount); ++i) {
        EXPECT_DOUBLE_EQ(a.distributedLoads[i].x, b.distributedLoads[i].x) << "row " << i;
        EXPECT_DOUBLE_EQ(a.distributedLoads[i].gk, b.distributedLoads[i].gk) << "row " << i;
        EXPECT_DOUBLE_EQ(a.distributedLoads[i].qk1, b.distributedLoads[i].qk1) << "row " << i;
        EXPECT_DOUBLE_EQ(a.distributedLoads[i].qk2, b.distributedLoads[i].qk2) << "row " << i;
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.pointLoadCount); ++i) {
        EXPECT_DOUBLE_EQ(a.pointLoads[i].x, b.pointLoads[i].x) << "point load " << i;
        EXPECT_DOUBLE_EQ(a.pointLoads[i].Gk, b.pointLoads[i].Gk) << "point load " << i;
        EXPECT_DOUBLE_EQ(a.pointLoads[i].Qk1, b.pointLoads[i].Qk1) << "point load " << i;
        EXPECT_DOUBLE_EQ(a.pointLoads[i].Qk2, b.pointLoads[i].Qk2) << "point load " << i;
    }
    EXPECT_EQ(a.qk2MovingPercent, b.qk2MovingPercent);
    EXPECT_EQ(a.qk2FixedPercent, b.qk2FixedPercent);
    EXPECT_EQ(a.qk1Category, b.qk1Category);
    EXPECT_EQ(a.qk2Category, b.qk2Category);
    EXPECT_EQ(a.kcr, b.kcr);
    EXPECT_EQ(a.designCode, b.designCode);
}

/// Every field of the model, for "left exactly as it was".
void ExpectIdenticalModel(const BeamModel& a, const BeamModel& b) {
    // Extends the stored comparison with whole arrays, including entries past the counts, and with
    // fields the file doesn't hold, such as the category factors, the durations and the report
    // language. This way a refused file that changed any of them is caught.
    ExpectSameStoredModel(a, b);
    EXPECT_EQ(a.supportPositions, b.supportPositions);
    EXPECT_EQ(a.memberLengths, b.memberLengths);
    EXPECT_EQ(a.memberStiffness, b.memberStiffness);
    EXPECT_EQ(a.beamStart, b.beamStart);
    EXPECT_EQ(a.lastRunLoadWidth, b.lastRunLoadWidth);
    // Only x and gk are compared, but across every row of the table.
    for (std::size_t i = 0; i < a.distributedLoads.size(); ++i) {
        EXPECT_EQ(a.distributedLoads[i].x, b.distributedLoads[i].x);
        EXPECT_EQ(a.distributedLoads[i].gk, b.distributedLoads[i].gk);
    }
    for (std::size_t i = 0; i < a.pointLoads.size(); ++i) {
        EXPECT_EQ(a.pointLoads[i].x, b.pointLoads[i].x);
        EXPECT_EQ(a.pointLoads[i].Gk, b.pointLoads[i].Gk);
    }
    EXPECT_EQ(a.qk1Psi0, b.qk1Psi0);
    EXPECT_EQ(a.qk1Psi1, b.qk1Psi1);
    EXPECT_EQ(a.qk1Psi2, b.qk1Psi2);
    EXPECT_EQ(a.qk2Psi0, b.qk2Psi0);
    EXPECT_EQ(a.qk2Psi1, b.qk2Psi1);
    EXPECT_EQ(a.qk2Psi2, b.qk2Psi2);
    EXPECT_EQ(a.qk1Duration, b.qk1Duration);
    EXPECT_EQ(a.qk2Duration, b.qk2Duration);
    EXPECT_EQ(a.kfi, b.kfi);
    EXPECT_EQ(a.consequenceClass, b.consequenceClass);
    EXPECT_EQ(a.reportLanguage, b.reportLanguage);
}

// ---------------------------------------------------------------------------
// Round trips.

struct RoundTripCase {
    const char* name;
    // A builder rather than a Session, so each parameter builds a fresh session of its own.
    std::function<Session()> build;
};

Session TwoCantileversSession() {
    Session s = OneSpanSession();
    BeamModel& m = s.model;
    // SetSpans writes only the entries it places, so the one-span beam's lengths and supports are
    // cleared first.
    m.memberLengths = {};
    m.supportPositions = {};
    // No spans: one support at 1500 mm and a total length of 3500 mm, where the second row stands.
    SetSpans(m, 1500, {}, 2000);
    m.memberStiffness[kLeftCantilever] = 2.0f;
    m.memberStiffness[kRightCantilever] = 0.5f;
    m.pointCount = 0;
    AddRow(m, 0, 1, 2, 0);
    AddRow(m, 3500, 1, 2, 0);
    AddPointLoad(m, 0, 1.5, 0, 0);
    s.results.solvedSpanCount = 0;
    return s;
}

Session TextsSession() {
    Session s = OneSpanSession();
    // Commas inside the quoted texts and letters outside ASCII test the field splitting and the
    // text encoding.
    s.model.beamId = "Välipohjapalkki P3, pääty";
    s.model.designerName = "Insinööri, Åke Öhman";
    s.model.qk1Category = "Luokka D:myymälätilat";
    s.model.qk2Category = std::string(21, ' '); // the blank row of the qk2 list
    return s;
}

Session NoLoadsSession() {
    Session s = OneSpanSession();
    s.model.pointCount = 0;
    // The whole table is cleared, not only its count, so no row data is left past the count.
    s.model.distributedLoads = {};
    s.model.pointLoadCount = 0;
    return s;
}

Session FullTablesSession() {
    Session s;
    BeamModel& m = s.model;
    m.beamId = "Suurin";
    m.designerName = "";
    m.loadWidth = 600;
    // Eight spans, the most a file may hold, with both cantilevers: the total length is 800 +
    // 29600 + 900 = 31300 mm.
    SetSpans(m, 800, {3000, 3200, 3400, 3600, 3800, 4000, 4200, 4400}, 900);
    for (int i = 1; i <= kMemberCount; ++i)
        m.memberStiffness[i] = 1.0f + 0.25f * i;
    m.gammaG = 1.27;
    m.gammaQ = 1.65;
    // Fills the distributed table evenly from 0 to 31300 mm, rounded to whole mm, with gk rising
    // by 0.01 per row.
    for (int i = 0; i < kMaxDistributedRows; ++i)
        AddRow(m, std::round(m.totalLength * i / (kMaxDistributedRows - 1)), 0.5 + 0.01 * i, 2,
               1.25);
    // Fills the point-load table at 150, 450, 750 mm and so on.
    for (int i = 0; i < kMaxPointLoads; ++i)
        AddPointLoad(m, 300.0 * i + 150, 1.5, 0.75 * i, 0.2);
    SelectQk1Category(m, 4);
    SelectQk2Category(m, 9);
    m.qk2FixedPercent = 30;
    m.qk2MovingPercent = 70;
    m.kcr = 1.0f;
    m.designCode = DesignCode::Eurocode;
    m.startFixed = 0;
    m.endFixed = 0;
    s.results.stationCount = 345;
    s.results.solvedSpanCount = 8;
    return s;
}

Session AwkwardNumbersSession() {
    Session s = OneSpanSession();
    BeamModel& m = s.model;
    SetSpans(m, 0, {4500, 5000}, 0);
    m.startFixed = 1;
    m.endFixed = 1;
    // 0.67f has no short exact binary form, yet the written text must read back to the same float.
    m.memberStiffness[1] = 0.67f;
    m.memberStiffness[2] = 1.5f;
    m.pointCount = 0;
    // Values that need an exponent, a negative value and one with many digits; the format test
    // checks how each of them is written.
    AddRow(m, 0, 0.67, 1E-07, 0);
    AddRow(m, 9500, -0.5, 123456.789, 0.001);
    AddPointLoad(m, 2250.5, 0.05, -0.5, 1e-9);
    m.gammaG = 1.04;
    m.gammaQ = 1.35;
    return s;
}

Session NationalMethodSession() {
    Session s = OneSpanSession();
    s.model.gammaG = 1.2;
    s.model.gammaQ = 1.6;
    s.model.designCode = DesignCode::LimitState;
    s.model.kcr = 1.0f;
    return s;
}

class ProjectRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ProjectRoundTripTest, ReadsBackWhatWasSaved) {
    TempDir dir;
    const Session saved = GetParam().build();
    const std::string path = (dir / "beam.RKS").string();
    ASSERT_FALSE(SaveProject(saved, path).has_value());

    Session read;
    // The reading session starts in English and marked as calculated, to show that opening resets
    // both.
    read.model.reportLanguage = ReportLanguage::English;
    read.calculated = 1;
    const FileError error = OpenProject(read, path);
    ASSERT_FALSE(error.has_value()) << *error;
    ExpectSameStoredModel(saved.model, read.model);
    EXPECT_EQ(read.results.stationCount, saved.results.stationCount);
    EXPECT_EQ(read.results.solvedSpanCount, saved.results.solvedSpanCount);
    EXPECT_EQ(read.model.reportLanguage, ReportLanguage::Finnish);
    EXPECT_EQ(read.calculated, 0);

    // The written form is stable: saving what was read gives the same bytes.
    ASSERT_FALSE(SaveProject(read, (dir / "again.RKS").string()).has_value());
    EXPECT_EQ(ReadBytes(dir / "again.RKS"), ReadBytes(path));
}

// The name lambda gives each case a readable name within the test's name.
INSTANTIATE_TEST_SUITE_P(
    Models, ProjectRoundTripTest,
    ::testing::Values(RoundTripCase{"OneSpan", OneSpanSession},
                      RoundTripCase{"TwoCantileversNoSpan", TwoCantileversSession},
                      RoundTripCase{"CommaAndFinnishLetters", TextsSession},
                      RoundTripCase{"NoLoads", NoLoadsSession},
                      RoundTripCase{"FullTables", FullTablesSession},
                      RoundTripCase{"AwkwardNumbers", AwkwardNumbersSession},
                      RoundTripCase{"LimitStateMethod", NationalMethodSession}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The written form.

TEST(ProjectFileFormatTest, OneSpanBeamIsWrittenRecordByRecord) {
    TempDir dir;
    const Session s = OneSpanSession();
    // EditorRows{2, 1} puts the editor on distributed row 2 and point load 1, which show as the
    // last fields of records 6 and 7.
    ASSERT_FALSE(SaveProject(s, (dir / "b.RKS").string(), EditorRows{2, 1}).has_value());
    // Record 6: two rows, the picture's scale 0.5 + 2 kN/m², the editor on row 2.
    const std::string expected =
        "\"B1\",\"Matti\",1000,2,2,14,6000\r\n"
        "1.15,1.5,0,0,1\r\n"
        "6000,1,0\r\n"
        "1,1\r\n"
        "1,0,0\r\n"
        "2,2.5,0,2\r\n"
        "0,1\r\n"
        "0,.5,2,0\r\n"
        "6000,.5,2,0\r\n"
        "100,0,\"Luokka A:asuintilat\",\"lumikuorma sk<2.75 kN/m2\",.67,\"Eurokoodi\"\r\n";
    EXPECT_EQ(ReadBytes(dir / "b.RKS"), expected);
}

TEST(ProjectContentTest, IsTheBeamWithoutTheRunAndTheEditorRows) {
    const Session s = OneSpanSession();
    const std::string content = ProjectContent(s.model);
    // The run counts of the first record and the editor state of records 6
    // and 7 are left at what a fresh program has.
    EXPECT_EQ(content.substr(0, content.find("\r\n")), "\"B1\",\"Matti\",1000,2,2,0,6000");
    EXPECT_NE(content.find("\r\n2,2.5,0,1\r\n0,1\r\n"), std::string::npos) << content;

    BeamModel looked = s.model;  // drawing the load picture settles its table
    SettleDistributedRows(looked);
    EXPECT_EQ(ProjectContent(looked), content);

    BeamModel edited = s.model;
    edited.distributedLoads[2].gk = 0.6;
    // A change to a load or to a stiffness does change the content.
    EXPECT_NE(ProjectContent(edited), content);
    BeamModel stiffer = s.model;
    stiffer.memberStiffness[1] = 2;
    EXPECT_NE(ProjectContent(stiffer), content);
}

TEST(ProjectFileFormatTest, RealNumbersTakeTheShortestFormWithoutLeadingZero) {
    TempDir dir;
    const Session s = AwkwardNumbersSession();
    ASSERT_FALSE(SaveProject(s, (dir / "b.RKS").string()).has_value());
    const std::vector<std::string> r = Lines(ReadBytes(dir / "b.RKS"));
    ASSERT_GE(r.size(), 11u);
    // Both ends fixed, and two spans.
    EXPECT_EQ(r[1], "1.04,1.35,1,1,2");
    // The stiffness 0.67f comes out as .67, the shortest text that reads back to the same float,
    // without its leading zero.
    EXPECT_EQ(r[2], "4500,.67,0");
    // Span 2 starts at 4500 mm.
    EXPECT_EQ(r[3], "5000,1.5,4500");
    // The picture's scale: |-.5| + |123456.789 + .001| kN/m² of row 2, at the beam's end.
    EXPECT_EQ(r[6], "2,123457.29,0,1");
    // Exponents are written with a capital E and two digits, as in 1E-07 and 1E-09.
    EXPECT_EQ(r[8], "0,.67,1E-07,0");
    EXPECT_EQ(r[9], "9500,-.5,123456.789,.001");
    EXPECT_EQ(r[10], "2250.5,.05,-.5,1E-09");
}

TEST(ProjectFileFormatTest, TextsAreWrittenAsWindows1252) {
    TempDir dir;
    Session s = OneSpanSession();
    s.model.beamId = "ä€漢";                 // € is 0x80 in the code page, 漢 is missing
    s.model.designerName = "say \"hi\"\nok"; // no escape exists for quotes or line breaks
    ASSERT_FALSE(SaveProject(s, (dir / "b.RKS").string()).has_value());
    const std::vector<std::string> r = Lines(ReadBytes(dir / "b.RKS"));
    ASSERT_FALSE(r.empty());
    // ä becomes the single byte 0xE4 and 漢 becomes '?'; within the designer's text the double
    // quotes turn into single ones and the line break into a blank.
    EXPECT_EQ(r[0].substr(0, 20), "\"\xE4\x80?\",\"say 'hi' ok\",");
}

TEST(ProjectFileFormatTest, CountsBeyondTheTablesAreNeverWritten) {
    TempDir dir;
    Session s = OneSpanSession();
    s.model.pointCount = 70; // a corrupted count must not read past the table
    s.model.pointLoadCount = -3;
    s.model.supportCount = 0; // before the first Valmis
    ASSERT_FALSE(SaveProject(s, (dir / "b.RKS").string()).has_value());
    Session read;
    ASSERT_FALSE(OpenProject(read, (dir / "b.RKS").string()).has_value());
    // Counts are held to the tables: 70 rows come back as kMaxDistributedRows, −3 point loads as
    // none, and a support count of 0 as 2, the count that one span needs.
    EXPECT_EQ(read.model.pointCount, kMaxDistributedRows);
    EXPECT_EQ(read.model.pointLoadCount, 0);
    EXPECT_EQ(read.model.supportCount, 2);
}

// ---------------------------------------------------------------------------
// Reading.

TEST(ProjectFileReadTest, Windows1252AndUtf8TextsBothReadAsUtf8) {
    TempDir dir;
    // Records 2 to 10 of a one-span beam with no rows and no point loads; the two files differ
    // only in how the first record's texts are encoded.
    const std::string rest =
        ",1000,2,2,14,6000\r\n1.15,1.5,0,0,1\r\n6000,1,0\r\n1,1\r\n1,0,0\r\n0,0,0,1\r\n0,1\r\n"
        "100,0,\"Luokka A:asuintilat\",\"lumikuorma sk<2.75 kN/m2\",.67,\"Eurokoodi\"\r\n";
    WriteBytes(dir / "cp1252.RKS", "\"P\xE4\xE4ty\",\"M\xF6\"" + rest);
    WriteBytes(dir / "utf8.RKS", "\"P\xC3\xA4\xC3\xA4ty\",\"M\xC3\xB6\"" + rest);
    for (const char* name : {"cp1252.RKS", "utf8.RKS"}) {
        Session s;
        const FileError error = OpenProject(s, (dir / name).string());
        ASSERT_FALSE(error.has_value()) << name << ": " << *error;
        // Either encoding of the same letters gives the same UTF-8 text in the model.
        EXPECT_EQ(s.model.beamId, "Pääty") << name;
        EXPECT_EQ(s.model.designerName, "Mö") << name;
    }
}

TEST(ProjectFileReadTest, CategoryTextsInWindows1252FindTheirFactors) {
    TempDir dir;
    Session saved = OneSpanSession();
    SelectQk1Category(saved.model, 3);  // "Luokka D:myymälätilat": ä as a single byte
    SelectQk2Category(saved.model, 10); // "Jääkuorma ..."
    ASSERT_FALSE(SaveProject(saved, (dir / "b.RKS").string()).has_value());
    Session s;
    ASSERT_FALSE(OpenProject(s, (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(s.model.qk1Category, "Luokka D:myymälätilat");
    // The factors come back only if the text that was read matches the table's entry, so the
    // single-byte text has to read as the table's UTF-8.
    EXPECT_DOUBLE_EQ(s.model.qk1Psi2, 0.6f);
    EXPECT_EQ(s.model.qk1Duration, LoadDuration::MediumTerm);
    EXPECT_DOUBLE_EQ(s.model.qk2Psi1, 0.3);
}

TEST(ProjectFileReadTest, ReadingCompletesTheModelAsTheSpansWindowWould) {
    TempDir dir;
    Session saved = OneSpanSession();
    SetSpans(saved.model, 1000, {4000, 5000, 3000}, 0);
    // A load width of 0 is saved as it is and comes back as the default of 1000 mm.
    saved.model.loadWidth = 0;
    ASSERT_FALSE(SaveProject(saved, (dir / "b.RKS").string()).has_value());

    Session s;
    s.model.qk1Psi0 = 99; // stale factors of another beam
    s.model.qk2Duration = LoadDuration::Instantaneous;
    s.model.reportLanguage = ReportLanguage::English;
    // The previous beam's results and state too: opening clears the results, the calculated flag
    // and the design selection.
    s.results.maxAbsMoment = 5e7;
    s.results.stationX.assign(30, 1.0);
    s.calculated = 1;
    ASSERT_FALSE(OpenProject(s, (dir / "b.RKS").string()).has_value());
    EXPECT_DOUBLE_EQ(s.model.supportPositions[1], 1000);
    EXPECT_DOUBLE_EQ(s.model.supportPositions[4], 13000); // not stored: 10000 + 3000
    EXPECT_DOUBLE_EQ(s.model.memberLengths[kLeftCantilever], 1000);
    EXPECT_DOUBLE_EQ(s.model.loadWidth, 1000);
    // qk1Psi0 comes from the residential category, not from the stale 99.
    EXPECT_DOUBLE_EQ(s.model.qk1Psi0, 0.7);
    EXPECT_EQ(s.model.qk1Duration, LoadDuration::MediumTerm);
    EXPECT_EQ(s.model.qk2Duration, LoadDuration::MediumTerm); // snow
    EXPECT_DOUBLE_EQ(s.model.qk2Psi2, 0.2);
    EXPECT_EQ(s.model.reportLanguage, ReportLanguage::Finnish);
    EXPECT_EQ(s.calculated, 0);
    EXPECT_EQ(s.results.maxAbsMoment, 0.0); // the old beam's results are gone
    EXPECT_TRUE(s.results.stationX.empty());
    EXPECT_EQ(s.design.selection.kcrIndex, 0);
}

TEST(ProjectFileReadTest, EditorRowsComeBackHeldToTheirTables) {
    struct Case {
        EditorRows saved, read;
    };
    // A saved row index is held to 1 to the table's size, not to the beam's own counts. The
    // one-span beam has two rows and no point loads, yet 50 and 100 come back, and 500 and −4
    // become kMaxDistributedRows and 1.
    for (const Case& c : {Case{{2, 7}, {2, 7}}, Case{{kMaxDistributedRows, kMaxPointLoads}, {50, 100}},
                          Case{{500, -4}, {kMaxDistributedRows, 1}}}) {
        TempDir dir;
        ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "b.RKS").string(), c.saved).has_value());
        Session s;
        // Preset to 9, so each value is seen to be written by the read.
        EditorRows rows{9, 9};
        ASSERT_FALSE(OpenProject(s, (dir / "b.RKS").string(), &rows).has_value());
        EXPECT_EQ(rows, c.read) << c.saved.currentPoint << " " << c.saved.currentPointLoad;
    }
}

TEST(ProjectFileReadTest, TwoCantileversHaveTheirSupportAtTheLeftCantilever) {
    TempDir dir;
    const Session saved = TwoCantileversSession();
    ASSERT_FALSE(SaveProject(saved, (dir / "b.RKS").string()).has_value());
    // With no spans, no span records come first, so record 3 is already the cantilevers'
    // stiffnesses, 2 and .5.
    EXPECT_EQ(Lines(ReadBytes(dir / "b.RKS"))[2], "2,.5"); // no span records
    Session s;
    ASSERT_FALSE(OpenProject(s, (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(s.model.spanCount, 0);
    EXPECT_EQ(s.model.supportCount, 1);
    EXPECT_DOUBLE_EQ(s.model.supportPositions[1], 1500);
}

TEST(ProjectFileReadTest, AcceptsLeadingZerosBlanksEmptyCellsAndBareLineFeeds) {
    TempDir dir;
    // Blanks round the fields, leading zeros, a plus sign, empty cells, LF line ends and empty
    // lines after the last record.
    WriteBytes(dir / "hand.RKS",
               " \"P1\" , \"Ins\" , 600 ,2,2,0,4200.0\n"
               "0.9,+1.6,1,0,1\n"
               "4200,0.5,0\n"
               ",\n"
               "0,0,0\n"
               "2,,0,1\n"
               "1,1\n"
               "0,-0.5,,\n"
               "4200,,2,0\n"
               "2100,1.5,0,0\n"
               "80,20,\"Luokka B:toimistotilat\",\"Rakennusten tuulikuormat\",0.67,\"Eurokoodi\"\n"
               "\n\n");
    Session s;
    const FileError error = OpenProject(s, (dir / "hand.RKS").string());
    ASSERT_FALSE(error.has_value()) << *error;
    EXPECT_DOUBLE_EQ(s.model.loadWidth, 600);
    EXPECT_DOUBLE_EQ(s.model.gammaQ, 1.6);
    EXPECT_EQ(s.model.memberStiffness[1], 0.5f);
    EXPECT_EQ(s.model.memberStiffness[kLeftCantilever], 1.0f); // an empty cell: 0, taken as 1
    EXPECT_DOUBLE_EQ(s.model.distributedLoads[1].gk, -0.5);
    // An empty cell reads as 0.
    EXPECT_DOUBLE_EQ(s.model.distributedLoads[1].qk1, 0.0);
    EXPECT_DOUBLE_EQ(s.model.distributedLoads[2].x, 4200);
    EXPECT_DOUBLE_EQ(s.model.pointLoads[1].Gk, 1.5);
    EXPECT_EQ(s.model.kcr, 0.67f);
    EXPECT_EQ(s.model.qk2Duration, LoadDuration::Instantaneous);
}

/// Line ends of other systems and editors: a file saved with the old Mac's
/// CR alone, or with the Ctrl-Z (0x1A) that DOS copy and old editors put at
/// the very end, reads as the same beam as the file with CR LF.
TEST(ProjectFileReadTest, OldMacLineEndsAndATrailingDosEndOfFileRead) {
    const std::string crlf = ReadBytes(fs::path(RAKSO8_SOURCE_DIR) / "examples" / "three-span-snow.RKS");
    ASSERT_NE(crlf.find("\r\n"), std::string::npos);
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        // The search goes on after the inserted text, so a replacement that holds the searched
        // text is not replaced again.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    const std::string cr = replaced(crlf, "\r\n", "\r");
    const std::string lf = replaced(crlf, "\r\n", "\n");
    // Without its last line end, the CR file ends right after the last record.
    const std::pair<const char*, std::string> variants[] = {
        {"CR", cr},
        {"CR without the last line end", cr.substr(0, cr.size() - 1)},
        {"CR LF and Ctrl-Z", crlf + "\x1A"},
        {"LF and Ctrl-Z", lf + "\x1A"},
        {"CR and Ctrl-Z", cr + "\x1A"},
        {"Ctrl-Z right after the last record", crlf.substr(0, crlf.size() - 2) + "\x1A"},
    };
    TempDir dir;
    WriteBytes(dir / "crlf.RKS", crlf);
    Session expected;
    const FileError error = OpenProject(expected, (dir / "crlf.RKS").string());
    ASSERT_FALSE(error.has_value()) << *error;
    for (const auto& [name, bytes] : variants) {
        SCOPED_TRACE(name);
        WriteBytes(dir / "other.RKS", bytes);
        Session s;
        const FileError otherError = OpenProject(s, (dir / "other.RKS").string());
        ASSERT_FALSE(otherError.has_value()) << *otherError;
        // Every field, including those past the counts, must equal what the CR LF file gave.
        ExpectIdenticalModel(s.model, expected.model);
    }
}

TEST(ProjectFileReadTest, AppendsTheExtensionToANameWithoutOne) {
    TempDir dir;
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "palkki.RKS").string()).has_value());
    Session s;
    // Saved as palkki.RKS and opened as palkki, so the extension is added before opening.
    const FileError error = OpenProject(s, (dir / "palkki").string());
    ASSERT_FALSE(error.has_value()) << *error;
    EXPECT_EQ(s.model.beamId, "B1");
}

TEST(ProjectFileNameTest, ExtensionGoesOnlyOnAFileNameWithoutADot) {
    // Only the last path component decides: a dot in a folder name or in "./" doesn't count, and a
    // trailing dot counts as an extension.
    EXPECT_EQ(WithDefaultExtension("palkki"), "palkki.RKS");
    EXPECT_EQ(WithDefaultExtension("palkki.txt"), "palkki.txt");
    EXPECT_EQ(WithDefaultExtension("palkki."), "palkki.");
    EXPECT_EQ(WithDefaultExtension("projektit.2024/palkki"), "projektit.2024/palkki.RKS");
    EXPECT_EQ(WithDefaultExtension("./palkki"), "./palkki.RKS");
    EXPECT_EQ(WithDefaultExtension("../a.b/c.rks"), "../a.b/c.rks");
}

// ---------------------------------------------------------------------------
// Refused files leave the session exactly as it was.

struct MalformedCase {
    const char* name;
    std::function<std::string(const std::string& valid)> bytes; // from a valid file
    const char* messagePart;
};

std::string ReplaceRecord(const std::string& valid, std::size_t index, const std::string& record) {
    std::vector<std::string> r = Lines(valid);
    r.at(index) = record;
    std::string out = r.front();
    for (std::size_t i = 1; i < r.size(); ++i)
        out += "\r\n" + r[i];
    return out;
}

std::string SessionBytes(const Session& s) {
    // The suffix keeps this folder apart from the calling test's TempDir, which has the same name.
    TempDir dir("_valid");
    EXPECT_FALSE(SaveProject(s, (dir / "v.RKS").string()).has_value());
    return ReadBytes(dir / "v.RKS");
}

class ProjectMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ProjectMalformedTest, IsRefusedAndTheModelStaysAsItWas) {
    TempDir dir;
    const std::string valid = SessionBytes(OneSpanSession());
    const std::string path = (dir / "bad.RKS").string();
    WriteBytes(path, GetParam().bytes(valid));

    // The session starts as the full-table beam, with fields the file doesn't hold set to odd
    // values, so any partial change made by a refused read shows.
    Session s = FullTablesSession();
    s.model.reportLanguage = ReportLanguage::English;
    s.model.qk1Psi0 = 0.123;
    s.model.kfi = 1.1f;
    s.results.maxAbsMoment = 4.2e7;
    s.calculated = 1;
    const Session before = s;

    const FileError error = OpenProject(s, path);
    ASSERT_TRUE(error.has_value());
    // A refusal gives the read prefix with the path, then the reason.
    EXPECT_NE(error->find("Tiedostoa ei voitu lukea: " + path), std::string::npos) << *error;
    EXPECT_NE(error->find(GetParam().messagePart), std::string::npos) << *error;
    ExpectIdenticalModel(s.model, before.model);
    EXPECT_EQ(s.results.stationCount, before.results.stationCount);
    EXPECT_EQ(s.results.solvedSpanCount, before.results.solvedSpanCount);
    EXPECT_EQ(s.results.maxAbsMoment, before.results.maxAbsMoment);
    EXPECT_EQ(s.calculated, 1);
}

// Every case starts from the one-span beam's saved bytes; the messages count lines from 1 where
// ReplaceRecord counts from 0.
INSTANTIATE_TEST_SUITE_P(
    Files, ProjectMalformedTest,
    ::testing::Values(
        MalformedCase{"NineSpans",
                      [](const std::string& v) { return ReplaceRecord(v, 1, "1.15,1.5,0,0,9"); },
                      "kenttien määrä on 9, enintään 8"},
        MalformedCase{"FiftyOneRows",
                      [](const std::string& v) { return ReplaceRecord(v, 5, "51,0,0,1"); },
                      "jatkuvan kuorman rivien määrä on 51, enintään 50"},
        MalformedCase{"HundredAndOnePointLoads",
                      [](const std::string& v) { return ReplaceRecord(v, 6, "101,1"); },
                      "pistekuormien määrä on 101, enintään 100"},
        MalformedCase{"NegativeCount",
                      [](const std::string& v) { return ReplaceRecord(v, 6, "-1,1"); },
                      "pistekuormien määrä on negatiivinen"},
        MalformedCase{"NegativeSpanCount",
                      [](const std::string& v) { return ReplaceRecord(v, 1, "1.15,1.5,0,0,-1"); },
                      "kenttien määrä on negatiivinen"},
        MalformedCase{
            "SupportsDoNotMatchSpans",
            [](const std::string& v) { return ReplaceRecord(v, 0, "\"B\",\"M\",1000,3,3,0,6000"); },
            "ei vastaa kenttien määrää"},
        MalformedCase{
            "SupportCopiesDiffer",
            [](const std::string& v) { return ReplaceRecord(v, 0, "\"B\",\"M\",1000,2,3,0,6000"); },
            "ei vastaa kenttien määrää"},
        MalformedCase{
            "GarbageText",
            [](const std::string&) { return std::string("Tämä ei ole projektitiedosto.\r\n"); },
            "rivi 1: kenttiä on 1, odotettiin 7"},
        MalformedCase{"BinaryBytes",
                      [](const std::string&) {
                          // The explicit length of 10 keeps the NUL bytes, at the first of which
                          // the literal would otherwise end.
                          return std::string("\x7F"
                                             "ELF\x02\x01\x01\0\0\0",
                                             10);
                      },
                      "rivi 1"},
        MalformedCase{"EmptyFile", [](const std::string&) { return std::string(); },
                      "tiedosto päättyy kesken"},
        MalformedCase{"TruncatedAfterARecord",
                      [](const std::string& v) { return v.substr(0, v.find("0,.5,2,0")); },
                      "tiedosto päättyy kesken (rivi 8 puuttuu)"},
        MalformedCase{"TruncatedInsideAText",
                      [](const std::string& v) { return v.substr(0, v.find("asuintilat")); },
                      "rivi 10: teksti jää ilman loppulainausmerkkiä"},
        MalformedCase{"TruncatedInsideARecord",
                      [](const std::string& v) { return v.substr(0, v.find(",1\r\n")); },
                      "rivi 2: kenttiä on 4, odotettiin 5"},
        MalformedCase{"TextWhereANumberBelongs",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "6000,yksi,0"); },
                      "rivi 3: kenttä 2 \"yksi\" ei ole luku"},
        MalformedCase{"FractionalCount",
                      [](const std::string& v) { return ReplaceRecord(v, 6, "0.5,1"); },
                      "ei ole kokonaisluku"},
        MalformedCase{
            "QuotedNumber",
            [](const std::string& v) { return ReplaceRecord(v, 1, "\"1.15\",1.5,0,0,1"); },
            "ei ole luku"},
        MalformedCase{"ExtraRecordAtTheEnd", [](const std::string& v) { return v + "1,2,3\r\n"; },
                      "ylimääräisiä rivejä"},
        MalformedCase{"StiffnessBeyondSinglePrecision",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "6000,1e39,0"); },
                      "rivi 3: kenttä 2 \"1e39\" on liian suuri"},
        MalformedCase{"CantileverStiffnessBeyondSinglePrecision",
                      [](const std::string& v) { return ReplaceRecord(v, 3, "1,-3.5e38"); },
                      "rivi 4: kenttä 2 \"-3.5e38\" on liian suuri"},
        MalformedCase{"KcrBeyondSinglePrecision",
                      [](const std::string& v) {
                          // kcr is field 5 of record 10; 1e300 fits a double but not a float.
                          return ReplaceRecord(v, 9,
                                               "100,0,\"Luokka A:asuintilat\",\"lumikuorma sk<2.75 "
                                               "kN/m2\",1e300,\"Eurokoodi\"");
                      },
                      "rivi 10: kenttä 5 \"1e300\" on liian suuri"},
        // Well-formed but impossible beams.
        MalformedCase{"SpanOfTheReproducer",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "1e18,1,0"); },
                      "rivi 3: kentän 1 pituus 1E+18 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        MalformedCase{"SpanJustPastTheBound",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "100001,1,0"); },
                      "rivi 3: kentän 1 pituus 100001 mm ylittää"},
        MalformedCase{"NegativeSpanPastTheBound",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "-3.4e38,1,0"); },
                      "rivi 3: kentän 1 pituus -3.4E+38 mm ylittää"},
        MalformedCase{"LeftCantileverPastTheBound",
                      [](const std::string& v) { return ReplaceRecord(v, 4, "1,3.5e38,0"); },
                      "rivi 5: vasemman ulokkeen pituus 3.5E+38 mm ylittää"},
        MalformedCase{"RightCantileverPastTheBound",
                      [](const std::string& v) { return ReplaceRecord(v, 4, "1,0,200000"); },
                      "rivi 5: oikean ulokkeen pituus 200000 mm ylittää"},
        MalformedCase{"NegativeGammaG",
                      [](const std::string& v) { return ReplaceRecord(v, 1, "-1.15,1.5,0,0,1"); },
                      "rivi 2: pysyvän kuorman osavarmuuskerroin ei voi olla negatiivinen (-1.15)"},
        MalformedCase{"NegativeGammaQ",
                      [](const std::string& v) { return ReplaceRecord(v, 1, "1.15,-1.5,0,0,1"); },
                      "rivi 2: muuttuvan kuorman osavarmuuskerroin ei voi olla negatiivinen (-1.5)"},
        MalformedCase{
            "NegativeLoadWidth",
            [](const std::string& v) { return ReplaceRecord(v, 0, "\"B\",\"M\",-600,2,2,0,6000"); },
            "rivi 1: kuormitusleveys ei voi olla negatiivinen (-600 mm)"},
        MalformedCase{"NegativeSpanStiffness",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "6000,-3,0"); },
                      "rivi 3: kentän 1 jäykkyys ei voi olla negatiivinen (-3)"},
        MalformedCase{"NegativeCantileverStiffness",
                      [](const std::string& v) { return ReplaceRecord(v, 3, "1,-3"); },
                      "rivi 4: oikean ulokkeen jäykkyys ei voi olla negatiivinen (-3)"},
        MalformedCase{"DistributedRowsInDecreasingX",
                      [](const std::string& v) {
                          // Rows 1 and 2 are swapped, so 9000 mm comes before 0 mm.
                          return ReplaceRecord(ReplaceRecord(v, 7, "9000,.5,2,0"), 8, "0,.5,2,0");
                      },
                      "rivi 9: jatkuvan kuorman rivin 2 x = 0 mm on pienempi kuin edellisen rivin x = "
                      "9000 mm"},
        MalformedCase{"BlankRowBetweenLoadedRows",
                      [](const std::string& v) {
                          // Four rows at 0, 6000, an all-zero row and 3000. The zero row is
                          // checked like any other, so its x of 0 after 6000 is refused.
                          return ReplaceRecord(ReplaceRecord(v, 5, "4,3.5,0,2"), 8,
                                               "6000,.5,2,0\r\n0,0,0,0\r\n3000,.5,2,0");
                      },
                      "rivi 10: jatkuvan kuorman rivin 3 x = 0 mm on pienempi kuin edellisen rivin x = "
                      "6000 mm"},
        // A refusal quotes a short, escaped part of the field.
        MalformedCase{"HugeFieldIsQuotedShort",
                      [](const std::string& v) {
                          // A field of 150000 digits followed by an x; the message quotes only its
                          // start and an ellipsis.
                          return ReplaceRecord(v, 2, "6000," + std::string(150000, '7') + "x,0");
                      },
                      "rivi 3: kenttä 2 \"7777777777777777777777777777777777777777…\" ei ole luku"},
        // Only one Ctrl-Z as the very last byte ends a DOS file; one
        // anywhere else is a byte of a record.
        MalformedCase{"CtrlZBeforeTheLastRecord",
                      [](const std::string& v) { return ReplaceRecord(v, 8, "6000,.5,2,0\x1A"); },
                      "rivi 9: kenttä 4 \"0\\x1A\" ei ole luku"},
        MalformedCase{"TwoCtrlZAtTheEnd", [](const std::string& v) { return v + "\r\n\x1A\x1A"; },
                      "ylimääräisiä rivejä"},
        // A lone CR in a file that ends its lines with LF is a byte of a record.
        MalformedCase{"LoneCrInAFileOfCrLf",
                      [](const std::string& v) { return ReplaceRecord(v, 2, "6000,1\r0,0"); },
                      "rivi 3: kenttä 2 \"1\\r0\" ei ole luku"},
        MalformedCase{"ControlBytesAreEscaped",
                      [](const std::string& v) {
                          // The length of 14 keeps the NUL byte; the message shows ESC, NUL and CR
                          // escaped.
                          return ReplaceRecord(v, 2, std::string("6000,1\x1B[2J\0\r,0", 14));
                      },
                      "rivi 3: kenttä 2 \"1\\x1B[2J\\x00\\r\" ei ole luku"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Values at the bounds of the rules are a beam: the longest span and
/// cantilevers, zero factors, width and stiffness (read as the defaults),
/// a step in the distributed load (two rows at one x).
TEST(ProjectFileReadTest, ValuesAtTheBoundsAreRead) {
    TempDir dir;
    std::string bytes = SessionBytes(OneSpanSession());
    // A load width of 0 and a total length of 300000 mm.
    bytes = ReplaceRecord(bytes, 0, "\"B\",\"M\",0,2,2,0,300000");
    // Zero factors, no fixity, one span.
    bytes = ReplaceRecord(bytes, 1, "0,0,0,0,1");
    // 100000 mm, the bound itself, is read; 100001 is refused, and so is −3.4e38 by its size,
    // while the right cantilever's −100000 below is read.
    bytes = ReplaceRecord(bytes, 2, "100000,0,0");
    // Zero stiffnesses for both cantilevers, read as 1 like the zero span stiffness above.
    bytes = ReplaceRecord(bytes, 3, "0,0");
    bytes = ReplaceRecord(bytes, 4, "1,100000,-100000");
    bytes = ReplaceRecord(bytes, 7, "0,.5,2,0");
    bytes = ReplaceRecord(bytes, 8, "0,.5,2,0");
    const std::string path = (dir / "bounds.RKS").string();
    WriteBytes(path, bytes);
    Session s;
    const FileError error = OpenProject(s, path);
    ASSERT_FALSE(error.has_value()) << *error;
    EXPECT_EQ(s.model.memberLengths[1], 100000);
    EXPECT_EQ(s.model.leftCantilever, 100000);
    EXPECT_EQ(s.model.loadWidth, 1000);
    for (const float k : s.model.memberStiffness) EXPECT_EQ(k, 1.0f);
}

// The calculation applies the moving and the fixed share of qk2 both; read
// as stored they could load more or less qk2 than the tables hold.
struct Qk2SharesCase {
    const char* name;
    const char* stored; // qk2MovingPercent,qk2FixedPercent as in the file
    int moving;
    int fixed;
};

class ProjectQk2SharesTest : public ::testing::TestWithParam<Qk2SharesCase> {};

TEST_P(ProjectQk2SharesTest, MovingShareIsTheRestOfTheFixedShare) {
    TempDir dir;
    const std::string path = (dir / "b.RKS").string();
    // Record 10 with its shares replaced. The fixed share is held to 0 to 100 and the moving share
    // is 100 minus it, so 100,30 gives 70,30, 0,0 gives 100,0, −50,150 gives 0,100 and 100,−20
    // gives 100,0.
    WriteBytes(path, ReplaceRecord(SessionBytes(OneSpanSession()), 9,
                                   std::string(GetParam().stored) +
                                       ",\"Luokka A:asuintilat\",\"lumikuorma sk<2.75 kN/m2\","
                                       ".67,\"Eurokoodi\""));
    Session s;
    const FileError error = OpenProject(s, path);
    ASSERT_FALSE(error.has_value()) << *error;
    EXPECT_EQ(s.model.qk2MovingPercent, GetParam().moving);
    EXPECT_EQ(s.model.qk2FixedPercent, GetParam().fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectQk2SharesTest,
    ::testing::Values(Qk2SharesCase{"Consistent", "70,30", 70, 30},
                      Qk2SharesCase{"SharesAbove100", "100,30", 70, 30},
                      Qk2SharesCase{"NeverSet", "0,0", 100, 0},
                      Qk2SharesCase{"FixedAbove100", "-50,150", 0, 100},
                      Qk2SharesCase{"FixedNegative", "100,-20", 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFileOpenTest, MissingFileGivesTheSystemsTextAndKeepsTheModel) {
    TempDir dir;
    Session s = OneSpanSession();
    const Session before = s;
    const std::string path = (dir / "puuttuu.RKS").string();
    const FileError error = OpenProject(s, path);
    ASSERT_TRUE(error.has_value());
    // A file that can't be opened gets the open prefix, and the message ends with the system's
    // text for the errno.
    EXPECT_EQ(*error, "Tiedostoa ei voitu avata: " + path + ": " + std::strerror(ENOENT));
    ExpectIdenticalModel(s.model, before.model);
}

TEST(ProjectFileOpenTest, ADirectoryIsNotReadAsAFile) {
    TempDir dir;
    fs::create_directory(dir / "kansio.RKS");
    Session s = OneSpanSession();
    const Session before = s;
    // A folder with the project's name must not be read; the test checks only that the open fails
    // and the model stays.
    const FileError error = OpenProject(s, (dir / "kansio.RKS").string());
    ASSERT_TRUE(error.has_value());
    ExpectIdenticalModel(s.model, before.model);
}

// ---------------------------------------------------------------------------
// Saving never destroys the previous file.

TEST(ProjectFileSaveTest, ReplacesAnExistingFileAndLeavesNoTemporary) {
    TempDir dir;
    WriteBytes(dir / "b.RKS", "old contents");
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(Lines(ReadBytes(dir / "b.RKS"))[1], "1.15,1.5,0,0,1");
    // One entry is left: the replaced file, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

/// Everything under `root`: each file's path (relative, with "/") and
/// contents, each folder's path with "<kansio>".
std::map<std::string, std::string> TreeOf(const fs::path& root) {
    std::map<std::string, std::string> tree;
    // The map's paths are relative and use '/', so two trees compare as maps.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        tree[fs::relative(entry.path(), root).generic_string()] =
            entry.is_directory() ? "<kansio>" : ReadBytes(entry.path());
    return tree;
}

/// A save that no rights can make succeed (so these run as root, too).
struct RefusedSaveCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path under the folder, contents
    std::vector<std::string> folders;                        // made before the files
    std::string target;
    int error;  // whose system text ends the message
};

// Lets gtest print a case by its name.
void PrintTo(const RefusedSaveCase& c, std::ostream* out) { *out << c.name; }

class ProjectRefusedSaveTest : public ::testing::TestWithParam<RefusedSaveCase> {};

TEST_P(ProjectRefusedSaveTest, FailsWithTheSystemsTextAndLosesNothing) {
    const RefusedSaveCase& c = GetParam();
    TempDir dir;
    // Folders first, so that files inside them can be written.
    for (const std::string& folder : c.folders)
        fs::create_directories(dir / folder);
    for (const auto& [path, contents] : c.files)
        WriteBytes(dir / path, contents);
    const auto before = TreeOf(dir.path());
    const std::string target = (dir / c.target).string();

    const FileError error = SaveProject(OneSpanSession(), target);
    ASSERT_TRUE(error.has_value());
    // The save prefix, the target as given, and then the system's text for the case's errno.
    EXPECT_EQ(*error, "Tiedostoa ei voitu tallentaa: " + target + ": " + std::strerror(c.error));
    EXPECT_EQ(TreeOf(dir.path()), before);  // nothing replaced, removed or left behind
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectRefusedSaveTest,
    ::testing::Values(
        RefusedSaveCase{"ParentIsAFile", {{"muistio.txt", "keep"}}, {}, "muistio.txt/b.RKS", ENOTDIR},
        RefusedSaveCase{"GrandparentIsAFile", {{"muistio.txt", "keep"}}, {}, "muistio.txt/kansio/b.RKS",
                        ENOTDIR},
        RefusedSaveCase{"TargetIsAFolderWithFiles",
                        {{"b.RKS/inside.txt", "keep"}, {"b.RKS/vanhat/a.RKS", "old project"}},
                        {"b.RKS/vanhat"},
                        "b.RKS",
                        EISDIR},
        RefusedSaveCase{"TargetIsAnEmptyFolder", {{"a.RKS", "another project"}}, {"b.RKS"}, "b.RKS", EISDIR}),
    [](const auto& info) { return std::string(info.param.name); });

/// Only without root's rights: a file marked read-only is refused, although
/// replacing it by a rename would succeed.
TEST(ProjectFileSaveTest, ReadOnlyFileIsNotReplaced) {
    TempDir dir;
    const fs::path target = dir / "b.RKS";
    WriteBytes(target, "old contents");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A process whose rights ignore the read-only mark, such as root, could write the file, so the
    // test is skipped there.
    if (::access(target.c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    const FileError error = SaveProject(OneSpanSession(), target.string());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Tiedostoa ei voitu tallentaa: " + target.string() + ": " +
                          std::strerror(EACCES));
    // The old contents stay and nothing else appears in the folder.
    EXPECT_EQ(ReadBytes(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// ---------------------------------------------------------------------------
// Saving writes the project and nothing else: not through a stray link, not
// over a name that someone else uses, not over a device or a FIFO.

bool IsLink(const fs::path& path) { return fs::is_symlink(fs::symlink_status(path)); }

std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

/// The second line of a file, where a project keeps its factors; empty
/// when the file has no second line.
std::string SecondLine(const fs::path& path) {
    const std::vector<std::string> lines = Lines(ReadBytes(path));
    return lines.size() > 1 ? lines[1] : std::string();
}

const std::string kSavedRecord = "1.15,1.5,0,0,1";  // the factors of OneSpanSession

TEST(ProjectFileSaveTest, AFileNamedAsTheOldTemporaryIsLeftAlone) {
    TempDir dir;
    // A file that already has that name belongs to someone else: the save must neither use nor
    // remove it, so two entries remain.
    WriteBytes(dir / "b.RKS.rakso8-tmp", "someone else's notes");
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(ReadBytes(dir / "b.RKS.rakso8-tmp"), "someone else's notes");
    EXPECT_EQ(SecondLine(dir / "b.RKS"), kSavedRecord);
    EXPECT_EQ(EntryCount(dir.path()), 2u);
}

TEST(ProjectFileSaveTest, ALinkWhereTheTemporaryMightGoIsNotFollowed) {
    TempDir dir;
    fs::create_directory(dir / "muualla");
    WriteBytes(dir / "muualla/tärkeä.txt", "keep");
    // A link at that name points out of the folder, and writing through it would change
    // tärkeä.txt.
    fs::create_symlink(dir / "muualla/tärkeä.txt", dir / "b.RKS.rakso8-tmp");
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(ReadBytes(dir / "muualla/tärkeä.txt"), "keep");
    // b.RKS becomes a regular file, not the link.
    EXPECT_FALSE(IsLink(dir / "b.RKS"));
    EXPECT_EQ(SecondLine(dir / "b.RKS"), kSavedRecord);
}

TEST(ProjectFileSaveTest, ALinkedProjectIsSavedIntoTheFileItNames) {
    TempDir dir;
    fs::create_directory(dir / "arkisto");
    WriteBytes(dir / "arkisto/palkki.RKS", "old contents");
    // A relative link, resolved from the link's own folder.
    fs::create_symlink("arkisto/palkki.RKS", dir / "palkki.RKS");
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "palkki.RKS").string()).has_value());
    EXPECT_TRUE(IsLink(dir / "palkki.RKS"));
    EXPECT_EQ(SecondLine(dir / "arkisto/palkki.RKS"), kSavedRecord);
    // The link stays and the file it names holds the project; arkisto has a single entry, so no
    // temporary is left there.
    EXPECT_EQ(EntryCount(dir / "arkisto"), 1u);
}

TEST(ProjectFileSaveTest, ALinkToAFileNotYetMadeMakesThatFile) {
    TempDir dir;
    fs::create_directory(dir / "arkisto");
    // The link names a file that doesn't exist yet; saving creates it in arkisto and keeps the
    // link.
    fs::create_symlink("arkisto/uusi.RKS", dir / "uusi.RKS");
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "uusi.RKS").string()).has_value());
    EXPECT_TRUE(IsLink(dir / "uusi.RKS"));
    EXPECT_EQ(SecondLine(dir / "arkisto/uusi.RKS"), kSavedRecord);
}

TEST(ProjectFileSaveTest, KeepsThePermissionsOfTheOldFile) {
    TempDir dir;
    WriteBytes(dir / "b.RKS", "old contents");
    // 0640; the replaced file keeps these rights rather than getting a new file's rights.
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dir / "b.RKS", shared);
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(fs::status(dir / "b.RKS").permissions(), shared);
}

TEST(ProjectFileSaveTest, ANewFileGetsTheUsualPermissions) {
    TempDir dir;
    // With umask 022 a new file comes out as 0644; the old mask is put back at once so other tests
    // don't inherit 022.
    const mode_t mask = ::umask(022);
    const FileError error = SaveProject(OneSpanSession(), (dir / "b.RKS").string());
    ::umask(mask);
    ASSERT_FALSE(error.has_value());
    const auto expected = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                          fs::perms::others_read;
    EXPECT_EQ(fs::status(dir / "b.RKS").permissions(), expected);
}

/// Only root may give a file to another user, and only root's save could
/// take it away from its owner.
TEST(ProjectFileSaveTest, RootSavingAnotherUsersFileLeavesItTheirs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    TempDir dir;
    WriteBytes(dir / "b.RKS", "old contents");
    // Ids that are not the test's own; the saved file must still carry them.
    ASSERT_EQ(::chown((dir / "b.RKS").c_str(), 4321, 4322), 0);
    ASSERT_FALSE(SaveProject(OneSpanSession(), (dir / "b.RKS").string()).has_value());
    struct stat info {};
    ASSERT_EQ(::stat((dir / "b.RKS").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
}

TEST(ProjectFileSaveTest, AFullDiskKeepsTheOldFileWholeAndLeavesNothing) {
    TempDir dir;
    const std::string old(30, 'x');
    WriteBytes(dir / "b.RKS", old);
    FileError error;
    {
        // A file-size limit of 60 bytes makes the write fail with EFBIG; the block ends the
        // limit's lifetime before the checks below.
        const test::FileSizeLimit full(60);  // a project file is longer
        error = SaveProject(OneSpanSession(), (dir / "b.RKS").string());
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Tiedostoa ei voitu tallentaa: " + (dir / "b.RKS").string() + ": " + std::strerror(EFBIG));
    // The 30-byte old file stays whole, and no partly written temporary remains.
    EXPECT_EQ(ReadBytes(dir / "b.RKS"), old);
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(ProjectFileSaveTest, AFifoIsNotReplaced) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "putki.RKS").c_str(), 0600), 0);
    // A FIFO is not a regular file: the save refuses it with its own text instead of an errno, and
    // the FIFO stays.
    const FileError error = SaveProject(OneSpanSession(), (dir / "putki.RKS").string());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Tiedostoa ei voitu tallentaa: " + (dir / "putki.RKS").string() +
                          ": ei ole tavallinen tiedosto");
    EXPECT_TRUE(fs::is_fifo(dir / "putki.RKS"));
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(ProjectFileSaveTest, LinksInALoopAreNotReplaced) {
    TempDir dir;
    fs::create_symlink("b.RKS", dir / "a.RKS");
    fs::create_symlink("a.RKS", dir / "b.RKS");
    // a.RKS and b.RKS point at each other, so no file can be reached; both links stay and nothing
    // is added.
    const FileError error = SaveProject(OneSpanSession(), (dir / "a.RKS").string());
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(IsLink(dir / "a.RKS"));
    EXPECT_TRUE(IsLink(dir / "b.RKS"));
    EXPECT_EQ(EntryCount(dir.path()), 2u);
}

/// Opening a FIFO for reading waits for a writer; a program that does so
/// hangs. The guard unblocks a hung open so the test fails instead.
TEST(ProjectFileOpenTest, AFifoIsRefusedWithoutWaiting) {
    TempDir dir;
    const fs::path fifo = dir / "putki.RKS";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Session s = OneSpanSession();
    const Session before = s;
    // OpenProject runs on a thread of its own, so that a blocking open can be timed.
    auto opened = std::async(std::launch::async, [&] { return OpenProject(s, fifo.string()); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // The future of std::async waits for its task when it is destroyed, so a hung open would
        // hang the test too; opening the FIFO for writing lets the open go on.
        std::ofstream writer(fifo);  // lets the blocked open go on
        writer.close();
        FAIL() << "opening a FIFO waited for a writer";
    }
    const FileError error = opened.get();
    ASSERT_TRUE(error.has_value());
    // Refused before any reading, with the open prefix.
    EXPECT_EQ(*error, "Tiedostoa ei voitu avata: " + fifo.string() + ": ei ole tavallinen tiedosto");
    ExpectIdenticalModel(s.model, before.model);
}

// ---------------------------------------------------------------------------
// The example project files.

struct ExampleCounts {
    int spanCount;
    int pointCount;
    int pointLoadCount;
    DesignCode designCode;
};

TEST(ProjectExamplesTest, EveryExampleReadsWithConsistentGeometry) {
    // Each example's counts and code. Every .RKS file in the folder must have an entry here, and
    // every entry must be met.
    const std::map<std::string, ExampleCounts> expected{
        {"floor-joist.RKS", {1, 2, 0, DesignCode::Eurocode}},
        {"three-span-snow.RKS", {3, 2, 0, DesignCode::Eurocode}},
        {"two-span-point-loads.RKS", {2, 2, 3, DesignCode::Eurocode}},
        {"sall-beam.RKS", {2, 2, 1, DesignCode::PermissibleStress}},
        {"raja-beam.RKS", {1, 2, 1, DesignCode::LimitState}},
        {"two-cantilevers.RKS", {0, 2, 2, DesignCode::Eurocode}},
    };
    const fs::path examples = fs::path(RAKSO8_SOURCE_DIR) / "examples";
    std::size_t seen = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".RKS")
            continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        Session s;
        const FileError error = OpenProject(s, entry.path().string());
        ASSERT_FALSE(error.has_value()) << *error;
        const BeamModel& m = s.model;

        const auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << "an example without expected counts";
        ++seen;
        EXPECT_EQ(m.spanCount, it->second.spanCount);
        EXPECT_EQ(m.pointCount, it->second.pointCount);
        EXPECT_EQ(m.pointLoadCount, it->second.pointLoadCount);
        EXPECT_EQ(m.designCode, it->second.designCode);
        // The stored code agrees with the code that the factors select.
        EXPECT_EQ(m.designCode, DesignCodeFromFactors(m.gammaG, m.gammaQ));
        EXPECT_FALSE(CategoryRefusal(m).has_value());
        EXPECT_TRUE(FindQk1Category(m.qk1Category).has_value());
        EXPECT_TRUE(FindQk2Category(m.qk2Category).has_value());

        // Geometry as the spans window leaves it.
        EXPECT_EQ(m.supportCount, m.spanCount + 1);
        // Support 1 stands at the left cantilever's end, and each next support at the running sum
        // of the span lengths.
        EXPECT_DOUBLE_EQ(m.supportPositions[1], m.leftCantilever);
        double x = m.leftCantilever;
        for (int i = 1; i <= m.spanCount; ++i) {
            x += m.memberLengths[i];
            EXPECT_DOUBLE_EQ(m.supportPositions[i + 1], x);
        }
        EXPECT_DOUBLE_EQ(m.totalLength, x + m.rightCantilever);
        // A beam with a cantilever has both ends pinned.
        if (m.leftCantilever > 0 || m.rightCantilever > 0) {
            EXPECT_EQ(m.startFixed, 0);
            EXPECT_EQ(m.endFixed, 0);
        }

        // Distributed loads from the left end to the right end, points on the beam.
        ASSERT_GE(m.pointCount, 2);
        EXPECT_DOUBLE_EQ(m.distributedLoads[1].x, 0);
        EXPECT_DOUBLE_EQ(m.distributedLoads[static_cast<std::size_t>(m.pointCount)].x,
                         m.totalLength);
        for (int i = 1; i <= m.pointLoadCount; ++i) {
            EXPECT_GE(m.pointLoads[static_cast<std::size_t>(i)].x, 0);
            EXPECT_LE(m.pointLoads[static_cast<std::size_t>(i)].x, m.totalLength);
        }
    }
    // Every expected example was found.
    EXPECT_EQ(seen, expected.size());
}

// ---------------------------------------------------------------------------
// Hostile edits of the example files.

/// Start and end of every field of `bytes` (quoted texts included).
std::vector<std::pair<std::size_t, std::size_t>> FieldSpans(const std::string& bytes) {
    // A '"' toggles the quoted state, and commas and line ends split fields only outside quotes.
    // One step past the end reads a '\n' to close the last field, and empty spans between
    // delimiters are skipped, so empty cells are never replaced. For "a,b",1 followed by CR LF,
    // the spans are [0, 5) and [6, 7), the quotes included.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const char c = i < bytes.size() ? bytes[i] : '\n';
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == ',' || c == '\r' || c == '\n')) {
            if (i > start)
                spans.emplace_back(start, i);
            start = i + 1;
        }
    }
    return spans;
}

/// A file is either refused, naming the file and leaving the session as it
/// was, or read so that what is saved from it reads back to the same bytes.
void ExpectReadOrRefusedCleanly(const TempDir& dir, const std::string& bytes) {
    const std::string path = (dir / "hostile.RKS").string();
    WriteBytes(path, bytes);
    Session s = OneSpanSession();
    const FileError error = OpenProject(s, path);
    if (error) {
        // rfind from 0 matches only at the start, so the message must begin with the read prefix
        // and the path.
        EXPECT_EQ(error->rfind("Tiedostoa ei voitu lukea: " + path + ": ", 0), 0u) << *error;
        // Refused: the one-span session's values are still there.
        EXPECT_EQ(s.model.beamId, "B1");
        EXPECT_EQ(s.model.spanCount, 1);
        EXPECT_EQ(s.model.pointCount, 2);
        EXPECT_EQ(s.results.stationCount, 14);
        return;
    }
    // Read: the counts are within their tables, the qk2 shares add up to 100 and every stiffness
    // is finite.
    EXPECT_LE(s.model.spanCount, kMaxSpans);
    EXPECT_LE(s.model.pointCount, kMaxDistributedRows);
    EXPECT_LE(s.model.pointLoadCount, kMaxPointLoads);
    EXPECT_EQ(s.model.qk2MovingPercent + s.model.qk2FixedPercent, 100);
    for (const float k : s.model.memberStiffness)
        EXPECT_TRUE(std::isfinite(k));
    // Saving, reading and saving again must give the same bytes twice, whatever the hostile file
    // held.
    ASSERT_FALSE(SaveProject(s, (dir / "a.RKS").string()).has_value());
    Session again;
    const FileError second = OpenProject(again, (dir / "a.RKS").string());
    ASSERT_FALSE(second.has_value()) << *second;
    ASSERT_FALSE(SaveProject(again, (dir / "b.RKS").string()).has_value());
    EXPECT_EQ(ReadBytes(dir / "a.RKS"), ReadBytes(dir / "b.RKS"));
}

TEST(ProjectHostileFilesTest, EveryFieldReplacedIsReadOrRefusedCleanly) {
    // Empty, negative, past the span and table limits, past float and double range, one past the
    // largest 32-bit int, a fraction, a quoted text, a lone quote, an extra field, a NUL byte and
    // non-ASCII bytes.
    const std::vector<std::string> values{"",     "-1",    "9",          "101",  "1e39",
                                          "-1e308", "1e400", "2147483648", "0.5",  "\"x\"",
                                          "\"",     "1,2",   std::string(1, '\0'), "\xE4\xC3"};
    TempDir dir;
    const fs::path examples = fs::path(RAKSO8_SOURCE_DIR) / "examples";
    // Spans with a cantilever, point loads, and a beam without spans.
    for (const char* name : {"three-span-snow.RKS", "two-span-point-loads.RKS",
                             "two-cantilevers.RKS"}) {
        const std::string valid = ReadBytes(examples / name);
        ASSERT_FALSE(valid.empty()) << name;
        // Every field of each example, quoted texts included, is replaced by every value in turn.
        for (const auto& [start, end] : FieldSpans(valid))
            for (const std::string& value : values) {
                std::string bytes = valid;
                bytes.replace(start, end - start, value);
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(start) + ": " + value);
                ExpectReadOrRefusedCleanly(dir, bytes);
            }
    }
}

TEST(ProjectHostileFilesTest, EveryTruncationIsReadOrRefusedCleanly) {
    TempDir dir;
    const std::string valid = SessionBytes(FullTablesSession());
    // Cuts the full-table file at every seventh length from 0, the empty file included.
    for (std::size_t size = 0; size < valid.size(); size += 7) {
        SCOPED_TRACE("first " + std::to_string(size) + " bytes");
        ExpectReadOrRefusedCleanly(dir, valid.substr(0, size));
    }
}

} // namespace
} // namespace rakso8
