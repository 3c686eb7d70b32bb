#pragma once

#include "design/DesignState.h"
#include "design/steel/LateralTorsionalBuckling.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rakso8 {

class SteelBucklingFormulas;
class PictureBox;

/// The help-text window: one read-only multi-line box `Text1` that the spans
/// window's F1 help, the calculation-basis notes and the design's extra
/// information write into; below it the calculator of the elastic critical
/// moment Mcr and the buckling resistance Mb,Rd of the rolled section
/// designed last (the core's CalculateBucklingResistance).
class NotesWindow : public QWidget {
    Q_OBJECT
public:
    explicit NotesWindow(QWidget* parent = nullptr);
    ~NotesWindow() override;

    QPlainTextEdit* notesText() const { return notesText_; }
    /// Replaces the text; lines may end with CR LF or LF.
    void setText(const QString& text);
    QString text() const;
    void setTextFontSize(double points);
    void setTextHeightTwips(int twips);
    /// Shown, normal size, in front.
    void showInFront();

    static QString designCaption();

    // The Mcr / Mb,Rd calculator.
    /// Every control of the calculator at once.
    void setCalculatorVisible(bool visible);
    bool calculatorVisible() const;
    /// The boxes Lcr, C1, C2, Kz, Kw.
    void prefillCalculator(const BucklingCalculatorInput& input);
    /// C1 and C2 only.
    void presetMomentFactors(const QString& c1, const QString& c2);
    /// The section the calculator works on: its values, flange width b (mm) and fy.
    void setSection(const SteelSection& section, double flangeWidth, double fy);
    void clearCalculatorResults();
    /// "Laske Mcr ja  kiepahduskestävyys Mb,Rd".
    void calculate();
    /// "Näytä  kiepahduskestävyyden Mb,Rd laskentakaavat".
    void showFormulas();
    SteelBucklingFormulas* steelBucklingFormulas();

    QLineEdit* c1Box() const { return c1Box_; }
    QLineEdit* lcBox() const { return lcBox_; }
    QLineEdit* kzBox() const { return kzBox_; }
    QLineEdit* kwBox() const { return kwBox_; }
    QLineEdit* c2Box() const { return c2Box_; }
    QLineEdit* mcrBox() const { return mcrBox_; }
    QLineEdit* mbRdBox() const { return mbRdBox_; }
    QPushButton* calculateMcrButton() const { return calculateMcrButton_; }
    QPushButton* showMcrFormulasButton() const { return showMcrFormulasButton_; }
    PictureBox* formulaPicture() const { return formulaPicture_; }

private:
    QLineEdit* addBox(const char* name, int left, int top);
    QLabel* addLabel(const QString& text, int left, int top);

    QPlainTextEdit* notesText_;
    PictureBox* formulaPicture_;
    QLineEdit* c1Box_;
    QLineEdit* lcBox_;
    QLineEdit* kzBox_;
    QLineEdit* kwBox_;
    QLineEdit* c2Box_;
    QLineEdit* mcrBox_;
    QLineEdit* mbRdBox_;
    QPushButton* calculateMcrButton_;
    QPushButton* showMcrFormulasButton_;
    std::vector<QWidget*> calculator_;
    SteelSection section_;
    double flangeWidth_ = 0;
    double fy_ = 355;
    SteelBucklingFormulas* steelBucklingFormulas_ = nullptr;
};

}  // namespace rakso8
