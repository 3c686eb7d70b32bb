#pragma once

#include "design/DesignChoices.h"
#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "session/DesignSession.h"
#include "session/Session.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rakso8 {

/// One kind of change that an edit made. A view refreshes only what it shows.
enum class Change : unsigned {
    Geometry = 1u << 0,        // members, supports and load width, as Valmis applies them
    Fixity = 1u << 1,          // the end fixity, or the relative stiffness reset with it
    Loads = 1u << 2,           // distributed rows, point loads, the fixed share of qk2
    Factors = 1u << 3,         // partial factors and load categories
    Identification = 1u << 4,  // beam id, designer and report language
    DesignChoices = 1u << 5,   // the choices of the design window
    NewBeam = 1u << 6,         // the whole beam replaced: a new beam or an opened file
};

/// A set of changes.
class Changes {
public:
    Changes() = default;
    Changes(Change change) : bits_(static_cast<unsigned>(change)) {}  // NOLINT: a single change is a set

    bool has(Change change) const { return (bits_ & static_cast<unsigned>(change)) != 0; }
    bool any() const { return bits_ != 0; }
    Changes& operator|=(Changes other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend Changes operator|(Changes a, Changes b) { return a |= b; }
    friend bool operator==(Changes a, Changes b) { return a.bits_ == b.bits_; }

private:
    unsigned bits_ = 0;
};

/// What one edit has to tell its caller.
struct EditOutcome {
    /// Why nothing was changed, in the words the windows show; empty when the edit was made.
    std::optional<std::string> refusal;
    /// Which entry was refused, numbered as the operation's input documents.
    int refusedEntry = -1;
    /// Told to the user, in order, after the edit was made.
    std::vector<std::string> notes;
    /// What changed; nothing for an edit that left everything as it was.
    Changes changed;
    /// The row of a load table that the cursor moves to; 0 where it stays.
    int row = 0;

    bool refused() const { return refusal.has_value(); }
};

/// The span entries of the spans window, as Valmis applies them.
struct SpanEntries {
    /// 0 the left cantilever, 1..8 the spans, 9 the right cantilever (mm; the sign does not matter).
    std::array<double, 10> lengths{};
    /// The relative stiffness of the same members; 0 reads as 1.
    std::array<double, 10> stiffness{};
    double loadWidth = 0;  // mm; 0 reads as 1000 mm

    /// The refused entry of an EditOutcome: 0..9 a length, 10..19 a stiffness, 20 the load width.
    static constexpr int kStiffnessEntry = 10;
    static constexpr int kLoadWidthEntry = 20;
};

/// The boxes of one load row that the user typed into; a box left alone is empty.
struct LoadRowEntry {
    std::optional<double> x;             // mm
    std::optional<double> permanent;     // gk or Gk
    std::optional<double> imposed1;      // qk1 or Qk1
    std::optional<double> imposed2;      // qk2 or Qk2
    std::optional<double> fixedPercent;  // the fixed share of qk2, %
};

/// One partial-factor pair that the load window offers: choosing the
/// permanent factor's text also sets the variable factor.
struct OfferedFactorPair {
    const char* permanent;  // the text of the permanent-load list
    const char* variable;   // the text of the variable-load list
    double gammaQ;
};
inline constexpr std::array<OfferedFactorPair, 5> kOfferedFactorPairs{{
    {"1.0", "1.0", 1},
    {"1.20", "1.60", 1.6},
    {"1.15", "1.5", 1.5},
    {"1.27", "1.65", 1.65},
    {"1.04", "1.35", 1.35},
}};

/// The identification texts of a new beam: the boxes' labels, after which users type.
inline constexpr const char* kBeamIdLabel = " Palkin tunnus: ";
inline constexpr const char* kDesignerLabel = " Palkin mitoittaja: ";

/// `model` with the identification texts given: the beam as it would be
/// saved while the identification boxes hold texts not yet stored.
BeamModel WithIdentification(BeamModel model, std::string beamId, std::string designer);

/// The one way to change a beam, for the windows and the command line alike.
///
/// Every edit is a named operation. It checks its input with the input
/// rules of the project files and refuses with the message the windows
/// show, leaving everything as it was; it applies the repairs of the load
/// table in one place; and it reports what changed. An edit that changed
/// something can be undone and redone: undo gives back the beam and the
/// design choices exactly as they were before it. Opening a file or
/// starting a new beam clears the history, since the file named in the
/// caption would no longer be the beam shown.
///
/// Moving the cursor of a load table and the repairs made while showing a
/// table are kept out of the history: they are not edits the user made.
class BeamEditor {
public:
    explicit BeamEditor(Session& session);

