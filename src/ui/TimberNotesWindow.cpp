/*
 * A fixed-size tool window: read-only notes, an illustration, and a kcrit calculator for a
 * single-span timber beam. Two lists pick the c factor and the effective-length case, and four
 * boxes hold b, h, L and E0.05. The calculate button passes all of these to KcritCalculator and
 * writes back c and kcrit. prefill fills the boxes from outside and clears any old result.
 * calculator_ gathers every calculator control, so setCalculatorVisible shows or hides them
 * together. The formula window is created on first use and deleted with this one.
 */
#include "ui/TimberNotesWindow.h"

#include "ui/TimberBucklingFormulas.h"

#include "design/timber/LateralBuckling.h"
#include "drawing/FormulaPictures.h"
#include "model/Numeric.h"
#include "ui/PictureBox.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace rakso8 {

namespace {

// Title and close button only; no minimise or maximise.
constexpr Qt::WindowFlags kToolWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The box text goes through UTF-8 to ParseDecimal, so the box is read by that function's rules.
double BoxValue(const QLineEdit* box) { return ParseDecimal(ToUtf8(box->text())); }

}  // namespace

QString TimberNotesWindow::designCaption() {
    return QStringLiteral("        Rakso8   Lisätietoja lasketusta palkista   ");
}

TimberNotesWindow::TimberNotesWindow(QWidget* parent) : QWidget(parent, kToolWindow) {
    setObjectName(QStringLiteral("Ohjeitapuu"));
    setWindowTitle(designCaption());
    setFixedSize(Twips(9600), Twips(7230));

    notesText_ = new QPlainTextEdit(this);
    notesText_->setObjectName(QStringLiteral("Text1"));
    notesText_->setReadOnly(true);
    notesText_->setGeometry(Twips(120), Twips(120), Twips(9375), Twips(3615));
    QPalette palette = notesText_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    notesText_->setPalette(palette);

    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(Twips(120), Twips(3840), Twips(3600), Twips(2460));
    DrawKcritIllustration(picture_->canvas());

    cFactorList_ = new QComboBox(this);
    cFactorList_->setObjectName(QStringLiteral("ComboC"));
    // The item order is the index that calculate and prefill pass to KcritCalculator as the c
    // choice: 0, 1 or 2.
    cFactorList_->addItems({QStringLiteral("c=0.78 havupuusahatavara "), QStringLiteral("c=0.71 liimapuu GL24c,GL30c ja GL30h "),
                       QStringLiteral("c=0.58 kerto-S")});
    cFactorList_->setGeometry(Twips(3840), Twips(3840), Twips(3600), Twips(315));
    effectiveLengthList_ = new QComboBox(this);
    effectiveLengthList_->setObjectName(QStringLiteral("ComboLkerr"));
    // Likewise, the current index here is passed as the effective-length case, 0 to 4.
    effectiveLengthList_->addItems({QStringLiteral("Vakiomomentti lef/L=1"), QStringLiteral("Tasainen kuorma lef/L=0.9"),
                           QStringLiteral("Pistekuorma keskellä lef/L=0.8"), QStringLiteral("Uloke/vakiomomentti lef/L=2"),
                           QStringLiteral("Uloke tas kuorma/pistek  lef/L=1")});
    effectiveLengthList_->setGeometry(Twips(3840), Twips(4260), Twips(3600), Twips(315));

    // Positions are in twips. The last label is the long kcrit note, which back() below finds.
    const std::vector<QWidget*> labels{
        addLabel(QStringLiteral("c="), 7560, 3870, 300),   addLabel(QStringLiteral("b="), 3840, 4740, 300),
        addLabel(QStringLiteral("h="), 5160, 4740, 300),   addLabel(QStringLiteral("L="), 6480, 4740, 300),
        addLabel(QStringLiteral("E"), 7800, 4740, 150),    addLabel(QStringLiteral("0.05"), 7950, 4830, 400),
        addLabel(QStringLiteral("="), 8350, 4740, 150),
        addLabel(QStringLiteral("Taivutuskestävyyden pienennyskerroin kcrit=     Huom! Koskee vain 1-aukkoista "
                                "palkkia. Ei voi suoraan soveltaa moniaukkoiseen palkkiin!!"),
                 3840, 5700, 4200)};
    // Each box gets its name as object name and a size of 900 by 315 twips from addBox.
    cBox_ = addBox("cLok", 7860, 3840);
    bBox_ = addBox("bLok", 4140, 4710);
    hBox_ = addBox("hLok", 5460, 4710);
    lengthBox_ = addBox("LLok", 6780, 4710);
    e005Box_ = addBox("ELok", 8500, 4710);
    kcritBox_ = addBox("tuloslok", 8160, 5700);
    // Read-only, so only calculate writes the result.
    kcritBox_->setReadOnly(true);
    // labels holds QWidget pointers, so the note is cast back to QLabel for wrapping. The resize
    // gives it more height than the 285 twips addLabel sets.
    static_cast<QLabel*>(labels.back())->setWordWrap(true);
    labels.back()->resize(Twips(4200), Twips(700));

    calculateKcritButton_ = new QPushButton(QStringLiteral("Laske taivutuskestävyyden pienennyskerroin kcrit"), this);
    calculateKcritButton_->setObjectName(QStringLiteral("Laskenappi"));
    calculateKcritButton_->setGeometry(Twips(3840), Twips(5160), Twips(5400), Twips(435));
    showFormulasButton_ = new QPushButton(QStringLiteral("Näytä kiepahduskestävyyden laskentakaavoja"), this);
    showFormulasButton_->setObjectName(QStringLiteral("naytakaavoja"));
    showFormulasButton_->setGeometry(Twips(120), Twips(6480), Twips(4800), Twips(435));
    connect(calculateKcritButton_, &QPushButton::clicked, this, &TimberNotesWindow::calculate);
    connect(showFormulasButton_, &QPushButton::clicked, this, &TimberNotesWindow::showFormulas);

    // Every calculator control, labels included, but not the notes text, which stays visible when
    // setCalculatorVisible hides the rest.
    calculator_ = {picture_, cFactorList_, effectiveLengthList_, cBox_, bBox_, hBox_, e005Box_, lengthBox_, kcritBox_, calculateKcritButton_,
                   showFormulasButton_};
    calculator_.insert(calculator_.end(), labels.begin(), labels.end());
}

