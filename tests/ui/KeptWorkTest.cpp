// What the engineer typed stays what they typed: an opened project keeps
// its rows, the first key after a warning replaces, warnings come once per
// wrong entry, refused texts never become numbers, a new calculation leaves
// no old read-out, a new beam keeps its loads, a changed beam prints no old
// design, and unsaved work is asked about before it is thrown away.

#include "UiTestSupport.h"

#include "project/ProjectFile.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/ReportPrinting.h"
#include "ui/ProjectFileDialog.h"
#include "ui/DesignWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace rakso8 {
namespace {

const QString kExamples = QStringLiteral(RAKSO8_SOURCE_DIR "/examples/");

/// The load rows of a model in use, as text.
std::string LoadRecords(const BeamModel& model) {
    std::string out;
    for (int i = 1; i <= model.pointCount; ++i) {
        const DistributedLoadRow& r = model.distributedLoads[static_cast<std::size_t>(i)];
        out += std::to_string(r.x) + "," + std::to_string(r.gk) + "," + std::to_string(r.qk1) + "," +
               std::to_string(r.qk2) + "\n";
    }
    for (int i = 1; i <= model.pointLoadCount; ++i) {
        const PointLoadRow& r = model.pointLoads[static_cast<std::size_t>(i)];
        out += std::to_string(r.x) + "," + std::to_string(r.Gk) + "," + std::to_string(r.Qk1) + "," +
               std::to_string(r.Qk2) + "\n";
    }
    return out;
}

class KeptWorkTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
    }

    DistributedLoadsWindow* loads() { return main->distributedLoadsWindow(); }
    PointLoadsWindow* points() { return main->pointLoadsWindow(); }
    BeamModel& model() { return session.model; }

    /// One span of `length` applied and the distributed loads brought up.
    void applySpan(const QString& length) {
        typeInto(spans()->memberLengthBox(1), length);
        pressValmis();
        QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
    }
    /// Types x (when given), gk and qk1 into the distributed-load row and confirms it.
    void confirmRow(const QString& x, const QString& gk, const QString& qk1) {
        if (!x.isEmpty()) typeInto(loads()->loadEntryBox(1), x);
        typeInto(loads()->loadEntryBox(2), gk);
        typeInto(loads()->loadEntryBox(3), qk1);
        QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    }
    /// A copy of an example in the test's own folder.
    QString copyOf(const QString& example) {
        const QString path = QDir(folder.path()).filePath(example);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(kExamples + example, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
    /// Opens `path` through the file window, as the menu does.
    void openThroughFileWindow(const QString& path) {
        main->openAction()->trigger();
        ProjectFileDialog* window = main->projectFileDialog();
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        window->fileNameBox()->setText(path);
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        QApplication::setActiveWindow(main.get());
        QApplication::processEvents();
    }
    /// Enters `box` and pastes `text` over what it holds, as a user would.
    void pasteInto(QLineEdit* box, const QString& text) {
        typeInto(box, "");
        box->selectAll();
        QApplication::clipboard()->setText(text);
        box->paste();
    }
    /// Lets the events that a message box or a refocus left behind run.
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    QTemporaryDir folder;
};

// --- An opened project keeps its own rows ---------------------------------------

TEST_F(KeptWorkTest, AnOpenedProjectKeepsItsLoadRowsWhenTheLoadWindowComesBack) {
    applySpan("4000");
    confirmRow("", "1", "1");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);  // row 2 at 4000
    ASSERT_EQ(model().pointCount, 2);

    // The sall beam's row 2 is (8400; 2, 2, 0).
    openThroughFileWindow(copyOf(QStringLiteral("sall-beam.RKS")));
    ASSERT_DOUBLE_EQ(model().totalLength, 8400);
    QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
    settle();
    // Every box shows the opened model.
    EXPECT_EQ(loads()->loadEntryBox(0)->text(), "2");
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "8400");
    EXPECT_EQ(loads()->loadEntryBox(2)->text(), "2");
    // Leaving the boxes stores nothing that was not typed.
    ASSERT_TRUE(loads()->loadEntryBox(2)->hasFocus());
    QTest::keyClick(loads()->loadEntryBox(2), Qt::Key_Tab);
    QTest::keyClick(loads()->loadEntryBox(3), Qt::Key_Tab);
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    const DistributedLoadRow& row2 = model().distributedLoads[2];
    EXPECT_DOUBLE_EQ(row2.x, 8400);
    EXPECT_DOUBLE_EQ(row2.gk, 2);
    EXPECT_DOUBLE_EQ(row2.qk1, 2);
    EXPECT_DOUBLE_EQ(row2.qk2, 0);
}

