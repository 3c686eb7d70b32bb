// The force diagrams on the largest beam (8 spans, two cantilevers, 50
// distributed-load rows, 100 point loads). Goals: one cross-hair read-out
// event under 2 ms, both diagrams drawn in full into images of the
// window's picture size under 16 ms, "&Laske" to both diagrams drawn
// under 30 ms.

#include "drawing/ForceDiagrams.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "render/QPainterCanvas.h"
#include "session/Session.h"
#include "ui/DiagramBox.h"
#include "ui/MDIForm1.h"
#include "ui/Raskuviot.h"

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

/// The largest beam the editors take, with loads on every span.
void GiveLargestBeam(BeamModel& m) {
    constexpr std::array<double, kMaxSpans> spans{3900, 4500, 3300, 4800, 2900, 5100, 3600, 4200};
    for (int k = 1; k <= kMaxSpans; ++k) m.memberLengths[Index(k)] = spans[Index(k - 1)];
    m.leftCantilever = 1200;
    m.rightCantilever = 2000;
    ApplySpanGeometry(m);
    m.loadWidth = 1000;
    SelectQk1Category(m, kDefaultQk1CategoryRow);
    SelectQk2Category(m, kDefaultQk2CategoryRow);
    m.gammaG = 1.15;
    m.gammaQ = 1.5;
    m.qk2FixedPercent = 50;
    m.qk2MovingPercent = 50;
    m.pointCount = kMaxDistributedRows;
    for (int i = 1; i <= kMaxDistributedRows; ++i)
        m.distributedLoads[Index(i)] = {m.totalLength * (i - 1) / (kMaxDistributedRows - 1), 1.0 + (i % 4) * 0.3,
                                        2.0 + (i % 3) * 0.5, 0.6 * (i % 2)};
    m.pointLoadCount = kMaxPointLoads;
    for (int i = 1; i <= kMaxPointLoads; ++i)
        m.pointLoads[Index(i)] = {50.0 + (m.totalLength - 100) * i / (kMaxPointLoads + 1), 2.0, 1.0 + (i % 5),
                                  0.5 * (i % 3)};
}

/// The program's main window with the largest beam calculated and its
/// diagrams window shown.
struct Program {
    Program() {
        App();
        main = std::make_unique<MDIForm1>(session, messages);
        main->show();
        main->palkinmitat();
        GiveLargestBeam(session.model);
        main->workflow().spansApplied();
        main->runCalculation(CalculationStart::LoadWindow);
        // Shown and exposed, so that a repaint paints.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    Raskuviot& diagrams() { return *main->raskuviot(); }

    Session session;
    SilentMessages messages;
    std::unique_ptr<MDIForm1> main;
};

void BM_ReadOutEvent(benchmark::State& state) {
    Program program;
    Raskuviot& window = program.diagrams();
    DiagramBox* boxes[] = {window.Momkuva(), window.Leikkuva()};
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
    const QSize size = program.diagrams().Momkuva()->contentsRect().size();
    QImage moment(size, QImage::Format_RGB32), shear(size, QImage::Format_RGB32);
    for (auto _ : state) DrawBothDiagrams(program.session, moment, shear);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_DrawBothDiagrams)->Unit(benchmark::kMillisecond);

void BM_LaskeToDiagramsDrawn(benchmark::State& state) {
    Program program;
    Raskuviot& window = program.diagrams();
    for (auto _ : state) {
        program.main->runCalculation(CalculationStart::LoadWindow);
        // The pictures as the screen gets them.
        benchmark::DoNotOptimize(window.Momkuva()->cachedImage().constBits());
        benchmark::DoNotOptimize(window.Leikkuva()->cachedImage().constBits());
    }
}
BENCHMARK(BM_LaskeToDiagramsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rakso8
