#pragma once

#include <QWidget>

namespace rakso8 {

class PictureBox;

/// The picture window of the formulas of the design value of the
/// lateral-torsional buckling resistance Mb,Rd; no code of its own.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    static QString designCaption();
    PictureBox* picture() const { return picture_; }

private:
    PictureBox* picture_;
};

}  // namespace rakso8
