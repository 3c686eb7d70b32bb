#pragma once

#include "drawing/BeamScheme.h"
#include "model/BeamModel.h"
#include "session/BeamEditor.h"
#include "ui/WindowHelpers.h"

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace rakso8 {

struct BeamModel;
class EntryBoxGroup;
class MainWindow;
class PictureBox;

/// The spans window, where a beam model starts: the lengths of up to eight
/// spans and two cantilevers, the relative stiffness of each member and the
/// load width are typed into the boxes of the schematic `JanneKaavio`;
/// Valmis (`ApplySpans`) compacts the spans, derives the supports, draws the
/// four end-fixity variants and opens the way to the load windows.
class SpansWindow : public MdiChild {
    Q_OBJECT
public:
    explicit SpansWindow(MainWindow& main);
    ~SpansWindow() override;

    static QString designCaption();

    /// Restores the default boxes and redraws the schematic.
    void resetBeamGeometry();
    /// The Valmis step; false when there was no beam to apply or a box is
    /// refused: its text is no number, or a number that the input rules of
    /// the project files refuse (the rule's message shown, the box given the
    /// focus with its text selected, the model left as it was).
    bool ApplySpans();
    /// Applies the boxes as Valmis does when they hold edits that Valmis has
    /// not applied yet; false when Valmis refused them.
    bool applyPendingEdits();
    /// After a project file was read: the caption with the file's path, the
    /// window at the top left and the boxes filled from the model.
    void showProject(const QString& path);
    /// The caption names the file the beam was last read from or saved to;
    /// an empty path names none.
    void showFileInCaption(const QString& path);
    /// Stores the identification boxes into the model, as leaving them does.
    void storeIdentification();
    /// `model` with the identification texts the boxes hold now.
    BeamModel withIdentification(BeamModel model) const;
    /// Whether the boxes hold edits that Valmis has not applied.
    bool unappliedEdits() const { return unapplied_; }

    // Controls, by their names.
    QLineEdit* memberLengthBox(int i) const { return memberLengthBoxes_.at(static_cast<std::size_t>(i)); }
    QLineEdit* memberStiffnessBox(int i) const { return memberStiffnessBoxes_.at(static_cast<std::size_t>(i)); }
    QRadioButton* fixityOption(int n) const { return option_.at(static_cast<std::size_t>(n - 1)); }
    PictureBox* fixityPicture(int n) const { return variant_.at(static_cast<std::size_t>(n - 1)); }
    PictureBox* spanDiagram() const { return spanDiagram_; }
    QPushButton* applySpansButton() const { return applySpansButton_; }
    QPushButton* distributedLoadsButton() const { return distributedLoadsButton_; }
    QPushButton* pointLoadsButton() const { return pointLoadsButton_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* newBeamButton() const { return newBeamButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QLineEdit* beamIdBox() const { return beamIdBox_; }
    QLineEdit* designerBox() const { return designerBox_; }
    QCheckBox* englishReportCheck() const { return englishReportCheck_; }
    QLineEdit* englishReportLabel() const { return englishReportLabel_; }
    QPlainTextEdit* loadWidthBox() const { return loadWidthBox_; }

    /// The F1 help texts of the load-width box and of the stiffness boxes.
    static QString LoadWidthHelp();
    static QString StiffnessHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeEntryBoxes();
    void drawBeamScheme(PictureBox* picture, double x0, double length, double scale, int supportCount,
                        const SupportArray& supportPositions, EndFixity fixity);
    void refillFactorBoxes();
    /// The numbers of the boxes, in tab order; nothing when a box holds no
    /// number (its message shown and the box given the focus).
    std::optional<SpanEntries> readBoxes();
    /// The box of an entry as SpanEntries numbers them.
    QLineEdit* entryBox(int entry) const;
    /// Shows `refusal` and gives `box` the focus with its text selected.
    void refuseBox(QLineEdit* box, const std::string& refusal);
    /// Draws the end-fixity variants the applied beam allows and enables
    /// the option buttons that can be chosen; `choose` also chooses the
    /// fixity that the beam leaves (an edit), else only the buttons show it.
    void showVariants(bool drawStartFixed, bool drawEndFixed, bool choose = true);
    /// Shows the beam of the model as the last Valmis left it, without
    /// editing it: after undo or redo.
    void showBeam();
    void showRestoredBeam(Changes changes);
    /// The member, stiffness and load-width boxes from the model.
    void showMembers();
    void showReportLanguage();
    /// The option button of the model's end fixity.
    static int FixityOption(const BeamModel& model);
    /// Checks option `n` alone, without choosing its fixity.
    void checkOption(int n);
    void clearVariants();
    void enableOption(int n, bool enabled);
    void selectOption(int n);
    void deselectOption(int n);
    void optionClicked(int n);
    void variantClicked(int n);
    void memberGotFocus(int id);
    void memberKeyDown(int id, int key);
    void memberChanged();
    void newBeam();
    /// "&Uusi palkki" answered OK (and the old beam saved or given up).
    void resetBeam();
    void startNewBeam();
    /// What "&Uusi palkki" does whatever the answer: every stiffness 1, the
    /// end fixity and its pictures cleared.
    void resetStiffnessAndFixity();
    void calculate();
    void openLoadWindow(bool distributed);
    bool anyOptionEnabledAndSelected() const;

    MainWindow& main_;
    std::array<QLineEdit*, 10> memberLengthBoxes_{};
    std::array<QLineEdit*, 11> memberStiffnessBoxes_{};
    std::array<QRadioButton*, 4> option_{};
    std::array<PictureBox*, 4> variant_{};
    PictureBox* spanDiagram_ = nullptr;
    QLabel* loadWidthLabel_ = nullptr;
    QWidget* variantArea_ = nullptr;
    QPushButton* applySpansButton_ = nullptr;
    QPushButton* distributedLoadsButton_ = nullptr;
    QPushButton* pointLoadsButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* newBeamButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QLineEdit* beamIdBox_ = nullptr;
    QLineEdit* designerBox_ = nullptr;
    QCheckBox* englishReportCheck_ = nullptr;
    QLineEdit* englishReportLabel_ = nullptr;
    QPlainTextEdit* loadWidthBox_ = nullptr;
    EntryBoxGroup* members_ = nullptr;
    bool unapplied_ = false;  // the boxes hold edits that Valmis has not applied
    bool showingModel_ = false;  // the boxes are being filled from the model: no edit
};

}  // namespace rakso8
