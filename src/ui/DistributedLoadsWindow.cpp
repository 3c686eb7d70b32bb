/*
 * Builds the distributed-loads window on the shared load-table base. The base edits the load rows
 * through kDistributedTable, which binds the beam editor's distributed-row members and
 * DistributedRow. This file adds the top strip with the qk1 and qk2 category lists and the
 * permanent and variable factor boxes, the help text, and the calculate step. Choices in the lists
 * and boxes go to the beam editor and mark the loads edited through the workflow. Choosing a
 * factor pair from the list sets the variable factor, the label texts, whether the category lists
 * show, and whether the design window's duration/grade list is enabled. calculate stores the typed
 * boxes and factors, warns when the code family differs from the last run's, checks the categories
 * and starts the run.
 */
#include "ui/DistributedLoadsWindow.h"

#include "analysis/Preparation.h"
#include "model/InputRules.h"
#include "drawing/LoadPictures.h"
#include "model/LoadCategories.h"
#include "model/Numeric.h"
#include "ui/LoadEntryRow.h"
#include "ui/MainWindow.h"
#include "ui/NotesWindow.h"
#include "ui/SpansWindow.h"
#include "ui/PictureBox.h"
#include "ui/DesignWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace rakso8 {

namespace {

/// What a factor pair does to the design window's duration/grade list: the
/// consequence classes CC3 and CC1 fix the duration class with the pair.
enum class DurationList { Enable, Disable, Keep };

/// What choosing a permanent-load factor from the list shows, in the order
/// of the editor's kOfferedFactorPairs, which holds the factors.
struct FactorPairLabels {
    // 1 or 2. factorChosen copies it into codeFamily_, which calculate compares with the family of
    // the last run.
    int codeFamily;
    const char* label4;
    const char* label5;
    // Whether the qk1 and qk2 category lists and the qk2 label are shown for this pair.
    bool categories;
    DurationList durationList;
};

// Entry i belongs to kOfferedFactorPairs[i], and the array's declared size ties the two together.
// factorChosen finds i by comparing the permanent factor text.
const std::array<FactorPairLabels, kOfferedFactorPairs.size()> kFactorPairLabels{{
    {1, "Pysyvän kuorman    kerroin (SALL)=", "Muuttuvan kuorman  kerroin (SALL)=", false, DurationList::Enable},
    {1, "Pysyvän kuorman    kerroin (RAJA)=", "Muuttuvan kuorman kerroin  (RAJA)=", false, DurationList::Enable},
    {2, "Pysyvän kuorman    kerroin   Eurokoodi  1,15xKfi =", "Muuttuvan kuormankerroin Eurokoodi 1,5xKfi=", true,
     DurationList::Keep},
    {2, "Pysyvän kuorman    kerroin  1,15xKfi =", "Muuttuvan kuorman kerroin 1,5xKfi =", true, DurationList::Disable},
    {2, "Pysyvän kuorman    kerroin  1,15xKfi =", "Muuttuvan kuorman kerroin 1,5xKfi =", true, DurationList::Disable},
}};

// Hands the table the k-th distributed row's position and its gk, qk1 and qk2 values, in that
// order.
LoadTable::Row DistributedRow(const BeamModel& model, int k) {
    const DistributedLoadRow& row = model.distributedLoads[Index(k)];
    return {row.x, row.gk, row.qk1, row.qk2};
}

// Lets the base class edit, confirm, correct, place and step rows, and read the current point and
// a row's values, without knowing that the rows are distributed loads.
const LoadTable kDistributedTable{&BeamEditor::editDistributedRow,
                                  &BeamEditor::confirmDistributedRow,
                                  &BeamEditor::correctDistributedRows,
                                  &BeamEditor::placeDistributedRow,
                                  &BeamEditor::stepDistributedRow,
                                  &EditorRows::currentPoint,
                                  DistributedRow,
                                  0.5,
                                  0.5};

}  // namespace

QString DistributedLoadsWindow::designCaption() {
    return QStringLiteral("                 Jatkuvat kuormat - Lisäohjaita saat klikkaamalla palkin mittalinjalta");
}

