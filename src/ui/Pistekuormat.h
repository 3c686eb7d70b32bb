#pragma once

#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

class QLineEdit;
class QPushButton;

namespace rakso8 {

class LoadEntryRow;
class MDIForm1;
class PictureBox;

/// The point-loads window: the entry row of the point loads, the point-load
/// picture `Kuva1` (x can be picked with the mouse), the beam strip `Kuva2`
/// and the info box `Kuva3`.
class Pistekuormat : public MdiChild {
    Q_OBJECT
public:
    explicit Pistekuormat(MDIForm1& main);

    static QString designCaption();
    QPushButton* Laskentanappula() const { return laske_; }
    QPushButton* KuittausNappula() const { return kuittaa_; }
    QPushButton* PeruutaNappula() const { return korjaa_; }
    QPushButton* NollausNappula() const { return nollaa_; }
    QPushButton* JatKuNappula() const { return jatku_; }
    QLineEdit* Text3(int index) const;
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    PictureBox* Kuva1() const { return kuva1_; }
    PictureBox* Kuva2() const { return kuva2_; }

    void focusEntryBox(int index);
    /// The window and its "&Laske" can be used once a beam is applied;
    /// "&Laske" opens with the window and by each confirmed row.
    void showStage(Workflow::Stage stage);
    void redrawPictures();
    /// Stores what was typed into the entry row and not yet left, as leaving
    /// the box would; false when a typed text is refused.
    bool storePendingEntry() { return storeTypedBoxes(); }
    /// Whether the entry row holds text not yet stored.
    bool entryPending() const;

    static constexpr int kRows = kMaxPointLoads;

    QSize sizeHint() const override;

    /// Whether the pictures redraw when the entry row next gets the focus.
    bool picturesStale() const { return picturesStale_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildButtons();
    void entryGotFocus();
    void entryLostFocus();
    /// Stores the boxes typed into since the row was shown; false when a
    /// typed text is refused (the box keeps the focus, nothing is stored).
    bool storeTypedBoxes();
    /// Shows the model's current row unless the user is typing in it.
    void refreshRow();
    /// The model was replaced: the row shows it, whatever was typed.
    void showReplacedModel();
    void stepRow(int delta);
    /// The row under the cursor into the entry boxes.
    void showRow();
    void kuittaa();
    void korjaa();
    void nollaa();
    void laske();
    void pictureMoved(double x);
    void picturePressed(double x);
    void openDistributedLoads();
    void backToSpans();

    MDIForm1& main_;
    LoadEntryRow* entry_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    PictureBox* kuva1_ = nullptr;
    PictureBox* kuva2_ = nullptr;
    PictureBox* kuva3_ = nullptr;
    QPushButton* kuittaa_ = nullptr;
    QPushButton* korjaa_ = nullptr;
    QPushButton* jatku_ = nullptr;
    QPushButton* laske_ = nullptr;
    QPushButton* malli_ = nullptr;
    QPushButton* nollaa_ = nullptr;
    Workflow::Stage stage_ = Workflow::Stage::NoBeam;
    bool picturesStale_ = true;  // the pictures redraw when the entry row next gets the focus
};

}  // namespace rakso8
