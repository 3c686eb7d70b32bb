#include "ui/Pistekuormat.h"

#include "drawing/LoadPictures.h"
#include "model/Numeric.h"
#include "ui/LoadEntryRow.h"
#include "ui/MDIForm1.h"
#include "ui/Ohjeita.h"
#include "ui/Palkinmitat.h"
#include "ui/PictureBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace rakso8 {

QString Pistekuormat::designCaption() {
    return QStringLiteral("                       Pistekuormat [kN] palkkia tai palkiston osapalkkia kohti.  ");
}

Pistekuormat::Pistekuormat(MDIForm1& main) : main_(main) {
    setObjectName(QStringLiteral("Pistekuormat"));
    setWindowTitle(designCaption());

    auto* heading = new QLabel(QStringLiteral(" Piste        X( mm)          Pysyvä Gk       Qk1            Qk2    "
                                              "          Qk2 kiinteä osa %"),
                               this);
    heading->setObjectName(QStringLiteral("Label1"));
    auto* label6 = new QLabel(
        QStringLiteral("Qk1-kuormat käsitellään kokonaisuudessaan \"liikkuvina\" kentittäin On/Off      Huom! qk2 ja Qk2 "
                       "kiinteä osa käsitellään ohjelmassa samalla arvolla koko  rakenteen läpi.(Lumella kiinteä osa "
                       "80-100%)"),
        this);
    label6->setWordWrap(true);
    auto* label4 = new QLabel(QStringLiteral("Todellinen vaikuttava laskentakuorma yksittäiselle palkille tai palkiston "
                                             "osapalkille. Yleensä päivitettävä palkkijakoa muutettaessa."),
                              this);
    label4->setWordWrap(true);
    // Long captions take the width the window gives them.
    for (QLabel* label : {heading, label6, label4}) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);

    entry_ = new LoadEntryRow(this);
    Text3(5)->setToolTip(QStringLiteral(
        "Tulee olla sama kuin jatkuvilla q2-kuormille annettu! Jos muutat, niin myös q2-osuus muuttuu!"));
    connect(entry_, &LoadEntryRow::gotFocus, this, &Pistekuormat::entryGotFocus);
    connect(entry_, &LoadEntryRow::lostFocus, this, &Pistekuormat::entryLostFocus);
    connect(entry_, &LoadEntryRow::edited, this, [this] {
        main_.workflow().loadsEdited();
        laske_->setEnabled(false);
    });
    connect(entry_, &LoadEntryRow::stepped, this, &Pistekuormat::stepRow);
    for (int i = 1; i <= 5; ++i)
        connect(Text3(i), &QLineEdit::returnPressed, this, [this] { kuittaa_->click(); });

    auto* label2 = new QLabel(QStringLiteral("X="), this);
    auto* label3 = new QLabel(QStringLiteral("Et  tuelta="), this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* readOut : {text1_, text2_}) {
        readOut->setReadOnly(true);
        readOut->setFocusPolicy(Qt::NoFocus);
        readOut->setMaximumWidth(70);
    }

    kuva1_ = new PictureBox(this);
    kuva1_->setObjectName(QStringLiteral("Kuva1"));
    kuva1_->setMinimumHeight(140);
    kuva1_->setInset(2);
    kuva2_ = new PictureBox(this);
    kuva2_->setObjectName(QStringLiteral("Kuva2"));
    kuva2_->setFixedHeight(70);
    kuva2_->setInset(2);
    kuva3_ = new PictureBox(this);
    kuva3_->setObjectName(QStringLiteral("Kuva3"));
    kuva3_->setMinimumSize(290, 52);
    connect(kuva1_, &PictureBox::mouseMoved, this, [this](double x, double) { pictureMoved(x); });
    connect(kuva1_, &PictureBox::mousePressed, this, [this](double x, double, Qt::MouseButton) { picturePressed(x); });

    auto* entryLine = new QHBoxLayout;
    entryLine->addWidget(entry_, 1);
    entryLine->addSpacing(8);
    entryLine->addWidget(label2);
    entryLine->addWidget(text1_);
    entryLine->addWidget(label3);
    entryLine->addWidget(text2_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(kuva3_, 1);
    bottom->addWidget(buildButtons(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(heading);
    layout->addLayout(entryLine);
    layout->addWidget(kuva1_, 1);
    layout->addWidget(kuva2_);
    layout->addWidget(label6);
    layout->addWidget(label4);
    layout->addLayout(bottom);
    setMinimumSize(Twips(9600), Twips(5000));

    connect(&main_.workflow(), &Workflow::changed, this, &Pistekuormat::showStage);
    connect(&main_.workflow(), &Workflow::changed, this, &Pistekuormat::refreshRow);
    connect(&main_.workflow(), &Workflow::modelReplaced, this, &Pistekuormat::showReplacedModel);
    connect(&main_.workflow(), &Workflow::loadPicturesStale, this, [this] { picturesStale_ = true; });
    showStage(main_.workflow().stage());
}

QSize Pistekuormat::sizeHint() const { return {Twips(11300), Twips(6300)}; }

QWidget* Pistekuormat::buildButtons() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    kuittaa_ = new QPushButton(QStringLiteral(" &Kuittaa "), area);
    kuittaa_->setObjectName(QStringLiteral("KuittausNappula"));
    kuittaa_->setDefault(true);
    korjaa_ = new QPushButton(QStringLiteral(" Ko&rjaa"), area);
    korjaa_->setObjectName(QStringLiteral("PeruutaNappula"));
    jatku_ = new QPushButton(QStringLiteral("&Jatkuvat kuormat"), area);
    jatku_->setObjectName(QStringLiteral("JatKuNappula"));
    laske_ = new QPushButton(QStringLiteral("&Laske"), area);
    laske_->setObjectName(QStringLiteral("Laskentanappula"));
    malli_ = new QPushButton(QStringLiteral("Rakenne&malli"), area);
    malli_->setObjectName(QStringLiteral("JannekaavioNappula"));
    nollaa_ = new QPushButton(QStringLiteral("&Nollaa Kuormat"), area);
    nollaa_->setObjectName(QStringLiteral("NollausNappula"));
    grid->addWidget(kuittaa_, 0, 0);
    grid->addWidget(korjaa_, 0, 1);
    grid->addWidget(jatku_, 0, 2);
    grid->addWidget(laske_, 1, 0);
    grid->addWidget(malli_, 1, 1);
    grid->addWidget(nollaa_, 1, 2);
    connect(kuittaa_, &QPushButton::clicked, this, &Pistekuormat::kuittaa);
    connect(korjaa_, &QPushButton::clicked, this, &Pistekuormat::korjaa);
    connect(nollaa_, &QPushButton::clicked, this, &Pistekuormat::nollaa);
    connect(laske_, &QPushButton::clicked, this, &Pistekuormat::laske);
    connect(jatku_, &QPushButton::clicked, this, &Pistekuormat::openDistributedLoads);
    connect(malli_, &QPushButton::clicked, this, &Pistekuormat::backToSpans);
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(cancel, &QShortcut::activated, korjaa_, &QPushButton::click);
    return area;
}

QLineEdit* Pistekuormat::Text3(int index) const { return entry_->box(index); }

void Pistekuormat::showStage(Workflow::Stage stage) {
    setWindowEnabled(LoadsOpen(stage));
    if (!LoadsOpen(stage))
        laske_->setEnabled(false);
    else if (!LoadsOpen(stage_))
        laske_->setEnabled(true);
    stage_ = stage;
}

void Pistekuormat::focusEntryBox(int index) { RefocusEntry(Text3(index)); }

void Pistekuormat::redrawPictures() {
    const BeamModel& model = main_.session().model;
    if (model.totalLength <= 0) return;
    const char separator = SystemDecimalSeparator();
    DrawBeamStrip(kuva2_->canvas(), model.beamStart, model.totalLength, 1000, model.supportCount,
                  model.supportPositions, {model.startFixed != 0, model.endFixed != 0});
    DrawStripDimensions(kuva2_->canvas(), model, separator);
    DrawPointLoads(kuva1_->canvas(), model, separator);
    DrawInfoBox(kuva3_->canvas());
}

void Pistekuormat::entryGotFocus() {
    if (std::exchange(picturesStale_, false)) redrawPictures();
    main_.workflow().editor().stepPointLoad(0);
    // A refused text waits in its box for the user to put it right.
    refreshRow();
}

void Pistekuormat::refreshRow() {
    if (entry_->anyTyped()) return;
    const BeamModel& model = main_.session().model;
    const int k = std::clamp(model.currentPointLoad, 1, kRows);
    const PointLoadRow& row = model.pointLoads[Index(k)];
    entry_->show(k, row.x, row.Gk, row.Qk1, row.Qk2, model.qk2FixedPercent);
}

void Pistekuormat::showReplacedModel() {
    entry_->forgetTyping();
    refreshRow();
}

void Pistekuormat::stepRow(int delta) {
    main_.workflow().editor().stepPointLoad(delta);
    showRow();
}

void Pistekuormat::showRow() {
    const BeamModel& model = main_.session().model;
    const PointLoadRow& row = model.pointLoads[Index(model.currentPointLoad)];
    entry_->show(model.currentPointLoad, row.x, row.Gk, row.Qk1, row.Qk2, model.qk2FixedPercent);
}

void Pistekuormat::entryLostFocus() { storeTypedBoxes(); }

bool Pistekuormat::storeTypedBoxes() {
    if (!entry_->anyTyped()) return true;
    const auto typed = entry_->readTyped(main_.messages());
    if (!typed) return false;
    entry_->forgetTyping();
    main_.workflow().editor().editPointLoad({(*typed)[1], (*typed)[2], (*typed)[3], (*typed)[4], (*typed)[5]});
    return true;
}

bool Pistekuormat::entryPending() const { return entry_->anyTyped(); }

void Pistekuormat::kuittaa() {
    if (!storeTypedBoxes()) return;
    main_.workflow().loadsEdited();
    const EditOutcome outcome = main_.workflow().editor().confirmPointLoad();
    DrawPointLoads(kuva1_->canvas(), main_.session().model, SystemDecimalSeparator());
    showRow();
    for (const std::string& note : outcome.notes) main_.messages().inform(FromUtf8(note));
    laske_->setEnabled(true);
    RefocusEntry(Text3(1));
}

void Pistekuormat::korjaa() {
    main_.workflow().loadsEdited();
    main_.workflow().editor().correctPointLoads();
    DrawPointLoads(kuva1_->canvas(), main_.session().model, SystemDecimalSeparator());
    showRow();
    RefocusEntry(Text3(1));
}

void Pistekuormat::nollaa() {
    if (!main_.messages().askYesNo(QStringLiteral("Nollaatko todella?"), QString(), MessageBoxes::Icon::None,
                                   MessageBoxes::Answer::No))
        return;
    main_.workflow().editor().clearPointLoads();
    main_.workflow().loadsEdited();
    kuva1_->canvas().clear();
    entry_->clearAll();
}

void Pistekuormat::laske() {
    if (!storeTypedBoxes()) return;
    main_.ohjeita()->setText(QStringLiteral(" "));
    main_.runCalculation(CalculationStart::PointLoadWindow);
}

void Pistekuormat::pictureMoved(double x) {
    const BeamModel& model = main_.session().model;
    const double at = SnappedLoadPosition(model, x, 0.01);
    text1_->setText(BoxNumber(at));
    text2_->setText(BoxNumber(DistanceFromSupportOnLeft(model, at)));
}

void Pistekuormat::picturePressed(double x) {
    const double at = SnappedLoadPosition(main_.session().model, x, 0.1);
    laske_->setEnabled(false);
    main_.workflow().loadsEdited();
    Text3(1)->setText(BoxNumber(at));
    main_.workflow().editor().placePointLoad(at);
    DrawPointLoads(kuva1_->canvas(), main_.session().model, SystemDecimalSeparator());
    RefocusEntry(Text3(2));
}

void Pistekuormat::mousePressEvent(QMouseEvent* event) {
    MdiChild::mousePressEvent(event);
    if (childAt(event->position().toPoint()) != nullptr) return;
    picturesStale_ = true;
    RefocusEntry(Text3(1));
}

void Pistekuormat::openDistributedLoads() {
    kuva1_->canvas().clear();
    kuva2_->canvas().clear();
    main_.showLoadWindow(MDIForm1::LoadWindow::Distributed, 2, true);
}

void Pistekuormat::backToSpans() {
    kuva1_->canvas().clear();
    kuva2_->canvas().clear();
    main_.palkinmitat()->showInFront();
}

}  // namespace rakso8
