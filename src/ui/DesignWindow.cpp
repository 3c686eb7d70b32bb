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
    familyList_ = addCombo("Palkkivalinta", 120, 120, 2700, false);
    deflectionLimitLabel_ = new QLineEdit(QStringLiteral("Kokonaistaipuma sall L/"), this);
    deflectionLimitLabel_->setObjectName(QStringLiteral("Taipsel"));
    deflectionLimitLabel_->setReadOnly(true);
    deflectionLimitLabel_->setGeometry(Twips(120), Twips(480), Twips(2700), Twips(315));
    deflectionLimitLabel_->installEventFilter(this);
    deflectionLimitList_ = addCombo("Taiplok", 2880, 480, 1080, true);
    deflectionLimitList_->lineEdit()->installEventFilter(this);
    durationOrGradeList_ = addCombo("Ailok", 120, 840, 2700, false);
    serviceClassList_ = addCombo("Koslok", 120, 1200, 2700, false);
    kcrList_ = addCombo("kcrlok", 2880, 1200, 1180, true);
    kcrList_->setToolTip(QStringLiteral("Leikkausmitoituksessa sahatavaralla  kerroin kcr=0.67  jos rakenne kuivissa "
                                       "sisätiloissa (käyttöluokka 1). RIL 205-1-2017  kohta 6.1.7"));
    widthBox_ = addCombo("Beelok", 4080, 1200, 800, true);
    floorGluingList_ = addCombo("lattialok", 4920, 1200, 2400, false);
    heightList_ = addCombo("hoolok", 4920, 120, 900, true);
    heightBox_ = new QLineEdit(this);
    heightBox_->setObjectName(QStringLiteral("Text1_2"));
    heightBox_->setGeometry(Twips(4920), Twips(480), Twips(900), Twips(315));
    wallThicknessLabel_ = new QLabel(QStringLiteral("t="), this);
    wallThicknessLabel_->setObjectName(QStringLiteral("Text2"));
    wallThicknessLabel_->setGeometry(Twips(4920), Twips(840), Twips(330), Twips(315));
    wallThicknessBox_ = new QLineEdit(this);
    wallThicknessBox_->setObjectName(QStringLiteral("Teelok"));
    wallThicknessBox_->setGeometry(Twips(5280), Twips(840), Twips(540), Twips(315));
    boxes_ = new EntryBoxGroup(this);
    boxes_->add(heightBox_, 0);
    boxes_->add(wallThicknessBox_, 1);
    connect(boxes_, &EntryBoxGroup::lostFocus, this, [this](int id) {
        if (id == 1) wallThicknessLeft();
    });

    const auto button = [this](const QString& text, const char* name, int left, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(Twips(left), Twips(top), Twips(1275), Twips(400));
        return b;
    };
    calculateButton_ = button(QStringLiteral("&LASKE"), "Laskentanappula", 6000, 120);
    printButton_ = button(QStringLiteral("&Tulosta"), "Tulostusnappula", 7440, 120);
    extraInformationButton_ = button(QStringLiteral("Lisätietoa "), "Command3", 6000, 600);
    backButton_ = button(QStringLiteral("T&akaisin "), "Command1", 7440, 600);
    quitButton_ = button(QStringLiteral("L&opeta "), "Command2", 7440, 1080);
    calculateButton_->setDefault(true);

    reportBox_ = new QPlainTextEdit(this);
    reportBox_->setObjectName(QStringLiteral("Tulruutu"));
    reportBox_->setReadOnly(true);
    reportBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox_->setGeometry(Twips(240), Twips(1680), Twips(8655), Twips(4455));
    QFont mono = reportBox_->font();
    mono.setPointSizeF(8.5);
    reportBox_->setFont(mono);
    strengthStrip_ = new QWidget(this);
    strengthStrip_->setObjectName(QStringLiteral("Lujuusvaroitus"));
    strengthStrip_->setGeometry(Twips(120), Twips(1680), Twips(105), Twips(1680));
    deflectionStrip_ = new QWidget(this);
    deflectionStrip_->setObjectName(QStringLiteral("Taipumavaroitus"));
    deflectionStrip_->setGeometry(Twips(120), Twips(3360), Twips(105), Twips(1680));
    for (QWidget* strip : {strengthStrip_, deflectionStrip_}) strip->setAutoFillBackground(true);

    connect(familyList_, &QComboBox::activated, this, [this] { selectFamily(); });
    connect(durationOrGradeList_, &QComboBox::textActivated, this, &DesignWindow::durationOrGradeChosen);
    connect(serviceClassList_, &QComboBox::textActivated, this, &DesignWindow::serviceClassChosen);
    connect(kcrList_, &QComboBox::textActivated, this, &DesignWindow::shearFactorChosen);
    connect(floorGluingList_, &QComboBox::activated, this,
            [this](int index) { main_.workflow().editor().chooseFloorGluing(index); });
    connect(deflectionLimitList_, &QComboBox::editTextChanged, this, &DesignWindow::deflectionLimitTyped);
    connect(calculateButton_, &QPushButton::clicked, this, &DesignWindow::runDesign);
    connect(printButton_, &QPushButton::clicked, this, &DesignWindow::printReport);
    connect(extraInformationButton_, &QPushButton::clicked, this, &DesignWindow::showExtraInformation);
    connect(quitButton_, &QPushButton::clicked, &main_, &MainWindow::confirmExit);
    connect(backButton_, &QPushButton::clicked, this, [this] {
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
    logSizeHint_ = new QLabel(QStringLiteral("Voit antaa\nmyös:\n2x170\n3x170 jne.\njne.\n"), this);
    logSizeHint_->setObjectName(QStringLiteral("Text3"));
    logSizeHint_->setGeometry(Twips(4800), Twips(120), Twips(975), Twips(975));
    logSizeHint_->setAutoFillBackground(true);
    logSizeHint_->hide();
}

void DesignWindow::layOut() {
    // Columns left to right; a wider column moves every control right of it.
    const int column1 = std::max({WidthFor(familyList_, AllFamilyEntries()),
                                  WidthFor(durationOrGradeList_, kOldDurations + kEurocodeDurations + kSteelGrades +
                                                       QStringList{kEurocodeDurationsChosen, kEurocodeDurationsRestored}),
                                  WidthFor(serviceClassList_, kOldMoisture + kServiceClasses),
                                  deflectionLimitLabel_->fontMetrics().horizontalAdvance(deflectionLimitLabel_->text()) + 12});
    const int grow1 = column1 - familyList_->width();
    const int grow2 = std::max(WidthFor(kcrList_, kKcr) - kcrList_->width(),
                               WidthFor(deflectionLimitList_, kDeflectionDivisors) - deflectionLimitList_->width());
    // Round logs are typed as "N x D": ten logs of the largest diameter.
    const int grow3 = WidthFor(widthBox_, AllSizeEntries(true) << QStringLiteral("10x230")) - widthBox_->width();
    const int grow4 = std::max(WidthFor(floorGluingList_, kFloorGluing) - floorGluingList_->width(),
                               WidthFor(heightList_, AllSizeEntries(false)) - heightList_->width());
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
    for (QWidget* box : std::initializer_list<QWidget*>{familyList_, deflectionLimitLabel_, durationOrGradeList_, serviceClassList_})
        box->resize(column1, box->height());
    for (QWidget* box : std::initializer_list<QWidget*>{kcrList_, deflectionLimitList_, widthBox_, floorGluingList_, heightList_, heightBox_}) {
        const int grow = box == widthBox_ ? grow3 : box == floorGluingList_ || box == heightList_ || box == heightBox_ ? grow4 : grow2;
        box->resize(box->width() + grow, box->height());
    }
    // The wall box sits under the height box and ends with it.
    wallThicknessBox_->resize(heightList_->geometry().right() + 1 - wallThicknessBox_->x(), wallThicknessBox_->height());
    // The sketch stands above the width box and ends where the box begins.
    sketchBottom_ = widthBox_->y() - 2;
    int right = 0;
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        right = std::max(right, control->geometry().right());
    reportBox_->resize(std::max(reportBox_->width(), right + 1 - reportBox_->x()), reportBox_->height());
    setMinimumSize(windowWidth(), Twips(6400));
}

int DesignWindow::windowWidth() const {
    return std::max(Twips(9000), reportBox_->geometry().right() + 1 + Twips(105));
}

void DesignWindow::fitReport() {
    // The report's columns are laid out for a wide page: the box takes the
    // widest line and the window the box, so no line hides behind the edge.
    const QFontMetrics metrics = reportBox_->fontMetrics();
    int widest = 0;
    const int tabStop = static_cast<int>(std::ceil(reportBox_->tabStopDistance()));
    for (const QString& line : reportBox_->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, line, tabStop).width());
    const int chrome = reportBox_->width() - reportBox_->viewport()->width();
    const int margins = 2 * static_cast<int>(std::ceil(reportBox_->document()->documentMargin())) + 4;
    const int needed = widest + margins + chrome + reportBox_->verticalScrollBar()->sizeHint().width();
    if (needed <= reportBox_->width()) return;
    reportBox_->resize(needed, reportBox_->height());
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
    kcrList_->setEditText(text);
    showKcrFromStart();
}