QString DistributedLoadsWindow::loadHelpText() {
    const QString nl = QStringLiteral("\n");
    return QStringLiteral("Kuormakertoimien oletuksena on Eurokoodin mukaiset kertoimet seuraamusluokassa "
                          "CC2(keskisuuret seuraamukset, kerroinpari 1.15/1.50).") + nl +
           QStringLiteral("Seuraamusluokassa CC3 (suuret seuraamukset), valitse kerroinpari 1.27/1.65 ") + nl +
           QStringLiteral("Seuraamusluokassa CC1 (vähäiset seuraamukset), valitse kerroinpari 1.04/1.35 ") + nl +
           QStringLiteral("Pysyvää kuormaa (g) ovat rakenteen oma paino, kuormat väliseinistä yms") + nl +
           QStringLiteral("Pysyvään kuormaan (g) on sisällytettävä myös arvioitu palkin/palkiston oma paino!") + nl +
           QStringLiteral("Ohjelma käsittelee luotettavasti vain samaan suuntaan vaikuttavia voimia.") + nl +
           QStringLiteral("Samaan kohtaan annetut pistekuormat yhdistetään yhdeksi kuormaksi.") + nl +
           QStringLiteral("Muuttuvaa kuormaa(q1 ja q2) ovat esim. huonetilojen käytöstä aiheutuvat tasokuormat, "
                          "lumikuormat jne.") + nl +
           QStringLiteral("Muuttuva kuorma q1(kN/m tai kN/m2)käsitellään ohjelmassa liikkuvana hyötykuormana.") + nl +
           QStringLiteral("Kuorma q2 (esim. lumi)voidaan käsitellä osaksi kiinteänä kuormana (annetaan %-lukuna).") +
           nl + QStringLiteral("  ") + nl + QStringLiteral(" ") + nl +
           QStringLiteral("Voimasuureiden ja taipumien laskennassa käytettävien yhdistelykertoimien määrityksessä "
                          "käytettävien kuormaluokkien") +
           QStringLiteral("valinta palkin jollekin kentälle tulevan epäedullisimman kuormaluokan mukaan. "
                          "(esim. varastokuorma)") +
           QStringLiteral(" Huom! Hyötykuormat käsitellään Eurokoodissa kokonaisuudessaan liikkuvina muuttuvina "
                          "kuormina.") + nl +
           QStringLiteral("Lumikuorma sen sijaan käsitellään Eurokoodissa vain osaksi liikkuvana kuormana. "
                          "(liikkuvuus vähäinen)") + nl;
}

DistributedLoadsWindow::DistributedLoadsWindow(MainWindow& main)
    : LoadTableWindow(main, kDistributedTable,
                      {QStringLiteral("&Kuittaa  "), QStringLiteral("P&iste- kuormat"), QStringLiteral("PistekNappula"),
                       QStringLiteral("PalkinKaavioNappula"), QString()}) {
    setObjectName(QStringLiteral("JatkKuormat"));
    setWindowTitle(designCaption());
    confirmEnablesOther_ = true;
    correctDisablesCalculate_ = true;
    buildControls();

    // The load-combination part of the window shows the beam's categories
    // and factors: for a fresh beam category A and snow, 1.15 and 1.5.
    const BeamModel& model = main_.session().model;
    // 0 marks that no run has been made yet, so the first calculate gives no code-change warning.
    lastRunCodeFamily_ = 0;
    fillLists();
    // A category that the list does not hold falls back to the default row.
    qk1CategoryList_->setCurrentIndex(FindQk1Category(model.qk1Category).value_or(kDefaultQk1CategoryRow));
    qk2CategoryList_->setCurrentIndex(FindQk2Category(model.qk2Category).value_or(kDefaultQk2CategoryRow));
    permanentFactorBox_->setEditText(BoxNumber(model.gammaG));
    variableFactorBox_->setEditText(BoxNumber(model.gammaQ));

    // Opening another beam refills the factor boxes and labels through showReplacedModel.
    connect(&main_.workflow(), &Workflow::modelReplaced, this, &DistributedLoadsWindow::showReplacedModel);
    showStage(main_.workflow().stage());
}

