#include "UiTestSupport.h"

#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "project/ProjectFile.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/DesignWindow.h"

#include <QAction>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

using Stage = Workflow::Stage;

}  // namespace

// Stages print by name in the failure messages.
void PrintTo(Workflow::Stage stage, std::ostream* os) {
    *os << QMetaEnum::fromType<Workflow::Stage>().valueToKey(static_cast<int>(stage));
}

namespace {

const char* const kExample = RAKSO8_SOURCE_DIR "/examples/floor-joist.RKS";

// --- The workflow on its own, with a real session ---------------------------

/// gk = 1 and qk1 = 2 kN/m over the whole beam, whatever its length (a
/// second row left at x = 0 reaches the end), qk1 of category A and qk2 of
/// snow, the factors 1.15 and 1.5: what the load window starts with; a
/// load width of 1 m.
void GiveLoads(BeamModel& model) {
    model.loadWidth = 1000;
    model.pointCount = 2;
    model.distributedLoads[1] = {0, 1, 2, 0};
    model.distributedLoads[2] = {0, 1, 2, 0};
    SelectQk1Category(model, kDefaultQk1CategoryRow);
    SelectQk2Category(model, kDefaultQk2CategoryRow);
    model.gammaG = 1.15;
    model.gammaQ = 1.5;
}

/// What Valmis writes into the model for one span of `length` mm.
void TypeSpan(BeamModel& model, double length) {
    model.memberLengths[1] = length;
    ApplySpanGeometry(model);
}

class WorkflowStageTest : public ::testing::Test {
protected:
    WorkflowStageTest() { GiveLoads(session.model); }

    /// The one signal the last step sent, or a failure when it sent none or more.
    Stage sent() {
        EXPECT_EQ(spy.count(), 1);
        const Stage stage = spy.isEmpty() ? workflow.stage() : spy.last().at(0).value<Stage>();
        spy.clear();
        return stage;
    }

