/*
 * Builds a fixed-size window laid out in twips: a read-only yellow text box on top, a buckling
 * illustration under it, and the Mcr / Mb,Rd calculator of boxes, labels and two buttons. All of
 * the calculator is gathered in calculator_ so that it shows and hides at once, and it starts
 * hidden. The text comes in through setText; prefillCalculator and setSection supply the inputs
 * and the section. calculate hands the five boxes' text, with the stored section, flange width and
 * fy, to CalculateBucklingResistance and writes the two shown results. The formulas window is made
 * on first request and deleted with this window.
 */
#include "ui/NotesWindow.h"

#include "drawing/FormulaPictures.h"
#include "model/Numeric.h"
#include "ui/SteelBucklingFormulas.h"
#include "ui/PictureBox.h"
#include "ui/WindowHelpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace rakso8 {

QString NotesWindow::designCaption() {
    return QStringLiteral("                                           Rakso8  Lasketun palkin materiaalitietoja");
}

NotesWindow::NotesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Ohjeita"));
    setWindowTitle(designCaption());
    // Every position and size below is in twips inside this fixed 9600 by 7230 area.
    setFixedSize(Twips(9600), Twips(7230));
    notesText_ = new QPlainTextEdit(this);
    notesText_->setObjectName(QStringLiteral("Text1"));
    notesText_->setReadOnly(true);
    notesText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesText_->setGeometry(Twips(120), Twips(120), Twips(9375), Twips(3615));
    QPalette palette = notesText_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    palette.setColor(QPalette::Text, Qt::black);
    notesText_->setPalette(palette);
    setTextFontSize(10);

    formulaPicture_ = new PictureBox(this);
    formulaPicture_->setObjectName(QStringLiteral("Image1"));
    formulaPicture_->setGeometry(Twips(120), Twips(3840), Twips(9420), Twips(1695));
    DrawBucklingIllustration(formulaPicture_->canvas());

    c1Box_ = addBox("C1lok", 840, 5760);
    lcBox_ = addBox("LcLok", 1680, 5760);
    // Kz and Kw are narrowed to 660 and Lcr widened to 1200; the other boxes keep the 780 that
    // addBox gives.
    kzBox_ = addBox("Kzlok", 3240, 5640);
    kwBox_ = addBox("Kwlok", 3240, 6120);
    kzBox_->resize(Twips(660), kzBox_->height());
    kwBox_->resize(Twips(660), kwBox_->height());
    c2Box_ = addBox("C2lok", 6600, 5760);
    mcrBox_ = addBox("Mcrlok", 7800, 5640);
    mbRdBox_ = addBox("MbRdlok", 7800, 6120);
    lcBox_->resize(Twips(1200), lcBox_->height());
    QFont bold = mbRdBox_->font();
    bold.setBold(true);
    bold.setItalic(true);
    mbRdBox_->setFont(bold);
    // A short buckling length gives an Mcr of six figures and more in kNm:
    // the result boxes take nine figures before the point, up to the
    // window's edge.
    for (QLineEdit* box : {mcrBox_, mbRdBox_}) {
        // The needed width is the advance of twelve characters "999999999.99" plus 12 pixels of
        // margin.
        const int needed = box->fontMetrics().horizontalAdvance(QStringLiteral("999999999.99")) + 12;
        // A box only grows, and at most to Twips(9480) less its own x: for the Mcr box at 7800
        // twips that leaves about Twips(1680) of width.
        box->resize(std::min(std::max(box->width(), needed), Twips(9600 - 120) - box->x()), box->height());
    }
    const std::vector<QWidget*> labels{
        addLabel(QStringLiteral("C1               Lcr"), 840, 5520), addLabel(QStringLiteral("Kz"), 2940, 5670),
        addLabel(QStringLiteral("Kw"), 2940, 6150), addLabel(QStringLiteral("C2"), 6600, 5520),
        addLabel(QStringLiteral("Mcr"), 7320, 5670), addLabel(QStringLiteral("Mb,Rd"), 7200, 6150)};

    calculateMcrButton_ = new QPushButton(QStringLiteral("Laske Mcr ja  kiepahduskestävyys Mb,Rd"), this);
    calculateMcrButton_->setObjectName(QStringLiteral("Command1"));
    calculateMcrButton_->setGeometry(Twips(3960), Twips(5640), Twips(2580), Twips(795));
    // The caption is long for the button: a smaller type until it fits.
    QFont small = calculateMcrButton_->font();
    // Steps down by half a point until the caption plus 10 pixels fits, e.g. 9, 8.5, 8; at 6
    // points it stops even if the text is still too wide.
    while (small.pointSizeF() > 6 && QFontMetrics(small).horizontalAdvance(calculateMcrButton_->text()) + 10 > calculateMcrButton_->width())
        small.setPointSizeF(small.pointSizeF() - 0.5);
    calculateMcrButton_->setFont(small);
    showMcrFormulasButton_ = new QPushButton(QStringLiteral("Näytä  kiepahduskestävyyden Mb,Rd laskentakaavat"), this);
    showMcrFormulasButton_->setObjectName(QStringLiteral("Command2"));
    showMcrFormulasButton_->setGeometry(Twips(120), Twips(6720), Twips(5400), Twips(375));
    connect(calculateMcrButton_, &QPushButton::clicked, this, &NotesWindow::calculate);
    connect(showMcrFormulasButton_, &QPushButton::clicked, this, &NotesWindow::showFormulas);

    // The picture and the labels belong to the calculator too, so setCalculatorVisible hides them
    // with the boxes and buttons.
    calculator_ = {formulaPicture_, c1Box_, lcBox_, kzBox_, kwBox_, c2Box_, mcrBox_, mbRdBox_, calculateMcrButton_, showMcrFormulasButton_};
    calculator_.insert(calculator_.end(), labels.begin(), labels.end());
    setCalculatorVisible(false);
}

