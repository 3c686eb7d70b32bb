#include "session/Session.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <optional>

namespace {

/// --help and --version print without a display, so the arguments are read
/// before the windowing application exists.
rakso8::StartOptions ReadArguments(int argc, char* argv[]) {
    const QCoreApplication reading(argc, argv);
    return rakso8::ParseStartArguments(QCoreApplication::arguments());
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Rakso8"));
    QCoreApplication::setApplicationVersion(rakso8::MainWindow::version());
    const rakso8::StartOptions options = ReadArguments(argc, argv);

    std::optional<rakso8::DisplayStartGuard> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    // The desktop file's name lets the window manager find the installed icon.
    QApplication::setDesktopFileName(QStringLiteral("rakso8"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rakso8")));

    rakso8::InstallFinnishQtTexts();

    rakso8::Session session;
    rakso8::QtMessageBoxes messages;
    rakso8::MainWindow window(session, messages);
    messages.setParent(&window);
    window.show();
    rakso8::StartProgram(window, options);
    return QApplication::exec();
}
