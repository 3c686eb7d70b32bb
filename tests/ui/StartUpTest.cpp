/*
 * Tests how the program starts from its command line. ParseStartArguments turns the arguments into
 * StartOptions, and StartProgram opens the named project file into the spans window. A refused or
 * missing file gives one message and leaves the new, empty beam. Each test uses the UiTest
 * fixture: its scripted message boxes record what was shown, and its session holds the model.
 */
#include "UiTestSupport.h"

#include "ui/DistributedLoadsWindow.h"
#include "ui/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rakso8 {
namespace {

using StartUpTest = UiTest;

// floor-joist.RKS holds one 4800 mm span named "Välipohjan vasa VP1".
TEST_F(StartUpTest, AnExampleNamedOnTheCommandLineOpensInTheSpansWindow) {
    const QString path = QStringLiteral(RAKSO8_SOURCE_DIR "/examples/floor-joist.RKS");
    // The first argument is the program's own name, so the file is the second one.
    StartProgram(*main, ParseStartArguments({QStringLiteral("rakso8"), path}));

    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    SpansWindow* w = main->loadedSpansWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), SpansWindow::designCaption() + " [" + path + "]");
    EXPECT_EQ(w->beamIdBox()->text(), QString::fromUtf8("Välipohjan vasa VP1"));
    EXPECT_EQ(w->memberLengthBox(1)->text(), "4800");
    EXPECT_EQ(session.model.spanCount, 1);
    EXPECT_NEAR(session.model.totalLength, 4800, 1e-9);
    // Opened as "AVAA" opens: Valmis was pressed, the loads window is next.
    EXPECT_TRUE(main->distributedLoadsWindow()->windowEnabled());
}

TEST_F(StartUpTest, ARelativeFileNameIsTakenFromTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(RAKSO8_SOURCE_DIR)));
    const StartOptions options = ParseStartArguments({QStringLiteral("rakso8"), QStringLiteral("examples/raja-beam.RKS")});
    // The folder is put back before any check, so later tests run in the folder they were given;
    // the parsed name must already have been made absolute.
    QDir::setCurrent(before);
    EXPECT_EQ(options.projectFile, QStringLiteral(RAKSO8_SOURCE_DIR "/examples/raja-beam.RKS"));
    // With only the program's name there is no file, and the project file is empty.
    EXPECT_TRUE(ParseStartArguments({QStringLiteral("rakso8")}).projectFile.isEmpty());
}

// A refused file still starts the program: its one message and the new, empty beam.
TEST_F(StartUpTest, ARefusedFileShowsItsMessageAndLeavesAnEmptyBeam) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString junk = folder.filePath(QStringLiteral("roskaa.RKS"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("tämä ei ole palkki\r\n");
    file.close();
    const QString missing = folder.filePath(QStringLiteral("puuttuu.RKS"));

    // The junk file exists but is no beam, and the missing one is never written; both must be
    // refused in the same way.
    for (const QString& path : {junk, missing}) {
        SCOPED_TRACE(path.toStdString());
        messages.shown.clear();
        // A default-built model is the new, empty beam that the session is compared with.
        const BeamModel empty;
        // Taken before the start, so the check below shows that the refused file did not fill the
        // boxes.
        const QString lengthBefore = spans()->memberLengthBox(1)->text();
        StartProgram(*main, StartOptions{path});
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(path)) << messages.shown[0].text.toStdString();
        EXPECT_EQ(session.model.memberLengths, empty.memberLengths);
        EXPECT_EQ(session.model.spanCount, empty.spanCount);
        EXPECT_EQ(session.model.beamId, empty.beamId);
        ASSERT_NE(main->loadedSpansWindow(), nullptr);
        EXPECT_EQ(main->loadedSpansWindow()->memberLengthBox(1)->text(), lengthBefore);
        EXPECT_FALSE(main->loadedSpansWindow()->windowTitle().contains(path));
    }
}

// The save dialog of the PDF printouts is Qt's: its buttons speak Finnish
// once Qt's Finnish translation (qt6-translations-l10n) is installed.
TEST_F(StartUpTest, QtsOwnDialogsSpeakFinnish) {
    ASSERT_TRUE(InstallFinnishQtTexts());
    // translate gives back the source text when no translation is installed, so a different text
    // shows the Finnish texts are loaded.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}

}  // namespace
}  // namespace rakso8