TEST_F(KeptWorkTest, AChangeOfTheSharedPercentInOneWindowIsNotUndoneByTheOther) {
    applySpan("4000");
    confirmRow("", "1", "1");
    // The point loads change the fixed share that both windows show.
    main->showLoadWindow(MainWindow::LoadWindow::Point, 1, false);
    typeInto(points()->loadEntryBox(5), "40");
    QTest::keyClick(points()->loadEntryBox(5), Qt::Key_Backtab);
    ASSERT_EQ(model().qk2FixedPercent, 40);
    // Back in the distributed loads, leaving a box that was not typed into.
    main->showLoadWindow(MainWindow::LoadWindow::Distributed, 2, false);
    settle();
    EXPECT_EQ(loads()->loadEntryBox(5)->text(), "40");
    ASSERT_TRUE(loads()->loadEntryBox(2)->hasFocus());
    QTest::keyClick(loads()->loadEntryBox(2), Qt::Key_Tab);
    EXPECT_EQ(model().qk2FixedPercent, 40);
}

TEST_F(KeptWorkTest, TheFactorLabelsNameTheMethodOfTheOpenedBeam) {
    ASSERT_TRUE(main->openProject(copyOf(QStringLiteral("sall-beam.RKS"))));
    main->showLoadWindow(MainWindow::LoadWindow::Distributed, 2, false);
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    ASSERT_TRUE(loads()->permanentFactorLabel()->text().contains("SALL"));
    ASSERT_TRUE(main->openProject(copyOf(QStringLiteral("floor-joist.RKS"))));
    EXPECT_FALSE(loads()->permanentFactorLabel()->text().contains("SALL")) << loads()->permanentFactorLabel()->text().toStdString();
    EXPECT_EQ(loads()->permanentFactorBox()->currentText(), BoxNumber(model().gammaG));
}

// --- Warnings and the keys after them -------------------------------------------

/// Message boxes that come up for real over the program (answered at once),
/// so that the focus leaves the box and comes back as it does for a user.
class RealBoxesTest : public KeptWorkTest {
protected:
    void SetUp() override {
        KeptWorkTest::SetUp();
        if (HasFatalFailure()) return;
        messages.modal = true;
        applySpan("6000");
    }
};

TEST_F(RealBoxesTest, TheFirstKeyAfterAWarningReplacesTheText) {
    confirmRow("", "2", "1");
    ASSERT_EQ(loads()->loadEntryBox(2)->text(), "2");  // row 2 proposed with gk 2
    typeInto(loads()->loadEntryBox(3), "-1");
    QTest::keyClick(loads()->loadEntryBox(3), Qt::Key_Backtab);
    settle();
    ASSERT_TRUE(messages.showed(" Varoitus! Anna vain positiivisia kuormia (alas päin vaikuttavia)!"));
    ASSERT_TRUE(loads()->loadEntryBox(2)->hasFocus());
    QTest::keyClicks(loads()->loadEntryBox(2), "5");
    EXPECT_EQ(loads()->loadEntryBox(2)->text(), "5");
}

TEST_F(RealBoxesTest, RowOneMustStartAtZeroIsSaidOncePerWrongEntry) {
    typeInto(loads()->loadEntryBox(1), "100");
    QTest::keyClick(loads()->loadEntryBox(1), Qt::Key_Tab);
    settle();
    EXPECT_EQ(messages.texts().count(QStringLiteral("1.pisteen oltava X=0 !")), 1);
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "0");
    EXPECT_DOUBLE_EQ(model().distributedLoads[1].x, 0);

    // Leaving the box again, untouched, says nothing new.
    QTest::keyClick(loads()->loadEntryBox(2), Qt::Key_Backtab);
    ASSERT_TRUE(loads()->loadEntryBox(1)->hasFocus());
    QTest::keyClick(loads()->loadEntryBox(1), Qt::Key_Tab);
    settle();
    EXPECT_EQ(messages.texts().count(QStringLiteral("1.pisteen oltava X=0 !")), 1);
    // Typing replaces, and a right entry is not warned about.
    typeInto(loads()->loadEntryBox(1), "0");
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "0");
    QTest::keyClick(loads()->loadEntryBox(1), Qt::Key_Tab);
    settle();
    EXPECT_EQ(messages.texts().count(QStringLiteral("1.pisteen oltava X=0 !")), 1);
}

