#include "session/Session.h"
#include "ui/MDIForm1.h"
#include "ui/MessageBoxes.h"
#include "ui/Palkinmitat.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rakso8"));
    QApplication::setApplicationVersion(rakso8::MDIForm1::version());

    rakso8::Session session;
    rakso8::QtMessageBoxes messages;
    rakso8::MDIForm1 window(session, messages);
    messages.setParent(&window);
    window.show();
    // The spans window is where every beam starts; it opens with the program.
    window.palkinmitat();
    return QApplication::exec();
}
