#pragma once

#include <QString>
#include <QStringList>

namespace rakso8 {

class MainWindow;

/// What the command line asks of the program as it starts.
struct StartOptions {
    /// The project file to open; empty for a new beam.
    QString projectFile;
};

/// Reads the program's arguments (`arguments` includes the program name).
/// --help and --version print and end the process, as does an unknown option.
StartOptions ParseStartArguments(const QStringList& arguments);

/// While it lives, a failure to open the display (no DISPLAY or
/// WAYLAND_DISPLAY, a display that does not answer) ends the program with
/// one message that says so and names the command line, and exit code 2,
/// instead of Qt's abort. The platform's warnings are held back meanwhile
/// and passed on when the display opened. Construct it just before the
/// QApplication; one at a time.
class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

/// Qt's own dialogs (the PDF save dialog) in Finnish like the rest of the
/// program, whatever the system's language, when Qt's Finnish translation
/// is installed. Returns whether it was.
bool InstallFinnishQtTexts();

/// Opens the spans window, where every beam starts, and then the named
/// project file as the file window's "AVAA" does: a refused file leaves its
/// message on the screen and the new beam untouched.
void StartProgram(MainWindow& window, const StartOptions& options);

}  // namespace rakso8
