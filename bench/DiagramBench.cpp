// The force diagrams on the largest beam (8 spans, two cantilevers, 50
// distributed-load rows, 100 point loads). Goals: one cross-hair read-out
// event under 2 ms, both diagrams drawn in full into images of the
// window's picture size under 16 ms, "&Laske" to both diagrams drawn
// under 30 ms.

#include "LargestBeam.h"
#include "drawing/ForceDiagrams.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "render/QPainterCanvas.h"
#include "session/Session.h"
#include "ui/DiagramBox.h"
#include "ui/MainWindow.h"
#include "ui/DiagramsWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace rakso8 {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "rakso8-bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

/// Answers every message box with its default button, silently.
class SilentMessages : public MessageBoxes {
public:
    Answer show(const QString&, Buttons, Icon, const QString&, Answer answer) override { return answer; }
};

/// The program's main window with the largest beam calculated and its
/// diagrams window shown.
struct Program {
    Program() {
        App();
        main = std::make_unique<MainWindow>(session, messages);
        main->show();
        main->spansWindow();
        session.model = bench::LargestBeam().model;
        main->workflow().spansApplied();
        main->runCalculation(CalculationStart::LoadWindow);
        // Shown and exposed, so that a repaint paints.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    DiagramsWindow& diagrams() { return *main->diagramsWindow(); }

    Session session;
    SilentMessages messages;
    std::unique_ptr<MainWindow> main;
};

void BM_ReadOutEvent(benchmark::State& state) {
    Program program;
    DiagramsWindow& window = program.diagrams();
    DiagramBox* boxes[] = {window.momentDiagram(), window.shearDiagram()};
    for (DiagramBox* box : boxes) box->cachedImage();
    const double L = program.session.model.totalLength;
    int step = 0;
    for (auto _ : state) {
        // The interpolation, the four texts and the overlay of both pictures.
        window.readOut(L * ((step++ % 97) + 1) / 99, true);
        for (DiagramBox* box : boxes) box->repaint();
    }
    state.counters["stations"] = program.session.results.stationCount;
    state.counters["exposed"] = window.window()->windowHandle() && window.window()->windowHandle()->isExposed();
}
BENCHMARK(BM_ReadOutEvent)->Unit(benchmark::kMillisecond);

/// Both diagrams into images of the pictures' size, hatching included, one
/// hatch line per pixel column as the window draws them.
void DrawBothDiagrams(const Session& session, QImage& moment, QImage& shear) {
    const double pixel = 1.1 * session.model.totalLength / moment.width();
    for (QImage* image : {&moment, &shear}) {
        image->fill(Qt::white);
        QPainter painter(image);
        QPainterCanvas canvas(painter, QRectF(image->rect()));
        if (image == &moment)
            PlotMomentDiagram(canvas, session.model, session.results, '.', pixel);
        else
            PlotShearDiagram(canvas, session.model, session.results, '.', pixel);
    }
}

void BM_DrawBothDiagrams(benchmark::State& state) {
    Program program;
    const QSize size = program.diagrams().momentDiagram()->contentsRect().size();
    QImage moment(size, QImage::Format_RGB32), shear(size, QImage::Format_RGB32);
    for (auto _ : state) DrawBothDiagrams(program.session, moment, shear);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_DrawBothDiagrams)->Unit(benchmark::kMillisecond);

void BM_LaskeToDiagramsDrawn(benchmark::State& state) {
    Program program;
    DiagramsWindow& window = program.diagrams();
    for (auto _ : state) {
        program.main->runCalculation(CalculationStart::LoadWindow);
        // The pictures as the screen gets them.
        benchmark::DoNotOptimize(window.momentDiagram()->cachedImage().constBits());
        benchmark::DoNotOptimize(window.shearDiagram()->cachedImage().constBits());
    }
}
BENCHMARK(BM_LaskeToDiagramsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rakso8
