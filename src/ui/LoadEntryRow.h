#pragma once

#include "ui/WindowHelpers.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace rakso8 {

/// The entry row of the load windows: the six boxes `Text3(0)`…`Text3(5)`
/// (row number, x, three loads, fixed share of the second imposed load)
/// side by side. The box with the focus is yellow and the first key clears
/// it (EntryBoxGroup); the space bar moves on from boxes 0…3 to the next
/// box; before anything is typed the arrow keys step through the rows.
class LoadEntryRow : public QWidget {
    Q_OBJECT
public:
    explicit LoadEntryRow(QWidget* parent = nullptr);

    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    /// The six texts at once, without counting as an edit.
    void show(int row, double x, double a, double b, double c, int percent);
    void clearAll();
    /// Whether one of the editable boxes 1…5 has the focus.
    bool editing() const;
    /// The fixed share of the second imposed load typed into box 5, in
    /// percent: rounded (halves to even) and held to 0…100.
    int fixedShare() const;

signals:
    void gotFocus(int index);
    void lostFocus(int index);
    /// A key that edits a box was pressed (before the box takes it).
    void keyTyped(int index);
    /// The user changed the text of a box.
    void edited(int index);
    /// Arrow up (−1) or down (+1) before anything was typed in the box.
    void stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EntryBoxGroup* group_;
    std::array<QLineEdit*, 6> boxes_{};
};

/// Gives `box` the focus as a move of the user's, so that the row is shown
/// again and the first key typed replaces the text.
void RefocusEntry(QLineEdit* box);

}  // namespace rakso8