// The box is narrow: shown from its end, "kcr=1.00" would lose its "k".
void DesignWindow::showKcrOf(float kcr) { setKcrText(kKcr[KcrIndexOf(kcr)]); }

void DesignWindow::showKcrFromStart() { kcrList_->lineEdit()->setCursorPosition(0); }

QString DesignWindow::kcrText() const { return kcrList_->currentText(); }

bool DesignWindow::openFromDiagrams() {
    if (NothingToDesign(main_.session().results)) {
        main_.messages().inform(FromUtf8(kNothingToDesign));
        return false;
    }
    if (!loaded_) {
        load();
        // The report is shown again whenever the window becomes the active one.
        if (frame()) connect(frame(), &QMdiSubWindow::aboutToActivate, this, &DesignWindow::showReport);
    }
    refillLists();
    if (frame()) frame()->resize(windowWidth() + frame()->width() - width(), frame()->height());
    setWindowEnabled(true);
    showInFront();
    return true;
}

// --- Loading and refilling -------------------------------------------------

void DesignWindow::fillFamilies() {
    const bool eurocode = main_.session().model.isEurocode();
    familyList_->clear();
    for (int code = 0; code < kFamilyCount; ++code) {
        const SectionFamilyInfo family = *FamilyByCode(code);
        familyList_->addItem(QString::fromUtf8(eurocode ? family.eurocodeEntry : family.oldEntry));
    }
    familyList_->setCurrentIndex(main_.session().design.selection.family);
}

