/*
 * Drives the distributed-load and point-load windows as a user would and checks what they propose,
 * store, refuse and show. The fixture starts every test with one 6000 mm span applied and the
 * distributed loads open. The helpers type into the numbered entry boxes and press the buttons, so
 * each check runs through the windows' own handlers. Assertions read back from three places: the
 * shared model, the editor's row counters kept by the workflow, and the message boxes that were
 * recorded.
 */
#include "UiTestSupport.h"

#include "model/LoadCategories.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PictureBox.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace rakso8 {
namespace {

/// A beam applied on the spans window and the load windows opened.
class LoadWindowsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Returning on a fatal failure keeps applySpan from running against a main window that was
        // never built.
        if (HasFatalFailure()) return;
        applySpan("6000");
    }

    // Applying a span in the spans window replaces the beam. The second half of the mouse-snapping
    // test calls this again to switch to a 400 mm beam.
    void applySpan(const QString& length) {
        typeInto(spans()->memberLengthBox(1), length);
        pressValmis();
        QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
    }
    DistributedLoadsWindow* loads() { return main->distributedLoadsWindow(); }
    PointLoadsWindow* points() { return main->pointLoadsWindow(); }
    BeamModel& model() { return session.model; }
    // The current-row counters belong to the workflow, not the model. Tests set them directly to
    // reach the table limits without confirming every row.
    EditorRows& rows() { return main->workflow().loadRows(); }

    /// Types x (when given), gk and qk1 into the distributed-load row and confirms it.
    void confirmRow(const QString& x, const QString& gk, const QString& qk1) {
        // An empty x leaves the proposed x in place. For row 1 that proposal is 0, and for row 2
        // it is the beam's end.
        if (!x.isEmpty()) typeInto(loads()->loadEntryBox(1), x);
        typeInto(loads()->loadEntryBox(2), gk);
        typeInto(loads()->loadEntryBox(3), qk1);
        QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    }
    void confirmPoint(const QString& x, const QString& gk, const QString& qk1) {
        typeInto(points()->loadEntryBox(1), x);
        typeInto(points()->loadEntryBox(2), gk);
        typeInto(points()->loadEntryBox(3), qk1);
        QTest::mouseClick(points()->confirmButton(), Qt::LeftButton);
    }
    /// A press of the left button on a picture at user x.
    static void pressAt(PictureBox* picture, double x) {
        // Converts the user x to a pixel at the scale's bottom and clicks at the rounded pixel,
        // always 5 pixels down. The user x that the window receives can therefore differ a little
        // from the one asked for.
        const QPointF p = picture->toPixel(x, picture->canvas().scale().bottom);
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(std::lround(p.x())), 5));
    }
    static void choose(QComboBox* list, int row) {
        list->setCurrentIndex(row);
        // setCurrentIndex alone does not emit activated, so the signal is raised by hand to run
        // the window's category or factor handler.
        emit list->activated(row);
    }
};

TEST_F(LoadWindowsTest, SecondRowProposesAUniformLoadThatKuittaaCompletes) {
    // After row 1 is confirmed, row 2 is proposed at the beam end (6000) with row 1's loads.
    // Confirming it closes the table and enables calculation without any message.
    confirmRow("", "1", "2");
    // Row 2 proposes the end of the beam with the loads of row 1.
    EXPECT_EQ(loads()->loadEntryBox(0)->text(), "2");
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "6000");
    EXPECT_EQ(loads()->loadEntryBox(2)->text(), "1");
    EXPECT_EQ(loads()->loadEntryBox(3)->text(), "2");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(model().pointCount, 2);
    EXPECT_EQ(rows().currentPoint, 2);  // the table ends at the beam's end
    EXPECT_NEAR(model().distributedLoads[2].x, 6000, 1e-9);
    EXPECT_NEAR(model().distributedLoads[2].qk1, 2, 1e-12);
    EXPECT_TRUE(loads()->calculateButton()->isEnabled());
    EXPECT_FALSE(loads()->loadPicture()->canvas().empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoadWindowsTest, KorjaaMakesTheLastConfirmedRowCurrentAgain) {
    // Two rows are confirmed, leaving row 3 current. Korjaa steps back to row 2 but keeps the
    // count at 2 and disables calculation.
    confirmRow("", "1", "2");
    confirmRow("3000", "1", "2");
    EXPECT_EQ(rows().currentPoint, 3);
    QTest::mouseClick(loads()->correctButton(), Qt::LeftButton);
    EXPECT_EQ(rows().currentPoint, 2);
    EXPECT_EQ(model().pointCount, 2);
    EXPECT_EQ(loads()->loadEntryBox(0)->text(), "2");
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "3000");
    EXPECT_FALSE(loads()->calculateButton()->isEnabled());
}