QWidget* DistributedLoadsWindow::buildTopStrip() {
    auto* strip = new QWidget(this);
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    qk1CategoryList_ = new QComboBox(strip);
    qk1CategoryList_->setObjectName(QStringLiteral("Combo1"));
    qk1CategoryList_->setToolTip(QStringLiteral("Hyötykuorman qk1 tyyppi(luokka)"));
    qk2CategoryList_ = new QComboBox(strip);
    qk2CategoryList_->setObjectName(QStringLiteral("Combo3"));
    qk2CategoryList_->setToolTip(QStringLiteral("Hyötykuorman qk2 tyyppi (luokka). (Esim. lumi)"));
    for (QComboBox* c : {qk1CategoryList_, qk2CategoryList_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(22);
    }
    auto* label2 = new QLabel(QStringLiteral("qk1"), strip);
    qk2Label_ = new QLabel(QStringLiteral("qk2"), strip);
    qk2Label_->setObjectName(QStringLiteral("Label3"));
    permanentFactorLabel_ = new QLabel(QStringLiteral("Pysyvän kuorman   osavarm. kerroin  1,15xKfi ="), strip);
    permanentFactorLabel_->setObjectName(QStringLiteral("Label4"));
    variableFactorLabel_ = new QLabel(QStringLiteral("Muuttuvan kuorman osavarm.kerroin 1,5xKfi ="), strip);
    variableFactorLabel_->setObjectName(QStringLiteral("Label5"));
    permanentFactorBox_ = new QComboBox(strip);
    permanentFactorBox_->setObjectName(QStringLiteral("pysoslok"));
    variableFactorBox_ = new QComboBox(strip);
    variableFactorBox_->setObjectName(QStringLiteral("muuoslok"));
    for (QComboBox* c : {permanentFactorBox_, variableFactorBox_}) {
        // Editable with NoInsert, so a typed factor is read as text but never added to the list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(5);
    }
    // The variable factor cannot be typed; factorChosen and the model set its text.
    variableFactorBox_->setEnabled(false);
    grid->addWidget(label2, 0, 0);
    grid->addWidget(qk1CategoryList_, 0, 1);
    grid->addWidget(permanentFactorLabel_, 0, 2, Qt::AlignRight);
    grid->addWidget(permanentFactorBox_, 0, 3);
    grid->addWidget(qk2Label_, 1, 0);
    grid->addWidget(qk2CategoryList_, 1, 1);
    grid->addWidget(variableFactorLabel_, 1, 2, Qt::AlignRight);
    grid->addWidget(variableFactorBox_, 1, 3);
    grid->setColumnStretch(1, 1);

    // activated fires only on a user choice, not on setCurrentIndex, so selecting rows from the
    // model does not edit the beam.
    connect(qk1CategoryList_, &QComboBox::activated, this, &DistributedLoadsWindow::qk1Chosen);
    connect(qk2CategoryList_, &QComboBox::activated, this, &DistributedLoadsWindow::qk2Chosen);
    connect(permanentFactorBox_, &QComboBox::activated, this, &DistributedLoadsWindow::factorChosen);
    // textEdited fires only on typing, so setEditText from the model does not apply the factors
    // again.
    connect(permanentFactorBox_->lineEdit(), &QLineEdit::textEdited, this, &DistributedLoadsWindow::factorTyped);
    connect(variableFactorBox_->lineEdit(), &QLineEdit::textEdited, this, &DistributedLoadsWindow::factorTyped);
    // Leaving either box applies both factors and reports a refusal.
    for (QComboBox* c : {permanentFactorBox_, variableFactorBox_})
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { applyFactors(true); });
    return strip;
}

