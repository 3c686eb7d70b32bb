// A monkey test: the whole program, driven for a bounded time with random
// but plausible input as a user's hands give it — clicks on buttons, lists
// and pictures, numbers typed (now and then hostile ones), keys, the menus,
// opening and saving copies of the example projects, printing into files.
// It fails when the program crashes or a sanitizer stops it (the process
// dies), when an action does not finish (a watchdog aborts), or when a
// number that is not finite shows on screen or stands in the model.
//
// The run is repeatable: RAKSO8_MONKEY_SEED picks the random sequence,
// RAKSO8_MONKEY_SECONDS the length of the run (10 s unless set) and
// RAKSO8_MONKEY_ACTIONS, when set, stops after that many actions, so that
// a failure seen after n actions can be run again up to just that action;
// RAKSO8_MONKEY_VERBOSE=1 prints every action as it finishes. Choices do not
// hang on timing, so a seed replays the same actions.

#include "ui/UiTestSupport.h"

#include "analysis/Preparation.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PictureBox.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/ReportPrinting.h"
#include "ui/ProjectFileDialog.h"
#include "ui/WindowHelpers.h"
#include "ui/DesignWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace rakso8 {
namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr double kDefaultSeconds = 10;
// No single action of a user takes this long; one that does is a hang.
constexpr int kHangSeconds = 20;
// How many of the last actions a failure report shows.
constexpr std::size_t kRemembered = 24;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == 0) return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return end != text ? value : fallback;
}

double EnvSeconds(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == 0) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && std::isfinite(value) && value > 0 ? value : fallback;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

/// A text for the log: on one line, cut to `limit` characters.
QString Shown(QString text, int limit = 60) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    if (text.size() > limit) text = text.left(limit) + QStringLiteral("…(%1 chars)").arg(text.size());
    return text;
}

/// The random source. Every draw takes exactly one number of the generator,
/// whatever the range, so that a list that happens to be one longer does
/// not shift every later choice of the run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))) {}
    /// 0 … n-1; 0 for n ≤ 0.
    int below(int n) {
        const std::uint64_t draw = engine_();
        if (n <= 0) return 0;
        return static_cast<int>((draw * static_cast<std::uint64_t>(n)) >> 32);
    }
    bool chance(double p) { return static_cast<double>(engine_()) < p * 4294967296.0; }
    template <class T>
    const T& of(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937 engine_;
};

/// Numbers as an engineer types them: lengths, loads, factors, percents.
const std::vector<QString>& PlausibleNumbers() {
    static const std::vector<QString> numbers = {
        "0",    "1",    "2",    "2.5",  "1,5",  "0.5",  "0,8",  "3",    "5",    "10",   "12",   "20",
        "25",   "40",   "45",   "50",   "75",   "90",   "100",  "150",  "300",  "600",  "900",  "1000",
        "1200", "1.15", "1.35", "1,5",  "0.7",  "2400", "3000", "3600", "4000", "4200", "4800", "5400",
        "6000", "7200", "0.67", "1.00", "250",  "300",  "400",  "45",   "100"};
    return numbers;
}

/// How a text gets into a box: typed key by key, or pasted at once (texts
/// with a line break or letters that no key of the test keyboard gives).
struct Entry {
    QString text;
    bool paste = false;
};

/// Texts that a program must refuse or take without harm.
const std::vector<Entry>& HostileEntries() {
    static const std::vector<Entry> entries = {
        {"1e400"},           {QString(500, QLatin1Char('9'))},
        {"nan"},             {"-nan"},
        {"inf"},             {"-inf"},
        {"infinity"},        {"-0"},
        {"-5"},              {""},
        {"abc"},             {"12\n34", true},
        {"1e18"},            {"-1e18"},
        {"0,0001"},          {"1e-320"},
        {"0x1A"},            {"1.2.3"},
        {"1,5,5"},           {" 7 "},
        {"1e308"},           {"99999999999"},
        {"-99999"},          {"2147483648"},
        {"+3"},              {".5"},
        {"5."},              {"1e"},
        {QString::fromUtf8("\u0661\u0662\u0663"), true},
        {QString::fromUtf8("\u00bd"), true},
        {"4000\n", true},    {"\t5", true}};
    return entries;
}

/// Names the file window is given: the copies of the examples, new names in
/// the same folder, the patterns of the list. Never a path: every file the
/// test writes stays in its temporary folder.
const std::vector<QString>& FileNames() {
    static const std::vector<QString> names = {
        "floor-joist.RKS", "raja-beam.RKS", "sall-beam.RKS", "three-span-snow.RKS", "two-cantilevers.RKS",
        "two-span-point-loads.RKS", "monkey", "monkey2.RKS", "uusi palkki", "*.*", "*.rks", "puuttuva.RKS"};
    return names;
}

