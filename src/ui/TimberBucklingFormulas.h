#pragma once

#include <QWidget>

namespace rakso8 {

class PictureBox;

/// The picture window of the timber lateral-buckling formulas.
class TimberBucklingFormulas : public QWidget {
    Q_OBJECT
public:
    explicit TimberBucklingFormulas(QWidget* parent = nullptr);
    static QString designCaption();
    PictureBox* picture() const { return picture_; }

private:
    PictureBox* picture_;
};

}  // namespace rakso8
