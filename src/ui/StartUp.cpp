/*
 * Handles program start: a Qt message handler holds back messages while the display opens, the
 * command line gives an absolute project path, Qt's Finnish texts are installed once, and the
 * spans window opens before any project file. The guard's constructor, the handler and the
 * destructor share two file-scope variables. That shared state is why only one guard may live at a
 * time. A fatal message ends the process inside the handler itself, so the destructor never runs
 * in that case.
 */
#include "ui/StartUp.h"

#include "ui/MainWindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace rakso8 {

namespace {

// One message caught while the guard lives, kept with its type so the earlier handler can receive
// it later as if it had just been sent.
struct HeldMessage {
    QtMsgType type;
    QString text;
};

// The handler in place before the guard. The constructor sets it and the destructor reads it; it
// is null when none was installed.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

constexpr const char* kNoDisplay =
    "rakso8: ikkunoita ei voi avata: näyttöä ei löydy (DISPLAY tai WAYLAND_DISPLAY).\n"
    "Laskenta, mitoitus ja tulosteet onnistuvat ilman näyttöä komennolla rakso8-cli.\n";

// Non-fatal messages are only queued, never printed here.
void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts when this returns: end first, as a refused start does.
        std::fputs(kNoDisplay, stderr);
        // _Exit may leave stdio buffers unwritten and runs no destructors, so the message is
        // flushed first. Held messages are not passed on on this path.
        std::fflush(stderr);
        std::_Exit(2);
    }
    heldMessages.push_back({type, text});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard() { previousHandler = qInstallMessageHandler(HoldStartMessage); }

// The old handler comes back first, so messages raised while replaying do not return to the queue.
DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(previousHandler);
    // Swapping empties the global queue before replay, so a later guard starts with none held.
    std::vector<HeldMessage> held;
    held.swap(heldMessages);
    // A default context carries no file, line or function for the replayed messages.
    const QMessageLogContext context;
    for (const HeldMessage& message : held) {
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    }
}

// process() ends the process itself for --help, --version and unknown options, so only real starts
// reach the code below.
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
    // Static locals are set up once. Later calls return the first result without retrying. When
    // load fails, the && skips installTranslator.
    static const bool loaded =
        finnish.load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&finnish);
    return loaded;
}

void StartProgram(MainWindow& window, const StartOptions& options) {
    // The spans window and its new beam exist before openProject runs, so a refused file still
    // leaves that beam in place.
    window.spansWindow();
    if (!options.projectFile.isEmpty()) window.openProject(options.projectFile);
}

}  // namespace rakso8
