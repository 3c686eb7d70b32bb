#include "ui/DesignWindow.h"

#include "design/DesignChoices.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "design/steel/LateralTorsionalBuckling.h"
#include "design/timber/LateralBuckling.h"
#include "drawing/SectionSketches.h"
#include "model/InputRules.h"
#include "ui/MainWindow.h"
#include "ui/NotesWindow.h"
#include "ui/TimberNotesWindow.h"
#include "ui/PictureBox.h"
#include "ui/DiagramsWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace rakso8 {

namespace {

const QStringList kOldDurations{QStringLiteral("Aikaluokka A (pitkäaik)"), QStringLiteral("Aikaluokka B (lyhytaik)"),
                                QStringLiteral("Aikaluokka C (hetkell) ")};
const QStringList kEurocodeDurations{
    QStringLiteral("Qk1_Aikaluokka pitkäaikainen"), QStringLiteral("Qk1_Aikaluokka keskipitkä"),
    QStringLiteral("Qk1_Aikaluokka lyhytaikainen"), QStringLiteral("Qk1_Aikaluokka hetkellinen")};
const QStringList kSteelGrades{QStringLiteral("Luj luokka S235 fy 235"), QStringLiteral("Luj luokka S275 fy 275"),
                               QStringLiteral("Luj luokka S355 fy 355")};
const QStringList kOldMoisture{QStringLiteral("Kost luokka 1 (Sisäkuiva)"), QStringLiteral("Kost luokka 2 (Ulkokuiva)"),
                               QStringLiteral("Kost luokka 3 (Kostea)"), QStringLiteral("Kost luokka 4 (Märkä)")};
const QStringList kServiceClasses{QStringLiteral("Käyttöluokka 1 (Sisäkuiva)"),
                                  QStringLiteral("Käyttöluokka 2 (Ulkokuiva)"),
                                  QStringLiteral("Käyttöluokka 3 (Kostea)")};
const QStringList kKcr{QStringLiteral("kcr=0.67"), QStringLiteral("kcr=1.00")};
const QStringList kFloorGluing{QStringLiteral("Ei levyn liimausta palkistoon"),
                               QStringLiteral("Työmaalla liimattu T-poikkil."),
                               QStringLiteral("Tehdasliimattu T-poikkil.    ")};
const QStringList kDeflectionDivisors{"100", "150", "200", "250", "300", "350", "400", "500", "1000"};
const QString kEurocodeDurationsChosen = QStringLiteral("Aikaluokat jo valittu");
const QString kEurocodeDurationsRestored = QStringLiteral(" Aikaluokkat ja valittu!");

constexpr QColor kGreen{0, 255, 0};
constexpr QColor kRed{255, 0, 0};

QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& t : texts) list << FromUtf8(t);
    return list;
}

/// The number in a size box, read whole: "?" and an empty box are 0, which
/// lets the program choose; nothing for a text that is no number.
std::optional<double> SizeOf(const QString& text) {
    const std::string typed = ToUtf8(text);
    if (LeavesSizeToProgram(typed)) return 0.0;
    return ReadEntryNumber(typed);
}

/// Reads the text of a size box into `size`; the refusal when it is no number.
Refusal ReadSize(const QString& text, std::optional<TypedNumber>& size) {
    const std::optional<double> value = SizeOf(text);
    if (!value) return NotANumberMessage(ToUtf8(text));
    size = TypedNumber{*value, ToUtf8(text)};
    return std::nullopt;
}

/// Takes the deflection limit L/n typed into `text` when it is a number
/// within the offered range; else the refusal.
Refusal ReadDeflectionDivisor(DesignSelection& selection, const QString& text) {
    const std::string typed = ToUtf8(text);
    const std::optional<double> value = ReadEntryNumber(typed);
    if (!value) return NotANumberMessage(typed);
    return ChooseDeflectionDivisor(selection, {*value, typed});
}

/// A refusal of the design choices as a window shows it: without the
/// command line's option name in front.
QString WindowRefusal(const std::string& refusal) {
    QString text = FromUtf8(refusal);
    if (text.startsWith(QStringLiteral("--"))) text = text.mid(text.indexOf(' ') + 1);
    return text;
}

/// What a list's frame, arrow and inner margins take of its width (pixels).
int ListChrome(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // The text keeps two pixels from either side of its field.
    return list->width() - field.width() + 4;
}

/// The width (pixels) at which `list` shows the widest of `texts` whole,
/// and never less than it has.
int WidthFor(const QComboBox* list, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
    return std::max(list->width(), widest + ListChrome(list) + 2);
}

QStringList AllFamilyEntries() {
    QStringList entries;
    for (int code = 0; code < kFamilyCount; ++code) {
        const SectionFamilyInfo family = *FamilyByCode(code);
        entries << QString::fromUtf8(family.eurocodeEntry) << QString::fromUtf8(family.oldEntry);
    }
    return entries;
}

