/*
 * Checks that BeamEditor edits, undoes and redoes a beam held in a Session, using example projects
 * opened the way the program opens them. Two parameterized tables run every model edit and every
 * design choice once each. Each edit must report its Changes, undo must restore the saved project
 * text and the model, and redo must bring the edit back. Separate tests cover refused and no-op
 * edits, groups, merged typing steps and the history limit. Others cover the reset on a new or
 * opened beam, load-table cursors, and how an opened table that runs past the beam's end is
 * repaired. The editor changes the session it was built on, so each test reads the session's
 * fields directly after each call.
 */
#include "session/BeamEditor.h"

#include "model/InputRules.h"
#include "model/LoadCategories.h"
#include "model/LoadTable.h"
#include "model/Numeric.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

/// A session holding an example beam as the program opens it.
Session OpenedExample(const std::string& name) {
    // The file goes into a scratch session first, and only the adopted result is returned, so
    // callers never see the session as OpenProject left it.
    Session opened;
    const FileError error = OpenProject(opened, std::string(RAKSO8_SOURCE_DIR) + "/examples/" + name);
    // gtest evaluates the streamed `*error` only when the expectation fails, that is only when an
    // error is present. A failed open does not stop the function.
    EXPECT_FALSE(error) << *error;
    Session session;
    // A temporary editor adopts the opened session into the returned one; `opened` is moved from
    // and not used again.
    BeamEditor(session).adoptOpenedBeam(std::move(opened));
    return session;
}

/// The entries that Valmis would read back from an applied beam.
SpanEntries EntriesOf(const BeamModel& model) {
    SpanEntries entries;
    // Slot 0 carries the left cantilever and slot 9 the right one. Their lengths come from the
    // cantilever fields, but their stiffness comes from memberStiffness.
    entries.lengths[0] = model.leftCantilever;
    entries.lengths[9] = model.rightCantilever;
    entries.stiffness[0] = model.memberStiffness[kLeftCantilever];
    entries.stiffness[9] = model.memberStiffness[kRightCantilever];
    // Spans 1 to kMaxSpans fill the slots between the two cantilever slots, and each span keeps
    // the same subscript in the entries as in the model arrays.
    for (int i = 1; i <= kMaxSpans; ++i) {
        entries.lengths[Index(i)] = model.memberLengths[Index(i)];
        entries.stiffness[Index(i)] = model.memberStiffness[Index(i)];
    }
    entries.loadWidth = model.loadWidth;
    return entries;
}

// One table row: the test's name, the edit under test, and the Changes that the edit, its undo and
// its redo must each report. It also holds a setup that runs before the history is cleared, so the
// setup is part of the starting beam.
struct UndoCase {
    const char* name;
    std::function<EditOutcome(BeamEditor&)> edit;
    Changes changed;
    std::function<void(BeamEditor&)> prepare = [](BeamEditor&) {};  // made before, not undone
};

// Each edit, undone, gives back the beam as the file holds it, byte for
// byte, and the model field for field; redo gives the edit back.
class EditUndo : public testing::TestWithParam<UndoCase> {};

TEST_P(EditUndo, UndoGivesBackTheBeamAndRedoTheEdit) {
    const UndoCase& c = GetParam();
    Session session = OpenedExample("three-span-snow.RKS");
    BeamEditor editor(session);
    // prepare must run before clearHistory. Otherwise its own edits would stay on the history and
    // the canUndo checks after one undo would fail.
    c.prepare(editor);
    editor.clearHistory();
    const BeamModel before = session.model;
    // The project text is captured alongside the model, so undo is held to both views of the beam.
    const std::string savedBefore = ProjectContent(session.model);

    const EditOutcome outcome = c.edit(editor);
    ASSERT_FALSE(outcome.refused()) << *outcome.refusal;
    EXPECT_EQ(outcome.changed, c.changed);
    // Stops a row whose edit happens to be a no-op on this example, because the undo checks would
    // then pass without testing anything.
    ASSERT_FALSE(session.model == before) << "the edit changed nothing";
    const BeamModel after = session.model;
    const std::string savedAfter = ProjectContent(session.model);
    ASSERT_TRUE(editor.canUndo());

    const EditOutcome undone = editor.undo();
    EXPECT_EQ(undone.changed, c.changed);
    EXPECT_EQ(ProjectContent(session.model), savedBefore);
    EXPECT_TRUE(session.model == before);
    // The edit made exactly one step, so a single undo empties the history and leaves one step to
    // redo.
    EXPECT_FALSE(editor.canUndo());
    ASSERT_TRUE(editor.canRedo());

    // Redo must report the same Changes as the edit and give back the exact project text written
    // after it.
    EXPECT_EQ(editor.redo().changed, c.changed);
    EXPECT_EQ(ProjectContent(session.model), savedAfter);
    EXPECT_TRUE(session.model == after);
    EXPECT_FALSE(editor.canRedo());
}

