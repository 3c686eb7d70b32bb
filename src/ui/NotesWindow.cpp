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
    setFixedSize(Twips(9600), Twips(7230));
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setGeometry(Twips(120), Twips(120), Twips(9375), Twips(3615));
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    palette.setColor(QPalette::Text, Qt::black);
    text1_->setPalette(palette);
    setTextFontSize(10);

    image1_ = new PictureBox(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(Twips(120), Twips(3840), Twips(9420), Twips(1695));
    DrawBucklingIllustration(image1_->canvas());

    c1lok_ = addBox("C1lok", 840, 5760);
    lcLok_ = addBox("LcLok", 1680, 5760);
    kzlok_ = addBox("Kzlok", 3240, 5640);
    kwlok_ = addBox("Kwlok", 3240, 6120);
    kzlok_->resize(Twips(660), kzlok_->height());
    kwlok_->resize(Twips(660), kwlok_->height());
    c2lok_ = addBox("C2lok", 6600, 5760);
    mcrlok_ = addBox("Mcrlok", 7800, 5640);
    mbRdlok_ = addBox("MbRdlok", 7800, 6120);
    lcLok_->resize(Twips(1200), lcLok_->height());
    QFont bold = mbRdlok_->font();
    bold.setBold(true);
    bold.setItalic(true);
    mbRdlok_->setFont(bold);
    // A short buckling length gives an Mcr of six figures and more in kNm:
    // the result boxes take nine figures before the point, up to the
    // window's edge.
    for (QLineEdit* box : {mcrlok_, mbRdlok_}) {
        const int needed = box->fontMetrics().horizontalAdvance(QStringLiteral("999999999.99")) + 12;
        box->resize(std::min(std::max(box->width(), needed), Twips(9600 - 120) - box->x()), box->height());
    }
    const std::vector<QWidget*> labels{
        addLabel(QStringLiteral("C1               Lcr"), 840, 5520), addLabel(QStringLiteral("Kz"), 2940, 5670),
        addLabel(QStringLiteral("Kw"), 2940, 6150), addLabel(QStringLiteral("C2"), 6600, 5520),
        addLabel(QStringLiteral("Mcr"), 7320, 5670), addLabel(QStringLiteral("Mb,Rd"), 7200, 6150)};

    command1_ = new QPushButton(QStringLiteral("Laske Mcr ja  kiepahduskestävyys Mb,Rd"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(Twips(3960), Twips(5640), Twips(2580), Twips(795));
    // The caption is long for the button: a smaller type until it fits.
    QFont small = command1_->font();
    while (small.pointSizeF() > 6 && QFontMetrics(small).horizontalAdvance(command1_->text()) + 10 > command1_->width())
        small.setPointSizeF(small.pointSizeF() - 0.5);
    command1_->setFont(small);
    command2_ = new QPushButton(QStringLiteral("Näytä  kiepahduskestävyyden Mb,Rd laskentakaavat"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(Twips(120), Twips(6720), Twips(5400), Twips(375));
    connect(command1_, &QPushButton::clicked, this, &NotesWindow::calculate);
    connect(command2_, &QPushButton::clicked, this, &NotesWindow::showFormulas);

    calculator_ = {image1_, c1lok_, lcLok_, kzlok_, kwlok_, c2lok_, mcrlok_, mbRdlok_, command1_, command2_};
    calculator_.insert(calculator_.end(), labels.begin(), labels.end());
    setCalculatorVisible(false);
}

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
    text1_->setPlainText(WithoutCarriageReturns(text));
}

QString NotesWindow::text() const { return text1_->toPlainText(); }

void NotesWindow::setTextFontSize(double points) {
    QFont font = text1_->font();
    font.setPointSizeF(points);
    text1_->setFont(font);
}

void NotesWindow::setTextHeightTwips(int twips) {
    const int maxHeight = height() - text1_->y() - Twips(120);
    text1_->resize(text1_->width(), std::min(Twips(twips), maxHeight));
}

void NotesWindow::showInFront() {
    showNormal();
    raise();
    activateWindow();
}

void NotesWindow::setCalculatorVisible(bool visible) {
    for (QWidget* control : calculator_) control->setVisible(visible);
}

bool NotesWindow::calculatorVisible() const { return !command1_->isHidden(); }

void NotesWindow::prefillCalculator(const BucklingCalculatorInput& input) {
    lcLok_->setText(FromUtf8(input.lcr));
    kzlok_->setText(FromUtf8(input.kz));
    kwlok_->setText(FromUtf8(input.kw));
    presetMomentFactors(FromUtf8(input.c1), FromUtf8(input.c2));
}

void NotesWindow::presetMomentFactors(const QString& c1, const QString& c2) {
    c1lok_->setText(c1);
    c2lok_->setText(c2);
}

void NotesWindow::setSection(const SteelSection& section, double flangeWidth, double fy) {
    section_ = section;
    flangeWidth_ = flangeWidth;
    fy_ = fy;
}

void NotesWindow::clearCalculatorResults() {
    mcrlok_->clear();
    mbRdlok_->clear();
}

void NotesWindow::calculate() {
    const BucklingCalculatorInput input{ToUtf8(lcLok_->text()), ToUtf8(c1lok_->text()), ToUtf8(c2lok_->text()),
                                        ToUtf8(kzlok_->text()), ToUtf8(kwlok_->text())};
    const BucklingResistance r = CalculateBucklingResistance(section_, flangeWidth_, fy_, input);
    mcrlok_->setText(BoxNumber(r.shownCriticalMoment));
    mbRdlok_->setText(BoxNumber(r.shownResistance));
}

SteelBucklingFormulas* NotesWindow::steelBucklingFormulas() {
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
