#include "project/ProjectFile.h"

#include "design/DesignChoices.h"
#include "files/SafeFile.h"

#include "model/InputRules.h"
#include "model/LoadTable.h"
#include "model/LoadCategories.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace rakso8 {

namespace {

// ---------------------------------------------------------------------------
// Character encodings. The file holds texts as Windows-1252 single bytes;
// the model holds them as UTF-8.

// Unicode code points of the Windows-1252 bytes 0x80..0x9F; 0 where the code
// page defines no character.
constexpr std::array<char32_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// Decodes one UTF-8 sequence at `pos`; advances `pos`. Returns false (and
/// leaves `pos`) on a malformed, overlong or surrogate sequence.
bool DecodeUtf8(std::string_view s, std::size_t& pos, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    int length = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        c = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (pos + static_cast<std::size_t>(length) > s.size())
        return false;
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    pos += static_cast<std::size_t>(length);
    return true;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < s.size())
        if (!DecodeUtf8(s, pos, c))
            return false;
    return true;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0)
            c = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : U'?';
        AppendUtf8(out, c);
    }
    return out;
}

/// Windows-1252 bytes of a UTF-8 text; a character the code page lacks (or
/// a malformed byte) becomes "?".
std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        if (!DecodeUtf8(text, pos, c)) {
            out += '?';
            ++pos;
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char byte = '?';
        for (std::size_t k = 0; k < kCp1252High.size(); ++k)
            if (kCp1252High[k] == c)
                byte = static_cast<char>(0x80 + k);
        out += byte;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Writing.

/// The shortest decimal text without a leading zero: 0.67 → ".67",
/// −0.5 → "-.5", 1E-07 stays.
std::string WithoutLeadingZero(std::string text) {
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

class RecordWriter {
public:
    /// A text in double quotes. The format has no escape: a double quote
    /// would end the text early and a line break would split the record, so
    /// they are written as "'" and a blank.
    RecordWriter& text(const std::string& utf8) {
        std::string bytes = Utf8ToCp1252(utf8);
        for (char& c : bytes) {
            if (c == '"')
                c = '\'';
            if (c == '\r' || c == '\n')
                c = ' ';
        }
        return field('"' + bytes + '"');
    }
    RecordWriter& real(double v) { return field(WithoutLeadingZero(ShortestDecimal(v))); }
    RecordWriter& real(float v) { return field(WithoutLeadingZero(ShortestDecimal(v))); }
    RecordWriter& whole(int v) { return field(std::to_string(v)); }
    void end() {
        out_ += "\r\n";
        first_ = true;
    }
    const std::string& bytes() const { return out_; }

private:
    RecordWriter& field(const std::string& f) {
        if (!first_)
            out_ += ',';
        out_ += f;
        first_ = false;
        return *this;
    }
    std::string out_;
    bool first_ = true;
};

int Clamp(int value, int max) {
    return value < 0 ? 0 : (value > max ? max : value);
}

/// The file's bytes for a model. Counts are held to the tables, so that no
/// row past a table is ever read and the file always reads back.
std::string ProjectBytes(const BeamModel& m, const CalculationResults& r, const EditorRows& editorRows) {
    const int spans = Clamp(m.spanCount, kMaxSpans);
    const int rows = Clamp(m.pointCount, kMaxDistributedRows);
    const int pointLoads = Clamp(m.pointLoadCount, kMaxPointLoads);
    const int supports = spans + 1;
    RecordWriter w;
    w.text(m.beamId)
        .text(m.designerName)
        .real(m.loadWidth)
        .whole(supports)
        .whole(supports)
        .whole(std::max(r.stationCount, 0))
        .real(m.totalLength)
        .end();
    w.real(m.gammaG).real(m.gammaQ).whole(m.startFixed).whole(m.endFixed).whole(spans).end();
    for (int i = 1; i <= spans; ++i)
        w.real(m.memberLengths[i]).real(m.memberStiffness[i]).real(m.supportPositions[i]).end();
    w.real(m.memberStiffness[kLeftCantilever]).real(m.memberStiffness[kRightCantilever]).end();
    w.whole(Clamp(r.solvedSpanCount, kMaxSpans))
        .real(m.leftCantilever)
        .real(m.rightCantilever)
        .end();
    w.whole(rows).real(LoadScaleOf(m)).whole(0).whole(editorRows.currentPoint).end();
    w.whole(pointLoads).whole(editorRows.currentPointLoad).end();
    for (int i = 1; i <= rows; ++i) {
        const DistributedLoadRow& row = m.distributedLoads[static_cast<std::size_t>(i)];
        w.real(row.x).real(row.gk).real(row.qk1).real(row.qk2).end();
    }
    for (int i = 1; i <= pointLoads; ++i) {
        const PointLoadRow& row = m.pointLoads[static_cast<std::size_t>(i)];
        w.real(row.x).real(row.Gk).real(row.Qk1).real(row.Qk2).end();
    }
    w.whole(m.qk2MovingPercent)
        .whole(m.qk2FixedPercent)
        .text(m.qk1Category)
        .text(m.qk2Category)
        .real(m.kcr)
        .text(DesignCodeText(m.designCode))
        .end();
    return w.bytes();
}


// ---------------------------------------------------------------------------
// Reading.

/// A file larger than this is not a project file (the largest model is a
/// few kilobytes); refusing it keeps a wrong pick from filling the memory.
constexpr long kMaxFileBytes = 1 << 20;

/// A fault in the file's layout; the message is the Finnish detail.
struct FormatError {
    std::string message;
};

struct Field {
    bool quoted = false;
    std::string text; // raw bytes: between the quotes, or trimmed
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string LineLabel(int line) {
    return "rivi " + std::to_string(line) + ": ";
}

/// Splits one record into its fields: commas separate, a text in double
/// quotes may hold commas, blanks around a field are ignored.
std::vector<Field> SplitRecord(std::string_view line, int lineNumber) {
    std::vector<Field> fields;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        Field field;
        std::size_t end = 0;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos)
                throw FormatError{LineLabel(lineNumber) + "teksti jää ilman loppulainausmerkkiä"};
            field.quoted = true;
            field.text = std::string(line.substr(pos + 1, close - pos - 1));
            end = line.find(',', close + 1);
            if (!Trim(line.substr(close + 1,
                                  end == std::string_view::npos ? line.npos : end - close - 1))
                     .empty())
                throw FormatError{LineLabel(lineNumber) +
                                  "tekstin perässä on ylimääräisiä merkkejä"};
        } else {
            end = line.find(',', pos);
            field.text =
                std::string(Trim(line.substr(pos, end == line.npos ? line.npos : end - pos)));
        }
        fields.push_back(std::move(field));
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    return fields;
}

class RecordReader {
public:
    RecordReader(std::string_view bytes, bool utf8) : utf8_(utf8) {
        // DOS copy and old editors end a file with one Ctrl-Z.
        if (!bytes.empty() && bytes.back() == '\x1A')
            bytes.remove_suffix(1);
        // A file of the old Mac ends its lines with CR alone; in a file with
        // LF a lone CR is a byte of its record, and refused as such.
        const char lineEnd = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            std::size_t end = bytes.find(lineEnd, pos);
            if (end == std::string_view::npos)
                end = bytes.size();
            std::string_view line = bytes.substr(pos, end - pos);
            if (lineEnd == '\n' && !line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines_.push_back(line);
            pos = end + 1;
        }
        while (!lines_.empty() && Trim(lines_.back()).empty())
            lines_.pop_back();
    }

    /// Starts the next record, which must have exactly `count` fields.
    void next(std::size_t count) {
        if (line_ >= lines_.size())
            throw FormatError{"tiedosto päättyy kesken (rivi " + std::to_string(line_ + 1) +
                              " puuttuu)"};
        fields_ = SplitRecord(lines_[line_], lineNumber() + 1);
        ++line_;
        field_ = 0;
        if (fields_.size() != count)
            throw FormatError{LineLabel(lineNumber()) + "kenttiä on " +
                              std::to_string(fields_.size()) + ", odotettiin " +
                              std::to_string(count)};
    }

    std::string text() {
        const Field& f = take();
        return utf8_ ? f.text : Cp1252ToUtf8(f.text);
    }

    /// A number; an empty field reads as 0, a leading zero is optional.
    double real() {
        const Field& f = take();
        if (f.quoted)
            throw fieldError(f, "ei ole luku");
        if (f.text.empty())
            return 0.0;
        std::string_view s = f.text;
        if (s.front() == '+')
            s.remove_prefix(1);
        double value = 0.0;
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value))
            throw fieldError(f, "ei ole luku");
        return value;
    }

    /// A single-precision number (relative stiffness, kcr). A value beyond
    /// the range of a float is refused: it would turn into an infinite
    /// stiffness that spoils every result and is written back as 0.
    float single() {
        const double value = real();
        if (std::fabs(value) > std::numeric_limits<float>::max())
            throw fieldError(fields_[field_ - 1], "on liian suuri");
        return static_cast<float>(value);
    }

    int whole() {
        const double value = real();
        if (value != std::floor(value) || std::fabs(value) > std::numeric_limits<int>::max())
            throw fieldError(fields_[field_ - 1], "ei ole kokonaisluku");
        return static_cast<int>(value);
    }

    /// A count of rows of a table of `max` rows.
    int count(int max, const char* what) {
        const int value = whole();
        if (value < 0)
            throw FormatError{LineLabel(lineNumber()) + what + " on negatiivinen (" +
                              std::to_string(value) + ")"};
        if (value > max)
            throw FormatError{LineLabel(lineNumber()) + what + " on " + std::to_string(value) +
                              ", enintään " + std::to_string(max)};
        return value;
    }

    int lineNumber() const { return static_cast<int>(line_); }

    /// Refuses the value just read when a rule gave a reason; `what` names
    /// the value in the genitive ("kentän 2 ") or is empty.
    void check(const std::optional<std::string>& refusal, const std::string& what = {}) const {
        if (refusal) throw FormatError{LineLabel(lineNumber()) + what + *refusal};
    }

    /// Refuses anything but blank lines after the last record.
    void finish() const {
        if (line_ < lines_.size())
            throw FormatError{"rivin " + std::to_string(line_) + " jälkeen on ylimääräisiä rivejä"};
    }

