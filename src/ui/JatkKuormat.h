#pragma once

#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rakso8 {

class LoadEntryRow;
class MDIForm1;
class PictureBox;

/// The distributed-loads window: the load categories and the partial-factor
/// pair of the whole model on top, the entry row of the break points of the
/// distributed loads, the load picture `Kuva1` (x can be picked with the
/// mouse), the beam strip `Kuva2` and the info box `Kuva3`.
class JatkKuormat : public MdiChild {
    Q_OBJECT
public:
    explicit JatkKuormat(MDIForm1& main);

    static QString designCaption();
    /// The help text shown by a click on the beam strip.
    static QString loadHelpText();

    QPushButton* Laskentanappula() const { return laske_; }
    QPushButton* KuittausNappula() const { return kuittaa_; }
    QPushButton* PeruutaNappula() const { return korjaa_; }
    QPushButton* PistekNappula() const { return pistek_; }
    QPushButton* PalkinKaavioNappula() const { return malli_; }
    QLineEdit* Text3(int index) const;
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo3() const { return combo3_; }
    QComboBox* pysoslok() const { return pysoslok_; }
    QComboBox* muuoslok() const { return muuoslok_; }
    QLabel* Label4() const { return label4_; }
    QLabel* Label5() const { return label5_; }
    PictureBox* Kuva1() const { return kuva1_; }
    PictureBox* Kuva2() const { return kuva2_; }
    PictureBox* Kuva3() const { return kuva3_; }

    /// Moves the focus to the entry box `Text3(index)`.
    void focusEntryBox(int index);
    /// After a project file was read: the load diagram and the factor and
    /// category texts of the model.
    void showProjectValues();
    /// The window can be used once a beam is applied; "&Laske" is enabled
    /// when the window becomes usable and by each confirmed row.
    void showStage(Workflow::Stage stage);
    /// The strip, its dimensions, the load picture and the info box anew.
    void redrawPictures();
    /// Stores what was typed into the entry row and not yet left, as leaving
    /// the box would; false when a typed text is refused.
    bool storePendingEntry() { return storeTypedBoxes(); }
    /// Whether the entry row or a factor box holds text not yet stored.
    bool entryPending() const;

    /// The rows the table holds.
    static constexpr int kRows = kMaxDistributedRows;

    QSize sizeHint() const override;

    /// Whether the pictures redraw when the entry row next gets the focus.
    bool picturesStale() const { return picturesStale_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildControls();
    QWidget* buildTopStrip();
    QWidget* buildButtons();
    void fillLists();

    void entryGotFocus();
    void entryLostFocus();
    /// Stores the boxes typed into since the row was shown, after the
    /// window's checks; false when a typed text is refused (the box keeps
    /// the focus and nothing of the row is stored).
    bool storeTypedBoxes();
    /// Shows the model's current row unless the user is typing in it.
    void refreshRow();
    /// The model was replaced: the row shows it, whatever was typed.
    void showReplacedModel();
    /// Reads the factor boxes into γG and γQ; false (with the rule's
    /// message) when a typed factor is no number or breaks a rule.
    bool applyFactors(bool tell);
    void entryTyped();
    void entryEdited();
    void stepRow(int delta);
    void showCurrentRow();
    /// The row under the cursor into the entry boxes.
    void showRow();
    void kuittaa();
    void korjaa();
    void laske();
    void drawLoads();
    /// The load picture of a table that an edit has just settled.
    void drawSettledLoads();
    /// Shows the notes of an edit.
    void inform(const EditOutcome& outcome);
    void pictureMoved(double x);
    void picturePressed(double x);
    void qk1Chosen(int row);
    void qk2Chosen(int row);
    void factorTyped();
    void factorChosen();
    void chooseDesignCodeLabels();
    /// The factor labels of the model's design method.
    void showDesignCodeLabels(DesignCode code);
    void showHelp();
    void openPointLoads();
    void backToSpans();
    void setCategoriesVisible(bool visible);

    MDIForm1& main_;
    LoadEntryRow* entry_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QComboBox* pysoslok_ = nullptr;
    QComboBox* muuoslok_ = nullptr;
    PictureBox* kuva1_ = nullptr;
    PictureBox* kuva2_ = nullptr;
    PictureBox* kuva3_ = nullptr;
    QPushButton* kuittaa_ = nullptr;
    QPushButton* korjaa_ = nullptr;
    QPushButton* pistek_ = nullptr;
    QPushButton* laske_ = nullptr;
    QPushButton* malli_ = nullptr;
    QPushButton* lopetus_ = nullptr;
    Workflow::Stage stage_ = Workflow::Stage::NoBeam;
    int codeFamily_ = 2;
    QString refusedFactor_;  // the factor text last refused
    int lastRunCodeFamily_ = 0;
    bool picturesStale_ = true;  // the pictures redraw when the entry row next gets the focus
};

}  // namespace rakso8
