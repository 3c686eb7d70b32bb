#include "ui/SpansWindow.h"

#include "model/Geometry.h"
#include "model/InputRules.h"
#include "model/ReportOptions.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/MainWindow.h"
#include "ui/NotesWindow.h"
#include "ui/PictureBox.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/DesignWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rakso8 {

namespace {

constexpr int kStiffnessId = 100;  // memberStiffnessBox(i) reports itself as 100 + i

QString StartupNote() {
    return QStringLiteral(
               "Annettuasi jänteiden mitat millimetreinä, valitse tänne aukeavista valintaikkunoista palkin "
               "alku- ja loppupäälle parhaiten soveltuva kiinnitystapa.") +
           QStringLiteral("\n") +
           QStringLiteral("Kiinnitys voi olla vain joko täysin vapaa tai täysin kiinnitetty.") +
           QStringLiteral("Täysin vapaa kiinnitys on osoitettu ohjelman kaavioissa kolmiolla.") +
           QStringLiteral(
               "Palkin pään kiinnitysasteen vaikutusta voi arvioda myös lisäämällä laskentamalliin "
               "kuormittamaton lisäkenttä.") +
           QStringLiteral(
               "Samanpituisen kentän lisääminen esimerkiksi 1-aukkoisen palkin jatkoksi vastaa 50% kiinnitysta.");
}

float NonZero(float k) { return k == 0.0f ? 1.0f : k; }

/// The number in an entry box, read whole; 0 for a text that is no number,
/// which Valmis has refused before it reads any box.
double BoxEntry(const QLineEdit* box) { return ReadEntryNumber(ToUtf8(box->text())).value_or(0.0); }

}  // namespace

QString SpansWindow::designCaption() {
    return QStringLiteral("                   Palkin jänteet ja päiden kiinnitystapa. Anna jännemitat millimetreinä.");
}

QString SpansWindow::LoadWidthHelp() {
    return QStringLiteral("Jos palkille kohdistuu vain tasaisia kuormia,kannattaa antaa kuormat m2-kuormina ") +
           QStringLiteral("ja vaihdella palkkijakoa vapaasti, esim. 400, 600 jne.") +
           QStringLiteral("Mahdolliset pistekuormat (esim. poikkiseiniltä) tulee  ") +
           QStringLiteral("tällöin muistaa korjata eri palkkijakoja vastaaviksi. ") + QStringLiteral("\n\n") +
           QStringLiteral("Yksittäistä palkkia laskettaessa, johon kohdistuu vaihtelevia kuormituksia,") +
           QStringLiteral("pistekuormia yms. kannattaa palkin kuormitusleveydeksi valita 1000 mm (1 m) ") +
           QStringLiteral("ja antaa kuormitukset todellisin palkin pituusmetrille kohdistuvina ominaiskuormina") +
           QStringLiteral("ja todellisina pistekuormina vaikutuspisteissä.") + QStringLiteral("\n\n") +
           QStringLiteral("Molemmissa tapauksissa muista laskettavaa palkkia kuormittavan sekundäärirakenteen ") +
           QStringLiteral("jatkuvuudesta mahdollisesti aiheutuva lisäys laskennalliseen kuormitusleveyteen tai palkkijakoon!");
}

QString SpansWindow::StiffnessHelp() {
    return QStringLiteral("Moniaukkoisen palkin kentän suhteellista jäykkyyttä muuttamalla voidaan tarkastella sen") +
           QStringLiteral(" vaikutuksia voimasuureisiin. ") + QStringLiteral("\n\n") +
           QStringLiteral(" Palkin vaadittavan koon määrityksessa suhteellisen jäykkyyden oletusarvoja (1) ei tule muuttaa,") +
           QStringLiteral(" koska ohjelma käsittelee palkkia poikkileikkaukseltaan muuttumattomana homogeenisena tasajäyhänä rakenteena.");
}

