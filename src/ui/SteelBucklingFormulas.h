#pragma once

#include <QWidget>

namespace rakso8 {

class PictureBox;

/// The picture window of the formulas of the design value of the
/// lateral-torsional buckling resistance Mb,Rd; no code of its own.
class SteelBucklingFormulas : public QWidget {
    Q_OBJECT
public:
    explicit SteelBucklingFormulas(QWidget* parent = nullptr);
    static QString designCaption();
    PictureBox* picture() const { return picture_; }

private:
    PictureBox* picture_;
};

/// Makes `window` a page of formulas, as the two formula windows are: a pale
/// yellow ground and the picture `Image1` at `left`, `top` with the given
/// size (all in twips), ready to be drawn on.
PictureBox* AddFormulaPicture(QWidget& window, int left, int top, int width, int height);

}  // namespace rakso8
