#include "ui/Pistekuormat.h"

#include "ui/MDIForm1.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace rakso8 {

QString Pistekuormat::designCaption() {
    return QStringLiteral("                       Pistekuormat [kN] palkkia tai palkiston osapalkkia kohti.  ");
}

Pistekuormat::Pistekuormat(MDIForm1& main) : main_(main) {
    setObjectName(QStringLiteral("Pistekuormat"));
    setWindowTitle(designCaption());
    laske_ = new QPushButton(QStringLiteral("&Laske"), this);
    laske_->setObjectName(QStringLiteral("Laskentanappula"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(laske_, 0, Qt::AlignRight);
    setMinimumSize(Twips(9600), Twips(5000));

    BeamModel& model = main_.session().model;
    model.currentPointLoad = 1;
    if (model.gammaG == 0) model.gammaG = 1;
    if (model.gammaQ == 0) model.gammaQ = 1;

    connect(&main_.workflow(), &Workflow::changed, this, &Pistekuormat::showStage);
    showStage(main_.workflow().stage());
}

void Pistekuormat::showStage(Workflow::Stage stage) {
    setWindowEnabled(LoadsOpen(stage));
    laske_->setEnabled(LoadsOpen(stage));
}

void Pistekuormat::focusEntryBox(int /*index*/) { setFocus(); }

}  // namespace rakso8
