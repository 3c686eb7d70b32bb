#pragma once

#include "session/BeamEditor.h"
#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;

namespace rakso8 {

class LoadEntryRow;
class MainWindow;
class PictureBox;

/// What tells one load table from the other: the editor's operations on
/// it, the row under its cursor, and how its picture is picked and drawn.
struct LoadTable {
    EditOutcome (BeamEditor::*edit)(int, const LoadRowEntry&);
    EditOutcome (BeamEditor::*confirm)(int);
    EditOutcome (BeamEditor::*correct)(int);
    EditOutcome (BeamEditor::*place)(int, double);
    int (BeamEditor::*step)(int, int);
    /// The table's cursor among the workflow's load rows.
    int EditorRows::*cursor;
    /// The four values of a row: x and the three loads.
    struct Row {
        double x, permanent, imposed1, imposed2;
    };
    Row (*row)(const BeamModel& model, int number);
    double moveStep;   // the fine step of SnappedLoadPosition for the readouts under the mouse
    double clickStep;  // and for a click that places the row
};

/// The editor of one load table, which the distributed-loads and the
/// point-loads windows configure: the entry row `Text3(0…5)` of the row
/// under the cursor, the readouts `Text1` and `Text2` of the position under
/// the mouse, the load picture `Kuva1` (a click places the row), the beam
/// strip `Kuva2`, the info box `Kuva3`, and the buttons Kuittaa, Korjaa,
/// "&Laske" and Rakennemalli. Each edit goes to the editor; the boxes show
/// what comes back.
class LoadTableWindow : public MdiChild {
    Q_OBJECT
public:
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* confirmButton() const { return confirmButton_; }
    QPushButton* correctButton() const { return correctButton_; }
    QLineEdit* loadEntryBox(int index) const;
    QLineEdit* positionReadout() const { return positionReadout_; }
    QLineEdit* supportDistanceReadout() const { return supportDistanceReadout_; }
    PictureBox* loadPicture() const { return loadPicture_; }
    PictureBox* beamStrip() const { return beamStrip_; }
    PictureBox* infoBox() const { return infoBox_; }

    /// Moves the focus to the entry box `Text3(index)`.
    void focusEntryBox(int index);
    /// The window can be used once a beam is applied; "&Laske" is enabled
    /// when the window becomes usable and by each confirmed row.
    void showStage(Workflow::Stage stage);
    /// The strip, its dimensions, the table's picture and the info box anew.
    void redrawPictures();
    /// Stores what was typed into the entry row and not yet left, as leaving
    /// the box would; false when a typed text is refused.
    bool storePendingEntry() { return storeTypedBoxes(); }
    /// Whether the entry row holds text not yet stored.
    bool entryPending() const;
    /// Whether the pictures redraw when the entry row next gets the focus.
    bool picturesStale() const { return picturesStale_; }

protected:
    /// The buttons' captions and names that differ between the tables.
    struct Captions {
        QString kuittaa;     // the caption of Kuittaa
        QString other;       // the button to the other load window
        QString otherName;
        QString modelName;   // the name of Rakennemalli
        QString secondReadout;  // the label before Text2, or empty for none
    };
    LoadTableWindow(MainWindow& main, const LoadTable& table, const Captions& captions);

    /// The table's picture in `Kuva1`, of a table as it stands.
    virtual void drawTable() = 0;
    /// The table's picture after the table was put in order for it.
    virtual void drawSettledTable() { drawTable(); }

    /// The layout both tables share: `above` on top, the entry row with the
    /// readouts, the picture, the beam strip, `notes`, and at the bottom the
    /// info box beside the grid of the six buttons, `sixth` last.
    void layOut(const std::vector<QWidget*>& above, const std::vector<QWidget*>& notes, QPushButton* sixth);

    bool storeTypedBoxes();
    /// Shows the model's current row unless the user is typing in it.
    void refreshRow();
    /// The row under the cursor into the entry boxes.
    void showRow();
    void stepRow(int delta);
    /// The row under the cursor, numbered from 1.
    int cursor() const;
    void moveCursorTo(int row);
    /// Moves the cursor to where an edit sent it, if anywhere.
    void follow(const EditOutcome& outcome);
    /// Shows the notes of an edit.
    void inform(const EditOutcome& outcome);
    /// Kuittaa: the row typed is stored, confirmed and the next one proposed.
    void confirmRow();
    /// Korjaa: the last confirmed row is taken back for editing.
    void correctRows();
    void pictureMoved(double x);
    void picturePressed(double x);
    void entryGotFocus();
    /// Undo or redo gave back a beam: the pictures show its table and its strip.
    void showRestoredBeam(Changes changes);
    /// Leaves for another window: the pictures go, they are drawn anew on return.
    void leaveFor(const std::function<void()>& show);
    void mousePressEvent(QMouseEvent* event) override;
    /// A click on the window's own background.
    virtual void backgroundPressed() = 0;

    MainWindow& main_;
    const LoadTable table_;
    LoadEntryRow* entry_ = nullptr;
    QLineEdit* positionReadout_ = nullptr;
    QLineEdit* supportDistanceReadout_ = nullptr;
    PictureBox* loadPicture_ = nullptr;
    PictureBox* beamStrip_ = nullptr;
    PictureBox* infoBox_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QPushButton* correctButton_ = nullptr;
    QPushButton* other_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* spansButton_ = nullptr;
    QWidget* entryLine_ = nullptr;
    Workflow::Stage stage_ = Workflow::Stage::NoBeam;
    bool picturesStale_ = true;  // the pictures redraw when the entry row next gets the focus
    /// Kuittaa enables the other window's button too; Korjaa disables "&Laske".
    bool confirmEnablesOther_ = false;
    bool correctDisablesCalculate_ = false;
    /// A click on the picture redraws it at once.
    bool redrawAfterPlace_ = false;

private:
    QWidget* buttonGrid(QPushButton* sixth);
};

}  // namespace rakso8