TEST_F(RealBoxesTest, TheArrowsStillStepAfterTheOrderMessage) {
    confirmRow("", "1", "2");
    confirmRow("3000", "1", "2");
    confirmRow("3000", "2", "4");
    confirmRow("3000", "2", "4");  // a third row at 3000
    settle();
    ASSERT_FALSE(messages.shown.empty());
    ASSERT_TRUE(messages.shown.back().text.startsWith("Kuormapinnan taitepisteet"));
    QLineEdit* box = loads()->loadEntryBox(1);
    ASSERT_TRUE(box->hasFocus());
    const int row = main->workflow().loadRows().currentPoint;
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(main->workflow().loadRows().currentPoint, row - 1);
    EXPECT_EQ(loads()->loadEntryBox(0)->text(), QString::number(row - 1));
}

// --- Texts that are no number ---------------------------------------------------

struct HostileText {
    const char* name;
    QString text;
};

void PrintTo(const HostileText& c, std::ostream* out) { *out << c.name; }

class RefusedLoadTextTest : public KeptWorkTest, public ::testing::WithParamInterface<HostileText> {};

TEST_P(RefusedLoadTextTest, IsRefusedAtKuittaaAndNeverStored) {
    applySpan("6000");
    confirmRow("", "1", "2");  // row 2 proposed as (6000; 1, 2)
    messages.shown.clear();
    QLineEdit* gk = loads()->loadEntryBox(2);
    pasteInto(gk, GetParam().text);
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.endsWith("ei ole luku")) << messages.shown.back().text.toStdString();
    EXPECT_DOUBLE_EQ(model().distributedLoads[2].gk, 1);  // as proposed, not 0
    EXPECT_EQ(model().pointCount, 1);                     // the row was not confirmed
    EXPECT_TRUE(gk->hasFocus());
}

