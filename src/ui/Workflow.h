#pragma once

#include "analysis/Preparation.h"
#include "project/ProjectFile.h"
#include "session/BeamEditor.h"
#include "session/Session.h"
#include "session/SessionCalculation.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace rakso8 {

/// The working order of the windows in one place. It holds the one session
/// and its editor, runs every calculation of the windows, and sees every
/// edit: the windows change the beam only through `editor()`, whose edits
/// come back here to settle what they invalidate. After each it sends
/// `changed` once with the stage the windows enable themselves from; no
/// window enables or disables another.
class Workflow : public QObject {
    Q_OBJECT
public:
    /// How far the user has come with the beam in the session.
    /// - NoBeam: no beam has been applied by Valmis yet, the last Valmis
    ///   found no length (`totalLength` ≤ 0), a member box of the spans
    ///   window was edited after the last Valmis, or a new beam was started.
    ///   Nothing but the spans window can be used.
    /// - Geometry: the last Valmis applied a beam with `totalLength` > 0 and
    ///   no member box was edited since, but no calculation has succeeded
    ///   since that Valmis, the last edit of loads or factors or the last
    ///   project file opened. The load windows can be used.
    /// - Calculated: as Geometry, and a calculation has succeeded since; the
    ///   design report is empty. The diagrams can be used. A changed end
    ///   fixity does not go back to Geometry: the diagrams window stays and
    ///   the window menu recalculates first (modelChanged()).
    /// - Designed: as Calculated, and the design report holds a block (a
    ///   design has run since the last calculation, which empties it).
    enum class Stage { NoBeam, Geometry, Calculated, Designed };
    Q_ENUM(Stage)

    explicit Workflow(Session& session, QObject* parent = nullptr);

    Session& session() { return session_; }
    const Session& session() const { return session_; }
    /// Every edit of the beam and of the design choices goes through it.
    BeamEditor& editor() { return editor_; }
    const BeamEditor& editor() const { return editor_; }

    /// Undo and redo of the last edit: the windows show the beam anew
    /// (`restored`), and the results fall out of date as the edit made them.
    void undo();
    void redo();
    Stage stage() const;
    /// Whether the results belong to the model as it stands: a calculation
    /// has succeeded since the last edit of the geometry, the loads, the
    /// factors or the end fixity (which keeps the stage, not the results).
    /// Only such results are printed.
    bool resultsCurrent() const;
    /// Whether the beam was edited since the last calculation (or opened,
    /// or never calculated): the window menu recalculates before it shows
    /// the diagrams.
    bool modelChanged() const { return modelChanged_; }

    /// A member or factor box of the spans window changed.
    void geometryEdited();
    /// Valmis wrote the boxes into the model's geometry.
    void spansApplied();
    /// A load, a category or a partial factor changed.
    void loadsEdited();
    /// A project file was read into `opened`, which replaces the session:
    /// its spans are applied and its load table repaired as on the command
    /// line (BeamEditor::adoptOpenedBeam); the history starts anew; the load
    /// editors stand on the rows the file kept. Returns the notes to show.
    std::vector<std::string> projectOpened(Session opened, const EditorRows& rows = {});
    /// The rows the cursors of the two load editors stand on. They are the
    /// windows' own, no part of the beam; a project file keeps them. Undo
    /// and redo of a table's edit hold its cursor to the rows the table
    /// then has (NextDistributedRow, NextPointLoadRow).
    EditorRows& loadRows() { return loadRows_; }
    const EditorRows& loadRows() const { return loadRows_; }
    /// The calculation of every "&Laske" (CalculateSession). A refused run
    /// keeps the stage.
    CalculationReport calculate(CalculationStart start);
    /// The design run of "&LASKE" (DesignSession); a run that ran is kept
    /// (BeamEditor::keepDesignRun) and its block stands first in the report.
    DesignOutcome runDesign(const DesignRequest& request);

    /// `beam` (the model as the windows show it) is the one last opened or
    /// saved, or, before either, the fresh program's: only a beam that
    /// differs from it has work that a command could throw away.
    void markSaved(const BeamModel& beam);
    bool hasSavedBeam() const { return saved_.has_value(); }
    /// Whether `beam` differs from the one last marked as saved.
    bool differsFromSaved(const BeamModel& beam) const;
    /// A load window was brought up: the load windows redraw their pictures
    /// on their next focus (`loadPicturesStale`). No stage changes.
    void loadWindowShown();

    /// While one lives, `changed` is held back; when the outermost ends it is
    /// sent once if anything was done meanwhile. One user action that makes
    /// several edits (Valmis rewriting its boxes and choosing a fixity,
    /// opening a file) so tells the windows once, and is one step to undo.
    class Hold {
    public:
        explicit Hold(Workflow& workflow);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Workflow& workflow_;
    };

signals:
    void changed(rakso8::Workflow::Stage stage);
    /// The model was replaced from outside every window (a project opened,
    /// a new beam, undo or redo): boxes that show it show it anew, whatever
    /// they held.
    void modelReplaced();
    /// Undo or redo gave back an earlier beam; `changes` are those of the
    /// edit undone or redone.
    void restored(rakso8::Changes changes);
    /// The load pictures are out of date: each load window redraws them
    /// when its entry row next gets the focus.
    void loadPicturesStale();

private:
    void notify();
    void invalidateResults();
    void afterEdit(Changes changes);
    void showRestored(const EditOutcome& outcome, const BeamModel& before);
    void holdLoadRows(const BeamModel& before);

    Session& session_;
    BeamEditor editor_;
    bool applied_ = false;  // Valmis applied a beam and no member box changed since
    bool current_ = false;  // a calculation succeeded since the last applied geometry or load edit
    bool modelChanged_ = false;  // an edit (or an opened file) since the last calculation
    std::optional<std::string> saved_;  // the content of the beam last opened or saved
    EditorRows loadRows_;
    int holds_ = 0;
    bool held_ = false;     // something was done while held
};

/// The load windows and their "&Laske" can be used.
inline bool LoadsOpen(Workflow::Stage stage) { return stage != Workflow::Stage::NoBeam; }
/// The diagrams (and from them the design) can be used.
inline bool ResultsOpen(Workflow::Stage stage) { return stage >= Workflow::Stage::Calculated; }

}  // namespace rakso8