    Session session;
    Workflow workflow{session};
    QSignalSpy spy{&workflow, &Workflow::changed};
};

struct StageStep {
    const char* name;
    std::function<void(Workflow&, Session&)> act;
    Stage stage;
    int modelChanged;
};

TEST_F(WorkflowStageTest, EachEditAndRunSendsTheStageOnce) {
    ASSERT_TRUE(spy.isValid());
    EXPECT_EQ(workflow.stage(), Stage::NoBeam);
    const auto calculate = [](Workflow& w, Session&) {
        ASSERT_TRUE(w.calculate(CalculationStart::LoadWindow).calculated());
    };
    const auto design = [](Workflow& w, Session& s) {
        DesignRequest request;
        request.choices = s.design.selection;
        ASSERT_TRUE(w.runDesign(request).ran());
    };
    const auto applySpans = [](Workflow& w, Session&) { w.spansApplied(); };
    const std::vector<StageStep> steps = {
        {"Valmis without lengths", applySpans, Stage::NoBeam, 0},
        {"Valmis of a 5 m span",
         [](Workflow& w, Session& s) {
             TypeSpan(s.model, 5000);
             w.spansApplied();
         },
         Stage::Geometry, 0},
        {"Laske", calculate, Stage::Calculated, 0},
        {"a design run", design, Stage::Designed, 0},
        {"another end fixity", [](Workflow& w, Session&) { w.editor().chooseFixity(true, false); }, Stage::Designed,
         1},
        // The run empties the design report: its blocks were for the old results.
        {"Laske again", calculate, Stage::Calculated, 0},
        {"a design run again", design, Stage::Designed, 0},
        {"a load edited", [](Workflow& w, Session&) { w.loadsEdited(); }, Stage::Geometry, 1},
        {"Laske after the load", calculate, Stage::Calculated, 0},
        {"a span box edited", [](Workflow& w, Session&) { w.geometryEdited(); }, Stage::NoBeam, 1},
        {"Valmis of a 6 m span",
         [](Workflow& w, Session& s) {
             TypeSpan(s.model, 6000);
             w.spansApplied();
         },
         Stage::Geometry, 1},
        {"Laske of the 6 m span", calculate, Stage::Calculated, 0},
        {"Valmis of the unchanged beam", applySpans, Stage::Geometry, 0},
        {"Laske once more", calculate, Stage::Calculated, 0},
        {"a new beam", [](Workflow& w, Session&) { w.editor().startNewBeam(); }, Stage::NoBeam, 1},
        {"Valmis of the emptied boxes", applySpans, Stage::NoBeam, 1},
    };
    for (const StageStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(workflow, session);
        EXPECT_EQ(sent(), step.stage);
        EXPECT_EQ(workflow.stage(), step.stage);
        EXPECT_EQ(workflow.modelChanged(), step.modelChanged != 0);
    }
}

TEST_F(WorkflowStageTest, ARefusedRunKeepsTheStageAndTheResults) {
    EXPECT_FALSE(workflow.calculate(CalculationStart::LoadWindow).calculated());  // no beam yet
    EXPECT_EQ(sent(), Stage::NoBeam);

    TypeSpan(session.model, 5000);
    workflow.spansApplied();
    spy.clear();
    // One category for both imposed loads: the load window refuses to run.
    SelectQk2Category(session.model, kDefaultQk1CategoryRow);
    EXPECT_FALSE(workflow.calculate(CalculationStart::LoadWindow).calculated());
    EXPECT_EQ(sent(), Stage::Geometry);
    EXPECT_EQ(session.calculated, 0);

    SelectQk2Category(session.model, kDefaultQk2CategoryRow);
    ASSERT_TRUE(workflow.calculate(CalculationStart::LoadWindow).calculated());
    spy.clear();
    const double moment = session.results.maxAbsMoment;
    ASSERT_GT(moment, 0);
    SelectQk2Category(session.model, kDefaultQk1CategoryRow);
    EXPECT_FALSE(workflow.calculate(CalculationStart::LoadWindow).calculated());
    EXPECT_EQ(sent(), Stage::Calculated);
    EXPECT_EQ(session.results.maxAbsMoment, moment);  // untouched, bit for bit
    EXPECT_EQ(session.calculated, 1);
}

TEST_F(WorkflowStageTest, ANewBeamDropsTheGeometryAndTheResultsAndKeepsTheLoads) {
    TypeSpan(session.model, 5000);
    session.model.loadWidth = 600;
    workflow.spansApplied();
    ASSERT_TRUE(workflow.calculate(CalculationStart::LoadWindow).calculated());
    const int pointCount = session.model.pointCount;
    ASSERT_GT(pointCount, 0);
    spy.clear();
    workflow.editor().startNewBeam();
    EXPECT_EQ(sent(), Stage::NoBeam);
    EXPECT_EQ(session.model.totalLength, 0);
    EXPECT_EQ(session.model.spanCount, 0);
    EXPECT_EQ(session.model.pointCount, pointCount);  // the loads are the engineer's
    EXPECT_EQ(session.results.maxAbsMoment, 0);
    EXPECT_EQ(session.calculated, 0);
    EXPECT_EQ(session.model.loadWidth, 600);  // the user's setting stays
}

TEST_F(WorkflowStageTest, AnOpenedProjectStartsWithoutResults) {
    TypeSpan(session.model, 5000);
    workflow.spansApplied();
    ASSERT_TRUE(workflow.calculate(CalculationStart::LoadWindow).calculated());
    spy.clear();
    QSignalSpy stale(&workflow, &Workflow::loadPicturesStale);
    {
        // As the main window opens a file: read it, Valmis, the follow-ups.
        const Workflow::Hold hold(workflow);
        Session opened;
        ASSERT_FALSE(OpenProject(opened, kExample).has_value());
        workflow.projectOpened(std::move(opened));
        workflow.spansApplied();
        EXPECT_TRUE(spy.isEmpty());
    }
    EXPECT_EQ(sent(), Stage::Geometry);
    EXPECT_EQ(session.calculated, 0);
    EXPECT_TRUE(workflow.modelChanged());
    EXPECT_EQ(stale.count(), 1);
    EXPECT_TRUE(workflow.calculate(CalculationStart::LoadWindow).calculated());
    EXPECT_EQ(sent(), Stage::Calculated);
}

TEST_F(WorkflowStageTest, AHoldSendsOneSignalWithTheStageItEndsIn) {
    TypeSpan(session.model, 5000);
    {
        const Workflow::Hold outer(workflow);
        workflow.geometryEdited();
        {
            const Workflow::Hold inner(workflow);
            workflow.spansApplied();
            workflow.editor().chooseFixity(true, false);
        }
        EXPECT_TRUE(spy.isEmpty());
        workflow.loadsEdited();
    }
    EXPECT_EQ(sent(), Stage::Geometry);
    {
        const Workflow::Hold idle(workflow);
    }
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(WorkflowStageTest, ShowingALoadWindowOnlyAsksItToRedraw) {
    QSignalSpy stale(&workflow, &Workflow::loadPicturesStale);
    workflow.loadWindowShown();
    EXPECT_EQ(stale.count(), 1);
    EXPECT_TRUE(spy.isEmpty());
}

// --- What the windows show -------------------------------------------------

// What the user sees of the working order after each step: which working
// windows and "&Laske" buttons can be used, what the window menu offers and
// what the numeric and graphic print commands answer.
struct Seen {
    bool loadWindows;   // DistributedLoadsWindow and PointLoadsWindow
    bool loadLaske;     // the "&Laske" of both load windows, as far as a click goes
    bool diagrams;      // DiagramsWindow
    bool design;        // DesignWindow
    bool menuLoads;     // "&Jatkuvat kuormat" and "&Pistekuormat" of the window menu
    bool menuDiagrams;  // "&Rasituskuviot"
    QString print;      // "tulostettu" or the message the print commands end with
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Seen& s) {
        return os << "loads " << s.loadWindows << " laske " << s.loadLaske << " diagrams " << s.diagrams
                  << " design " << s.design << " menu " << s.menuLoads << s.menuDiagrams << " print "
                  << s.print.toStdString();
    }
};

const QString kPrinted = QStringLiteral("tulostettu");
const QString kNothingToPrint = QStringLiteral("Ei tulosteta");
const QString kCalculateFirst = QStringLiteral("Laske palkki ensin");

class WorkflowWindowsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        main->printNumeric = [this] { ++printed; };
        main->printGraphic = [this] { ++printed; };
        GiveLoads(session.model);  // the load editor is still to come
    }

    /// Both print commands with OK to the printer question; they answer alike.
    QString printOutcome() {
        printed = 0;
        messages.shown.clear();
        messages.answers = {MessageBoxes::Answer::Ok};
        main->printNumericAction()->trigger();
        const QString numeric = printed == 1 ? kPrinted : messages.texts().value(messages.texts().size() - 1);
        printed = 0;
        messages.shown.clear();
        messages.answers = {MessageBoxes::Answer::Ok};
        main->printGraphicAction()->trigger();
        const QString graphic = printed == 1 ? kPrinted : messages.texts().value(messages.texts().size() - 1);
        messages.shown.clear();
        return numeric == graphic ? numeric : numeric + QStringLiteral(" / ") + graphic;
    }

    Seen seen() {
        emit main->windowMenu()->aboutToShow();
        const bool menuLoads = main->distributedLoadsAction()->isEnabled();
        EXPECT_EQ(main->pointLoadsAction()->isEnabled(), menuLoads);
        EXPECT_EQ(main->pointLoadsWindow()->windowEnabled(), main->distributedLoadsWindow()->windowEnabled());
        EXPECT_EQ(main->pointLoadsWindow()->calculateButton()->isEnabled(),
                  main->distributedLoadsWindow()->calculateButton()->isEnabled());
        // What a window offers follows its frame: no part of it stays
        // disabled inside an enabled frame.
        for (const MdiChild* window : std::initializer_list<const MdiChild*>{
                 main->distributedLoadsWindow(), main->pointLoadsWindow(), main->diagramsWindow(), main->designWindow()})
            EXPECT_EQ(window->isEnabled(), window->windowEnabled()) << window->objectName().toStdString();
        return {main->distributedLoadsWindow()->windowEnabled(),
                main->distributedLoadsWindow()->calculateButton()->isEnabled(),
                main->diagramsWindow()->windowEnabled(),
                main->designWindow()->windowEnabled(),
                menuLoads,
                main->diagramsAction()->isEnabled(),
                printOutcome()};
    }

    void clickLaske() { QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton); }

    int printed = 0;
};