TEST_F(LoadWindowsTest, ThirdRowAtOnePositionIsPushedRightWithTheMessage) {
    confirmRow("", "1", "2");
    confirmRow("3000", "1", "2");
    // Two rows at the same x are allowed. Only a third entry at that x is refused.
    confirmRow("3000", "2", "4");  // a jump at 3000
    EXPECT_TRUE(messages.shown.empty());
    // The refused third entry is still stored, moved right from 3000 by 6000/100 = 60 mm, and the
    // order message is shown.
    confirmRow("3000", "2", "4");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text,
              "Kuormapinnan taitepisteet (x-koord.) jatkuvasti etenevässä järjestyksessä! \n"
              "Älä anna enempää kuin kahdet kuormien intensiteettiarvot samaan kohtaan!\nKORJAA SYÖTE!");
    EXPECT_NEAR(model().distributedLoads[4].x, 3060, 1e-9);  // by L/100
}

TEST_F(LoadWindowsTest, ArrowKeysStopAtRowOneAndATableRowFiftyIsTheLast) {
    // From row 1, Up twice stays on row 1.
    typeInto(loads()->loadEntryBox(2), "");
    QTest::keyClick(loads()->loadEntryBox(2), Qt::Key_Up);
    QTest::keyClick(loads()->loadEntryBox(2), Qt::Key_Up);
    EXPECT_EQ(rows().currentPoint, 1);
    EXPECT_EQ(loads()->loadEntryBox(0)->text(), "1");

    rows().currentPoint = 50;
    // Row 50 is filled with valid loads so that confirming fails only on the 50-point limit: the
    // current row stays 50 and the message is shown.
    model().distributedLoads[50] = {5000, 1, 1, 0};
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(rows().currentPoint, 50);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.startsWith("Jatkuvien kuormien taulukkoon mahtuu enintään 50 pistettä."));
}

TEST_F(LoadWindowsTest, MouseEntrySnapsTo50mmOrHalfAMillimetre) {
    confirmRow("", "1", "2");
    // On the 6000 mm beam the press at 1234 lands on the 50 mm grid at 1200. It fills the x box,
    // moves focus to gk and disables calculation until the row is confirmed.
    pressAt(loads()->loadPicture(), 1234);
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "1200");
    EXPECT_NEAR(model().distributedLoads[2].x, 1200, 1e-9);
    EXPECT_TRUE(loads()->loadEntryBox(2)->hasFocus());
    EXPECT_FALSE(loads()->calculateButton()->isEnabled());

    applySpan("400");
    confirmRow("", "1", "2");
    PictureBox* picture = loads()->loadPicture();
    // The expected value is worked out from the pixel the click actually hits, so pixel rounding
    // does not make the half-millimetre check fail.
    const QPointF p = picture->toPixel(123.7, 0);
    const double x = picture->toUser(QPointF(std::lround(p.x()), 5)).x();
    pressAt(picture, 123.7);
    EXPECT_NEAR(model().distributedLoads[2].x, std::floor(x / 0.5) * 0.5, 1e-9);
    EXPECT_NEAR(std::fmod(model().distributedLoads[2].x, 0.5), 0, 1e-9);
    // Checks that on the 400 mm beam the click lands well past the start, not at 0.
    EXPECT_GT(model().distributedLoads[2].x, 100);
}

