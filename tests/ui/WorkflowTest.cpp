#include "UiTestSupport.h"

#include "ui/JatkKuormat.h"
#include "ui/Pistekuormat.h"
#include "ui/Raskuviot.h"
#include "ui/mitoitus.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <ostream>

namespace rakso8 {
namespace {

// What the user sees of the working order after each step: which working
// windows and "&Laske" buttons can be used, what the window menu offers and
// what the numeric and graphic print commands answer.
struct Seen {
    bool loadWindows;   // JatkKuormat and Pistekuormat
    bool loadLaske;     // the "&Laske" of both load windows
    bool diagrams;      // Raskuviot
    bool design;        // mitoitus
    bool menuLoads;     // "&Jatkuvat kuormat" and "&Pistekuormat" of the window menu
    bool menuDiagrams;  // "&Rasituskuviot"
    QString print;      // "tulostettu" or the message the print commands end with
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Seen& s) {
        return os << "loads " << s.loadWindows << " laske " << s.loadLaske << " diagrams " << s.diagrams
                  << " design " << s.design << " menu " << s.menuLoads << s.menuDiagrams << " print "
                  << s.print.toStdString();
    }
};

const QString kPrinted = QStringLiteral("tulostettu");
const QString kNothingToPrint = QStringLiteral("Ei tulosteta");

class WorkflowWindowsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        main->printNumeric = [this] { ++printed; };
        main->printGraphic = [this] { ++printed; };
        // gk = 1 and qk1 = 2 kN/m over the whole beam, whatever its length:
        // a second row left at x = 0 reaches the end. (The load editor is
        // still to come.)
        session.model.pointCount = 2;
        session.model.distributedLoads[1] = {0, 1, 2, 0};
        session.model.distributedLoads[2] = {0, 1, 2, 0};
    }

    /// Both print commands with OK to the printer question; they answer alike.
    QString printOutcome() {
        printed = 0;
        messages.shown.clear();
        messages.answers = {MessageBoxes::Answer::Ok};
        main->numeerinenAction()->trigger();
        const QString numeric = printed == 1 ? kPrinted : messages.texts().value(messages.texts().size() - 1);
        printed = 0;
        messages.shown.clear();
        messages.answers = {MessageBoxes::Answer::Ok};
        main->graafinenAction()->trigger();
        const QString graphic = printed == 1 ? kPrinted : messages.texts().value(messages.texts().size() - 1);
        messages.shown.clear();
        return numeric == graphic ? numeric : numeric + QStringLiteral(" / ") + graphic;
    }

    Seen seen() {
        emit main->ikkunaMenu()->aboutToShow();
        const bool menuLoads = main->jatkuvatKuormatAction()->isEnabled();
        EXPECT_EQ(main->pistekuormatAction()->isEnabled(), menuLoads);
        EXPECT_EQ(main->pistekuormat()->windowEnabled(), main->jatkKuormat()->windowEnabled());
        EXPECT_EQ(OwnEnabled(main->pistekuormat()->Laskentanappula()),
                  OwnEnabled(main->jatkKuormat()->Laskentanappula()));
        return {main->jatkKuormat()->windowEnabled(),
                OwnEnabled(main->jatkKuormat()->Laskentanappula()),
                main->raskuviot()->windowEnabled(),
                main->mitoitusWindow()->windowEnabled(),
                menuLoads,
                main->rasituskuviotAction()->isEnabled(),
                printOutcome()};
    }

    void clickLaske() { QTest::mouseClick(spans()->Laskentanappula(), Qt::LeftButton); }

    int printed = 0;
};

const Seen kNoBeam{false, false, false, false, false, false, kNothingToPrint};
const Seen kSpansApplied{true, true, false, false, true, false, kNothingToPrint};
const Seen kCalculated{true, true, true, false, true, true, kPrinted};

struct Step {
    const char* name;
    std::function<void()> act;
    Seen expected;
};

TEST_F(WorkflowWindowsTest, EachStepOfTheWorkingOrderEnablesWhatItAllows) {
    const std::vector<Step> steps = {
        {"start", [] {}, kNoBeam},
        {"Valmis without lengths",
         [this] {
             messages.answers = {MessageBoxes::Answer::Ok};
             pressValmis();
         },
         kNoBeam},
        {"a span typed", [this] { typeInto(spans()->Text1(1), "6000"); }, kNoBeam},
        {"Valmis", [this] { pressValmis(); }, kSpansApplied},
        {"Laske", [this] { clickLaske(); }, kCalculated},
        // The results stay printable until a new beam or a file replaces them.
        {"the span edited", [this] { typeInto(spans()->Text1(1), "5000"); },
         {false, false, false, false, false, false, kPrinted}},
        {"Valmis again", [this] { pressValmis(); },
         {true, true, false, false, true, false, kPrinted}},
        {"Laske again", [this] { clickLaske(); }, kCalculated},
        // Another end fixity keeps the diagrams; the window menu recalculates.
        {"the start clamped",
         [this] { QTest::mouseClick(spans()->Option(2), Qt::LeftButton); }, kCalculated},
        {"the diagrams from the window menu",
         [this] { main->rasituskuviotAction()->trigger(); }, kCalculated},
        {"Valmis of an unchanged beam", [this] { pressValmis(); },
         {true, true, false, false, true, false, kPrinted}},
        {"Laske once more", [this] { clickLaske(); }, kCalculated},
        {"a new beam cancelled",
         [this] {
             messages.answers = {MessageBoxes::Answer::Cancel};
             QTest::mouseClick(spans()->Nollausnappula(), Qt::LeftButton);
         },
         kCalculated},
        {"a new beam",
         [this] {
             messages.answers = {MessageBoxes::Answer::Ok};
             QTest::mouseClick(spans()->Nollausnappula(), Qt::LeftButton);
         },
         kNoBeam},
        {"a project file opened",
         [this] {
             ASSERT_TRUE(main->openProject(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/floor-joist.RKS")));
         },
         kSpansApplied},
        {"Laske of the opened beam", [this] { clickLaske(); }, kCalculated},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(seen(), step.expected);
    }
}

TEST_F(WorkflowWindowsTest, ANewBeamHidesTheDiagramsWindow) {
    typeInto(spans()->Text1(1), "6000");
    pressValmis();
    clickLaske();
    ASSERT_TRUE(main->raskuviot()->windowVisible());
    messages.answers = {MessageBoxes::Answer::Ok};
    QTest::mouseClick(spans()->Nollausnappula(), Qt::LeftButton);
    EXPECT_FALSE(main->raskuviot()->windowVisible());
    EXPECT_FALSE(main->raskuviot()->windowEnabled());
}

}  // namespace
}  // namespace rakso8
