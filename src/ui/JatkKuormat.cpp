#include "ui/JatkKuormat.h"

#include "model/LoadCategories.h"
#include "model/Numeric.h"
#include "ui/MDIForm1.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rakso8 {

QString JatkKuormat::designCaption() {
    return QStringLiteral("                 Jatkuvat kuormat - Lisäohjaita saat klikkaamalla palkin mittalinjalta");
}

JatkKuormat::JatkKuormat(MDIForm1& main) : main_(main) {
    setObjectName(QStringLiteral("JatkKuormat"));
    setWindowTitle(designCaption());
    laske_ = new QPushButton(QStringLiteral("&Laske"), this);
    laske_->setObjectName(QStringLiteral("Laskentanappula"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(laske_, 0, Qt::AlignRight);
    setMinimumSize(Twips(9600), Twips(5000));

    // The load-combination part of the window's load: qk1 starts as
    // category A and qk2 as snow, the factor boxes as 1.15 and 1.5.
    BeamModel& model = main_.session().model;
    SelectQk1Category(model, kDefaultQk1CategoryRow);
    SelectQk2Category(model, kDefaultQk2CategoryRow);
    const char* const permanentText = "1.15";
    const char* const variableText = "1.5";
    if (model.gammaG == 0) model.kfi = 1;
    if (model.gammaQ == 0) model.kfi = 1;
    model.gammaG = ParseDecimal(permanentText);
    model.gammaQ = ParseDecimal(variableText);
    model.currentPoint = 1;

    connect(&main_.workflow(), &Workflow::changed, this, &JatkKuormat::showStage);
    showStage(main_.workflow().stage());
}

void JatkKuormat::showStage(Workflow::Stage stage) {
    setWindowEnabled(LoadsOpen(stage));
    laske_->setEnabled(LoadsOpen(stage));
}

void JatkKuormat::focusEntryBox(int /*index*/) { setFocus(); }

void JatkKuormat::showProjectValues() {
    // The factor boxes read their texts back as an edit would.
    main_.workflow().loadsEdited();
}

}  // namespace rakso8
