/*
 * Builds the support-conditions dialog. A group box holds a grid: two wrapped notes side by side,
 * the drawn support picture spanning both columns below them, then two full-width notes. Under the
 * frame come one more note and an OK button. The drawing is made once, here in the constructor. OK
 * hides the dialog instead of destroying it, so the same object can be shown again.
 */
#include "ui/SupportsHelpDialog.h"

#include "drawing/BeamScheme.h"
#include "ui/PictureBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rakso8 {

namespace {

// Word wrap lets a long note break inside its grid column instead of widening the dialog.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

SupportsHelpDialog::SupportsHelpDialog(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Perusteet"));
    setWindowTitle(QStringLiteral("Palkin tuentavaihtoehdot"));

    auto* frame = new QGroupBox(QStringLiteral("Tuentakaavio"), this);
    picture_ = new PictureBox(frame);
    picture_->setFrameStyle(QFrame::NoFrame);
    // The minimum size keeps the layout from squeezing the drawing smaller than this.
    picture_->setMinimumSize(520, 156);
    DrawSupportConditions(picture_->canvas());

    auto* grid = new QGridLayout(frame);
    QLabel* pinned = Note(
        QStringLiteral("Täysin vapaa kiinnitys. Yleisin laskentaolettama palkeilla. Kiinnitetty vertikaalisesti tukeen."),
        frame);
    QLabel* clamped = Note(
        QStringLiteral("Täysi kiinnitys. Palkin pään kiertyminen täysin estetty. Esim. järeään betoniseinään upotettu palkin pää."),
        frame);
    // The second note sits against the right edge of its column, facing the left-hand note across
    // the picture.
    clamped->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(pinned, 0, 0);
    grid->addWidget(clamped, 0, 1);
    grid->addWidget(picture_, 1, 0, 1, 2);
    grid->addWidget(Note(QStringLiteral("Tuet painumattomia ja nousemattomia."), frame), 2, 0, 1, 2);
    grid->addWidget(Note(QStringLiteral("Palkin tuenta välitukiin nivelellinen"), frame), 3, 0, 1, 2);
    // Equal stretch gives the two note columns the same width.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK also answers the Enter key.
    ok_->setDefault(true);
    // Hiding keeps the dialog alive. Esc, through QDialog's reject, hides it the same way.
    connect(ok_, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(Note(QStringLiteral("Palkin päiden tuentatapa määritetään valintanappulalla palkkikaaviolomakkeella."), this));
    layout->addWidget(ok_, 0, Qt::AlignRight);
    resize(580, 380);
}

}  // namespace rakso8