const Seen kNoBeam{false, false, false, false, false, false, kNothingToPrint};
const Seen kSpansApplied{true, true, false, false, true, false, kNothingToPrint};
const Seen kCalculated{true, true, true, false, true, true, kPrinted};
// Results of the beam before an edit are not printed.
const Seen kCalculatedButEdited{true, true, true, false, true, true, kCalculateFirst};

struct Step {
    const char* name;
    std::function<void()> act;
    Seen expected;
    Stage stage;
};

TEST_F(WorkflowWindowsTest, EachStepOfTheWorkingOrderEnablesWhatItAllows) {
    const std::vector<Step> steps = {
        {"start", [] {}, kNoBeam, Stage::NoBeam},
        {"Valmis without lengths",
         [this] {
             messages.answers = {MessageBoxes::Answer::Ok};
             pressValmis();
         },
         kNoBeam, Stage::NoBeam},
        {"a span typed", [this] { typeInto(spans()->memberLengthBox(1), "6000"); }, kNoBeam, Stage::NoBeam},
        {"Valmis", [this] { pressValmis(); }, kSpansApplied, Stage::Geometry},
        {"Laske", [this] { clickLaske(); }, kCalculated, Stage::Calculated},
        // Results of the earlier beam exist but are not printed.
        {"the span edited", [this] { typeInto(spans()->memberLengthBox(1), "5000"); },
         {false, false, false, false, false, false, kCalculateFirst}, Stage::NoBeam},
        {"Valmis again", [this] { pressValmis(); },
         {true, true, false, false, true, false, kCalculateFirst}, Stage::Geometry},
        {"Laske again", [this] { clickLaske(); }, kCalculated, Stage::Calculated},
        // Another end fixity keeps the diagrams; the window menu recalculates.
        {"the start clamped",
         [this] { QTest::mouseClick(spans()->fixityOption(2), Qt::LeftButton); }, kCalculatedButEdited,
         Stage::Calculated},
        {"the diagrams from the window menu",
         [this] { main->diagramsAction()->trigger(); }, kCalculated,
         Stage::Calculated},
        {"Valmis of an unchanged beam", [this] { pressValmis(); },
         {true, true, false, false, true, false, kCalculateFirst}, Stage::Geometry},
        {"Laske once more", [this] { clickLaske(); }, kCalculated, Stage::Calculated},
        // Cancelled, it still pins the clamped start: the results are for
        // another beam now.
        {"a new beam cancelled",
         [this] {
             messages.answers = {MessageBoxes::Answer::Cancel};
             QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
         },
         kCalculatedButEdited, Stage::Calculated},
        {"a new beam",
         [this] {
             messages.answers = {MessageBoxes::Answer::Ok};
             QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
         },
         kNoBeam, Stage::NoBeam},
        {"a project file opened",
         [this] {
             ASSERT_TRUE(main->openProject(QString::fromUtf8(kExample)));
         },
         kSpansApplied, Stage::Geometry},
        {"Laske of the opened beam", [this] { clickLaske(); }, kCalculated, Stage::Calculated},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(seen(), step.expected);
        EXPECT_EQ(main->workflow().stage(), step.stage);
    }
}

