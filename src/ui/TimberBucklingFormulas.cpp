/*
 * Timber kcrit formula page: a fixed-size window without minimise or maximise buttons, given its
 * ground and picture by AddFormulaPicture, with the formulas drawn once at construction.
 */
#include "ui/TimberBucklingFormulas.h"

#include "drawing/FormulaPictures.h"
#include "ui/SteelBucklingFormulas.h"
#include "ui/PictureBox.h"
#include "ui/WindowHelpers.h"

namespace rakso8 {

QString TimberBucklingFormulas::designCaption() {
    return QStringLiteral("Puupalkin kiepahduksesta. Kcrit on taivutuskestävyyttä pienentävä kerroin.");
}

TimberBucklingFormulas::TimberBucklingFormulas(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Kiepkaapuu"));
    setWindowTitle(designCaption());
    // A fixed size, unlike the steel formula window, so the user cannot resize it.
    setFixedSize(Twips(9600), Twips(6825));
    picture_ = AddFormulaPicture(*this, 300, 240, 9000, 6200);
    DrawKcritFormulas(picture_->canvas());
}

}  // namespace rakso8
