#include "ui/Workflow.h"

#include "model/Geometry.h"
#include "project/ProjectFile.h"

namespace rakso8 {

Workflow::Workflow(Session& session, QObject* parent) : QObject(parent), session_(session) {}

Workflow::Stage Workflow::stage() const {
    if (!applied_ || session_.model.totalLength <= 0) return Stage::NoBeam;
    if (!current_) return Stage::Geometry;
    return session_.design.selection.reportText.empty() ? Stage::Calculated : Stage::Designed;
}

bool Workflow::resultsCurrent() const {
    return session_.calculated == 1 && session_.modelChanged == 0 && ResultsOpen(stage());
}

void Workflow::invalidateResults() {
    session_.modelChanged = 1;
    current_ = false;
}

void Workflow::geometryEdited() {
    invalidateResults();
    applied_ = false;
    notify();
}

void Workflow::fixityChosen() {
    session_.modelChanged = 1;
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

void Workflow::beamCleared() {
    ClearGeometry(session_.model);
    session_.results = CalculationResults{};
    session_.calculated = 0;
    invalidateResults();
    applied_ = false;
    emit modelReplaced();
    notify();
}

void Workflow::projectOpened() {
    // The file brought no results, only its loads and factors.
    session_.calculated = 0;
    session_.loadWindowsStale = 1;
    invalidateResults();
    emit modelReplaced();
    notify();
}

CalculationReport Workflow::calculate(CalculationStart start) {
    CalculationReport report = CalculateSession(session_, start);
    if (report.calculated()) current_ = true;
    notify();
    return report;
}

void Workflow::designRan() { notify(); }

void Workflow::markSaved(const BeamModel& beam) { saved_ = ProjectContent(beam); }

bool Workflow::differsFromSaved(const BeamModel& beam) const { return saved_ && *saved_ != ProjectContent(beam); }

void Workflow::loadWindowShown() { session_.loadWindowsStale = 1; }

void Workflow::notify() {
    if (holds_ > 0) {
        held_ = true;
        return;
    }
    emit changed(stage());
}

Workflow::Hold::Hold(Workflow& workflow) : workflow_(workflow) { ++workflow_.holds_; }

Workflow::Hold::~Hold() {
    if (--workflow_.holds_ > 0 || !workflow_.held_) return;
    workflow_.held_ = false;
    workflow_.notify();
}

}  // namespace rakso8
