/*
 * Tests the project file dialog and the save and open paths behind the main window's menu
 * commands, working in a temporary folder that the fixture makes the current directory. chooseFile
 * triggers a command, points the dialog at the folder and replaces the name box text. saveAs then
 * presses OK and reports whether the dialog went away, and readBack loads the written file into a
 * separate Session rather than the live model. Saving first applies the spans window as Valmis
 * does, and two parameterized suites feed typed but unapplied entries through that path.
 */
#include "UiTestSupport.h"

#include "project/ProjectFile.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/PictureBox.h"
#include "ui/ProjectFileDialog.h"
#include "ui/DesignWindow.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace rakso8 {
namespace {

class FileWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Nothing below may write outside the temporary folder, so an invalid folder stops the
        // test.
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
    }
    void TearDown() override {
        // The working directory is moved back out before the temporary folder, a fixture member,
        // is removed; this includes tests that entered a subfolder of it.
        QDir::setCurrent(QDir::tempPath());
        UiTest::TearDown();
    }

    QString pathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // An ASSERT inside a void helper returns only from the helper; the calling test carries
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        // A file that cannot be opened reads as an empty array, so a missing file fails
        // comparisons with real content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /// Opens the file window with a menu command and types `name` into its name box.
    ProjectFileDialog* chooseFile(QAction* command, const QString& name) {
        command->trigger();
        ProjectFileDialog* window = main->projectFileDialog();
        // Returns null when the command opened no dialog; callers assert on that.
        if (!window) return nullptr;
        window->setDirectory(folder.path());
        window->fileNameBox()->setFocus();
        // selectAll makes the typed name replace the default pattern instead of being appended to
        // it.
        window->fileNameBox()->selectAll();
        QTest::keyClicks(window->fileNameBox(), name);
        return window;
    }

    /// A beam typed into the spans window: 1200 left cantilever, spans 4200 and 5400.
    void typeBeam() {
        // 1200 is the left cantilever, then come the two spans, so the total becomes 10800.
        typeLengths({"1200", "4200", "5400"});
        // The stiffness is typed with a decimal comma; the reloaded window later shows it as
        // "1.5".
        typeInto(spans()->memberStiffnessBox(2), "1,5");
        QLineEdit* id = spans()->beamIdBox();
        id->setFocus();
        // end(false) puts the cursor after the id text already in the box, so the typed id is
        // appended. This gives " Palkin tunnus: P1, 2. krs".
        id->end(false);
        QTest::keyClicks(id, "P1, 2. krs");
        pressValmis();
    }

    /// Saves under `name` with the file window; true when the window closed.
    bool saveAs(const QString& name) {
        ProjectFileDialog* window = chooseFile(main->saveAction(), name);
        if (!window) return false;
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        // Pending events are processed before the dialog pointer is checked.
        QApplication::processEvents();
        return main->projectFileDialog() == nullptr;
    }
    /// The model a saved file gives back.
    BeamModel readBack(const QString& name) const {
        // A fresh Session keeps the read apart from the window's model. An error from OpenProject
        // fails the calling test and names the file.
        Session other;
        EXPECT_FALSE(OpenProject(other, ToUtf8(pathOf(name))).has_value()) << name.toStdString();
        return other.model;
    }
    QString captionWith(const QString& name) const {
        return SpansWindow::designCaption() + " [" + pathOf(name) + "]";
    }

    QTemporaryDir folder;
};

struct UnappliedEditCase {
    const char* name;
    std::vector<std::pair<int, const char*>> edits;  // Text1 box, typed text
    const char* firstMessage;                        // what Valmis says first, "" for nothing
    bool saved;
    double span2, total;
};

// Runs the fixture once per edit case.
class UnappliedEditTest : public FileWindowTest, public ::testing::WithParamInterface<UnappliedEditCase> {};