void DesignWindow::fillOldDurations() {
    durationOrGradeList_->clear();
    durationOrGradeList_->addItems(kOldDurations);
    durationOrGradeList_->setCurrentIndex(main_.session().design.selection.oldDurationIndex);
    durationOrGradeChosen(durationOrGradeList_->currentText());
}

void DesignWindow::fillServiceClasses() {
    const DesignSelection& sel = main_.session().design.selection;
    const bool eurocode = main_.session().model.isEurocode();
    serviceClassList_->clear();
    serviceClassList_->addItems(eurocode ? kServiceClasses : kOldMoisture);
    serviceClassList_->setCurrentIndex(eurocode ? sel.ecServiceIndex : sel.oldMoistureIndex);
    serviceClassChosen(serviceClassList_->currentText());
}

void DesignWindow::load() {
    loaded_ = true;
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.selection;
    const bool eurocode = s.model.isEurocode();
    // The lists show a class or a duration that was out of range as the one put right.
    const bool classPutRight = sel.serviceClass < 1 || sel.serviceClass > 4;
    const bool durationPutRight = !eurocode && sel.oldDuration == OldDurationClass::None;
    main_.workflow().editor().startDesignChoices(eurocode);
    moveWindowLeft(Twips(300));
    wallThicknessLabel_->hide();
    wallThicknessBox_->hide();
    floorGluingList_->hide();
    if (eurocode) kcrList_->addItems(kKcr);
    floorGluingList_->addItems(kFloorGluing);
    floorGluingList_->setCurrentIndex(0);
    fillFamilies();
    gradeListKind_ = QStringLiteral("puu");
    if (eurocode) {
        durationOrGradeList_->addItems(kEurocodeDurations);
        durationOrGradeList_->setCurrentIndex(sel.referenceDurationIndex);
        durationOrGradeChosen(durationOrGradeList_->currentText());
    } else {
        fillOldDurations();
    }
    fillServiceClasses();
    deflectionLimitList_->addItems(kDeflectionDivisors);
    if (classPutRight) serviceClassList_->setCurrentIndex(1);
    if (durationPutRight) durationOrGradeList_->setCurrentIndex(1);
    heightBox_->clear();
    loadSizeLists(SizeListKind::Sawn);
    deflectionLimitList_->setEditText(QStringLiteral("300"));
    selectFamily();
}