QStringList AllSizeEntries(bool widths) {
    QStringList entries;
    for (const SizeListKind kind :
         {SizeListKind::Sawn, SizeListKind::Glulam, SizeListKind::Kerto, SizeListKind::Log, SizeListKind::Rspu,
          SizeListKind::Rnpu, SizeListKind::Rppu, SizeListKind::Ipe, SizeListKind::Inp, SizeListKind::He,
          SizeListKind::Unp, SizeListKind::EqualAngle, SizeListKind::UnequalAngle})
        entries << Texts(widths ? SizeCatalogue(kind).widths : SizeCatalogue(kind).heights);
    return entries;
}

void Paint(QWidget* strip, const QColor& colour) {
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, colour);
    strip->setPalette(palette);
}

/// The strip as before any design: the window's own background, no verdict.
void Unpaint(QWidget* strip) { strip->setPalette(QPalette()); }

}  // namespace

QString DesignWindow::designCaption() {
    return QStringLiteral("           Palkin poikkileikkauksen mitoitustarkasteluja.");
}

DesignWindow::DesignWindow(MainWindow& main) : main_(main) {
    setObjectName(QStringLiteral("mitoitus"));
    setWindowTitle(designCaption());
    buildControls();
    buildSketches();
    layOut();
    connect(&main_.workflow(), &Workflow::changed, this, &DesignWindow::showStage);
    connect(&main_.workflow(), &Workflow::restored, this, &DesignWindow::showRestoredChoices);
    showStage(main_.workflow().stage());
}

DesignWindow::~DesignWindow() { delete timberNotesWindow_; }

QComboBox* DesignWindow::addCombo(const char* name, int left, int top, int width, bool editable) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    if (editable) {
        // What is typed is what is read: a list that completed "50" into
        // its entry "500", or added every typed text to itself, would put
        // another number in the box than the user typed.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    combo->setGeometry(Twips(left), Twips(top), Twips(width), Twips(315));
    combo->setMaxVisibleItems(20);
    combo->installEventFilter(this);
    return combo;
}