void DistributedLoadsWindow::buildControls() {
    auto* heading = new QLabel(
        QStringLiteral("Piste                  X(mm)             Pysyvä gk        qk1               qk2 "), this);
    heading->setObjectName(QStringLiteral("Label1(0)"));
    auto* share = new QLabel(QStringLiteral("Muuttuvan kuorman qk2 kiinteä osa%             "), this);
    share->setObjectName(QStringLiteral("Label1(1)"));
    share->setToolTip(QStringLiteral(
        "Huom! Kiinteä osuus lasketaan samalla %-arvolla sekä jatkuvilla että pistemäisillä kuormilla!"));
    auto* note = new QLabel(QStringLiteral("Muuttuva kuorma qk1 käsitellään kokonaisuudessaan liikkuvana kuormana. "
                                           "Kuormalle qk2 voidaan osa määrittää kiinteäksi %-osuutena.          "),
                            this);
    note->setObjectName(QStringLiteral("Label1(2)"));
    note->setWordWrap(true);
    // Long captions take the width the window gives them.
    for (QLabel* label : {heading, share, note}) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    loadEntryBox(1)->setToolTip(QStringLiteral(
        "Jatkuvan kuorman alku-, loppu- tai epäjatkuvuuskohdan etäisyys palkin alkupäästä."));
    loadEntryBox(2)->setToolTip(QStringLiteral("Rakenteiden oma paino  mahdollisine kiinteine asennuksineen."));
    loadEntryBox(5)->setToolTip(QStringLiteral("Tulee olla olla sama myös pistemäisissä Q2-kuormissa!"));
    connect(entry_, &LoadEntryRow::keyTyped, this, &DistributedLoadsWindow::entryTyped);
    connect(entry_, &LoadEntryRow::edited, this, &DistributedLoadsWindow::entryEdited);

    loadPicture_->canvas().setBackColor(kLoadPictureBack);
    loadPicture_->setMinimumHeight(170);
    // A click on the beam strip shows the load help.
    connect(beamStrip_, &PictureBox::mousePressed, this, [this] { showHelp(); });
    connect(other_, &QPushButton::clicked, this, [this] {
        leaveFor([this] { main_.showLoadWindow(MainWindow::LoadWindow::Point, 1, true); });
    });
    auto* lopetus = new QPushButton(QStringLiteral("L&opeta laskenta"), this);
    lopetus->setObjectName(QStringLiteral("Lopetus"));
    connect(lopetus, &QPushButton::clicked, this, [this] { main_.confirmExit(); });
    connect(calculateButton_, &QPushButton::clicked, this, &DistributedLoadsWindow::calculate);

    auto* headings = new QWidget(this);
    auto* headingRow = new QHBoxLayout(headings);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(4);
    headingRow->addWidget(heading, 5);
    headingRow->addWidget(share, 3);
    layOut({buildTopStrip(), headings}, {note}, lopetus);
    setMinimumSize(Twips(9600), Twips(7000));
}

QSize DistributedLoadsWindow::sizeHint() const { return {Twips(11300), Twips(8100)}; }

void DistributedLoadsWindow::fillLists() {
    // The list row equals the category row, which is the row FindQk1Category and FindQk2Category
    // give back.
    for (int row = 0; row < kLoadCategoryCount; ++row) {
        qk1CategoryList_->addItem(FromUtf8(Qk1CategoryText(row)));
        qk2CategoryList_->addItem(FromUtf8(Qk2CategoryText(row)));
    }
    // factorChosen looks a chosen entry up by its text in kOfferedFactorPairs. An entry without a
    // match there only sets the factor pair in the editor and shows the qk1 list.
    for (const char* text : {"1.0", "1.04", "1.15", "1.27", "1.20"}) permanentFactorBox_->addItem(QString::fromLatin1(text));
    for (const char* text : {"1.0", "1.35", "1.5", "1.65", "1.60"}) variableFactorBox_->addItem(QString::fromLatin1(text));
}

void DistributedLoadsWindow::drawTable() {
    const BeamModel& model = main_.session().model;
    // A beam without length has nothing to draw, so the picture is cleared and the rows are not
    // settled.
    if (model.totalLength <= 0) {
        loadPicture_->canvas().clear();
        return;
    }
    // The picture needs the rows in order; the note comes after it is drawn.
    const EditOutcome settled = main_.workflow().editor().settleDistributedRows();
    DrawDistributedLoads(loadPicture_->canvas(), model, SystemDecimalSeparator());
    inform(settled);
}

// The same picture without settling the rows first, and so without the note that settling can
// give.
void DistributedLoadsWindow::drawSettledTable() {
    const BeamModel& model = main_.session().model;
    if (model.totalLength <= 0)
        loadPicture_->canvas().clear();
    else
        DrawDistributedLoads(loadPicture_->canvas(), model, SystemDecimalSeparator());
}

void DistributedLoadsWindow::backgroundPressed() {
    redrawPictures();
    RefocusEntry(loadEntryBox(2));
}