private:
    const Field& take() { return fields_[field_++]; }

    FormatError fieldError(const Field& f, const char* problem) const {
        return FormatError{LineLabel(lineNumber()) + "kenttä " + std::to_string(field_) + " " +
                           QuotedForMessage(utf8_ ? f.text : Cp1252ToUtf8(f.text)) + " " + problem};
    }

    bool utf8_;
    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::vector<Field> fields_;
    std::size_t field_ = 0;
};

/// The values of the last calculation run that the file carries.
struct RunCounts {
    int stationCount = 0;
    int solvedSpanCount = 0;
};

/// The fields that reading replaces start as a fresh model would: no spans,
/// no cantilevers, stiffness 1, no support positions and empty load tables.
void ClearReadFields(BeamModel& m) {
    m.memberLengths.fill(0.0);
    m.memberStiffness.fill(1.0f);
    m.supportPositions.fill(0.0);
    m.spanCount = 0;
    m.leftCantilever = 0;
    m.rightCantilever = 0;
    m.distributedLoads.fill(DistributedLoadRow{});
    m.pointLoads.fill(PointLoadRow{});
}

constexpr const char* kLeftOverhang = "vasemman ulokkeen ";
constexpr const char* kRightOverhang = "oikean ulokkeen ";

/// A refusal of one row of a table.
struct RowRefusal {
    int row;
    std::string message;
};