SpansWindow::SpansWindow(MainWindow& main) : main_(main) {
    setObjectName(QStringLiteral("Palkinmitat"));
    setWindowTitle(designCaption());
    // The schematic holds ten boxes side by side; a small font keeps the
    // window within the main window.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    buildControls();

    // The window's load: the other working windows first, then the defaults.
    main_.loadWorkWindows();
    beamIdBox_->setText(QStringLiteral(" Palkin tunnus: "));
    designerBox_->setText(QStringLiteral(" Palkin mitoittaja: "));
    for (int n = 1; n <= 4; ++n) enableOption(n, false);
    loadWidthBox_->setPlainText(StartupNote());
    calculateButton_->setEnabled(false);
    resetBeamGeometry();
    showReportLanguage();
    unapplied_ = false;
    connect(&main_.workflow(), &Workflow::restored, this, &SpansWindow::showRestoredBeam);
}

SpansWindow::~SpansWindow() {
    // The boxes lose their focus as they go; nothing may reach this window then.
    beamIdBox_->removeEventFilter(this);
    designerBox_->removeEventFilter(this);
    disconnect(beamIdBox_, nullptr, this, nullptr);
    disconnect(designerBox_, nullptr, this, nullptr);
    variantArea_->removeEventFilter(this);
    disconnect(members_, nullptr, this, nullptr);
    for (QLineEdit* box : memberLengthBoxes_) disconnect(box, nullptr, this, nullptr);
    for (QLineEdit* box : memberStiffnessBoxes_) disconnect(box, nullptr, this, nullptr);
}