TEST_F(LoadWindowsTest, PointLoadsProposeTheSameSpacingCutAtTheBeamEnd) {
    QTest::mouseClick(loads()->pointLoadsButton(), Qt::LeftButton);
    confirmPoint("1000", "5", "3");
    // Rows at 1000 and 1500 give a spacing of 500. The proposal is therefore 1500 + 500 = 2000,
    // with the last row's loads 4 and 2.
    confirmPoint("1500", "4", "2");
    EXPECT_EQ(points()->loadEntryBox(0)->text(), "3");
    EXPECT_EQ(points()->loadEntryBox(1)->text(), "2000");
    EXPECT_EQ(points()->loadEntryBox(2)->text(), "4");
    EXPECT_EQ(points()->loadEntryBox(3)->text(), "2");
    confirmPoint("5000", "4", "2");
    // After 5000 and 5800 the spacing is 800, which would give 6600.
    confirmPoint("5800", "4", "2");
    EXPECT_EQ(points()->loadEntryBox(1)->text(), "6000");  // 6600 cut to the end
    EXPECT_EQ(model().pointLoadCount, 4);
}

TEST_F(LoadWindowsTest, PointLoadArrowsStopAtRowOneAndRow100IsTheLast) {
    QTest::mouseClick(loads()->pointLoadsButton(), Qt::LeftButton);
    // For point loads, Up from row 1 stays on row 1 and Down moves to row 2.
    typeInto(points()->loadEntryBox(2), "");
    QTest::keyClick(points()->loadEntryBox(2), Qt::Key_Up);
    EXPECT_EQ(rows().currentPointLoad, 1);
    QTest::keyClick(points()->loadEntryBox(2), Qt::Key_Down);
    EXPECT_EQ(points()->loadEntryBox(0)->text(), "2");

    rows().currentPointLoad = 100;
    // Unlike the distributed table, confirming row 100 stores it, raising the count to 100, while
    // the row stays 100 and the limit message is shown.
    model().pointLoads[100] = {5000, 1, 1, 0};
    QTest::mouseClick(points()->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(rows().currentPointLoad, 100);
    EXPECT_EQ(model().pointLoadCount, 100);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.startsWith("Pistekuormia voi antaa enintään 100."));
}

