#include "UiTestSupport.h"

#include "drawing/LoadPictures.h"
#include "drawing/RecordingCanvas.h"
#include "project/ProjectFile.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PictureBox.h"
#include "ui/PointLoadsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

class UndoTest : public UiTest {
protected:
    /// The beam as a save would write it.
    std::string saved() const { return ProjectContent(session.model); }

    void undo() { main->undoAction()->trigger(); }
    void redo() { main->redoAction()->trigger(); }

    void typeDistributed(int box, const QString& text) { typeInto(main->distributedLoadsWindow()->loadEntryBox(box), text); }
    /// A 5 m span applied, the distributed-loads window open and row 1 confirmed with gk = 2.
    DistributedLoadsWindow* confirmFirstRowOf5mSpan() {
        typeLengths({"", "5000"});
        pressValmis();
        QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
        DistributedLoadsWindow* loads = main->distributedLoadsWindow();
        typeDistributed(2, "2");
        QTest::mouseClick(loads->confirmButton(), Qt::LeftButton);
        return loads;
    }
    void typePoint(int box, const QString& text) { typeInto(main->pointLoadsWindow()->loadEntryBox(box), text); }
};

TEST_F(UndoTest, TheEditMenuOffersUndoAndRedoWithTheirKeys) {
    ASSERT_NE(main->editMenu(), nullptr);
    EXPECT_EQ(main->editMenu()->title(), "&Muokkaa");
    EXPECT_EQ(main->undoAction()->text(), "&Kumoa");
    EXPECT_EQ(main->redoAction()->text(), "&Tee uudelleen");
    EXPECT_EQ(main->undoAction()->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(main->redoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    // A fresh program has nothing to undo.
    EXPECT_FALSE(main->undoAction()->isEnabled());
    EXPECT_FALSE(main->redoAction()->isEnabled());

    typeLengths({"", "5000"});
    pressValmis();
    EXPECT_TRUE(main->undoAction()->isEnabled());
    undo();
    EXPECT_FALSE(main->undoAction()->isEnabled());
    EXPECT_TRUE(main->redoAction()->isEnabled());
    // No beam again: nothing to load or calculate, as in a fresh program.
    EXPECT_EQ(main->workflow().stage(), Workflow::Stage::NoBeam);
    for (const QPushButton* button : {spans()->distributedLoadsButton(), spans()->pointLoadsButton(), spans()->calculateButton()})
        EXPECT_FALSE(OwnEnabled(button)) << button->objectName().toStdString();
    EXPECT_TRUE(spans()->loadWidthBox()->isVisibleTo(spans()));
}

struct UserStep {
    const char* name;
    std::function<void()> act;
    int undoSteps = 1;  // a load box is stored as it is left, and Kuittaa is one more step
};

// A beam typed step by step in the real windows: each step undone gives
// back the beam as it was before it, byte for byte as saved; redo brings
// every step back.
TEST_F(UndoTest, EveryStepOfABeamIsUndoneAndRedone) {
    const std::vector<UserStep> steps = {
        {"a 5 m span applied",
         [this] {
             typeLengths({"", "5000"});
             pressValmis();
         }},
        {"a second span applied",
         [this] {
             typeLengths({"", "", "4000"});
             pressValmis();
         }},
        {"the start clamped", [this] { QTest::mouseClick(spans()->fixityOption(2), Qt::LeftButton); }},
        {"the beam id typed",
         [this] {
             typeInto(spans()->beamIdBox(), "P1");
             spans()->designerBox()->setFocus();
         }},
        {"a distributed row confirmed",
         [this] {
             QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
             typeDistributed(2, "1.5");
             QTest::mouseClick(main->distributedLoadsWindow()->confirmButton(), Qt::LeftButton);
         },
         2},
        {"a point load confirmed",
         [this] {
             QTest::mouseClick(spans()->pointLoadsButton(), Qt::LeftButton);
             typePoint(1, "2500");
             typePoint(2, "4");
             QTest::mouseClick(main->pointLoadsWindow()->confirmButton(), Qt::LeftButton);
         },
         3},
    };
    std::vector<std::string> before;
    for (const UserStep& step : steps) {
        SCOPED_TRACE(step.name);
        before.push_back(saved());
        step.act();
        EXPECT_NE(saved(), before.back()) << "the step changed nothing";
    }
    const std::string done = saved();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();

    int total = 0;
    for (std::size_t i = steps.size(); i-- > 0;) {
        SCOPED_TRACE(steps[i].name);
        for (int k = 0; k < steps[i].undoSteps; ++k, ++total) {
            ASSERT_TRUE(main->undoAction()->isEnabled());
            undo();
        }
        EXPECT_EQ(saved(), before[i]);
    }
    EXPECT_FALSE(main->undoAction()->isEnabled());
    for (int k = 0; k < total; ++k) redo();
    EXPECT_EQ(saved(), done);
    EXPECT_FALSE(main->redoAction()->isEnabled());
}

TEST_F(UndoTest, UndoneSpansShowInTheBoxesAndCloseTheDiagrams) {
    typeLengths({"", "5000"});
    pressValmis();
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(main->workflow().stage(), Workflow::Stage::Calculated);
    typeLengths({"", "6000"});
    pressValmis();
    QTest::mouseClick(spans()->fixityOption(3), Qt::LeftButton);

    undo();  // the end clamped
    EXPECT_EQ(session.model.endFixed, 0);
    EXPECT_TRUE(spans()->fixityOption(1)->isChecked());
    EXPECT_FALSE(spans()->fixityOption(3)->isChecked());
    undo();  // the 6 m span
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "5000");
    EXPECT_DOUBLE_EQ(session.model.totalLength, 5000);
    EXPECT_FALSE(spans()->unappliedEdits());
    // The results were for the 5 m span, but an undone edit invalidates them
    // as the edit did: the beam must be calculated again.
    EXPECT_EQ(main->workflow().stage(), Workflow::Stage::Geometry);
    EXPECT_FALSE(main->workflow().resultsCurrent());
    EXPECT_TRUE(OwnEnabled(spans()->calculateButton()));

    redo();
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "6000");
    EXPECT_DOUBLE_EQ(session.model.totalLength, 6000);
}

