#include "ui/Workflow.h"

#include "model/LoadTable.h"

#include <algorithm>

namespace rakso8 {

Workflow::Workflow(Session& session, QObject* parent) : QObject(parent), session_(session), editor_(session) {
    editor_.onEdited = [this](Changes changes) { afterEdit(changes); };
}

Workflow::Stage Workflow::stage() const {
    if (!applied_ || session_.model.totalLength <= 0) return Stage::NoBeam;
    if (!current_) return Stage::Geometry;
    return session_.design.selection.reportText.empty() ? Stage::Calculated : Stage::Designed;
}

bool Workflow::resultsCurrent() const {
    return session_.calculated == 1 && !modelChanged_ && ResultsOpen(stage());
}

void Workflow::invalidateResults() {
    modelChanged_ = true;
    current_ = false;
}

void Workflow::geometryEdited() {
    invalidateResults();
    applied_ = false;
    notify();
}

void Workflow::spansApplied() {
    // Even an unchanged beam needs a new run: the diagrams close until then.
    current_ = false;
    applied_ = session_.model.totalLength > 0;
    notify();
}

void Workflow::loadsEdited() {
    invalidateResults();
    notify();
}

std::vector<std::string> Workflow::projectOpened(Session opened, const EditorRows& rows) {
    // The file brought no results, only its loads and factors.
    EditOutcome outcome = editor_.adoptOpenedBeam(std::move(opened));
    loadRows_ = rows;
    invalidateResults();
    emit loadPicturesStale();
    emit modelReplaced();
    notify();
    return std::move(outcome.notes);
}

void Workflow::afterEdit(Changes changes) {
    if (!changes.any()) return;
    if (changes.has(Change::NewBeam)) {
        // The geometry cleared, the loads kept, the results dropped.
        invalidateResults();
        applied_ = false;
        emit modelReplaced();
    }
    if (changes.has(Change::Geometry)) {
        current_ = false;
        applied_ = session_.model.totalLength > 0;
    }
    if (changes.has(Change::Fixity)) modelChanged_ = true;
    if (changes.has(Change::Loads) || changes.has(Change::Factors)) invalidateResults();
    notify();
}

void Workflow::undo() {
    const BeamModel before = session_.model;
    showRestored(editor_.undo(), before);
}

void Workflow::redo() {
    const BeamModel before = session_.model;
    showRestored(editor_.redo(), before);
}

void Workflow::holdLoadRows(const BeamModel& before) {
    // A cursor stays where it was unless the rows it stood on are gone.
    const BeamModel& now = session_.model;
    if (now.pointCount != before.pointCount || now.distributedLoads != before.distributedLoads)
        loadRows_.currentPoint = std::clamp(loadRows_.currentPoint, 1, NextDistributedRow(now));
    if (now.pointLoadCount != before.pointLoadCount || now.pointLoads != before.pointLoads)
        loadRows_.currentPointLoad = std::clamp(loadRows_.currentPointLoad, 1, NextPointLoadRow(now));
}

void Workflow::showRestored(const EditOutcome& outcome, const BeamModel& before) {
    if (!outcome.changed.any()) return;
    holdLoadRows(before);
    // The windows hear of it once, after they have all shown the beam anew.
    ++holds_;
    afterEdit(outcome.changed);
    // Showing the beam given back is no edit of it.
    editor_.setRecording(false);
    emit modelReplaced();
    emit restored(outcome.changed);
    editor_.setRecording(true);
    if (--holds_ > 0) return;
    held_ = false;
    notify();
}

CalculationReport Workflow::calculate(CalculationStart start) {
    CalculationReport report = CalculateSession(session_, start);
    if (report.calculated()) {
        current_ = true;
        modelChanged_ = false;
    }
    notify();
    return report;
}

DesignOutcome Workflow::runDesign(const DesignRequest& request) {
    // The choices asked for and the run kept are one step to undo.
    const Hold hold(*this);
    editor_.askDesign(request.choices);
    DesignOutcome outcome = DesignSession(session_, request);
    if (outcome.ran()) {
        editor_.keepDesignRun(outcome);
        notify();
    }
    return outcome;
}

void Workflow::markSaved(const BeamModel& beam) { saved_ = ProjectContent(beam); }

bool Workflow::differsFromSaved(const BeamModel& beam) const { return saved_ && *saved_ != ProjectContent(beam); }

void Workflow::loadWindowShown() { emit loadPicturesStale(); }

void Workflow::notify() {
    if (holds_ > 0) {
        held_ = true;
        return;
    }
    emit changed(stage());
}

Workflow::Hold::Hold(Workflow& workflow) : workflow_(workflow) {
    ++workflow_.holds_;
    workflow_.editor_.beginGroup();
}

Workflow::Hold::~Hold() {
    workflow_.editor_.endGroup();
    if (--workflow_.holds_ > 0 || !workflow_.held_) return;
    workflow_.held_ = false;
    workflow_.notify();
}

}  // namespace rakso8