// The formulas window is made with no parent, so nothing else deletes it.
NotesWindow::~NotesWindow() { delete steelBucklingFormulas_; }

QLineEdit* NotesWindow::addBox(const char* name, int left, int top) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(Twips(left), Twips(top), Twips(780), Twips(375));
    return box;
}

QLabel* NotesWindow::addLabel(const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->setGeometry(Twips(left), Twips(top), Twips(1500), Twips(255));
    return label;
}

void NotesWindow::setText(const QString& text) {
    notesText_->setPlainText(WithoutCarriageReturns(text));
}

QString NotesWindow::text() const { return notesText_->toPlainText(); }

void NotesWindow::setTextFontSize(double points) {
    QFont font = notesText_->font();
    font.setPointSizeF(points);
    notesText_->setFont(font);
}

void NotesWindow::setTextHeightTwips(int twips) {
    // The box may not reach closer than 120 twips to the window's bottom; a larger request is cut
    // to that.
    const int maxHeight = height() - notesText_->y() - Twips(120);
    notesText_->resize(notesText_->width(), std::min(Twips(twips), maxHeight));
}

void NotesWindow::showInFront() {
    showNormal();
    raise();
    activateWindow();
}

void NotesWindow::setCalculatorVisible(bool visible) {
    for (QWidget* control : calculator_) control->setVisible(visible);
}

// isHidden rather than isVisible, so the answer stays right while the window itself is hidden.
bool NotesWindow::calculatorVisible() const { return !calculateMcrButton_->isHidden(); }

void NotesWindow::prefillCalculator(const BucklingCalculatorInput& input) {
    lcBox_->setText(FromUtf8(input.lcr));
    kzBox_->setText(FromUtf8(input.kz));
    kwBox_->setText(FromUtf8(input.kw));
    // C1 and C2 go through presetMomentFactors so both ways of filling them set the same boxes.
    presetMomentFactors(FromUtf8(input.c1), FromUtf8(input.c2));
}

void NotesWindow::presetMomentFactors(const QString& c1, const QString& c2) {
    c1Box_->setText(c1);
    c2Box_->setText(c2);
}

// Only stored here; calculate uses them, and until this is called fy stays 355 and the flange
// width 0.
void NotesWindow::setSection(const SteelSection& section, double flangeWidth, double fy) {
    section_ = section;
    flangeWidth_ = flangeWidth;
    fy_ = fy;
}

// The input boxes are kept, so only the two results have to be worked out again.
void NotesWindow::clearCalculatorResults() {
    mcrBox_->clear();
    mbRdBox_->clear();
}

void NotesWindow::calculate() {
    // The boxes go in unparsed, in the field order of BucklingCalculatorInput: Lcr, C1, C2, Kz,
    // Kw.
    const BucklingCalculatorInput input{ToUtf8(lcBox_->text()), ToUtf8(c1Box_->text()), ToUtf8(c2Box_->text()),
                                        ToUtf8(kzBox_->text()), ToUtf8(kwBox_->text())};
    const BucklingResistance r = CalculateBucklingResistance(section_, flangeWidth_, fy_, input);
    mcrBox_->setText(BoxNumber(r.shownCriticalMoment));
    mbRdBox_->setText(BoxNumber(r.shownResistance));
}

SteelBucklingFormulas* NotesWindow::steelBucklingFormulas() {
    // Made on the first request and kept afterwards, so each later showFormulas reuses the same
    // window.
    if (!steelBucklingFormulas_) steelBucklingFormulas_ = new SteelBucklingFormulas;
    return steelBucklingFormulas_;
}

void NotesWindow::showFormulas() {
    SteelBucklingFormulas* window = steelBucklingFormulas();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace rakso8
