#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "print/Pages.h"

#ifdef RAKSO8_HAVE_RENDER
#include "render/ReportRenderer.h"

#include <QByteArray>
#include <QGuiApplication>
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace rakso8 {

namespace {

constexpr const char* kReportUsage =
    "usage: rakso8-cli report FILE --kind numeric|graphic|design --pdf OUT.pdf [--english]\n"
    "       [--family KEY [design options of rakso8-cli design]]...\n"
    "  graphic: with --family the page also carries the design and its report\n"
    "  design:  --family is needed; the design report of the runs\n"
    "  each --family is one design run with the design options after it, up to\n"
    "  the next --family; the report lists the runs newest first (the last given first)\n";

std::optional<ReportKind> KindOf(const std::string& text) {
    if (text == "numeric") return ReportKind::Numeric;
    if (text == "graphic") return ReportKind::Graphic;
    if (text == "design") return ReportKind::Design;
    return std::nullopt;
}

bool IsDesignOption(const std::string& name) {
    const std::vector<std::string>& names = DesignValueOptions();
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The design runs in the order given: each --family with the design
/// options after it, up to the next --family. With one family the options
/// before it are its own too, as they always were; with several, an option
/// before the first belongs to no family and is refused on `err`.
bool SplitDesignRuns(const CommandOptions& options, std::vector<CommandOptions>& runs, std::ostream& err) {
    CommandOptions before;
    for (const auto& [name, value] : options.values) {
        if (!IsDesignOption(name)) continue;
        if (name == "--family") runs.emplace_back();
        (runs.empty() ? before : runs.back()).values.emplace_back(name, value);
    }
    if (runs.size() == 1) {
        runs.front().values.insert(runs.front().values.begin(), before.values.begin(), before.values.end());
    } else if (runs.size() > 1 && !before.values.empty()) {
        err << "rakso8-cli: " << before.values.front().first
            << " stands before the first of several --family options; give it after the family it is for\n"
            << kReportUsage;
        return false;
    }
    return true;
}

/// The kind, the output file and the design runs, or a refusal on `err`.
bool ReadReportOptions(const CommandOptions& options, ReportKind& kind, std::vector<CommandOptions>& designRuns,
                       std::ostream& err) {
    if (options.positional.size() != 1) {
        err << (options.positional.empty() ? "rakso8-cli: no project file given\n"
                                           : "rakso8-cli: give exactly one project file\n")
            << kReportUsage;
        return false;
    }
    const std::string* kindText = options.value("--kind");
    const auto parsed = kindText ? KindOf(*kindText) : std::nullopt;
    if (!parsed) {
        err << (kindText ? "rakso8-cli: unknown report kind '" + *kindText + "'\n"
                         : std::string("rakso8-cli: --kind numeric|graphic|design is needed\n"))
            << kReportUsage;
        return false;
    }
    kind = *parsed;
    const std::string* pdf = options.value("--pdf");
    if (!pdf || pdf->empty()) {
        err << "rakso8-cli: --pdf OUT.pdf is needed\n" << kReportUsage;
        return false;
    }
    if (kind == ReportKind::Numeric && options.values.size() > 2) {
        err << "rakso8-cli: the numeric report takes no design options\n" << kReportUsage;
        return false;
    }
    if (!SplitDesignRuns(options, designRuns, err)) return false;
    if (kind == ReportKind::Design && designRuns.empty()) {
        err << "rakso8-cli: the design report needs a design: give --family KEY\n" << kReportUsage;
        return false;
    }
    for (const CommandOptions& run : designRuns)
        if (!CheckFamilyOption(run, err, kReportUsage)) return false;
    return true;
}

/// Runs the designs in the order given, so that the last one's block
/// stands first in the history, as in the design window. Each run starts
/// from the design state the file gave, not from the choices of the run
/// before it: its block reads as `rakso8-cli design` prints it alone.
bool RunDesigns(const std::vector<CommandOptions>& runs, Session& session, std::ostream& err) {
    const DesignState loaded = session.design;
    for (const CommandOptions& run : runs) {
        std::string history = std::move(session.design.selection.reportText);
        session.design = loaded;
        session.design.selection.reportText = std::move(history);
        if (!RunDesignFromOptions(run, session, err)) return false;
    }
    return true;
}

#ifdef RAKSO8_HAVE_RENDER
/// Qt's notes about its platform (no runtime folder and the like) are not
/// the command's output; its errors still show.
void OnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

/// Fonts and PDF writing need a GUI application; the command line makes one
/// on the offscreen platform, so no display is needed.
std::unique_ptr<QGuiApplication> GuiForPages() {
    if (QCoreApplication::instance()) return nullptr;
    qInstallMessageHandler(OnlyQtErrors);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rakso8-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
#endif

int WritePdf(const std::string& path, ReportKind kind, const ReportContent& content, std::ostream& err) {
#ifdef RAKSO8_HAVE_RENDER
    const auto app = GuiForPages();
    const std::string failure = WriteReportPdf(path, kind, content);
    if (failure.empty()) return 0;
    err << "rakso8-cli: cannot write '" << path << "': " << failure << "\n";
#else
    (void)kind;
    (void)content;
    err << "rakso8-cli: this build has no report pages (built without RAKSO8_BUILD_GUI); '" << path
        << "' not written\n";
#endif
    return 2;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err) {
    std::vector<std::string> valueNames = DesignValueOptions();
    valueNames.insert(valueNames.end(), {"--kind", "--pdf"});
    CommandOptions options;
    if (!ParseOptions(args, valueNames, {"--english"}, options, err)) return 2;
    ReportKind kind = ReportKind::Numeric;
    std::vector<CommandOptions> designRuns;
    if (!ReadReportOptions(options, kind, designRuns, err)) return 2;

    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    if (session.results.maxAbsMoment == 0) {
        err << "rakso8-cli: Ei tulosteta (the beam carries no moment)\n";
        return 2;
    }
    session.model.reportLanguage = options.has("--english") ? "englanti" : "suomi";
    const bool designed = !designRuns.empty();
    if (!RunDesigns(designRuns, session, err)) return 2;

    const ReportContent content{session.model,
                                session.results,
                                session.design.selection.reportText,
                                designed,
                                true,
                                {ReportLanguageOf(session.model.reportLanguage), Today(), '.'}};
    return WritePdf(*options.value("--pdf"), kind, content, err);
}

}  // namespace rakso8