TEST_F(WorkflowWindowsTest, ANewBeamHidesTheDiagramsWindow) {
    typeInto(spans()->memberLengthBox(1), "6000");
    pressValmis();
    clickLaske();
    ASSERT_TRUE(main->diagramsWindow()->windowVisible());
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    EXPECT_FALSE(main->diagramsWindow()->windowVisible());
    EXPECT_FALSE(main->diagramsWindow()->windowEnabled());
}

/// One user action, one signal: the edits it makes on the way (Valmis
/// rewriting its boxes and choosing a fixity, a file rebuilding the spans
/// window) reach the windows once.
class WorkflowSignalTest;
using Action = std::function<void(WorkflowSignalTest&)>;

struct ActionCase {
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Action prepare;
    Action act;
    int sent;  // signals
    Stage stage;
};

class WorkflowSignalTest : public WorkflowWindowsTest, public ::testing::WithParamInterface<ActionCase> {
public:
    MainWindow& window() { return *main; }
    SpansWindow& spansWindow() { return *spans(); }
    void type(QLineEdit* box, const QString& text) { typeInto(box, text); }
    void valmis() { pressValmis(); }
    void laske() { clickLaske(); }
    void answer(MessageBoxes::Answer a) { messages.answers = {a}; }
};

void Nothing(WorkflowSignalTest&) {}
void Applied(WorkflowSignalTest& t) {
    t.type(t.spansWindow().memberLengthBox(1), "6000");
    t.valmis();
}
void Calculated(WorkflowSignalTest& t) {
    Applied(t);
    t.laske();
}