void SpansWindow::buildControls() {
    spanDiagram_ = new PictureBox(this);
    spanDiagram_->setObjectName(QStringLiteral("JanneKaavio"));
    spanDiagram_->setFixedSize(620, 186);

    members_ = new EntryBoxGroup(this);
    for (int i = 0; i < 10; ++i) {
        auto* box = new QLineEdit(spanDiagram_);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        members_->add(box, i);
        memberLengthBoxes_[static_cast<std::size_t>(i)] = box;
    }
    for (int i = 0; i <= 10; ++i) {
        auto* box = new QLineEdit(spanDiagram_);
        box->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        members_->add(box, kStiffnessId + i);
        memberStiffnessBoxes_[static_cast<std::size_t>(i)] = box;
    }
    // Tab runs along the lengths, then along the stiffnesses, then the load width.
    for (int i = 0; i < 9; ++i) setTabOrder(memberLengthBox(i), memberLengthBox(i + 1));
    setTabOrder(memberLengthBox(9), memberStiffnessBox(0));
    for (int i = 0; i < 10; ++i) setTabOrder(memberStiffnessBox(i), memberStiffnessBox(i + 1));
    connect(members_, &EntryBoxGroup::gotFocus, this, &SpansWindow::memberGotFocus);
    connect(members_, &EntryBoxGroup::keyDown, this, &SpansWindow::memberKeyDown);
    for (QLineEdit* box : memberLengthBoxes_) connect(box, &QLineEdit::textChanged, this, &SpansWindow::memberChanged);
    for (QLineEdit* box : memberStiffnessBoxes_) connect(box, &QLineEdit::textChanged, this, &SpansWindow::memberChanged);

    loadWidthLabel_ = new QLabel(QStringLiteral("Palkkijako (kuormitusleveys) [mm]="), spanDiagram_);
    loadWidthLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont labelFont = loadWidthLabel_->font();
    labelFont.setPointSizeF(7.5);
    loadWidthLabel_->setFont(labelFont);
    connect(spanDiagram_, &PictureBox::resized, this, &SpansWindow::placeEntryBoxes);

    applySpansButton_ = new QPushButton(QStringLiteral(" Kentät ja  kuormitusleveys     &Valmis"), this);
    applySpansButton_->setObjectName(QStringLiteral("JanteetValmis(0)"));
    connect(applySpansButton_, &QPushButton::clicked, this, &SpansWindow::ApplySpans);
    // Enter in any box of the window presses Valmis.
    for (QLineEdit* box : memberLengthBoxes_) connect(box, &QLineEdit::returnPressed, this, [this] { applySpansButton_->click(); });
    for (QLineEdit* box : memberStiffnessBoxes_) connect(box, &QLineEdit::returnPressed, this, [this] { applySpansButton_->click(); });

    variantArea_ = new QWidget(this);
    auto* variants = new QGridLayout(variantArea_);
    variants->setContentsMargins(0, 0, 0, 0);
    variants->setHorizontalSpacing(10);
    variants->setVerticalSpacing(6);
    const char* const pictureNames[] = {"Palkinkuvatod", "Palkinkuvatod2", "Palkinkuvatod3", "Palkinkuvatod4"};
    for (int n = 1; n <= 4; ++n) {
        auto* option = new QRadioButton(variantArea_);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, n] { optionClicked(n); });
        auto* picture = new PictureBox(variantArea_);
        picture->setObjectName(QString::fromLatin1(pictureNames[n - 1]));
        picture->setFixedSize(176, 62);
        // Room between the frame and the drawing for the strokes of the end supports.
        picture->setInset(3);
        picture->canvas().setFont(8, false);
        connect(picture, &PictureBox::mousePressed, this, [this, n] { variantClicked(n); });
        option_[static_cast<std::size_t>(n - 1)] = option;
        variant_[static_cast<std::size_t>(n - 1)] = picture;
        auto* cell = new QHBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(option);
        cell->addWidget(picture);
        variants->addLayout(cell, (n - 1) / 2, (n - 1) % 2);
    }
    loadWidthBox_ = new QPlainTextEdit(variantArea_);
    loadWidthBox_->setObjectName(QStringLiteral("Text4"));
    loadWidthBox_->setReadOnly(true);
    loadWidthBox_->setFocusPolicy(Qt::NoFocus);
    QPalette notePalette = loadWidthBox_->palette();
    notePalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    loadWidthBox_->setPalette(notePalette);
    loadWidthBox_->setFrameStyle(QFrame::NoFrame);
    variantArea_->installEventFilter(this);

    distributedLoadsButton_ = new QPushButton(QStringLiteral("&Jatkuvat kuormat"), this);
    distributedLoadsButton_->setObjectName(QStringLiteral("JatKunappula"));
    pointLoadsButton_ = new QPushButton(QStringLiteral("&Piste- kuormat"), this);
    pointLoadsButton_->setObjectName(QStringLiteral("Pisteknappula"));
    calculateButton_ = new QPushButton(QStringLiteral("&Laske"), this);
    calculateButton_->setObjectName(QStringLiteral("Laskentanappula"));
    newBeamButton_ = new QPushButton(QStringLiteral("&Uusi palkki"), this);
    newBeamButton_->setObjectName(QStringLiteral("Nollausnappula"));
    quitButton_ = new QPushButton(QStringLiteral("L&opeta laskenta"), this);
    quitButton_->setObjectName(QStringLiteral("Lopetus"));
    connect(distributedLoadsButton_, &QPushButton::clicked, this, [this] { openLoadWindow(true); });
    connect(pointLoadsButton_, &QPushButton::clicked, this, [this] { openLoadWindow(false); });
    connect(calculateButton_, &QPushButton::clicked, this, &SpansWindow::calculate);
    connect(newBeamButton_, &QPushButton::clicked, this, &SpansWindow::newBeam);
    connect(quitButton_, &QPushButton::clicked, this, [this] { main_.confirmExit(); });

    beamIdBox_ = new QLineEdit(this);
    beamIdBox_->setObjectName(QStringLiteral("Tunnuslokero"));
    designerBox_ = new QLineEdit(this);
    designerBox_->setObjectName(QStringLiteral("Nimilokero"));
    beamIdBox_->installEventFilter(this);
    designerBox_->installEventFilter(this);
    for (QLineEdit* box : {beamIdBox_, designerBox_})
        connect(box, &QLineEdit::returnPressed, this, [this] { applySpansButton_->click(); });
    englishReportCheck_ = new QCheckBox(this);
    englishReportCheck_->setObjectName(QStringLiteral("Check1"));
    connect(englishReportCheck_, &QCheckBox::clicked, this,
            [this](bool checked) { main_.workflow().editor().setReportLanguage(checked); });
    englishReportLabel_ = new QLineEdit(QStringLiteral("Tulostus englanniksi"), this);
    englishReportLabel_->setObjectName(QStringLiteral("Text3"));
    englishReportLabel_->setReadOnly(true);
    englishReportLabel_->setFrame(false);
    englishReportLabel_->setFocusPolicy(Qt::NoFocus);
    englishReportLabel_->setMinimumWidth(englishReportLabel_->fontMetrics().horizontalAdvance(englishReportLabel_->text()) + 12);
    QPalette captionPalette = englishReportLabel_->palette();
    captionPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    englishReportLabel_->setPalette(captionPalette);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* b : {distributedLoadsButton_, pointLoadsButton_, calculateButton_, newBeamButton_, quitButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(variantArea_);
    middle->addSpacing(8);
    middle->addLayout(buttons, 1);

    auto* identification = new QHBoxLayout;
    identification->addWidget(beamIdBox_, 1);
    identification->addWidget(designerBox_, 1);
    identification->addSpacing(6);
    identification->addWidget(englishReportCheck_);
    identification->addWidget(englishReportLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(spanDiagram_);
    layout->addWidget(applySpansButton_);
    layout->addLayout(middle);
    layout->addLayout(identification);
}

bool SpansWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == variantArea_ && event->type() == QEvent::Resize) {
        loadWidthBox_->setGeometry(variantArea_->rect());
        loadWidthBox_->raise();
    }
    if ((watched == beamIdBox_ || watched == designerBox_) && event->type() == QEvent::FocusOut)
        storeIdentification();
    return MdiChild::eventFilter(watched, event);
}

