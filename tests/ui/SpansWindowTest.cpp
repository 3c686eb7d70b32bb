/*
 * Drives the spans window through the shared UiTest fixture by typing into its length and factor
 * boxes, pressing Valmis and clicking its options. It then checks the beam model in the session,
 * the texts the boxes show, which fixity variants are enabled, checked and drawn, the messages
 * shown and whether the load, diagram and design windows can be used. Length box 0 and length box
 * 9 are the cantilevers with the spans between them, and stiffness box 10 holds the load width.
 * Parameterised tests use small case structs whose PrintTo and name lambdas give each case a
 * readable name.
 */
#include "UiTestSupport.h"

#include "ui/DistributedLoadsWindow.h"
#include "ui/NotesWindow.h"
#include "ui/PictureBox.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/AboutDialog.h"
#include "ui/DesignWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace rakso8 {
namespace {

using SpansWindowTest = UiTest;

// Element 0 holds fixity option 1, so the vectors compare directly with the expected lists of
// four.
std::vector<bool> EnabledOptions(SpansWindow* w) {
    std::vector<bool> out;
    for (int n = 1; n <= 4; ++n) out.push_back(OwnEnabled(w->fixityOption(n)));
    return out;
}

std::vector<bool> CheckedOptions(SpansWindow* w) {
    std::vector<bool> out;
    for (int n = 1; n <= 4; ++n) out.push_back(w->fixityOption(n)->isChecked());
    return out;
}

// A variant counts as drawn when its picture's canvas holds anything; an empty canvas is a picture
// cleared or never drawn.
std::vector<bool> DrawnVariants(SpansWindow* w) {
    std::vector<bool> out;
    for (int n = 1; n <= 4; ++n) out.push_back(!w->fixityPicture(n)->canvas().empty());
    return out;
}

TEST_F(SpansWindowTest, StartsWithDefaultBoxesAndNothingToChooseYet) {
    SpansWindow* w = spans();
    EXPECT_EQ(w->windowTitle(), SpansWindow::designCaption());
    EXPECT_EQ(w->frame()->windowTitle(), SpansWindow::designCaption());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w->memberLengthBox(i)->text(), "0");
        EXPECT_EQ(w->memberStiffnessBox(i)->text(), "1");
    }
    // Box 10 is the load width, and its 1000 matches the loadWidth the model starts with.
    EXPECT_EQ(w->memberStiffnessBox(10)->text(), "1000");
    EXPECT_DOUBLE_EQ(session.model.loadWidth, 1000);
    EXPECT_EQ(w->beamIdBox()->text(), " Palkin tunnus: ");
    EXPECT_EQ(w->designerBox()->text(), " Palkin mitoittaja: ");
    // Before any Valmis no option is enabled, while a Valmis with no lengths enables all four.
    EXPECT_EQ(EnabledOptions(w), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(OwnEnabled(w->calculateButton()));
    EXPECT_FALSE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_FALSE(main->pointLoadsWindow()->windowEnabled());
    EXPECT_FALSE(main->diagramsWindow()->windowEnabled());
    EXPECT_FALSE(main->designWindow()->windowEnabled());
    EXPECT_TRUE(w->loadWidthBox()->isVisible());
    EXPECT_TRUE(w->loadWidthBox()->toPlainText().startsWith("Annettuasi jänteiden mitat millimetreinä"));
    EXPECT_EQ(session.model.reportLanguage, ReportLanguage::Finnish);
    EXPECT_TRUE(messages.shown.empty());
}

