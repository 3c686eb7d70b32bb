#pragma once

#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

class QPushButton;

namespace rakso8 {

class MDIForm1;

/// The distributed-loads window. It exists from the first use of the spans
/// window on, so that the enabling rules of the windows and the window menu
/// hold; its editor is still to come.
class JatkKuormat : public MdiChild {
    Q_OBJECT
public:
    explicit JatkKuormat(MDIForm1& main);

    static QString designCaption();
    /// The window's "&Laske" command button.
    QPushButton* Laskentanappula() const { return laske_; }
    /// Moves the focus to the entry box `Text3(index)`.
    void focusEntryBox(int index);
    /// After a project file was read: the load diagram and the factor and
    /// category texts of the model.
    void showProjectValues();
    /// The window and its "&Laske" can be used once a beam is applied.
    void showStage(Workflow::Stage stage);

private:
    MDIForm1& main_;
    QPushButton* laske_;
};

}  // namespace rakso8
