#pragma once

#include "analysis/Preparation.h"
#include "model/Version.h"
#include "print/Pages.h"
#include "session/Session.h"
#include "ui/MessageBoxes.h"
#include "ui/Workflow.h"

#include <QMainWindow>
#include <QPointer>

#include "ui/SpansWindow.h"
#include "ui/ProjectFileDialog.h"

#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace rakso8 {

class DistributedLoadsWindow;
class MdiChild;
class NotesWindow;
class SpansWindow;
class SupportsHelpDialog;
class PointLoadsWindow;
class DiagramsWindow;
class ReportPrinting;
class ProjectFileDialog;
class AboutDialog;
class PrintingNotice;
class DesignWindow;

/// The main window: the MDI area that holds the working windows, the menus
/// (files, printing, window switching, information) and the exit questions.
/// It owns every window of the program and the workflow that holds the one
/// session.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& session, MessageBoxes& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The session, to read: every change goes through `workflow()`.
    const Session& session() const { return workflow_.session(); }
    /// The working order: every edit that invalidates, every calculation.
    Workflow& workflow() { return workflow_; }
    MessageBoxes& messages() { return messages_; }
    static QString version() { return QString::fromUtf8(kProgramVersion); }
    static QString caption() { return QStringLiteral("         Rakso8 v.") + version(); }
    QMdiArea* mdiArea() const { return mdiArea_; }

    // Working windows. The spans window is loaded by its first use; its load
    // loads the others, which then stay for the whole run.
    SpansWindow* spansWindow();
    SpansWindow* loadedSpansWindow() const { return loadedSpansWindow_; }
    void loadWorkWindows();
    DistributedLoadsWindow* distributedLoadsWindow() const { return distributedLoadsWindow_; }
    PointLoadsWindow* pointLoadsWindow() const { return pointLoadsWindow_; }
    DiagramsWindow* diagramsWindow() const { return diagramsWindow_; }
    DesignWindow* designWindow() const { return designWindow_; }

    // Separate windows, loaded on first use.
    NotesWindow* notesWindow();
    AboutDialog* aboutDialog();
    SupportsHelpDialog* supportsHelpDialog();
    PrintingNotice* printingNotice();
    /// The file window while a save or open is in progress, else null.
    ProjectFileDialog* projectFileDialog() const { return projectFileDialog_; }
    /// Shows the file window (loading it when needed) and sets its caption:
    /// "AVAA" opens a project file, "TALLETA NIMELLÄ" saves one.
    ProjectFileDialog* showProjectFileDialog(const QString& caption);
    void unloadProjectFileDialog();

    // Commands shared by the windows.
    /// The calculation behind every "Laske": runs it through the workflow,
    /// shows its warnings and the diagrams window and puts the calculation
    /// basis into `NotesWindow`.
    void runCalculation(CalculationStart start = CalculationStart::Elsewhere);
    enum class LoadWindow { Distributed, Point };
    /// Brings a load window up for entry, as every way to it does: shown in
    /// front, to redraw its pictures on the first focus, with the focus in
    /// `box` of its entry row. `atLeft` first moves it to the left edge.
    void showLoadWindow(LoadWindow which, int box, bool atLeft);
    /// The quit question of the "L&opeta laskenta" buttons.
    void confirmExit();
    /// Ends the program unless that would throw away an unsaved beam that
    /// the user wants to keep (mayDiscardBeam).
    void quit();
    /// Whether the beam differs from the one last opened or saved (before
    /// either, from the fresh program's), counting edits typed into a box
    /// and not yet applied.
    bool beamUnsaved();
    /// The model with what the spans window's identification boxes hold.
    BeamModel beamAsShown() const;
    /// Asked before a command throws the beam away (quitting, opening
    /// another project, a new beam): when the beam is unsaved, "Tallennetaanko
    /// muutokset?" with Kyllä / Ei / Peruuta. True when the command may go
    /// on at once: nothing to lose, "Ei", or "Kyllä" and the beam saved onto
    /// its file. False for "Peruuta" or a failed save, and for "Kyllä" on a
    /// beam without a file name: the save window then asks for one, and
    /// `then` runs once that save has succeeded.
    bool mayDiscardBeam(std::function<void()> then);
    /// The file the beam was last opened from or saved to; empty for a beam
    /// that has none. The spans window's caption names it.
    QString currentFile() const { return currentFile_; }
    void setCurrentFile(const QString& path);
    /// Ends the program at once, without a question.
    void endProgram();
    /// Replaces what ending the program does (tests record it instead).
    std::function<void()> onEndProgram;
    /// The printouts; the menu runs them after its checks and questions.
    std::function<void()> printNumeric;
    std::function<void()> printGraphic;
    /// The design report of the design window's "&Tulosta".
    std::function<void()> printDesign;
    /// Saves a report as a PDF file chosen in a save dialog.
    std::function<void(ReportKind)> saveAsPdf;
    /// The printouts on the printer or as PDF behind the hooks above.
    ReportPrinting& reportPrinting() { return *printing_; }

    /// Reads a project file and rebuilds the spans window from it; on
    /// failure shows the reason and leaves model and windows as they were.
    bool openProject(const QString& path);
    enum class SaveResult { Saved, Declined, Failed };
    /// Saves the model, asking before an existing file is replaced (unless
    /// `askReplace` is false: saving onto the beam's own file). Edits of the
    /// spans window that Valmis has not applied are applied first, as Valmis
    /// does, and so are boxes typed into in the load windows; when one of
    /// them is refused nothing is saved (Failed).
    SaveResult saveProject(const QString& path, bool askReplace = true);

    // Menus.
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* printSubmenu() const { return printSubmenu_; }
    QMenu* windowMenu() const { return windowMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    QMenu* infoMenu() const { return infoMenu_; }
    QAction* openAction() const { return openAction_; }
    QAction* printNumericAction() const { return printNumericAction_; }
    QAction* printGraphicAction() const { return printGraphicAction_; }
    QAction* numericPdfAction() const { return numericPdfAction_; }
    QAction* graphicPdfAction() const { return graphicPdfAction_; }
    QAction* designPdfAction() const { return designPdfAction_; }
    /// The calculation document, on the printer and as PDF: enabled while
    /// there are results of the beam as it stands.
    QAction* printCalculationAction() const { return printCalculationAction_; }
    QAction* calculationPdfAction() const { return calculationPdfAction_; }
    QAction* saveAction() const { return saveAction_; }
    QAction* quitAction() const { return quitAction_; }
    QAction* spansWindowAction() const { return spansWindowAction_; }
    QAction* distributedLoadsAction() const { return distributedLoadsAction_; }
    QAction* pointLoadsAction() const { return pointLoadsAction_; }
    QAction* diagramsAction() const { return diagramsAction_; }
    QAction* aboutAction() const { return aboutAction_; }
    QAction* supportsHelpAction() const { return supportsHelpAction_; }
    /// The enabling rules of the window menu, run each time it opens.
    void updateWindowMenu();
    /// Kumoa and Tee uudelleen: undo and redo of the last edit of the beam.
    void undo();
    void redo();
    void updateEditMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    QMdiSubWindow* addChild(MdiChild* child, int leftTwips, int topTwips, bool fixedSize);
    /// The main window's size around its MDI area: menu bar and area frame.
    QSize chrome() const;
    /// Grows the main window to hold every working window at its place,
    /// within the screen's available area, and centres it on the screen.
    void fitWorkingWindows();
    void showInformation(QWidget* window);
    void unloadSpansWindow();
    void finishProgram();
    void showDiagrams();
    /// The checks and the question of the print menu, then the printout on
    /// the printer or, with `pdf`, into a PDF file.
    void printCalculation(bool pdf);
    void updatePrintMenu();
    void printMenu(bool numeric, bool pdf = false);
    /// The design report of the last design run straight into a PDF file.
    void saveDesignReportAsPdf();
    /// Whether the design report may be printed: it holds a design, and the
    /// beam has not changed since; otherwise says why.
    bool designPrintable();

    Workflow workflow_;
    MessageBoxes& messages_;
    QMdiArea* mdiArea_ = nullptr;
    bool ending_ = false;
    QString currentFile_;
    std::function<void()> afterSave_;  // what a save asked for by mayDiscardBeam lets go on
    bool fitted_ = false;  // sized to the working windows once, at the start

    QPointer<SpansWindow> loadedSpansWindow_;
    DistributedLoadsWindow* distributedLoadsWindow_ = nullptr;
    PointLoadsWindow* pointLoadsWindow_ = nullptr;
    DiagramsWindow* diagramsWindow_ = nullptr;
    DesignWindow* designWindow_ = nullptr;
    NotesWindow* notesWindow_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
    SupportsHelpDialog* supportsHelpDialog_ = nullptr;
    PrintingNotice* printingNotice_ = nullptr;
    QPointer<ProjectFileDialog> projectFileDialog_;
    std::unique_ptr<ReportPrinting> printing_;

    QMenu* fileMenu_ = nullptr;
    QMenu* printSubmenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* infoMenu_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* printNumericAction_ = nullptr;
    QAction* printGraphicAction_ = nullptr;
    QAction* numericPdfAction_ = nullptr;
    QAction* graphicPdfAction_ = nullptr;
    QAction* designPdfAction_ = nullptr;
    QAction* printCalculationAction_ = nullptr;
    QAction* calculationPdfAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* spansWindowAction_ = nullptr;
    QAction* distributedLoadsAction_ = nullptr;
    QAction* pointLoadsAction_ = nullptr;
    QAction* diagramsAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* supportsHelpAction_ = nullptr;
};

/// True when the widget itself is enabled, whatever its window's state: a
/// button of a disabled window still counts as enabled.
bool OwnEnabled(const QWidget* widget);

}  // namespace rakso8
