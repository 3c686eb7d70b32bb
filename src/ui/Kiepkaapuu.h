#pragma once

#include <QWidget>

namespace rakso8 {

class PictureBox;

/// The picture window of the timber lateral-buckling formulas.
class Kiepkaapuu : public QWidget {
    Q_OBJECT
public:
    explicit Kiepkaapuu(QWidget* parent = nullptr);
    static QString designCaption();
    PictureBox* picture() const { return picture_; }

private:
    PictureBox* picture_;
};

}  // namespace rakso8
