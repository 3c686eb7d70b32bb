/*
 * Builds a fixed-size window with a pale yellow background that holds a single picture box, on
 * which DrawKcritFormulas draws once, at construction; the static caption also serves as the
 * window title, and every size and position passes through Twips.
 */
#include "ui/Kiepkaapuu.h"

#include "drawing/FormulaPictures.h"
#include "ui/PictureBox.h"
#include "ui/WindowHelpers.h"

namespace rakso8 {

QString Kiepkaapuu::designCaption() {
    return QStringLiteral("Puupalkin kiepahduksesta. Kcrit on taivutuskestävyyttä pienentävä kerroin.");
}

Kiepkaapuu::Kiepkaapuu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Kiepkaapuu"));
    setWindowTitle(designCaption());
    setFixedSize(Twips(9600), Twips(6825));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(palette);
    setAutoFillBackground(true);
    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(Twips(300), Twips(240), Twips(9000), Twips(6200));
    // The formulas are drawn only here, so the picture is complete as soon as the window is
    // constructed.
    DrawKcritFormulas(picture_->canvas());
}

}  // namespace rakso8
