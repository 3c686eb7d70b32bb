#include "UiTestSupport.h"

#include "ui/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

namespace rakso8 {

namespace {

/// One application object for the whole test run, on the offscreen
/// platform unless another one is asked for. The offscreen screen is an
/// ordinary desktop's, 1600 x 1000 pixels at 96 dpi, large enough for the
/// main window to hold all of its windows.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", OffscreenPlatform());
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        app_.reset();
        if (!screenFile_.isEmpty()) QFile::remove(screenFile_);
    }

private:
    QByteArray OffscreenPlatform() {
        screenFile_ = QDir::temp().filePath(QStringLiteral("rakso8-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(screenFile_);
        if (!file.open(QIODevice::WriteOnly)) return "offscreen";
        file.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        return "offscreen:configfile=" + QFile::encodeName(screenFile_);
    }

    QString screenFile_;
    int argc_ = 1;
    char name_[8] = "test_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

MessageBoxes::Answer ScriptedMessageBoxes::show(const QString& text, Buttons buttons, Icon icon,
                                                const QString& title, Answer defaultAnswer) {
    shown.push_back(Shown{text, buttons, icon, title});
    if (modal) {
        QWidget* active = QApplication::activeWindow();
        QMessageBox box(active);
        box.setText(text);
        QTimer::singleShot(30, &box, &QMessageBox::accept);
        box.exec();
        // The window manager gives the window back its activation.
        if (active) QApplication::setActiveWindow(active);
    }
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (unscripted) return unscripted(shown.back(), defaultAnswer);
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (buttons == Buttons::OkCancel) return defaultAnswer == Answer::Cancel ? Answer::Cancel : Answer::Ok;
    // Unasked, the save question throws the beam away, as the commands did
    // before it was asked: no test saves over a file it did not name.
    if (buttons == Buttons::YesNoCancel) return Answer::No;
    return defaultAnswer == Answer::No ? Answer::No : Answer::Yes;
}

QStringList ScriptedMessageBoxes::texts() const {
    QStringList out;
    for (const Shown& s : shown) out << s.text;
    return out;
}

void UiTest::SetUp() {
    main = std::make_unique<MainWindow>(session, messages);
    main->onEndProgram = [this] { ++endRequests; };
    main->show();
    main->spansWindow();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

void UiTest::TearDown() {
    main.reset();
    QApplication::processEvents();
}

void UiTest::typeInto(QLineEdit* box, const QString& text) {
    // Entering the box anew, as a user who comes back to it.
    if (box->hasFocus()) box->clearFocus();
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, text);
}

void UiTest::typeLengths(const std::vector<QString>& lengths) {
    for (std::size_t i = 0; i < lengths.size() && i < 10; ++i)
        if (!lengths[i].isEmpty()) typeInto(spans()->memberLengthBox(static_cast<int>(i)), lengths[i]);
}

void UiTest::pressValmis() { QTest::mouseClick(spans()->applySpansButton(), Qt::LeftButton); }

bool UiTest::Drawn(const PictureBox* picture) { return !picture->canvas().empty(); }

}  // namespace rakso8