TEST_P(UnappliedEditTest, SavingAppliesTheSpansWindowFirstAsValmisDoes) {
    const UnappliedEditCase& c = GetParam();
    typeBeam();  // 1200 | 4200 | 5400, applied
    // The typed lengths are left unapplied; the next check confirms they have disabled the loads
    // window.
    for (const auto& [box, text] : c.edits) typeInto(spans()->memberLengthBox(box), text);
    ASSERT_FALSE(main->distributedLoadsWindow()->windowEnabled());
    messages.shown.clear();

    EXPECT_EQ(saveAs("palkki"), c.saved);
    const QStringList shown = messages.texts();
    // When the case expects no message, nothing may be shown. Otherwise only the start of the
    // first message is compared.
    if (*c.firstMessage == 0) {
        EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    } else {
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(c.firstMessage))) << shown[0].toStdString();
    }
    EXPECT_EQ(QFile::exists(pathOf("palkki.RKS")), c.saved);
    // A refused save keeps the dialog open and writes no file.
    if (!c.saved) {
        EXPECT_TRUE(main->projectFileDialog()->isVisible());
        return;
    }
    // The file holds what the screen shows, and Valmis opened the way on.
    const BeamModel saved = readBack("palkki.RKS");
    EXPECT_DOUBLE_EQ(saved.memberLengths[2], c.span2);
    EXPECT_DOUBLE_EQ(saved.totalLength, c.total);
    // BoxNumber(span2) is the applied, possibly corrected value, so the box shows e.g. 5 after 5.4
    // was typed.
    EXPECT_EQ(spans()->memberLengthBox(2)->text(), BoxNumber(c.span2));
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
}