/// Matches "nan", "inf", "infinity" with an optional sign as a whole token:
/// not inside a word, so that Finnish words that hold the letters ("info",
/// "infrastruktuuri") and names ("Nanna") are no finding.
const QRegularExpression& NonFiniteToken() {
    static const QRegularExpression re(QStringLiteral(R"((?<![\p{L}\p{N}_])[-+]?(?:nan|inf(?:inity)?)(?![\p{L}\p{N}_]))"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

/// The folder tree and the drive list of the file window lead out of the
/// test's folder; the monkey leaves them alone so that it never saves a
/// file anywhere else.
bool OutOfBounds(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->objectName() == QLatin1String("dirDirs") || w->objectName() == QLatin1String("drvDrives")) return true;
    return false;
}

/// The working window (or the window) a widget belongs to.
const QWidget* OwnerOf(const QWidget* widget) {
    const QWidget* owner = widget->parentWidget();
    while (owner != nullptr && qobject_cast<const MdiChild*>(owner) == nullptr && !owner->isWindow())
        owner = owner->parentWidget();
    return owner;
}

/// A widget by its window and name, for the log.
QString Describe(const QWidget* widget) {
    if (widget == nullptr) return QStringLiteral("(nothing)");
    QString name = widget->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        name += QStringLiteral(" '") + Shown(button->text(), 30) + QLatin1Char('\'');
    const QWidget* owner = OwnerOf(widget);
    if (owner == nullptr || owner == widget) return name;
    QString ownerName = QString::fromLatin1(owner->metaObject()->className());
    ownerName.remove(QStringLiteral("rakso8::"));
    return ownerName + QLatin1Char('/') + name;
}

/// The last actions, shared with the watchdog thread.
class ActionLog {
public:
    void add(const std::string& line) {
        const std::lock_guard<std::timed_mutex> lock(mutex_);
        lines_.push_back(line);
        if (lines_.size() > kRemembered) lines_.pop_front();
    }
    /// The last line anew: the action under way, as its description grows.
    void replaceLast(const std::string& line) {
        const std::lock_guard<std::timed_mutex> lock(mutex_);
        if (lines_.empty())
            lines_.push_back(line);
        else
            lines_.back() = line;
    }
    /// The remembered actions, one a line; tries for a while only, so that
    /// the watchdog never waits on a thread that is stuck.
    std::string text() {
        std::unique_lock<std::timed_mutex> lock(mutex_, std::defer_lock);
        if (!lock.try_lock_for(std::chrono::seconds(2))) return "  (the log is held by the stuck thread)\n";
        std::string out;
        for (const std::string& line : lines_) out += "  " + line + "\n";
        return out;
    }

private:
    std::timed_mutex mutex_;
    std::deque<std::string> lines_;
};

/// Aborts the process with the seed and the last actions when no action
/// has finished for kHangSeconds.
class Watchdog {
public:
    Watchdog(ActionLog& log, std::uint64_t seed) : log_(log), seed_(seed) {
        alive();
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void alive() { last_ = Now(); }

private:
    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stop_; })) {
            if (Now() - last_.load() < kHangSeconds * 1000) continue;
            std::fprintf(stderr,
                         "\n[monkey] HANG: no action finished within %d s (seed %llu).\n"
                         "[monkey] The action under way is the last one below; replay with\n"
                         "[monkey]   RAKSO8_MONKEY_SEED=%llu test_monkey\n[monkey] Last actions:\n%s",
                         kHangSeconds, static_cast<unsigned long long>(seed_),
                         static_cast<unsigned long long>(seed_), log_.text().c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    ActionLog& log_;
    std::uint64_t seed_;
    std::atomic<std::int64_t> last_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

class MonkeyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        examples = QDir(QStringLiteral(RAKSO8_SOURCE_DIR "/examples")).entryList({QStringLiteral("*.RKS")}, QDir::Files,
                                                                               QDir::Name);
        ASSERT_FALSE(examples.isEmpty());
        for (const QString& name : examples) copyExample(name);

        // Printing never reaches a printer or a dialog: without a printer the
        // program offers a PDF, and its save dialog answers with a file of
        // the test's folder (or, now and then, is cancelled).
        main->reportPrinting().hasPrinter = [] { return false; };
        main->reportPrinting().choosePdfPath = [this](ReportKind, const QString& suggested) {
            if (dice.chance(0.15)) {
                note("pdf dialog cancelled");
                return QString();
            }
            ++pdfs;
            const QString path = folder.filePath(QFileInfo(suggested).fileName());
            note("pdf into " + Utf8(QFileInfo(path).fileName()));
            return path;
        };
        messages.unscripted = [this](const ScriptedMessageBoxes::Shown& box, MessageBoxes::Answer) {
            return answer(box);
        };
    }

    void TearDown() override {
        if (HasFailure()) std::printf("[monkey] seed %llu, last actions:\n%s", static_cast<unsigned long long>(seed),
                                      log.text().c_str());
        QDir::setCurrent(QDir::tempPath());
        UiTest::TearDown();
    }

    void copyExample(const QString& name) {
        const QString target = folder.filePath(name);
        QFile::remove(target);
        QFile::copy(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/") + name, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }

    // ---- the log ----

    /// A remark on the action under way: what it met on its way.
    void note(const std::string& text) { say(" | " + text); }
    /// Adds to the description of the action under way, which the log (and
    /// so a hang report) shows as it grows.
    void say(const std::string& text) {
        current += text;
        log.replaceLast(current + " (under way)");
    }

    MessageBoxes::Answer answer(const ScriptedMessageBoxes::Shown& box) {
        using A = MessageBoxes::Answer;
        using B = MessageBoxes::Buttons;
        A chosen = A::Ok;
        switch (box.buttons) {
            case B::Ok: chosen = A::Ok; break;
            case B::OkCancel: chosen = dice.chance(0.5) ? A::Ok : A::Cancel; break;
            case B::YesNo: chosen = dice.chance(0.5) ? A::Yes : A::No; break;
            case B::YesNoCancel: {
                const A options[] = {A::Yes, A::No, A::Cancel};
                chosen = options[dice.below(3)];
                break;
            }
        }
        static const char* const kNames[] = {"Ok", "Cancel", "Yes", "No"};
        note("box '" + Utf8(Shown(box.text, 70)) + "' -> " + kNames[static_cast<int>(chosen)]);
        ++boxes;
        return chosen;
    }

    // ---- what the user can reach ----

    /// The windows the user can act on: the modal window when one is up
    /// (the file window), else every visible window of the program, in an
    /// order that does not depend on where they happen to lie in memory.
    std::vector<QWidget*> reachableWindows() const {
        if (QWidget* modal = QApplication::activeModalWidget()) return {modal};
        std::vector<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup)
                windows.push_back(w);
        std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
            const auto key = [](const QWidget* w) {
                return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('\x01') + w->objectName() +
                       QLatin1Char('\x01') + w->windowTitle();
            };
            return key(a) < key(b);
        });
        return windows;
    }

    /// Whether a click at the centre of `w` reaches it: no other window
    /// lies over that point.
    static bool InSight(const QWidget* w) {
        const QWidget* top = w->window();
        const QWidget* hit = top->childAt(w->mapTo(top, w->rect().center()));
        return hit == nullptr ? w == top : hit == w || w->isAncestorOf(hit);
    }

    /// The widgets of a kind that the user would aim at: mostly those in
    /// sight, now and then any (the click then lands on what covers it).
    /// A user mostly goes on in the working window in front.
    template <class T>
    std::vector<T*> aimAt(bool (*accept)(T*) = nullptr) {
        // Both draws are made whatever is on screen, so that one widget more
        // or less does not change the choices that follow.
        const bool inSight = dice.chance(0.85);
        const bool inFront = dice.chance(0.6);
        std::vector<T*> all = usable<T>(accept);
        if (!inSight) return all;
        std::vector<T*> seen;
        std::copy_if(all.begin(), all.end(), std::back_inserter(seen), [](T* w) { return InSight(w); });
        if (seen.empty()) return all;
        const QMdiSubWindow* front = main->mdiArea()->activeSubWindow();
        if (front == nullptr || !inFront) return seen;
        std::vector<T*> there;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(there),
                     [front](T* w) { return front->isAncestorOf(w); });
        return there.empty() ? seen : there;
    }

    template <class T>
    std::vector<T*> usable(bool (*accept)(T*) = nullptr) const {
        std::vector<T*> out;
        for (QWidget* window : reachableWindows()) {
            std::vector<T*> found;
            if (auto* self = qobject_cast<T*>(window)) found.push_back(self);
            const QList<T*> children = window->findChildren<T*>();
            found.insert(found.end(), children.begin(), children.end());
            for (T* w : found) {
                // Only what belongs to this window: a dialog parented to the
                // main window is a window of its own.
                if (w->window() != window || !w->isVisible() || !w->isEnabled() || OutOfBounds(w)) continue;
                if (accept != nullptr && !accept(w)) continue;
                out.push_back(w);
            }
        }
        return out;
    }

    // ---- the user's hands ----

    /// A mouse click at `local` of `target` as the window system delivers
    /// it: to whatever is at that point of the window (another working
    /// window may lie over the target), and not at all to a window that a
    /// modal one blocks.
    void click(QWidget* target, QPoint local, Qt::MouseButton button = Qt::LeftButton, bool twice = false) {
        QWidget* top = target->window();
        QWindow* handle = top->windowHandle();
        if (handle == nullptr) {
            note("no window handle");
            return;
        }
        // The window manager activates the window that is clicked, unless a
        // modal window keeps the activation.
        if (QApplication::activeWindow() != top && QApplication::activeModalWidget() == nullptr) activate(top);
        const QPoint at = target->mapTo(top, local);
        QWidget* hit = top->childAt(at);
        if (hit != nullptr && hit != target && !target->isAncestorOf(hit)) note("lands on " + Utf8(Describe(hit)));
        if (OutOfBounds(hit)) return note("not clicked: out of the test's folder");
        if (twice)
            QTest::mouseDClick(handle, button, Qt::NoModifier, at);
        else
            QTest::mouseClick(handle, button, Qt::NoModifier, at);
    }

    static void activate(QWidget* window) {
        window->activateWindow();
        QApplication::processEvents();
    }

    void moveOver(QWidget* target, QPoint local) {
        QWidget* top = target->window();
        if (QWindow* handle = top->windowHandle()) QTest::mouseMove(handle, target->mapTo(top, local));
    }

    QPoint somewhereIn(const QWidget* w) {
        return {dice.below(std::max(1, w->width())), dice.below(std::max(1, w->height()))};
    }

    /// The entry box that keys into `w` edit: the box itself, or the box of
    /// an editable list (which holds the focus for it).
    static QLineEdit* EntryBoxOf(QWidget* w) {
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box;
        if (auto* list = qobject_cast<QComboBox*>(w)) return list->lineEdit();
        return nullptr;
    }

    /// A key into the widget that has the focus, as the keyboard gives it.
    /// `edits` for a key that edits text (a character, space, backspace,
    /// paste): what it leaves in an entry box that keeps the focus is the
    /// user's own text (see scanScreen).
    template <class Key>
    void key(Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool edits = false) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) focus = QApplication::activeWindow();
        if (focus == nullptr) {
            note("no focus");
            return;
        }
        QPointer<QWidget> guard(focus);
        QPointer<QLineEdit> box = edits ? EntryBoxOf(focus) : nullptr;
        QTest::keyPress(focus, k, modifiers);
        if (guard) QTest::keyRelease(focus, k, modifiers);
        if (box && EntryBoxOf(QApplication::focusWidget()) == box) typedTexts[box.data()] = {box, box->text()};
    }

    /// Types `entry` where the focus is, each key to the widget that has the
    /// focus at that moment (a key may move it on).
    void type(const Entry& entry) {
        if (entry.text.isEmpty()) {
            // An emptied box: everything selected and deleted.
            key(Qt::Key_A, Qt::ControlModifier, true);
            key(Qt::Key_Backspace, Qt::NoModifier, true);
        } else if (entry.paste) {
            QGuiApplication::clipboard()->setText(entry.text);
            key(Qt::Key_V, Qt::ControlModifier, true);
        } else {
            for (const QChar c : entry.text) {
                if (QApplication::focusWidget() == nullptr) return note("no focus");
                key(c.toLatin1(), Qt::NoModifier, true);
            }
        }
    }

    Entry randomEntry() {
        if (dice.chance(0.2)) return dice.of(HostileEntries());
        return {dice.of(PlausibleNumbers())};
    }

    // ---- the actions ----

    void clickButton() {
        const std::vector<QAbstractButton*> buttons = aimAt<QAbstractButton>();
        if (buttons.empty()) return note("no button");
        QAbstractButton* b = dice.of(buttons);
        say(" " + Utf8(Describe(b)));
        click(b, b->rect().center());
    }

    void chooseListItem() {
        // The file window's list of files: a click takes a name, a double
        // click opens or saves. The file is chosen from the folder itself,
        // which the list shows only once it has read it in the background,
        // so that a replay makes the same choices.
        const bool wantFile = dice.chance(0.5);
        const int pick = dice.below(1 << 20);
        const bool twice = dice.chance(0.3);
        ProjectFileDialog* files = main->projectFileDialog();
        if (wantFile && files != nullptr && files->isVisible() && QApplication::activeModalWidget() == files) {
            QListView* view = files->fileList();
            auto* model = qobject_cast<QFileSystemModel*>(view->model());
            const QDir dir(files->currentDirectory());
            const QStringList names =
                model ? dir.entryList(model->nameFilters(), QDir::Files, QDir::Name) : QStringList();
            if (!names.isEmpty()) {
                const QString name = names[pick % names.size()];
                say(" " + Utf8(Describe(view)) + " '" + Utf8(Shown(name)) + "'" + (twice ? " double" : ""));
                const QModelIndex index = model->index(dir.filePath(name));
                view->scrollTo(index);
                QApplication::processEvents();
                const QRect item = view->visualRect(index);
                if (!index.isValid() || !view->viewport()->rect().contains(item.center()))
                    return note("not in the list yet");
                click(view->viewport(), item.center(), Qt::LeftButton, twice);
                return;
            }
        }
        const std::vector<QComboBox*> lists = aimAt<QComboBox>([](QComboBox* c) { return c->count() > 0; });
        if (lists.empty()) return note("no list");
        QComboBox* list = dice.of(lists);
        const int row = dice.below(list->count());
        say(" " + Utf8(Describe(list)));
        if (dice.chance(0.3)) {
            // Through the list's own popup: the next actions deal with it.
            note("open popup");
            click(list, QPoint(list->width() - 6, list->height() / 2));
            return;
        }
        QWidget* top = list->window();
        const QPoint at = list->mapTo(top, list->rect().center());
        if (QWidget* hit = top->childAt(at); hit != nullptr && hit != list && !list->isAncestorOf(hit)) {
            // Covered by another window: the click goes there instead.
            note("covered, click lands on " + Utf8(Describe(hit)));
            click(list, list->rect().center());
            return;
        }
        note("row " + std::to_string(row) + " '" + Utf8(Shown(list->itemText(row), 40)) + "'");
        // As a click on an entry of the list does it.
        QPointer<QComboBox> guard(list);
        list->setFocus(Qt::MouseFocusReason);
        if (guard) list->setCurrentIndex(row);
        if (guard) emit list->activated(row);
        if (guard) emit list->textActivated(list->itemText(row));
    }

    void popupAction(QWidget* popup) {
        say(" popup " + Utf8(Describe(popup)));
        int what = dice.below(10);
        // A list of drives or folders is closed without a choice.
        if (OutOfBounds(popup)) what = 5;
        if (what < 5) {
            // An entry of the list: the view fills the popup.
            QWidget* view = popup;
            if (auto* items = popup->findChild<QAbstractItemView*>()) view = items->viewport();
            const QPoint at = somewhereIn(view);
            note("click");
            if (QWindow* handle = popup->windowHandle())
                QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, view->mapTo(popup, at));
        } else if (what < 8) {
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape};
            const Qt::Key k = OutOfBounds(popup) ? Qt::Key_Escape : keys[dice.below(4)];
            note("key " + std::to_string(static_cast<int>(k)));
            QWidget* focus = popup->focusWidget() ? popup->focusWidget() : popup;
            QPointer<QWidget> guard(focus);
            QTest::keyPress(focus, k);
            if (guard) QTest::keyRelease(focus, k);
        } else {
            // A click beside the popup closes it.
            note("click beside");
            QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, main->height() - 5));
        }
    }

    void typeNumber() {
        const std::vector<QLineEdit*> boxes = aimAt<QLineEdit>([](QLineEdit* b) { return !b->isReadOnly(); });
        if (boxes.empty()) return note("no box");
        QLineEdit* box = dice.of(boxes);
        Entry entry = randomEntry();
        if (box->objectName() == QLatin1String("txtFileName") && dice.chance(0.6)) entry = {dice.of(FileNames())};
        say(" '" + Utf8(Shown(entry.text, 30)) + "'" + (entry.paste ? " (paste)" : "") + " into " +
                   Utf8(Describe(box)));
        QPointer<QLineEdit> guard(box);
        click(box, QPoint(std::min(box->width() - 2, 4 + dice.below(std::max(1, box->width() - 6))), box->height() / 2));
        if (!guard) return note("box gone");
        if (EntryBoxOf(QApplication::focusWidget()) != box)
            note("focus in " + Utf8(Describe(QApplication::focusWidget())));
        type(entry);
    }

    void pressKey() {
        struct Choice {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const std::vector<Choice> keys = {
            {Qt::Key_Return, Qt::NoModifier, "Enter"}, {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Up, Qt::NoModifier, "Up"}, {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Space, Qt::NoModifier, "Space"}, {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"}, {Qt::Key_F1, Qt::NoModifier, "F1"}};
        Choice k = dice.of(keys);
        // Keys that would choose a folder or a drive are not given there:
        // only those that leave the list.
        if (OutOfBounds(QApplication::focusWidget()) && k.key != Qt::Key_Tab && k.key != Qt::Key_Backtab &&
            k.key != Qt::Key_Escape)
            k = {Qt::Key_Tab, Qt::NoModifier, "Tab"};
        say(std::string(" ") + k.name + " into " + Utf8(Describe(QApplication::focusWidget())));
        key(k.key, k.modifiers, k.key == Qt::Key_Space);
    }

    void menuCommand() {
        if (QApplication::activeModalWidget() != nullptr) return note("menus blocked by a modal window");
        std::vector<QMenu*> menus;
        for (QAction* a : main->menuBar()->actions())
            if (a->menu() != nullptr && a->isEnabled()) menus.push_back(a->menu());
        if (menus.empty()) return note("no menu");
        QMenu* menu = dice.of(menus);
        std::vector<std::pair<QAction*, QString>> commands;
        const std::function<void(QMenu*, const QString&)> collect = [&](QMenu* m, const QString& path) {
            // Opening a menu sets its enabling (the window menu asks then).
            emit m->aboutToShow();
            for (QAction* a : m->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
                const QString name = path + QLatin1Char('/') + QString(a->text()).remove(QLatin1Char('&'));
                if (a->menu() != nullptr)
                    collect(a->menu(), name);
                else
                    commands.emplace_back(a, name);
            }
        };
        collect(menu, QString(menu->title()).remove(QLatin1Char('&')));
        if (commands.empty()) return note("nothing enabled in " + Utf8(menu->title()));
        const auto& [action, name] = dice.of(commands);
        say(" " + Utf8(name));
        action->trigger();
    }

    void openExample() {
        if (QApplication::activeModalWidget() != nullptr) return note("blocked by a modal window");
        const QString name = dice.of(std::vector<QString>(examples.begin(), examples.end()));
        if (dice.chance(0.5)) copyExample(name);  // else as the monkey left it
        say(" " + Utf8(name));
        if (dice.chance(0.5)) {
            note("openProject");
            main->openProject(folder.filePath(name));
            return;
        }
        note("through the file window");
        main->openAction()->trigger();
        fileWindowOk(name);
    }

    void saveProject() {
        if (QApplication::activeModalWidget() != nullptr) return note("blocked by a modal window");
        const QString name = QStringLiteral("tallennus%1.RKS").arg(dice.below(4));
        say(" " + Utf8(name));
        if (dice.chance(0.5)) {
            note("saveProject");
            main->saveProject(folder.filePath(name));
            return;
        }
        note("through the file window");
        main->saveAction()->trigger();
        fileWindowOk(name);
    }

    /// Types `name` into the file window's name box and presses OK.
    void fileWindowOk(const QString& name) {
        ProjectFileDialog* files = main->projectFileDialog();
        if (files == nullptr) return note("no file window");
        QPointer<ProjectFileDialog> guard(files);
        click(files->fileNameBox(), QPoint(5, files->fileNameBox()->height() / 2));
        if (!guard) return;
        files->fileNameBox()->selectAll();
        type({name});
        if (!guard) return;
        click(files->okButton(), files->okButton()->rect().center());
    }

    /// A click on the title bar of a working window, which brings it to
    /// the front (and on a covered title, onto what covers it).
    void clickTitle() {
        std::vector<QMdiSubWindow*> frames;
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList())
            if (frame->isVisible()) frames.push_back(frame);
        if (frames.empty() || QApplication::activeModalWidget() != nullptr) return note("no window to bring forward");
        QMdiSubWindow* frame = dice.of(frames);
        const QPoint at(8 + dice.below(std::max(1, frame->width() - 16)), 6);
        QString name = QString::fromLatin1(frame->widget() ? frame->widget()->metaObject()->className() : "frame");
        say(" " + Utf8(name.remove(QStringLiteral("rakso8::"))));
        click(frame, at);
    }

    /// The button that takes the work on from where it stands, as a user
    /// who knows the way presses it: Valmis, a "Laske", "Palkin laatu", the
    /// design's "LASKE". A covered window is first brought to the front by
    /// its title.
    void goForward() {
        if (QApplication::activeModalWidget() != nullptr) return note("blocked by a modal window");
        SpansWindow* spansWindow = spans();
        QAbstractButton* next = nullptr;
        switch (main->workflow().stage()) {
            case Workflow::Stage::NoBeam: next = spansWindow->applySpansButton(); break;
            case Workflow::Stage::Geometry:
                next = dice.chance(0.5) ? static_cast<QAbstractButton*>(spansWindow->calculateButton())
                                        : main->distributedLoadsWindow()->calculateButton();
                break;
            case Workflow::Stage::Calculated:
            case Workflow::Stage::Designed:
                next = main->designWindow()->isVisible() && dice.chance(0.7)
                           ? main->designWindow()->calculateButton()
                           : main->diagramsWindow()->spansButton();
                break;
        }
        if (next == nullptr || !next->isVisible() || !next->isEnabled()) return note("the way on is closed");
        say(" " + Utf8(Describe(next)));
        if (!InSight(next)) {
            for (QWidget* w = next; w != nullptr; w = w->parentWidget()) {
                if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
                    note("title first");
                    click(frame, QPoint(frame->width() / 2, 6));
                    break;
                }
            }
        }
        QPointer<QAbstractButton> guard(next);
        if (guard) click(next, next->rect().center());
    }

    void clickPicture() {
        const std::vector<PictureBox*> pictures = aimAt<PictureBox>();
        if (pictures.empty()) return note("no picture");
        PictureBox* picture = dice.of(pictures);
        const QPoint at = somewhereIn(picture);
        const bool right = dice.chance(0.15);
        const bool twice = dice.chance(0.1);
        say(" " + Utf8(Describe(picture)) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                   (right ? " right" : "") + (twice ? " double" : ""));
        click(picture, at, right ? Qt::RightButton : Qt::LeftButton, twice);
    }

    void moveMouse() {
        // Mostly over the diagrams, where the read-out follows the mouse.
        std::vector<PictureBox*> pictures = aimAt<PictureBox>(
            [](PictureBox* p) { return QString::fromLatin1(p->metaObject()->className()).contains("DiagramBox"); });
        if (pictures.empty() || dice.chance(0.3)) pictures = aimAt<PictureBox>();
        if (pictures.empty()) return note("no picture");
        PictureBox* picture = dice.of(pictures);
        const int moves = 1 + dice.below(6);
        say(" over " + Utf8(Describe(picture)) + " x" + std::to_string(moves));
        QPointer<PictureBox> guard(picture);
        for (int i = 0; i < moves && guard; ++i) moveOver(picture, somewhereIn(picture));
    }

    void lookAtScreen() {
        // Every visible window painted as a whole, from the model as it is.
        for (QWidget* w : reachableWindows()) (void)w->grab();
    }

    void act() {
        current = "#" + std::to_string(actions + 1);
        log.replaceLast(current + " (under way)");
        messages.modal = dice.chance(0.08);
        if (messages.modal) say(" (real boxes)");
        if (QWidget* popup = QApplication::activePopupWidget()) return popupAction(popup);
        struct Kind {
            int weight;
            const char* name;
            void (MonkeyTest::*run)();
        };
        // Out of 100.
        static const Kind kinds[] = {
            {22, "click", &MonkeyTest::clickButton}, {10, "list", &MonkeyTest::chooseListItem},
            {22, "type", &MonkeyTest::typeNumber},   {14, "key", &MonkeyTest::pressKey},
            {4, "menu", &MonkeyTest::menuCommand},   {2, "title", &MonkeyTest::clickTitle},
            {3, "open", &MonkeyTest::openExample},   {2, "save", &MonkeyTest::saveProject},
            {6, "forward", &MonkeyTest::goForward},  {7, "picture", &MonkeyTest::clickPicture},
            {7, "move", &MonkeyTest::moveMouse},     {1, "look", &MonkeyTest::lookAtScreen}};
        int roll = dice.below(100);
        for (const Kind& kind : kinds) {
            if (roll < kind.weight) {
                say(std::string(" ") + kind.name);
                (this->*kind.run)();
                return;
            }
            roll -= kind.weight;
        }
    }

    // ---- the checks ----

    /// A number on screen that is not finite: the text of a visible entry
    /// box, label, text box or list of the program holds "nan", "inf" or
    /// "infinity" (any case, with an optional sign) as a whole token.
    /// Not counted:
    /// - an entry box (also the box of an editable list) whose text is
    ///   still exactly what it held right after the monkey's last editing
    ///   key into it (a character, space, backspace or paste, sent while the
    ///   box had the focus and kept it): a refused text may stay in its box
    ///   for the user to correct, and it is the user's text, not a number
    ///   of the program's. Keys that only move or confirm (Enter, Tab,
    ///   arrows, Escape) give the box no text of the user's, and a key after
    ///   which the focus went elsewhere hands the box to the program. Once
    ///   the box holds anything else than that text, it counts again. A box
    ///   of the same working window into which the program copies such a
    ///   text unchanged (the spans window proposes the length of the box
    ///   before for an empty one) holds the user's text too;
    /// - boxes of free text, which show names and not numbers: the beam's
    ///   and the designer's name in the spans window and the file window
    ///   (file names the monkey made up).
    /// Returns the first finding, empty when there is none.
    std::string scanScreen() {
        for (auto it = typedTexts.begin(); it != typedTexts.end();)
            it = it->second.box ? std::next(it) : typedTexts.erase(it);
        const auto typedHere = [this](const QLineEdit* box) {
            const auto it = typedTexts.find(box);
            return it != typedTexts.end() && it->second.box && it->second.text == box->text();
        };
        const auto ownText = [&](QLineEdit* box) {
            if (typedHere(box)) return true;
            // The user's text copied by the program into another box of the
            // same window (the spans window proposes the previous length
            // for the next box) stays the user's text.
            for (const auto& [other, typed] : typedTexts) {
                if (other == box || !typed.box || typed.text != box->text() || !typedHere(other) ||
                    OwnerOf(other) != OwnerOf(box))
                    continue;
                typedTexts[box] = {box, box->text()};
                return true;
            }
            return false;
        };
        const auto freeText = [this](const QWidget* w) {
            SpansWindow* spansWindow = main->loadedSpansWindow();
            if (spansWindow && (w == spansWindow->beamIdBox() || w == spansWindow->designerBox())) return true;
            for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
                if (qobject_cast<const ProjectFileDialog*>(p) != nullptr) return true;
            return false;
        };
        const auto check = [&](const QWidget* w, const QString& text) -> std::string {
            const QRegularExpressionMatch m = NonFiniteToken().match(text);
            if (!m.hasMatch()) return {};
            const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 30);
            return Utf8(Describe(w)) + " shows '" + Utf8(m.captured()) + "' in \"" + Utf8(Shown(text.mid(from, 80), 80)) +
                   "\"";
        };
        std::vector<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) windows.push_back(w);
        for (QWidget* window : windows) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || freeText(w)) continue;
                std::string found;
                if (auto* box = qobject_cast<QLineEdit*>(w)) {
                    if (!ownText(box)) found = check(w, box->text());
                } else if (auto* label = qobject_cast<QLabel*>(w)) {
                    found = check(w, label->text());
                } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                    found = check(w, plain->toPlainText());
                } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
                    found = check(w, rich->toPlainText());
                } else if (auto* list = qobject_cast<QComboBox*>(w)) {
                    if (!(list->isEditable() && list->lineEdit() && ownText(list->lineEdit())))
                        found = check(w, list->currentText());
                }
                if (!found.empty()) return found;
            }
        }
        return {};
    }

    /// A number of the model that is not finite: the rows of the loads up to
    /// their counts, the members, the supports, the load width and the
    /// factors; and, while results stand, the results.
    std::string scanModel() {
        const BeamModel& m = session.model;
        std::ostringstream out;
        const auto bad = [&out](const char* name, double v, int i = -1) {
            if (std::isfinite(v)) return false;
            out << name;
            if (i >= 0) out << "[" << i << "]";
            out << " = " << v;
            return true;
        };
        const int rows = std::clamp(m.pointCount, 0, kMaxDistributedRows);
        for (int i = 1; i <= rows; ++i) {
            const DistributedLoadRow& r = m.distributedLoads[Index(i)];
            if (bad("distributed.x", r.x, i) || bad("distributed.gk", r.gk, i) || bad("distributed.qk1", r.qk1, i) ||
                bad("distributed.qk2", r.qk2, i))
                return out.str();
        }
        const int points = std::clamp(m.pointLoadCount, 0, kMaxPointLoads);
        for (int i = 1; i <= points; ++i) {
            const PointLoadRow& r = m.pointLoads[Index(i)];
            if (bad("point.x", r.x, i) || bad("point.Gk", r.Gk, i) || bad("point.Qk1", r.Qk1, i) ||
                bad("point.Qk2", r.Qk2, i))
                return out.str();
        }
        for (int i = 1; i <= kMemberCount; ++i)
            if (bad("memberLengths", m.memberLengths[Index(i)], i) ||
                bad("memberStiffness", m.memberStiffness[Index(i)], i))
                return out.str();
        for (int i = 1; i <= SupportCountOf(m); ++i)
            if (bad("supportPositions", m.supportPositions[Index(i)], i)) return out.str();
        if (bad("leftCantilever", m.leftCantilever) || bad("rightCantilever", m.rightCantilever) ||
            bad("totalLength", m.totalLength) || bad("beamStart", m.beamStart) || bad("loadWidth", m.loadWidth) ||
            bad("lastRunLoadWidth", m.lastRunLoadWidth) ||
            bad("qk1Psi0", m.qk1Psi0) || bad("qk1Psi1", m.qk1Psi1) || bad("qk1Psi2", m.qk1Psi2) ||
            bad("qk2Psi0", m.qk2Psi0) || bad("qk2Psi1", m.qk2Psi1) || bad("qk2Psi2", m.qk2Psi2) ||
            bad("gammaG", m.gammaG) || bad("gammaQ", m.gammaQ) || bad("kfi", m.kfi) || bad("kcr", m.kcr))
            return out.str();
        if (session.calculated == 1 && !ResultsAreFinite(session.results)) return "results not finite";
        return {};
    }

    /// The file window lists the test's folder and nothing else: every name
    /// the monkey gives it stays inside.
    std::string scanFolder() {
        const QString inside = QDir(folder.path()).canonicalPath();
        if (QDir::current().canonicalPath() != inside)
            return "the current folder moved to " + Utf8(QDir::currentPath());
        if (ProjectFileDialog* files = main->projectFileDialog(); files && QDir(files->currentDirectory()).canonicalPath() != inside)
            return "the file window lists " + Utf8(files->currentDirectory());
        return {};
    }

    void settle() {
        QApplication::processEvents();
        // The event loop of the program deletes what asked for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        // When the active window closes, the window manager activates the
        // one below it: the modal window if one is up, else the main window.
        if (QApplication::activeWindow() == nullptr || !QApplication::activeWindow()->isVisible()) {
            QWidget* next = QApplication::activeModalWidget();
            if (next == nullptr && main->isVisible()) next = main.get();
            if (next != nullptr) activate(next);
        }
    }

    QTemporaryDir folder;
    QStringList examples;
    std::uint64_t seed = EnvNumber("RAKSO8_MONKEY_SEED", kDefaultSeed);
    Dice dice{seed};
    ActionLog log;
    std::string current;
    int actions = 0;
    int pdfs = 0;
    int boxes = 0;
    struct Typed {
        QPointer<QLineEdit> box;
        QString text;
    };
    std::map<const QLineEdit*, Typed> typedTexts;
};

