/*
 * Drives one LoadTable through the workflow's editor: table_ holds member pointers (cursor, step,
 * edit, confirm, correct, place), so the same code serves whichever table and cursor it is given.
 * Leaving a box stores the typed boxes, Confirm and Korjaa call the table's editor function, move
 * the cursor to the row it returns, redraw, show the row and post the edit's notes. Workflow
 * signals switch the window on or off, refresh the row and mark the pictures stale, and the
 * pictures are then redrawn on the entry row's next focus.
 */
#include "ui/LoadTableWindow.h"

#include "drawing/LoadPictures.h"
#include "ui/LoadEntryRow.h"
#include "ui/MainWindow.h"
#include "ui/SpansWindow.h"
#include "ui/PictureBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace rakso8 {

namespace {

/// The boxes of a row as the editor takes them.
LoadRowEntry LoadRowEntryOf(const LoadEntryRow::TypedNumbers& typed) {
    // Box 0 (the row number) is dropped; the five values keep their box order: x, three loads,
    // percent.
    return {typed[1], typed[2], typed[3], typed[4], typed[5]};
}

}  // namespace

// No layout is built here; layOut places the widgets, with the caller's extra widgets and sixth
// button.
LoadTableWindow::LoadTableWindow(MainWindow& main, const LoadTable& table, const Captions& captions)
    : main_(main), table_(table) {
    entry_ = new LoadEntryRow(this);
    connect(entry_, &LoadEntryRow::gotFocus, this, &LoadTableWindow::entryGotFocus);
    // The result is ignored here, because a refused box has already taken the focus back.
    connect(entry_, &LoadEntryRow::lostFocus, this, [this] { storeTypedBoxes(); });
    connect(entry_, &LoadEntryRow::stepped, this, &LoadTableWindow::stepRow);

    positionReadout_ = new QLineEdit(this);
    positionReadout_->setObjectName(QStringLiteral("Text1"));
    supportDistanceReadout_ = new QLineEdit(this);
    supportDistanceReadout_->setObjectName(QStringLiteral("Text2"));
    // Both readouts only show the mouse position over the load picture, so they can neither be
    // typed into nor focused.
    for (QLineEdit* readOut : {positionReadout_, supportDistanceReadout_}) {
        readOut->setReadOnly(true);
        readOut->setFocusPolicy(Qt::NoFocus);
        readOut->setMaximumWidth(70);
    }
    entryLine_ = new QWidget(this);
    auto* line = new QHBoxLayout(entryLine_);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(entry_, 1);
    line->addSpacing(8);
    line->addWidget(new QLabel(QStringLiteral("X="), entryLine_));
    line->addWidget(positionReadout_);
    // Only the label depends on the caption; the second readout is always added.
    if (!captions.secondReadout.isEmpty()) line->addWidget(new QLabel(captions.secondReadout, entryLine_));
    line->addWidget(supportDistanceReadout_);

    loadPicture_ = new PictureBox(this);
    loadPicture_->setObjectName(QStringLiteral("Kuva1"));
    loadPicture_->setInset(2);
    beamStrip_ = new PictureBox(this);
    beamStrip_->setObjectName(QStringLiteral("Kuva2"));
    beamStrip_->setFixedHeight(70);
    beamStrip_->setInset(2);
    infoBox_ = new PictureBox(this);
    infoBox_->setObjectName(QStringLiteral("Kuva3"));
    infoBox_->setMinimumSize(290, 52);
    // Only the x coordinate is used; the y of the mouse is dropped.
    connect(loadPicture_, &PictureBox::mouseMoved, this, [this](double x, double) { pictureMoved(x); });
    connect(loadPicture_, &PictureBox::mousePressed, this, [this](double x, double, Qt::MouseButton) { picturePressed(x); });

    confirmButton_ = new QPushButton(captions.kuittaa, this);
    confirmButton_->setObjectName(QStringLiteral("KuittausNappula"));
    // As the default button, it is the one Enter clicks in the window.
    confirmButton_->setDefault(true);
    correctButton_ = new QPushButton(QStringLiteral(" Ko&rjaa"), this);
    correctButton_->setObjectName(QStringLiteral("PeruutaNappula"));
    other_ = new QPushButton(captions.other, this);
    other_->setObjectName(captions.otherName);
    calculateButton_ = new QPushButton(QStringLiteral("&Laske"), this);
    calculateButton_->setObjectName(QStringLiteral("Laskentanappula"));
    spansButton_ = new QPushButton(QStringLiteral("Rakenne&malli"), this);
    spansButton_->setObjectName(captions.modelName);
    connect(confirmButton_, &QPushButton::clicked, this, &LoadTableWindow::confirmRow);
    connect(correctButton_, &QPushButton::clicked, this, &LoadTableWindow::correctRows);
    // leaveFor clears both canvases before the spans window is brought to the front.
    connect(spansButton_, &QPushButton::clicked, this, [this] { leaveFor([this] { main_.spansWindow()->showInFront(); }); });
    // Enter in a box confirms the row; Esc is the cancel key of the window: Korjaa.
    for (int i = 1; i <= 5; ++i) connect(loadEntryBox(i), &QLineEdit::returnPressed, this, [this] { confirmButton_->click(); });
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc fires only while the focus is inside this window, not in another MDI child.
    cancel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(cancel, &QShortcut::activated, correctButton_, &QPushButton::click);

    // Both slots run on each change in connection order: the stage is applied before the row is
    // refreshed.
    connect(&main_.workflow(), &Workflow::changed, this, &LoadTableWindow::showStage);
    connect(&main_.workflow(), &Workflow::changed, this, &LoadTableWindow::refreshRow);
    // Only the flag is set; the redraw waits until the entry row next gets the focus.
    connect(&main_.workflow(), &Workflow::loadPicturesStale, this, [this] { picturesStale_ = true; });
    connect(&main_.workflow(), &Workflow::restored, this, &LoadTableWindow::showRestoredBeam);
}