TEST_P(WorkflowSignalTest, SendsTheStageOncePerAction) {
    const ActionCase& c = GetParam();
    c.prepare(*this);
    QSignalSpy spy(&main->workflow(), &Workflow::changed);
    c.act(*this);
    EXPECT_EQ(spy.count(), c.sent);
    if (!spy.isEmpty()) {
        EXPECT_EQ(spy.last().at(0).value<Stage>(), c.stage);
    }
    EXPECT_EQ(main->workflow().stage(), c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, WorkflowSignalTest,
    ::testing::Values(
        ActionCase{"Valmis",
                   [](WorkflowSignalTest& t) {
                       t.type(t.spansWindow().memberLengthBox(1), "6000");
                       t.type(t.spansWindow().memberStiffnessBox(10), "600,5");  // Valmis rewrites it as "600"
                   },
                   [](WorkflowSignalTest& t) { t.valmis(); }, 1, Stage::Geometry},
        ActionCase{"ValmisWithoutLengths", Nothing,
                   [](WorkflowSignalTest& t) {
                       t.answer(MessageBoxes::Answer::Ok);
                       t.valmis();
                   },
                   1, Stage::NoBeam},
        // The first key after the focus empties the box and types: two
        // edits. Every key after it is one.
        ActionCase{"AKeyTypedInASpanBox",
                   [](WorkflowSignalTest& t) {
                       Applied(t);
                       t.type(t.spansWindow().memberLengthBox(1), "5");
                   },
                   [](WorkflowSignalTest& t) { QTest::keyClick(t.spansWindow().memberLengthBox(1), Qt::Key_0); }, 1,
                   Stage::NoBeam},
        ActionCase{"Laske", Applied, [](WorkflowSignalTest& t) { t.laske(); }, 1, Stage::Calculated},
        ActionCase{"AnEndFixity", Calculated,
                   [](WorkflowSignalTest& t) { QTest::mouseClick(t.spansWindow().fixityOption(2), Qt::LeftButton); },
                   1, Stage::Calculated},
        ActionCase{"TheDiagramsMenuOfAChangedModel", Applied,
                   [](WorkflowSignalTest& t) { t.window().diagramsAction()->trigger(); }, 1,
                   Stage::Calculated},
        ActionCase{"TheDiagramsMenuOfCurrentResults", Calculated,
                   [](WorkflowSignalTest& t) { t.window().diagramsAction()->trigger(); }, 0,
                   Stage::Calculated},
        ActionCase{"ANewBeam", Calculated,
                   [](WorkflowSignalTest& t) {
                       t.answer(MessageBoxes::Answer::Ok);
                       QTest::mouseClick(t.spansWindow().newBeamButton(), Qt::LeftButton);
                   },
                   1, Stage::NoBeam},
        ActionCase{"ANewBeamCancelled", Calculated,
                   [](WorkflowSignalTest& t) {
                       t.answer(MessageBoxes::Answer::Cancel);
                       QTest::mouseClick(t.spansWindow().newBeamButton(), Qt::LeftButton);
                   },
                   0, Stage::Calculated},
        ActionCase{"AProjectFileOpened", Calculated,
                   [](WorkflowSignalTest& t) { ASSERT_TRUE(t.window().openProject(QString::fromUtf8(kExample))); },
                   1, Stage::Geometry},
        ActionCase{"ALoadWindowOpened", Applied,
                   [](WorkflowSignalTest& t) {
                       QTest::mouseClick(t.spansWindow().distributedLoadsButton(), Qt::LeftButton);
                   },
                   0, Stage::Geometry}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rakso8
