#pragma once

#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

namespace rakso8 {

class MDIForm1;

/// The design window. It exists from the first use of the spans window on;
/// its section choices and the design run are still to come.
class mitoitus : public MdiChild {
    Q_OBJECT
public:
    explicit mitoitus(MDIForm1& main);

    static QString designCaption();
    /// The text of the shear-factor list `kcrlok` ("kcr=0.67" or "kcr=1.00").
    void setKcrText(const QString& text) { kcrText_ = text; }
    QString kcrText() const { return kcrText_; }
    /// Without results of the applied beam and its loads the window cannot
    /// be used.
    void showStage(Workflow::Stage stage);

private:
    MDIForm1& main_;
    QString kcrText_ = QStringLiteral("kcr=0.67");
};

}  // namespace rakso8