/// The offscreen platform says on every raise and keyboard grab that it
/// cannot; those notes would bury the monkey's own lines.
QtMessageHandler previousHandler = nullptr;
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

TEST_F(MonkeyTest, RandomUseNeitherCrashesNorHangsNorShowsANumberThatIsNotFinite) {
    previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    const double seconds = EnvSeconds("RAKSO8_MONKEY_SECONDS", kDefaultSeconds);
    const std::uint64_t maxActions = EnvNumber("RAKSO8_MONKEY_ACTIONS", 0);
    const bool verbose = EnvNumber("RAKSO8_MONKEY_VERBOSE", 0) != 0;
    std::printf("[monkey] seed %llu, %.0f s%s (replay: RAKSO8_MONKEY_SEED=%llu RAKSO8_MONKEY_SECONDS=%.0f)\n",
                static_cast<unsigned long long>(seed), seconds,
                maxActions ? (", at most " + std::to_string(maxActions) + " actions").c_str() : "",
                static_cast<unsigned long long>(seed), seconds);
    std::fflush(stdout);

    // A real modal dialog would stop the run until someone closed it; none
    // should come up, but if one does it is closed and counted. The file
    // window is modal too, but it is the program's own and takes no
    // event loop: the monkey works in it.
    int modalsClosed = 0;
    QPointer<QWidget> seenModal;
    QTimer closer;
    closer.setInterval(100);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == main->projectFileDialog()) {
            seenModal = nullptr;
            return;
        }
        // The scripted boxes close themselves within 30 ms; a dialog still
        // up at the next look waits for a user.
        if (seenModal != modal) {
            seenModal = modal;
            return;
        }
        ++modalsClosed;
        std::printf("[monkey] closed a modal %s '%s' during: %s\n", modal->metaObject()->className(),
                    Utf8(modal->windowTitle()).c_str(), current.c_str());
        seenModal = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    closer.start();

    std::map<Workflow::Stage, int> stages;
    std::string failure;
    Watchdog watchdog(log, seed);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < static_cast<qint64>(seconds * 1000) &&
           (maxActions == 0 || static_cast<std::uint64_t>(actions) < maxActions)) {
        const int ends = endRequests;
        log.add("#" + std::to_string(actions + 1) + " (under way)");
        act();
        settle();
        ++actions;
        if (endRequests != ends) note("the program asked to end");
        log.replaceLast(current);
        if (verbose) std::printf("%s\n", current.c_str());
        messages.shown.clear();
        watchdog.alive();
        ++stages[main->workflow().stage()];

        if (std::string found = scanScreen(); !found.empty()) {
            failure = "a number that is not finite on screen: " + found;
        } else if (std::string model = scanModel(); !model.empty()) {
            failure = "a number that is not finite in the model: " + model;
        } else if (std::string outside = scanFolder(); !outside.empty()) {
            failure = "the monkey left its folder (a fault of the test): " + outside;
        }
        if (!failure.empty()) break;
    }
    closer.stop();

    const double minutes = static_cast<double>(clock.elapsed()) / 60000.0;
    std::printf("[monkey] seed %llu: %d actions in %.1f s (%.0f a minute); %d message boxes, %d PDF files, "
                "%d modal dialogs closed, %d end requests\n",
                static_cast<unsigned long long>(seed), actions, minutes * 60, minutes > 0 ? actions / minutes : 0.0,
                boxes, pdfs, modalsClosed, endRequests);
    std::printf("[monkey] actions ended in stage NoBeam %d, Geometry %d, Calculated %d, Designed %d\n",
                stages[Workflow::Stage::NoBeam], stages[Workflow::Stage::Geometry],
                stages[Workflow::Stage::Calculated], stages[Workflow::Stage::Designed]);
    std::fflush(stdout);
    qInstallMessageHandler(previousHandler);
    EXPECT_TRUE(failure.empty()) << failure << "\nseed " << seed << ", after action " << actions
                                 << " (replay: RAKSO8_MONKEY_SEED=" << seed << " RAKSO8_MONKEY_ACTIONS=" << actions
                                 << ")";
}

}  // namespace
}  // namespace rakso8