void SpansWindow::storeIdentification() {
    main_.workflow().editor().setIdentification(ToUtf8(beamIdBox_->text()), ToUtf8(designerBox_->text()));
}

BeamModel SpansWindow::withIdentification(BeamModel model) const {
    return WithIdentification(std::move(model), ToUtf8(beamIdBox_->text()), ToUtf8(designerBox_->text()));
}

void SpansWindow::placeEntryBoxes() {
    const int h = memberLengthBox(0)->sizeHint().height();
    for (int i = 0; i < 10; ++i) {
        memberLengthBox(i)->setGeometry(spanDiagram_->placeAt(50 + 1000.0 * i, -250, 950, h));
        memberStiffnessBox(i)->setGeometry(spanDiagram_->placeAt(50 + 1000.0 * i, -769.2308, 900, h));
    }
    const QRect width = spanDiagram_->placeAt(3050, 650, 950, h);
    memberStiffnessBox(10)->setGeometry(width);
    const int labelLeft = spanDiagram_->contentsRect().left() + 2;
    loadWidthLabel_->setGeometry(labelLeft, width.top(), width.left() - 4 - labelLeft, h);
}

void SpansWindow::resetBeamGeometry() {
    beamIdBox_->setText(FromUtf8(kBeamIdLabel));
    designerBox_->setText(FromUtf8(kDesignerLabel));
    for (int i = 0; i < 10; ++i) {
        memberStiffnessBox(i)->setText(QStringLiteral("1"));
        memberLengthBox(i)->setText(QStringLiteral("0"));
    }
    DrawSpanSchematic(spanDiagram_->canvas());
    refillFactorBoxes();
    placeEntryBoxes();
    for (PictureBox* picture : variant_) picture->canvas().setFont(8, false);
}

void SpansWindow::refillFactorBoxes() {
    const BeamModel& model = main_.session().model;
    memberStiffnessBox(10)->setText(BoxNumber(model.loadWidth));
    for (int i = 1; i <= 8; ++i)
        memberStiffnessBox(i)->setText(BoxNumber(NonZero(model.memberStiffness[static_cast<std::size_t>(i)])));
    memberStiffnessBox(0)->setText(BoxNumber(NonZero(model.memberStiffness[kLeftCantilever])));
    memberStiffnessBox(9)->setText(BoxNumber(NonZero(model.memberStiffness[kRightCantilever])));
}

void SpansWindow::drawBeamScheme(PictureBox* picture, double x0, double length, double scale,
                                 int supportCount, const SupportArray& supportPositions, EndFixity fixity) {
    DrawBeamScheme(picture->canvas(), x0, length, scale, supportCount, supportPositions, fixity);
    refillFactorBoxes();
}

void SpansWindow::clearVariants() {
    for (PictureBox* picture : variant_) picture->canvas().clear();
}

bool SpansWindow::applyPendingEdits() { return !unapplied_ || ApplySpans(); }

QLineEdit* SpansWindow::entryBox(int entry) const {
    if (entry < SpanEntries::kStiffnessEntry) return memberLengthBox(entry);
    return memberStiffnessBox(entry - SpanEntries::kStiffnessEntry);
}

