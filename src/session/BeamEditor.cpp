#include "session/BeamEditor.h"

#include "analysis/Preparation.h"
#include "model/Geometry.h"
#include "model/InputRules.h"
#include "model/LoadCategories.h"
#include "model/LoadTable.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rakso8 {

namespace {

constexpr int kDistributedRows = kMaxDistributedRows;
constexpr int kPointRows = kMaxPointLoads;

constexpr const char* kLoadWidthChangedNote =
    "Kun muutat palkkijakoa (kuormitusleveyttä), muista tarkistaa sen vaikutus antamiisi kuormiin. "
    "Erityisesti poikittaisilta seiniltä tulevat pistekuormaosuudet!";
constexpr const char* kShortSpanNote =
    "VAROITUS!\nAnna jänteet millimetreinä.\n"
    "Tämä ohjelma on tarkoitettu käytännön talonrakentamisessa esiintyville mittasuhteille\n"
    "Muihin jänteisiin verrattuna poikkeuksellisen pieni tukiväli aiheuttaa virheellisiä tuloksia "
    "käytännön rakenteita ajatellen!\n";
constexpr const char* kNoLengthNote = "Anna palkin mitat";
constexpr const char* kFirstRowAtZeroNote = "1.pisteen oltava X=0 !";
constexpr const char* kNegativeLoadNote = " Varoitus! Anna vain positiivisia kuormia (alas päin vaikuttavia)!";
constexpr const char* kShareRangeNote = "%-arvo välill 0-100";
constexpr const char* kSnowAsQk2Note = "Jatkuvissa rakenteissa anna lumikuorma Qk2-kuormana!";

std::string DistributedTableFullNote(double totalLength) {
    return "Jatkuvien kuormien taulukkoon mahtuu enintään " + std::to_string(kMaxDistributedRows) +
           " pistettä. Anna viimeinen piste palkin päähän (X = " + ShortestDecimal(totalLength) + ").";
}

std::string PointTableFullNote() {
    return "Pistekuormia voi antaa enintään " + std::to_string(kMaxPointLoads) +
           ". Yhdistä samaan kohtaan tulevat kuormat yhdeksi kuormaksi.";
}

EditOutcome Refused(std::string message, int entry) {
    EditOutcome outcome;
    outcome.refusal = std::move(message);
    outcome.refusedEntry = entry;
    return outcome;
}

/// A row of a load table as the windows number it, held to the table; row 0
/// holds the zeros the distributed table starts from and is no row to edit.
int HeldDistributedRow(int row) { return std::clamp(row, 1, kDistributedRows); }
int HeldPointRow(int row) { return std::clamp(row, 1, kPointRows); }

/// The share of qk2 that stays put, and the moving rest.
void SetFixedShare(BeamModel& model, double percent) {
    model.qk2FixedPercent = static_cast<int>(std::nearbyint(percent));
    model.qk2MovingPercent = 100 - model.qk2FixedPercent;
}

}  // namespace

BeamModel WithIdentification(BeamModel model, std::string beamId, std::string designer) {
    model.beamId = std::move(beamId);
    model.designerName = std::move(designer);
    return model;
}

BeamEditor::BeamEditor(Session& session) : session_(session) {}

BeamEditor::Snapshot BeamEditor::snapshot() const {
    Snapshot state{session_.model, session_.design.selection};
    state.choices.reportText.clear();
    state.choices.checkHistory.clear();
    return state;
}

void BeamEditor::restore(const Snapshot& state) {
    session_.model = state.model;
    replaceChoices(state.choices);
}

void BeamEditor::beginGroup() {
    if (groupDepth_++ > 0) return;
    groupBefore_ = snapshot();
    groupChanges_ = Changes();
    groupMergeKey_ = nullptr;
    groupMixed_ = false;
}

void BeamEditor::endGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0) return;
    Snapshot before = std::move(*groupBefore_);
    groupBefore_.reset();
    if (groupChanges_.has(Change::NewBeam)) {
        clearHistory();
        return;
    }
    Snapshot after = snapshot();
    if (!groupChanges_.any() || after == before) return;
    push({std::move(before), std::move(after), groupChanges_, groupMixed_ ? nullptr : groupMergeKey_});
}

