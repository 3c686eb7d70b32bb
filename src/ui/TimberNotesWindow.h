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

    QPlainTextEdit* notesText() const { return text1_; }
    QComboBox* cFactorList() const { return comboC_; }
    QComboBox* effectiveLengthList() const { return comboLkerr_; }
    QLineEdit* cBox() const { return cLok_; }
    QLineEdit* bBox() const { return bLok_; }
    QLineEdit* hBox() const { return hLok_; }
    QLineEdit* e005Box() const { return eLok_; }
    QLineEdit* lengthBox() const { return lLok_; }
    QLineEdit* kcritBox() const { return tuloslok_; }
    QPushButton* calculateKcritButton() const { return laskenappi_; }
    QPushButton* showFormulasButton() const { return naytakaavoja_; }

private:
    QLineEdit* addBox(const char* name, int left, int top);
    QLabel* addLabel(const QString& text, int left, int top, int width);

    QPlainTextEdit* text1_;
    PictureBox* picture_;
    QComboBox* comboC_;
    QComboBox* comboLkerr_;
    QLineEdit* cLok_;
    QLineEdit* bLok_;
    QLineEdit* hLok_;
    QLineEdit* eLok_;
    QLineEdit* lLok_;
    QLineEdit* tuloslok_;
    QPushButton* laskenappi_;
    QPushButton* naytakaavoja_;
    std::vector<QWidget*> calculator_;
    double fmk_ = 0;
    TimberBucklingFormulas* timberBucklingFormulas_ = nullptr;
};

}  // namespace rakso8