// Empty boxes between typed spans are squeezed out: the lengths in boxes 2 and 5 become spans 1
// and 2, and the boxes are rewritten to match, box 5 going back to 0 and 1.
TEST_F(SpansWindowTest, SpansTypedInBoxesTwoAndFiveBecomeSpansOneAndTwo) {
    typeInto(spans()->memberLengthBox(2), "4500");
    typeInto(spans()->memberLengthBox(5), "3000");
    typeInto(spans()->memberStiffnessBox(5), "2");
    pressValmis();

    const BeamModel& m = session.model;
    EXPECT_EQ(m.spanCount, 2);
    EXPECT_EQ(m.supportCount, 3);
    EXPECT_DOUBLE_EQ(m.memberLengths[1], 4500);
    EXPECT_DOUBLE_EQ(m.memberLengths[2], 3000);
    EXPECT_DOUBLE_EQ(m.memberLengths[5], 0);
    EXPECT_FLOAT_EQ(m.memberStiffness[1], 1.0f);
    EXPECT_FLOAT_EQ(m.memberStiffness[2], 2.0f);
    // Support positions are 1-based and cumulative from 0: 0, then 4500, then 4500 + 3000 = 7500,
    // which is also the total length.
    EXPECT_DOUBLE_EQ(m.supportPositions[1], 0);
    EXPECT_DOUBLE_EQ(m.supportPositions[2], 4500);
    EXPECT_DOUBLE_EQ(m.supportPositions[3], 7500);
    EXPECT_DOUBLE_EQ(m.totalLength, 7500);

    SpansWindow* w = spans();
    EXPECT_EQ(w->memberLengthBox(1)->text(), "4500");
    EXPECT_EQ(w->memberLengthBox(2)->text(), "3000");
    EXPECT_EQ(w->memberLengthBox(5)->text(), "0");
    EXPECT_EQ(w->memberStiffnessBox(2)->text(), "2");
    EXPECT_EQ(w->memberStiffnessBox(5)->text(), "1");
    EXPECT_FALSE(w->loadWidthBox()->isVisible());
    // Option 1, both ends pinned, is the one checked after the first Valmis, and with no
    // cantilevers all four variants are enabled and drawn.
    EXPECT_EQ(CheckedOptions(w), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(EnabledOptions(w), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(DrawnVariants(w), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_TRUE(main->pointLoadsWindow()->windowEnabled());
    EXPECT_TRUE(OwnEnabled(main->distributedLoadsWindow()->calculateButton()));
    EXPECT_TRUE(OwnEnabled(main->pointLoadsWindow()->calculateButton()));
    EXPECT_TRUE(OwnEnabled(w->calculateButton()));
    EXPECT_TRUE(OwnEnabled(w->distributedLoadsButton()));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// 450,5 becomes 450 and the box is rewritten to it, while the stiffness keeps 1.5 from its decimal
// comma.
TEST_F(SpansWindowTest, SpanReadsItsWholePartWhileStiffnessAcceptsADecimalComma) {
    typeInto(spans()->memberLengthBox(1), "450,5");
    typeInto(spans()->memberStiffnessBox(1), "1,5");
    pressValmis();
    EXPECT_DOUBLE_EQ(session.model.memberLengths[1], 450);
    EXPECT_FLOAT_EQ(session.model.memberStiffness[1], 1.5f);
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "450");
}

TEST_F(SpansWindowTest, TypingReplacesTheOldValue) {
    typeInto(spans()->memberLengthBox(1), "4500");
    typeInto(spans()->memberLengthBox(1), "6000");
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "6000");
}

TEST_F(SpansWindowTest, AnEmptyBoxProposesThePreviousSpan) {
    typeInto(spans()->memberLengthBox(1), "5200");
    // Tab focus enters box 2 as a user would; processEvents lets the focus handling finish before
    // the text is read.
    spans()->memberLengthBox(2)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(spans()->memberLengthBox(2)->text(), "5200");
    // A typed length is kept.
    typeInto(spans()->memberLengthBox(3), "3000");
    // Going to box 1 and back leaves box 3 and enters it again, so its focus-in runs with a text
    // already in it.
    spans()->memberLengthBox(1)->setFocus(Qt::TabFocusReason);
    spans()->memberLengthBox(3)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(spans()->memberLengthBox(3)->text(), "3000");
}

TEST_F(SpansWindowTest, TheBoxWithTheFocusIsLightYellow) {
    QLineEdit* box = spans()->memberLengthBox(4);
    typeInto(box, "1");
    // The box still has the focus after typing, so its base colour is the light yellow 255, 255,
    // 175 until the focus moves on.
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 175));
    spans()->memberStiffnessBox(4)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(SpansWindowTest, AnEditAfterValmisClosesTheWayToTheLoadsAgain) {
    typeInto(spans()->memberLengthBox(1), "6000");
    pressValmis();
    ASSERT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    // Laske is clicked so that modelChanged starts false and the change below is visible.
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    ASSERT_FALSE(main->workflow().modelChanged());
    typeInto(spans()->memberStiffnessBox(1), "2");
    // A single edit after the calculation sets modelChanged and locks both load windows, the load
    // button and Laske until the next Valmis.
    EXPECT_TRUE(main->workflow().modelChanged());
    EXPECT_FALSE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_FALSE(main->pointLoadsWindow()->windowEnabled());
    EXPECT_FALSE(OwnEnabled(main->distributedLoadsWindow()->calculateButton()));
    EXPECT_FALSE(OwnEnabled(spans()->distributedLoadsButton()));
    EXPECT_FALSE(OwnEnabled(spans()->calculateButton()));
}

// One factor box that Valmis rewrites into a tidy form: box is the stiffness box index, typed what
// goes in and shown what the box shows afterwards.
struct TidiedBoxCase {
    friend void PrintTo(const TidiedBoxCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int box;  // memberStiffnessBox(box)
    QString typed;
    QString shown;
};

class TidiedFactorBoxTest : public UiTest, public ::testing::WithParamInterface<TidiedBoxCase> {};

// A box rewritten by Valmis itself must not count as an edit, or the load windows that the same
// Valmis opened would be closed again.
TEST_P(TidiedFactorBoxTest, ValmisKeepsTheLoadWindowsOpenWhenItRewritesABox) {
    const TidiedBoxCase& c = GetParam();
    typeLengths({"", "6000"});
    typeInto(spans()->memberStiffnessBox(c.box), c.typed);
    pressValmis();
    EXPECT_EQ(spans()->memberStiffnessBox(c.box)->text(), c.shown);
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_TRUE(main->pointLoadsWindow()->windowEnabled());
    EXPECT_TRUE(OwnEnabled(main->distributedLoadsWindow()->calculateButton()));
    EXPECT_TRUE(OwnEnabled(main->pointLoadsWindow()->calculateButton()));
}

// Commas become points and a needless .0 is dropped: 0,8 shows as 0.8, 600.0 as 600 and 600,5 as
// 600.5.
INSTANTIATE_TEST_SUITE_P(Boxes, TidiedFactorBoxTest,
                         ::testing::Values(TidiedBoxCase{"LeftCantileverComma", 0, "0,8", "0.8"},
                                           TidiedBoxCase{"RightCantileverComma", 9, "1,25", "1.25"},
                                           TidiedBoxCase{"LoadWidthWithDecimals", 10, "600.0", "600"},
                                           TidiedBoxCase{"LoadWidthWithComma", 10, "600,5", "600.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// leave takes the focus away from the spans window and comeBack returns it; neither may count as
// editing the box that had the focus.
struct AwayCase {
    friend void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<void(MainWindow&)> leave;
    std::function<void(MainWindow&)> comeBack;
};

class FocusComesBackTest : public UiTest, public ::testing::WithParamInterface<AwayCase> {
protected:
    /// Valmis by its access key, which leaves the focus in the box typed last.
    void valmisByKey(QLineEdit* box) {
        // Alt+V is the access key of Valmis; qWaitFor polls up to 2000 ms until Laske is enabled,
        // the sign that Valmis ran.
        QTest::keyClick(box, Qt::Key_V, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return OwnEnabled(spans()->calculateButton()); }, 2000));
        // The key, unlike a mouse click on the button, leaves the focus in the box, which the
        // return below depends on.
        ASSERT_TRUE(box->hasFocus());
    }
};

TEST_P(FocusComesBackTest, LeavingTheWindowAndComingBackIsNoEdit) {
    typeLengths({"", "6000", "4000"});
    QLineEdit* box = spans()->memberLengthBox(2);
    valmisByKey(box);
    GetParam().leave(*main);
    // processEvents after each step lets the focus-out and focus-in events of leaving and
    // returning arrive before the checks.
    QApplication::processEvents();
    GetParam().comeBack(*main);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(OwnEnabled(spans()->calculateButton()));
    EXPECT_TRUE(OwnEnabled(spans()->distributedLoadsButton()));
    EXPECT_TRUE(OwnEnabled(spans()->pointLoadsButton()));
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    // Moving on to another box is entering it.
    spans()->memberLengthBox(3)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Entering box 3 counts as an edit, so Laske and the load button are disabled again.
    EXPECT_FALSE(OwnEnabled(spans()->calculateButton()));
    EXPECT_FALSE(OwnEnabled(spans()->distributedLoadsButton()));
}

INSTANTIATE_TEST_SUITE_P(
    Away, FocusComesBackTest,
    ::testing::Values(
        AwayCase{"Menu", [](MainWindow& m) { m.windowMenu()->popup(QPoint(10, 10)); },
                 [](MainWindow& m) { m.windowMenu()->close(); }},
        AwayCase{"LoadWindow", [](MainWindow& m) { m.distributedLoadsAction()->trigger(); },
                 [](MainWindow& m) { m.spansWindowAction()->trigger(); }},
        AwayCase{"InformationWindow", [](MainWindow& m) { m.aboutAction()->trigger(); },
                 [](MainWindow& m) {
                     m.aboutDialog()->hide();
                     // The main window is made active again once the dialog is hidden, so the
                     // focus goes back to the box inside it.
                     QApplication::setActiveWindow(&m);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// enabled and drawn list variants 1 to 4 for one combination of cantilevers beside a single 4000
// mm span.
struct CantileverCase {
    friend void PrintTo(const CantileverCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QString left;
    QString right;
    std::vector<bool> enabled;
    std::vector<bool> drawn;
};

class CantileverOptionsTest : public UiTest, public ::testing::WithParamInterface<CantileverCase> {};

// A left cantilever rules out variants 2 and 4, the ones clamping the start; a right one rules out
// 3 and 4, clamping the end; both together leave only variant 1.
TEST_P(CantileverOptionsTest, ACantileverRulesOutClampingItsEnd) {
    const CantileverCase& c = GetParam();
    typeLengths({c.left, "4000", "", "", "", "", "", "", "", c.right});
    pressValmis();
    EXPECT_EQ(EnabledOptions(spans()), c.enabled);
    EXPECT_EQ(CheckedOptions(spans()), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(DrawnVariants(spans()), c.drawn);
    // Option 1 stays checked in every case, so both fixity flags stay 0.
    EXPECT_EQ(session.model.startFixed, 0);
    EXPECT_EQ(session.model.endFixed, 0);
    EXPECT_TRUE(OwnEnabled(spans()->calculateButton()));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CantileverOptionsTest,
    ::testing::Values(
        CantileverCase{"None", "", "", {true, true, true, true}, {true, true, true, true}},
        CantileverCase{"Left", "1200", "", {true, false, true, false}, {true, false, true, false}},
        CantileverCase{"Right", "", "900", {true, true, false, false}, {true, true, false, false}},
        CantileverCase{"Both", "1200", "900", {true, false, false, false}, {true, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpansWindowTest, AClampedEndIsDroppedWhenItGetsACantilever) {
    typeLengths({"", "4000", "5000"});
    pressValmis();
    // Option 4 clamps both ends; the left cantilever typed next makes the clamped start
    // impossible.
    QTest::mouseClick(spans()->fixityOption(4), Qt::LeftButton);
    EXPECT_EQ(session.model.startFixed, 1);
    EXPECT_EQ(session.model.endFixed, 1);
    typeInto(spans()->memberLengthBox(0), "1000");
    pressValmis();
    // Both variants with a clamped start are gone and nothing that is left
    // is chosen, so the loads wait until an end fixity is picked.
    EXPECT_EQ(EnabledOptions(spans()), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(CheckedOptions(spans()), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(OwnEnabled(spans()->calculateButton()));
    EXPECT_FALSE(OwnEnabled(spans()->distributedLoadsButton()));
    EXPECT_FALSE(OwnEnabled(spans()->pointLoadsButton()));
    // Option 3 clamps only the end, the one clamped variant still enabled.
    QTest::mouseClick(spans()->fixityOption(3), Qt::LeftButton);
    pressValmis();
    EXPECT_EQ(session.model.startFixed, 0);
    EXPECT_EQ(session.model.endFixed, 1);
    EXPECT_TRUE(spans()->fixityOption(3)->isChecked());
    EXPECT_TRUE(OwnEnabled(spans()->calculateButton()));
}

// With cantilevers at both ends only option 1 is left, so unlike the one-cantilever case Valmis
// checks it at once and clears both flags.
TEST_F(SpansWindowTest, CantileversAtBothEndsOfAClampedBeamFallBackToPinned) {
    typeLengths({"", "4000", "5000"});
    pressValmis();
    QTest::mouseClick(spans()->fixityOption(4), Qt::LeftButton);
    typeInto(spans()->memberLengthBox(0), "1000");
    typeInto(spans()->memberLengthBox(9), "800");
    pressValmis();
    EXPECT_EQ(CheckedOptions(spans()), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(session.model.startFixed, 0);
    EXPECT_EQ(session.model.endFixed, 0);
}

// forced is the option number left enabled and checked, drawn the one picture drawn, startFixed
// and endFixed the flags stored and support the position of the single support.
struct PureCantileverCase {
    friend void PrintTo(const PureCantileverCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QString left;
    QString right;
    int forced;
    int startFixed;
    int endFixed;
    int drawn;
    double support;
};

class PureCantileverTest : public UiTest, public ::testing::WithParamInterface<PureCantileverCase> {};

// With no span the beam has one support, so spanCount is 0 and supportCount 1, and the support
// stands at the end of the left cantilever: at 2000 in LeftOnly and at 0 when there is no left
// cantilever.
TEST_P(PureCantileverTest, TheOneSupportGetsTheOnlyPossibleFixity) {
    const PureCantileverCase& c = GetParam();
    typeLengths({c.left, "", "", "", "", "", "", "", "", c.right});
    pressValmis();
    std::vector<bool> only(4, false);
    // forced and drawn are 1-based option numbers, so 1 is subtracted to index the vector.
    only[static_cast<std::size_t>(c.forced - 1)] = true;
    EXPECT_EQ(EnabledOptions(spans()), only);
    EXPECT_EQ(CheckedOptions(spans()), only);
    std::vector<bool> drawn(4, false);
    drawn[static_cast<std::size_t>(c.drawn - 1)] = true;
    EXPECT_EQ(DrawnVariants(spans()), drawn);
    EXPECT_EQ(session.model.startFixed, c.startFixed);
    EXPECT_EQ(session.model.endFixed, c.endFixed);
    EXPECT_EQ(session.model.spanCount, 0);
    EXPECT_EQ(session.model.supportCount, 1);
    EXPECT_DOUBLE_EQ(session.model.supportPositions[1], c.support);
    EXPECT_TRUE(OwnEnabled(spans()->calculateButton()));
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
}

// In RightOnly the checked option (4) and the drawn picture (2) differ, so the case lists them
// apart.
INSTANTIATE_TEST_SUITE_P(Cantilevers, PureCantileverTest,
                         ::testing::Values(PureCantileverCase{"LeftOnly", "2000", "", 3, 0, 1, 3, 2000},
                                           PureCantileverCase{"RightOnly", "", "1500", 4, 1, 1, 2, 0},
                                           PureCantileverCase{"Both", "1500", "2000", 1, 0, 0, 1, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

// The warning is compared as one whole text, line breaks included, so its wording here must match
// the window's to the character.
QString ShortSpanText() {
    return QStringLiteral(
        "VAROITUS!\nAnna jänteet millimetreinä.\n"
        "Tämä ohjelma on tarkoitettu käytännön talonrakentamisessa esiintyville mittasuhteille\n"
        "Muihin jänteisiin verrattuna poikkeuksellisen pieni tukiväli aiheuttaa virheellisiä tuloksia "
        "käytännön rakenteita ajatellen!\n");
}

struct ShortSpanCase {
    friend void PrintTo(const ShortSpanCase& c, std::ostream* os) { *os << c.span.toStdString(); }
    QString span;
    bool warned;
};

class ShortSpanTest : public UiTest, public ::testing::WithParamInterface<ShortSpanCase> {};

// The limit is inclusive: 200 mm gets the warning and 201 does not, and in every case the short
// span is stored as typed and the loads are opened.
TEST_P(ShortSpanTest, SpansUpTo200MillimetresAreQuestionedButKept) {
    typeLengths({"", "5000", GetParam().span});
    pressValmis();
    EXPECT_EQ(messages.showed(ShortSpanText()), GetParam().warned) << messages.texts().join("|").toStdString();
    EXPECT_EQ(session.model.spanCount, 2);
    EXPECT_DOUBLE_EQ(session.model.memberLengths[2], GetParam().span.toDouble());
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortSpanTest,
                         ::testing::Values(ShortSpanCase{"1", true}, ShortSpanCase{"6", true},
                                           ShortSpanCase{"200", true}, ShortSpanCase{"201", false},
                                           ShortSpanCase{"3000", false}));

// Two short spans, 5 and 6 mm, give the warning once, not once for each span.
TEST_F(SpansWindowTest, TwoShortSpansGiveOneWarning) {
    typeLengths({"", "5", "6"});
    pressValmis();
    EXPECT_EQ(messages.texts().count(ShortSpanText()), 1);
}

TEST_F(SpansWindowTest, NoLengthsAskForTheBeamsDimensions) {
    // Valmis with no lengths shows only the request for the beam's dimensions, enables all four
    // options yet draws none, and keeps the loads closed.
    pressValmis();
    EXPECT_EQ(messages.texts(), QStringList{"Anna palkin mitat"});
    EXPECT_FALSE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_EQ(EnabledOptions(spans()), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(DrawnVariants(spans()), (std::vector<bool>{false, false, false, false}));
}

TEST_F(SpansWindowTest, LoadButtonsWithoutABeamAskForItsDimensions) {
    pressValmis();  // enables the load buttons before it finds no beam
    ASSERT_TRUE(OwnEnabled(spans()->distributedLoadsButton()));
    QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
    QTest::mouseClick(spans()->pointLoadsButton(), Qt::LeftButton);
    // Three requests: one from Valmis and one from each load button, and neither load window
    // becomes visible.
    EXPECT_EQ(messages.texts(), (QStringList{"Anna palkin mitat", "Anna palkin mitat", "Anna palkin mitat"}));
    EXPECT_FALSE(main->distributedLoadsWindow()->windowVisible());
    EXPECT_FALSE(main->pointLoadsWindow()->windowVisible());
}

TEST_F(SpansWindowTest, LoadButtonsOpenTheLoadWindows) {
    typeInto(spans()->memberLengthBox(1), "6000");
    pressValmis();
    // The strip's canvas is cleared first, so the check below sees only what opening the window
    // draws.
    main->distributedLoadsWindow()->beamStrip()->canvas().clear();
    QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
    EXPECT_TRUE(main->distributedLoadsWindow()->windowVisible());
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    // The opened load window is placed at x 0, the left edge of its area.
    EXPECT_EQ(main->distributedLoadsWindow()->frame()->x(), 0);
    // The window redraws its beam strip as its entry box takes the focus.
    EXPECT_FALSE(main->distributedLoadsWindow()->beamStrip()->canvas().empty());
    QTest::mouseClick(spans()->pointLoadsButton(), Qt::LeftButton);
    EXPECT_TRUE(main->pointLoadsWindow()->windowVisible());
}

// calculated and lastRunWidth set up the session as if a run had been made with that width, typed
// is the new width and reminded whether the reminder must appear.
struct LoadWidthCase {
    friend void PrintTo(const LoadWidthCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    int calculated;
    double lastRunWidth;
    QString typed;
    bool reminded;
};

class LoadWidthReminderTest : public UiTest, public ::testing::WithParamInterface<LoadWidthCase> {};

// The reminder appears only for a calculated beam whose typed width differs from that of the last
// run: 600 against 1000 reminds, 600 against 600 does not, and with calculated 0 there is no
// reminder.
TEST_P(LoadWidthReminderTest, ChangingTheLoadWidthOfACalculatedBeamRemindsOfTheLoads) {
    const LoadWidthCase& c = GetParam();
    session.calculated = c.calculated;
    session.model.lastRunLoadWidth = c.lastRunWidth;
    typeInto(spans()->memberLengthBox(1), "6000");
    typeInto(spans()->memberStiffnessBox(10), c.typed);
    pressValmis();
    const QString reminder = QStringLiteral(
        "Kun muutat palkkijakoa (kuormitusleveyttä), muista tarkistaa sen vaikutus antamiisi kuormiin. "
        "Erityisesti poikittaisilta seiniltä tulevat pistekuormaosuudet!");
    EXPECT_EQ(messages.showed(reminder), c.reminded);
    // The width is stored in every case; the reminder only informs.
    EXPECT_DOUBLE_EQ(session.model.loadWidth, c.typed.toDouble());
}

INSTANTIATE_TEST_SUITE_P(Widths, LoadWidthReminderTest,
                         ::testing::Values(LoadWidthCase{"Changed", 1, 1000, "600", true},
                                           LoadWidthCase{"Unchanged", 1, 600, "600", false},
                                           LoadWidthCase{"NotCalculated", 0, 1000, "600", false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A negative load width would turn every load into uplift: Valmis refuses
/// it with a message, the width box keeps the focus and the beam stays as
/// the last Valmis left it.
TEST_F(SpansWindowTest, NegativeLoadWidthIsRefusedAtValmisAndKeepsTheFocus) {
    typeInto(spans()->memberLengthBox(1), "6000");
    pressValmis();
    ASSERT_DOUBLE_EQ(session.model.totalLength, 6000);
    // A copy of the model before the refused Valmis, which the model must still match afterwards.
    const BeamModel before = session.model;

    typeInto(spans()->memberLengthBox(1), "4000");
    typeInto(spans()->memberStiffnessBox(10), "-600");
    pressValmis();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("kuormitusleveys ei voi olla negatiivinen (-600 mm)")});
    EXPECT_TRUE(spans()->memberStiffnessBox(10)->hasFocus());
    EXPECT_EQ(spans()->memberStiffnessBox(10)->text(), "-600");
    EXPECT_DOUBLE_EQ(session.model.loadWidth, before.loadWidth);
    // The 4000 typed into box 1 is not applied either: the refused width stops the whole Valmis.
    EXPECT_DOUBLE_EQ(session.model.totalLength, 6000);
    EXPECT_DOUBLE_EQ(session.model.memberLengths[1], 6000);

    // Corrected, the same Valmis applies both boxes.
    typeInto(spans()->memberStiffnessBox(10), "600");
    pressValmis();
    // Still one message in all: the corrected Valmis shows none.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_DOUBLE_EQ(session.model.loadWidth, 600);
    EXPECT_DOUBLE_EQ(session.model.totalLength, 4000);
}

// box picks the box from the window through a plain function pointer, so the cases can form a
// static list before any window exists.
struct RefusedBoxCase {
    friend void PrintTo(const RefusedBoxCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QLineEdit* (*box)(SpansWindow&);
    QString typed;
    bool pasted;      // put in from the clipboard, not typed key by key
    QString message;  // the file reader's words for the same value
};

class RefusedBoxTest : public UiTest, public ::testing::WithParamInterface<RefusedBoxCase> {
protected:
    // Typed text goes in through typeInto; pasted text arrives with Ctrl+V, so line breaks reach
    // the box, where a typed Return would press Valmis instead.
    void enter(QLineEdit* box, const RefusedBoxCase& c) {
        if (!c.pasted) {
            typeInto(box, c.typed);
            return;
        }
        box->setFocus(Qt::TabFocusReason);
        // selectAll makes the paste replace the box's old text instead of being inserted into it.
        box->selectAll();
        QApplication::clipboard()->setText(c.typed);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
};

/// A box takes only what a project file may hold: a value the file reader
/// would refuse is refused at Valmis with the reader's words, the focus
/// stays in the box with its text selected for retyping, and the beam
/// stays as the last Valmis left it, so nothing absurd is calculated or
/// saved and no text ever turns into 0 or another number.
TEST_P(RefusedBoxTest, ValmisRefusesItAsTheFileReaderDoes) {
    const RefusedBoxCase& c = GetParam();
    // 1000 + 6000 + 4000 = 11000: the left cantilever is counted in the total length.
    typeLengths({"1000", "6000", "4000"});
    pressValmis();
    ASSERT_DOUBLE_EQ(session.model.totalLength, 11000);
    const BeamModel before = session.model;

    QLineEdit* box = c.box(*spans());
    enter(box, c);
    // Valmis is judged only once the text, pasted line breaks included, is known to be in the box.
    ASSERT_EQ(box->text(), c.typed);
    pressValmis();

    EXPECT_EQ(messages.texts(), QStringList{c.message});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), c.typed);
    // The whole text is left selected, so the next keystroke replaces it.
    EXPECT_EQ(box->selectedText(), c.typed);
    const BeamModel& after = session.model;
    EXPECT_EQ(after.memberLengths, before.memberLengths);
    EXPECT_EQ(after.memberStiffness, before.memberStiffness);
    EXPECT_DOUBLE_EQ(after.leftCantilever, before.leftCantilever);
    EXPECT_DOUBLE_EQ(after.rightCantilever, before.rightCantilever);
    EXPECT_DOUBLE_EQ(after.loadWidth, before.loadWidth);
    EXPECT_DOUBLE_EQ(after.totalLength, before.totalLength);
    // A refused Valmis also leaves the load windows and Laske disabled, as the edit before it did.
    EXPECT_FALSE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_FALSE(OwnEnabled(spans()->calculateButton()));
}

// Box pickers for the cases below: length boxes 0 and 9 are the cantilevers and stiffness box 10
// the load width.
QLineEdit* LeftCantilever(SpansWindow& w) { return w.memberLengthBox(0); }
QLineEdit* FirstSpan(SpansWindow& w) { return w.memberLengthBox(1); }
QLineEdit* ThirdSpan(SpansWindow& w) { return w.memberLengthBox(3); }
QLineEdit* RightCantilever(SpansWindow& w) { return w.memberLengthBox(9); }
QLineEdit* LeftCantileverStiffness(SpansWindow& w) { return w.memberStiffnessBox(0); }
QLineEdit* FirstStiffness(SpansWindow& w) { return w.memberStiffnessBox(1); }
QLineEdit* SecondStiffness(SpansWindow& w) { return w.memberStiffnessBox(2); }
QLineEdit* LoadWidth(SpansWindow& w) { return w.memberStiffnessBox(10); }

// Shared tail of the length-limit message; the value in front appears as the reader writes it, so
// 1e18 shows as 1E+18 and a decimal comma as a point.
const QString kLengthLimit = QStringLiteral(" mm ylittää suurimman sallitun pituuden 100000 mm (100 m)");
// A 500-digit number: the message quotes only its first 40 characters followed by an ellipsis.
const QString kFiveHundredNines(500, QLatin1Char('9'));

// Refused are lengths past 100000 mm either way, a negative stiffness or load width, a stiffness
// past the largest single-precision value (1e39 against about 3.4e38), texts overflowing a double
// such as 1e400, nan, words and pasted line breaks, which the message shows as \n and \r escapes.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RefusedBoxTest,
    ::testing::Values(
        RefusedBoxCase{"SpanOf150Metres", FirstSpan, "150000", false, "pituus 150000" + kLengthLimit},
        RefusedBoxCase{"SpanOfTheReproducer", ThirdSpan, "1e18", false, "pituus 1E+18" + kLengthLimit},
        RefusedBoxCase{"LeftCantileverJustPastTheLimit", LeftCantilever, "100000,5", false,
                       "pituus 100000.5" + kLengthLimit},
        RefusedBoxCase{"RightCantileverPastTheLimit", RightCantilever, "-200000", false,
                       "pituus -200000" + kLengthLimit},
        RefusedBoxCase{"NegativeStiffness", FirstStiffness, "-5", false,
                       QStringLiteral("jäykkyys ei voi olla negatiivinen (-5)")},
        RefusedBoxCase{"NegativeCantileverStiffness", LeftCantileverStiffness, "-0,5", false,
                       QStringLiteral("jäykkyys ei voi olla negatiivinen (-0.5)")},
        RefusedBoxCase{"StiffnessPastSinglePrecision", SecondStiffness, "1e39", false,
                       QStringLiteral("jäykkyys 1E+39 on liian suuri")},
        RefusedBoxCase{"NegativeLoadWidth", LoadWidth, "-600", false,
                       QStringLiteral("kuormitusleveys ei voi olla negatiivinen (-600 mm)")},
        RefusedBoxCase{"SpanOverflowing", FirstSpan, "1e400", false, QStringLiteral("\"1e400\" ei ole luku")},
        RefusedBoxCase{"SpanOfFiveHundredNines", ThirdSpan, kFiveHundredNines, false,
                       "\"" + kFiveHundredNines.left(40) + QStringLiteral("…\" ei ole luku")},
        RefusedBoxCase{"StiffnessOverflowing", FirstStiffness, "1e400", false,
                       QStringLiteral("\"1e400\" ei ole luku")},
        RefusedBoxCase{"LoadWidthOverflowing", LoadWidth, "1e400", false, QStringLiteral("\"1e400\" ei ole luku")},
        RefusedBoxCase{"LoadWidthNaN", LoadWidth, "nan", false, QStringLiteral("\"nan\" ei ole luku")},
        RefusedBoxCase{"LoadWidthWord", LoadWidth, "leveys", false, QStringLiteral("\"leveys\" ei ole luku")},
        RefusedBoxCase{"PastedLinesInASpan", ThirdSpan, "12\n34\r\n5,6", true,
                       QStringLiteral("\"12\\n34\\r\\n5,6\" ei ole luku")},
        RefusedBoxCase{"PastedLinesInTheLoadWidth", LoadWidth, "600\n34", true,
                       QStringLiteral("\"600\\n34\" ei ole luku")}),
    [](const auto& info) { return std::string(info.param.name); });

/// Valmis reads every box before it changes anything: a refused box
/// after an edited one leaves the edit unapplied too.
TEST_F(SpansWindowTest, ARefusedBoxKeepsTheOtherEditsUnapplied) {
    typeLengths({"", "6000"});
    pressValmis();
    typeInto(spans()->memberLengthBox(1), "5000");
    typeInto(spans()->memberStiffnessBox(1), "2");
    // -1 in the load width is refused, so the 5000 and 2 typed just before stay only in their
    // boxes.
    typeInto(spans()->memberStiffnessBox(10), "-1");
    pressValmis();
    EXPECT_DOUBLE_EQ(session.model.memberLengths[1], 6000);
    EXPECT_FLOAT_EQ(session.model.memberStiffness[1], 1.0f);
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "5000");
    EXPECT_EQ(spans()->memberStiffnessBox(1)->text(), "2");
    // With the width corrected, this Valmis applies all three boxes at once.
    typeInto(spans()->memberStiffnessBox(10), "600");
    pressValmis();
    EXPECT_DOUBLE_EQ(session.model.memberLengths[1], 5000);
    EXPECT_FLOAT_EQ(session.model.memberStiffness[1], 2.0f);
    EXPECT_DOUBLE_EQ(session.model.loadWidth, 600);
}

/// A box left with a text that is no number is not an empty box: going
/// back to it keeps the text instead of proposing the previous length.
TEST_F(SpansWindowTest, ARefusedSpanIsNotReplacedByThePreviousOne) {
    typeLengths({"", "6000", "4000", "abc"});
    // Valmis refuses the abc in box 3 and keeps the focus there.
    pressValmis();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("\"abc\" ei ole luku")});
    EXPECT_TRUE(spans()->memberLengthBox(3)->hasFocus());
    EXPECT_EQ(spans()->memberLengthBox(3)->text(), "abc");
    // Leaving box 3 and entering it again is the step that would propose the previous span into an
    // empty box.
    spans()->memberLengthBox(1)->setFocus(Qt::TabFocusReason);
    spans()->memberLengthBox(3)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(spans()->memberLengthBox(3)->text(), "abc");
}

/// The limits themselves are taken.
TEST_F(SpansWindowTest, TheLargestValuesTheRulesAllowAreTaken) {
    // Three lengths of exactly 100000 give 300000 in all: the limit holds for each box, not for
    // their sum.
    typeLengths({"100000", "100000", "", "", "", "", "", "", "", "100000"});
    // 3,4e38 lies just under the largest float and takes a decimal comma with an exponent, and 0
    // is an allowed load width.
    typeInto(spans()->memberStiffnessBox(1), "3,4e38");
    typeInto(spans()->memberStiffnessBox(10), "0");
    pressValmis();
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(session.model.memberLengths[1], 100000);
    EXPECT_DOUBLE_EQ(session.model.totalLength, 300000);
    EXPECT_FLOAT_EQ(session.model.memberStiffness[1], 3.4e38f);
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
}

TEST_F(SpansWindowTest, NewBeamCancelledKeepsTheBoxesButForgetsTheFixity) {
    typeLengths({"", "6000", "4000"});
    typeInto(spans()->memberStiffnessBox(1), "3");
    pressValmis();
    QTest::mouseClick(spans()->fixityOption(3), Qt::LeftButton);
    ASSERT_EQ(session.model.endFixed, 1);

    // The scripted answer is taken by the next message box, here the confirmation.
    messages.answers = {MessageBoxes::Answer::Cancel};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Nollaataan palkin geometria? ");
    EXPECT_EQ(messages.shown[0].title, "NOLLAUS");
    EXPECT_EQ(messages.shown[0].buttons, MessageBoxes::Buttons::OkCancel);

    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "6000");
    EXPECT_EQ(spans()->memberLengthBox(2)->text(), "4000");
    EXPECT_EQ(spans()->memberStiffnessBox(1)->text(), "3");
    // Cancel keeps the box texts but clears the fixity choice and the drawn pictures.
    EXPECT_EQ(CheckedOptions(spans()), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(DrawnVariants(spans()), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(session.model.startFixed, 0);
    EXPECT_EQ(session.model.endFixed, 0);
    // Member indices run from 1 to kMemberCount, and the model's stiffness is back to 1 for each
    // of them although box 1 still shows 3.
    for (int i = 1; i <= kMemberCount; ++i) EXPECT_FLOAT_EQ(session.model.memberStiffness[static_cast<std::size_t>(i)], 1.0f);
}

TEST_F(SpansWindowTest, NewBeamConfirmedResetsTheBoxes) {
    typeLengths({"500", "6000"});
    typeInto(spans()->beamIdBox(), "P1");
    pressValmis();
    // Ok resets every box and the identification and closes the loads again.
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(spans()->memberLengthBox(i)->text(), "0");
        EXPECT_EQ(spans()->memberStiffnessBox(i)->text(), "1");
    }
    EXPECT_EQ(spans()->beamIdBox()->text(), " Palkin tunnus: ");
    EXPECT_FALSE(OwnEnabled(main->distributedLoadsWindow()->calculateButton()));
    EXPECT_FALSE(main->distributedLoadsWindow()->windowEnabled());
}

TEST_F(SpansWindowTest, IdentificationIsStoredWhenItsBoxIsLeft) {
    QLineEdit* id = spans()->beamIdBox();
    id->setFocus();
    // end(false) puts the cursor after the default text without selecting, so P12 is appended to
    // it.
    id->end(false);
    QTest::keyClicks(id, "P12");
    spans()->designerBox()->setFocus();
    QApplication::processEvents();
    // The identification is stored when its box loses the focus, with no Valmis pressed.
    EXPECT_EQ(session.model.beamId, " Palkin tunnus: P12");
}

TEST_F(SpansWindowTest, TheCheckBoxChoosesTheEnglishPrintout) {
    EXPECT_EQ(spans()->englishReportLabel()->text(), "Tulostus englanniksi");
    // Each click toggles the check box, switching the report language between English and Finnish.
    QTest::mouseClick(spans()->englishReportCheck(), Qt::LeftButton);
    EXPECT_EQ(session.model.reportLanguage, ReportLanguage::English);
    QTest::mouseClick(spans()->englishReportCheck(), Qt::LeftButton);
    EXPECT_EQ(session.model.reportLanguage, ReportLanguage::Finnish);
}

TEST_F(SpansWindowTest, F1InAFactorBoxExplainsIt) {
    spans()->memberStiffnessBox(10)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spans()->memberStiffnessBox(10), Qt::Key_F1);
    ASSERT_TRUE(main->notesWindow()->isVisible());
    EXPECT_EQ(main->notesWindow()->text(), SpansWindow::LoadWidthHelp());
    // F1 opens the help of the box with the focus and types nothing into it.
    EXPECT_EQ(spans()->memberStiffnessBox(10)->text(), "1000");  // the key typed nothing

    spans()->memberStiffnessBox(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spans()->memberStiffnessBox(3), Qt::Key_F1);
    // Any other factor box gives the stiffness help instead of the load width help.
    EXPECT_EQ(main->notesWindow()->text(), SpansWindow::StiffnessHelp());
    EXPECT_TRUE(SpansWindow::LoadWidthHelp().startsWith(
        "Jos palkille kohdistuu vain tasaisia kuormia,kannattaa antaa kuormat m2-kuormina ja vaihdella"));
    EXPECT_TRUE(SpansWindow::StiffnessHelp().contains("voimasuureisiin. \n\n Palkin vaadittavan"));
}

// variant is the option number clicked and startFixed and endFixed the flags it must store.
struct VariantClickCase {
    const char* name;
    int variant;
    int startFixed, endFixed;
};

class VariantClickTest : public UiTest, public ::testing::WithParamInterface<VariantClickCase> {
protected:
    struct Choice {
        std::vector<bool> checked;
        int startFixed, endFixed;
        bool modelChanged;
        friend bool operator==(const Choice&, const Choice&) = default;
    };
    // Gathers what a choice changes, the four checked states, both flags and modelChanged, so the
    // two ways of choosing compare in one equality.
    Choice choice() const {
        std::vector<bool> checked;
        for (int n = 1; n <= 4; ++n) checked.push_back(main->loadedSpansWindow()->fixityOption(n)->isChecked());
        return {checked, session.model.startFixed, session.model.endFixed, main->workflow().modelChanged()};
    }
    /// A two-span beam without cantilevers, with the other variant chosen
    /// and calculated.
    void prepare(int variant) {
        typeLengths({"", "5000", "4000"});
        pressValmis();
        // Option 1 is chosen first for variant 4 and option 4 for the others, so the click under
        // test always changes the choice.
        QTest::mouseClick(spans()->fixityOption(variant == 4 ? 1 : 4), Qt::LeftButton);
        // Laske clears modelChanged, so the effect of the click under test on it shows in the
        // comparison.
        QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
        ASSERT_FALSE(main->workflow().modelChanged());
    }
};

TEST_P(VariantClickTest, AClickOnThePictureChoosesAsItsOptionButtonDoes) {
    const VariantClickCase& c = GetParam();
    prepare(c.variant);
    QTest::mouseClick(spans()->fixityOption(c.variant), Qt::LeftButton);
    const Choice byButton = choice();
    EXPECT_EQ(byButton.startFixed, c.startFixed);
    EXPECT_EQ(byButton.endFixed, c.endFixed);

    // prepare runs again to set the same starting state before the picture is clicked.
    prepare(c.variant);
    QTest::mouseClick(spans()->fixityPicture(c.variant), Qt::LeftButton);
    EXPECT_EQ(choice(), byButton);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantClickTest,
                         ::testing::Values(VariantClickCase{"BothPinned", 1, 0, 0},
                                           VariantClickCase{"StartClamped", 2, 1, 0},
                                           VariantClickCase{"EndClamped", 3, 0, 1},
                                           VariantClickCase{"BothClamped", 4, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpansWindowTest, APictureOfADisabledVariantTakesNoClick) {
    typeLengths({"1000", "5000"});
    pressValmis();
    // The left cantilever disables option 2, the clamped start; Laske then clears modelChanged.
    ASSERT_FALSE(OwnEnabled(spans()->fixityOption(2)));
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    ASSERT_FALSE(main->workflow().modelChanged());
    // The click on the disabled variant's picture must change neither the checked option, the flag
    // nor modelChanged.
    QTest::mouseClick(spans()->fixityPicture(2), Qt::LeftButton);
    EXPECT_EQ(CheckedOptions(spans()), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(session.model.startFixed, 0);
    EXPECT_FALSE(main->workflow().modelChanged());
}

/// Ink: anything clearly darker than the white paper of a picture.
bool Ink(QRgb pixel) { return qGray(pixel) < 200; }

TEST_F(SpansWindowTest, VariantPicturesAreDrawnWhollyInsideTheirFrames) {
    typeLengths({"", "5000", "4000"});
    pressValmis();
    for (int n = 1; n <= 4; ++n) {
        PictureBox* picture = spans()->fixityPicture(n);
        const QImage image = picture->grab().toImage();
        // f is the frame width, so the ring f pixels in from each edge is the first row and column
        // inside the frame.
        const int w = image.width(), h = image.height(), f = picture->frameWidth();
        SCOPED_TRACE(picture->objectName().toStdString());
        // The frame shows on all four sides, against the white paper too.
        EXPECT_LT(qGray(image.pixel(w / 2, 0)), 235);
        EXPECT_LT(qGray(image.pixel(w / 2, h - 1)), 235);
        EXPECT_LT(qGray(image.pixel(0, h / 2)), 235);
        EXPECT_LT(qGray(image.pixel(w - 1, h / 2)), 235);
        // Nothing of the beam touches the frame: the ring just inside it is paper.
        for (int x = f; x < w - f; ++x) {
            EXPECT_FALSE(Ink(image.pixel(x, f))) << "top at x " << x;
            EXPECT_FALSE(Ink(image.pixel(x, h - 1 - f))) << "bottom at x " << x;
        }
        for (int y = f; y < h - f; ++y) {
            EXPECT_FALSE(Ink(image.pixel(f, y))) << "left at y " << y;
            EXPECT_FALSE(Ink(image.pixel(w - 1 - f, y))) << "right at y " << y;
        }
        // Both end supports are there: ink in the outer tenth at each end.
        bool left = false, right = false;
        // The outer tenth: for a width of 200 the columns from f to 19 on the left and their
        // mirror images on the right.
        for (int y = f; y < h - f; ++y)
            for (int x = f; x < w / 10; ++x) {
                left = left || Ink(image.pixel(x, y));
                right = right || Ink(image.pixel(w - 1 - x, y));
            }
        EXPECT_TRUE(left);
        EXPECT_TRUE(right);
    }
}

TEST_F(SpansWindowTest, APictureOfADisabledVariantLooksDisabled) {
    // The paper of an empty picture, where nothing is drawn.
    auto paper = [](PictureBox* picture) {
        const QImage image = picture->grab().toImage();
        return image.pixel(image.width() / 2, image.height() - 1 - picture->frameWidth() - 2);
    };
    // A left cantilever rules out variants 2 and 4.
    typeLengths({"1000", "5000"});  // a left cantilever rules out variants 2 and 4
    pressValmis();
    ASSERT_EQ(EnabledOptions(spans()), (std::vector<bool>{true, false, true, false}));
    const QRgb enabled = paper(spans()->fixityPicture(1));
    // An enabled picture's paper is pure white, gray 255; the disabled pictures must differ from
    // it and the enabled picture 3 must match it.
    EXPECT_EQ(qGray(enabled), 255);
    for (int n : {2, 4}) {
        EXPECT_FALSE(spans()->fixityPicture(n)->isEnabled()) << n;
        EXPECT_NE(paper(spans()->fixityPicture(n)), enabled) << n;
    }
    EXPECT_TRUE(spans()->fixityPicture(3)->isEnabled());
    EXPECT_EQ(paper(spans()->fixityPicture(3)), enabled);
}

// key tells the main Return key from the keypad Enter, so both are tested.
struct EnterCase {
    const char* name;
    QLineEdit* (*box)(SpansWindow&);
    Qt::Key key;
};

class EnterPressesValmisTest : public UiTest, public ::testing::WithParamInterface<EnterCase> {};

// Enter in any of these boxes runs Valmis: the spans 6000 + 4500 give 10500, the loads open and
// the text box shown before the first Valmis hides.
TEST_P(EnterPressesValmisTest, EnterInABoxAppliesTheSpans) {
    const EnterCase& c = GetParam();
    typeInto(spans()->memberLengthBox(1), "6000");
    typeInto(spans()->memberLengthBox(2), "4500");
    QLineEdit* box = c.box(*spans());
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(box, c.key);
    EXPECT_EQ(session.model.spanCount, 2);
    EXPECT_DOUBLE_EQ(session.model.totalLength, 10500);
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_TRUE(OwnEnabled(spans()->calculateButton()));
    EXPECT_FALSE(spans()->loadWidthBox()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EnterPressesValmisTest,
    ::testing::Values(EnterCase{"Span", [](SpansWindow& w) { return w.memberLengthBox(2); }, Qt::Key_Return},
                      EnterCase{"Cantilever", [](SpansWindow& w) { return w.memberLengthBox(9); }, Qt::Key_Enter},
                      EnterCase{"Stiffness", [](SpansWindow& w) { return w.memberStiffnessBox(3); }, Qt::Key_Return},
                      EnterCase{"LoadWidth", [](SpansWindow& w) { return w.memberStiffnessBox(10); }, Qt::Key_Enter},
                      EnterCase{"BeamId", [](SpansWindow& w) { return w.beamIdBox(); }, Qt::Key_Return},
                      EnterCase{"Designer", [](SpansWindow& w) { return w.designerBox(); }, Qt::Key_Return}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpansWindowTest, LaskeCalculatesAndShowsTheDiagramsWindow) {
    typeLengths({"", "6000"});
    pressValmis();
    // Laske sets calculated to 1, clears modelChanged, stores the Eurocode design code and opens
    // the diagrams window with its results caption and a note in the notes window.
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    EXPECT_EQ(session.calculated, 1);
    EXPECT_FALSE(main->workflow().modelChanged());
    EXPECT_EQ(session.model.designCode, DesignCode::Eurocode);
    EXPECT_TRUE(main->diagramsWindow()->windowEnabled());
    EXPECT_TRUE(main->diagramsWindow()->windowVisible());
    EXPECT_EQ(main->diagramsWindow()->windowTitle(), DiagramsWindow::resultsCaption());
    EXPECT_TRUE(main->notesWindow()->text().startsWith("M/V-voimasuurekuvaajat laskettu"));
}

}  // namespace
}  // namespace rakso8
