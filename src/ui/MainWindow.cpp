/*
 * Keeps the beam's workflow and runs the program's main MDI window: it builds the menus, creates
 * the working windows only when first needed and places them in frames, and sends undo, redo,
 * printing, opening, saving and quitting to the workflow and the windows. Anything that would drop
 * an unsaved beam first goes through mayDiscardBeam. When that has to open the save dialog, the
 * step that was waiting is kept in `afterSave_`, and saveProject runs it after a successful save.
 * `ending_` lets closeEvent accept without asking. showLoadWindow and showDiagrams call
 * spansWindow before they use the load windows. `fitted_` makes the main window fit itself only
 * once.
 */
#include "ui/MainWindow.h"

#include "project/ProjectFile.h"
#include "session/DesignSession.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/NotesWindow.h"
#include "ui/SpansWindow.h"
#include "ui/SupportsHelpDialog.h"
#include "ui/PointLoadsWindow.h"
#include "ui/DiagramsWindow.h"
#include "ui/ReportPrinting.h"
#include "ui/ProjectFileDialog.h"
#include "ui/AboutDialog.h"
#include "ui/PrintingNotice.h"
#include "ui/DesignWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace rakso8 {

/// Ctrl+Shift+Z on every platform, and the platform's own keys besides.
QList<QKeySequence> RedoKeys() {
    // Ctrl+Shift+Z comes first, then each platform binding that is not already in the list, so a
    // platform that also maps redo to Ctrl+Shift+Z still gets it only once.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!keys.contains(key)) keys.append(key);
    return keys;
}

// WA_ForceDisabled records the widget's own setEnabled(false). It is unaffected by a disabled
// parent or frame, so a button inside a disabled window still reports its own state. A null widget
// counts as disabled.
bool OwnEnabled(const QWidget* widget) {
    return widget != nullptr && !widget->testAttribute(Qt::WA_ForceDisabled);
}

MainWindow::MainWindow(Session& session, MessageBoxes& messages, QWidget* parent)
    : QMainWindow(parent), workflow_(session), messages_(messages) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(caption());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    // The beam of a fresh program: the defaults every window starts from.
    workflow_.editor().startFresh();
    // A filter on the application sees key events for every window, including the parentless ones.
    qApp->installEventFilter(new UndoKeysToProgram(this));
    createMenus();
    printing_ = std::make_unique<ReportPrinting>(*this);
    // The print hooks are replaceable members, and printMenu calls a hook only when it is set. The
    // design hook first checks that a report exists and the results are current.
    printNumeric = [this] { printing_->print(ReportKind::Numeric); };
    printGraphic = [this] { printing_->print(ReportKind::Graphic); };
    printDesign = [this] {
        if (designPrintable()) printing_->print(ReportKind::Design);
    };
    saveAsPdf = [this](ReportKind kind) { printing_->saveAsPdf(kind); };

    // The window is centred only when a primary screen exists; otherwise it keeps the position Qt
    // gives it.
    resize(Twips(9720), Twips(8500));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
}

MainWindow::~MainWindow() {
    // The working windows refer to this window; they go while it is whole.
    ending_ = true;
    // Deleting the MDI area takes every frame and working window with it while the main window's
    // members still exist.
    delete takeCentralWidget();
    mdiArea_ = nullptr;
    // The separate windows have no parent; they go with the main window.
    delete projectFileDialog_.data();
    delete notesWindow_;
    delete aboutDialog_;
    delete supportsHelpDialog_;
    delete printingNotice_;
}