void SpansWindow::refuseBox(QLineEdit* box, const std::string& refusal) {
    main_.messages().inform(FromUtf8(refusal));
    // The text stays for the user to correct, selected so that typing replaces it.
    box->setFocus();
    box->selectAll();
}

std::optional<SpanEntries> SpansWindow::readBoxes() {
    SpanEntries entries;
    for (int entry = 0; entry <= SpanEntries::kLoadWidthEntry; ++entry) {
        QLineEdit* box = entryBox(entry);
        const std::string text = ToUtf8(box->text());
        const std::optional<double> value = ReadEntryNumber(text);
        if (!value) {
            refuseBox(box, NotANumberMessage(text));
            return std::nullopt;
        }
        if (entry < SpanEntries::kStiffnessEntry)
            entries.lengths[static_cast<std::size_t>(entry)] = *value;
        else if (entry < SpanEntries::kLoadWidthEntry)
            entries.stiffness[static_cast<std::size_t>(entry - SpanEntries::kStiffnessEntry)] = *value;
        else
            entries.loadWidth = *value;
    }
    return entries;
}

bool SpansWindow::ApplySpans() {
    const BeamModel& model = main_.session().model;
    // Rewriting the boxes and choosing a fixity are part of this one step.
    const Workflow::Hold hold(main_.workflow());
    // Every box passes the input rules before anything changes, so that a
    // refused box leaves the beam as the last Valmis left it.
    const std::optional<SpanEntries> entries = readBoxes();
    if (!entries) return false;
    const EditOutcome outcome = main_.workflow().editor().applySpans(*entries);
    if (outcome.refused()) {
        refuseBox(entryBox(outcome.refusedEntry), *outcome.refusal);
        return false;
    }

    for (int i = 0; i < 10; ++i)
        if (BoxEntry(memberStiffnessBox(i)) == 0) memberStiffnessBox(i)->setText(QStringLiteral("1"));

    loadWidthBox_->hide();
    for (int n = 1; n <= 4; ++n) enableOption(n, true);
    distributedLoadsButton_->setEnabled(true);
    pointLoadsButton_->setEnabled(true);
    calculateButton_->setEnabled(true);

    bool drawStartFixed = model.startFixed != 0;
    bool drawEndFixed = model.endFixed != 0;
    for (const std::string& note : outcome.notes) main_.messages().inform(FromUtf8(note));

    memberLengthBox(0)->setText(BoxNumber(model.leftCantilever));
    memberLengthBox(9)->setText(BoxNumber(model.rightCantilever));
    if (model.leftCantilever != 0) drawStartFixed = false;
    if (model.rightCantilever != 0) drawEndFixed = false;
    // The spans moved left over the empty boxes; their stiffness goes with them.
    for (int i = 1; i <= kMaxSpans; ++i) {
        const auto k = static_cast<std::size_t>(i);
        memberLengthBox(i)->setText(BoxNumber(model.memberLengths[k]));
        memberStiffnessBox(i)->setText(BoxNumber(NonZero(model.memberStiffness[k])));
    }

    if (model.totalLength <= 0) {
        main_.workflow().spansApplied();
        return false;
    }
    // The factor and load-width boxes show what was read before the beam
    // counts as applied; rewriting them after that would count as an edit
    // and close the load windows again.
    refillFactorBoxes();
    main_.workflow().spansApplied();

    showVariants(drawStartFixed, drawEndFixed);
    unapplied_ = false;
    return true;
}