void DesignWindow::buildControls() {
    palkkivalinta_ = addCombo("Palkkivalinta", 120, 120, 2700, false);
    taipsel_ = new QLineEdit(QStringLiteral("Kokonaistaipuma sall L/"), this);
    taipsel_->setObjectName(QStringLiteral("Taipsel"));
    taipsel_->setReadOnly(true);
    taipsel_->setGeometry(Twips(120), Twips(480), Twips(2700), Twips(315));
    taipsel_->installEventFilter(this);
    taiplok_ = addCombo("Taiplok", 2880, 480, 1080, true);
    taiplok_->lineEdit()->installEventFilter(this);
    ailok_ = addCombo("Ailok", 120, 840, 2700, false);
    koslok_ = addCombo("Koslok", 120, 1200, 2700, false);
    kcrlok_ = addCombo("kcrlok", 2880, 1200, 1180, true);
    kcrlok_->setToolTip(QStringLiteral("Leikkausmitoituksessa sahatavaralla  kerroin kcr=0.67  jos rakenne kuivissa "
                                       "sisätiloissa (käyttöluokka 1). RIL 205-1-2017  kohta 6.1.7"));
    beelok_ = addCombo("Beelok", 4080, 1200, 800, true);
    lattialok_ = addCombo("lattialok", 4920, 1200, 2400, false);
    hoolok_ = addCombo("hoolok", 4920, 120, 900, true);
    text1_2_ = new QLineEdit(this);
    text1_2_->setObjectName(QStringLiteral("Text1_2"));
    text1_2_->setGeometry(Twips(4920), Twips(480), Twips(900), Twips(315));
    text2_ = new QLabel(QStringLiteral("t="), this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(Twips(4920), Twips(840), Twips(330), Twips(315));
    teelok_ = new QLineEdit(this);
    teelok_->setObjectName(QStringLiteral("Teelok"));
    teelok_->setGeometry(Twips(5280), Twips(840), Twips(540), Twips(315));
    boxes_ = new EntryBoxGroup(this);
    boxes_->add(text1_2_, 0);
    boxes_->add(teelok_, 1);
    connect(boxes_, &EntryBoxGroup::lostFocus, this, [this](int id) {
        if (id == 1) wallThicknessLeft();
    });

    const auto button = [this](const QString& text, const char* name, int left, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(Twips(left), Twips(top), Twips(1275), Twips(400));
        return b;
    };
    laskentanappula_ = button(QStringLiteral("&LASKE"), "Laskentanappula", 6000, 120);
    tulostusnappula_ = button(QStringLiteral("&Tulosta"), "Tulostusnappula", 7440, 120);
    command3_ = button(QStringLiteral("Lisätietoa "), "Command3", 6000, 600);
    command1_ = button(QStringLiteral("T&akaisin "), "Command1", 7440, 600);
    command2_ = button(QStringLiteral("L&opeta "), "Command2", 7440, 1080);
    laskentanappula_->setDefault(true);

    tulruutu_ = new QPlainTextEdit(this);
    tulruutu_->setObjectName(QStringLiteral("Tulruutu"));
    tulruutu_->setReadOnly(true);
    tulruutu_->setLineWrapMode(QPlainTextEdit::NoWrap);
    tulruutu_->setGeometry(Twips(240), Twips(1680), Twips(8655), Twips(4455));
    QFont mono = tulruutu_->font();
    mono.setPointSizeF(8.5);
    tulruutu_->setFont(mono);
    lujuusvaroitus_ = new QWidget(this);
    lujuusvaroitus_->setObjectName(QStringLiteral("Lujuusvaroitus"));
    lujuusvaroitus_->setGeometry(Twips(120), Twips(1680), Twips(105), Twips(1680));
    taipumavaroitus_ = new QWidget(this);
    taipumavaroitus_->setObjectName(QStringLiteral("Taipumavaroitus"));
    taipumavaroitus_->setGeometry(Twips(120), Twips(3360), Twips(105), Twips(1680));
    for (QWidget* strip : {lujuusvaroitus_, taipumavaroitus_}) strip->setAutoFillBackground(true);

    connect(palkkivalinta_, &QComboBox::activated, this, [this] { SelectFamily(); });
    connect(ailok_, &QComboBox::textActivated, this, &DesignWindow::durationOrGradeChosen);
    connect(koslok_, &QComboBox::textActivated, this, &DesignWindow::serviceClassChosen);
    connect(kcrlok_, &QComboBox::textActivated, this, &DesignWindow::shearFactorChosen);
    connect(lattialok_, &QComboBox::activated, this,
            [this](int index) { main_.workflow().editor().chooseFloorGluing(index); });
    connect(taiplok_, &QComboBox::editTextChanged, this, &DesignWindow::deflectionLimitTyped);
    connect(laskentanappula_, &QPushButton::clicked, this, &DesignWindow::RunDesign);
    connect(tulostusnappula_, &QPushButton::clicked, this, &DesignWindow::PrintDesignReport);
    connect(command3_, &QPushButton::clicked, this, &DesignWindow::ShowExtraInformation);
    connect(command2_, &QPushButton::clicked, &main_, &MainWindow::confirmExit);
    connect(command1_, &QPushButton::clicked, this, [this] {
        if (DiagramsWindow* diagrams = main_.diagramsWindow()) {
            diagrams->setWindowEnabled(true);
            diagrams->showInFront();
        }
    });
}

void DesignWindow::buildSketches() {
    for (int n = 1; n <= kSectionSketchCount; ++n) {
        auto* picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("Picture%1").arg(n));
        picture->setGeometry(Twips(4080), Twips(120), Twips(615), Twips(1200));
        DrawSectionSketch(picture->canvas(), n);
        picture->hide();
        pictures_[static_cast<std::size_t>(n - 1)] = picture;
    }
    text3_ = new QLabel(QStringLiteral("Voit antaa\nmyös:\n2x170\n3x170 jne.\njne.\n"), this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(Twips(4800), Twips(120), Twips(975), Twips(975));
    text3_->setAutoFillBackground(true);
    text3_->hide();
}

void DesignWindow::layOut() {
    // Columns left to right; a wider column moves every control right of it.
    const int column1 = std::max({WidthFor(palkkivalinta_, AllFamilyEntries()),
                                  WidthFor(ailok_, kOldDurations + kEurocodeDurations + kSteelGrades +
                                                       QStringList{kEurocodeDurationsChosen, kEurocodeDurationsRestored}),
                                  WidthFor(koslok_, kOldMoisture + kServiceClasses),
                                  taipsel_->fontMetrics().horizontalAdvance(taipsel_->text()) + 12});
    const int grow1 = column1 - palkkivalinta_->width();
    const int grow2 = std::max(WidthFor(kcrlok_, kKcr) - kcrlok_->width(),
                               WidthFor(taiplok_, kDeflectionDivisors) - taiplok_->width());
    // Round logs are typed as "N x D": ten logs of the largest diameter.
    const int grow3 = WidthFor(beelok_, AllSizeEntries(true) << QStringLiteral("10x230")) - beelok_->width();
    const int grow4 = std::max(WidthFor(lattialok_, kFloorGluing) - lattialok_->width(),
                               WidthFor(hoolok_, AllSizeEntries(false)) - hoolok_->width());
    const auto shiftOf = [&](int left) {
        int shift = 0;
        if (left >= Twips(2880)) shift += grow1;
        if (left >= Twips(4080)) shift += grow2;
        if (left >= Twips(4920)) shift += grow3;
        if (left >= Twips(6000)) shift += grow4;
        return shift;
    };
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->move(control->x() + shiftOf(control->x()), control->y());
    for (QWidget* box : std::initializer_list<QWidget*>{palkkivalinta_, taipsel_, ailok_, koslok_})
        box->resize(column1, box->height());
    for (QWidget* box : std::initializer_list<QWidget*>{kcrlok_, taiplok_, beelok_, lattialok_, hoolok_, text1_2_}) {
        const int grow = box == beelok_ ? grow3 : box == lattialok_ || box == hoolok_ || box == text1_2_ ? grow4 : grow2;
        box->resize(box->width() + grow, box->height());
    }
    // The wall box sits under the height box and ends with it.
    teelok_->resize(hoolok_->geometry().right() + 1 - teelok_->x(), teelok_->height());
    // The sketch stands above the width box and ends where the box begins.
    sketchBottom_ = beelok_->y() - 2;
    int right = 0;
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        right = std::max(right, control->geometry().right());
    tulruutu_->resize(std::max(tulruutu_->width(), right + 1 - tulruutu_->x()), tulruutu_->height());
    setMinimumSize(windowWidth(), Twips(6400));
}

int DesignWindow::windowWidth() const {
    return std::max(Twips(9000), tulruutu_->geometry().right() + 1 + Twips(105));
}

void DesignWindow::fitReport() {
    // The report's columns are laid out for a wide page: the box takes the
    // widest line and the window the box, so no line hides behind the edge.
    const QFontMetrics metrics = tulruutu_->fontMetrics();
    int widest = 0;
    const int tabStop = static_cast<int>(std::ceil(tulruutu_->tabStopDistance()));
    for (const QString& line : tulruutu_->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, line, tabStop).width());
    const int chrome = tulruutu_->width() - tulruutu_->viewport()->width();
    const int margins = 2 * static_cast<int>(std::ceil(tulruutu_->document()->documentMargin())) + 4;
    const int needed = widest + margins + chrome + tulruutu_->verticalScrollBar()->sizeHint().width();
    if (needed <= tulruutu_->width()) return;
    tulruutu_->resize(needed, tulruutu_->height());
    setMinimumWidth(windowWidth());
    if (width() >= windowWidth()) return;
    if (QMdiSubWindow* f = frame())
        f->resize(f->width() - width() + windowWidth(), f->height());
    else
        resize(windowWidth(), height());
}