template <class Edit>
EditOutcome BeamEditor::record(Changes kind, Edit&& edit, const char* mergeKey) {
    if (!recording_) {
        const Snapshot before = snapshot();
        EditOutcome outcome = edit();
        if (outcome.refused()) restore(before);
        return outcome;
    }
    beginGroup();
    const Snapshot before = snapshot();
    EditOutcome outcome = edit();
    if (outcome.refused()) {
        restore(before);
        outcome.changed = Changes();
    } else if (kind.has(Change::NewBeam) || !(snapshot() == before)) {
        outcome.changed = kind;
        if (groupChanges_.any() && groupMergeKey_ != mergeKey) groupMixed_ = true;
        if (mergeKey == nullptr) groupMixed_ = true;
        groupMergeKey_ = mergeKey;
        groupChanges_ |= kind;
    }
    endGroup();
    if (outcome.changed.any() && onEdited) onEdited(outcome.changed);
    return outcome;
}

void BeamEditor::push(Step step) {
    history_.resize(position_);
    const bool merges = step.mergeKey != nullptr && lastStepOpen_ && !history_.empty() &&
                        history_.back().mergeKey == step.mergeKey;
    if (merges) {
        history_.back().after = std::move(step.after);
        history_.back().changed |= step.changed;
    } else {
        history_.push_back(std::move(step));
        if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
    }
    position_ = history_.size();
    lastStepOpen_ = history_.back().mergeKey != nullptr;
}

void BeamEditor::clearHistory() {
    history_.clear();
    position_ = 0;
    lastStepOpen_ = false;
}

EditOutcome BeamEditor::undo() {
    EditOutcome outcome;
    if (!canUndo() || groupDepth_ > 0) return outcome;
    const Step& step = history_[--position_];
    restore(step.before);
    outcome.changed = step.changed;
    lastStepOpen_ = false;
    return outcome;
}

EditOutcome BeamEditor::redo() {
    EditOutcome outcome;
    if (!canRedo() || groupDepth_ > 0) return outcome;
    const Step& step = history_[position_++];
    restore(step.after);
    outcome.changed = step.changed;
    lastStepOpen_ = false;
    return outcome;
}

// --- The spans window ---------------------------------------------------------

EditOutcome BeamEditor::applySpans(const SpanEntries& entries) {
    for (int i = 0; i < 10; ++i)
        if (auto refusal = MemberLengthRefusal(entries.lengths[Index(i)])) return Refused(std::move(*refusal), i);
    for (int i = 0; i < 10; ++i)
        if (auto refusal = StiffnessRefusal(entries.stiffness[Index(i)]))
            return Refused(std::move(*refusal), SpanEntries::kStiffnessEntry + i);
    if (auto refusal = LoadWidthRefusal(entries.loadWidth))
        return Refused(std::move(*refusal), SpanEntries::kLoadWidthEntry);

    return record(Change::Geometry, [&] {
        EditOutcome outcome;
        BeamModel& model = session_.model;
        model.totalLength = 0;
        model.loadWidth = entries.loadWidth;
        if (model.loadWidth != model.lastRunLoadWidth && session_.calculated == 1)
            outcome.notes.emplace_back(kLoadWidthChangedNote);
        model.leftCantilever = entries.lengths[0];
        model.rightCantilever = entries.lengths[9];
        model.memberStiffness[kLeftCantilever] = static_cast<float>(entries.stiffness[0]);
        model.memberStiffness[kRightCantilever] = static_cast<float>(entries.stiffness[9]);
        for (int i = 1; i <= kMaxSpans; ++i) {
            model.memberLengths[Index(i)] = entries.lengths[Index(i)];
            model.memberStiffness[Index(i)] = static_cast<float>(entries.stiffness[Index(i)]);
        }
        if (ApplySpanGeometry(model).shortSpan) outcome.notes.emplace_back(kShortSpanNote);
        if (model.totalLength <= 0) outcome.notes.emplace_back(kNoLengthNote);
        return outcome;
    });
}