TEST_F(LoadWindowsTest, NollaaKuormatAsksAndEmptiesTheTable) {
    QTest::mouseClick(loads()->pointLoadsButton(), Qt::LeftButton);
    confirmPoint("1000", "5", "3");
    // The answer No leaves the table as it is. Exactly one untitled Yes/No question is recorded.
    messages.answers = {MessageBoxes::Answer::No};
    QTest::mouseClick(points()->clearLoadsButton(), Qt::LeftButton);
    EXPECT_EQ(model().pointLoadCount, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Nollaatko todella?");
    EXPECT_EQ(messages.shown[0].buttons, MessageBoxes::Buttons::YesNo);
    EXPECT_TRUE(messages.shown[0].title.isEmpty());

    messages.answers = {MessageBoxes::Answer::Yes};
    // The answer Yes empties the table: the count becomes 0, row 1 is current and zeroed, the
    // picture is empty and the x box is blank.
    QTest::mouseClick(points()->clearLoadsButton(), Qt::LeftButton);
    EXPECT_EQ(model().pointLoadCount, 0);
    EXPECT_EQ(rows().currentPointLoad, 1);
    EXPECT_NEAR(model().pointLoads[1].Gk, 0, 1e-12);
    EXPECT_TRUE(points()->loadPicture()->canvas().empty());
    EXPECT_TRUE(points()->loadEntryBox(1)->text().isEmpty());
}

TEST_F(LoadWindowsTest, RoofCategoryAfterStorageKeepsTheLongTermClass) {
    choose(loads()->qk1CategoryList(), 4);  // E: storage
    choose(loads()->qk1CategoryList(), 7);  // H: roofs
    // Choosing roofs after storage leaves qk1 long-term while all three psi factors become 0.
    EXPECT_EQ(model().qk1Duration, LoadDuration::LongTerm);
    EXPECT_NEAR(model().qk1Psi0, 0, 1e-12);
    EXPECT_NEAR(model().qk1Psi1, 0, 1e-12);
    EXPECT_NEAR(model().qk1Psi2, 0, 1e-12);
}

TEST_F(LoadWindowsTest, BlankQk2RowKeepsTheFactorsAndClass) {
    choose(loads()->qk2CategoryList(), 10);  // ice: 0.7 / 0.3 / 0
    choose(loads()->qk2CategoryList(), 4);   // the blank row
    // The blank row stores 21 spaces as the category and leaves the psi factors and duration from
    // ice unchanged.
    EXPECT_EQ(model().qk2Category, std::string(21, ' '));
    EXPECT_NEAR(model().qk2Psi0, 0.7, 1e-12);
    EXPECT_NEAR(model().qk2Psi1, 0.3, 1e-12);
    EXPECT_EQ(model().qk2Duration, LoadDuration::MediumTerm);
}

TEST_F(LoadWindowsTest, FactorPair09And16IsLimitStatesOnlyFromThePointLoads) {
    confirmRow("", "1", "2");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    choose(loads()->permanentFactorBox(), 4);  // "1.20": the variable factor follows as 1.60
    // Choosing 1.20 sets the variable factor to 1.60 and labels the permanent factor as limit
    // states (RAJA).
    EXPECT_EQ(loads()->variableFactorBox()->currentText(), "1.60");
    EXPECT_EQ(loads()->permanentFactorLabel()->text(), "Pysyvän kuorman    kerroin (RAJA)=");
    loads()->permanentFactorBox()->lineEdit()->clear();
    QTest::keyClicks(loads()->permanentFactorBox()->lineEdit(), "0.9");
    // Typing 0.9 afterwards changes only gammaG, so the pair becomes 0.9 and 1.6.
    EXPECT_NEAR(model().gammaG, 0.9, 1e-12);
    EXPECT_NEAR(model().gammaQ, 1.6, 1e-12);

    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    // Calculated from the distributed loads, this pair still counts as Eurocode.
    EXPECT_EQ(model().designCode, DesignCode::Eurocode);
    EXPECT_TRUE(main->diagramsWindow()->windowVisible());

    // The point-load calculate button is enabled by hand so that the same pair can be calculated
    // from that window, where it becomes LimitState.
    points()->calculateButton()->setEnabled(true);
    QTest::mouseClick(points()->calculateButton(), Qt::LeftButton);
    EXPECT_EQ(model().designCode, DesignCode::LimitState);
}

TEST_F(LoadWindowsTest, SameCategoryAndTwoInstantaneousLoadsAreRefused) {
    confirmRow("", "1", "2");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    choose(loads()->qk2CategoryList(), 0);  // the same category A as qk1
    // Each refusal keeps the diagrams window hidden. The shown list is cleared between the two
    // checks so that the second message is checked on its own.
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.showed("Anna samaan kuormaluokkaan kuuluvat kuormat vain kuormana qk1 tai qk2! "));
    EXPECT_FALSE(main->diagramsWindow()->windowVisible());

    messages.shown.clear();
    choose(loads()->qk1CategoryList(), 11);  // wind: instantaneous
    choose(loads()->qk2CategoryList(), 11);
    choose(loads()->qk2CategoryList(), 7);   // roofs keep the instantaneous class
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.showed("Anna hetkellinen kuorma vain jompana kumpana (q1 tai q2) kuormana!"));
    EXPECT_FALSE(main->diagramsWindow()->windowVisible());
}

}  // namespace
}  // namespace rakso8
