/*
 * Shows the Mb,Rd formula page. The constructor sets the caption and size, lets AddFormulaPicture
 * colour the window and place the picture, then draws the formulas once on the picture's canvas.
 * AddFormulaPicture is shared with the timber formula window.
 */
#include "ui/SteelBucklingFormulas.h"

#include "drawing/FormulaPictures.h"
#include "ui/PictureBox.h"
#include "ui/WindowHelpers.h"

namespace rakso8 {

QString SteelBucklingFormulas::designCaption() {
    return QStringLiteral("                  Kiepahduskestävyyden mitoitusarvon (Mb,Rd) laskentakaavoja");
}

SteelBucklingFormulas::SteelBucklingFormulas(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(designCaption());
    // resize leaves this window resizable, unlike the timber formula window.
    resize(Twips(9600), Twips(6825));
    picture_ = AddFormulaPicture(*this, 600, 240, 8400, 5800);
    DrawBucklingResistanceFormulas(picture_->canvas());
}

// The window's own palette and autofill are changed, so the ground colour fills the whole window
// and not just the picture. The picture has the window as parent, so Qt deletes it with the
// window.
PictureBox* AddFormulaPicture(QWidget& window, int left, int top, int width, int height) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* picture = new PictureBox(&window);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return picture;
}

}  // namespace rakso8