EditOutcome BeamEditor::chooseFixity(bool startFixed, bool endFixed) {
    return record(Change::Fixity, [&] {
        session_.model.startFixed = startFixed ? 1 : 0;
        session_.model.endFixed = endFixed ? 1 : 0;
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::resetStiffnessAndFixity() {
    return record(Change::Fixity, [&] {
        BeamModel& model = session_.model;
        for (int i = 1; i <= kMemberCount; ++i) model.memberStiffness[Index(i)] = 1;
        model.startFixed = 0;
        model.endFixed = 0;
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::startNewBeam() {
    return record(Change::NewBeam, [&] {
        BeamModel& model = session_.model;
        if (model.loadWidth == 0) model.loadWidth = kDefaultLoadWidth;
        ClearGeometry(model);
        model.beamId = kBeamIdLabel;
        model.designerName = kDesignerLabel;
        session_.results = CalculationResults{};
        session_.calculated = 0;
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::setIdentification(const std::string& beamId, const std::string& designer) {
    return record(Change::Identification, [&] {
        session_.model = WithIdentification(std::move(session_.model), beamId, designer);
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::setReportLanguage(bool english) {
    return record(Change::Identification, [&] {
        session_.model.reportLanguage = english ? ReportLanguage::English : ReportLanguage::Finnish;
        return EditOutcome{};
    });
}

// --- Factors and categories ---------------------------------------------------

EditOutcome BeamEditor::setFactors(double gammaG, double gammaQ) {
    const std::array<double, 2> factors{gammaG, gammaQ};
    for (int i = 0; i < 2; ++i)
        if (auto refusal = LoadFactorRefusal(factors[Index(i)])) return Refused(std::move(*refusal), i);
    return record(
        Change::Factors,
        [&] {
            session_.model.gammaG = gammaG;
            session_.model.gammaQ = gammaQ;
            return EditOutcome{};
        },
        "factors");
}

EditOutcome BeamEditor::chooseFactorPair(const std::string& permanentText) {
    return record(Change::Factors, [&] {
        BeamModel& model = session_.model;
        model.gammaG = ParseDecimal(permanentText);
        for (const OfferedFactorPair& pair : kOfferedFactorPairs) {
            if (permanentText != pair.permanent) continue;
            model.gammaQ = pair.gammaQ;
            // The consequence class of the pair: the KFI the run will take.
            if (const auto row = ConsequenceClassOfFactor(model.gammaG)) model.kfi = row->kfi;
            break;
        }
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::chooseQk1Category(int row) {
    return record(Change::Factors, [&] {
        EditOutcome outcome;
        SelectQk1Category(session_.model, row);
        if (row == 8 || row == 9) outcome.notes.emplace_back(kSnowAsQk2Note);
        return outcome;
    });
}

EditOutcome BeamEditor::chooseQk2Category(int row) {
    return record(Change::Factors, [&] {
        SelectQk2Category(session_.model, row);
        return EditOutcome{};
    });
}

// --- The distributed loads ----------------------------------------------------

EditOutcome BeamEditor::editDistributedRow(int row, const LoadRowEntry& entry) {
    return record(Change::Loads, [&] {
        EditOutcome outcome;
        BeamModel& model = session_.model;
        const int k = HeldDistributedRow(row);
        DistributedLoadRow& edited = model.distributedLoads[Index(k)];
        // Each note speaks of what was typed just now, once.
        if (entry.x) {
            if (k == 1 && *entry.x != 0) outcome.notes.emplace_back(kFirstRowAtZeroNote);
            edited.x = k == 1 ? 0 : std::abs(*entry.x);
        }
        for (const auto& value : {entry.permanent, entry.imposed1, entry.imposed2}) {
            if (value && *value < 0) {
                outcome.notes.emplace_back(kNegativeLoadNote);
                break;
            }
        }
        if (entry.permanent) edited.gk = *entry.permanent;
        if (entry.imposed1) edited.qk1 = *entry.imposed1;
        if (entry.imposed2) edited.qk2 = *entry.imposed2;
        if (entry.fixedPercent) {
            double share = *entry.fixedPercent;
            if (share < 0 || share > 100) {
                outcome.notes.emplace_back(kShareRangeNote);
                share = 0;
            }
            SetFixedShare(model, share);
        }
        return outcome;
    });
}

void BeamEditor::settleInto(EditOutcome& outcome) {
    if (SettleDistributedRows(session_.model)) outcome.notes.emplace_back(kBreakPointOrderMessage);
}

void BeamEditor::prepareDistributedRow(int row) {
    BeamModel& model = session_.model;
    DistributedLoadRow& proposed = model.distributedLoads[Index(row)];
    if (row == 2 && proposed.x == 0) {
        // The first proposal: a uniform load over the whole beam.
        const DistributedLoadRow& first = model.distributedLoads[1];
        proposed = {model.totalLength, first.gk, first.qk1, first.qk2};
    }
}

EditOutcome BeamEditor::confirmDistributedRow(int row) {
    return record(Change::Loads, [&] {
        EditOutcome outcome;
        BeamModel& model = session_.model;
        outcome.row = HeldDistributedRow(row);
        model.pointCount = outcome.row;
        settleInto(outcome);
        if (model.distributedLoads[Index(outcome.row)].x < model.totalLength) {
            if (outcome.row < kDistributedRows) {
                prepareDistributedRow(++outcome.row);
            } else {
                outcome.notes.push_back(DistributedTableFullNote(model.totalLength));
            }
        }
        return outcome;
    });
}

EditOutcome BeamEditor::correctDistributedRows(int row) {
    return record(Change::Loads, [&] {
        EditOutcome outcome;
        BeamModel& model = session_.model;
        model.pointCount = std::max(HeldDistributedRow(row) - 2, 0);
        settleInto(outcome);
        outcome.row = ++model.pointCount;
        prepareDistributedRow(outcome.row);
        return outcome;
    });
}

EditOutcome BeamEditor::placeDistributedRow(int row, double x) {
    return record(Change::Loads, [&] {
        session_.model.distributedLoads[Index(HeldDistributedRow(row))].x = x;
        return EditOutcome{};
    });
}

int BeamEditor::stepDistributedRow(int row, int delta) {
    BeamModel& model = session_.model;
    const int k = HeldDistributedRow(row + delta);
    DistributedLoadRow& arrived = model.distributedLoads[Index(k)];
    if (k == 1) arrived.x = 0;
    if (arrived.x > model.totalLength) arrived.x = model.totalLength;
    return k;
}

void BeamEditor::holdSecondRowToBeam() { HoldSecondRowToBeam(session_.model); }

EditOutcome BeamEditor::settleDistributedRows() {
    EditOutcome outcome;
    if (session_.model.totalLength > 0) settleInto(outcome);
    return outcome;
}

// --- The point loads ------------------------------------------------------------

EditOutcome BeamEditor::editPointLoad(int row, const LoadRowEntry& entry) {
    return record(Change::Loads, [&] {
        BeamModel& model = session_.model;
        PointLoadRow& edited = model.pointLoads[Index(HeldPointRow(row))];
        if (entry.x) edited.x = std::abs(*entry.x);
        if (entry.permanent) edited.Gk = *entry.permanent;
        if (entry.imposed1) edited.Qk1 = *entry.imposed1;
        if (entry.imposed2) edited.Qk2 = *entry.imposed2;
        if (entry.fixedPercent) SetFixedShare(model, std::clamp(std::nearbyint(*entry.fixedPercent), 0.0, 100.0));
        return EditOutcome{};
    });
}

void BeamEditor::preparePointLoad(int k) {
    BeamModel& model = session_.model;
    PointLoadRow& proposed = model.pointLoads[Index(k)];
    if (k > 2) {
        const double x1 = model.pointLoads[Index(k - 1)].x;
        const double x2 = model.pointLoads[Index(k - 2)].x;
        // The same spacing again, at most to the end of the beam.
        if (x1 > x2 && proposed.x == 0) proposed.x = std::min(x1 + (x1 - x2), model.totalLength);
    }
    if (k > 1) {
        const PointLoadRow& previous = model.pointLoads[Index(k - 1)];
        if (proposed.Gk == 0) proposed.Gk = previous.Gk;
        if (proposed.Qk1 == 0) proposed.Qk1 = previous.Qk1;
        if (proposed.Qk2 == 0) proposed.Qk2 = previous.Qk2;
    }
}

EditOutcome BeamEditor::confirmPointLoad(int row) {
    return record(Change::Loads, [&] {
        EditOutcome outcome;
        BeamModel& model = session_.model;
        outcome.row = HeldPointRow(row);
        model.pointLoadCount = outcome.row;
        if (outcome.row < kPointRows) {
            preparePointLoad(++outcome.row);
        } else {
            outcome.notes.push_back(PointTableFullNote());
        }
        return outcome;
    });
}

EditOutcome BeamEditor::correctPointLoads(int row) {
    return record(Change::Loads, [&] {
        EditOutcome outcome;
        BeamModel& model = session_.model;
        model.pointLoadCount = std::max(HeldPointRow(row) - 2, 0);
        outcome.row = ++model.pointLoadCount;
        preparePointLoad(outcome.row);
        return outcome;
    });
}

EditOutcome BeamEditor::clearPointLoads() {
    return record(Change::Loads, [&] {
        BeamModel& model = session_.model;
        // Every row goes: rows past the old count would come back as proposals.
        for (PointLoadRow& row : model.pointLoads) row = {};
        model.pointLoadCount = 0;
        EditOutcome outcome;
        outcome.row = 1;
        return outcome;
    });
}

EditOutcome BeamEditor::placePointLoad(int row, double x) {
    return record(Change::Loads, [&] {
        session_.model.pointLoads[Index(HeldPointRow(row))].x = x;
        return EditOutcome{};
    });
}

int BeamEditor::stepPointLoad(int row, int delta) { return HeldPointRow(row + delta); }

// --- The design window --------------------------------------------------------------

void BeamEditor::startDesignChoices(bool eurocode) {
    DesignSelection& sel = session_.design.selection;
    sel.family = 1;
    sel.oldMoistureIndex = 1;
    sel.ecServiceIndex = 1;
    sel.oldDurationIndex = 1;
    sel.referenceDurationIndex = 1;
    sel.steelGradeIndex = 2;
    if (sel.serviceClass < 1 || sel.serviceClass > 4) sel.serviceClass = 2;
    if (!eurocode && sel.oldDuration == OldDurationClass::None) sel.oldDuration = OldDurationClass::B;
}

EditOutcome BeamEditor::chooseFamily(int position, bool eurocode) {
    return record(Change::DesignChoices, [&] {
        ChooseFamily(session_.design.selection, position, eurocode);
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::chooseDuration(int index, DesignCode code) {
    static constexpr std::array<const char*, 3> kOld{"A", "B", "C"};
    static constexpr std::array<const char*, 4> kEurocode{"long", "medium", "short", "instantaneous"};
    const bool eurocode = code == DesignCode::Eurocode;
    const int count = eurocode ? 4 : 3;
    if (index < 0 || index >= count) return Refused("--duration ei kelpaa", 0);
    const char* name = eurocode ? kEurocode[Index(index)] : kOld[Index(index)];
    return record(Change::DesignChoices, [&] {
        EditOutcome outcome;
        outcome.refusal = ChooseDuration(session_.design.selection, name, code);
        return outcome;
    });
}

EditOutcome BeamEditor::chooseSteelGrade(int index) {
    return record(Change::DesignChoices, [&] {
        EditOutcome outcome;
        outcome.refusal = ChooseSteelGrade(session_.design.selection, SteelGradeStrength(std::clamp(index, 0, 2)));
        return outcome;
    });
}

EditOutcome BeamEditor::chooseServiceClass(int index) {
    if (index < 0 || index > 3) return Refused("--service-class ei kelpaa: anna 1, 2, 3 tai 4", 0);
    return record(Change::DesignChoices, [&] {
        DesignSelection& sel = session_.design.selection;
        sel.serviceClass = index + 1;
        sel.oldMoistureIndex = index;
        sel.ecServiceIndex = std::min(index, 2);
        // Classes 2 and 3 take kcr = 1.00; class 1 leaves the choice as it is.
        if (KcrIndexOfServiceClass(sel.serviceClass) == 1) {
            session_.model.kcr = 1.00f;
            sel.kcrIndex = 1;
        }
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::chooseShearFactor(bool one) {
    return record(Change::DesignChoices, [&] {
        session_.model.kcr = one ? 1.00f : 0.67f;
        EditOutcome outcome;
        outcome.refusal = ChooseShearFactor(session_.design.selection, one ? 1.0 : 0.67);
        return outcome;
    });
}

EditOutcome BeamEditor::chooseDeflectionDivisor(const TypedNumber& divisor) {
    return record(
        Change::DesignChoices,
        [&] {
            EditOutcome outcome;
            outcome.refusal = ChooseDeflectionDivisor(session_.design.selection, divisor);
            return outcome;
        },
        "deflection");
}

EditOutcome BeamEditor::chooseFloorGluing(int gluing) {
    return record(Change::DesignChoices, [&] {
        EditOutcome outcome;
        outcome.refusal = ChooseFloorGluing(session_.design.selection, gluing);
        return outcome;
    });
}

EditOutcome BeamEditor::chooseHeight(double height) {
    return record(Change::DesignChoices, [&] {
        session_.design.selection.height = height;
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::chooseWallThickness(double wall) {
    return record(Change::DesignChoices, [&] {
        session_.design.selection.wallThickness = wall;
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::forgetWidth() {
    return record(Change::DesignChoices, [&] {
        session_.design.selection.width = 0;
        return EditOutcome{};
    });
}

void BeamEditor::replaceChoices(const DesignSelection& choices) {
    // The report of the runs is no choice: it stays as it is.
    DesignSelection& sel = session_.design.selection;
    std::string report = std::move(sel.reportText);
    std::vector<CheckedSection> checks = std::move(sel.checkHistory);
    sel = choices;
    sel.reportText = std::move(report);
    sel.checkHistory = std::move(checks);
}

EditOutcome BeamEditor::askDesign(const DesignSelection& choices) {
    return record(Change::DesignChoices, [&] {
        replaceChoices(choices);
        return EditOutcome{};
    });
}

EditOutcome BeamEditor::keepDesignRun(const DesignOutcome& outcome) {
    EditOutcome kept = record(Change::DesignChoices, [&] {
        replaceChoices(outcome.settledChoices);
        session_.model.kcr = outcome.kcr;
        return EditOutcome{};
    });
    DesignState& design = session_.design;
    DesignSelection choices = std::move(design.selection);
    design = outcome.design;
    design.ranWith = outcome.design.selection;
    design.ranWith.reportText.clear();
    design.ranWith.checkHistory.clear();
    choices.reportText = outcome.design.selection.reportText;
    choices.checkHistory = outcome.design.selection.checkHistory;
    design.selection = std::move(choices);
    return kept;
}

// --- Whole beams ------------------------------------------------------------------

void BeamEditor::startFresh() {
    BeamModel& model = session_.model;
    ApplyLoadWindowDefaults(model);
    if (model.loadWidth == 0) model.loadWidth = kDefaultLoadWidth;
    model.reportLanguage = ReportLanguage::Finnish;
    clearHistory();
}

EditOutcome BeamEditor::adoptOpenedBeam(Session opened) {
    EditOutcome outcome;
    session_ = std::move(opened);
    BeamModel& model = session_.model;
    ApplySpanGeometry(model);
    // What the file leaves out (a factor, a category) is what a fresh program has.
    ApplyLoadWindowDefaults(model);
    const BeamModel read = model;
    if (RepairLoadTable(model)) outcome.notes.emplace_back(kBreakPointOrderMessage);
    // A row moved to the beam's end changes the load the file describes: say so.
    const double L = model.totalLength;
    for (int i = 1; i <= std::clamp(read.pointCount, 0, kDistributedRows); ++i) {
        const double x = read.distributedLoads[Index(i)].x;
        if (x > L && model.distributedLoads[Index(i)].x == L)
            outcome.notes.push_back("jatkuva kuorma: rivi " + std::to_string(i) + " (x = " + ShortestDecimal(x) +
                                    " mm) on palkin (x = 0…" + ShortestDecimal(L) +
                                    " mm) ulkopuolella; se siirrettiin palkin päähän x = " + ShortestDecimal(L) +
                                    " mm");
    }
    outcome.changed = Change::NewBeam;
    if (groupDepth_ > 0)
        groupChanges_ |= Change::NewBeam;
    else
        clearHistory();
    return outcome;
}

}  // namespace rakso8
