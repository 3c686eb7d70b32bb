#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rakso8 {

class TimberBucklingFormulas;
class PictureBox;

/// The timber information window: the text about the last design and the
/// kcrit calculator of one span (EN 1995-1-1 6.3.3), which the core's
/// KcritCalculator works out.
class TimberNotesWindow : public QWidget {
    Q_OBJECT
public:
    explicit TimberNotesWindow(QWidget* parent = nullptr);
    ~TimberNotesWindow() override;

    static QString designCaption();
    void setText(const QString& text);
    QString text() const;

    /// b, h, E0,05, L and the c of the family's list position; empties the result.
    void prefill(double b, double h, double E005, double L, int cIndex);
    /// fm,k of the family designed last, which the calculator uses.
    void setCharacteristicStrength(double fmk) { fmk_ = fmk; }
    /// The two buttons.
    void setButtonsEnabled(bool enabled);
    /// Every control of the calculator at once.
    void setCalculatorVisible(bool visible);
    bool calculatorVisible() const;
    void clearResult();
    /// "Laske taivutuskestävyyden pienennyskerroin kcrit".
    void calculate();
    void showFormulas();
    TimberBucklingFormulas* timberBucklingFormulas();

    QPlainTextEdit* notesText() const { return notesText_; }
    QComboBox* cFactorList() const { return cFactorList_; }
    QComboBox* effectiveLengthList() const { return effectiveLengthList_; }
    QLineEdit* cBox() const { return cBox_; }
    QLineEdit* bBox() const { return bBox_; }
    QLineEdit* hBox() const { return hBox_; }
    QLineEdit* e005Box() const { return e005Box_; }
    QLineEdit* lengthBox() const { return lengthBox_; }
    QLineEdit* kcritBox() const { return kcritBox_; }
    QPushButton* calculateKcritButton() const { return calculateKcritButton_; }
    QPushButton* showFormulasButton() const { return showFormulasButton_; }

private:
    QLineEdit* addBox(const char* name, int left, int top);
    QLabel* addLabel(const QString& text, int left, int top, int width);

    QPlainTextEdit* notesText_;
    PictureBox* picture_;
    QComboBox* cFactorList_;
    QComboBox* effectiveLengthList_;
    QLineEdit* cBox_;
    QLineEdit* bBox_;
    QLineEdit* hBox_;
    QLineEdit* e005Box_;
    QLineEdit* lengthBox_;
    QLineEdit* kcritBox_;
    QPushButton* calculateKcritButton_;
    QPushButton* showFormulasButton_;
    std::vector<QWidget*> calculator_;
    double fmk_ = 0;
    TimberBucklingFormulas* timberBucklingFormulas_ = nullptr;
};

}  // namespace rakso8