void DesignWindow::showStage(Workflow::Stage stage) {
    // Opening the window from the diagrams is what enables it.
    if (!ResultsOpen(stage)) setWindowEnabled(false);
    if (loaded_) showReport();
}

void DesignWindow::setKcrText(const QString& text) {
    kcrlok_->setEditText(text);
    showKcrFromStart();
}

// The box is narrow: shown from its end, "kcr=1.00" would lose its "k".
void DesignWindow::showKcrOf(float kcr) { setKcrText(kKcr[KcrIndexOf(kcr)]); }

void DesignWindow::showKcrFromStart() { kcrlok_->lineEdit()->setCursorPosition(0); }

QString DesignWindow::kcrText() const { return kcrlok_->currentText(); }

bool DesignWindow::openFromDiagrams() {
    if (NothingToDesign(main_.session().results)) {
        main_.messages().inform(FromUtf8(kNothingToDesign));
        return false;
    }
    if (!loaded_) {
        LoadDesignWindow();
        // The report is shown again whenever the window becomes the active one.
        if (frame()) connect(frame(), &QMdiSubWindow::aboutToActivate, this, &DesignWindow::showReport);
    }
    RefillDesignLists();
    if (frame()) frame()->resize(windowWidth() + frame()->width() - width(), frame()->height());
    setWindowEnabled(true);
    showInFront();
    return true;
}

// --- Loading and refilling -------------------------------------------------

void DesignWindow::fillFamilies() {
    const bool eurocode = main_.session().model.isEurocode();
    palkkivalinta_->clear();
    for (int code = 0; code < kFamilyCount; ++code) {
        const SectionFamilyInfo family = *FamilyByCode(code);
        palkkivalinta_->addItem(QString::fromUtf8(eurocode ? family.eurocodeEntry : family.oldEntry));
    }
    palkkivalinta_->setCurrentIndex(main_.session().design.selection.family);
}

void DesignWindow::fillOldDurations() {
    ailok_->clear();
    ailok_->addItems(kOldDurations);
    ailok_->setCurrentIndex(main_.session().design.selection.oldDurationIndex);
    durationOrGradeChosen(ailok_->currentText());
}

void DesignWindow::fillServiceClasses() {
    const DesignSelection& sel = main_.session().design.selection;
    const bool eurocode = main_.session().model.isEurocode();
    koslok_->clear();
    koslok_->addItems(eurocode ? kServiceClasses : kOldMoisture);
    koslok_->setCurrentIndex(eurocode ? sel.ecServiceIndex : sel.oldMoistureIndex);
    serviceClassChosen(koslok_->currentText());
}

void DesignWindow::LoadDesignWindow() {
    loaded_ = true;
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.selection;
    const bool eurocode = s.model.isEurocode();
    // The lists show a class or a duration that was out of range as the one put right.
    const bool classPutRight = sel.serviceClass < 1 || sel.serviceClass > 4;
    const bool durationPutRight = !eurocode && sel.oldDuration == OldDurationClass::None;
    main_.workflow().editor().startDesignChoices(eurocode);
    moveWindowLeft(Twips(300));
    text2_->hide();
    teelok_->hide();
    lattialok_->hide();
    if (eurocode) kcrlok_->addItems(kKcr);
    lattialok_->addItems(kFloorGluing);
    lattialok_->setCurrentIndex(0);
    fillFamilies();
    gradeListKind_ = QStringLiteral("puu");
    if (eurocode) {
        ailok_->addItems(kEurocodeDurations);
        ailok_->setCurrentIndex(sel.referenceDurationIndex);
        durationOrGradeChosen(ailok_->currentText());
    } else {
        fillOldDurations();
    }
    fillServiceClasses();
    taiplok_->addItems(kDeflectionDivisors);
    if (classPutRight) koslok_->setCurrentIndex(1);
    if (durationPutRight) ailok_->setCurrentIndex(1);
    text1_2_->clear();
    LoadSizeLists(SizeListKind::Sawn);
    taiplok_->setEditText(QStringLiteral("300"));
    SelectFamily();
}

