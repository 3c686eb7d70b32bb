#pragma once

#include "drawing/ForceDiagrams.h"
#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace rakso8 {

class DiagramBox;
class MainWindow;

/// The force-diagrams window: the moment diagram `Momkuva` and the shear
/// diagram `Leikkuva` of the last run with a cross-hair read-out under the
/// mouse, the list of result quantities `Voimasuureet` with their values,
/// and the ways on to the input windows, the design and the graphic printout.
class DiagramsWindow : public MdiChild {
    Q_OBJECT
public:
    explicit DiagramsWindow(MainWindow& main);

    static QString designCaption();
    static QString resultsCaption();
    QSize sizeHint() const override;
    /// What a calculation run does with the window: at the top left of the
    /// main window, shown in front, with the results caption; both diagrams
    /// drawn and the chosen quantity listed.
    void showResults();
    /// The diagrams can be used while there are results of the applied beam
    /// and its loads.
    void showStage(Workflow::Stage stage);
    /// Draws both diagrams from the session's results.
    void drawDiagrams();
    /// Fills the number column and the value column for the chosen quantity.
    void showQuantity();
    /// The cross-hair and the read-out for the mouse at user x over a diagram.
    void readOut(double x, bool overMoments);

    DiagramBox* momentDiagram() const { return momentDiagram_; }
    DiagramBox* shearDiagram() const { return shearDiagram_; }
    QComboBox* quantityList() const { return quantityList_; }
    QPlainTextEdit* rowNumberList() const { return rowNumberList_; }
    QTextEdit* valueList() const { return valueList_; }
    QLabel* readoutLabel(int index) const;
    /// The combination behind the value under the cursor, one line below the diagrams.
    QLabel* governingLine() const { return governingLine_; }
    QPushButton* spansButton() const { return spansButton_; }
    QPushButton* printButton() const { return printButton_; }
    const MomentDiagramScale& momentScale() const { return momentScale_; }
    const ShearDiagramScale& shearScale() const { return shearScale_; }

private:
    QWidget* buildButtons();
    void placeReadOuts();
    void showGoverning(const std::string& line);
    void designSection();
    void hideDesignCalculators();
    void printGraphic();

    MainWindow& main_;
    DiagramBox* momentDiagram_ = nullptr;
    DiagramBox* shearDiagram_ = nullptr;
    QComboBox* quantityList_ = nullptr;
    QPlainTextEdit* rowNumberList_ = nullptr;
    QTextEdit* valueList_ = nullptr;
    std::array<QLabel*, 6> labels_{};  // Label1…Label5 at 1…5
    QLabel* governingLine_ = nullptr;
    QPushButton* spansButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    MomentDiagramScale momentScale_;
    ShearDiagramScale shearScale_;
};

}  // namespace rakso8
