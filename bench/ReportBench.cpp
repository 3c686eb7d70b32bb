// Each printed report of the largest beam written as a PDF file, the graphic
// page with a design report. Goal: under 200 ms per report.

#include "LargestBeam.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "render/ReportRenderer.h"
#include "session/SessionCalculation.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace rakso8 {
namespace {

/// Fonts and PDF pages need a GUI application; the offscreen one needs no display.
void EnsureGui() {
    static std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rakso8-bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

/// The largest beam calculated, with one C24 design in its report.
Session DesignedLargestBeam() {
    Session s = bench::LargestBeam();
    CalculateSession(s, CalculationStart::LoadWindow);
    DesignSelection& sel = s.design.selection;
    sel.family = *FamilyCodeForKey("C24");
    sel.width = 73;
    sel.serviceClass = 1;
    if (const auto kcr = PrepareDesignRun(sel, s.model.isEurocode())) s.model.kcr = *kcr;
    RunDesign(s.model, s.results, s.design);
    return s;
}

void BM_ReportPdf(benchmark::State& state, ReportKind kind) {
    EnsureGui();
    const Session s = DesignedLargestBeam();
    const ReportContent content{s.model, s.results, s.design.selection.reportText, true, true,
                                {ReportLanguage::Finnish, "13-12-2026", ','}};
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "rakso8-report-bench.pdf";
    for (auto _ : state) {
        const std::string failure = WriteReportPdf(pdf.string(), kind, content);
        if (!failure.empty()) state.SkipWithError(failure.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}
BENCHMARK_CAPTURE(BM_ReportPdf, Numeric, ReportKind::Numeric)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPdf, Graphic, ReportKind::Graphic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPdf, Design, ReportKind::Design)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rakso8