TEST_F(UndoTest, CtrlZUndoesWhatATypedLoadRowWouldHaveStored) {
    DistributedLoadsWindow* loads = confirmFirstRowOf5mSpan();
    const std::string confirmed = saved();
    ASSERT_DOUBLE_EQ(session.model.distributedLoads[1].gk, 2);

    // Typed but not yet confirmed: the menu's undo takes the typing back first.
    typeDistributed(2, "7");
    undo();
    EXPECT_EQ(saved(), confirmed);
    EXPECT_EQ(loads->loadEntryBox(2)->text(), "2");
    EXPECT_FALSE(loads->entryPending());

    // Ctrl+Z from a button, where no box takes the key for its own text:
    // Kuittaa, then the stored gk.
    loads->confirmButton()->setFocus();
    QTest::keyClick(loads->confirmButton(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(session.model.distributedLoads[1].gk, 2);
    EXPECT_NE(saved(), confirmed);
    EXPECT_EQ(loads->loadEntryBox(0)->text(), "1");  // the row Kuittaa had left is the cursor's again
    QTest::keyClick(loads->confirmButton(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(session.model.distributedLoads[1].gk, 0);
    EXPECT_EQ(loads->loadEntryBox(2)->text(), "0");
    for (int k = 0; k < 2; ++k)
        QTest::keyClick(loads->confirmButton(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saved(), confirmed);
}

// The load picture shows the table that undo gave back, not the one undone.
TEST_F(UndoTest, TheLoadPictureShowsTheTableGivenBack) {
    DistributedLoadsWindow* loads = confirmFirstRowOf5mSpan();
    typeDistributed(1, "2500");
    QTest::mouseClick(loads->confirmButton(), Qt::LeftButton);
    auto labels = [](const RecordingCanvas& c) { return c.ops(CanvasOp::Kind::Text).size(); };
    ASSERT_EQ(labels(loads->loadPicture()->canvas()), 6u);  // gk, qk1 and qk2 of two rows

    undo();
    ASSERT_EQ(session.model.pointCount, 1);
    RecordingCanvas fresh;
    DrawDistributedLoads(fresh, session.model);
    EXPECT_EQ(labels(loads->loadPicture()->canvas()), labels(fresh));
    redo();
    EXPECT_EQ(labels(loads->loadPicture()->canvas()), 6u);
}

// After Kuittaa the entry box shows the next row and has nothing of its own
// to undo: Ctrl+Z there undoes the beam's last edit, Ctrl+Shift+Z redoes it.
TEST_F(UndoTest, CtrlZInABoxWithNothingToUndoUndoesTheBeam) {
    typeLengths({"", "5000"});
    pressValmis();
    QTest::mouseClick(spans()->pointLoadsButton(), Qt::LeftButton);
    typePoint(1, "2500");
    typePoint(2, "4");
    QTest::mouseClick(main->pointLoadsWindow()->confirmButton(), Qt::LeftButton);
    const std::string confirmed = saved();
    QLineEdit* box = main->pointLoadsWindow()->loadEntryBox(1);
    ASSERT_TRUE(box->hasFocus());
    ASSERT_FALSE(box->isUndoAvailable());

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(saved(), confirmed);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saved(), confirmed);

    // A box with typing of its own undoes its own text first.
    QTest::keyClicks(box, QStringLiteral("3000"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(saved(), confirmed);
}

TEST_F(UndoTest, OpeningAFileOrANewBeamStartsTheHistoryAnew) {
    typeLengths({"", "5000"});
    pressValmis();
    ASSERT_TRUE(main->undoAction()->isEnabled());
    ASSERT_TRUE(main->openProject(QString::fromUtf8(RAKSO8_SOURCE_DIR "/examples/three-span-snow.RKS")));
    EXPECT_FALSE(main->undoAction()->isEnabled());
    const std::string opened = saved();

    QTest::mouseClick(spans()->fixityOption(2), Qt::LeftButton);
    ASSERT_TRUE(main->undoAction()->isEnabled());
    messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::No};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    ASSERT_EQ(session.model.totalLength, 0);
    EXPECT_FALSE(main->undoAction()->isEnabled());
    undo();
    EXPECT_EQ(session.model.totalLength, 0);
    EXPECT_NE(saved(), opened);
}

}  // namespace
}  // namespace rakso8