TEST_P(RefusedLoadTextTest, IsRefusedInThePointLoads) {
    applySpan("6000");
    main->showLoadWindow(MainWindow::LoadWindow::Point, 1, false);
    typeInto(points()->loadEntryBox(1), "1000");
    typeInto(points()->loadEntryBox(2), "3");
    QTest::mouseClick(points()->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(model().pointLoadCount, 1);
    messages.shown.clear();
    QLineEdit* qk1 = points()->loadEntryBox(3);
    pasteInto(qk1, GetParam().text);
    QTest::mouseClick(points()->confirmButton(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.endsWith("ei ole luku"));
    EXPECT_EQ(model().pointLoadCount, 1);
    EXPECT_DOUBLE_EQ(model().pointLoads[2].Qk1, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedLoadTextTest,
                         ::testing::Values(HostileText{"Overflow", QStringLiteral("1e400")},
                                           HostileText{"FiveHundredNines", QString(500, QLatin1Char('9'))},
                                           HostileText{"NaN", QStringLiteral("nan")},
                                           HostileText{"PastedLines", QStringLiteral("12\n34\r\n5,6")},
                                           HostileText{"Word", QStringLiteral("kaksi")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptWorkTest, ADecimalCommaInXIsTheSameNumber) {
    applySpan("6000");
    confirmRow("", "1", "2");
    typeInto(loads()->loadEntryBox(1), "5000,5");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(model().distributedLoads[2].x, 5000.5);
}

TEST_F(KeptWorkTest, ANegativeFactorIsRefusedWithTheFileReadersRule) {
    applySpan("6000");
    confirmRow("", "1", "2");
    session.calculated = 0;
    const double before = model().gammaG;
    QLineEdit* factor = loads()->permanentFactorBox()->lineEdit();
    factor->setFocus(Qt::TabFocusReason);
    factor->selectAll();
    QTest::keyClicks(factor, "-1");
    QTest::keyClick(factor, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(messages.showed("osavarmuuskerroin ei voi olla negatiivinen (-1)")) << messages.texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(model().gammaG, before);
    EXPECT_TRUE(factor->hasFocus());
    // "&Laske" with the refused factor in its box calculates nothing.
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(session.calculated, 0);
    EXPECT_EQ(messages.texts().count(QStringLiteral("osavarmuuskerroin ei voi olla negatiivinen (-1)")), 1);
}

// --- The read-out after a new calculation ---------------------------------------

TEST_F(KeptWorkTest, ANewCalculationLeavesNoOldReadOut) {
    applySpan("10500");
    confirmRow("", "1", "2");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    DiagramsWindow* diagrams = main->diagramsWindow();
    diagrams->readOut(10500, true);
    ASSERT_TRUE(diagrams->readoutLabel(5)->text().startsWith("X=10500"));

    main->spansWindow()->showInFront();
    typeInto(spans()->memberLengthBox(1), "5000");
    pressValmis();
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(session.calculated, 1);
    for (int i = 1; i <= 5; ++i) {
        const QString text = diagrams->readoutLabel(i)->text();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d")))) << i << ": " << text.toStdString();
    }
}

// --- A new beam -----------------------------------------------------------------

TEST_F(KeptWorkTest, UusiPalkkiResetsTheGeometryAndKeepsTheLoads) {
    applySpan("6000");
    confirmRow("", "1", "2");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    model().pointLoadCount = 1;
    model().pointLoads[1] = {3000, 5, 10, 0};
    QTest::mouseClick(loads()->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(session.calculated, 1);
    const std::string loadsBefore = LoadRecords(model());

    messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::No};
    main->spansWindow()->showInFront();
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    EXPECT_EQ(session.calculated, 0);
    EXPECT_DOUBLE_EQ(model().totalLength, 0);
    EXPECT_EQ(model().spanCount, 0);
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "0");
    EXPECT_EQ(session.results.stationCount, 0);
    EXPECT_EQ(model().pointCount, 2);
    EXPECT_EQ(model().pointLoadCount, 1);
    EXPECT_EQ(LoadRecords(model()), loadsBefore);
}

// --- An out-of-date design is not printed ---------------------------------------

TEST_F(KeptWorkTest, AnOutOfDateDesignIsNotPrinted) {
    ASSERT_TRUE(main->openProject(kExamples + QStringLiteral("floor-joist.RKS")));
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    DesignWindow* design = main->designWindow();
    ASSERT_TRUE(design->openFromDiagrams());
    QTest::mouseClick(design->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(main->workflow().stage(), Workflow::Stage::Designed);

    int printed = 0;
    main->saveAsPdf = [&](ReportKind) { ++printed; };
    main->reportPrinting().hasPrinter = [] { return false; };
    main->showLoadWindow(MainWindow::LoadWindow::Distributed, 2, false);
    typeInto(loads()->loadEntryBox(2), "3");
    QTest::mouseClick(loads()->confirmButton(), Qt::LeftButton);
    messages.shown.clear();
    // Should a printout be started after all, its no-printer question is
    // declined rather than left waiting on a file dialog.
    messages.answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::No, MessageBoxes::Answer::No};

    main->designPdfAction()->trigger();
    main->printDesign();
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(messages.texts(), (QStringList{"Laske palkki ensin", "Laske palkki ensin"}));
}

// --- Unsaved work ---------------------------------------------------------------

constexpr const char* kSaveQuestion = "Tallennetaanko muutokset?";

/// One way of throwing the beam away.
enum class Discard { LopetaMenu, CloseBox, OpenAnother, UusiPalkki };

struct UnsavedCase {
    const char* name;
    Discard discard;
    MessageBoxes::Answer answer;
};

void PrintTo(const UnsavedCase& c, std::ostream* out) { *out << c.name; }

class UnsavedWorkTest : public KeptWorkTest, public ::testing::WithParamInterface<UnsavedCase> {
protected:
    /// Runs the command; `before` are the answers to the questions that
    /// come before the save question.
    void discard(Discard how) {
        switch (how) {
            case Discard::LopetaMenu: main->quitAction()->trigger(); break;
            case Discard::CloseBox:
                messages.answers.push_front(MessageBoxes::Answer::Yes);  // "Haluatko todella lopettaa ohjelman?"
                main->close();
                break;
            case Discard::OpenAnother: main->openProject(copyOf(QStringLiteral("sall-beam.RKS"))); break;
            case Discard::UusiPalkki:
                messages.answers.push_front(MessageBoxes::Answer::Ok);  // "Nollataan palkin geometria?"
                QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
                break;
        }
    }
    /// Whether the command went on and threw the beam away.
    bool wentOn(Discard how) {
        switch (how) {
            case Discard::LopetaMenu:
            case Discard::CloseBox: return endRequests == 1;
            case Discard::OpenAnother: return model().totalLength == 8400;
            case Discard::UusiPalkki: return model().totalLength == 0;
        }
        return false;
    }
};

TEST_P(UnsavedWorkTest, AsksBeforeThrowingAnUnsavedBeamAway) {
    const UnsavedCase& c = GetParam();
    const QString path = copyOf(QStringLiteral("two-span-point-loads.RKS"));
    ASSERT_TRUE(main->openProject(path));
    const QByteArray original = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // An edit: a new stiffness of span 1, applied.
    typeInto(spans()->memberStiffnessBox(1), "2");
    pressValmis();
    messages.shown.clear();
    messages.answers = {c.answer};
    discard(c.discard);

    ASSERT_TRUE(messages.showed(kSaveQuestion)) << messages.texts().join("|").toStdString();
    for (const auto& shown : messages.shown) {
        if (shown.text == kSaveQuestion) {
            EXPECT_EQ(shown.buttons, MessageBoxes::Buttons::YesNoCancel);
        }
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    switch (c.answer) {
        case MessageBoxes::Answer::Yes:  // saved onto its own file, then on
            EXPECT_NE(now, original);
            EXPECT_TRUE(wentOn(c.discard));
            break;
        case MessageBoxes::Answer::No:  // thrown away unsaved
            EXPECT_EQ(now, original);
            EXPECT_TRUE(wentOn(c.discard));
            break;
        default:  // Peruuta: nothing changes
            EXPECT_EQ(now, original);
            EXPECT_FALSE(wentOn(c.discard));
            EXPECT_FLOAT_EQ(model().memberStiffness[1], 2.0f);
            EXPECT_EQ(endRequests, 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnsavedWorkTest,
    ::testing::Values(UnsavedCase{"LopetaYes", Discard::LopetaMenu, MessageBoxes::Answer::Yes},
                      UnsavedCase{"LopetaNo", Discard::LopetaMenu, MessageBoxes::Answer::No},
                      UnsavedCase{"LopetaCancel", Discard::LopetaMenu, MessageBoxes::Answer::Cancel},
                      UnsavedCase{"CloseBoxYes", Discard::CloseBox, MessageBoxes::Answer::Yes},
                      UnsavedCase{"CloseBoxCancel", Discard::CloseBox, MessageBoxes::Answer::Cancel},
                      UnsavedCase{"OpenAnotherYes", Discard::OpenAnother, MessageBoxes::Answer::Yes},
                      UnsavedCase{"OpenAnotherNo", Discard::OpenAnother, MessageBoxes::Answer::No},
                      UnsavedCase{"OpenAnotherCancel", Discard::OpenAnother, MessageBoxes::Answer::Cancel},
                      UnsavedCase{"UusiPalkkiNo", Discard::UusiPalkki, MessageBoxes::Answer::No},
                      UnsavedCase{"UusiPalkkiCancel", Discard::UusiPalkki, MessageBoxes::Answer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptWorkTest, ABeamEqualToTheSavedOneIsNotAskedAbout) {
    ASSERT_TRUE(main->openProject(copyOf(QStringLiteral("two-span-point-loads.RKS"))));
    // Looking and calculating change nothing that is saved.
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    main->showLoadWindow(MainWindow::LoadWindow::Distributed, 2, false);
    messages.shown.clear();
    main->quitAction()->trigger();
    EXPECT_EQ(endRequests, 1);
    EXPECT_FALSE(messages.showed(kSaveQuestion));
}

TEST_F(KeptWorkTest, AFreshProgramQuitsWithoutAQuestion) {
    main->quitAction()->trigger();
    EXPECT_EQ(endRequests, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

TEST_F(KeptWorkTest, AnUnsavedTypedBeamAsksAndYesOpensTheSaveWindow) {
    applySpan("6000");
    messages.answers = {MessageBoxes::Answer::Yes};
    main->quitAction()->trigger();
    EXPECT_TRUE(messages.showed(kSaveQuestion));
    // No file name yet: the save window asks for one, and the program waits.
    ASSERT_NE(main->projectFileDialog(), nullptr);
    EXPECT_EQ(main->projectFileDialog()->windowTitle(), ProjectFileDialog::saveCaption());
    EXPECT_EQ(endRequests, 0);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("uusi.RKS"));
    main->projectFileDialog()->fileNameBox()->setText(path);
    QTest::mouseClick(main->projectFileDialog()->okButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(endRequests, 1);
}

}  // namespace
}  // namespace rakso8