// LongerSpan gives 1200 + 4200 + 6000 = 11400. SpanInMetres draws the millimetre warning and
// stores 5.4 as 5, so the total is 1200 + 4200 + 5 = 5405. In NoBeamLeft all lengths are zero and
// nothing is saved.
INSTANTIATE_TEST_SUITE_P(
    Edits, UnappliedEditTest,
    ::testing::Values(UnappliedEditCase{"LongerSpan", {{2, "6000"}}, "", true, 6000, 11400},
                      UnappliedEditCase{"SpanInMetres", {{2, "5.4"}}, "VAROITUS!\nAnna jänteet millimetreinä.", true, 5,
                                        5405},
                      UnappliedEditCase{"NoBeamLeft", {{0, "0"}, {1, "0"}, {2, "0"}}, "Anna palkin mitat", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnsavableEntryCase {
    const char* name;
    // Picks the box to type into from a spans window, so each case can aim at a different box.
    QLineEdit* (*box)(SpansWindow&);
    const char* typed;
    const char* message;
};

// Lets gtest print a case by its name instead of its bytes, which include a function pointer.
void PrintTo(const UnsavableEntryCase& c, std::ostream* os) { *os << c.name; }

class UnsavableEntryTest : public FileWindowTest, public ::testing::WithParamInterface<UnsavableEntryCase> {};

/// Saving applies the boxes as Valmis does, so a value that the file reader
/// would refuse stops the saving with the reader's words: no file is
/// written that could not be opened again.
TEST_P(UnsavableEntryTest, SavingRefusesWhatTheFileCouldNotHold) {
    const UnsavableEntryCase& c = GetParam();
    typeBeam();
    typeInto(c.box(*spans()), QString::fromUtf8(c.typed));
    messages.shown.clear();
    EXPECT_FALSE(saveAs("palkki"));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_FALSE(QFile::exists(pathOf("palkki.RKS")));
    // The refused save applied nothing: the second span stays 5400 and the checked stiffness stays
    // 1.
    EXPECT_DOUBLE_EQ(session.model.memberLengths[2], 5400);
    EXPECT_FLOAT_EQ(session.model.memberStiffness[1], 1.0f);
}

// SpanOf150Metres exceeds the 100000 mm length limit quoted in its message; NegativeStiffness is
// refused for its sign.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnsavableEntryTest,
    ::testing::Values(UnsavableEntryCase{"SpanOf150Metres", [](SpansWindow& w) { return w.memberLengthBox(2); }, "150000",
                                         "pituus 150000 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
                      UnsavableEntryCase{"NegativeStiffness", [](SpansWindow& w) { return w.memberStiffnessBox(1); }, "-5",
                                         "jäykkyys ei voi olla negatiivinen (-5)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileWindowTest, SavingAnAppliedBeamAsksNothingOfValmis) {
    typeBeam();
    // A calculated state is set, so the check below shows that the save left it alone.
    session.calculated = 1;
    session.model.lastRunLoadWidth = 600;  // Valmis again would remind of the load width
    messages.shown.clear();
    EXPECT_TRUE(saveAs("palkki"));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(session.calculated, 1);
}

/// What the commands that need a calculated beam answer: the messages of
/// the diagrams command, the two printouts, the spans window's "&Laske"
/// and its load buttons, and whether a diagrams window is in sight.
QStringList CommandAnswers(MainWindow& main, ScriptedMessageBoxes& messages) {
    messages.shown.clear();
    // Both print hooks become no-ops, so the print commands can only answer, not print.
    main.printNumeric = [] {};
    main.printGraphic = [] {};
    main.diagramsAction()->trigger();
    main.printNumericAction()->trigger();
    main.printGraphicAction()->trigger();
    SpansWindow* w = main.spansWindow();
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->distributedLoadsButton(), Qt::LeftButton);
    QTest::mouseClick(w->pointLoadsButton(), Qt::LeftButton);
    QStringList answers = messages.texts();
    // Besides the messages, the answers record whether the diagrams window is visible and the
    // calculation count.
    answers << (main.diagramsWindow()->windowVisible() ? "diagrams shown" : "no diagrams");
    answers << QString::number(main.session().calculated);
    return answers;
}

TEST_F(FileWindowTest, ANewBeamClearsTheGeometryAndTheResultsAndKeepsTheLoads) {
    typeBeam();
    BeamModel& m = session.model;
    m.pointCount = 2;
    // The second distributed load starts at 10800, the total length of the typed beam.
    m.distributedLoads[1] = {0, 1.5, 2.0, 0};
    m.distributedLoads[2] = {10800, 1.5, 2.0, 0};
    m.pointLoadCount = 1;
    m.pointLoads[1] = {3000, 5, 10, 0};
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(session.calculated, 1);
    ASSERT_GT(session.results.maxAbsMoment, 0);

    // The Ok answers the new-beam question.
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    EXPECT_EQ(session.calculated, 0);
    EXPECT_EQ(m.spanCount, 0);
    EXPECT_DOUBLE_EQ(m.totalLength, 0);
    EXPECT_DOUBLE_EQ(m.leftCantilever, 0);
    EXPECT_EQ(m.memberLengths, MemberArray{});
    // The loads survive the new beam: both the point count and the point-load count are kept.
    EXPECT_EQ(m.pointCount, 2);
    EXPECT_EQ(m.pointLoadCount, 1);

    // The commands answer as they do before any beam was entered.
    Session fresh;
    ScriptedMessageBoxes freshMessages;
    MainWindow untouched(fresh, freshMessages);
    untouched.onEndProgram = [] {};
    untouched.show();
    EXPECT_EQ(CommandAnswers(*main, messages), CommandAnswers(untouched, freshMessages));

    // Saving writes the empty geometry with the loads.
    messages.shown.clear();
    ASSERT_TRUE(saveAs("tyhja")) << messages.texts().join("|").toStdString();
    const BeamModel saved = readBack("tyhja.RKS");
    EXPECT_EQ(saved.spanCount, 0);
    EXPECT_DOUBLE_EQ(saved.totalLength, 0);
    EXPECT_DOUBLE_EQ(saved.leftCantilever, 0);
    EXPECT_EQ(saved.pointCount, 2);
    EXPECT_EQ(saved.pointLoadCount, 1);
    EXPECT_DOUBLE_EQ(saved.pointLoads[1].Qk1, 10);
    // The cleared id falls back to the prefix alone.
    EXPECT_EQ(saved.beamId, " Palkin tunnus: ");
}

TEST_F(FileWindowTest, TheCaptionNamesTheFileTheBeamLastCameFromOrWentTo) {
    typeBeam();
    // Saving names the file in both the window title and its frame title.
    ASSERT_TRUE(saveAs("eka"));
    EXPECT_EQ(spans()->windowTitle(), captionWith("eka.RKS"));
    EXPECT_EQ(spans()->frame()->windowTitle(), captionWith("eka.RKS"));

    ProjectFileDialog* opening = chooseFile(main->openAction(), "eka");
    ASSERT_NE(opening, nullptr);
    QTest::mouseClick(opening->okButton(), Qt::LeftButton);
    // Opening the same file keeps its name in the caption.
    ASSERT_EQ(spans()->windowTitle(), captionWith("eka.RKS"));
    ASSERT_TRUE(saveAs("toka"));
    EXPECT_EQ(spans()->windowTitle(), captionWith("toka.RKS"));

    // A refused save names no new file.
    ProjectFileDialog* declined = chooseFile(main->saveAction(), "eka");
    ASSERT_NE(declined, nullptr);
    // The overwrite question for eka is answered No, so the save is refused and the caption keeps
    // the last saved file.
    messages.answers = {MessageBoxes::Answer::No};
    QTest::mouseClick(declined->okButton(), Qt::LeftButton);
    EXPECT_EQ(spans()->windowTitle(), captionWith("toka.RKS"));
    // The refused dialog stays open, so it is closed here before the next step.
    declined->reject();

    // Cancel at the new-beam question keeps the beam and its file name; Ok clears both, leaving
    // only the design caption.
    messages.answers = {MessageBoxes::Answer::Cancel};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    EXPECT_EQ(spans()->windowTitle(), captionWith("toka.RKS"));
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    EXPECT_EQ(spans()->windowTitle(), SpansWindow::designCaption());
    EXPECT_EQ(spans()->frame()->windowTitle(), SpansWindow::designCaption());
    QApplication::processEvents();
}

TEST_F(FileWindowTest, MenuCommandsSetTheCaptionAndTheNameBox) {
    main->saveAction()->trigger();
    ProjectFileDialog* window = main->projectFileDialog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "TALLETA NIMELLÄ");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->fileNameBox()->text(), "*.rks");
    EXPECT_EQ(window->fileTypeList()->count(), 2);
    EXPECT_EQ(window->fileTypeList()->itemText(0), "Text Files (*.rks)");
    EXPECT_EQ(window->fileTypeList()->itemText(1), "All Files (*.*)");
    EXPECT_EQ(window->okButton()->text(), "OK");
    EXPECT_EQ(window->cancelButton()->text(), "Keskeytä");
    EXPECT_TRUE(window->okButton()->isDefault());
    EXPECT_GT(window->driveList()->count(), 0);
    // The open command reuses the same dialog object and only retitles it.
    main->openAction()->trigger();
    EXPECT_EQ(main->projectFileDialog(), window);
    EXPECT_EQ(window->windowTitle(), "AVAA");
}

TEST_F(FileWindowTest, SaveAddsTheExtensionAndClosesTheWindow) {
    typeBeam();
    ProjectFileDialog* window = chooseFile(main->saveAction(), "palkki");
    ASSERT_NE(window, nullptr);
    QPointer<ProjectFileDialog> watch(window);
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    // The bare name gets the upper-case RKS extension, and a successful save closes the dialog
    // without any message.
    EXPECT_TRUE(QFile::exists(pathOf("palkki.RKS")));
    EXPECT_EQ(main->projectFileDialog(), nullptr);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    const QByteArray saved = ReadFile(pathOf("palkki.RKS"));
    // The file begins with the quoted beam id.
    EXPECT_TRUE(saved.startsWith("\" Palkin tunnus: P1, 2. krs\"")) << saved.left(80).toStdString();
    QApplication::processEvents();
}

TEST_F(FileWindowTest, EnterInTheNameBoxSavesAndANameWithADotIsKept) {
    typeBeam();
    ProjectFileDialog* window = chooseFile(main->saveAction(), "palkki.txt");
    ASSERT_NE(window, nullptr);
    // Return in the name box acts as OK. A name that already has a dot is written as typed, with
    // no extension added.
    QTest::keyClick(window->fileNameBox(), Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(pathOf("palkki.txt")));
    EXPECT_FALSE(QFile::exists(pathOf("palkki.txt.RKS")));
    EXPECT_EQ(main->projectFileDialog(), nullptr);
}

TEST_F(FileWindowTest, NoToTheOverwriteQuestionKeepsTheOldFile) {
    typeBeam();
    WriteFile(pathOf("vanha.RKS"), "old contents\r\n");
    ProjectFileDialog* window = chooseFile(main->saveAction(), "vanha");
    ASSERT_NE(window, nullptr);
    // No keeps the old bytes and leaves the dialog open for another name.
    messages.answers = {MessageBoxes::Answer::No};
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The question names the full path with the extension added.
    EXPECT_EQ(messages.shown[0].text, "Korvaatko olemassaolevan tiedoston '" + pathOf("vanha.RKS") + "' ?");
    EXPECT_EQ(messages.shown[0].buttons, MessageBoxes::Buttons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(ReadFile(pathOf("vanha.RKS")), "old contents\r\n");
    EXPECT_EQ(main->projectFileDialog(), window);
    EXPECT_TRUE(window->isVisible());

    // Yes on the second OK overwrites the file and closes the dialog.
    messages.answers = {MessageBoxes::Answer::Yes};
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    EXPECT_NE(ReadFile(pathOf("vanha.RKS")), "old contents\r\n");
    EXPECT_EQ(main->projectFileDialog(), nullptr);
}

TEST_F(FileWindowTest, OpeningRebuildsTheSpansWindowAndPressesValmis) {
    typeBeam();
    // Option 3 clamps the end; the reopened file must bring it back as endFixed 1.
    QTest::mouseClick(spans()->fixityOption(3), Qt::LeftButton);  // end clamped
    ProjectFileDialog* saving = chooseFile(main->saveAction(), "kaksi");
    ASSERT_NE(saving, nullptr);
    QTest::mouseClick(saving->okButton(), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pathOf("kaksi.RKS")));
    QApplication::processEvents();

    // Another beam in the window, an English printout and a finished run.
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(spans()->newBeamButton(), Qt::LeftButton);
    typeLengths({"", "3000"});
    pressValmis();
    QTest::mouseClick(spans()->englishReportCheck(), Qt::LeftButton);
    ASSERT_EQ(session.model.reportLanguage, ReportLanguage::English);
    session.calculated = 1;
    messages.shown.clear();

    // The QPointer turns null when the old spans window is deleted, which opening must do.
    QPointer<SpansWindow> before(spans());
    ProjectFileDialog* opening = chooseFile(main->openAction(), "kaksi");
    ASSERT_NE(opening, nullptr);
    ASSERT_EQ(opening->windowTitle(), "AVAA");
    QTest::mouseClick(opening->okButton(), Qt::LeftButton);
    // The typed beam was never saved: asked about, and given up ("Ei").
    EXPECT_EQ(messages.texts(), QStringList{"Tallennetaanko muutokset?"});
    EXPECT_EQ(main->projectFileDialog(), nullptr);
    EXPECT_TRUE(before.isNull());

    // The reopened window shows the saved texts: the lengths, the id, and the stiffness typed as
    // "1,5" shown as "1.5".
    SpansWindow* w = main->loadedSpansWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), SpansWindow::designCaption() + " [" + pathOf("kaksi.RKS") + "]");
    EXPECT_EQ(w->frame()->pos(), QPoint(0, 0));
    EXPECT_EQ(w->beamIdBox()->text(), " Palkin tunnus: P1, 2. krs");
    EXPECT_EQ(w->memberLengthBox(0)->text(), "1200");
    EXPECT_EQ(w->memberLengthBox(1)->text(), "4200");
    EXPECT_EQ(w->memberLengthBox(2)->text(), "5400");
    EXPECT_EQ(w->memberStiffnessBox(2)->text(), "1.5");
    EXPECT_EQ(w->memberStiffnessBox(10)->text(), "1000");
    // Valmis was pressed: supports, variants and the way to the loads.
    const BeamModel& m = session.model;
    EXPECT_EQ(m.spanCount, 2);
    EXPECT_DOUBLE_EQ(m.totalLength, 10800);
    EXPECT_DOUBLE_EQ(m.supportPositions[3], 10800);
    EXPECT_EQ(m.endFixed, 1);
    EXPECT_TRUE(w->fixityOption(3)->isChecked());
    EXPECT_FALSE(w->loadWidthBox()->isVisible());
    EXPECT_FALSE(w->fixityPicture(1)->canvas().empty());
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
    EXPECT_TRUE(OwnEnabled(w->calculateButton()));
    EXPECT_TRUE(OwnEnabled(w->distributedLoadsButton()));
    // The opened beam is uncalculated and the load pictures are marked stale. The report language
    // comes back Finnish from the file, and the design window stays disabled.
    EXPECT_EQ(session.calculated, 0);
    EXPECT_TRUE(main->distributedLoadsWindow()->picturesStale());
    EXPECT_TRUE(main->pointLoadsWindow()->picturesStale());
    EXPECT_EQ(m.reportLanguage, ReportLanguage::Finnish);
    EXPECT_FALSE(w->englishReportCheck()->isChecked());
    EXPECT_FALSE(main->designWindow()->windowEnabled());
}