void DesignWindow::showRestoredChoices(Changes changes) {
    if (!loaded_ || !changes.has(Change::DesignChoices)) return;
    const DesignSelection& sel = main_.session().design.selection;
    RefillDesignLists();
    SelectFamily();
    lattialok_->setCurrentIndex(sel.floorGluing);
    taiplok_->setEditText(BoxNumber(sel.deflectionDivisor));
}

void DesignWindow::RefillDesignLists() {
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.selection;
    const bool eurocode = s.model.isEurocode();
    kcrlok_->setEnabled(true);
    if (!eurocode) {
        kcrlok_->hide();
    } else if (sel.family >= 0 && sel.family <= 5) {
        kcrlok_->clear();
        kcrlok_->addItems(kKcr);
        kcrlok_->setCurrentIndex(sel.kcrIndex);
        showKcrFromStart();
        kcrlok_->show();
    } else {
        kcrlok_->hide();
    }
    fillFamilies();
    if (eurocode) {
        ailok_->clear();
        ailok_->addItem(kEurocodeDurationsChosen);
    } else {
        fillOldDurations();
    }
    fillServiceClasses();
    if (gradeListKind_ == QStringLiteral("ter")) {
        ailok_->clear();
        ailok_->addItems(kSteelGrades);
        ailok_->setCurrentIndex(sel.steelGradeIndex);
        durationOrGradeChosen(ailok_->currentText());
    }
    showReport();
}

// --- Families and size lists -------------------------------------------------

void DesignWindow::timberDurationRestore() {
    if (gradeListKind_ != QStringLiteral("ter")) return;
    ailok_->clear();
    if (main_.session().model.isEurocode())
        ailok_->addItem(kEurocodeDurationsRestored);
    else
        fillOldDurations();
    gradeListKind_ = QStringLiteral("puu");
}

void DesignWindow::steelGrades() {
    if (gradeListKind_ != QStringLiteral("puu")) return;
    ailok_->clear();
    ailok_->addItems(kSteelGrades);
    ailok_->setCurrentIndex(main_.session().design.selection.steelGradeIndex);
    durationOrGradeChosen(ailok_->currentText());
    gradeListKind_ = QStringLiteral("ter");
}

void DesignWindow::showSketch(int family) {
    for (PictureBox* picture : pictures_) picture->hide();
    const int n = SectionSketchOf(family);
    if (n < 1) return;
    PictureBox* picture = sectionSketch(n);
    int height = Twips(FamilyForCode(family, true) == SectionFamily::HEM ? 1299 : 1200);
    // Drawn at full height the sketch would lie over the top of the width box.
    if (!beelok_->isHidden()) height = std::min(height, sketchBottom_ - picture->y());
    picture->resize(Twips(615), height);
    picture->show();
    text3_->setVisible(family == 8);
}

void DesignWindow::SelectFamily() {
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.selection;
    const bool eurocode = s.model.isEurocode();
    main_.notesWindow()->setText(QStringLiteral("  "));
    beelok_->show();
    hoolok_->show();
    text1_2_->show();
    text1_2_->clear();
    for (PictureBox* picture : pictures_) picture->hide();
    text3_->hide();
    lattialok_->hide();

    const int position = palkkivalinta_->currentIndex();
    const auto family = FamilyByCode(position);
    if (!family || palkkivalinta_->currentText() != QString::fromUtf8(eurocode ? family->eurocodeEntry
                                                                                : family->oldEntry)) {
        main_.messages().inform(QStringLiteral(" Palkkivalinta ei kelvollinen. valitse uudelleen."));
        return;
    }
    const SectionFamily previous = sel.sectionFamily;
    main_.workflow().editor().chooseFamily(position, eurocode);
    const SectionFamily chosen = sel.sectionFamily;
    const SectionFamilyTraits& traits = TraitsOf(chosen);
    const bool narrowFloor = s.model.loadWidth <= 600;
    const SizeListKind kind = traits.sizeLists;
    if (sel.material == MaterialKind::Timber) {
        text2_->hide();
        teelok_->hide();
        kcrlok_->setVisible(traits.kcrChoosable);
        lattialok_->setVisible(narrowFloor && (IsEurocodeSawn(chosen) || IsEurocodeGlulam(chosen) || IsKerto(chosen)));
        timberDurationRestore();
        LoadSizeLists(kind);
        if (IsRoundLog(chosen)) {
            hoolok_->hide();
            text1_2_->hide();
        }
    } else {
        kcrlok_->hide();
        steelGrades();
        const bool typedTube = traits.typedSizes;
        text2_->setVisible(typedTube);
        teelok_->setVisible(typedTube);
        if (chosen != SectionFamily::PPU) LoadSizeLists(kind);
        beelok_->setVisible(!IsRolled(chosen));
        hoolok_->setVisible(chosen != SectionFamily::RNPU && chosen != SectionFamily::PPU);
        if (typedTube) {
            koslok_->hide();
            text1_2_->hide();
        }
        // The stored sizes come into the boxes when the family is chosen;
        // "&LASKE" chooses it again and must read the boxes as typed.
        if (chosen == SectionFamily::SPU && previous != chosen) {
            teelok_->setText(BoxNumber(sel.wallThickness));
            hoolok_->clear();
            hoolok_->setEditText(BoxNumber(sel.height));
        }
    }
    showSketch(sel.family);
}

