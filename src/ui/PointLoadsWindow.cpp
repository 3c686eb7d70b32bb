#include "ui/PointLoadsWindow.h"

#include "drawing/LoadPictures.h"
#include "model/Numeric.h"
#include "ui/LoadEntryRow.h"
#include "ui/MainWindow.h"
#include "ui/NotesWindow.h"
#include "ui/SpansWindow.h"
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

QString PointLoadsWindow::designCaption() {
    return QStringLiteral("                       Pistekuormat [kN] palkkia tai palkiston osapalkkia kohti.  ");
}

namespace {

LoadTable::Row PointRow(const BeamModel& model, int k) {
    const PointLoadRow& row = model.pointLoads[Index(k)];
    return {row.x, row.Gk, row.Qk1, row.Qk2};
}

const LoadTable kPointTable{&BeamEditor::editPointLoad, &BeamEditor::confirmPointLoad,
                            &BeamEditor::correctPointLoads, &BeamEditor::placePointLoad,
                            &BeamEditor::stepPointLoad, &EditorRows::currentPointLoad, PointRow, 0.01, 0.1};

}  // namespace

PointLoadsWindow::PointLoadsWindow(MainWindow& main)
    : LoadTableWindow(main, kPointTable,
                      {QStringLiteral(" &Kuittaa "), QStringLiteral("&Jatkuvat kuormat"), QStringLiteral("JatKuNappula"),
                       QStringLiteral("JannekaavioNappula"), QStringLiteral("Et  tuelta=")}) {
    setObjectName(QStringLiteral("Pistekuormat"));
    setWindowTitle(designCaption());
    redrawAfterPlace_ = true;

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

    loadEntryBox(5)->setToolTip(QStringLiteral(
        "Tulee olla sama kuin jatkuvilla q2-kuormille annettu! Jos muutat, niin myös q2-osuus muuttuu!"));
    connect(entry_, &LoadEntryRow::edited, this, [this] {
        main_.workflow().loadsEdited();
        calculateButton_->setEnabled(false);
    });
    loadPicture_->setMinimumHeight(140);
    connect(other_, &QPushButton::clicked, this, [this] {
        leaveFor([this] { main_.showLoadWindow(MainWindow::LoadWindow::Distributed, 2, true); });
    });
    connect(calculateButton_, &QPushButton::clicked, this, &PointLoadsWindow::calculate);
    clearLoadsButton_ = new QPushButton(QStringLiteral("&Nollaa Kuormat"), this);
    clearLoadsButton_->setObjectName(QStringLiteral("NollausNappula"));
    connect(clearLoadsButton_, &QPushButton::clicked, this, &PointLoadsWindow::clearPointLoads);

    layOut({heading}, {label6, label4}, clearLoadsButton_);
    setMinimumSize(Twips(9600), Twips(5000));

    connect(&main_.workflow(), &Workflow::modelReplaced, this, &PointLoadsWindow::showReplacedModel);
    showStage(main_.workflow().stage());
}

QSize PointLoadsWindow::sizeHint() const { return {Twips(11300), Twips(6300)}; }

void PointLoadsWindow::drawTable() {
    const BeamModel& model = main_.session().model;
    if (model.totalLength > 0) DrawPointLoads(loadPicture_->canvas(), model, SystemDecimalSeparator());
}

void PointLoadsWindow::showReplacedModel() {
    entry_->forgetTyping();
    refreshRow();
}

void PointLoadsWindow::backgroundPressed() {
    picturesStale_ = true;
    RefocusEntry(loadEntryBox(1));
}

void PointLoadsWindow::clearPointLoads() {
    if (!main_.messages().askYesNo(QStringLiteral("Nollaatko todella?"), QString(), MessageBoxes::Icon::None,
                                   MessageBoxes::Answer::No))
        return;
    follow(main_.workflow().editor().clearPointLoads());
    main_.workflow().loadsEdited();
    loadPicture_->canvas().clear();
    entry_->clearAll();
}

void PointLoadsWindow::calculate() {
    if (!storeTypedBoxes()) return;
    main_.notesWindow()->setText(QStringLiteral(" "));
    main_.runCalculation(CalculationStart::PointLoadWindow);
}

}  // namespace rakso8
