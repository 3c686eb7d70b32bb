/*
 * Runs the distributed-loads window, where break points are entered one row at a time, together
 * with the load categories and the permanent/variable partial-factor pair of the whole model.
 * Typed boxes are read by storeTypedBoxes and passed to the workflow's editor, Kuittaa confirms a
 * row, Korjaa corrects the rows, and Laske stores the row, applies the factors, checks the
 * categories and then starts the calculation. Workflow signals keep the enabled state, the shown
 * row, a replaced model and a stale-picture flag up to date. The pictures are always drawn from
 * the session model, and each user edit calls loadsEdited.
 */
#include "ui/JatkKuormat.h"

#include "analysis/Preparation.h"
#include "model/InputRules.h"
#include "drawing/LoadPictures.h"
#include "model/LoadCategories.h"
#include "model/Numeric.h"
#include "ui/LoadEntryRow.h"
#include "ui/MDIForm1.h"
#include "ui/Ohjeita.h"
#include "ui/Palkinmitat.h"
#include "ui/PictureBox.h"
#include "ui/mitoitus.h"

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
#include <cmath>

namespace rakso8 {

namespace {

/// What a factor pair does to the design window's duration/grade list: the
/// consequence classes CC3 and CC1 fix the duration class with the pair.
enum class DurationList { Enable, Disable, Keep };

/// What choosing a permanent-load factor from the list shows; the factors
/// themselves are the editor's (kOfferedFactorPairs).
struct FactorPair {
    // Compared with the permanent box's text as an exact string, so "1.15" matches this entry
    // while "1.150" matches none.
    const char* permanent;
    const char* variable;
    // Copied into codeFamily_: 1 for the first two pairs, 2 for the last three; laske compares it
    // with the family of the last run.
    int codeFamily;
    const char* label4;
    const char* label5;
    // Whether the qk1/qk2 category lists and the qk2 label are shown; false only for the two
    // family-1 pairs.
    bool categories;
    DurationList durationList;
};

// factorChosen searches these in order and stops at the first match, and each permanent text
// occurs once. The five values of each list in fillLists agree position by position with these
// pairs, e.g. 1.04 with 1.35.
const FactorPair kFactorPairs[] = {
    {"1.0", "1.0", 1, "Pysyvän kuorman    kerroin (SALL)=", "Muuttuvan kuorman  kerroin (SALL)=", false,
     DurationList::Enable},
    {"1.20", "1.60", 1, "Pysyvän kuorman    kerroin (RAJA)=", "Muuttuvan kuorman kerroin  (RAJA)=", false,
     DurationList::Enable},
    {"1.15", "1.5", 2, "Pysyvän kuorman    kerroin   Eurokoodi  1,15xKfi =",
     "Muuttuvan kuormankerroin Eurokoodi 1,5xKfi=", true, DurationList::Keep},
    {"1.27", "1.65", 2, "Pysyvän kuorman    kerroin  1,15xKfi =", "Muuttuvan kuorman kerroin 1,5xKfi =",
     true, DurationList::Disable},
    {"1.04", "1.35", 2, "Pysyvän kuorman    kerroin  1,15xKfi =", "Muuttuvan kuorman kerroin 1,5xKfi =",
     true, DurationList::Disable},
};

/// The boxes of a row as the editor takes them.
LoadRowEntry LoadRowEntryOf(const LoadEntryRow::TypedNumbers& typed) {
    // Index 0 of the typed numbers is not passed on; indices 1 to 5 give x, gk, qk1, qk2 and the
    // fixed qk2 share, in the order of the heading over the row.
    return {typed[1], typed[2], typed[3], typed[4], typed[5]};
}

}  // namespace

QString JatkKuormat::designCaption() {
    return QStringLiteral("                 Jatkuvat kuormat - Lisäohjaita saat klikkaamalla palkin mittalinjalta");
}

// Pieces are joined with a newline, except for three pieces in the middle that are concatenated
// without one, so they appear as a single line.
QString JatkKuormat::loadHelpText() {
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

JatkKuormat::JatkKuormat(MDIForm1& main) : main_(main) {
    setObjectName(QStringLiteral("JatkKuormat"));
    setWindowTitle(designCaption());
    buildControls();

    // The load-combination part of the window shows the beam's categories
    // and factors: for a fresh beam category A and snow, 1.15 and 1.5.
    const BeamModel& model = main_.session().model;
    // Zero means no calculation has run yet, so the first Laske never shows the notice about a
    // change of design method.
    lastRunCodeFamily_ = 0;
    fillLists();
    // The lists are filled before their indices are set; a category that the model holds but the
    // lists do not know falls back to the default row.
    combo1_->setCurrentIndex(FindQk1Category(model.qk1Category).value_or(kDefaultQk1CategoryRow));
    combo3_->setCurrentIndex(FindQk2Category(model.qk2Category).value_or(kDefaultQk2CategoryRow));
    // setEditText puts the model's factor into the editable box even when the text is not one of
    // the listed items.
    pysoslok_->setEditText(BoxNumber(model.gammaG));
    muuoslok_->setEditText(BoxNumber(model.gammaQ));

    // Both slots run on every stage change, in the order they are connected: showStage first, then
    // refreshRow.
    connect(&main_.workflow(), &Workflow::changed, this, &JatkKuormat::showStage);
    connect(&main_.workflow(), &Workflow::changed, this, &JatkKuormat::refreshRow);
    connect(&main_.workflow(), &Workflow::modelReplaced, this, &JatkKuormat::showReplacedModel);
    // Nothing is drawn here; the flag is consumed the next time the entry row gets focus.
    connect(&main_.workflow(), &Workflow::loadPicturesStale, this, [this] { picturesStale_ = true; });
    // Called once directly so the window's enabled state and the Laske button match the stage the
    // window opens in.
    showStage(main_.workflow().stage());
}

QWidget* JatkKuormat::buildTopStrip() {
    auto* strip = new QWidget(this);
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    combo1_ = new QComboBox(strip);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setToolTip(QStringLiteral("Hyötykuorman qk1 tyyppi(luokka)"));
    combo3_ = new QComboBox(strip);
    combo3_->setObjectName(QStringLiteral("Combo3"));
    combo3_->setToolTip(QStringLiteral("Hyötykuorman qk2 tyyppi (luokka). (Esim. lumi)"));
    for (QComboBox* c : {combo1_, combo3_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(22);
    }
    auto* label2 = new QLabel(QStringLiteral("qk1"), strip);
    label3_ = new QLabel(QStringLiteral("qk2"), strip);
    label3_->setObjectName(QStringLiteral("Label3"));
    label4_ = new QLabel(QStringLiteral("Pysyvän kuorman   osavarm. kerroin  1,15xKfi ="), strip);
    label4_->setObjectName(QStringLiteral("Label4"));
    label5_ = new QLabel(QStringLiteral("Muuttuvan kuorman osavarm.kerroin 1,5xKfi ="), strip);
    label5_->setObjectName(QStringLiteral("Label5"));
    pysoslok_ = new QComboBox(strip);
    pysoslok_->setObjectName(QStringLiteral("pysoslok"));
    muuoslok_ = new QComboBox(strip);
    muuoslok_->setObjectName(QStringLiteral("muuoslok"));
    for (QComboBox* c : {pysoslok_, muuoslok_}) {
        c->setEditable(true);
        // NoInsert keeps typed factors out of the lists, so each list always offers the same five
        // values.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(5);
    }
    // The variable-factor box takes no input from the user; factorChosen fills it with the partner
    // of the chosen permanent factor.
    muuoslok_->setEnabled(false);
    grid->addWidget(label2, 0, 0);
    grid->addWidget(combo1_, 0, 1);
    grid->addWidget(label4_, 0, 2, Qt::AlignRight);
    grid->addWidget(pysoslok_, 0, 3);
    grid->addWidget(label3_, 1, 0);
    grid->addWidget(combo3_, 1, 1);
    grid->addWidget(label5_, 1, 2, Qt::AlignRight);
    grid->addWidget(muuoslok_, 1, 3);
    grid->setColumnStretch(1, 1);

    // activated fires only on a choice made by the user, not on setCurrentIndex, so loading a
    // model or a project does not count as a category edit.
    connect(combo1_, &QComboBox::activated, this, &JatkKuormat::qk1Chosen);
    connect(combo3_, &QComboBox::activated, this, &JatkKuormat::qk2Chosen);
    connect(pysoslok_, &QComboBox::activated, this, &JatkKuormat::factorChosen);
    // textEdited ignores setEditText, so only keystrokes apply a factor while it is being typed.
    connect(pysoslok_->lineEdit(), &QLineEdit::textEdited, this, &JatkKuormat::factorTyped);
    connect(muuoslok_->lineEdit(), &QLineEdit::textEdited, this, &JatkKuormat::factorTyped);
    for (QComboBox* c : {pysoslok_, muuoslok_})
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { applyFactors(true); });
    return strip;
}

QWidget* JatkKuormat::buildButtons() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    kuittaa_ = new QPushButton(QStringLiteral("&Kuittaa  "), area);
    kuittaa_->setObjectName(QStringLiteral("KuittausNappula"));
    // As the default button, Kuittaa is what Enter triggers in the window.
    kuittaa_->setDefault(true);
    korjaa_ = new QPushButton(QStringLiteral(" Ko&rjaa"), area);
    korjaa_->setObjectName(QStringLiteral("PeruutaNappula"));
    pistek_ = new QPushButton(QStringLiteral("P&iste- kuormat"), area);
    pistek_->setObjectName(QStringLiteral("PistekNappula"));
    laske_ = new QPushButton(QStringLiteral("&Laske"), area);
    laske_->setObjectName(QStringLiteral("Laskentanappula"));
    malli_ = new QPushButton(QStringLiteral("Rakenne&malli"), area);
    malli_->setObjectName(QStringLiteral("PalkinKaavioNappula"));
    lopetus_ = new QPushButton(QStringLiteral("L&opeta laskenta"), area);
    lopetus_->setObjectName(QStringLiteral("Lopetus"));
    grid->addWidget(kuittaa_, 0, 0);
    grid->addWidget(korjaa_, 0, 1);
    grid->addWidget(pistek_, 0, 2);
    grid->addWidget(laske_, 1, 0);
    grid->addWidget(malli_, 1, 1);
    grid->addWidget(lopetus_, 1, 2);
    connect(kuittaa_, &QPushButton::clicked, this, &JatkKuormat::kuittaa);
    connect(korjaa_, &QPushButton::clicked, this, &JatkKuormat::korjaa);
    connect(laske_, &QPushButton::clicked, this, &JatkKuormat::laske);
    connect(pistek_, &QPushButton::clicked, this, &JatkKuormat::openPointLoads);
    connect(malli_, &QPushButton::clicked, this, &JatkKuormat::backToSpans);
    connect(lopetus_, &QPushButton::clicked, this, [this] { main_.confirmExit(); });
    // Esc is the cancel key of the window: Korjaa.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context, Esc acts only while focus is inside this window or one of its children.
    cancel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(cancel, &QShortcut::activated, korjaa_, &QPushButton::click);
    return area;
}

void JatkKuormat::buildControls() {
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

    entry_ = new LoadEntryRow(this);
    Text3(1)->setToolTip(QStringLiteral(
        "Jatkuvan kuorman alku-, loppu- tai epäjatkuvuuskohdan etäisyys palkin alkupäästä."));
    Text3(2)->setToolTip(QStringLiteral("Rakenteiden oma paino  mahdollisine kiinteine asennuksineen."));
    Text3(5)->setToolTip(QStringLiteral("Tulee olla olla sama myös pistemäisissä Q2-kuormissa!"));
    connect(entry_, &LoadEntryRow::gotFocus, this, &JatkKuormat::entryGotFocus);
    connect(entry_, &LoadEntryRow::lostFocus, this, &JatkKuormat::entryLostFocus);
    connect(entry_, &LoadEntryRow::keyTyped, this, &JatkKuormat::entryTyped);
    connect(entry_, &LoadEntryRow::edited, this, &JatkKuormat::entryEdited);
    connect(entry_, &LoadEntryRow::stepped, this, &JatkKuormat::stepRow);
    // Enter in any of the five boxes clicks Kuittaa, which stores the typed boxes before it
    // confirms the row.
    for (int i = 1; i <= 5; ++i)
        connect(Text3(i), &QLineEdit::returnPressed, this, [this] { kuittaa_->click(); });

    auto* label2 = new QLabel(QStringLiteral("X="), this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    // The two read-outs only show the x under the mouse in the load picture and its distance from
    // the support on its left; they take no focus and no typing.
    for (QLineEdit* readOut : {text1_, text2_}) {
        readOut->setReadOnly(true);
        readOut->setFocusPolicy(Qt::NoFocus);
        readOut->setMaximumWidth(70);
    }

    kuva1_ = new PictureBox(this);
    kuva1_->setObjectName(QStringLiteral("Kuva1"));
    kuva1_->canvas().setBackColor(kLoadPictureBack);
    kuva1_->setMinimumHeight(170);
    kuva1_->setInset(2);
    kuva2_ = new PictureBox(this);
    kuva2_->setObjectName(QStringLiteral("Kuva2"));
    kuva2_->setFixedHeight(70);
    kuva2_->setInset(2);
    kuva3_ = new PictureBox(this);
    kuva3_->setObjectName(QStringLiteral("Kuva3"));
    kuva3_->setMinimumSize(290, 52);
    // The y coordinate is dropped: only the position along the beam is used.
    connect(kuva1_, &PictureBox::mouseMoved, this, [this](double x, double) { pictureMoved(x); });
    connect(kuva1_, &PictureBox::mousePressed, this, [this](double x, double, Qt::MouseButton) { picturePressed(x); });
    // A press anywhere on the beam strip opens the load help text.
    connect(kuva2_, &PictureBox::mousePressed, this, [this] { showHelp(); });

    auto* headings = new QHBoxLayout;
    headings->addWidget(heading, 5);
    headings->addWidget(share, 3);
    auto* entryLine = new QHBoxLayout;
    entryLine->addWidget(entry_, 1);
    entryLine->addSpacing(8);
    entryLine->addWidget(label2);
    entryLine->addWidget(text1_);
    entryLine->addWidget(text2_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(kuva3_, 1);
    bottom->addWidget(buildButtons(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildTopStrip());
    layout->addLayout(headings);
    layout->addLayout(entryLine);
    layout->addWidget(kuva1_, 1);
    layout->addWidget(kuva2_);
    layout->addWidget(note);
    layout->addLayout(bottom);
    setMinimumSize(Twips(9600), Twips(7000));
}

QSize JatkKuormat::sizeHint() const { return {Twips(11300), Twips(8100)}; }

void JatkKuormat::fillLists() {
    for (int row = 0; row < kLoadCategoryCount; ++row) {
        combo1_->addItem(FromUtf8(Qk1CategoryText(row)));
        combo3_->addItem(FromUtf8(Qk2CategoryText(row)));
    }
    for (const char* text : {"1.0", "1.04", "1.15", "1.27", "1.20"}) pysoslok_->addItem(QString::fromLatin1(text));
    for (const char* text : {"1.0", "1.35", "1.5", "1.65", "1.60"}) muuoslok_->addItem(QString::fromLatin1(text));
}

// The indices follow LoadEntryRow: 1 is x, 2 is gk and 5 is the fixed qk2 share.
QLineEdit* JatkKuormat::Text3(int index) const { return entry_->box(index); }

void JatkKuormat::showStage(Workflow::Stage stage) {
    setWindowEnabled(LoadsOpen(stage));
    // "&Laske" opens with the window; afterwards each confirmed row opens it.
    if (!LoadsOpen(stage))
        laske_->setEnabled(false);
    else if (!LoadsOpen(stage_))
        laske_->setEnabled(true);
    // stage_ is updated last so the test above still sees the previous stage. Laske is enabled
    // only when the window opens, not on every later stage change, so a disable caused by typing
    // survives further workflow signals.
    stage_ = stage;
}

void JatkKuormat::focusEntryBox(int index) { RefocusEntry(Text3(index)); }

void JatkKuormat::redrawPictures() {
    const BeamModel& model = main_.session().model;
    DrawBeamStrip(kuva2_->canvas(), model.beamStart, model.totalLength, 1000, model.supportCount,
                  model.supportPositions, {model.startFixed != 0, model.endFixed != 0});
    DrawStripDimensions(kuva2_->canvas(), model, SystemDecimalSeparator());
    // drawLoads may reorder the rows through the editor and post its notes.
    drawLoads();
    DrawInfoBox(kuva3_->canvas());
}

void JatkKuormat::drawLoads() {
    const BeamModel& model = main_.session().model;
    // A beam of zero or negative length leaves nothing to draw: the picture is cleared and the
    // rows are not settled.
    if (model.totalLength <= 0) {
        kuva1_->canvas().clear();
        return;
    }
    // The picture needs the rows in order; the note comes after it is drawn.
    const EditOutcome settled = main_.workflow().editor().settleDistributedRows();
    DrawDistributedLoads(kuva1_->canvas(), model, SystemDecimalSeparator());
    inform(settled);
}

// Used after the editor has already settled the rows (Kuittaa and Korjaa), so it only draws and
// posts no notes of its own.
void JatkKuormat::drawSettledLoads() {
    const BeamModel& model = main_.session().model;
    if (model.totalLength <= 0)
        kuva1_->canvas().clear();
    else
        DrawDistributedLoads(kuva1_->canvas(), model, SystemDecimalSeparator());
}

void JatkKuormat::inform(const EditOutcome& outcome) {
    for (const std::string& note : outcome.notes) main_.messages().inform(FromUtf8(note));
}

void JatkKuormat::entryGotFocus() {
    kuva1_->setEnabled(true);
    // exchange clears the flag as it reads it, so one stale signal leads to at most one redraw.
    if (std::exchange(picturesStale_, false)) redrawPictures();
    // A refused text waits in its box for the user to put it right.
    if (!entry_->anyTyped()) showCurrentRow();
}

void JatkKuormat::refreshRow() {
    // Boxes that hold typed but unstored text are never overwritten by a refresh from the model.
    if (entry_->anyTyped()) return;
    const BeamModel& model = main_.session().model;
    // currentPoint is clamped into 1..kRows before indexing, e.g. a value of 0 shows row 1.
    const int k = std::clamp(model.currentPoint, 1, kRows);
    const DistributedLoadRow& row = model.distributedLoads[Index(k)];
    entry_->show(k, row.x, row.gk, row.qk1, row.qk2, model.qk2FixedPercent);
}

void JatkKuormat::showReplacedModel() {
    // Typing is dropped first; otherwise refreshRow would return early and keep the old texts.
    entry_->forgetTyping();
    refreshRow();
    const BeamModel& model = main_.session().model;
    pysoslok_->setEditText(BoxNumber(model.gammaG));
    muuoslok_->setEditText(BoxNumber(model.gammaQ));
    // The labels name the method of the opened beam, not of the last one.
    showDesignCodeLabels(model.designCode);
}

void JatkKuormat::showCurrentRow() {
    // A step of zero passes through the editor before showRow reads currentPoint.
    main_.workflow().editor().stepDistributedRow(0);
    showRow();
}

void JatkKuormat::showRow() {
    const BeamModel& model = main_.session().model;
    const DistributedLoadRow& row = model.distributedLoads[Index(model.currentPoint)];
    entry_->show(model.currentPoint, row.x, row.gk, row.qk1, row.qk2, model.qk2FixedPercent);
}

void JatkKuormat::entryTyped() {
    // Any keystroke in the row disables Laske and Piste-kuormat; only Kuittaa enables them again.
    laske_->setEnabled(false);
    pistek_->setEnabled(false);
}

void JatkKuormat::entryEdited() { main_.workflow().loadsEdited(); }

void JatkKuormat::stepRow(int delta) {
    main_.workflow().editor().stepDistributedRow(delta);
    showRow();
}

void JatkKuormat::entryLostFocus() { storeTypedBoxes(); }

bool JatkKuormat::storeTypedBoxes() {
    // Nothing typed counts as already stored.
    if (!entry_->anyTyped()) return true;
    const auto typed = entry_->readTyped(main_.messages());
    // A text that does not read as a number keeps every typed box and returns false, so the caller
    // stops; readTyped is given the message sink for the report.
    if (!typed) return false;
    // Typing is forgotten before the edit so that refreshRow, driven by the workflow signal, can
    // show the values as the editor kept them.
    entry_->forgetTyping();
    // The boxes then show what was kept: row 1 at 0, a share out of range as 0.
    inform(main_.workflow().editor().editDistributedRow(LoadRowEntryOf(*typed)));
    return true;
}

bool JatkKuormat::entryPending() const { return entry_->anyTyped(); }

void JatkKuormat::kuittaa() {
    // Enter in a box confirms what the box holds, as leaving it would.
    if (!storeTypedBoxes()) return;
    // Reached only when the store succeeded; a refused number leaves Laske disabled and the row
    // unconfirmed.
    main_.workflow().loadsEdited();
    const EditOutcome outcome = main_.workflow().editor().confirmDistributedRow();
    drawSettledLoads();
    showRow();
    inform(outcome);
    laske_->setEnabled(true);
    pistek_->setEnabled(true);
    // Focus returns to the x box, ready for the next break point.
    RefocusEntry(Text3(1));
}

void JatkKuormat::korjaa() {
    // Korjaa disables Laske until the next Kuittaa, while Piste-kuormat is left as it was.
    laske_->setEnabled(false);
    main_.workflow().loadsEdited();
    const EditOutcome outcome = main_.workflow().editor().correctDistributedRows();
    drawSettledLoads();
    showRow();
    inform(outcome);
    RefocusEntry(Text3(1));
}

void JatkKuormat::chooseDesignCodeLabels() {
    const BeamModel& model = main_.session().model;
    // The stored factor pair decides the method; only Eurocode gives family 2, and either other
    // method gives family 1.
    const DesignCode code = DesignCodeFromFactors(model.gammaG, model.gammaQ);
    codeFamily_ = code == DesignCode::Eurocode ? 2 : 1;
    showDesignCodeLabels(code);
}

void JatkKuormat::showDesignCodeLabels(DesignCode code) {
    switch (code) {
        case DesignCode::PermissibleStress:
            label4_->setText(QStringLiteral("Pysyvän kuorman    kerroin (SALL)="));
            label5_->setText(QStringLiteral("Muuttuvan kuorman  kerroin (SALL)="));
            break;
        case DesignCode::LimitState:
            label4_->setText(QStringLiteral("Pysyvän kuorman    kerroin (RAJA) "));
            label5_->setText(QStringLiteral("Muuttuvan kuorman kerroin  (RAJA)="));
            break;
        default:
            label4_->setText(QStringLiteral("Pysyvän kuorman kerroin  1,15xKfi ="));
            label5_->setText(QStringLiteral("Muuttuvan kuorman kerroin 1,5xKfi ="));
            break;
    }
}

void JatkKuormat::laske() {
    const BeamModel& model = main_.session().model;
    if (!storeTypedBoxes() || !applyFactors(true)) return;
    main_.workflow().editor().holdSecondRowToBeam();
    // codeFamily_ still holds the family set by the last factor choice or label update, so this
    // compares it with the family of the last successful run before chooseDesignCodeLabels
    // recomputes it from the model.
    if (codeFamily_ != lastRunCodeFamily_ && lastRunCodeFamily_ != 0)
        main_.messages().inform(QStringLiteral(
            "Mitoitusnormia vaihdettaessa tarkistithan, että antamasi kuormitus täyttää myös ko. normin kuormien "
            "vähimmäisarvovaatimukset!"));
    chooseDesignCodeLabels();
    main_.ohjeita()->setText(QString());
    // A refused category combination returns before lastRunCodeFamily_ is updated, so the next run
    // still compares with the last run that started.
    if (const auto refusal = CategoryRefusal(model)) {
        main_.messages().inform(FromUtf8(*refusal));
        return;
    }
    lastRunCodeFamily_ = codeFamily_;
    main_.runCalculation(CalculationStart::LoadWindow);
}

void JatkKuormat::pictureMoved(double x) {
    const BeamModel& model = main_.session().model;
    // The raw mouse x is snapped before it is shown; the same snapping is used when the picture is
    // pressed, so the read-out matches the x that a press would place.
    const double at = SnappedLoadPosition(model, x, 0.5);
    text1_->setText(BoxNumber(at));
    text2_->setText(BoxNumber(DistanceFromSupportOnLeft(model, at)));
}

void JatkKuormat::picturePressed(double x) {
    laske_->setEnabled(false);
    main_.workflow().loadsEdited();
    const double at = SnappedLoadPosition(main_.session().model, x, 0.5);
    // The snapped x goes into the x box and the editor places a row there; focus then moves on to
    // the gk box.
    Text3(1)->setText(BoxNumber(at));
    main_.workflow().editor().placeDistributedRow(at);
    RefocusEntry(Text3(2));
}

void JatkKuormat::mousePressEvent(QMouseEvent* event) {
    MdiChild::mousePressEvent(event);
    // Only the window's own background redraws; the pictures have their own clicks.
    if (childAt(event->position().toPoint()) != nullptr) return;
    redrawPictures();
    RefocusEntry(Text3(2));
}

void JatkKuormat::qk1Chosen(int row) {
    // A qk1 choice may produce notes to show, while a qk2 choice produces none here.
    const EditOutcome outcome = main_.workflow().editor().chooseQk1Category(row);
    main_.workflow().loadsEdited();
    inform(outcome);
}

void JatkKuormat::qk2Chosen(int row) {
    main_.workflow().editor().chooseQk2Category(row);
    main_.workflow().loadsEdited();
}

void JatkKuormat::factorTyped() {
    // A factor that reads is taken as it is typed; one that does not is
    // refused when the box is left.
    applyFactors(false);
    main_.workflow().loadsEdited();
}

// Reads the permanent box and then the variable box; the first text that is not a number stops the
// loop. When both read, the editor may still refuse one, and refusedEntry names which box.
bool JatkKuormat::applyFactors(bool tell) {
    std::array<double, 2> factors{};
    const std::array<QComboBox*, 2> boxes{pysoslok_, muuoslok_};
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
        // A negative refusedEntry is treated as the permanent box.
        refused = static_cast<std::size_t>(std::max(outcome.refusedEntry, 0));
    }
    if (refusal) {
        const QString text = boxes[refused]->currentText();
        // A refused text is reported only once: leaving the box again with the same text gives no
        // new message, but focus is still sent back when tell is set.
        if (tell && text != refusedFactor_) {
            refusedFactor_ = text;
            main_.messages().inform(FromUtf8(*refusal));
        }
        if (tell) RefocusRefused(boxes[refused]->lineEdit());
        return false;
    }
    // Success clears the remembered text, so a later refusal of the same text is reported again.
    refusedFactor_.clear();
    return true;
}

void JatkKuormat::factorChosen() {
    main_.workflow().loadsEdited();
    // The load picture takes no presses until the entry row gets focus again.
    kuva1_->setEnabled(false);
    main_.ohjeita()->setText(QString());
    // The design window may not exist; its notes and calculators are reset only when it does.
    mitoitus* design = main_.mitoitusWindow();
    if (design) {
        design->clearTimberNotes();
        design->hideCalculators();
    }
    const QString chosen = pysoslok_->currentText();
    main_.workflow().editor().chooseFactorPair(ToUtf8(chosen));
    // E.g. choosing 1.27 sets the variable box to 1.65 and the family to 2, shows the categories
    // and disables the duration list of the design window, while 1.15 leaves that list as it is.
    for (const FactorPair& pair : kFactorPairs) {
        if (chosen != QString::fromLatin1(pair.permanent)) continue;
        muuoslok_->setEditText(QString::fromLatin1(pair.variable));
        codeFamily_ = pair.codeFamily;
        label4_->setText(QString::fromUtf8(pair.label4));
        label5_->setText(QString::fromUtf8(pair.label5));
        setCategoriesVisible(pair.categories);
        if (design && pair.durationList != DurationList::Keep)
            design->Ailok()->setEnabled(pair.durationList == DurationList::Enable);
        return;
    }
    combo1_->show();
}

void JatkKuormat::setCategoriesVisible(bool visible) {
    combo1_->setVisible(visible);
    combo3_->setVisible(visible);
    label3_->setVisible(visible);
}

void JatkKuormat::showHelp() {
    Ohjeita* help = main_.ohjeita();
    help->setText(loadHelpText());
    help->showInFront();
    if (mitoitus* design = main_.mitoitusWindow()) design->hideCalculators();
}

void JatkKuormat::openPointLoads() {
    // Both pictures are cleared before the point-load window is brought up.
    kuva1_->canvas().clear();
    kuva2_->canvas().clear();
    main_.showLoadWindow(MDIForm1::LoadWindow::Point, 1, true);
}

void JatkKuormat::backToSpans() {
    kuva1_->canvas().clear();
    kuva2_->canvas().clear();
    main_.palkinmitat()->showInFront();
}

void JatkKuormat::showProjectValues() {
    const BeamModel& model = main_.session().model;
    // A category the lists do not know leaves them at their current rows, whereas the constructor
    // falls back to the default rows.
    if (const auto row = FindQk1Category(model.qk1Category)) combo1_->setCurrentIndex(*row);
    if (const auto row = FindQk2Category(model.qk2Category)) combo3_->setCurrentIndex(*row);
    pysoslok_->setEditText(BoxNumber(model.gammaG));
    muuoslok_->setEditText(BoxNumber(model.gammaQ));
    // Drawing settles the row order through the editor and posts its notes, as after any edit.
    drawLoads();
    // The factor boxes read their texts back as an edit would.
    main_.workflow().loadsEdited();
}

}  // namespace rakso8