TEST_F(FileWindowTest, AfterOpeningTheFocusRestsOnLaskeAndTheLoadsStayOpen) {
    ASSERT_TRUE(main->openProject(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/two-span-point-loads.RKS")));
    QApplication::processEvents();
    // A member box that took the focus would disable the way to the loads
    // that the programmatic Valmis has just opened.
    SpansWindow* w = main->loadedSpansWindow();
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, w->calculateButton()) << (focus ? focus->objectName().toStdString() : "none");
    EXPECT_TRUE(OwnEnabled(w->distributedLoadsButton()));
    EXPECT_TRUE(OwnEnabled(w->calculateButton()));
}

// The last record of an example file holds kcr: "1" in raja-beam.RKS, ".67" in
// floor-joist.RKS. The shear-factor list shows "kcr=0.67" only for 0.67.
TEST_F(FileWindowTest, OpeningSetsTheKcrTextFromTheFile) {
    const struct {
        const char* file;
        const char* kcrText;
    } cases[] = {
        {"raja-beam.RKS", "kcr=1.00"},  // first, as the list starts with "kcr=0.67"
        {"floor-joist.RKS", "kcr=0.67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The example is copied into the working folder so the dialog can reach it by name.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/") + c.file, pathOf(c.file)));
        ProjectFileDialog* window = chooseFile(main->openAction(), c.file);
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
        EXPECT_EQ(main->designWindow()->kcrText(), c.kcrText);
    }
}

