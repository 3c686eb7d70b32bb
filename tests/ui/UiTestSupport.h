#pragma once

#include "session/Session.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/SpansWindow.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

/// Lets GoogleTest print Qt strings readably.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '[' << texts.join("|").toStdString() << ']'; }

namespace rakso8 {

/// Records every message box and answers from a script; without a scripted
/// answer it presses the default button ("Ei" for the save question).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString text;
        Buttons buttons;
        Icon icon;
        QString title;
    };

    Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                Answer defaultAnswer) override;

    /// The texts shown so far.
    QStringList texts() const;
    bool showed(const QString& text) const { return texts().contains(text); }

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    /// Answers a box that the script has no answer left for, in place of
    /// the default button (the monkey test answers at random).
    std::function<Answer(const Shown& box, Answer defaultAnswer)> unscripted;
    /// Also brings a real modal box up (and closes it at once), so that the
    /// focus leaves the program's window and comes back as for a user.
    bool modal = false;
};

/// A main window with its spans window on the offscreen screen, an exit
/// that is only recorded and message boxes that are scripted.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SpansWindow* spans() { return main->spansWindow(); }
    /// Gives `box` the focus and types `text` key by key.
    void typeInto(QLineEdit* box, const QString& text);
    /// Types the lengths of boxes Text1(0)…Text1(9), "" leaves a box alone.
    void typeLengths(const std::vector<QString>& lengths);
    void pressValmis();
    /// The part of a picture box's drawing that shows a beam (not empty).
    static bool Drawn(const class PictureBox* picture);

    Session session;
    ScriptedMessageBoxes messages;
    std::unique_ptr<MainWindow> main;
    int endRequests = 0;
};

}  // namespace rakso8