void SpansWindow::showVariants(bool drawStartFixed, bool drawEndFixed, bool choose) {
    const BeamModel& model = main_.session().model;
    clearVariants();
    if (choose && !drawStartFixed && !drawEndFixed) selectOption(1);

    const double L = model.totalLength;
    const double x0 = model.beamStart;
    const int count = model.supportCount;
    const SupportArray& x = model.supportPositions;
    const bool left = model.leftCantilever > 0;
    const bool right = model.rightCantilever > 0;
    if (count > 1) {
        drawBeamScheme(fixityPicture(1), x0, L, 1000, count, x, {false, false});
        if (!left) drawBeamScheme(fixityPicture(2), x0, L, 1000, count, x, {true, false});
        if (!right) drawBeamScheme(fixityPicture(3), x0, L, 1000, count, x, {false, true});
        if (!left && !right) drawBeamScheme(fixityPicture(4), x0, L, 1000, count, x, {true, true});
        if (left) {
            deselectOption(2);
            deselectOption(4);
            enableOption(2, false);
            enableOption(4, false);
        }
        if (right) {
            deselectOption(3);
            deselectOption(4);
            enableOption(3, false);
            enableOption(4, false);
        }
    } else {
        // A pure cantilever: the one support is built in where the beam has no overhang.
        int forced = 1;
        if (left && !right) {
            drawBeamScheme(fixityPicture(3), x0, L, 1000, count, x, {false, true});
            forced = 3;
        } else if (right && !left) {
            drawBeamScheme(fixityPicture(2), x0, L, 1000, count, x, {true, false});
            forced = 4;
        } else {
            drawBeamScheme(fixityPicture(1), x0, L, 1000, count, x, {false, false});
        }
        for (int n = 1; n <= 4; ++n) deselectOption(n);
        if (choose)
            selectOption(forced);
        else
            checkOption(forced);
        for (int n = 1; n <= 4; ++n) enableOption(n, n == forced);
    }

    if (!anyOptionEnabledAndSelected()) {
        calculateButton_->setEnabled(false);
        pointLoadsButton_->setEnabled(false);
        distributedLoadsButton_->setEnabled(false);
    }
}

bool SpansWindow::anyOptionEnabledAndSelected() const {
    for (const QRadioButton* option : option_)
        if (OwnEnabled(option) && option->isChecked()) return true;
    return false;
}

void SpansWindow::selectOption(int n) {
    for (int m = 1; m <= 4; ++m) fixityOption(m)->setChecked(m == n);
    optionClicked(n);
}

void SpansWindow::deselectOption(int n) { fixityOption(n)->setChecked(false); }

void SpansWindow::checkOption(int n) {
    for (int m = 1; m <= 4; ++m) fixityOption(m)->setChecked(m == n);
}

void SpansWindow::enableOption(int n, bool enabled) {
    // A picture shows whether its variant can be chosen.
    fixityOption(n)->setEnabled(enabled);
    fixityPicture(n)->setEnabled(enabled);
}

void SpansWindow::optionClicked(int n) {
    // The buttons are one exclusive group: a click always selects.
    checkOption(n);
    main_.workflow().editor().chooseFixity(n == 2 || n == 4, n == 3 || n == 4);
}

void SpansWindow::variantClicked(int n) {
    // A picture is a larger target for its option button.
    fixityOption(n)->click();
}

void SpansWindow::memberGotFocus(int id) {
    distributedLoadsButton_->setEnabled(false);
    pointLoadsButton_->setEnabled(false);
    calculateButton_->setEnabled(false);
    // Tabbing on proposes the previous length for an empty box; a text that
    // is no number is no empty box and stays for the user to correct.
    if (id >= 2 && id <= 9 && ReadEntryNumber(ToUtf8(memberLengthBox(id)->text())) == 0.0)
        memberLengthBox(id)->setText(memberLengthBox(id - 1)->text());
}

void SpansWindow::memberKeyDown(int id, int key) {
    if (key != Qt::Key_F1 || id < kStiffnessId) return;
    NotesWindow* help = main_.notesWindow();
    help->setText(id == kStiffnessId + 10 ? LoadWidthHelp() : StiffnessHelp());
    help->showInFront();
}

void SpansWindow::memberChanged() {
    if (showingModel_) return;
    unapplied_ = true;
    main_.workflow().geometryEdited();
}

void SpansWindow::newBeam() {
    if (main_.messages().askOkCancel(QStringLiteral("Nollaataan palkin geometria? "), QStringLiteral("NOLLAUS"))) {
        // An unsaved beam is offered for saving first; "Peruuta" keeps it all.
        if (main_.mayDiscardBeam([this] { resetBeam(); })) resetBeam();
        return;
    }
    resetStiffnessAndFixity();
}

void SpansWindow::resetBeam() {
    startNewBeam();
    resetStiffnessAndFixity();
}