// The rows the load editors stood on are the windows' own; the file keeps
// them: raja-beam.RKS has the distributed editor on row 2 of 2 and the
// point-load editor on row 2 after its one load.
TEST_F(FileWindowTest, TheLoadEditorsRowsComeFromTheFileAndGoBackToIt) {
    ASSERT_TRUE(main->openProject(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/raja-beam.RKS")));
    // The file gives the rows {2, 2}.
    EXPECT_EQ(main->workflow().loadRows(), (EditorRows{2, 2}));
    QTest::mouseClick(main->loadedSpansWindow()->distributedLoadsButton(), Qt::LeftButton);
    DistributedLoadsWindow* loads = main->distributedLoadsWindow();
    // Box 0 of the distributed window shows the editor's row, 2 as read from the file.
    EXPECT_EQ(loads->loadEntryBox(0)->text(), "2");
    typeInto(loads->loadEntryBox(2), "");
    // Up from an emptied entry moves the editor to row 1. The model is not edited, so the beam
    // still matches the saved one.
    QTest::keyClick(loads->loadEntryBox(2), Qt::Key_Up);
    EXPECT_EQ(loads->loadEntryBox(0)->text(), "1");
    EXPECT_FALSE(main->workflow().differsFromSaved(session.model)) << "moving the cursor is no edit of the beam";

    ASSERT_TRUE(saveAs("rivit.RKS"));
    Session other;
    EditorRows rows;
    ASSERT_FALSE(OpenProject(other, ToUtf8(pathOf("rivit.RKS")), &rows).has_value());
    // The saved file now holds the moved distributed row 1 with the point-load row 2.
    EXPECT_EQ(rows, (EditorRows{1, 2}));
}

TEST_F(FileWindowTest, ADoubleClickOnAFileOpensIt) {
    typeBeam();
    Session other;
    other.model = session.model;
    // The file is written with SaveProject directly, so no dialog is open before the double click.
    ASSERT_FALSE(SaveProject(other, ToUtf8(pathOf("valmis.RKS"))).has_value());
    main->openAction()->trigger();
    ProjectFileDialog* window = main->projectFileDialog();
    ASSERT_NE(window, nullptr);
    window->setDirectory(folder.path());
    // The file list may fill after the directory is set, so the test polls until exactly the one
    // file is listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->listedFiles() == QStringList{"valmis.RKS"}; }));
    const QModelIndex root = window->fileList()->rootIndex();
    const QModelIndex item = window->fileList()->model()->index(0, 0, root);
    const QRect rect = window->fileList()->visualRect(item);
    ASSERT_TRUE(rect.isValid()) << rect.width() << "x" << rect.height();
    // A click selects the item first; the double click on the same spot then opens it and closes
    // the dialog.
    QTest::mouseClick(window->fileList()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(window->fileList()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(main->projectFileDialog(), nullptr) << messages.texts().join("|").toStdString() << window->fileNameBox()->text().toStdString();
    EXPECT_TRUE(main->loadedSpansWindow()->windowTitle().endsWith("[" + pathOf("valmis.RKS") + "]"));
}

TEST_F(FileWindowTest, AnUnreadableFileLeavesEverythingAsItWas) {
    typeBeam();
    const BeamModel before = session.model;
    const QPointer<SpansWindow> spansBefore(spans());
    // No file of that name exists; the dialog adds .RKS and the message names that path.
    ProjectFileDialog* window = chooseFile(main->openAction(), "puuttuu");
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(pathOf("puuttuu.RKS"))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(messages.shown[0].buttons, MessageBoxes::Buttons::Ok);
    // The same spans window stays and the model is unchanged.
    EXPECT_EQ(spansBefore.data(), main->loadedSpansWindow());
    EXPECT_EQ(session.model.memberLengths, before.memberLengths);
    EXPECT_EQ(session.model.supportPositions, before.supportPositions);
    EXPECT_EQ(session.model.beamId, before.beamId);
    EXPECT_EQ(session.model.spanCount, before.spanCount);
    EXPECT_EQ(spans()->memberLengthBox(1)->text(), "4200");
    EXPECT_NE(main->projectFileDialog(), nullptr);
}

TEST_F(FileWindowTest, AFileThatIsNoProjectIsRefused) {
    typeBeam();
    // A file whose text is no project draws exactly one message and leaves the model as it was.
    WriteFile(pathOf("roskaa.RKS"), "tämä ei ole palkki\r\n");
    const BeamModel before = session.model;
    ProjectFileDialog* window = chooseFile(main->openAction(), "roskaa.RKS");
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(session.model.memberLengths, before.memberLengths);
    EXPECT_EQ(session.model.beamId, before.beamId);
}

TEST_F(FileWindowTest, PatternsChooseTheListedFiles) {
    // Four files: two rks files that differ in case, one txt file and one with no extension.
    WriteFile(pathOf("A.RKS"), "x");
    WriteFile(pathOf("b.rks"), "x");
    WriteFile(pathOf("c.txt"), "x");
    WriteFile(pathOf("README"), "x");
    main->openAction()->trigger();
    ProjectFileDialog* window = main->projectFileDialog();
    ASSERT_NE(window, nullptr);
    window->setDirectory(folder.path());
    // The default pattern lists both rks files whatever their case, in this order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->listedFiles() == QStringList{"A.RKS", "b.rks"}; }))
        << window->listedFiles().join(",").toStdString();

    // The second type is chosen with activated emitted by hand, as setCurrentIndex does not emit
    // it. The name box switches to "*.*" and all four files are listed, README included.
    window->fileTypeList()->setCurrentIndex(1);
    emit window->fileTypeList()->activated(1);
    EXPECT_EQ(window->fileNameBox()->text(), "*.*");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->listedFiles().size() == 4; }))
        << window->listedFiles().join(",").toStdString();

    // Back on the first type, the pattern returns and two files are listed.
    emit window->fileTypeList()->activated(0);
    EXPECT_EQ(window->fileNameBox()->text(), "*.rks");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->listedFiles().size() == 2; }));
}

