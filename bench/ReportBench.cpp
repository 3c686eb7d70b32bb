// Each printed report of the largest beam written as a PDF file, the graphic
// page with a design report. Goal: under 200 ms per report; the calculation
// document with two designed sections (timber and steel) under 300 ms.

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

void Design(Session& s, const char* key, float width) {
    DesignSelection& sel = s.design.selection;
    sel.family = *FamilyCodeForKey(key);
    sel.width = width;
    sel.height = 0;
    sel.serviceClass = 1;
    if (const auto kcr = PrepareDesignRun(sel, s.model.isEurocode())) s.model.kcr = *kcr;
    RunDesign(s.model, s.results, s.design);
}

/// The largest beam calculated, with one C24 design in its report; with
/// `steel`, an HEA design after it.
Session DesignedLargestBeam(bool steel = false) {
    Session s = bench::LargestBeam();
    CalculateSession(s, CalculationStart::LoadWindow);
    Design(s, "C24", 73);
    if (steel) Design(s, "HEA", 0);
    return s;
}

void BM_ReportPdf(benchmark::State& state, ReportKind kind) {
    EnsureGui();
    const Session s = DesignedLargestBeam(kind == ReportKind::Calculation);
    const ReportContent content{s.model, s.results, s.design.selection.reportText, true, true,
                                {ReportLanguage::Finnish, "13-12-2026", ','}, s.design.selection.checkHistory};
    if (kind == ReportKind::Calculation && content.checkedSections.size() != 2)
        state.SkipWithError("the two designs did not run");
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
BENCHMARK_CAPTURE(BM_ReportPdf, Calculation, ReportKind::Calculation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rakso8