void DesignWindow::showRestoredChoices(Changes changes) {
    if (!loaded_ || !changes.has(Change::DesignChoices)) return;
    const DesignSelection& sel = main_.session().design.selection;
    refillLists();
    selectFamily();
    floorGluingList_->setCurrentIndex(sel.floorGluing);
    deflectionLimitList_->setEditText(BoxNumber(sel.deflectionDivisor));
}

void DesignWindow::refillLists() {
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.selection;
    const bool eurocode = s.model.isEurocode();
    kcrList_->setEnabled(true);
    if (!eurocode) {
        kcrList_->hide();
    } else if (sel.family >= 0 && sel.family <= 5) {
        kcrList_->clear();
        kcrList_->addItems(kKcr);
        kcrList_->setCurrentIndex(sel.kcrIndex);
        showKcrFromStart();
        kcrList_->show();
    } else {
        kcrList_->hide();
    }
    fillFamilies();
    if (eurocode) {
        durationOrGradeList_->clear();
        durationOrGradeList_->addItem(kEurocodeDurationsChosen);
    } else {
        fillOldDurations();
    }
    fillServiceClasses();
    if (gradeListKind_ == QStringLiteral("ter")) {
        durationOrGradeList_->clear();
        durationOrGradeList_->addItems(kSteelGrades);
        durationOrGradeList_->setCurrentIndex(sel.steelGradeIndex);
        durationOrGradeChosen(durationOrGradeList_->currentText());
    }
    showReport();
}

// --- Families and size lists -------------------------------------------------

void DesignWindow::timberDurationRestore() {
    if (gradeListKind_ != QStringLiteral("ter")) return;
    durationOrGradeList_->clear();
    if (main_.session().model.isEurocode())
        durationOrGradeList_->addItem(kEurocodeDurationsRestored);
    else
        fillOldDurations();
    gradeListKind_ = QStringLiteral("puu");
}

void DesignWindow::steelGrades() {
    if (gradeListKind_ != QStringLiteral("puu")) return;
    durationOrGradeList_->clear();
    durationOrGradeList_->addItems(kSteelGrades);
    durationOrGradeList_->setCurrentIndex(main_.session().design.selection.steelGradeIndex);
    durationOrGradeChosen(durationOrGradeList_->currentText());
    gradeListKind_ = QStringLiteral("ter");
}

void DesignWindow::showSketch(int family) {
    for (PictureBox* picture : pictures_) picture->hide();
    const int n = SectionSketchOf(family);
    if (n < 1) return;
    PictureBox* picture = sectionSketch(n);
    int height = Twips(FamilyForCode(family, true) == SectionFamily::HEM ? 1299 : 1200);
    // Drawn at full height the sketch would lie over the top of the width box.
    if (!widthBox_->isHidden()) height = std::min(height, sketchBottom_ - picture->y());
    picture->resize(Twips(615), height);
    picture->show();
    logSizeHint_->setVisible(family == 8);
}