void DistributedLoadsWindow::showReplacedModel() {
    // Typing in the entry row belonged to the old beam and is dropped.
    entry_->forgetTyping();
    refreshRow();
    const BeamModel& model = main_.session().model;
    permanentFactorBox_->setEditText(BoxNumber(model.gammaG));
    variableFactorBox_->setEditText(BoxNumber(model.gammaQ));
    // The labels name the method of the opened beam, not of the last one.
    showDesignCodeLabels(model.designCode);
}

void DistributedLoadsWindow::entryTyped() {
    // Until the typed entry is stored, neither a run nor a switch to point loads is offered.
    calculateButton_->setEnabled(false);
    other_->setEnabled(false);
}

void DistributedLoadsWindow::entryEdited() { main_.workflow().loadsEdited(); }

void DistributedLoadsWindow::chooseDesignCodeLabels() {
    const BeamModel& model = main_.session().model;
    const DesignCode code = DesignCodeFromFactors(model.gammaG, model.gammaQ);
    // Any code other than Eurocode counts as family 1, like the first two entries of
    // kFactorPairLabels.
    codeFamily_ = code == DesignCode::Eurocode ? 2 : 1;
    showDesignCodeLabels(code);
}

void DistributedLoadsWindow::showDesignCodeLabels(DesignCode code) {
    switch (code) {
        case DesignCode::PermissibleStress:
            permanentFactorLabel_->setText(QStringLiteral("Pysyvän kuorman    kerroin (SALL)="));
            variableFactorLabel_->setText(QStringLiteral("Muuttuvan kuorman  kerroin (SALL)="));
            break;
        case DesignCode::LimitState:
            permanentFactorLabel_->setText(QStringLiteral("Pysyvän kuorman    kerroin (RAJA) "));
            variableFactorLabel_->setText(QStringLiteral("Muuttuvan kuorman kerroin  (RAJA)="));
            break;
        default:
            permanentFactorLabel_->setText(QStringLiteral("Pysyvän kuorman kerroin  1,15xKfi ="));
            variableFactorLabel_->setText(QStringLiteral("Muuttuvan kuorman kerroin 1,5xKfi ="));
            break;
    }
}

void DistributedLoadsWindow::calculate() {
    const BeamModel& model = main_.session().model;
    // Stops when a typed box or a factor is refused; in that case applyFactors(true) has already
    // told why and refocused the box.
    if (!storeTypedBoxes() || !applyFactors(true)) return;
    main_.workflow().editor().holdSecondRowToBeam();
    // Warns only after an earlier run (family not 0) whose family differs. For example, a run at
    // family 1 followed by choosing a Eurocode pair gives family 2 and the warning.
    if (codeFamily_ != lastRunCodeFamily_ && lastRunCodeFamily_ != 0)
        main_.messages().inform(QStringLiteral(
            "Mitoitusnormia vaihdettaessa tarkistithan, että antamasi kuormitus täyttää myös ko. normin kuormien "
            "vähimmäisarvovaatimukset!"));
    // From here on, the family and the labels follow the stored factors rather than the last list
    // choice.
    chooseDesignCodeLabels();
    main_.notesWindow()->setText(QString());
    // A category refusal returns before lastRunCodeFamily_ is updated, so the next attempt still
    // compares with the earlier run.
    if (const auto refusal = CategoryRefusal(model)) {
        main_.messages().inform(FromUtf8(*refusal));
        return;
    }
    lastRunCodeFamily_ = codeFamily_;
    main_.runCalculation(CalculationStart::LoadWindow);
}

void DistributedLoadsWindow::qk1Chosen(int row) {
    const EditOutcome outcome = main_.workflow().editor().chooseQk1Category(row);
    main_.workflow().loadsEdited();
    inform(outcome);
}

void DistributedLoadsWindow::qk2Chosen(int row) {
    main_.workflow().editor().chooseQk2Category(row);
    main_.workflow().loadsEdited();
}

void DistributedLoadsWindow::factorTyped() {
    // A factor that reads is taken as it is typed; one that does not is
    // refused when the box is left.
    applyFactors(false);
    main_.workflow().loadsEdited();
}