void SpansWindow::resetStiffnessAndFixity() {
    main_.workflow().editor().resetStiffnessAndFixity();
    clearVariants();
    for (int n = 1; n <= 4; ++n) deselectOption(n);
}

void SpansWindow::startNewBeam() {
    // The beam behind the boxes goes with them: nothing of the old beam can
    // be saved, calculated or printed any more. Emptying the boxes is part
    // of this one step.
    const Workflow::Hold hold(main_.workflow());
    resetBeamGeometry();
    main_.workflow().editor().startNewBeam();
    unapplied_ = false;
    main_.setCurrentFile(QString());
    calculateButton_->setEnabled(false);
    for (int n = 1; n <= 4; ++n) enableOption(n, false);
    loadWidthBox_->show();
    // The windows of the old results go out of sight; the stage disables them.
    main_.diagramsWindow()->hideWindow();
    main_.designWindow()->hideWindow();
}

void SpansWindow::calculate() {
    const Session& session = main_.session();
    if (session.model.totalLength > 0) main_.runCalculation();
}

void SpansWindow::openLoadWindow(bool distributed) {
    const Session& session = main_.session();
    if (session.model.totalLength <= 0) {
        main_.messages().inform(QStringLiteral("Anna palkin mitat"));
        return;
    }
    if (distributed)
        main_.showLoadWindow(MainWindow::LoadWindow::Distributed, 2, true);
    else
        main_.showLoadWindow(MainWindow::LoadWindow::Point, 1, true);
}

void SpansWindow::showFileInCaption(const QString& path) {
    setWindowTitle(path.isEmpty() ? designCaption() : designCaption() + QStringLiteral(" [") + path + QStringLiteral("]"));
}

void SpansWindow::showProject(const QString& path) {
    const BeamModel& model = main_.session().model;
    showFileInCaption(path);
    moveWindow(0, 0);
    showInFront();
    beamIdBox_->setText(FromUtf8(model.beamId));
    designerBox_->setText(FromUtf8(model.designerName));
    showMembers();
    showReportLanguage();
    // Show the end fixity the file holds, so that Valmis keeps it.
    selectOption(FixityOption(model));
}

void SpansWindow::showMembers() {
    const BeamModel& model = main_.session().model;
    for (int i = 1; i <= kMaxSpans; ++i) memberLengthBox(i)->setText(BoxNumber(model.memberLengths[static_cast<std::size_t>(i)]));
    memberLengthBox(0)->setText(BoxNumber(model.leftCantilever));
    memberLengthBox(9)->setText(BoxNumber(model.rightCantilever));
    refillFactorBoxes();
}

int SpansWindow::FixityOption(const BeamModel& model) {
    return 1 + (model.startFixed ? 1 : 0) + (model.endFixed ? 2 : 0);
}

void SpansWindow::showReportLanguage() {
    englishReportCheck_->setChecked(main_.session().model.reportLanguage == ReportLanguage::English);
}

void SpansWindow::showRestoredBeam(Changes changes) {
    if (changes.has(Change::Identification)) {
        const BeamModel& model = main_.session().model;
        beamIdBox_->setText(FromUtf8(model.beamId));
        designerBox_->setText(FromUtf8(model.designerName));
        showReportLanguage();
    }
    if (changes.has(Change::Geometry) || changes.has(Change::Fixity)) showBeam();
}

void SpansWindow::showBeam() {
    const BeamModel& model = main_.session().model;
    // Showing the beam is no edit of it.
    showingModel_ = true;
    showMembers();
    showingModel_ = false;
    unapplied_ = false;
    clearVariants();
    for (int n = 1; n <= 4; ++n) deselectOption(n);
    if (model.totalLength <= 0) {
        for (int n = 1; n <= 4; ++n) enableOption(n, false);
        for (QPushButton* button : {distributedLoadsButton_, pointLoadsButton_, calculateButton_}) button->setEnabled(false);
        loadWidthBox_->show();
        return;
    }
    loadWidthBox_->hide();
    for (int n = 1; n <= 4; ++n) enableOption(n, true);
    for (QPushButton* button : {distributedLoadsButton_, pointLoadsButton_, calculateButton_}) button->setEnabled(true);
    checkOption(FixityOption(model));
    showVariants(model.startFixed != 0, model.endFixed != 0, false);
}

}  // namespace rakso8