void DesignWindow::selectFamily() {
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.selection;
    const bool eurocode = s.model.isEurocode();
    main_.notesWindow()->setText(QStringLiteral("  "));
    widthBox_->show();
    heightList_->show();
    heightBox_->show();
    heightBox_->clear();
    for (PictureBox* picture : pictures_) picture->hide();
    logSizeHint_->hide();
    floorGluingList_->hide();

    const int position = familyList_->currentIndex();
    const auto family = FamilyByCode(position);
    if (!family || familyList_->currentText() != QString::fromUtf8(eurocode ? family->eurocodeEntry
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
        wallThicknessLabel_->hide();
        wallThicknessBox_->hide();
        kcrList_->setVisible(traits.kcrChoosable);
        floorGluingList_->setVisible(narrowFloor && OffersFloorGluing(chosen));
        timberDurationRestore();
        loadSizeLists(kind);
        if (IsRoundLog(chosen)) {
            heightList_->hide();
            heightBox_->hide();
        }
    } else {
        kcrList_->hide();
        steelGrades();
        const bool typedTube = traits.typedSizes;
        wallThicknessLabel_->setVisible(typedTube);
        wallThicknessBox_->setVisible(typedTube);
        if (chosen != SectionFamily::PPU) loadSizeLists(kind);
        widthBox_->setVisible(!IsRolled(chosen));
        heightList_->setVisible(chosen != SectionFamily::RNPU && chosen != SectionFamily::PPU);
        if (typedTube) {
            serviceClassList_->hide();
            heightBox_->hide();
        }
        // The stored sizes come into the boxes when the family is chosen;
        // "&LASKE" chooses it again and must read the boxes as typed.
        if (chosen == SectionFamily::SPU && previous != chosen) {
            wallThicknessBox_->setText(BoxNumber(sel.wallThickness));
            heightList_->clear();
            heightList_->setEditText(BoxNumber(sel.height));
        }
    }
    showSketch(sel.family);
}

void DesignWindow::loadSizeLists(SizeListKind kind) {
    const DesignSelection& sel = main_.session().design.selection;
    const bool timber = kind == SizeListKind::Sawn || kind == SizeListKind::Glulam || kind == SizeListKind::Kerto ||
                        kind == SizeListKind::Log;
    if (kind != loadedListKind_) {
        const SizeLists& lists = SizeCatalogue(kind);
        widthBox_->clear();
        widthBox_->addItems(Texts(lists.widths));
        heightList_->clear();
        heightList_->addItems(Texts(lists.heights));
        QString width = FromUtf8(lists.widthText);
        if (kind == SizeListKind::Sawn) width = sel.width > 0 ? BoxNumber(sel.width) : QStringLiteral("50");
        widthBox_->setEditText(width);
        heightList_->setEditText(FromUtf8(lists.heightText));
        if (kind == SizeListKind::Log || !timber) main_.workflow().editor().forgetWidth();
        if (kind == SizeListKind::Unp) heightList_->setFocus();
        loadedListKind_ = kind;
    }
    serviceClassList_->setVisible(timber);
    durationOrGradeList_->show();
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
    if (const auto height = SizeOf(heightList_->currentText())) main_.workflow().editor().chooseHeight(*height);
}

void DesignWindow::wallThicknessLeft() {
    if (const auto wall = SizeOf(wallThicknessBox_->text())) main_.workflow().editor().chooseWallThickness(*wall);
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == heightList_ && event->type() == QEvent::FocusOut) heightLeft();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Typing in a list does not choose from it: the lists are chosen
        // from with the mouse or the arrow keys, so a typed key is swallowed
        // after the message.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            if (watched == familyList_) {
                main_.messages().inform(QStringLiteral("Valitse alasvetovalikolla!Mene takaisin kuormituslomakkeelle"));
                return true;
            }
            if (watched == durationOrGradeList_ || watched == serviceClassList_) {
                main_.messages().inform(
                    QStringLiteral("Valitse alasvetovalikolla! Mene takaisin kuormituslomakkeelle."));
                return true;
            }
            if (watched == deflectionLimitLabel_) {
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
        logSizeText_ = widthBox_->currentText().trimmed();
        return std::nullopt;
    }
    if (sel.material == MaterialKind::Timber) {
        std::optional<TypedNumber> width, height;
        if (Refusal r = ReadSize(widthBox_->currentText(), width)) return r;
        if (Refusal r = ReadSize(heightList_->currentText(), height)) return r;
        return ChooseTimberSizes(sel, width, height);
    }
    const SteelSizeUse uses = TraitsOf(sel.sectionFamily).reads;
    SteelSizes sizes;
    if (uses.width)
        if (Refusal r = ReadSize(widthBox_->currentText(), sizes.width)) return r;
    if (uses.height)
        if (Refusal r = ReadSize(heightList_->currentText(), sizes.height)) return r;
    if (uses.wall)
        if (Refusal r = ReadSize(wallThicknessBox_->text(), sizes.wall)) return r;
    if (uses.diameter)
        if (Refusal r = ReadSize(widthBox_->currentText(), sizes.diameter)) return r;
    return ChooseSteelSizes(sel, sizes);
}

