#include "ui/Raskuviot.h"

#include "ui/MDIForm1.h"

#include <QMdiSubWindow>

namespace rakso8 {

QString Raskuviot::designCaption() {
    return QStringLiteral("                                              Palkin voimasuureiden tulostus");
}

QString Raskuviot::resultsCaption() {
    return QStringLiteral("Rasituskuviot - Lisätietoa saat esille leikkausvoimakuvaajaa klikkaamalla");
}

Raskuviot::Raskuviot(MDIForm1& main) : main_(main) {
    setObjectName(QStringLiteral("Raskuviot"));
    setWindowTitle(designCaption());
    setMinimumSize(Twips(9600), Twips(6000));
    connect(&main_.workflow(), &Workflow::changed, this, &Raskuviot::showStage);
    showStage(main_.workflow().stage());
}

void Raskuviot::showStage(Workflow::Stage stage) { setWindowEnabled(ResultsOpen(stage)); }

void Raskuviot::showResults() {
    moveWindow(0, 0);
    setWindowTitle(resultsCaption());
    showInFront();
}

}  // namespace rakso8
