/*
 * Maps the program's own answers and icons onto QMessageBox and shows one modal box for each call
 * of QtMessageBoxes::show. The box is built over the set parent or the active window and given its
 * buttons by the Buttons kind. Yes, No and Cancel are then renamed in Finnish, and the default and
 * Escape buttons are picked from the first two answers of that kind. The button pressed comes back
 * from exec and is turned into an Answer again.
 */
#include "ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace rakso8 {

namespace {

// Each Answer goes to the QMessageBox button of the same meaning; the return after the switch only
// serves a value that matches no case.
QMessageBox::StandardButton ToStandard(MessageBoxes::Answer answer) {
    switch (answer) {
        case MessageBoxes::Answer::Ok: return QMessageBox::Ok;
        case MessageBoxes::Answer::Cancel: return QMessageBox::Cancel;
        case MessageBoxes::Answer::Yes: return QMessageBox::Yes;
        case MessageBoxes::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQtIcon(MessageBoxes::Icon icon) {
    switch (icon) {
        case MessageBoxes::Icon::None: return QMessageBox::NoIcon;
        case MessageBoxes::Icon::Information: return QMessageBox::Information;
        case MessageBoxes::Icon::Warning: return QMessageBox::Warning;
        case MessageBoxes::Icon::Question: return QMessageBox::Question;
        case MessageBoxes::Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The program speaks Finnish whatever the system's language, so the buttons
// are named here rather than by a Qt translation that may not be installed.
void NameButtonsInFinnish(QMessageBox& box) {
    // Only buttons the box really holds are renamed: button() gives null for a standard button not
    // set, so an Ok box keeps its own Ok text.
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        {QMessageBox::Yes, "&Kyllä"}, {QMessageBox::No, "&Ei"}, {QMessageBox::Cancel, "Peruuta"}};
    for (const auto& [button, name] : names)
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(name));
}

}  // namespace

MessageBoxes::Answer QtMessageBoxes::show(const QString& text, Buttons buttons, Icon icon,
                                          const QString& title, Answer defaultAnswer) {
    // With no parent set, the box goes over whichever window is active at the moment of the call.
    QMessageBox box(parent_ ? parent_ : QApplication::activeWindow());
    box.setIcon(ToQtIcon(icon));
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Rakso8") : title);
    box.setText(text);
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    // first and second hold the answers of the first two buttons; for Buttons::Ok both stay Ok.
    // They choose the fallback default, the Escape button and the answer for a box closed without
    // a button.
    Answer first = Answer::Ok;
    Answer second = Answer::Ok;
    switch (buttons) {
        case Buttons::Ok: standard = QMessageBox::Ok; break;
        case Buttons::OkCancel:
            standard = QMessageBox::Ok | QMessageBox::Cancel;
            second = Answer::Cancel;
            break;
        case Buttons::YesNo:
            standard = QMessageBox::Yes | QMessageBox::No;
            first = Answer::Yes;
            second = Answer::No;
            break;
        case Buttons::YesNoCancel:
            standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            first = Answer::Yes;
            second = Answer::No;
            break;
    }
    box.setStandardButtons(standard);
    NameButtonsInFinnish(box);
    // Cancel is counted as offered by the third test only, because second stays No for
    // YesNoCancel. Example: YesNo with defaultAnswer Ok matches neither Yes nor No, so Yes becomes
    // the default.
    const bool offered = defaultAnswer == first || defaultAnswer == second ||
                         (buttons == Buttons::YesNoCancel && defaultAnswer == Answer::Cancel);
    box.setDefaultButton(ToStandard(offered ? defaultAnswer : first));
    // Escape gives the second button of a question, as Cancel / No; with
    // three buttons it cancels, so that nothing happens.
    if (buttons == Buttons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons != Buttons::Ok)
        box.setEscapeButton(ToStandard(second));
    // exec returns the standard button that was pressed, as an int.
    const int result = box.exec();
    switch (result) {
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default:  // closed without a button: the negative answer, or nothing at all
            return buttons == Buttons::YesNoCancel ? Answer::Cancel : second;
    }
}

}  // namespace rakso8
