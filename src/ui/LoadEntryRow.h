#pragma once

#include "ui/WindowHelpers.h"

#include <QWidget>

#include <array>
#include <optional>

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
    /// The six texts at once, without counting as an edit: nothing of the
    /// row counts as typed any more.
    void show(int row, double x, double a, double b, double c, int percent);
    void clearAll();
    /// Whether the user changed box `index` since the row was last shown
    /// (or stored). Only such a box is stored when it is left, so that a
    /// box showing an older value never writes it back over the model.
    bool typed(int index) const { return typed_[static_cast<std::size_t>(index)]; }
    bool anyTyped() const;
    /// The typed boxes were stored: they show the model again.
    void forgetTyping() { typed_.fill(false); }
    /// The number the user typed into box `index`: the whole text, either
    /// decimal separator; nothing when it is no number.
    std::optional<double> number(int index) const;
    /// The numbers typed into the boxes since the row was shown, each
    /// nothing for a box not typed into. When a typed text is no number the
    /// first such box is refused (see refuse) and nothing is returned.
    using TypedNumbers = std::array<std::optional<double>, 6>;
    std::optional<TypedNumbers> readTyped(class MessageBoxes& messages);
    /// Refuses the text of box `index` with `message` (shown once for one
    /// text: leaving the box and confirming do not repeat it) and gives the
    /// box the focus back with its text selected.
    void refuse(int index, const QString& message, class MessageBoxes& messages);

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
    std::array<bool, 6> typed_{};
    QString refused_;  // the text last refused, with its box: "index:text"
};

/// Gives `box` the focus as a move of the user's, so that the row is shown
/// again and the first key typed replaces the text.
void RefocusEntry(QLineEdit* box);

}  // namespace rakso8