// Starts from the entries as applied, so only three things differ from the current beam. Span 1 is
// 500 longer, span 2's stiffness entry is 2 and the load width is 600. The resulting Changes are
// still Geometry alone, as the Spans row states.
SpanEntries LongerFirstSpan(const BeamModel& model) {
    SpanEntries entries = EntriesOf(model);
    entries.lengths[1] += 500;
    entries.stiffness[2] = 2;
    entries.loadWidth = 600;
    return entries;
}

// The third field of each row is the one flag its edit must report. Rows with a fourth lambda
// first bring the beam to a state where the edit has something to change.
INSTANTIATE_TEST_SUITE_P(
    EveryEdit, EditUndo,
    testing::Values(
        UndoCase{"Spans", [](BeamEditor& e) { return e.applySpans(LongerFirstSpan(e.session().model)); },
                 Change::Geometry},
        UndoCase{"Fixity", [](BeamEditor& e) { return e.chooseFixity(true, false); }, Change::Fixity},
        UndoCase{"StiffnessReset", [](BeamEditor& e) { return e.resetStiffnessAndFixity(); }, Change::Fixity,
                 [](BeamEditor& e) {
                     // Stiffness 3 on span 1 and both ends fixed give resetStiffnessAndFixity
                     // something to reset. The row still expects Fixity as the reported change.
                     SpanEntries stiff = EntriesOf(e.session().model);
                     stiff.stiffness[1] = 3;
                     e.applySpans(stiff);
                     e.chooseFixity(true, true);
                 }},
        UndoCase{"Identification", [](BeamEditor& e) { return e.setIdentification("P1", "A. Engineer"); },
                 Change::Identification},
        UndoCase{"ReportLanguage", [](BeamEditor& e) { return e.setReportLanguage(true); }, Change::Identification},
        UndoCase{"Factors", [](BeamEditor& e) { return e.setFactors(1.35, 1.6); }, Change::Factors},
        UndoCase{"FactorPair", [](BeamEditor& e) { return e.chooseFactorPair("1.27"); }, Change::Factors},
        UndoCase{"Qk1Category", [](BeamEditor& e) { return e.chooseQk1Category(4); }, Change::Factors},
        UndoCase{"Qk2Category", [](BeamEditor& e) { return e.chooseQk2Category(kDefaultQk1CategoryRow); },
                 Change::Factors},
        UndoCase{"DistributedRow",
                 [](BeamEditor& e) {
                     // Fields not set here keep their LoadRowEntry defaults. Row 2 gets permanent
                     // 2.5 and a 30 percent fixed share.
                     LoadRowEntry entry;
                     entry.permanent = 2.5;
                     entry.fixedPercent = 30;
                     return e.editDistributedRow(2, entry);
                 },
                 Change::Loads},
        UndoCase{"ConfirmRow", [](BeamEditor& e) { return e.confirmDistributedRow(1); }, Change::Loads},
        UndoCase{"CorrectRows",
                 [](BeamEditor& e) { return e.correctDistributedRows(NextDistributedRow(e.session().model)); },
                 Change::Loads},
        UndoCase{"PlaceRow", [](BeamEditor& e) { return e.placeDistributedRow(2, 1234); }, Change::Loads},
        UndoCase{"PointLoad",
                 [](BeamEditor& e) {
                     // The row is the one NextPointLoadRow names for the current model, so the
                     // edit goes to the row the window would offer next.
                     LoadRowEntry entry;
                     entry.x = -2000;
                     entry.permanent = 4;
                     entry.imposed1 = 6;
                     return e.editPointLoad(NextPointLoadRow(e.session().model), entry);
                 },
                 Change::Loads},
        UndoCase{"ConfirmPointLoad",
                 [](BeamEditor& e) { return e.confirmPointLoad(NextPointLoadRow(e.session().model)); }, Change::Loads},
        UndoCase{"ClearPointLoads", [](BeamEditor& e) { return e.clearPointLoads(); }, Change::Loads,
                 [](BeamEditor& e) {
                     // A load is entered and confirmed in row 1 so that clearPointLoads has
                     // something to remove. Both calls happen before clearHistory.
                     LoadRowEntry entry;
                     entry.x = 1000;
                     entry.permanent = 4;
                     e.editPointLoad(1, entry);
                     e.confirmPointLoad(1);
                 }},
        UndoCase{"PlacePointLoad",
                 [](BeamEditor& e) { return e.placePointLoad(NextPointLoadRow(e.session().model), 2500); },
                 Change::Loads}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// The design choices: each, undone, gives back the choices and the beam's
// kcr field for field; redo gives the choice back.
class ChoiceUndo : public testing::TestWithParam<UndoCase> {};

TEST_P(ChoiceUndo, UndoGivesBackTheChoices) {
    const UndoCase& c = GetParam();
    Session session = OpenedExample("floor-joist.RKS");
    BeamEditor editor(session);
    // Design choices are started for the example's own design code before prepare and
    // clearHistory, so that start is part of the baseline and not an undo step.
    editor.startDesignChoices(session.model.isEurocode());
    c.prepare(editor);
    editor.clearHistory();
    const DesignSelection before = session.design.selection;
    // kcr lives on the model, not in the selection, so it is captured separately. The service
    // class choice changes it.
    const float kcrBefore = session.model.kcr;

    const EditOutcome outcome = c.edit(editor);
    ASSERT_FALSE(outcome.refused()) << *outcome.refusal;
    EXPECT_EQ(outcome.changed, c.changed);
    // A choice counts as a change if it moves either the selection or kcr.
    ASSERT_FALSE(session.design.selection == before && session.model.kcr == kcrBefore) << "nothing changed";
    const DesignSelection after = session.design.selection;

    editor.undo();
    EXPECT_TRUE(session.design.selection == before);
    EXPECT_EQ(session.model.kcr, kcrBefore);
    editor.redo();
    EXPECT_TRUE(session.design.selection == after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryChoice, ChoiceUndo,
    testing::Values(
        UndoCase{"Family", [](BeamEditor& e) { return e.chooseFamily(3, true); }, Change::DesignChoices},
        UndoCase{"EurocodeDuration", [](BeamEditor& e) { return e.chooseDuration(2, DesignCode::Eurocode); },
                 Change::DesignChoices},
        UndoCase{"OldDuration", [](BeamEditor& e) { return e.chooseDuration(0, DesignCode::LimitState); },
                 Change::DesignChoices},
        UndoCase{"SteelGrade", [](BeamEditor& e) { return e.chooseSteelGrade(0); }, Change::DesignChoices},
        UndoCase{"ServiceClass", [](BeamEditor& e) { return e.chooseServiceClass(2); }, Change::DesignChoices,
                 [](BeamEditor& e) {
                     // Index 0 with the shear choice off leaves kcr at 0.67, as the test below
                     // shows. Choosing index 2 then has a kcr to change.
                     e.chooseServiceClass(0);
                     e.chooseShearFactor(false);
                 }},
        UndoCase{"ShearFactor", [](BeamEditor& e) { return e.chooseShearFactor(false); }, Change::DesignChoices,
                 [](BeamEditor& e) { e.chooseShearFactor(true); }},
        UndoCase{"DeflectionDivisor", [](BeamEditor& e) { return e.chooseDeflectionDivisor({400, "400"}); },
                 Change::DesignChoices},
        UndoCase{"FloorGluing", [](BeamEditor& e) { return e.chooseFloorGluing(2); }, Change::DesignChoices},
        UndoCase{"Height", [](BeamEditor& e) { return e.chooseHeight(225); }, Change::DesignChoices},
        UndoCase{"Wall", [](BeamEditor& e) { return e.chooseWallThickness(6); }, Change::DesignChoices},
        UndoCase{"Width", [](BeamEditor& e) { return e.forgetWidth(); }, Change::DesignChoices}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// Service classes 2 and 3 take kcr = 1.00; class 1 keeps the kcr chosen.
TEST(DesignChoices, TheServiceClassSetsKcrAsTheListShowsIt) {
    Session session;
    BeamEditor editor(session);
    // The shear choice is turned off first, and then service class index 0 (class 1) settles on
    // kcr 0.67 at kcrIndex 0.
    editor.chooseShearFactor(false);
    editor.chooseServiceClass(0);
    EXPECT_FLOAT_EQ(session.model.kcr, 0.67f);
    EXPECT_EQ(session.design.selection.kcrIndex, 0);
    // The class indices are zero-based: index 1 stores serviceClass 2 and moves kcr to 1.0, list
    // entry 1.
    editor.chooseServiceClass(1);
    EXPECT_FLOAT_EQ(session.model.kcr, 1.0f);
    EXPECT_EQ(session.design.selection.kcrIndex, 1);
    EXPECT_DOUBLE_EQ(session.design.selection.serviceClass, 2);
}

TEST(DesignChoices, ADeflectionLimitOutOfRangeIsRefusedAndTypingIsOneStep) {
    Session session;
    BeamEditor editor(session);
    const double limit = session.design.selection.deflectionDivisor;
    // A divisor of 4 is refused and leaves the earlier limit untouched.
    EXPECT_TRUE(editor.chooseDeflectionDivisor({4, "4"}).refused());
    EXPECT_DOUBLE_EQ(session.design.selection.deflectionDivisor, limit);
    // 400 and then 450 count as one typed value, so one undo goes back past both to the starting
    // limit and leaves nothing more to undo.
    editor.chooseDeflectionDivisor({400, "400"});
    editor.chooseDeflectionDivisor({450, "450"});
    editor.undo();
    EXPECT_DOUBLE_EQ(session.design.selection.deflectionDivisor, limit);
    EXPECT_FALSE(editor.canUndo());
}

// Each test gets a fresh three-span example and an editor on it. `session` is declared before
// `editor`, so it exists when the editor is built from it.
class BeamEditorTest : public testing::Test {
protected:
    Session session = OpenedExample("three-span-snow.RKS");
    BeamEditor editor{session};
};

TEST_F(BeamEditorTest, ARefusedEditChangesNothingAndNamesItsEntry) {
    const BeamModel before = session.model;
    SpanEntries entries = EntriesOf(session.model);
    // A negative stiffness in slot 3. The refusal names the entry kStiffnessEntry + 3, and its
    // text must equal StiffnessRefusal's text for the same value.
    entries.stiffness[3] = -1;
    EditOutcome outcome = editor.applySpans(entries);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusedEntry, SpanEntries::kStiffnessEntry + 3);
    EXPECT_EQ(*outcome.refusal, *StiffnessRefusal(-1));

    // Only the second factor is bad, and the refusal names entry 1 with LoadFactorRefusal's text
    // for -1.5.
    outcome = editor.setFactors(1.15, -1.5);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusedEntry, 1);
    EXPECT_EQ(*outcome.refusal, *LoadFactorRefusal(-1.5));

    // Neither refusal changed the model, reported any change or made an undo step.
    EXPECT_TRUE(session.model == before);
    EXPECT_FALSE(outcome.changed.any());
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(BeamEditorTest, AnEditThatChangesNothingIsNoStepAndTellsNothing) {
    int told = 0;
    // onEdited counts calls. Re-choosing the fixity the beam already has must make no step and no
    // call.
    editor.onEdited = [&](Changes) { ++told; };
    const EditOutcome outcome = editor.chooseFixity(session.model.startFixed != 0, session.model.endFixed != 0);
    EXPECT_FALSE(outcome.changed.any());
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(told, 0);
    // Flipping the start fixity is a real change and calls onEdited exactly once.
    editor.chooseFixity(session.model.startFixed == 0, false);
    EXPECT_EQ(told, 1);
}

TEST_F(BeamEditorTest, AGroupIsOneStepWithTheChangesOfAllItsEdits) {
    const BeamModel before = session.model;
    // Between beginGroup and endGroup both edits become one step. Undoing it restores the model
    // and reports the union of their Changes.
    editor.beginGroup();
    editor.applySpans(LongerFirstSpan(session.model));
    editor.chooseFixity(true, false);
    editor.endGroup();
    EditOutcome undone = editor.undo();
    EXPECT_TRUE(session.model == before);
    EXPECT_TRUE(undone.changed.has(Change::Geometry));
    EXPECT_TRUE(undone.changed.has(Change::Fixity));
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(BeamEditorTest, TypingAFactorIsOneStepUntilAnotherEdit) {
    const double gammaG = session.model.gammaG;
    // "1", "1.3", "1.35" typed into the box one key after another.
    editor.setFactors(1, 1.5);
    // Consecutive setFactors calls with no other edit between them merge into one step.
    editor.setFactors(1.3, 1.5);
    editor.setFactors(1.35, 1.5);
    // The category choice closes the typing step, so the 1.2 typed after it is a step of its own.
    // The first undo therefore lands on 1.35.
    editor.chooseQk1Category(3);
    editor.setFactors(1.2, 1.5);
    editor.undo();
    EXPECT_DOUBLE_EQ(session.model.gammaG, 1.35);
    editor.undo();  // the category
    editor.undo();  // the three keys at once
    EXPECT_DOUBLE_EQ(session.model.gammaG, gammaG);
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(BeamEditorTest, ANewEditAfterUndoDropsTheRedo) {
    editor.chooseFixity(true, false);
    editor.undo();
    ASSERT_TRUE(editor.canRedo());
    // Any new step after an undo drops the pending redo.
    editor.setIdentification("P2", "");
    EXPECT_FALSE(editor.canRedo());
}

TEST_F(BeamEditorTest, UndoKeepsTheDesignReport) {
    editor.chooseFixity(true, false);
    // The report text and check history are written directly, between the edit and its undo. Undo
    // and redo must leave them as they are, so they are not part of what the history restores.
    session.design.selection.reportText = "block";
    session.design.selection.checkHistory = {CheckedSection{"C24 50 x 200", "EN 1995-1-1", {}}};
    editor.undo();
    EXPECT_EQ(session.design.selection.reportText, "block");
    ASSERT_EQ(session.design.selection.checkHistory.size(), 1u);
    EXPECT_EQ(session.design.selection.checkHistory.front().title, "C24 50 x 200");
    editor.redo();
    EXPECT_EQ(session.design.selection.checkHistory.size(), 1u);
}

TEST_F(BeamEditorTest, ANewBeamOrAnOpenedFileStartsTheHistoryAnew) {
    editor.chooseFixity(true, false);
    // A new beam reports NewBeam, empties the history and gives a beam with zero length whose
    // beamId is kBeamIdLabel.
    const EditOutcome cleared = editor.startNewBeam();
    EXPECT_TRUE(cleared.changed.has(Change::NewBeam));
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(session.model.totalLength, 0);
    EXPECT_EQ(session.model.beamId, kBeamIdLabel);

    editor.setIdentification("P3", "");
    ASSERT_TRUE(editor.canUndo());
    Session opened;
    ASSERT_FALSE(OpenProject(opened, std::string(RAKSO8_SOURCE_DIR) + "/examples/sall-beam.RKS"));
    // Adopting an opened file likewise empties the history, even after a fresh identification
    // step.
    editor.adoptOpenedBeam(std::move(opened));
    EXPECT_FALSE(editor.canUndo());
    EXPECT_GT(session.model.totalLength, 0);
}

TEST_F(BeamEditorTest, TheHistoryKeepsTheNewestSteps) {
    // kHistoryLimit + 5 steps set beamId to P0 through P(limit+4), and these steps do not merge.
    // Only the newest kHistoryLimit steps are kept, so undoing all of them stops at the state
    // after step 4, whose beamId is P4.
    for (std::size_t i = 0; i < BeamEditor::kHistoryLimit + 5; ++i)
        editor.setIdentification("P" + std::to_string(i), "");
    std::size_t steps = 0;
    while (editor.canUndo()) {
        editor.undo();
        ++steps;
    }
    EXPECT_EQ(steps, BeamEditor::kHistoryLimit);
    EXPECT_EQ(session.model.beamId, "P4");
}

// The factor pairs offered by the load window, with the KFI of their
// consequence class (EN 1990 annex B, Finnish national annex: CC3 1.1,
// CC2 1.0, CC1 0.9).
TEST_F(BeamEditorTest, AnOfferedFactorPairSetsBothFactorsAndItsClass) {
    struct Pair {
        const char* permanent;
        double gammaG, gammaQ;
        float kfi;
    };
    // No reset happens between rows, so each offered pair must overwrite all three values left by
    // the previous one, KFI included.
    for (const Pair& p : {Pair{"1.27", 1.27, 1.65, 1.1f}, Pair{"1.04", 1.04, 1.35, 0.9f}, Pair{"1.15", 1.15, 1.5, 1.0f}}) {
        editor.chooseFactorPair(p.permanent);
        EXPECT_DOUBLE_EQ(session.model.gammaG, p.gammaG) << p.permanent;
        EXPECT_DOUBLE_EQ(session.model.gammaQ, p.gammaQ) << p.permanent;
        EXPECT_FLOAT_EQ(session.model.kfi, p.kfi) << p.permanent;
    }
}

// The windows keep the cursors; each edit of a table tells where the cursor
// goes, and it is the row NextDistributedRow / NextPointLoadRow names.
TEST_F(BeamEditorTest, TheLoadEditsTellWhereTheCursorGoes) {
    const BeamModel& m = session.model;
    const double L = m.totalLength;
    EXPECT_EQ(editor.correctDistributedRows(2).row, 1);  // back to a table of one row
    LoadRowEntry loads;
    loads.permanent = 1;
    loads.imposed1 = 2;
    // Row 1 gets permanent 1 and imposed 1 of 2. Confirming it moves the cursor to row 2 and
    // proposes x = L for that row.
    editor.editDistributedRow(1, loads);
    EXPECT_EQ(editor.confirmDistributedRow(1).row, 2);
    EXPECT_NEAR(m.distributedLoads[2].x, L, 1e-9);  // proposed: uniform to the end
    // Moving row 2 to mid-beam leaves room for a third row, so confirming row 2 advances the
    // cursor to 3.
    editor.placeDistributedRow(2, L / 2);
    EXPECT_EQ(editor.confirmDistributedRow(2).row, 3);
    LoadRowEntry end;
    end.x = L;
    // Row 3 at x = L closes the table at the beam's end.
    editor.editDistributedRow(3, end);
    EXPECT_EQ(editor.confirmDistributedRow(3).row, 3);  // the table reaches the end: the cursor stays
    EXPECT_EQ(NextDistributedRow(m), 3);
    // Correcting back to row 3 returns cursor 2 and leaves pointCount at 2, while the next row
    // named stays 3, one past the last row.
    EXPECT_EQ(editor.correctDistributedRows(3).row, 2);
    EXPECT_EQ(m.pointCount, 2);
    EXPECT_EQ(NextDistributedRow(m), 3);

    // Clearing point loads puts the cursor back on row 1. Confirming row 1 then advances it to 2.
    EXPECT_EQ(editor.clearPointLoads().row, 1);
    EXPECT_EQ(editor.confirmPointLoad(1).row, 2);
    EXPECT_EQ(NextPointLoadRow(m), 2);
    // Confirming the last possible row keeps the cursor there and gives one note.
    const EditOutcome full = editor.confirmPointLoad(kMaxPointLoads);
    EXPECT_EQ(full.row, kMaxPointLoads);
    EXPECT_EQ(full.notes.size(), 1u);
    // Stepping is clamped at both ends: past kMaxPointLoads stays at kMaxPointLoads, and before
    // row 1 stays at 1.
    EXPECT_EQ(editor.stepPointLoad(kMaxPointLoads, 1), kMaxPointLoads);
    EXPECT_EQ(editor.stepDistributedRow(1, -1), 1);
}

TEST_F(BeamEditorTest, TheFirstDistributedRowStaysAtZero) {
    // A step of -100 from row 3 clamps at row 1 instead of going below it.
    EXPECT_EQ(editor.stepDistributedRow(3, -100), 1);
    LoadRowEntry entry;
    entry.x = 500;
    entry.fixedPercent = 140;
    // Two entries are out of range, x = 500 on the first row and a fixed share of 140 percent. The
    // test expects x forced to 0, the model-wide qk2 shares set to 0 fixed and 100 moving, and one
    // note per corrected entry in that order.
    const EditOutcome outcome = editor.editDistributedRow(1, entry);
    EXPECT_EQ(session.model.distributedLoads[1].x, 0);
    EXPECT_EQ(session.model.qk2FixedPercent, 0);
    EXPECT_EQ(session.model.qk2MovingPercent, 100);
    EXPECT_EQ(outcome.notes, (std::vector<std::string>{"1.pisteen oltava X=0 !", "%-arvo välill 0-100"}));
}

// A project whose second distributed row lies beyond the beam's end: the
// program and the command line take the same repaired table.
TEST(AdoptOpenedBeam, RepairsATableThatRunsPastTheEnd) {
    Session opened = OpenedExample("three-span-snow.RKS");
    BeamModel& m = opened.model;
    const double L = m.totalLength;
    // Three rows, with rows 2 and 3 at 2000 and 4000 mm past the end. In each brace list x comes
    // first, then three load values.
    m.pointCount = 3;
    m.distributedLoads[2] = {L + 2000, 1, 2, 0};
    m.distributedLoads[3] = {L + 4000, 1, 2, 0};
    Session session;
    BeamEditor editor(session);
    const EditOutcome outcome = editor.adoptOpenedBeam(std::move(opened));
    // Row 2 ends the loaded length at the beam's end; row 3 stays beyond
    // it, where the calculation leaves it out with a warning.
    EXPECT_EQ(session.model.distributedLoads[2].x, L);
    EXPECT_EQ(session.model.distributedLoads[3].x, L + 4000);
    // The row count stays 3, and there is exactly one note, which is about row 2.
    EXPECT_EQ(session.model.pointCount, 3);
    ASSERT_EQ(outcome.notes.size(), 1u);
    // The note must quote row 2's original x as ShortestDecimal writes it, so a different number
    // format would break the match.
    EXPECT_NE(outcome.notes[0].find("rivi 2 (x = " + ShortestDecimal(L + 2000) + " mm)"), std::string::npos)
        << outcome.notes[0];
}

// A second row beyond the end, the table of two rows: a uniform load over
// the whole beam, and the note.
TEST(AdoptOpenedBeam, PutsASecondRowBeyondTheEndAtTheEnd) {
    Session opened = OpenedExample("three-span-snow.RKS");
    BeamModel& m = opened.model;
    const double L = m.totalLength;
    m.pointCount = 2;
    // Row 2 at twice the length with a two-row table must be pulled back to x = L, keeping both
    // rows and giving one note.
    m.distributedLoads[2] = {2 * L, 1, 2, 0};
    Session session;
    const EditOutcome outcome = BeamEditor(session).adoptOpenedBeam(std::move(opened));
    EXPECT_EQ(session.model.distributedLoads[2].x, L);
    EXPECT_EQ(session.model.pointCount, 2);
    EXPECT_EQ(outcome.notes.size(), 1u);
}

}  // namespace
}  // namespace rakso8
