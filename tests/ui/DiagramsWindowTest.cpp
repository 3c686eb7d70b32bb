/*
 * Drives the main window through one loaded span up to the calculation, then checks what the
 * diagrams window shows and does. The checks cover the listed results, the read-out between
 * stations, the governing combination, the cross-hair drawing, the print and design buttons, the
 * consequence-class pairs and the calculator. Each test starts from the state SetUp builds by
 * clicking through the spans window and the distributed-load window in order, so the session holds
 * one calculation. The fixture's main, session and messages come from UiTest, and messages records
 * every message box shown.
 */
#include "UiTestSupport.h"

#include "ui/DiagramBox.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/NotesWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/DesignWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <set>

namespace rakso8 {
namespace {

// One span of 6 m, gk = 1 and qk1 = 2 kN/m, Eurocode factors 1.15 and 1.5
// with KFI 1: the design load is w = 1.15 + 3 = 4.15 kN/m.
constexpr double kSpan = 6000;
constexpr double kDesignLoad = 4.15;  // N/mm

// Sagging moment of the simply supported span at x mm. At midspan it is 4.15·3000·3000/2 = 18 675
// 000 N·mm, the 18.675 kNm the tests expect.
double Moment(double x) { return kDesignLoad * x * (kSpan - x) / 2; }  // N·mm

class DiagramsWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A failed base setup leaves no main window to drive, so the clicks below would run on
        // nothing.
        if (HasFatalFailure()) return;
        // The whole road: spans, loads, "&Laske".
        typeInto(spans()->memberLengthBox(1), "6000");
        // Valmis applies the typed length before the load button is pressed, so the
        // distributed-load window can be reached.
        pressValmis();
        QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
        DistributedLoadsWindow* loads = main->distributedLoadsWindow();
        typeInto(loads->loadEntryBox(2), "1");
        typeInto(loads->loadEntryBox(3), "2");
        QTest::mouseClick(loads->confirmButton(), Qt::LeftButton);
        QTest::mouseClick(loads->confirmButton(), Qt::LeftButton);
        QTest::mouseClick(loads->calculateButton(), Qt::LeftButton);
    }
    DiagramsWindow* diagrams() { return main->diagramsWindow(); }
    // Selects quantity row `row` and returns the value list's lines. SkipEmptyParts drops the
    // empty piece after a trailing newline, so only values remain. As the tests read them, row 1
    // holds support moments, row 2 the span moment, row 3 reactions and row 5 the station list.
    QStringList listed(int row) {
        diagrams()->quantityList()->setCurrentIndex(row);
        return diagrams()->valueList()->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    // Sends a button-less mouse move straight to the box, at the pixel column of beam position x
    // and a fixed y of 20 inside the box. sendEvent delivers it synchronously, so the box has
    // reacted when moveTo returns.
    static void moveTo(DiagramBox* box, double x) {
        const QPointF p = box->toPixel(x, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(p.x(), 20), box->mapToGlobal(QPointF(p.x(), 20)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
    }
};

TEST_F(DiagramsWindowTest, LaskeShowsTheDiagramsWithTheResultsCaption) {
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(diagrams()->windowVisible());
    EXPECT_TRUE(diagrams()->windowEnabled());
    EXPECT_EQ(diagrams()->windowTitle(), DiagramsWindow::resultsCaption());
    EXPECT_FALSE(diagrams()->momentDiagram()->canvas().empty());
    EXPECT_FALSE(diagrams()->shearDiagram()->canvas().empty());
    EXPECT_EQ(session.calculated, 1);
    // 18.675 kNm plots at 20 units.
    EXPECT_NEAR(diagrams()->momentScale().plotUnit, Moment(3000) / 20, 1);
    EXPECT_TRUE(main->notesWindow()->text().startsWith("M/V-voimasuurekuvaajat laskettu"));
}

TEST_F(DiagramsWindowTest, ListedValuesAreTheBeamsResults) {
    // Reactions w·L/2 = 12.45 kN at both supports.
    EXPECT_EQ(listed(3), QStringList({"12.450", "12.450"}));
    EXPECT_EQ(diagrams()->rowNumberList()->toPlainText().split('\n', Qt::SkipEmptyParts), QStringList({"1", "2"}));
    // The largest span moment w·L²/8 = 18.675 kNm.
    EXPECT_EQ(listed(2), QStringList({"18.675"}));
    // The station list: the midspan station at 3.00 m.
    const QStringList stations = listed(5);
    // The list has one line per station, so its line count matches the session's station count.
    EXPECT_EQ(static_cast<int>(stations.size()), session.results.stationCount);
    EXPECT_TRUE(stations.contains("3.00   18.675")) << stations.join("|").toStdString();
    // With the station list selected, the row-number column is hidden.
    EXPECT_FALSE(diagrams()->rowNumberList()->isVisible());
    // Pinned ends carry no moment: 0 is written "0.000".
    EXPECT_EQ(listed(1), QStringList({"0.000", "0.000"}));
}

TEST_F(DiagramsWindowTest, ReadOutIsTheEnvelopeInterpolatedBetweenStations) {
    diagrams()->readOut(1500, true);
    // Stations at 5/22 and 7/22 of the span round 1500 mm.
    const double xa = kSpan * 5 / 22, xb = kSpan * 7 / 22;
    // Linear interpolation of the exact moments at the two stations. xa ≈ 1363.6 and xb ≈ 1909.1
    // give about 13.12 and 16.21 kNm, and 1500 lies a quarter of the way between them. So the
    // label reads 13.89, not the exact 14.01 at 1500.
    const double m = Moment(xa) + (Moment(xb) - Moment(xa)) * (1500 - xa) / (xb - xa);
    EXPECT_EQ(diagrams()->readoutLabel(4)->text(), "Mxmax=" + QString::number(m / 1e6, 'f', 2));
    EXPECT_EQ(diagrams()->readoutLabel(5)->text(), "X=1500 (1500 )");
    // A position left of the beam clamps X to 0 and leaves the moment label with no value.
    diagrams()->readOut(-10, true);
    EXPECT_EQ(diagrams()->readoutLabel(5)->text(), "X=0");
    EXPECT_EQ(diagrams()->readoutLabel(4)->text(), "Mxmax=");
}

TEST_F(DiagramsWindowTest, ReadOutNamesTheCombinationBehindTheValue) {
    // One span: 1.15·gk + 1.5·qk1 with qk1 (category A, medium-term) on the
    // span governs the sagging moment and both end shears.
    moveTo(diagrams()->momentDiagram(), 3000);
    EXPECT_EQ(diagrams()->governingLine()->text(), "Mx max: 6.10b: 1.15·Gk + 1.5·Qk1; Qk1: kenttä 1; keskipitkä");
    moveTo(diagrams()->shearDiagram(), 500);
    EXPECT_EQ(diagrams()->governingLine()->text(), "Vx max: 6.10b: 1.15·Gk + 1.5·Qk1; Qk1: kenttä 1; keskipitkä");
    moveTo(diagrams()->shearDiagram(), 5500);
    EXPECT_TRUE(diagrams()->governingLine()->text().startsWith("Vx min: 6.10b: 1.15·Gk + 1.5·Qk1"));
    // Off the beam the line is empty, as the values are.
    moveTo(diagrams()->momentDiagram(), -200);
    EXPECT_EQ(diagrams()->governingLine()->text(), "");
    EXPECT_TRUE(diagrams()->governingLine()->isVisible());
}

TEST_F(DiagramsWindowTest, MovingTheMouseLeavesOneCrossHairAndKeepsTheDiagram) {
    DiagramBox* box = diagrams()->momentDiagram();
    // Calling cachedImage first makes sure the envelope image exists, so the render count taken
    // next is the baseline the moves must not raise.
    box->cachedImage();
    const int renders = box->renderCount();
    for (double x : {1000.0, 4000.0, 1000.0, 2500.0}) moveTo(box, x);
    ASSERT_TRUE(box->crossHair().has_value());
    // The cross-hair ends at the last move, 2500 mm, within one hundredth of the span (60 mm) for
    // pixel rounding. The shear diagram's cross-hair sits at the same position.
    EXPECT_NEAR(*box->crossHair(), 2500, kSpan / 100);
    EXPECT_NEAR(*diagrams()->shearDiagram()->crossHair(), *box->crossHair(), 1e-9);

    // What differs from the diagram alone is one column, at the mouse.
    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& diagram = box->cachedImage();
    const QPoint origin = box->contentsRect().topLeft();
    std::set<int> columns;
    // Pixels of the grabbed widget are compared with the cached image over its upper half, offset
    // by the contents margin. A cross-hair left over from an earlier move would add a second
    // differing column.
    for (int y = 0; y < diagram.height() / 2; ++y)
        for (int x = 0; x < diagram.width(); ++x)
            if (shot.pixel(x + origin.x(), y + origin.y()) != diagram.pixel(x, y)) columns.insert(x + origin.x());
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_NEAR(*columns.begin(), box->toPixel(*box->crossHair(), 0).x(), 1.0);
    EXPECT_EQ(box->renderCount(), renders);  // the envelopes were not drawn again
}

TEST_F(DiagramsWindowTest, DesignAndPrintButtonsCheckForAMoment) {
    int printed = 0;
    // The print hook is replaced by a counter, so no real printout happens and each accepted print
    // is counted.
    main->printGraphic = [&printed] { ++printed; };
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(diagrams()->printButton(), Qt::LeftButton);
    EXPECT_EQ(printed, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Kirjoitintulostus");

    // With no moment left, both buttons refuse with their own message and the print hook is not
    // called again.
    session.results.maxAbsMoment = 0;
    messages.shown.clear();
    QTest::mouseClick(diagrams()->printButton(), Qt::LeftButton);
    QTest::mouseClick(diagrams()->spansButton(), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList({"Ei tulostettavaa!", "Ei mitoitettavaa!"}));
    EXPECT_EQ(printed, 1);
}

TEST_F(DiagramsWindowTest, DesignButtonOpensTheFilledDesignWindow) {
    DesignWindow* design = main->designWindow();
    QTest::mouseClick(diagrams()->spansButton(), Qt::LeftButton);
    EXPECT_TRUE(design->loaded());
    EXPECT_TRUE(design->windowVisible());
    EXPECT_GT(design->familyList()->count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DiagramsWindowTest, ConsequenceClassPairsSetTheKfiAndFixTheDesignDurationList) {
    QTest::mouseClick(diagrams()->spansButton(), Qt::LeftButton);
    const QComboBox* durations = main->designWindow()->durationOrGradeList();
    QComboBox* factors = main->distributedLoadsWindow()->permanentFactorBox();
    struct Step {
        const char* pair;
        bool enabledAfter;
        float kfiAfter;
    };
    // CC3 and CC1 disable the list, the national pairs enable it, CC2 keeps
    // it; the Eurocode pairs set their KFI, the national ones keep it.
    const Step steps[] = {{"1.27", false, 1.1f}, {"1.15", false, 1.0f}, {"1.20", true, 1.0f},
                          {"1.15", true, 1.0f},  {"1.04", false, 0.9f}, {"1.0", true, 0.9f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pair);
        const int row = factors->findText(QString::fromLatin1(step.pair));
        ASSERT_GE(row, 0);
        factors->setCurrentIndex(row);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the window's handler as a user's choice would.
        emit factors->activated(row);
        // The edit disables the whole design window; the list's own state counts.
        EXPECT_EQ(durations->isEnabledTo(main->designWindow()), step.enabledAfter);
        EXPECT_NEAR(session.model.kfi, step.kfiAfter, 1e-6);
    }
}

TEST_F(DiagramsWindowTest, ClickOnTheMomentsHidesTheSteelCalculator) {
    NotesWindow* notes = main->notesWindow();
    notes->setCalculatorVisible(true);
    QTest::mouseClick(diagrams()->momentDiagram(), Qt::LeftButton);
    EXPECT_FALSE(notes->calculatorVisible());
}

}  // namespace
}  // namespace rakso8
