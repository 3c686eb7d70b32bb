/*
 * Builds the force-diagrams window: two fixed-size DiagramBox widgets for moments and shears,
 * read-out labels placed inside them, a governing-combination line below them, and a side column
 * with the quantity list, its number and value columns and the buttons to other windows. A mouse
 * move over either diagram goes to readOut, which puts the cross-hair on both diagrams and fills
 * the labels from ReadDiagrams. A click on a diagram hides the design calculators and either hides
 * or shows the notes window. drawDiagrams plots both canvases from the session's results and
 * resets the cross-hair and the labels. showQuantity fills the columns for the chosen list entry.
 * Whether the window is enabled follows the workflow stage through showStage.
 */
#include "ui/DiagramsWindow.h"

#include "session/DesignSession.h"
#include "ui/DiagramBox.h"
#include "ui/MainWindow.h"
#include "ui/NotesWindow.h"
#include "ui/SpansWindow.h"
#include "ui/DesignWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

/// The quantities of the list in its order, with what each lists.
enum class Listed { SupportMin, SupportMax, SpanMax, ReactionMax, ReactionMin, MomentMax, MomentMin, ShearMax, ShearMin };

// The texts follow the order of Listed, because showQuantity casts the combo's current index
// straight to Listed.
const char* const kQuantityTexts[] = {"Min tukimom",      "Max tukimom",      "Max kenttämom",
                                      "Max tukivoimat",   "Min tukivoimat",   "Max momentit",
                                      "Min momentit",     "Max leikk voimat", "Min leikk voimat"};

// Pixel sizes of each diagram box and of the side column; sizeHint adds margins and spacing to
// them.
constexpr int kDiagramWidth = 540;
constexpr int kDiagramHeight = 245;
constexpr int kSideWidth = 196;

/// The read-out labels before the mouse has given them a value.
const char* const kReadOutCaptions[] = {"", "Vx max", "Vx min", "Mx min", "Mx max", "x"};

// Converts with the string's own byte length, so the whole std::string is taken, embedded null
// bytes included.
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

QString DiagramsWindow::designCaption() {
    return QStringLiteral("                                              Palkin voimasuureiden tulostus");
}

QString DiagramsWindow::resultsCaption() {
    return QStringLiteral("Rasituskuviot - Lisätietoa saat esille leikkausvoimakuvaajaa klikkaamalla");
}

