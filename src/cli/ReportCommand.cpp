#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "print/Pages.h"

#ifdef RAKSO8_HAVE_RENDER
#include "render/ReportRenderer.h"

#include <QByteArray>
#include <QGuiApplication>
#endif

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace rakso8 {

namespace {

constexpr const char* kReportUsage =
    "usage: rakso8-cli report FILE --kind numeric|graphic|design --pdf OUT.pdf [--english]\n"
    "       [--family KEY [design options of rakso8-cli design]]\n"
    "  graphic: with --family the page also carries the design and its report\n"
    "  design:  --family is needed; the design report of that run\n";

std::optional<ReportKind> KindOf(const std::string& text) {
    if (text == "numeric") return ReportKind::Numeric;
    if (text == "graphic") return ReportKind::Graphic;
    if (text == "design") return ReportKind::Design;
    return std::nullopt;
}

/// The kind and the output file, or a refusal on `err`.
bool ReadReportOptions(const CommandOptions& options, ReportKind& kind, std::ostream& err) {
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
    const bool design = options.value("--family") != nullptr;
    if (kind == ReportKind::Design && !design) {
        err << "rakso8-cli: the design report needs a design: give --family KEY\n" << kReportUsage;
        return false;
    }
    if (kind == ReportKind::Numeric && options.values.size() > 2) {
        err << "rakso8-cli: the numeric report takes no design options\n" << kReportUsage;
        return false;
    }
    return !design || CheckFamilyOption(options, err, kReportUsage);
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
    if (!ReadReportOptions(options, kind, err)) return 2;

    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    if (session.results.maxAbsMoment == 0) {
        err << "rakso8-cli: Ei tulosteta (the beam carries no moment)\n";
        return 2;
    }
    session.model.reportLanguage = options.has("--english") ? "englanti" : "suomi";
    const bool designed = options.value("--family") != nullptr;
    if (designed && !RunDesignFromOptions(options, session, err)) return 2;

    const ReportContent content{session.model,
                                session.results,
                                session.design.selection.reportText,
                                designed,
                                true,
                                {ReportLanguageOf(session.model.reportLanguage), Today(), '.'}};
    return WritePdf(*options.value("--pdf"), kind, content, err);
}

}  // namespace rakso8