void MainWindow::createMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&Tiedosto"));
    openAction_ = fileMenu_->addAction(QStringLiteral("Lue tiedosto"));
    openAction_->setShortcut(QKeySequence::Open);
    printSubmenu_ = fileMenu_->addMenu(QStringLiteral("Tulosta"));
    printNumericAction_ = printSubmenu_->addAction(QStringLiteral("&Numeerinen"));
    printGraphicAction_ = printSubmenu_->addAction(QStringLiteral("&Graafinen"));
    printCalculationAction_ = printSubmenu_->addAction(QStringLiteral("&Laskelma"));
    printSubmenu_->addSeparator();
    numericPdfAction_ = printSubmenu_->addAction(QStringLiteral("Numeerinen P&DF-tiedostoksi..."));
    graphicPdfAction_ = printSubmenu_->addAction(QStringLiteral("Graafinen PD&F-tiedostoksi..."));
    designPdfAction_ = printSubmenu_->addAction(QStringLiteral("Mitoitus PDF-&tiedostoksi..."));
    calculationPdfAction_ = printSubmenu_->addAction(QStringLiteral("Laskelma PDF-tiedostoksi..."));
    saveAction_ = fileMenu_->addAction(QStringLiteral("T&alletus Tiedostoon"));
    saveAction_->setShortcut(QKeySequence::Save);
    quitAction_ = fileMenu_->addAction(QStringLiteral("L&opeta"));

    editMenu_ = menuBar()->addMenu(QStringLiteral("&Muokkaa"));
    undoAction_ = editMenu_->addAction(QStringLiteral("&Kumoa"));
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = editMenu_->addAction(QStringLiteral("&Tee uudelleen"));
    redoAction_->setShortcuts(RedoKeys());

    windowMenu_ = menuBar()->addMenu(QStringLiteral("&Ikkuna"));
    spansWindowAction_ = windowMenu_->addAction(QStringLiteral("&Palkkikaavio"));
    distributedLoadsAction_ = windowMenu_->addAction(QStringLiteral("&Jatkuvat kuormat"));
    pointLoadsAction_ = windowMenu_->addAction(QStringLiteral("&Pistekuormat"));
    diagramsAction_ = windowMenu_->addAction(QStringLiteral("&Rasituskuviot"));

    infoMenu_ = menuBar()->addMenu(QStringLiteral("T&ietoja"));
    aboutAction_ = infoMenu_->addAction(QStringLiteral("Tietoja ohjelmasta"));
    supportsHelpAction_ = infoMenu_->addAction(QStringLiteral("Tuennat ja kiinnitykset"));

    connect(openAction_, &QAction::triggered, this, [this] { showProjectFileDialog(QStringLiteral("AVAA")); });
    connect(saveAction_, &QAction::triggered, this,
            [this] { showProjectFileDialog(QStringLiteral("TALLETA NIMELLÄ")); });
    connect(printNumericAction_, &QAction::triggered, this, [this] { printMenu(true); });
    connect(printGraphicAction_, &QAction::triggered, this, [this] { printMenu(false); });
    connect(numericPdfAction_, &QAction::triggered, this, [this] { printMenu(true, true); });
    connect(graphicPdfAction_, &QAction::triggered, this, [this] { printMenu(false, true); });
    connect(designPdfAction_, &QAction::triggered, this, &MainWindow::saveDesignReportAsPdf);
    connect(printCalculationAction_, &QAction::triggered, this, [this] { printCalculation(false); });
    connect(calculationPdfAction_, &QAction::triggered, this, [this] { printCalculation(true); });
    // Both menus follow every workflow change; the calls after the connections set their state
    // before any change happens.
    connect(&workflow_, &Workflow::changed, this, &MainWindow::updatePrintMenu);
    updatePrintMenu();
    connect(quitAction_, &QAction::triggered, this, &MainWindow::quit);

    connect(undoAction_, &QAction::triggered, this, &MainWindow::undo);
    connect(redoAction_, &QAction::triggered, this, &MainWindow::redo);
    connect(&workflow_, &Workflow::changed, this, &MainWindow::updateEditMenu);
    updateEditMenu();

    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
    connect(spansWindowAction_, &QAction::triggered, this, [this] { spansWindow()->showInFront(); });
    // From the menu a load window opens at entry box 2 and stays where it stands.
    connect(distributedLoadsAction_, &QAction::triggered, this, [this] { showLoadWindow(LoadWindow::Distributed, 2, false); });
    connect(pointLoadsAction_, &QAction::triggered, this, [this] { showLoadWindow(LoadWindow::Point, 2, false); });
    connect(diagramsAction_, &QAction::triggered, this, &MainWindow::showDiagrams);

    connect(aboutAction_, &QAction::triggered, this, [this] { showInformation(aboutDialog()); });
    connect(supportsHelpAction_, &QAction::triggered, this, [this] { showInformation(supportsHelpDialog()); });
}