// The formula window is made without a parent, so Qt does not delete it; this does. Deleting null
// is harmless when it was never opened.
TimberNotesWindow::~TimberNotesWindow() { delete timberBucklingFormulas_; }

QLineEdit* TimberNotesWindow::addBox(const char* name, int left, int top) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(Twips(left), Twips(top), Twips(900), Twips(315));
    return box;
}

QLabel* TimberNotesWindow::addLabel(const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, this);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(285));
    return label;
}

void TimberNotesWindow::setText(const QString& text) {
    notesText_->setPlainText(WithoutCarriageReturns(text));
}

QString TimberNotesWindow::text() const { return notesText_->toPlainText(); }

// The c box is filled from KcritCalculator with effective-length case 0; only its c is used. The
// effective-length list is left as it was. Clearing the result stops a kcrit of earlier numbers
// from standing beside the new ones.
void TimberNotesWindow::prefill(double b, double h, double E005, double L, int cIndex) {
    bBox_->setText(BoxNumber(b));
    hBox_->setText(BoxNumber(h));
    e005Box_->setText(BoxNumber(E005));
    lengthBox_->setText(BoxNumber(L));
    cFactorList_->setCurrentIndex(cIndex);
    cBox_->setText(BoxNumber(KcritCalculator(cIndex, 0, L, b, h, E005, fmk_).c));
    clearResult();
}

void TimberNotesWindow::setButtonsEnabled(bool enabled) {
    calculateKcritButton_->setEnabled(enabled);
    showFormulasButton_->setEnabled(enabled);
}

void TimberNotesWindow::setCalculatorVisible(bool visible) {
    for (QWidget* control : calculator_) control->setVisible(visible);
}

// isHidden reflects the explicit hide state, so the answer holds even while the window itself is
// not shown, when isVisible would be false.
bool TimberNotesWindow::calculatorVisible() const { return !calculateKcritButton_->isHidden(); }

void TimberNotesWindow::clearResult() { kcritBox_->clear(); }

void TimberNotesWindow::calculate() {
    // L comes before b and h here, unlike prefill's parameter order.
    const KcritCalculatorResult r = KcritCalculator(cFactorList_->currentIndex(), effectiveLengthList_->currentIndex(),
                                                    BoxValue(lengthBox_), BoxValue(bBox_), BoxValue(hBox_),
                                                    BoxValue(e005Box_), fmk_);
    // The c box is rewritten from the result, replacing any value typed there. kcrit is shown with
    // the pattern "0.00".
    cBox_->setText(BoxNumber(r.c));
    kcritBox_->setText(FromUtf8(FormatNumber(r.kcrit, "0.00")));
}

TimberBucklingFormulas* TimberNotesWindow::timberBucklingFormulas() {
    // Created once, with no parent, as its own top-level window. It keeps its state between shows.
    if (!timberBucklingFormulas_) timberBucklingFormulas_ = new TimberBucklingFormulas;
    return timberBucklingFormulas_;
}

void TimberNotesWindow::showFormulas() {
    TimberBucklingFormulas* window = timberBucklingFormulas();
    window->show();
    // raise and activateWindow bring an already open window, perhaps hidden behind others, to the
    // front.
    window->raise();
    window->activateWindow();
}

}  // namespace rakso8