void DesignWindow::LoadSizeLists(SizeListKind kind) {
    const DesignSelection& sel = main_.session().design.selection;
    const bool timber = kind == SizeListKind::Sawn || kind == SizeListKind::Glulam || kind == SizeListKind::Kerto ||
                        kind == SizeListKind::Log;
    if (kind != loadedListKind_) {
        const SizeLists& lists = SizeCatalogue(kind);
        beelok_->clear();
        beelok_->addItems(Texts(lists.widths));
        hoolok_->clear();
        hoolok_->addItems(Texts(lists.heights));
        QString width = FromUtf8(lists.widthText);
        if (kind == SizeListKind::Sawn) width = sel.width > 0 ? BoxNumber(sel.width) : QStringLiteral("50");
        beelok_->setEditText(width);
        hoolok_->setEditText(FromUtf8(lists.heightText));
        if (kind == SizeListKind::Log || !timber) main_.workflow().editor().forgetWidth();
        if (kind == SizeListKind::Unp) hoolok_->setFocus();
        loadedListKind_ = kind;
    }
    koslok_->setVisible(timber);
    ailok_->show();
}

// --- Choice handlers ---------------------------------------------------------

void DesignWindow::durationOrGradeChosen(const QString& text) {
    BeamEditor& editor = main_.workflow().editor();
    const DesignCode code = main_.session().model.designCode;
    if (const qsizetype old = kOldDurations.indexOf(text); old >= 0)
        editor.chooseDuration(static_cast<int>(old), code);
    else if (const qsizetype grade = kSteelGrades.indexOf(text); grade >= 0)
        editor.chooseSteelGrade(static_cast<int>(grade));
    else if (const qsizetype ec = kEurocodeDurations.indexOf(text); ec >= 0)
        editor.chooseDuration(static_cast<int>(ec), DesignCode::Eurocode);
}

void DesignWindow::serviceClassChosen(const QString& text) {
    qsizetype index = kServiceClasses.indexOf(text);
    if (index < 0) index = kOldMoisture.indexOf(text);
    if (index < 0) return;
    main_.workflow().editor().chooseServiceClass(static_cast<int>(index));
    if (const auto kcrIndex = KcrIndexOfServiceClass(main_.session().design.selection.serviceClass))
        setKcrText(kKcr[*kcrIndex]);
}

void DesignWindow::shearFactorChosen(const QString& text) {
    // A typed text that is neither entry is refused by "&LASKE".
    if (const qsizetype index = kKcr.indexOf(text); index >= 0)
        main_.workflow().editor().chooseShearFactor(index == 1);
}

void DesignWindow::deflectionLimitTyped(const QString& text) {
    // Typing passes through texts that are no limit yet ("1" on the way to
    // "150"): the box keeps the text as typed and only a whole limit within
    // the offered range is taken. "&LASKE" refuses any other text.
    const std::string typed = ToUtf8(text);
    if (const std::optional<double> value = ReadEntryNumber(typed))
        main_.workflow().editor().chooseDeflectionDivisor({*value, typed});
}

// A size that is no number is not stored; "&LASKE" refuses it.
void DesignWindow::heightLeft() {
    if (const auto height = SizeOf(hoolok_->currentText())) main_.workflow().editor().chooseHeight(*height);
}

void DesignWindow::wallThicknessLeft() {
    if (const auto wall = SizeOf(teelok_->text())) main_.workflow().editor().chooseWallThickness(*wall);
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hoolok_ && event->type() == QEvent::FocusOut) heightLeft();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Typing in a list does not choose from it: the lists are chosen
        // from with the mouse or the arrow keys, so a typed key is swallowed
        // after the message.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            if (watched == palkkivalinta_) {
                main_.messages().inform(QStringLiteral("Valitse alasvetovalikolla!Mene takaisin kuormituslomakkeelle"));
                return true;
            }
            if (watched == ailok_ || watched == koslok_) {
                main_.messages().inform(
                    QStringLiteral("Valitse alasvetovalikolla! Mene takaisin kuormituslomakkeelle."));
                return true;
            }
            if (watched == taipsel_) {
                main_.messages().inform(QStringLiteral("Valitse alasvetovalikolla!"));
                return true;
            }
        }
    }
    return MdiChild::eventFilter(watched, event);
}

void DesignWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_) showReport();
    MdiChild::changeEvent(event);
}

// --- The design run ----------------------------------------------------------

Refusal DesignWindow::readSizes(DesignSelection& sel) {
    if (IsRoundLog(sel.sectionFamily)) {
        logSizeText_ = beelok_->currentText().trimmed();
        return std::nullopt;
    }
    if (sel.material == MaterialKind::Timber) {
        std::optional<TypedNumber> width, height;
        if (Refusal r = ReadSize(beelok_->currentText(), width)) return r;
        if (Refusal r = ReadSize(hoolok_->currentText(), height)) return r;
        return ChooseTimberSizes(sel, width, height);
    }
    const SteelSizeUse uses = TraitsOf(sel.sectionFamily).reads;
    SteelSizes sizes;
    if (uses.width)
        if (Refusal r = ReadSize(beelok_->currentText(), sizes.width)) return r;
    if (uses.height)
        if (Refusal r = ReadSize(hoolok_->currentText(), sizes.height)) return r;
    if (uses.wall)
        if (Refusal r = ReadSize(teelok_->text(), sizes.wall)) return r;
    if (uses.diameter)
        if (Refusal r = ReadSize(beelok_->currentText(), sizes.diameter)) return r;
    return ChooseSteelSizes(sel, sizes);
}

Refusal DesignWindow::readChoices(DesignSelection& selection) {
    if (Refusal refusal = readSizes(selection)) return refusal;
    return ReadDeflectionDivisor(selection, taiplok_->currentText());
}

bool DesignWindow::readShearFactor(DesignSelection& selection) const {
    // A typed kcr that is neither entry would be read as 0.67 without a word.
    if (!kcrlok_->isHidden() && !kKcr.contains(kcrlok_->currentText())) return false;
    return !ChooseShearFactor(selection, kcrlok_->currentText() == kKcr[1] ? 1.0 : 0.67);
}

void DesignWindow::readRunInput(DesignRequest& request) const {
    request.logSizeText = ToUtf8(logSizeText_);
    request.report = {main_.session().model.reportLanguage, Today(), SystemDecimalSeparator()};
}

std::optional<DesignRequest> DesignWindow::readRequest() {
    DesignRequest request;
    request.choices = main_.session().design.selection;
    if (!readShearFactor(request.choices) || readChoices(request.choices)) return std::nullopt;
    readRunInput(request);
    return request;
}

std::optional<DesignOutcome> DesignWindow::previewDesign() {
    const std::optional<DesignRequest> request = readRequest();
    if (!request) return std::nullopt;
    DesignOutcome outcome = DesignSession(main_.session(), *request);
    if (!outcome.ran()) return std::nullopt;
    return outcome;
}

void DesignWindow::refuseDesign(const QString& message, const QString& title) {
    clearShownResult();
    main_.messages().inform(message, title);
}

void DesignWindow::clearShownResult() {
    // The strips and the height of the last design belong to the values it
    // was made with; beside a refused value they would pass for its result.
    Unpaint(lujuusvaroitus_);
    Unpaint(taipumavaroitus_);
    text1_2_->clear();
}

void DesignWindow::RunDesign() {
    const Session& s = main_.session();
    const bool eurocode = s.model.isEurocode();
    palkkivalinta_->setCurrentIndex(s.design.selection.family);
    SelectFamily();
    DesignRequest request;
    request.choices = s.design.selection;
    if (!readShearFactor(request.choices)) {
        refuseDesign(QStringLiteral("Valitse kcr alasvetovalikolla: kcr=0.67 tai kcr=1.00"));
        return;
    }
    // The list shows the kcr the run takes for the family.
    DesignSelection settled = request.choices;
    if (PrepareDesignRun(settled, eurocode)) setKcrText(kKcr[settled.kcrIndex]);
    if (const Refusal refusal = readChoices(request.choices)) {
        refuseDesign(WindowRefusal(*refusal));
        return;
    }
    readRunInput(request);

    const DesignOutcome outcome = main_.workflow().runDesign(request);
    if (!outcome.ran()) {
        if (IsRoundLog(settled.sectionFamily)) beelok_->setEditText(QStringLiteral("?"));
        refuseDesign(FromUtf8(*outcome.refusal), FromUtf8(outcome.title));
        return;
    }
    extraInformationText_ = outcome.extraInformationText;
    afterRun();
}

void DesignWindow::afterRun() {
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.ranWith;
    text1_2_->setText(BoxNumber(sel.height));
    if (TraitsOf(sel.sectionFamily).typedSizes) teelok_->setText(BoxNumber(sel.wallThickness));
    showReport();
    colourStrips();
    NotesWindow* steel = main_.notesWindow();
    steel->clearCalculatorResults();
    if (s.model.isEurocode()) {
        timberNotesWindow()->setButtonsEnabled(true);
        prefillTimberCalculator(s.design, sel);
    } else {
        timberNotesWindow()->setButtonsEnabled(false);
        timberNotesWindow()->clearResult();
    }
    steel->setSection(s.design.steelSection, sel.width, sel.fy);
    refreshInformation();
    setFocus();
}

