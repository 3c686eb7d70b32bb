/*
 * Opens a separate window, pale yellow, that holds one picture box in which the formulas for the
 * design value of the lateral-torsional buckling resistance are drawn once, at construction; after
 * that the window has no behaviour of its own.
 */
#include "ui/Form1.h"

#include "drawing/FormulaPictures.h"
#include "ui/PictureBox.h"
#include "ui/WindowHelpers.h"

namespace rakso8 {

QString Form1::designCaption() {
    return QStringLiteral("                  Kiepahduskestävyyden mitoitusarvon (Mb,Rd) laskentakaavoja");
}

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(designCaption());
    // The window size and the picture geometry are both given as Twips values, so the picture
    // keeps the same place inside the window.
    resize(Twips(9600), Twips(6825));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(palette);
    setAutoFillBackground(true);
    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(Twips(600), Twips(240), Twips(8400), Twips(5800));
    DrawBucklingResistanceFormulas(picture_->canvas());
}

}  // namespace rakso8
