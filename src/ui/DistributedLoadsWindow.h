#pragma once

#include "ui/LoadTableWindow.h"

class QComboBox;
class QLabel;

namespace rakso8 {

/// The distributed-loads window: the load categories and the partial-factor
/// pair of the whole model on top, the entry row of the break points of the
/// distributed loads, the load picture `Kuva1` (x can be picked with the
/// mouse), the beam strip `Kuva2` and the info box `Kuva3`.
class DistributedLoadsWindow : public LoadTableWindow {
    Q_OBJECT
public:
    explicit DistributedLoadsWindow(MainWindow& main);

    static QString designCaption();
    /// The help text shown by a click on the beam strip.
    static QString loadHelpText();

    QPushButton* pointLoadsButton() const { return other_; }
    QPushButton* spansButton() const { return spansButton_; }
    QComboBox* qk1CategoryList() const { return qk1CategoryList_; }
    QComboBox* qk2CategoryList() const { return qk2CategoryList_; }
    QComboBox* permanentFactorBox() const { return permanentFactorBox_; }
    QComboBox* variableFactorBox() const { return variableFactorBox_; }
    QLabel* permanentFactorLabel() const { return permanentFactorLabel_; }
    QLabel* variableFactorLabel() const { return variableFactorLabel_; }

    /// After a project file was read: the load diagram and the factor and
    /// category texts of the model.
    void showProjectValues();

    /// The rows the table holds.
    static constexpr int kRows = kMaxDistributedRows;

    QSize sizeHint() const override;

protected:
    /// Puts the table in order for its picture (the note when a row moved) and draws it.
    void drawTable() override;
    void drawSettledTable() override;
    void backgroundPressed() override;

private:
    void buildControls();
    QWidget* buildTopStrip();
    void fillLists();

    /// The model was replaced: the row shows it, whatever was typed.
    void showReplacedModel();
    /// Reads the factor boxes into γG and γQ; false (with the rule's
    /// message) when a typed factor is no number or breaks a rule.
    bool applyFactors(bool tell);
    void entryTyped();
    void entryEdited();
    void calculate();
    void qk1Chosen(int row);
    void qk2Chosen(int row);
    void factorTyped();
    void factorChosen();
    void chooseDesignCodeLabels();
    /// The factor labels of the model's design method.
    void showDesignCodeLabels(DesignCode code);
    void showHelp();
    void setCategoriesVisible(bool visible);

    QComboBox* qk1CategoryList_ = nullptr;
    QComboBox* qk2CategoryList_ = nullptr;
    QLabel* qk2Label_ = nullptr;
    QLabel* permanentFactorLabel_ = nullptr;
    QLabel* variableFactorLabel_ = nullptr;
    QComboBox* permanentFactorBox_ = nullptr;
    QComboBox* variableFactorBox_ = nullptr;
    int codeFamily_ = 2;
    QString refusedFactor_;  // the factor text last refused
    int lastRunCodeFamily_ = 0;
};

}  // namespace rakso8
