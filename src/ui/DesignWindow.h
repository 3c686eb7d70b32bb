#pragma once

#include "design/DesignState.h"
#include "design/DesignRun.h"
#include "design/SizeCatalogue.h"
#include "session/BeamEditor.h"
#include "session/DesignSession.h"
#include "ui/WindowHelpers.h"
#include "ui/Workflow.h"

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rakso8 {

class EntryBoxGroup;
class MainWindow;
class TimberNotesWindow;
class PictureBox;

/// The design window: the section family, its size, the service class and
/// the duration (timber) or the steel grade, kcr, the floor gluing and the
/// deflection limit; "&LASKE" runs the core's design and puts its block in
/// front of the report history in `Tulruutu`, colouring the strength and
/// deflection strips. The window reads its choices into the selection and
/// calls the core; it computes nothing itself.
class DesignWindow : public MdiChild {
    Q_OBJECT
public:
    explicit DesignWindow(MainWindow& main);
    ~DesignWindow() override;

    static QString designCaption();
    /// The text of the shear-factor list `kcrlok` ("kcr=0.67" or "kcr=1.00").
    void setKcrText(const QString& text);
    /// The entry of the shear-factor list that a beam's kcr is (KcrIndexOf).
    void showKcrOf(float kcr);
    QString kcrText() const;
    /// Without results of the applied beam and its loads the window cannot
    /// be used.
    void showStage(Workflow::Stage stage);

    /// "P&alkin laatu" of the diagrams window: refuses with "Ei
    /// mitoitettavaa!" when the beam has no moment; else loads the window
    /// the first time, refills its lists, shows it at width 9000 twips in
    /// front and enabled. False when refused.
    bool openFromDiagrams();

    // The operations of the window.
    void load();
    void refillLists();
    void selectFamily();
    void loadSizeLists(SizeListKind kind);
    /// "&LASKE".
    void runDesign();
    /// "Lisätietoa ".
    void showExtraInformation();
    /// "&Tulosta": refuses when there is nothing to print, else the main
    /// window's design printing.
    void printReport();

    // Public methods that other windows call.
    void showSteelBucklingCalculator();
    void hideSteelBucklingCalculator();
    void showTimberBucklingCalculator();
    void hideTimberBucklingCalculator();
    /// What a change of loads or factors and a click on the diagrams do to
    /// the design window's helpers: both calculators hidden.
    void hideCalculators();
    /// Empties the text of the timber information window.
    void clearTimberNotes();

    // Controls, by their names.
    QComboBox* familyList() const { return familyList_; }
    QComboBox* durationOrGradeList() const { return durationOrGradeList_; }
    QComboBox* serviceClassList() const { return serviceClassList_; }
    QComboBox* kcrList() const { return kcrList_; }
    QComboBox* floorGluingList() const { return floorGluingList_; }
    QLineEdit* deflectionLimitLabel() const { return deflectionLimitLabel_; }
    QComboBox* deflectionLimitList() const { return deflectionLimitList_; }
    QComboBox* widthBox() const { return widthBox_; }
    QComboBox* heightList() const { return heightList_; }
    QLineEdit* heightBox() const { return heightBox_; }
    QLabel* wallThicknessLabel() const { return wallThicknessLabel_; }
    QLineEdit* wallThicknessBox() const { return wallThicknessBox_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* backButton() const { return backButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QPushButton* extraInformationButton() const { return extraInformationButton_; }
    QPlainTextEdit* reportBox() const { return reportBox_; }
    QWidget* strengthStrip() const { return strengthStrip_; }
    QWidget* deflectionStrip() const { return deflectionStrip_; }
    /// The section sketch Picture1 … Picture10 and the log hint Text3.
    PictureBox* sectionSketch(int n) const { return pictures_.at(static_cast<std::size_t>(n - 1)); }
    QLabel* logSizeHint() const { return logSizeHint_; }
    /// The timber information window, loaded on first use.
    TimberNotesWindow* timberNotesWindow();
    bool loaded() const { return loaded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Undo or redo gave back earlier choices: the lists show them.
    void showRestoredChoices(Changes changes);
    void buildControls();
    void buildSketches();
    /// Widens the boxes whose longest text the drawn size cannot hold and
    /// moves the controls right of them over by as much.
    void layOut();
    /// Widens the report box, and the window with it, to the widest line shown.
    void fitReport();
    int windowWidth() const;
    QComboBox* addCombo(const char* name, int left, int top, int width, bool editable);
    void fillFamilies();
    void fillOldDurations();
    void fillServiceClasses();
    void steelGrades();
    void timberDurationRestore();
    void showSketch(int family);
    void showReport();
    void colourStrips();
    void showKcrFromStart();
    // Choice handlers.
    void durationOrGradeChosen(const QString& text);
    void serviceClassChosen(const QString& text);
    void shearFactorChosen(const QString& text);
    void deflectionLimitTyped(const QString& text);
    void heightLeft();
    void wallThicknessLeft();
    // The design run's steps around the core.
    /// Reads the size boxes into the selection; the refusal of a size that
    /// is no number or lies outside its range.
    std::optional<std::string> readSizes(DesignSelection& selection);
    /// The sizes, then the deflection limit as the box shows it.
    std::optional<std::string> readChoices(DesignSelection& selection);
    /// The design of the boxes as they stand, kept out of the report; the
    /// refusal leaves nothing.
    /// The kcr entry into `selection`; false when the box holds neither entry.
    bool readShearFactor(DesignSelection& selection) const;
    /// The round-log text and the report options of a design run from this window.
    void readRunInput(DesignRequest& request) const;
    std::optional<DesignOutcome> previewDesign();
    /// The request the boxes make as they stand; nothing when a box is refused.
    std::optional<DesignRequest> readRequest();
    /// Shows why no design was made, after clearing the last one's result.
    void refuseDesign(const QString& message, const QString& title = QString());
    /// Empties the strips and the height box of the last design.
    void clearShownResult();
    void afterRun();
    void prefillTimberCalculator(const DesignState& design, const DesignSelection& sel);
    void refreshInformation();

    MainWindow& main_;
    bool loaded_ = false;
    int sketchBottom_ = 0;  // pixels: where the sketches end above the width box
    SizeListKind loadedListKind_ = SizeListKind::None;
    QString gradeListKind_ = QStringLiteral("puu");
    QString logSizeText_ = QStringLiteral("?");

    QComboBox* familyList_ = nullptr;
    QComboBox* durationOrGradeList_ = nullptr;
    QComboBox* serviceClassList_ = nullptr;
    QComboBox* kcrList_ = nullptr;
    QComboBox* floorGluingList_ = nullptr;
    QLineEdit* deflectionLimitLabel_ = nullptr;
    QComboBox* deflectionLimitList_ = nullptr;
    QComboBox* widthBox_ = nullptr;
    QComboBox* heightList_ = nullptr;
    QLineEdit* heightBox_ = nullptr;
    QLabel* wallThicknessLabel_ = nullptr;
    QLineEdit* wallThicknessBox_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QPushButton* extraInformationButton_ = nullptr;
    QPlainTextEdit* reportBox_ = nullptr;
    QWidget* strengthStrip_ = nullptr;
    QWidget* deflectionStrip_ = nullptr;
    std::array<PictureBox*, 10> pictures_{};
    QLabel* logSizeHint_ = nullptr;
    EntryBoxGroup* boxes_ = nullptr;
    TimberNotesWindow* timberNotesWindow_ = nullptr;
    std::string extraInformationText_;  // of the last design run that ran
};

}  // namespace rakso8