Refusal DesignWindow::readChoices(DesignSelection& selection) {
    if (Refusal refusal = readSizes(selection)) return refusal;
    return ReadDeflectionDivisor(selection, deflectionLimitList_->currentText());
}

bool DesignWindow::readShearFactor(DesignSelection& selection) const {
    // A typed kcr that is neither entry would be read as 0.67 without a word.
    if (!kcrList_->isHidden() && !kKcr.contains(kcrList_->currentText())) return false;
    return !ChooseShearFactor(selection, kcrList_->currentText() == kKcr[1] ? 1.0 : 0.67);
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
    Unpaint(strengthStrip_);
    Unpaint(deflectionStrip_);
    heightBox_->clear();
}

void DesignWindow::runDesign() {
    const Session& s = main_.session();
    const bool eurocode = s.model.isEurocode();
    familyList_->setCurrentIndex(s.design.selection.family);
    selectFamily();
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
        if (IsRoundLog(settled.sectionFamily)) widthBox_->setEditText(QStringLiteral("?"));
        refuseDesign(FromUtf8(*outcome.refusal), FromUtf8(outcome.title));
        return;
    }
    extraInformationText_ = outcome.extraInformationText;
    afterRun();
}

void DesignWindow::afterRun() {
    const Session& s = main_.session();
    const DesignSelection& sel = s.design.ranWith;
    heightBox_->setText(BoxNumber(sel.height));
    if (TraitsOf(sel.sectionFamily).typedSizes) wallThicknessBox_->setText(BoxNumber(sel.wallThickness));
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
    if ((timberNotesWindow_ && timberNotesWindow_->isVisible()) || main_.notesWindow()->isVisible()) showExtraInformation();
}

void DesignWindow::showReport() {
    reportBox_->setPlainText(WithoutCarriageReturns(FromUtf8(main_.session().design.selection.reportText)));
    fitReport();
}

void DesignWindow::colourStrips() {
    const DesignIndicators& indicators = main_.session().design.indicators;
    Paint(strengthStrip_, indicators.strengthOk ? kGreen : kRed);
    Paint(deflectionStrip_, indicators.deflectionOk ? kGreen : kRed);
}

// --- Information windows and printing ---------------------------------------

TimberNotesWindow* DesignWindow::timberNotesWindow() {
    if (!timberNotesWindow_) timberNotesWindow_ = new TimberNotesWindow;
    return timberNotesWindow_;
}

void DesignWindow::showExtraInformation() {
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

void DesignWindow::printReport() {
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
