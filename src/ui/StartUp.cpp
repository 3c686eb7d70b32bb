#include "ui/StartUp.h"

#include "ui/MainWindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace rakso8 {

StartOptions ParseStartArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Rakso8: continuous beams, moment distribution and design"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Project file (.RKS) to open"),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    StartOptions options;
    const QStringList files = parser.positionalArguments();
    // The file manager names one file; a name given relative to the shell's
    // folder is made whole so the caption shows where the beam came from.
    if (!files.isEmpty()) options.projectFile = QDir::current().absoluteFilePath(files.front());
    return options;
}

bool InstallFinnishQtTexts() {
    // Lives as long as the application; installed once.
    static QTranslator finnish;
    static const bool loaded =
        finnish.load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&finnish);
    return loaded;
}

void StartProgram(MainWindow& window, const StartOptions& options) {
    window.spansWindow();
    if (!options.projectFile.isEmpty()) window.openProject(options.projectFile);
}

}  // namespace rakso8