// Reads both boxes in order and stops at the first that is not a number. Only when both read are
// they passed to the editor, whose refusal names the entry it refused; a negative entry becomes 0.
// For example, "abc" in the permanent box refuses box 0 with the not-a-number message.
bool DistributedLoadsWindow::applyFactors(bool tell) {
    std::array<double, 2> factors{};
    const std::array<QComboBox*, 2> boxes{permanentFactorBox_, variableFactorBox_};
    std::optional<std::string> refusal;
    std::size_t refused = 0;
    for (std::size_t i = 0; i < boxes.size() && !refusal; ++i) {
        const std::string text = ToUtf8(boxes[i]->currentText());
        const std::optional<double> value = ReadEntryNumber(text);
        if (!value) {
            refusal = NotANumberMessage(text);
            refused = i;
        } else {
            factors[i] = *value;
        }
    }
    if (!refusal) {
        EditOutcome outcome = main_.workflow().editor().setFactors(factors[0], factors[1]);
        refusal = std::move(outcome.refusal);
        refused = static_cast<std::size_t>(std::max(outcome.refusedEntry, 0));
    }
    if (refusal) {
        const QString text = boxes[refused]->currentText();
        // A message shows once per refused text: leaving the box again with the same wrong factor
        // only refocuses it.
        if (tell && text != refusedFactor_) {
            refusedFactor_ = text;
            main_.messages().inform(FromUtf8(*refusal));
        }
        if (tell) RefocusRefused(boxes[refused]->lineEdit());
        return false;
    }
    // Clearing the text lets a later refusal of the same text be reported again.
    refusedFactor_.clear();
    return true;
}

void DistributedLoadsWindow::factorChosen() {
    main_.workflow().loadsEdited();
    loadPicture_->setEnabled(false);
    // A new pair empties the notes, the design window's timber notes and its calculators, because
    // they describe the old factors.
    main_.notesWindow()->setText(QString());
    DesignWindow* design = main_.designWindow();
    if (design) {
        design->clearTimberNotes();
        design->hideCalculators();
    }
    const QString chosen = permanentFactorBox_->currentText();
    main_.workflow().editor().chooseFactorPair(ToUtf8(chosen));
    // The first offered pair whose permanent text equals the choice sets the variable factor, the
    // code family, both labels and the category lists. Unless the pair says Keep, it also sets
    // whether the design window's duration/grade list is enabled; for example, entry 0 (family 1)
    // hides the categories and enables the list.
    for (std::size_t i = 0; i < kOfferedFactorPairs.size(); ++i) {
        if (chosen != QString::fromLatin1(kOfferedFactorPairs[i].permanent)) continue;
        const FactorPairLabels& pair = kFactorPairLabels[i];
        variableFactorBox_->setEditText(QString::fromLatin1(kOfferedFactorPairs[i].variable));
        codeFamily_ = pair.codeFamily;
        permanentFactorLabel_->setText(QString::fromUtf8(pair.label4));
        variableFactorLabel_->setText(QString::fromUtf8(pair.label5));
        setCategoriesVisible(pair.categories);
        if (design && pair.durationList != DurationList::Keep)
            design->durationOrGradeList()->setEnabled(pair.durationList == DurationList::Enable);
        return;
    }
    // A text that matches no offered pair leaves the labels and the family as they were and shows
    // only the qk1 list.
    qk1CategoryList_->show();
}

void DistributedLoadsWindow::setCategoriesVisible(bool visible) {
    qk1CategoryList_->setVisible(visible);
    qk2CategoryList_->setVisible(visible);
    qk2Label_->setVisible(visible);
}

void DistributedLoadsWindow::showHelp() {
    NotesWindow* help = main_.notesWindow();
    help->setText(loadHelpText());
    help->showInFront();
    if (DesignWindow* design = main_.designWindow()) design->hideCalculators();
}

void DistributedLoadsWindow::showProjectValues() {
    const BeamModel& model = main_.session().model;
    // Unlike the constructor, a category that is not found leaves the list where it is.
    if (const auto row = FindQk1Category(model.qk1Category)) qk1CategoryList_->setCurrentIndex(*row);
    if (const auto row = FindQk2Category(model.qk2Category)) qk2CategoryList_->setCurrentIndex(*row);
    permanentFactorBox_->setEditText(BoxNumber(model.gammaG));
    variableFactorBox_->setEditText(BoxNumber(model.gammaQ));
    // Draws the loads for the model's values and settles the rows, with any note that settling
    // gives.
    drawTable();
    // The factor boxes read their texts back as an edit would.
    main_.workflow().loadsEdited();
}

}  // namespace rakso8
