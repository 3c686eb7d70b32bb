#include "ui/PrintingNotice.h"

namespace rakso8 {

PrintingNotice::PrintingNotice(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TulostusKaynnissa"));
    setWindowTitle(QStringLiteral("Tulostus käynnissä, odota ..."));
    setFixedSize(360, 40);
}

void PrintingNotice::showOver(const QWidget* window) {
    if (window) move(window->geometry().center() - rect().center());
    show();
    raise();
}

}  // namespace rakso8