void MainWindow::updateEditMenu() {
    undoAction_->setEnabled(workflow_.editor().canUndo());
    redoAction_->setEnabled(workflow_.editor().canRedo());
}

void MainWindow::undo() {
    // What waits typed in a load row is the newest edit: it goes first.
    if ((distributedLoadsWindow_ && !distributedLoadsWindow_->storePendingEntry()) || (pointLoadsWindow_ && !pointLoadsWindow_->storePendingEntry()))
        return;
    workflow_.undo();
    updateEditMenu();
}

void MainWindow::redo() {
    workflow_.redo();
    updateEditMenu();
}

void MainWindow::showInformation(QWidget* window) {
    // The window is shown first so that its frame geometry includes the decorations. Example: main
    // frame centre (500,400) and a 200×100 frame give a top-left of (400,350).
    window->show();
    // Centred over the main window, wherever that stands.
    const QRect frame = window->frameGeometry();
    window->move(frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    window->raise();
    window->activateWindow();
}

QMdiSubWindow* MainWindow::addChild(MdiChild* child, int leftTwips, int topTwips, bool fixedSize) {
    // Whether the window can be used it settled itself before it had a
    // frame; from now on the frame carries that.
    const bool enabled = OwnEnabled(child);
    child->setEnabled(true);
    auto* frame = new QMdiSubWindow;
    frame->setEnabled(enabled);
    frame->setWidget(child);
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // No control box: the title bar offers no menu of its own either.
    frame->setSystemMenu(nullptr);
    frame->setWindowTitle(child->windowTitle());
    mdiArea_->addSubWindow(frame);
    frame->adjustSize();
    // A fixed size is taken from the size hint after adjustSize, so it fits the child's layout at
    // creation.
    if (fixedSize) frame->setFixedSize(frame->sizeHint());
    frame->move(Twips(leftTwips), Twips(topTwips));
    // Frames start hidden until their window is brought to the front.
    frame->hide();
    // The frame carries the child's caption whenever the child changes it.
    connect(child, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);
    return frame;
}

SpansWindow* MainWindow::spansWindow() {
    // The first call builds the window, fits the main window once and may mark the fresh beam as
    // saved. Later calls only return the window.
    if (!loadedSpansWindow_) {
        auto* window = new SpansWindow(*this);
        loadedSpansWindow_ = window;
        QMdiSubWindow* frame = addChild(window, 45, 4380, true);
        if (!fitted_) fitWorkingWindows();
        // At its design position unless the main window is too low to hold
        // it there; then as far up as needed.
        const int room = height() - chrome().height() - frame->height();
        // Example: height 700, chrome height 40 and frame height 300 give room 360, so a design y
        // of 400 becomes 360. A negative room clamps to 0.
        frame->move(frame->x(), std::max(0, std::min(frame->y(), room)));
        window->showInFront();
        // The fresh program's beam, with the windows' defaults, is no work.
        if (!workflow_.hasSavedBeam()) workflow_.markSaved(beamAsShown());
    }
    return loadedSpansWindow_;
}

QSize MainWindow::chrome() const {
    // Twice the MDI frame width on both axes, plus the menu bar's height vertically.
    const int frame = 2 * mdiArea_->frameWidth();
    return {frame, frame + menuBar()->sizeHint().height()};
}

void MainWindow::fitWorkingWindows() {
    // This is set first, so the call from spansWindow happens only once even if the window is
    // rebuilt.
    fitted_ = true;
    QRect used;
    for (const MdiChild* child : std::initializer_list<const MdiChild*>{loadedSpansWindow_, distributedLoadsWindow_, pointLoadsWindow_,
                                                                         diagramsWindow_, designWindow_})
        if (child && child->frame()) used |= child->frame()->geometry();
    // As much room right and below the windows as they have on their left.
    QSize wanted = QSize(used.right() + 1 + used.left(), used.bottom() + 1 + used.left()) + chrome();
    // The window never shrinks below its current size.
    wanted = wanted.expandedTo(size());
    const QScreen* display = screen();
    if (!display) {
        resize(wanted);
        return;
    }
    const QRect available = display->availableGeometry();
    const QSize decorations = frameGeometry().size() - size();
    // The size is capped so that, with its decorations, the window still fits the available screen
    // area, and then it is centred there.
    resize(wanted.boundedTo(available.size() - decorations));
    const QSize outer = size() + decorations;
    move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void MainWindow::loadWorkWindows() {
    // Each window is created only if missing, at its own design position; only the diagrams window
    // gets a fixed size.
    if (!pointLoadsWindow_) {
        pointLoadsWindow_ = new PointLoadsWindow(*this);
        addChild(pointLoadsWindow_, 45, 1530, false);
    }
    if (!distributedLoadsWindow_) {
        distributedLoadsWindow_ = new DistributedLoadsWindow(*this);
        addChild(distributedLoadsWindow_, 45, 1635, false);
    }
    if (!diagramsWindow_) {
        diagramsWindow_ = new DiagramsWindow(*this);
        addChild(diagramsWindow_, 45, 435, true);
    }
    if (!designWindow_) {
        designWindow_ = new DesignWindow(*this);
        addChild(designWindow_, 45, 840, false);
    }
}

void MainWindow::unloadSpansWindow() {
    if (!loadedSpansWindow_) return;
    QMdiSubWindow* frame = loadedSpansWindow_->frame();
    if (frame) {
        // Deleting the frame deletes the spans window inside it.
        mdiArea_->removeSubWindow(frame);
        delete frame;
    } else {
        delete loadedSpansWindow_.data();
    }
    // Once this is null, the next spansWindow call builds a fresh window and repeats its
    // first-time setup, apart from the fitting.
    loadedSpansWindow_ = nullptr;
}

NotesWindow* MainWindow::notesWindow() {
    // Created without a parent; the destructor deletes it.
    if (!notesWindow_) notesWindow_ = new NotesWindow;
    return notesWindow_;
}

AboutDialog* MainWindow::aboutDialog() {
    if (!aboutDialog_) aboutDialog_ = new AboutDialog(version(), this);
    return aboutDialog_;
}

SupportsHelpDialog* MainWindow::supportsHelpDialog() {
    if (!supportsHelpDialog_) supportsHelpDialog_ = new SupportsHelpDialog(this);
    return supportsHelpDialog_;
}

PrintingNotice* MainWindow::printingNotice() {
    if (!printingNotice_) printingNotice_ = new PrintingNotice;
    return printingNotice_;
}

ProjectFileDialog* MainWindow::showProjectFileDialog(const QString& caption) {
    // The dialog is created once and reused, and its caption is set on every call. The returned
    // pointer lets callers adjust it, as mayDiscardBeam does.
    if (!projectFileDialog_) projectFileDialog_ = new ProjectFileDialog(*this);
    projectFileDialog_->show();
    projectFileDialog_->setWindowTitle(caption);
    projectFileDialog_->raise();
    projectFileDialog_->activateWindow();
    return projectFileDialog_;
}

void MainWindow::unloadProjectFileDialog() {
    // A save window closed without saving lets nothing go on.
    afterSave_ = nullptr;
    if (!projectFileDialog_) return;
    ProjectFileDialog* window = projectFileDialog_;
    // Clearing the pointer first makes the next showProjectFileDialog build a new dialog.
    // deleteLater defers the deletion until control returns to the event loop.
    projectFileDialog_ = nullptr;
    window->hide();
    window->deleteLater();
}

void MainWindow::runCalculation(CalculationStart start) {
    const CalculationReport report = workflow_.calculate(start);
    // A refused calculation shows its reason and changes no window.
    if (report.refusal) {
        messages_.inform(FromUtf8(*report.refusal));
        return;
    }
    for (const std::string& warning : report.warnings) messages_.inform(FromUtf8(warning));
    if (diagramsWindow_) diagramsWindow_->showResults();

    // Only the notes window's text and font are updated here; it is not shown.
    NotesWindow* notes = notesWindow();
    notes->setWindowTitle(QStringLiteral(" Rakso8          Lisätietoja voimasuureiden laskentaperusteista"));
    notes->setTextFontSize(9.5);
    notes->setText(FromUtf8(session().calculationBasis));
}

void MainWindow::confirmExit() {
    if (messages_.askYesNo(QStringLiteral("Lopetatko todella laskennan ?"),
                           QStringLiteral("Ohjelman sulkeminen"), MessageBoxes::Icon::Question))
        quit();
}

void MainWindow::quit() {
    // True means nothing needs saving, or the save is done, so the program ends now. If the save
    // dialog opened, endProgram waits in `afterSave_` until a save succeeds.
    if (mayDiscardBeam([this] { endProgram(); })) endProgram();
}

BeamModel MainWindow::beamAsShown() const {
    // The identification boxes reach the model only when they are left.
    return loadedSpansWindow_ ? loadedSpansWindow_->withIdentification(workflow_.session().model) : workflow_.session().model;
}

bool MainWindow::beamUnsaved() {
    // Unapplied spans edits and text waiting in either load table count as unsaved before the
    // model is even compared.
    if (loadedSpansWindow_ && loadedSpansWindow_->unappliedEdits()) return true;
    if ((distributedLoadsWindow_ && distributedLoadsWindow_->entryPending()) || (pointLoadsWindow_ && pointLoadsWindow_->entryPending()))
        return true;
    return workflow_.differsFromSaved(beamAsShown());
}

bool MainWindow::mayDiscardBeam(std::function<void()> then) {
    if (!beamUnsaved()) return true;
    switch (messages_.askYesNoCancel(QStringLiteral("Tallennetaanko muutokset?"), QString())) {
        // The return value says whether the caller may go on now. No gives true. Yes with a
        // current file saves there without the replace question and gives true only if the save
        // succeeded. Yes without a file opens the dialog, keeps `then` and gives false. Cancel
        // gives false.
        case MessageBoxes::Answer::No: return true;
        case MessageBoxes::Answer::Yes:
            if (!currentFile_.isEmpty()) return saveProject(currentFile_, false) == SaveResult::Saved;
            {
                ProjectFileDialog* files = showProjectFileDialog(ProjectFileDialog::saveCaption());
                // A name typed for opening is no name to save under.
                files->fileNameBox()->clear();
                afterSave_ = std::move(then);
            }
            return false;
        default: return false;
    }
}

void MainWindow::setCurrentFile(const QString& path) {
    currentFile_ = path;
    // The spans window's caption shows the file only if the window exists.
    if (loadedSpansWindow_) loadedSpansWindow_->showFileInCaption(path);
}

void MainWindow::endProgram() {
    ending_ = true;
    finishProgram();
}

void MainWindow::finishProgram() {
    // A set hook replaces the normal ending. Otherwise closeAllWindows reaches closeEvent with
    // `ending_` set, so nothing is asked again.
    if (onEndProgram) {
        onEndProgram();
        return;
    }
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // Either a "no" to quitting or a beam that cannot be dropped right now keeps the window open.
    // In the save-dialog case, endProgram runs after the save.
    if (!messages_.askYesNo(QStringLiteral("Haluatko todella lopettaa ohjelman?"), windowTitle(),
                            MessageBoxes::Icon::Question) ||
        !mayDiscardBeam([this] { endProgram(); })) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MainWindow::updateWindowMenu() {
    // Opening the menu creates the spans window if it does not exist yet.
    SpansWindow* spans = spansWindow();
    distributedLoadsAction_->setEnabled(true);
    pointLoadsAction_->setEnabled(true);
    diagramsAction_->setEnabled(true);
    if (!distributedLoadsWindow_ || !distributedLoadsWindow_->windowEnabled()) distributedLoadsAction_->setEnabled(false);
    if (!pointLoadsWindow_ || !pointLoadsWindow_->windowEnabled()) pointLoadsAction_->setEnabled(false);
    if (!diagramsWindow_ || !diagramsWindow_->windowEnabled()) diagramsAction_->setEnabled(false);
    // Each item is first enabled and then disabled by each check. A disabled distributed-loads
    // button in the spans window disables all three items.
    if (!OwnEnabled(spans->distributedLoadsButton())) {
        distributedLoadsAction_->setEnabled(false);
        pointLoadsAction_->setEnabled(false);
        diagramsAction_->setEnabled(false);
    }
    // The diagrams also need the "&Laske" button of both load windows to be enabled on its own.
    if (!distributedLoadsWindow_ || !OwnEnabled(distributedLoadsWindow_->calculateButton()) || !pointLoadsWindow_ ||
        !OwnEnabled(pointLoadsWindow_->calculateButton()))
        diagramsAction_->setEnabled(false);
    spansWindowAction_->setEnabled(true);
}

void MainWindow::showLoadWindow(LoadWindow which, int box, bool atLeft) {
    spansWindow();  // the load windows exist from the spans window on
    MdiChild* window = which == LoadWindow::Distributed ? static_cast<MdiChild*>(distributedLoadsWindow_) : pointLoadsWindow_;
    if (atLeft) window->moveWindowLeft(0);
    window->showInFront();
    // The workflow is told about every display, whether it came from the menu or from a caller.
    workflow_.loadWindowShown();
    if (which == LoadWindow::Distributed)
        distributedLoadsWindow_->focusEntryBox(box);
    else
        pointLoadsWindow_->focusEntryBox(box);
}

void MainWindow::showDiagrams() {
    spansWindow();
    // The distributed window's "&Laske" button decides readiness. A calculation runs only when the
    // model changed since the last one.
    if (OwnEnabled(distributedLoadsWindow_->calculateButton())) {
        if (workflow_.modelChanged()) runCalculation();
        diagramsWindow_->showInFront();
    } else {
        messages_.inform(QStringLiteral("Suorita ensin kuittaukset!"));
    }
}

void MainWindow::printMenu(bool numeric, bool pdf) {
    const Session& session = workflow_.session();
    // The checks come in this order: results to print, the printer confirmation (skipped for PDF),
    // current results, and only then the output.
    if (NothingToDesign(session.results)) {
        messages_.inform(QStringLiteral("Ei tulosteta"));
        return;
    }
    if (!pdf && !messages_.askOkCancel(QStringLiteral("Tulostus oletuskirjoittimella"),
                                       QStringLiteral("Kirjoitintulostus")))
        return;
    // Results of an earlier beam are not printed: `calculated` alone stays
    // set after an edit of the geometry.
    if (!workflow_.resultsCurrent()) {
        // Numeric printing gets only OK and graphic gets OK and Cancel; either way the print
        // stops.
        messages_.show(QStringLiteral("Laske palkki ensin"),
                       numeric ? MessageBoxes::Buttons::Ok : MessageBoxes::Buttons::OkCancel,
                       MessageBoxes::Icon::None, QString(), MessageBoxes::Answer::Ok);
        return;
    }
    if (pdf) {
        if (saveAsPdf) saveAsPdf(numeric ? ReportKind::Numeric : ReportKind::Graphic);
        return;
    }
    if (numeric) {
        PrintingNotice* notice = printingNotice();
        // The notice stays up only for the length of the numeric print call.
        notice->showOver(this);
        if (printNumeric) printNumeric();
        notice->hide();
    } else if (printGraphic) {
        printGraphic();
    }
}

void MainWindow::updatePrintMenu() {
    // Only the calculation items follow readiness; the other print items stay enabled and check at
    // the moment they are used.
    const bool ready = workflow_.resultsCurrent() && !NothingToDesign(session().results);
    printCalculationAction_->setEnabled(ready);
    calculationPdfAction_->setEnabled(ready);
}

void MainWindow::printCalculation(bool pdf) {
    // The items are disabled without current results; a shortcut may still reach here.
    if (!workflow_.resultsCurrent() || NothingToDesign(session().results)) {
        messages_.inform(QStringLiteral("Laske palkki ensin"));
        return;
    }
    if (pdf) {
        if (saveAsPdf) saveAsPdf(ReportKind::Calculation);
        return;
    }
    if (!messages_.askOkCancel(QStringLiteral("Tulostus oletuskirjoittimella"), QStringLiteral("Kirjoitintulostus")))
        return;
    printing_->print(ReportKind::Calculation);
}

bool MainWindow::designPrintable() {
    // A calculation empties the design report, so a report belongs to the
    // results; but an edit since then leaves both standing for a beam that
    // is no more.
    if (session().design.selection.reportText.empty()) {
        messages_.inform(QStringLiteral("Ei tulostettavaa!"));
        return false;
    }
    if (!workflow_.resultsCurrent()) {
        messages_.inform(QStringLiteral("Laske palkki ensin"));
        return false;
    }
    return true;
}

void MainWindow::saveDesignReportAsPdf() {
    if (designPrintable() && saveAsPdf) saveAsPdf(ReportKind::Design);
}

bool MainWindow::openProject(const QString& typedPath) {
    // A path without an extension gets the default one before reading.
    const std::string path = WithDefaultExtension(ToUtf8(typedPath));
    // The file is read before the beam on screen is given up: a file that
    // cannot be read asks nothing and changes nothing.
    Session opened = session();
    EditorRows rows;
    if (const FileError error = OpenProject(opened, path, &rows)) {
        messages_.inform(FromUtf8(*error));
        return false;
    }
    // If the save dialog opens first, the waiting step reads the file again from the start and
    // closes the dialog once that succeeds.
    if (!mayDiscardBeam([this, typedPath] {
            if (openProject(typedPath)) unloadProjectFileDialog();
        }))
        return false;
    // Rebuilding the windows makes several edits; they tell the windows once.
    const Workflow::Hold hold(workflow_);
    const std::vector<std::string> notes = workflow_.projectOpened(std::move(opened), rows);
    // The spans window is built anew from the model and its Valmis pressed.
    unloadSpansWindow();
    SpansWindow* spans = spansWindow();
    spans->showProject(FromUtf8(path));
    spans->ApplySpans();
    // The next step is a calculation, and a member box given the focus would
    // disable the load buttons that Valmis has just enabled.
    spans->calculateButton()->setFocus();

    distributedLoadsWindow_->showProjectValues();
    for (const std::string& note : notes) messages_.inform(FromUtf8(note));
    designWindow_->showKcrOf(session().model.kcr);
    setCurrentFile(FromUtf8(path));
    // Marked last, after the windows are rebuilt, so the beam as now shown counts as saved.
    workflow_.markSaved(beamAsShown());
    return true;
}

MainWindow::SaveResult MainWindow::saveProject(const QString& typedPath, bool askReplace) {
    const std::string path = WithDefaultExtension(ToUtf8(typedPath));
    // The identification boxes are written into the model even if they were never left, so they
    // are saved too.
    if (loadedSpansWindow_) loadedSpansWindow_->storeIdentification();
    // A refused spans edit or load text stops the save before any file is touched.
    if (loadedSpansWindow_ && !loadedSpansWindow_->applyPendingEdits()) return SaveResult::Failed;
    if ((distributedLoadsWindow_ && !distributedLoadsWindow_->storePendingEntry()) || (pointLoadsWindow_ && !pointLoadsWindow_->storePendingEntry()))
        return SaveResult::Failed;
    // mayDiscardBeam passes false because the current file is being overwritten on purpose.
    if (askReplace && QFileInfo::exists(FromUtf8(path))) {
        const QString question =
            QStringLiteral("Korvaatko olemassaolevan tiedoston '") + FromUtf8(path) + QStringLiteral("' ?");
        if (!messages_.askYesNo(question, QString(), MessageBoxes::Icon::Question)) return SaveResult::Declined;
    }
    if (const FileError error = SaveProject(session(), path, workflow_.loadRows())) {
        messages_.inform(FromUtf8(*error));
        return SaveResult::Failed;
    }
    setCurrentFile(FromUtf8(path));
    workflow_.markSaved(beamAsShown());
    // What waited for this save goes on once the save window is gone.
    if (std::function<void()> then = std::exchange(afterSave_, nullptr)) QTimer::singleShot(0, this, then);
    return SaveResult::Saved;
}

}  // namespace rakso8
