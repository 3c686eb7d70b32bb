#pragma once

#include <QDialog>

class QPushButton;

namespace rakso8 {

class PictureBox;

/// The support-conditions window: a drawing of a pinned and a clamped beam
/// end with the notes on how the program treats supports.
/// A dialog, so that Esc closes it as its "OK" does.
class SupportsHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit SupportsHelpDialog(QWidget* parent = nullptr);

    PictureBox* picture() const { return picture_; }
    QPushButton* okButton() const { return ok_; }

private:
    PictureBox* picture_;
    QPushButton* ok_;
};

}  // namespace rakso8