DiagramsWindow::DiagramsWindow(MainWindow& main) : main_(main) {
    setObjectName(QStringLiteral("Raskuviot"));
    setWindowTitle(designCaption());

    momentDiagram_ = new DiagramBox(this);
    momentDiagram_->setObjectName(QStringLiteral("Momkuva"));
    shearDiagram_ = new DiagramBox(this);
    shearDiagram_->setObjectName(QStringLiteral("Leikkuva"));
    for (DiagramBox* box : {momentDiagram_, shearDiagram_}) box->setFixedSize(kDiagramWidth, kDiagramHeight);
    const char* const* labelTexts = kReadOutCaptions;
    // Slot 0 of labels_ stays empty. Labels 1 and 2 (shear) are children of the shear diagram and
    // 3 to 5 (moments and x) of the moment diagram, so their positions are relative to that
    // diagram.
    for (int i = 1; i <= 5; ++i) {
        QWidget* owner = i <= 2 ? static_cast<QWidget*>(shearDiagram_) : static_cast<QWidget*>(momentDiagram_);
        auto* label = new QLabel(QString::fromLatin1(labelTexts[i]), owner);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        // A filled white background keeps the read-out text legible over the diagram lines beneath
        // it.
        label->setAutoFillBackground(true);
        QPalette paper = label->palette();
        paper.setColor(QPalette::Window, Qt::white);
        label->setPalette(paper);
        labels_[static_cast<std::size_t>(i)] = label;
    }
    // Placement needs the labels just created, so it comes after the loop.
    placeReadOuts();
    governingLine_ = new QLabel(this);
    governingLine_->setObjectName(QStringLiteral("governingLine"));
    // One text line high plus 2 pixels and as wide as a diagram, the width showGoverning elides
    // to.
    governingLine_->setFixedSize(kDiagramWidth, governingLine_->fontMetrics().height() + 2);
    connect(momentDiagram_, &PictureBox::mouseMoved, this, [this](double x, double) { readOut(x, true); });
    connect(shearDiagram_, &PictureBox::mouseMoved, this, [this](double x, double) { readOut(x, false); });
    // A click on the moment diagram hides the notes window; a click on the shear diagram shows it
    // in front instead. Both clicks hide the design calculators.
    connect(momentDiagram_, &PictureBox::mousePressed, this, [this] {
        main_.notesWindow()->hide();
        hideDesignCalculators();
    });
    connect(shearDiagram_, &PictureBox::mousePressed, this, [this] {
        NotesWindow* notes = main_.notesWindow();
        notes->setTextHeightTwips(6900);
        notes->showInFront();
        hideDesignCalculators();
    });

    quantityList_ = new QComboBox(this);
    quantityList_->setObjectName(QStringLiteral("Voimasuureet"));
    for (const char* text : kQuantityTexts) quantityList_->addItem(QString::fromUtf8(text));
    quantityList_->setCurrentIndex(0);
    connect(quantityList_, &QComboBox::currentIndexChanged, this, [this] { showQuantity(); });
    rowNumberList_ = new QPlainTextEdit(this);
    rowNumberList_->setObjectName(QStringLiteral("Text1"));
    rowNumberList_->setReadOnly(true);
    rowNumberList_->setFixedWidth(28);
    rowNumberList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valueList_ = new QTextEdit(this);
    valueList_->setObjectName(QStringLiteral("Numturuutu"));
    valueList_->setReadOnly(true);
    valueList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(rowNumberList_);
    columns->addWidget(valueList_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(quantityList_);
    side->addLayout(columns, 1);
    side->addWidget(buildButtons());
    auto* diagrams = new QVBoxLayout;
    diagrams->addWidget(momentDiagram_);
    diagrams->addWidget(shearDiagram_);
    diagrams->addWidget(governingLine_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(diagrams);
    layout->addLayout(side, 1);
    // Capped at the side width so that the long quantity texts and values cannot widen the side
    // column.
    for (QWidget* w : std::initializer_list<QWidget*>{quantityList_, valueList_}) w->setMaximumWidth(kSideWidth);
    // The window keeps the size sizeHint computes and cannot be resized.
    setFixedSize(sizeHint());

    connect(&main_.workflow(), &Workflow::changed, this, &DiagramsWindow::showStage);
    // Applies the current stage once, because the changed signal only reports later changes.
    showStage(main_.workflow().stage());
}

QSize DiagramsWindow::sizeHint() const {
    // For example, a font 16 pixels high gives a governing line of 18, so the height is 490 + 20 +
    // 24 = 534 and the width is 540 + 196 + 18 = 754.
    const int governing = governingLine_ ? governingLine_->height() + 6 : 0;
    return {kDiagramWidth + kSideWidth + 18, 2 * kDiagramHeight + 20 + governing};
}

QWidget* DiagramsWindow::buildButtons() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    auto* malli = new QPushButton(QStringLiteral("Rakenne&malli"), area);
    malli->setObjectName(QStringLiteral("PalkinmitatNappula"));
    auto* jatku = new QPushButton(QStringLiteral("&Jatkuvat kuormat"), area);
    jatku->setObjectName(QStringLiteral("JatkuNappula"));
    auto* pistek = new QPushButton(QStringLiteral("&Pistekuormat"), area);
    pistek->setObjectName(QStringLiteral("PistekNappula"));
    printButton_ = new QPushButton(QStringLiteral("G&raafinen tulostus"), area);
    printButton_->setObjectName(QStringLiteral("Tulostusnappula"));
    spansButton_ = new QPushButton(QStringLiteral("P&alkin laatu"), area);
    spansButton_->setObjectName(QStringLiteral("Palkinmitnappula"));
    auto* lopetus = new QPushButton(QStringLiteral("&Lopeta laskenta"), area);
    lopetus->setObjectName(QStringLiteral("Lopetusnappula"));
    QPushButton* const order[] = {malli, jatku, pistek, printButton_, spansButton_, lopetus};
    // One button per grid row, top to bottom, in the order of the array.
    for (int i = 0; i < 6; ++i) grid->addWidget(order[i], i, 0);
    connect(malli, &QPushButton::clicked, this, [this] { main_.spansWindow()->showInFront(); });
    connect(jatku, &QPushButton::clicked, this,
            [this] { main_.showLoadWindow(MainWindow::LoadWindow::Distributed, 2, false); });
    connect(pistek, &QPushButton::clicked, this,
            [this] { main_.showLoadWindow(MainWindow::LoadWindow::Point, 1, false); });
    connect(printButton_, &QPushButton::clicked, this, &DiagramsWindow::printGraphic);
    connect(spansButton_, &QPushButton::clicked, this, &DiagramsWindow::designSection);
    connect(lopetus, &QPushButton::clicked, this, [this] { main_.confirmExit(); });
    area->setMaximumWidth(kSideWidth);
    return area;
}

void DiagramsWindow::placeReadOuts() {
    // One row along the bottom edge, below the lowest grid label and right
    // of the label column, where the envelopes never reach.
    const int h = labels_[1]->sizeHint().height();
    // The labels sit 3 pixels above the bottom edge of the diagram that owns them.
    const int y = kDiagramHeight - h - 3;
    const int w = 150;
    // The moment and shear labels can share coordinates because they lie in different diagrams.
    // The x label sits at the right end, 6 pixels in from the edge.
    labels_[4]->setGeometry(60, y, w, h);                     // Mx max
    labels_[3]->setGeometry(60 + w + 6, y, w, h);             // Mx min
    labels_[5]->setGeometry(kDiagramWidth - w - 6, y, w, h);  // x
    labels_[1]->setGeometry(60, y, w, h);                     // Vx max
    labels_[2]->setGeometry(60 + w + 6, y, w, h);             // Vx min
    for (int i = 1; i <= 5; ++i) labels_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel* DiagramsWindow::readoutLabel(int index) const { return labels_[static_cast<std::size_t>(index)]; }

void DiagramsWindow::showStage(Workflow::Stage stage) { setWindowEnabled(ResultsOpen(stage)); }

void DiagramsWindow::drawDiagrams() {
    const Session& session = main_.session();
    const char separator = SystemDecimalSeparator();
    // One hatch line per pixel column is all the screen can show.
    const double L = session.model.totalLength;
    const double pixel = 1.1 * L / std::max(1, momentDiagram_->contentsRect().width());
    momentScale_ = PlotMomentDiagram(momentDiagram_->canvas(), session.model, session.results, separator, pixel);
    shearScale_ = PlotShearDiagram(shearDiagram_->canvas(), session.model, session.results, separator, pixel);
    // The old cross-hair belongs to the old plot, so it is removed from both diagrams before the
    // mouse sets a new one.
    momentDiagram_->setCrossHair(std::nullopt);
    shearDiagram_->setCrossHair(std::nullopt);
    // The read-outs belong to the cross-hair just taken away.
    for (int i = 1; i <= 5; ++i) labels_[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(kReadOutCaptions[i]));
    showGoverning("");
}

void DiagramsWindow::showGoverning(const std::string& line) {
    // A long pattern is shortened to the width of the diagrams; the whole
    // line stays in the tool tip.
    const QString text = Text(line);
    governingLine_->setText(governingLine_->fontMetrics().elidedText(text, Qt::ElideRight, kDiagramWidth));
    governingLine_->setToolTip(text);
}

void DiagramsWindow::showResults() {
    moveWindow(0, 0);
    setWindowTitle(resultsCaption());
    showInFront();
    setWindowEnabled(true);
    valueList_->clear();
    drawDiagrams();
    // With the focus on the quantity list, the keyboard can change the quantity straight away.
    quantityList_->setFocus();
    showQuantity();
}

void DiagramsWindow::showQuantity() {
    const Session& session = main_.session();
    const CalculationResults& r = session.results;
    const char separator = SystemDecimalSeparator();
    // An empty list gives index −1, which max turns into the first quantity.
    const auto listed = static_cast<Listed>(std::max(quantityList_->currentIndex(), 0));
    QString values;
    // Per-support quantities put the numbers 1..count in the number column and one value per line
    // in the value column, so the two columns line up row by row.
    const auto perSupport = [&](const SupportArray& a, int count, Quantity q) {
        QString numbers;
        for (int i = 1; i <= count; ++i) {
            numbers += QString::number(i) + QStringLiteral("\n");
            values += Text(ResultValueText(a[Index(i)], q, separator)) + QStringLiteral("\n");
        }
        rowNumberList_->setPlainText(numbers);
        rowNumberList_->show();
    };
    const auto perStation = [&](const StationArray& a, Quantity q) {
        // Stations are counted 1..stationCount, and each line carries its own x, so the number
        // column is hidden rather than filled.
        for (int j = 1; j <= r.stationCount; ++j)
            values += Text(StationValueLine(StationValue(r.stationX, j), StationValue(a, j), q, separator)) +
                      QStringLiteral("\n");
        // The values with their positions cover the number column.
        rowNumberList_->hide();
    };
    const int supports = SupportCountOf(session.model);
    // A copy that holds the span maxima at 1..supports−1 and zero elsewhere. With 3 supports there
    // are 2 spans, so SpanMax lists 2 rows.
    SupportArray spans{};
    for (int i = 1; i < supports; ++i) spans[Index(i)] = r.spanMomentMax[Index(i)];
    switch (listed) {
        case Listed::SupportMin: perSupport(r.supportMomentMin, supports, Quantity::Moment); break;
        case Listed::SupportMax: perSupport(r.supportMomentMax, supports, Quantity::Moment); break;
        case Listed::SpanMax: perSupport(spans, supports - 1, Quantity::Moment); break;
        case Listed::ReactionMax: perSupport(r.reactionMax, supports, Quantity::Force); break;
        case Listed::ReactionMin: perSupport(r.reactionMin, supports, Quantity::Force); break;
        case Listed::MomentMax: perStation(r.envelope.momentMax, Quantity::Moment); break;
        case Listed::MomentMin: perStation(r.envelope.momentMin, Quantity::Moment); break;
        case Listed::ShearMax: perStation(r.envelope.shearMax, Quantity::Force); break;
        case Listed::ShearMin: perStation(r.envelope.shearMin, Quantity::Force); break;
    }
    valueList_->setPlainText(values);
    // Selecting the whole document lets one merge right-align every line.
    QTextCursor all(valueList_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    all.mergeBlockFormat(right);
}

void DiagramsWindow::readOut(double x, bool overMoments) {
    const Session& session = main_.session();
    const CalculationResults& r = session.results;
    const double L = session.model.totalLength;
    const char separator = SystemDecimalSeparator();
    // Outside the beam, the labels keep only their names and the cross-hair stays where it was.
    // Below 0, x shows X=0; beyond the last station, x shows that station's x. The moment labels
    // are reset only when the mouse is over the moment diagram.
    if (x < 0 || x > L) {
        if (x < 0) readoutLabel(5)->setText(QStringLiteral("X=0"));
        if (x > StationValue(r.stationX, r.stationCount))
            readoutLabel(5)->setText(QStringLiteral("X=") + BoxNumber(StationValue(r.stationX, r.stationCount)));
        if (overMoments) {
            readoutLabel(4)->setText(QStringLiteral("Mxmax="));
            readoutLabel(3)->setText(QStringLiteral("Mxmin="));
        }
        readoutLabel(1)->setText(QStringLiteral("Vxmax="));
        readoutLabel(2)->setText(QStringLiteral("Vxmin="));
        showGoverning("");
        return;
    }
    // Both diagrams get the line, so the position also shows on the diagram the mouse is not over.
    momentDiagram_->setCrossHair(x);
    shearDiagram_->setCrossHair(x);
    const DiagramReading reading = ReadDiagrams(session.model, r, x);
    // Both numbers are floored to whole units: x = 1234.8 shows X=1234, followed by the floored
    // reading distance in parentheses.
    readoutLabel(5)->setText(QStringLiteral("X=%1 (%2 )")
                          .arg(QString::number(std::floor(x), 'f', 0), QString::number(std::floor(reading.distance), 'f', 0)));
    readoutLabel(4)->setText(QStringLiteral("Mxmax=") + Text(ReadoutText(reading.momentMax, Quantity::Moment, separator)));
    readoutLabel(3)->setText(QStringLiteral("Mxmin=") + Text(ReadoutText(reading.momentMin, Quantity::Moment, separator)));
    readoutLabel(1)->setText(QStringLiteral("Vxmax=") + Text(ReadoutText(reading.shearMax, Quantity::Force, separator)));
    readoutLabel(2)->setText(QStringLiteral("Vxmin=") + Text(ReadoutText(reading.shearMin, Quantity::Force, separator)));
    showGoverning(ReadoutGoverningLine(session.model, r, x, overMoments, separator));
}

void DiagramsWindow::designSection() {
    main_.designWindow()->openFromDiagrams();  // refuses a beam without a moment
}

void DiagramsWindow::hideDesignCalculators() {
    // The design window may not exist yet, so its calculators are hidden only when it does.
    if (DesignWindow* design = main_.designWindow()) design->hideCalculators();
}

void DiagramsWindow::printGraphic() {
    // With nothing to design, the window only says so and asks nothing.
    if (NothingToDesign(main_.session().results)) {
        main_.messages().inform(QStringLiteral("Ei tulostettavaa!"));
        return;
    }
    if (!main_.messages().askOkCancel(
            QStringLiteral("Tästä tulostetaan kirjoittimelle palkin kuormitus- ja rasituskaaviot sekä viimeisin "
                           "laskettu poikkileikkausvaihtoehto. Tulostatko? "),
            QStringLiteral("Kirjoitintulostus")))
        return;
    // printGraphic is a callable member of the main window; when it is unset, confirming does
    // nothing.
    if (main_.printGraphic) main_.printGraphic();
}

}  // namespace rakso8
