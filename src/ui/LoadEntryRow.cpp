/*
 * Builds six right-aligned line edits, registers each with an EntryBoxGroup and with the row's own
 * key filter, and sets a box's typed flag whenever the user edits its text. show and clearAll
 * clear every flag, readTyped parses only the flagged boxes, and refuse reports a bad text and
 * hands the focus back. The group's focus signals are passed on unchanged, while its arrow keys
 * become stepped only when the group counts no keystrokes.
 */
#include "ui/LoadEntryRow.h"

#include "model/InputRules.h"
#include "model/Numeric.h"
#include "ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace rakso8 {

// The group is parented to the row's parent widget, not to the row itself.
LoadEntryRow::LoadEntryRow(QWidget* parent) : QWidget(parent), group_(new EntryBoxGroup(parent)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("Text3(%1)").arg(i));
        b->setAlignment(Qt::AlignRight);
        boxes_[static_cast<std::size_t>(i)] = b;
        // The window's filter sees the space bar before the group counts it.
        group_->add(b, i);
        b->installEventFilter(this);
        // A stretch of 1 for the row number against 2 for each value box gives the number box the
        // smallest share of spare width.
        layout->addWidget(b, i == 0 ? 1 : 2);
        // textEdited fires only on user edits, never on setText, so show() filling the boxes
        // leaves them unflagged; clearing refused_ lets a text refused earlier be reported again
        // once it is retyped.
        connect(b, &QLineEdit::textEdited, this, [this, i] {
            typed_[static_cast<std::size_t>(i)] = true;
            refused_.clear();
            emit edited(i);
        });
    }
    // The row number only shows which row the boxes hold.
    box(0)->setFocusPolicy(Qt::NoFocus);
    connect(group_, &EntryBoxGroup::gotFocus, this, &LoadEntryRow::gotFocus);
    connect(group_, &EntryBoxGroup::lostFocus, this, &LoadEntryRow::lostFocus);
    connect(group_, &EntryBoxGroup::keyDown, this, [this](int, int key) {
        if (group_->keystrokes() != 0) return;
        if (key == Qt::Key_Up) emit stepped(-1);
        if (key == Qt::Key_Down) emit stepped(+1);
    });
}

bool LoadEntryRow::eventFilter(QObject* watched, QEvent* event) {
    // Anything other than a key press passes straight through.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    for (int i = 0; i < 6; ++i) {
        if (watched != box(i)) continue;
        auto* key = static_cast<QKeyEvent*>(event);
        // Only printable text, Backspace and Delete count as typing; arrows, Tab and Enter never
        // emit keyTyped.
        const bool edits = (!key->text().isEmpty() && key->text().at(0).isPrint()) ||
                           key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        // Alt and Ctrl keys are the window's commands, not typing.
        if (!edits || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) break;
        emit keyTyped(i);
        // In boxes 0 to 3 the space bar is consumed (true) and moves the focus on, for example
        // from box 3 to box 4; in boxes 4 and 5 it reaches the box as text.
        if (key->key() == Qt::Key_Space && i <= 3) {
            box(i + 1)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Flags are cleared first, and setText does not count as an edit, so the whole row reads as
// untyped afterwards.
void LoadEntryRow::show(int row, double x, double a, double b, double c, int percent) {
    typed_.fill(false);
    box(0)->setText(QString::number(row));
    box(1)->setText(BoxNumber(x));
    box(2)->setText(BoxNumber(a));
    box(3)->setText(BoxNumber(b));
    box(4)->setText(BoxNumber(c));
    box(5)->setText(QString::number(percent));
}

void RefocusEntry(QLineEdit* box) {
    // Without clearFocus, setFocus on a box that already has the focus would cause no fresh
    // focus-in.
    if (box->hasFocus()) box->clearFocus();
    box->setFocus(Qt::TabFocusReason);
}

void LoadEntryRow::clearAll() {
    typed_.fill(false);
    for (QLineEdit* b : boxes_) b->clear();
}

bool LoadEntryRow::anyTyped() const { return std::any_of(typed_.begin(), typed_.end(), [](bool t) { return t; }); }

std::optional<double> LoadEntryRow::number(int index) const { return ReadEntryNumber(ToUtf8(box(index)->text())); }

std::optional<LoadEntryRow::TypedNumbers> LoadEntryRow::readTyped(MessageBoxes& messages) {
    TypedNumbers numbers;
    // Box 0, the row number, is never read, so numbers[0] stays empty; the loop stops at the first
    // bad box and drops any numbers already read.
    for (int i = 1; i < 6; ++i) {
        if (!typed(i)) continue;
        numbers[static_cast<std::size_t>(i)] = number(i);
        if (numbers[static_cast<std::size_t>(i)]) continue;
        refuse(i, FromUtf8(NotANumberMessage(ToUtf8(box(i)->text()))), messages);
        return std::nullopt;
    }
    return numbers;
}

void LoadEntryRow::refuse(int index, const QString& message, MessageBoxes& messages) {
    QLineEdit* b = box(index);
    // The key joins the index and the text, for example "2:abc", so the same text in another box
    // is still reported.
    const QString refused = QString::number(index) + QLatin1Char(':') + b->text();
    // A repeated refusal of the same text shows no message but still returns the focus to the box.
    if (refused != refused_) {
        refused_ = refused;
        messages.inform(message);
    }
    RefocusRefused(b);
}


}  // namespace rakso8