bool IsBlank(const DistributedLoadRow& r) { return r.x == 0 && r.gk == 0 && r.qk1 == 0 && r.qk2 == 0; }

/// The calculation takes the distributed load between consecutive rows
/// only where x increases; a row behind the one before it would drop the
/// load between them. Equal x is a step in the load. Blank rows at the end
/// of the table (x = 0, no load) are unused rows and carry nothing.
std::optional<RowRefusal> RowOrderRefusal(const BeamModel& m) {
    int last = m.pointCount;
    while (last > 0 && IsBlank(m.distributedLoads[Index(last)])) --last;
    for (int k = 2; k <= last; ++k) {
        const double x = m.distributedLoads[Index(k)].x;
        const double before = m.distributedLoads[Index(k - 1)].x;
        if (x < before)
            return RowRefusal{k, "jatkuvan kuorman rivin " + std::to_string(k) + " x = " + ShortestDecimal(x) +
                                     " mm on pienempi kuin edellisen rivin x = " + ShortestDecimal(before) +
                                     " mm (rivien on oltava kasvavassa x-järjestyksessä)"};
    }
    return std::nullopt;
}

/// Reads the records in their fixed order into `m` (see ProjectBytes).
RunCounts ReadRecords(RecordReader& in, BeamModel& m, EditorRows& editorRows) {
    RunCounts run;
    in.next(7);
    m.beamId = in.text();
    m.designerName = in.text();
    m.loadWidth = in.real();
    in.check(LoadWidthRefusal(m.loadWidth));
    const int supports = in.count(kMaxSupports, "tukien määrä");
    const int supportsCopy = in.count(kMaxSupports, "tukien määrä");
    run.stationCount = in.count(std::numeric_limits<int>::max(), "laskentapisteiden määrä");
    m.totalLength = in.real();

    in.next(5);
    m.gammaG = in.real();
    in.check(LoadFactorRefusal(m.gammaG), "pysyvän kuorman ");
    m.gammaQ = in.real();
    in.check(LoadFactorRefusal(m.gammaQ), "muuttuvan kuorman ");
    m.startFixed = in.whole();
    m.endFixed = in.whole();
    m.spanCount = in.count(kMaxSpans, "kenttien määrä");
    if (supports != m.spanCount + 1 || supportsCopy != supports)
        throw FormatError{"tukien määrä (" + std::to_string(supports) + ", " +
                          std::to_string(supportsCopy) + ") ei vastaa kenttien määrää (" +
                          std::to_string(m.spanCount) + ")"};
    m.supportCount = supports;

    for (int i = 1; i <= m.spanCount; ++i) {
        in.next(3);
        const std::string span = "kentän " + std::to_string(i) + " ";
        m.memberLengths[i] = in.real();
        in.check(MemberLengthRefusal(m.memberLengths[i]), span);
        m.memberStiffness[i] = in.single();
        in.check(StiffnessRefusal(m.memberStiffness[i]), span);
        m.supportPositions[i] = in.real();
    }
    in.next(2);
    m.memberStiffness[kLeftCantilever] = in.single();
    in.check(StiffnessRefusal(m.memberStiffness[kLeftCantilever]), kLeftOverhang);
    m.memberStiffness[kRightCantilever] = in.single();
    in.check(StiffnessRefusal(m.memberStiffness[kRightCantilever]), kRightOverhang);

    in.next(3);
    run.solvedSpanCount = in.count(kMaxSpans, "laskettujen kenttien määrä");
    m.leftCantilever = in.real();
    in.check(MemberLengthRefusal(m.leftCantilever), kLeftOverhang);
    m.rightCantilever = in.real();
    in.check(MemberLengthRefusal(m.rightCantilever), kRightOverhang);

    in.next(4);
    m.pointCount = in.count(kMaxDistributedRows, "jatkuvan kuorman rivien määrä");
    in.real(); // the load picture's scale, which follows from the rows
    in.real(); // a loop index of the old calculation; no meaning
    editorRows.currentPoint = std::clamp(in.whole(), 1, kMaxDistributedRows);

    in.next(2);
    m.pointLoadCount = in.count(kMaxPointLoads, "pistekuormien määrä");
    editorRows.currentPointLoad = std::clamp(in.whole(), 1, kMaxPointLoads);

    const int firstRowLine = in.lineNumber() + 1;
    for (int i = 1; i <= m.pointCount; ++i) {
        DistributedLoadRow& row = m.distributedLoads[static_cast<std::size_t>(i)];
        in.next(4);
        row.x = in.real();
        row.gk = in.real();
        row.qk1 = in.real();
        row.qk2 = in.real();
    }
    if (const auto refusal = RowOrderRefusal(m))
        throw FormatError{LineLabel(firstRowLine + refusal->row - 1) + refusal->message};
    for (int i = 1; i <= m.pointLoadCount; ++i) {
        PointLoadRow& row = m.pointLoads[static_cast<std::size_t>(i)];
        in.next(4);
        row.x = in.real();
        row.Gk = in.real();
        row.Qk1 = in.real();
        row.Qk2 = in.real();
    }

    in.next(6);
    m.qk2MovingPercent = in.whole();
    m.qk2FixedPercent = in.whole();
    m.qk1Category = in.text();
    m.qk2Category = in.text();
    m.kcr = in.single();
    m.designCode = DesignCodeFromText(in.text());
    in.finish();
    return run;
}