void DesignWindow::prefillTimberCalculator(const DesignState& design, const DesignSelection& sel) {
    const SectionFamily family = sel.sectionFamily;
    if (!(IsEurocodeSawn(family) || IsEurocodeGlulam(family) || IsKerto(family))) return;
    const int cIndex = IsKerto(family) ? 2 : IsEurocodeGlulam(family) ? 1 : 0;
    timberNotesWindow()->setCharacteristicStrength(design.timberValues.fmk);
    timberNotesWindow()->prefill(sel.width, sel.height, design.timberValues.E005, main_.session().model.memberLengths[1],
                          cIndex);
}

void DesignWindow::refreshInformation() {
    if ((timberNotesWindow_ && timberNotesWindow_->isVisible()) || main_.notesWindow()->isVisible()) ShowExtraInformation();
}

void DesignWindow::showReport() {
    tulruutu_->setPlainText(WithoutCarriageReturns(FromUtf8(main_.session().design.selection.reportText)));
    fitReport();
}

void DesignWindow::colourStrips() {
    const DesignIndicators& indicators = main_.session().design.indicators;
    Paint(lujuusvaroitus_, indicators.strengthOk ? kGreen : kRed);
    Paint(taipumavaroitus_, indicators.deflectionOk ? kGreen : kRed);
}

// --- Information windows and printing ---------------------------------------

TimberNotesWindow* DesignWindow::timberNotesWindow() {
    if (!timberNotesWindow_) timberNotesWindow_ = new TimberNotesWindow;
    return timberNotesWindow_;
}

void DesignWindow::ShowExtraInformation() {
    const Session& s = main_.session();
    const bool eurocode = s.model.isEurocode();
    // No design since the calculation (it empties the report): the window
    // describes the design that the boxes as they stand would give.
    std::optional<DesignOutcome> preview;
    if (s.design.selection.reportText.empty()) preview = previewDesign();
    const DesignState& design = preview ? preview->design : s.design;
    const DesignSelection& sel = preview ? design.selection : design.ranWith;
    const SectionFamily family = sel.sectionFamily;
    const QString text = FromUtf8(preview ? preview->extraInformationText : extraInformationText_);
    NotesWindow* steel = main_.notesWindow();
    if (sel.material == MaterialKind::Timber) {
        TimberNotesWindow* timber = timberNotesWindow();
        timber->setText(text);
        timber->show();
        timber->raise();
        steel->hide();
        if (!eurocode || IsRoundLog(family)) {
            hideTimberBucklingCalculator();
        } else {
            showTimberBucklingCalculator();
            if (preview) {
                timber->setButtonsEnabled(true);
                prefillTimberCalculator(design, sel);
            }
        }
        hideSteelBucklingCalculator();
        return;
    }
    steel->setWindowTitle(TimberNotesWindow::designCaption());
    steel->setTextFontSize(10);
    steel->setText(text);
    steel->setTextHeightTwips(3615);
    steel->showInFront();
    if (timberNotesWindow_) timberNotesWindow_->hide();
    hideTimberBucklingCalculator();
    if (BucklingCalculatorApplies(s.model.designCode, family)) {
        if (preview) {
            steel->clearCalculatorResults();
            steel->setSection(design.steelSection, sel.width, sel.fy);
        }
        showSteelBucklingCalculator();
        steel->prefillCalculator(PrefilledBucklingCalculator(s.model));
    } else {
        hideSteelBucklingCalculator();
    }
}

void DesignWindow::PrintDesignReport() {
    const std::string& report = main_.session().design.selection.reportText;
    if (report.empty()) {
        main_.messages().inform(QStringLiteral("Ei tulostettavaa!"));
        return;
    }
    if (!main_.messages().askOkCancel(
            QStringLiteral("Tästä tulostetaan kirjoittimelle numeerisesti viimeisimmät lasketut palkkivaihtoehdot. "
                           "Jos haluat tulostaa myös rasituskuvaajat, mene takaisin kuormituspintoihin. Tulostatko? "),
            QStringLiteral("Kirjoitintulostus")))
        return;
    if (main_.printDesign) main_.printDesign();
}

void DesignWindow::showSteelBucklingCalculator() { main_.notesWindow()->setCalculatorVisible(true); }

void DesignWindow::hideSteelBucklingCalculator() { main_.notesWindow()->setCalculatorVisible(false); }

void DesignWindow::showTimberBucklingCalculator() { timberNotesWindow()->setCalculatorVisible(true); }

void DesignWindow::hideTimberBucklingCalculator() { timberNotesWindow()->setCalculatorVisible(false); }

void DesignWindow::hideCalculators() {
    hideSteelBucklingCalculator();
    hideTimberBucklingCalculator();
}

void DesignWindow::clearTimberNotes() { timberNotesWindow()->setText(QString()); }

}  // namespace rakso8