TEST_F(FileWindowTest, EscapeIsKeskeyta) {
    main->openAction()->trigger();
    ProjectFileDialog* window = main->projectFileDialog();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->fileNameBox(), "jotain");
    // Escape acts as Keskeytä: the typed name is cleared and the dialog closes and hides.
    QTest::keyClick(window->fileNameBox(), Qt::Key_Escape);
    EXPECT_TRUE(window->fileNameBox()->text().isEmpty());
    EXPECT_EQ(main->projectFileDialog(), nullptr);
    EXPECT_FALSE(window->isVisible());
    QApplication::processEvents();
}

TEST_F(FileWindowTest, AFolderNameOpensTheFolder) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("projektit"));
    ProjectFileDialog* window = chooseFile(main->saveAction(), "projektit");
    ASSERT_NE(window, nullptr);
    // OK on a folder name enters the folder: both the dialog and the process working directory
    // move into it. The dialog stays open and the name box returns to the pattern.
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    EXPECT_EQ(window->currentDirectory(), pathOf("projektit"));
    EXPECT_EQ(QDir::currentPath(), pathOf("projektit"));
    EXPECT_EQ(main->projectFileDialog(), window);
    EXPECT_EQ(window->fileNameBox()->text(), "*.rks");
}

TEST(TiedrutPathTest, LongFolderNamesAreShortened) {
    // A short path is kept as it is. A long one keeps the root and the last folder with "... "
    // between them. A single folder name is kept whole even at 25 characters.
    EXPECT_EQ(ProjectFileDialog::ShortenedPath("/home/insinoori"), "/home/insinoori");
    EXPECT_EQ(ProjectFileDialog::ShortenedPath("/home/insinoori/projektit/2024/palkit"), "/... /palkit");
    EXPECT_EQ(ProjectFileDialog::ShortenedPath("/1234567890123456789012345"), "/1234567890123456789012345");
}

}  // namespace
}  // namespace rakso8