/// What the spans window does with a model it is given: the last support
/// (not stored) follows from the last span, the cantilevers are also members
/// 9 and 10, a stiffness of 0 means 1, the report is Finnish and a load
/// width of 0 means 1000 mm. The rows the load editors show first are held
/// to their tables, since the editors index the tables with them.
void CompleteReadModel(BeamModel& m) {
    const int n = m.spanCount;
    if (n >= 1)
        m.supportPositions[n + 1] = m.supportPositions[n] + m.memberLengths[n];
    else
        m.supportPositions[1] = m.leftCantilever; // the one support of two cantilevers
    m.memberLengths[kLeftCantilever] = m.leftCantilever;
    m.memberLengths[kRightCantilever] = m.rightCantilever;
    for (float& k : m.memberStiffness)
        if (k == 0.0f)
            k = 1.0f;
    m.memberStiffness[0] = 1.0f;
    // The load editors keep the fixed share of qk2 within 0..100 % and the
    // moving share at the rest; the calculation applies both, so shares that
    // do not add up to 100 % would load more or less qk2 than the tables hold.
    m.qk2FixedPercent = std::clamp(m.qk2FixedPercent, 0, 100);
    m.qk2MovingPercent = 100 - m.qk2FixedPercent;
    m.beamStart = 0;
    m.reportLanguage = ReportLanguage::Finnish;
    if (m.loadWidth == 0)
        m.loadWidth = kDefaultLoadWidth;
    ReapplyCategories(m);
}

