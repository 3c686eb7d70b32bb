#include "ui/mitoitus.h"

#include "ui/MDIForm1.h"

namespace rakso8 {

QString mitoitus::designCaption() {
    return QStringLiteral("           Palkin poikkileikkauksen mitoitustarkasteluja.");
}

mitoitus::mitoitus(MDIForm1& main) : main_(main) {
    setObjectName(QStringLiteral("mitoitus"));
    setWindowTitle(designCaption());
    setMinimumSize(Twips(9000), Twips(6000));
    connect(&main_.workflow(), &Workflow::changed, this, &mitoitus::showStage);
    showStage(main_.workflow().stage());
}

void mitoitus::showStage(Workflow::Stage stage) {
    // Opening the window from the diagrams is what enables it.
    if (!ResultsOpen(stage)) setWindowEnabled(false);
}

}  // namespace rakso8
