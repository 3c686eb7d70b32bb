#pragma once

#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

namespace rakso8 {

class MDIForm1;

/// The force-diagrams window. It exists from the first use of the spans
/// window on; its diagrams and lists are still to come.
class Raskuviot : public MdiChild {
    Q_OBJECT
public:
    explicit Raskuviot(MDIForm1& main);

    static QString designCaption();
    static QString resultsCaption();
    /// What a calculation run does with the window: at the top left of the
    /// main window, shown in front, with the results caption.
    void showResults();
    /// The diagrams can be used while there are results of the applied beam
    /// and its loads.
    void showStage(Workflow::Stage stage);

private:
    MDIForm1& main_;
};

}  // namespace rakso8