void LoadTableWindow::showRestoredBeam(Changes changes) {
    // Other kinds of change leave the pictures as they are.
    if (!(changes.has(Change::Loads) || changes.has(Change::Geometry) || changes.has(Change::Fixity))) return;
    // The picture on screen would still show the table that was undone.
    if (isVisible())
        redrawPictures();
    else
        picturesStale_ = true;
}

// A 2×3 grid whose last cell holds the button the caller passes in.
QWidget* LoadTableWindow::buttonGrid(QPushButton* sixth) {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    grid->addWidget(confirmButton_, 0, 0);
    grid->addWidget(correctButton_, 0, 1);
    grid->addWidget(other_, 0, 2);
    grid->addWidget(calculateButton_, 1, 0);
    grid->addWidget(spansButton_, 1, 1);
    grid->addWidget(sixth, 1, 2);
    return area;
}

// From top to bottom: the caller's widgets, the entry line, the load picture (the only stretching
// item, so it takes any spare height), the strip, the notes and the info box beside the buttons.
void LoadTableWindow::layOut(const std::vector<QWidget*>& above, const std::vector<QWidget*>& notes,
                             QPushButton* sixth) {
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(infoBox_, 1);
    bottom->addWidget(buttonGrid(sixth), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    for (QWidget* widget : above) layout->addWidget(widget);
    layout->addWidget(entryLine_);
    layout->addWidget(loadPicture_, 1);
    layout->addWidget(beamStrip_);
    for (QWidget* widget : notes) layout->addWidget(widget);
    layout->addLayout(bottom);
}

QLineEdit* LoadTableWindow::loadEntryBox(int index) const { return entry_->box(index); }

bool LoadTableWindow::entryPending() const { return entry_->anyTyped(); }

void LoadTableWindow::focusEntryBox(int index) { RefocusEntry(loadEntryBox(index)); }

void LoadTableWindow::showStage(Workflow::Stage stage) {
    // "&Laske" is switched on only on the move from closed to open: an open-to-open change, for
    // example after a click disabled it, leaves it off until a row is confirmed.
    setWindowEnabled(LoadsOpen(stage));
    // "&Laske" opens with the window; afterwards each confirmed row opens it.
    if (!LoadsOpen(stage))
        calculateButton_->setEnabled(false);
    else if (!LoadsOpen(stage_))
        calculateButton_->setEnabled(true);
    stage_ = stage;
}

void LoadTableWindow::redrawPictures() {
    const BeamModel& model = main_.session().model;
    // With no positive length only the load picture is cleared; the strip and the info box keep
    // what they last showed.
    if (model.totalLength <= 0) {
        loadPicture_->canvas().clear();
        return;
    }
    DrawBeamStrip(beamStrip_->canvas(), model.beamStart, model.totalLength, 1000, model.supportCount,
                  model.supportPositions, {model.startFixed != 0, model.endFixed != 0});
    DrawStripDimensions(beamStrip_->canvas(), model, SystemDecimalSeparator());
    drawTable();
    DrawInfoBox(infoBox_->canvas());
}

void LoadTableWindow::entryGotFocus() {
    loadPicture_->setEnabled(true);
    // exchange resets the flag, so a stale picture is redrawn once, not on every focus.
    if (std::exchange(picturesStale_, false)) redrawPictures();
    stepRow(0);
    // A refused text waits in its box for the user to put it right.
    refreshRow();
}

void LoadTableWindow::refreshRow() {
    // Typing in progress is kept: a workflow change never overwrites it.
    if (entry_->anyTyped()) return;
    showRow();
}

void LoadTableWindow::showRow() {
    const BeamModel& model = main_.session().model;
    const int k = cursor();
    // The share comes from the model, not the row, so every row shows the same percent.
    const LoadTable::Row row = table_.row(model, k);
    entry_->show(k, row.x, row.permanent, row.imposed1, row.imposed2, model.qk2FixedPercent);
}

// A member pointer into loadRows, so each table keeps its own cursor in the workflow.
int LoadTableWindow::cursor() const { return main_.workflow().loadRows().*table_.cursor; }

void LoadTableWindow::moveCursorTo(int row) { main_.workflow().loadRows().*table_.cursor = row; }

void LoadTableWindow::follow(const EditOutcome& outcome) {
    // A row of 0 or less leaves the cursor where it was.
    if (outcome.row > 0) moveCursorTo(outcome.row);
}

void LoadTableWindow::stepRow(int delta) {
    // The table's step function maps the cursor and the delta to the new row, which is stored
    // before the row is shown.
    moveCursorTo((main_.workflow().editor().*table_.step)(cursor(), delta));
    showRow();
}

bool LoadTableWindow::storeTypedBoxes() {
    // With nothing typed the model is not touched and the call succeeds.
    if (!entry_->anyTyped()) return true;
    const auto typed = entry_->readTyped(main_.messages());
    if (!typed) return false;
    entry_->forgetTyping();
    // The boxes then show what was kept: row 1 at 0, a share out of range as 0.
    inform((main_.workflow().editor().*table_.edit)(cursor(), LoadRowEntryOf(*typed)));
    return true;
}

void LoadTableWindow::inform(const EditOutcome& outcome) {
    for (const std::string& note : outcome.notes) main_.messages().inform(FromUtf8(note));
}

void LoadTableWindow::confirmRow() {
    // Enter in a box confirms what the box holds, as leaving it would.
    if (!storeTypedBoxes()) return;
    main_.workflow().loadsEdited();
    const EditOutcome outcome = (main_.workflow().editor().*table_.confirm)(cursor());
    // The cursor moves first, so the picture and the boxes show the row the editor chose, and the
    // focus returns to x.
    follow(outcome);
    drawSettledTable();
    showRow();
    inform(outcome);
    calculateButton_->setEnabled(true);
    if (confirmEnablesOther_) other_->setEnabled(true);
    RefocusEntry(loadEntryBox(1));
}

void LoadTableWindow::correctRows() {
    // Whether Korjaa disables "&Laske" depends on the table's flag.
    if (correctDisablesCalculate_) calculateButton_->setEnabled(false);
    main_.workflow().loadsEdited();
    const EditOutcome outcome = (main_.workflow().editor().*table_.correct)(cursor());
    follow(outcome);
    drawSettledTable();
    showRow();
    inform(outcome);
    RefocusEntry(loadEntryBox(1));
}

void LoadTableWindow::pictureMoved(double x) {
    const BeamModel& model = main_.session().model;
    // Hovering snaps with moveStep and a click with clickStep, so the readout and the placed x may
    // round differently.
    const double at = SnappedLoadPosition(model, x, table_.moveStep);
    positionReadout_->setText(BoxNumber(at));
    // The second readout gives the snapped x measured from the support to its left.
    supportDistanceReadout_->setText(BoxNumber(DistanceFromSupportOnLeft(model, at)));
}

void LoadTableWindow::picturePressed(double x) {
    const double at = SnappedLoadPosition(main_.session().model, x, table_.clickStep);
    // Placing a load disables "&Laske" until a row is confirmed again.
    calculateButton_->setEnabled(false);
    main_.workflow().loadsEdited();
    // setText does not flag box 1 as typed, so leaving it will not store x a second time; place
    // writes the position itself.
    loadEntryBox(1)->setText(BoxNumber(at));
    (main_.workflow().editor().*table_.place)(cursor(), at);
    if (redrawAfterPlace_) drawTable();
    // The focus moves to the first load box, ready for its value.
    RefocusEntry(loadEntryBox(2));
}

void LoadTableWindow::leaveFor(const std::function<void()>& show) {
    loadPicture_->canvas().clear();
    beamStrip_->canvas().clear();
    show();
}

void LoadTableWindow::mousePressEvent(QMouseEvent* event) {
    MdiChild::mousePressEvent(event);
    // Only the window's own background; the pictures have their own clicks.
    if (childAt(event->position().toPoint()) != nullptr) return;
    backgroundPressed();
}

}  // namespace rakso8
