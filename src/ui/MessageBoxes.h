#pragma once

#include <QString>

class QWidget;

namespace rakso8 {

/// The program's modal message boxes. Every window asks and informs through
/// this one interface, so tests can put a double in its place that records
/// the texts and gives scripted answers.
class MessageBoxes {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Warning, Question, Critical };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~MessageBoxes() = default;

    /// Shows `text` under `title` (empty: no title of its own) and returns the
    /// button pressed. `defaultAnswer` is the button that Enter presses; when
    /// it does not belong to `buttons` the first button is the default.
    virtual Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                        Answer defaultAnswer) = 0;

    /// An information with an OK button.
    void inform(const QString& text, const QString& title = QString()) {
        show(text, Buttons::Ok, Icon::None, title, Answer::Ok);
    }
    /// A warning with an OK button.
    void warn(const QString& text, const QString& title = QString()) {
        show(text, Buttons::Ok, Icon::Warning, title, Answer::Ok);
    }
    /// A Yes/No question; true for Yes.
    bool askYesNo(const QString& text, const QString& title, Icon icon = Icon::Question,
                  Answer defaultAnswer = Answer::Yes) {
        return show(text, Buttons::YesNo, icon, title, defaultAnswer) == Answer::Yes;
    }
    /// A Yes/No/Cancel question ("Kyllä", "Ei", "Peruuta").
    Answer askYesNoCancel(const QString& text, const QString& title, Icon icon = Icon::Question) {
        return show(text, Buttons::YesNoCancel, icon, title, Answer::Yes);
    }
    /// An OK/Cancel question; true for OK.
    bool askOkCancel(const QString& text, const QString& title, Icon icon = Icon::None) {
        return show(text, Buttons::OkCancel, icon, title, Answer::Ok) == Answer::Ok;
    }
};

/// The message boxes of the desktop, shown with QMessageBox over `parent`.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                Answer defaultAnswer) override;

private:
    QWidget* parent_;
};

}  // namespace rakso8
