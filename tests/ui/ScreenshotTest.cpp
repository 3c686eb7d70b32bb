/*
 * Writes PNG pictures of the main window, its dialogs, the notes windows and the design windows
 * into the folder named by RAKSO8_SCREENSHOT_DIR, and skips each test when that variable is empty
 * or unset. Each test drives the UI through the same fixture helpers as the behaviour tests,
 * typing lengths, clicking buttons and triggering actions, and saves a picture after each step, so
 * each picture shows the state that step left. The only checks are that each grab could be written
 * to its file.
 */
#include "UiTestSupport.h"

#include "design/SectionFamilies.h"
#include "ui/SteelBucklingFormulas.h"
#include "ui/TimberBucklingFormulas.h"
#include "ui/NotesWindow.h"
#include "ui/TimberNotesWindow.h"
#include "ui/SupportsHelpDialog.h"
#include "ui/ProjectFileDialog.h"
#include "ui/AboutDialog.h"
#include "ui/DesignWindow.h"

#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPixmap>
#include <QTest>

namespace rakso8 {
namespace {

/// Pictures of the windows for a look by eye: written only when
/// RAKSO8_SCREENSHOT_DIR names a folder.
class ScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("RAKSO8_SCREENSHOT_DIR");
        // GTEST_SKIP leaves SetUp before UiTest::SetUp runs, so no main window is built when no
        // folder is given.
        if (folder.isEmpty()) GTEST_SKIP() << "RAKSO8_SCREENSHOT_DIR is not set";
        UiTest::SetUp();
    }
    void save(QWidget* widget, const QString& name) {
        // The 200 ms wait lets pending layout and paint events run, so the grab shows the settled
        // widget rather than one still being drawn.
        QTest::qWait(200);
        const QString path = QDir(folder).filePath(name);
        // A failed save only marks the test failed and lets the following pictures still be taken;
        // the message names the full path tried.
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    }
    void chooseFamily(DesignWindow* w, const char* key) {
        // The result of FamilyCodeForKey is dereferenced without a check, so each key passed here
        // has to be one it maps.
        const int code = *FamilyCodeForKey(key);
        w->familyList()->setCurrentIndex(code);
        // setCurrentIndex does not emit the combo box's activated signal, which Qt sends only for
        // user choices, so it is emitted here to run the window's handling of a chosen family.
        emit w->familyList()->activated(code);
    }
    QString folder;
};

TEST_F(ScreenshotTest, Windows) {
    save(main.get(), "main-window-start.png");

    // Box 0 is the left cantilever and box 9 the right one, so this is a three-span beam of 4200,
    // 5400 and 3600 mm with a 1200 mm right cantilever.
    typeLengths({"", "4200", "5400", "3600", "", "", "", "", "", "1200"});
    typeInto(spans()->beamIdBox(), " Palkin tunnus: P1 2. krs");
    pressValmis();
    spans()->applySpansButton()->setFocus();
    save(main.get(), "main-window.png");
    save(spans()->frame(), "spans-window.png");

    main->saveAction()->trigger();
    ProjectFileDialog* files = main->projectFileDialog();
    // RAKSO8_SOURCE_DIR is a string literal joined to the folder name, so the dialog opens on the
    // examples of the source tree.
    files->setDirectory(QStringLiteral(RAKSO8_SOURCE_DIR "/examples"));
    QTest::qWait(300);
    save(files, "tiedrut.png");
    files->reject();

    spans()->memberStiffnessBox(10)->setFocus();
    // F1 in the load width box (stiffness box 10) opens the notes window with that box's help.
    QTest::keyClick(spans()->memberStiffnessBox(10), Qt::Key_F1);
    save(main->notesWindow(), "ohjeita.png");
    main->notesWindow()->hide();

    main->supportsHelpAction()->trigger();
    save(main->supportsHelpDialog(), "perusteet.png");
    main->aboutAction()->trigger();
    save(main->aboutDialog(), "tietoja.png");
}

TEST_F(ScreenshotTest, DesignWindows) {
    // The rest of the test needs the example project, so a failed open ends it here.
    ASSERT_TRUE(main->openProject(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/three-span-snow.RKS")));
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    DesignWindow* w = main->designWindow();
    ASSERT_TRUE(w->openFromDiagrams());
    chooseFamily(w, "GL30c");
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    save(main.get(), "design-main.png");
    save(w->frame(), "design-glulam.png");
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    save(w->timberNotesWindow(), "ohjeitapuu.png");
    QTest::mouseClick(w->timberNotesWindow()->calculateKcritButton(), Qt::LeftButton);
    QTest::mouseClick(w->timberNotesWindow()->showFormulasButton(), Qt::LeftButton);
    save(w->timberNotesWindow()->timberBucklingFormulas(), "kiepkaapuu.png");
    w->timberNotesWindow()->timberBucklingFormulas()->hide();

    chooseFamily(w, "HEA");
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    save(w->frame(), "design-hea.png");
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    QTest::mouseClick(main->notesWindow()->calculateMcrButton(), Qt::LeftButton);
    save(main->notesWindow(), "ohjeita-steel.png");
    QTest::mouseClick(main->notesWindow()->showMcrFormulasButton(), Qt::LeftButton);
    save(main->notesWindow()->steelBucklingFormulas(), "form1.png");
    main->notesWindow()->steelBucklingFormulas()->hide();
    main->notesWindow()->hide();

    // No calculation follows these two choices, so the pictures show the window just after the
    // family changes.
    chooseFamily(w, "P_H");
    save(w->frame(), "design-log.png");
    chooseFamily(w, "PPU");
    save(w->frame(), "design-ppu.png");
}

}  // namespace
}  // namespace rakso8