/// The whole file, or why it could not be read.
FileError ReadWholeFile(const std::string& path, std::string& bytes) {
    if (FileReason reason = ReadRegularFile(path, bytes, kMaxFileBytes))
        return "Tiedostoa ei voitu avata: " + path + ": " + *reason;
    return std::nullopt;
}

} // namespace

std::string WithDefaultExtension(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.empty() || name.find('.') != std::string::npos)
        return path;
    return path + ".RKS";
}

std::string ProjectContent(const BeamModel& model) {
    return ProjectBytes(model, CalculationResults{}, EditorRows{});
}

FileError SaveProject(const Session& session, const std::string& path, const EditorRows& rows) {
    if (FileReason reason = ReplaceFile(path, ProjectBytes(session.model, session.results, rows)))
        return NotSavedMessage(path, *reason);
    return std::nullopt;
}

FileError OpenProject(Session& session, const std::string& typedPath, EditorRows* rows) {
    const std::string path = WithDefaultExtension(typedPath);
    std::string bytes;
    if (FileError error = ReadWholeFile(path, bytes))
        return error;
    return ReadProject(session, bytes, path, rows);
}

FileError ReadProject(Session& session, std::string_view bytes, const std::string& path, EditorRows* rows) {
    std::string_view content = bytes;
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        content.remove_prefix(3); // an editor's BOM
    RecordReader reader(content, IsValidUtf8(content));

    BeamModel model = session.model; // fields the file does not hold stay as they were
    ClearReadFields(model);
    RunCounts run;
    EditorRows editorRows;
    try {
        run = ReadRecords(reader, model, editorRows);
    } catch (const FormatError& e) {
        return "Tiedostoa ei voitu lukea: " + path + ": " + e.message;
    }
    CompleteReadModel(model);

    session.model = std::move(model);
    if (rows != nullptr) *rows = editorRows;
    // The previous results belong to another beam: an opened model has none
    // until the next run. The two run counts of the file are kept as read.
    session.results = CalculationResults{};
    session.results.stationCount = run.stationCount;
    session.results.solvedSpanCount = run.solvedSpanCount;
    session.calculated = 0;
    session.design.selection.kcrIndex = KcrIndexOf(session.model.kcr);
    return std::nullopt;
}

} // namespace rakso8