    const Session& session() const { return session_; }

    /// Called after every edit that changed something, with what it
    /// changed; not for undo, redo and the moves kept out of the history.
    std::function<void(Changes)> onEdited;

    // --- The spans window ---------------------------------------------------
    /// Valmis: the members, their stiffness and the load width. Compacts the
    /// spans and derives the supports (ApplySpanGeometry). Notes: the load
    /// width changed after a calculation, a span typed as if in metres, and
    /// "Anna palkin mitat" when no length remains.
    EditOutcome applySpans(const SpanEntries& entries);
    /// The end fixity: clamped (true) or pinned at the start and the end.
    EditOutcome chooseFixity(bool startFixed, bool endFixed);
    /// Every relative stiffness back to 1, both ends pinned.
    EditOutcome resetStiffnessAndFixity();
    /// A new beam: no geometry, no results, the identification labels; the
    /// loads, the load width (1000 mm when none), the factors and the
    /// categories stay. Clears the history.
    EditOutcome startNewBeam();
    EditOutcome setIdentification(const std::string& beamId, const std::string& designer);
    EditOutcome setReportLanguage(bool english);

    // --- The load windows ---------------------------------------------------
    /// Typed partial factors; each must pass LoadFactorRefusal (refused
    /// entry 0 γG, 1 γQ). Typing in one box makes one step of the history.
    EditOutcome setFactors(double gammaG, double gammaQ);
    /// A permanent factor chosen from the list: an offered pair sets γQ too,
    /// and the KFI of its consequence class.
    EditOutcome chooseFactorPair(const std::string& permanentText);
    EditOutcome chooseQk1Category(int row);
    EditOutcome chooseQk2Category(int row);

    /// The load tables' rows are numbered from 1; each operation takes the row
    /// under the window's cursor, held to the table, and tells in
    /// EditOutcome::row where the cursor goes.
    ///
    /// The typed boxes of distributed row `row`. Row 1 is at x = 0; x is
    /// taken as a magnitude; a share outside 0…100 % is 0.
    EditOutcome editDistributedRow(int row, const LoadRowEntry& entry);
    /// Kuittaa: the rows up to `row` are the table; it is settled and the
    /// cursor moves to the next row, proposed from the ones before.
    EditOutcome confirmDistributedRow(int row);
    /// Korjaa: the last confirmed row is taken back for editing.
    EditOutcome correctDistributedRows(int row);
    /// The x of row `row`, from a click on the load picture.
    EditOutcome placeDistributedRow(int row, double x);
    EditOutcome editPointLoad(int row, const LoadRowEntry& entry);
    EditOutcome confirmPointLoad(int row);
    EditOutcome correctPointLoads(int row);
    /// Every point load removed.
    EditOutcome clearPointLoads();
    EditOutcome placePointLoad(int row, double x);

    /// The row `delta` rows from `row`, held to the table (0 only holds
    /// `row`); the row arrived at is held to the beam. Not in the history.
    int stepDistributedRow(int row, int delta);
    int stepPointLoad(int row, int delta);
    /// Before a calculation from the distributed-loads window: a second row
    /// beyond the beam's end is put at the end and ends the table. Not in
    /// the history: it is the repair every run gets.
    void holdSecondRowToBeam();
    /// Puts the distributed table in order as the load picture needs it
    /// (SettleDistributedRows). Not in the history; the note when a row was moved.
    EditOutcome settleDistributedRows();

