#pragma once

#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

class QPushButton;

namespace rakso8 {

class MDIForm1;

/// The point-loads window. It exists from the first use of the spans window
/// on, so that the enabling rules of the windows and the window menu hold;
/// its editor is still to come.
class Pistekuormat : public MdiChild {
    Q_OBJECT
public:
    explicit Pistekuormat(MDIForm1& main);

    static QString designCaption();
    QPushButton* Laskentanappula() const { return laske_; }
    void focusEntryBox(int index);
    /// The window and its "&Laske" can be used once a beam is applied.
    void showStage(Workflow::Stage stage);

private:
    MDIForm1& main_;
    QPushButton* laske_;
};

}  // namespace rakso8