    // --- The design window ----------------------------------------------------
    /// The choices of a design window loaded for the first time: the
    /// second family of the list, the middle duration, class and moisture,
    /// S355; a service class or an old duration out of range put right.
    /// Not in the history.
    void startDesignChoices(bool eurocode);
    /// The family at `position` of the family list under the method.
    EditOutcome chooseFamily(int position, bool eurocode);
    /// The duration at `index` of the duration list: A, B, C under the old
    /// methods; long, medium, short, instantaneous under the Eurocode.
    EditOutcome chooseDuration(int index, DesignCode code);
    /// The steel grade at `index` of the grade list: S235, S275, S355.
    EditOutcome chooseSteelGrade(int index);
    /// The service class (or old moisture class) at `index` of its list;
    /// classes 2 and 3 also set kcr = 1.00 (KcrIndexOfServiceClass).
    EditOutcome chooseServiceClass(int index);
    /// kcr = 1.00 (true) or 0.67, kept in the beam.
    EditOutcome chooseShearFactor(bool one);
    /// The deflection limit L/n; typing in the box makes one step.
    EditOutcome chooseDeflectionDivisor(const TypedNumber& divisor);
    EditOutcome chooseFloorGluing(int gluing);
    /// A height or wall thickness typed into its box (0 lets the program choose).
    EditOutcome chooseHeight(double height);
    EditOutcome chooseWallThickness(double wall);
    /// The width no longer given: the size lists now offer logs or steel.
    EditOutcome forgetWidth();
    /// The choices that "&LASKE" read from the design window's boxes: they
    /// are the user's, whether the run then runs or is refused.
    EditOutcome askDesign(const DesignSelection& choices);
    /// Keeps a design run that ran: its settled choices and kcr become the
    /// user's (one step of the history); its checks, the section it chose
    /// (`ranWith`) and its report are kept beside them, out of the history.
    EditOutcome keepDesignRun(const DesignOutcome& outcome);

    // --- Whole beams ----------------------------------------------------------
    /// The defaults of a fresh program: the default categories and factor
    /// pair, a load width of 1000 mm and Finnish reports. Clears the history.
    void startFresh();
    /// A project file was read into `opened`, which becomes the session:
    /// its spans are applied, what it leaves out takes the fresh program's
    /// defaults (ApplyLoadWindowDefaults) and its load table is repaired
    /// (RepairLoadTable), the same for every front end. Clears the history. A note for each
    /// row the repair moved.
    EditOutcome adoptOpenedBeam(Session opened);

    // --- Undo and redo --------------------------------------------------------
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < history_.size(); }
    /// Gives back the beam and the choices as they were before the last
    /// edit; reports the changes of that edit. Nothing changes when there is none.
    EditOutcome undo();
    /// Makes the last undone edit again.
    EditOutcome redo();
    void clearHistory();

    /// While not recording, edits are made as usual but kept out of the
    /// history and not reported to `onEdited`: the windows showing a beam
    /// that undo or redo gave back must not make new steps of it.
    void setRecording(bool recording) { recording_ = recording; }

    /// While a group is open, the edits made go into one step of the history.
    /// Groups nest; the outermost decides.
    void beginGroup();
    void endGroup();

    /// The oldest steps are forgotten beyond this many.
    static constexpr std::size_t kHistoryLimit = 200;

private:
    struct Snapshot {
        BeamModel model;
        DesignSelection choices;  // without the design report, which is no choice
        bool operator==(const Snapshot&) const = default;
    };
    struct Step {
        Snapshot before;
        Snapshot after;
        Changes changed;
        const char* mergeKey;  // consecutive steps with one key are one step
    };

    Snapshot snapshot() const;
    void restore(const Snapshot& state);
    template <class Edit>
    EditOutcome record(Changes kind, Edit&& edit, const char* mergeKey = nullptr);
    void push(Step step);
    void prepareDistributedRow(int row);
    void preparePointLoad(int row);
    void settleInto(EditOutcome& outcome);
    /// The user's choices replaced, the design report kept.
    void replaceChoices(const DesignSelection& choices);

    Session& session_;
    std::vector<Step> history_;
    std::size_t position_ = 0;  // steps before it are done, the rest undone
    int groupDepth_ = 0;
    std::optional<Snapshot> groupBefore_;
    Changes groupChanges_;
    const char* groupMergeKey_ = nullptr;
    bool groupMixed_ = false;  // edits of several keys, or without one, were grouped
    bool lastStepOpen_ = false;  // the last step may take the next edit of its key
    bool recording_ = true;
};

}  // namespace rakso8
