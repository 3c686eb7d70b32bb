#include "UiTestSupport.h"

#include "cli/CliRun.h"
#include "design/SectionFamilies.h"
#include "ui/SteelBucklingFormulas.h"
#include "ui/TimberBucklingFormulas.h"
#include "ui/NotesWindow.h"
#include "ui/TimberNotesWindow.h"
#include "ui/PictureBox.h"
#include "ui/DesignWindow.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

/// The design window opened from the diagrams of a calculated example.
class DesignWindowTest : public UiTest {
protected:
    DesignWindow* open(const std::string& example) {
        const std::string path = std::string(RAKSO8_SOURCE_DIR) + "/examples/" + example;
        EXPECT_TRUE(main->openProject(QString::fromStdString(path)));
        QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(main->session().calculated, 1) << messages.texts().join("|").toStdString();
        DesignWindow* w = main->designWindow();
        EXPECT_TRUE(w->openFromDiagrams());
        return w;
    }
    /// A click on the entry of a list, as the user makes it.
    static void choose(QComboBox* list, int index) {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, list->count());
        list->setCurrentIndex(index);
        emit list->activated(index);
        emit list->textActivated(list->itemText(index));
    }
    static void choose(QComboBox* list, const QString& text) { choose(list, list->findText(text)); }
    void chooseFamily(DesignWindow* w, const char* key) {
        choose(w->familyList(), *FamilyCodeForKey(key));
        QApplication::processEvents();
    }
    static QStringList items(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    }
    static QColor colour(const QWidget* strip) { return strip->palette().color(QPalette::Window); }
};

TEST_F(DesignWindowTest, EurocodeListsHoldTheEurocodeEntries) {
    DesignWindow* w = open("floor-joist.RKS");
    EXPECT_EQ(w->familyList()->count(), 22);
    EXPECT_EQ(w->familyList()->itemText(0), QStringLiteral("Sahatavarapalkki C18"));
    EXPECT_EQ(w->familyList()->itemText(6), QStringLiteral("Liimapuu GL30h"));
    EXPECT_EQ(w->familyList()->itemText(21), QStringLiteral("Valssattu erikylkinen L-palkki"));
    EXPECT_EQ(w->familyList()->currentText(), QStringLiteral("Sahatavarapalkki C24"));
    EXPECT_EQ(items(w->durationOrGradeList()), QStringList{QStringLiteral("Aikaluokat jo valittu")});
    EXPECT_EQ(items(w->serviceClassList()),
              (QStringList{QStringLiteral("Käyttöluokka 1 (Sisäkuiva)"), QStringLiteral("Käyttöluokka 2 (Ulkokuiva)"),
                           QStringLiteral("Käyttöluokka 3 (Kostea)")}));
    EXPECT_EQ(w->serviceClassList()->currentText(), QStringLiteral("Käyttöluokka 2 (Ulkokuiva)"));
    EXPECT_EQ(items(w->kcrList()), (QStringList{QStringLiteral("kcr=0.67"), QStringLiteral("kcr=1.00")}));
    EXPECT_EQ(w->deflectionLimitList()->currentText(), QStringLiteral("300"));
    EXPECT_EQ(w->deflectionLimitList()->count(), 9);
    EXPECT_EQ(w->widthBox()->currentText(), QStringLiteral("50"));
    EXPECT_EQ(w->heightList()->currentText(), QStringLiteral("?"));
    EXPECT_FALSE(w->sectionSketch(1)->isHidden());  // the sawn-timber sketch
}

TEST_F(DesignWindowTest, OldMethodsListLiimapuuL40Twice) {
    DesignWindow* w = open("raja-beam.RKS");
    EXPECT_EQ(w->familyList()->itemText(5), QStringLiteral("Liimapuu L40"));
    EXPECT_EQ(w->familyList()->itemText(6), QStringLiteral("Liimapuu L40"));
    EXPECT_EQ(w->familyList()->itemText(1), QStringLiteral("Sahatavarapalkki T24"));
    EXPECT_EQ(items(w->durationOrGradeList()),
              (QStringList{QStringLiteral("Aikaluokka A (pitkäaik)"), QStringLiteral("Aikaluokka B (lyhytaik)"),
                           QStringLiteral("Aikaluokka C (hetkell) ")}));
    EXPECT_EQ(w->durationOrGradeList()->currentText(), QStringLiteral("Aikaluokka B (lyhytaik)"));
    EXPECT_EQ(w->serviceClassList()->count(), 4);
    EXPECT_TRUE(w->kcrList()->isHidden());
    choose(w->familyList(), 6);
    EXPECT_EQ(main->session().design.selection.family, 5);
    EXPECT_EQ(KeyOf(main->session().design.selection.sectionFamily), "L40");
    EXPECT_FALSE(w->sectionSketch(2)->isHidden());
}

TEST_F(DesignWindowTest, SameListKindKeepsTheTypedSizesAnotherReplacesThem) {
    DesignWindow* w = open("floor-joist.RKS");
    w->widthBox()->setEditText(QStringLiteral("75"));
    w->heightList()->setEditText(QStringLiteral("225"));
    chooseFamily(w, "C30");
    EXPECT_EQ(w->widthBox()->currentText(), QStringLiteral("75"));
    EXPECT_EQ(w->heightList()->currentText(), QStringLiteral("225"));
    chooseFamily(w, "GL24c");
    EXPECT_EQ(w->widthBox()->currentText(), QStringLiteral("90"));
    EXPECT_EQ(w->heightList()->currentText(), QStringLiteral("?"));
    EXPECT_EQ(w->heightList()->count(), 42);  // "?" and 225 … 2025 by 45
}

TEST_F(DesignWindowTest, FloorGluingOnlyForNarrowFloorsOfSawnGlulamAndKerto) {
    DesignWindow* w = open("floor-joist.RKS");  // joists at 600 mm
    for (const char* key : {"C24", "GL30h", "KERTO-S"}) {
        chooseFamily(w, key);
        EXPECT_FALSE(w->floorGluingList()->isHidden()) << key;
    }
    for (const char* key : {"P_H", "IPE"}) {
        chooseFamily(w, key);
        EXPECT_TRUE(w->floorGluingList()->isHidden()) << key;
    }
    main->workflow().session().model.loadWidth = 601;
    chooseFamily(w, "C24");
    EXPECT_TRUE(w->floorGluingList()->isHidden());
}

TEST_F(DesignWindowTest, SteelTurnsTheDurationListIntoGradesAndBack) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "IPE");
    EXPECT_EQ(items(w->durationOrGradeList()),
              (QStringList{QStringLiteral("Luj luokka S235 fy 235"), QStringLiteral("Luj luokka S275 fy 275"),
                           QStringLiteral("Luj luokka S355 fy 355")}));
    EXPECT_EQ(w->durationOrGradeList()->currentText(), QStringLiteral("Luj luokka S355 fy 355"));
    EXPECT_TRUE(w->serviceClassList()->isHidden());
    EXPECT_TRUE(w->widthBox()->isHidden());
    choose(w->durationOrGradeList(), QStringLiteral("Luj luokka S275 fy 275"));
    EXPECT_DOUBLE_EQ(main->session().design.selection.fy, 275);
    chooseFamily(w, "HEA");  // steel to steel keeps the chosen grade
    EXPECT_EQ(w->durationOrGradeList()->currentText(), QStringLiteral("Luj luokka S275 fy 275"));
    chooseFamily(w, "C24");
    EXPECT_EQ(items(w->durationOrGradeList()), QStringList{QStringLiteral(" Aikaluokkat ja valittu!")});
    EXPECT_FALSE(w->serviceClassList()->isHidden());
}

TEST_F(DesignWindowTest, OldMethodsRestoreTheDurationLetters) {
    DesignWindow* w = open("raja-beam.RKS");
    choose(w->durationOrGradeList(), QStringLiteral("Aikaluokka C (hetkell) "));
    EXPECT_EQ(main->session().design.selection.oldDuration, OldDurationClass::C);
    chooseFamily(w, "HEB");
    chooseFamily(w, "T30");
    EXPECT_EQ(w->durationOrGradeList()->count(), 3);
    EXPECT_EQ(w->durationOrGradeList()->currentText(), QStringLiteral("Aikaluokka C (hetkell) "));
}

/// Completing a typed number from the list would put another number in the
/// box than the one typed ("50" becoming 500): no editable list completes.
TEST_F(DesignWindowTest, NoEditableListCompletesWhatIsTyped) {
    DesignWindow* w = open("floor-joist.RKS");
    int editable = 0;
    for (const QComboBox* list : w->findChildren<QComboBox*>()) {
        if (!list->isEditable()) continue;
        ++editable;
        EXPECT_EQ(list->completer(), nullptr) << list->objectName().toStdString();
    }
    EXPECT_EQ(editable, 4);  // Taiplok, kcrlok, Beelok, hoolok
}

/// Types into the box of an editable list as the user does: the whole old
/// text selected first, so that the keys replace it; `before` typed and
/// `backspaces` pressed ahead of `text`.
void TypeIntoList(QComboBox* list, const QString& text, const QString& before = {}, int backspaces = 0) {
    list->lineEdit()->setFocus(Qt::TabFocusReason);
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), before);
    for (int i = 0; i < backspaces; ++i) QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(list->lineEdit(), text);
}

QComboBox* DeflectionList(DesignWindow& w) { return w.deflectionLimitList(); }
QComboBox* WidthList(DesignWindow& w) { return w.widthBox(); }
QComboBox* HeightList(DesignWindow& w) { return w.heightList(); }
double DeflectionRead(const DesignSelection& sel) { return sel.deflectionDivisor; }
double WidthRead(const DesignSelection& sel) { return sel.width; }
double HeightRead(const DesignSelection& sel) { return sel.height; }

struct TypedEntryCase {
    const char* name;
    const char* family;
    QComboBox* (*list)(DesignWindow&);
    QString before;  // typed, then erased by the backspaces
    int backspaces;
    QString typed;
    double (*read)(const DesignSelection&);
    QString reportPart;  // "" checks nothing in the report
};

void PrintTo(const TypedEntryCase& c, std::ostream* os) { *os << c.name; }

class TypedEntryTest : public DesignWindowTest, public ::testing::WithParamInterface<TypedEntryCase> {};

/// What is typed stays in the box as typed and is what "&LASKE" designs with.
TEST_P(TypedEntryTest, LaskeDesignsWithTheNumberAsTyped) {
    const TypedEntryCase& c = GetParam();
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, c.family);
    QComboBox* list = c.list(*w);
    TypeIntoList(list, c.typed, c.before, c.backspaces);
    EXPECT_EQ(list->currentText(), c.typed);
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_EQ(list->currentText(), c.typed);
    EXPECT_DOUBLE_EQ(c.read(main->session().design.selection), c.typed.toDouble());
    if (!c.reportPart.isEmpty()) {
        EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
        EXPECT_TRUE(w->reportBox()->toPlainText().contains(c.reportPart)) << w->reportBox()->toPlainText().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedEntryTest,
    ::testing::Values(
        TypedEntryCase{"DeflectionLimitFifty", "C24", DeflectionList, "", 0, "50", DeflectionRead,
                       QStringLiteral("(Sall taip L/50)")},
        // The old text selected, one Backspace empties the box.
        TypedEntryCase{"DeflectionLimitRetypedAfterBackspace", "C24", DeflectionList, "", 1, "150", DeflectionRead,
                       QStringLiteral("(Sall taip L/150)")},
        TypedEntryCase{"DeflectionLimitRetypedAfterARefusedOne", "C24", DeflectionList, "-0", 2, "150",
                       DeflectionRead, QStringLiteral("(Sall taip L/150)")},
        TypedEntryCase{"SawnWidthTen", "C24", WidthList, "", 0, "10", WidthRead, ""},
        TypedEntryCase{"SawnHeightTwenty", "C24", HeightList, "", 0, "20", HeightRead, ""},
        TypedEntryCase{"TubeWidthTen", "RSPU", WidthList, "", 0, "10", WidthRead, ""}),
    [](const auto& info) { return std::string(info.param.name); });

/// An entry chosen from the list is the limit at once.
TEST_F(DesignWindowTest, AChosenDeflectionLimitIsTaken) {
    DesignWindow* w = open("floor-joist.RKS");
    choose(w->deflectionLimitList(), QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(main->session().design.selection.deflectionDivisor, 500);
    choose(w->deflectionLimitList(), QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(main->session().design.selection.deflectionDivisor, 1000);
    EXPECT_EQ(w->deflectionLimitList()->currentText(), QStringLiteral("1000"));
}

QLineEdit* DeflectionBox(DesignWindow& w) { return w.deflectionLimitList()->lineEdit(); }
QLineEdit* WidthBox(DesignWindow& w) { return w.widthBox()->lineEdit(); }
QLineEdit* HeightBox(DesignWindow& w) { return w.heightList()->lineEdit(); }
QLineEdit* WallBox(DesignWindow& w) { return w.wallThicknessBox(); }
QLineEdit* ShearFactorBox(DesignWindow& w) { return w.kcrList()->lineEdit(); }

struct RefusedEntryCase {
    const char* name;
    const char* family;
    QLineEdit* (*box)(DesignWindow&);
    QString typed;
    QString message;
};

void PrintTo(const RefusedEntryCase& c, std::ostream* os) { *os << c.name; }

class RefusedEntryTest : public DesignWindowTest, public ::testing::WithParamInterface<RefusedEntryCase> {};

const QString kDivisorRange = QStringLiteral(" ei kelpaa: anna taipumarajan jakaja n (L/n) väliltä 50 … 2000");

/// A text that is no number, or a number outside the offered range, is
/// refused by "&LASKE" with a message: it stays in the box as typed, never
/// turns into 0 or another number, and the result of the last design leaves
/// the screen, since it does not belong to the value now shown.
TEST_P(RefusedEntryTest, LaskeRefusesItAndClearsTheOldResult) {
    const RefusedEntryCase& c = GetParam();
    DesignWindow* w = open("floor-joist.RKS");
    const QColor neutral = colour(w->strengthStrip());
    ASSERT_NE(neutral, kGreen);
    ASSERT_NE(neutral, kRed);
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    ASSERT_FALSE(w->heightBox()->text().isEmpty());
    ASSERT_NE(colour(w->strengthStrip()), neutral);
    const DesignSelection before = main->session().design.selection;
    const QString report = w->reportBox()->toPlainText();

    chooseFamily(w, c.family);
    QLineEdit* box = c.box(*w);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), QStringList{c.message});
    EXPECT_EQ(box->text(), c.typed);
    EXPECT_DOUBLE_EQ(main->session().design.selection.deflectionDivisor, before.deflectionDivisor);
    EXPECT_EQ(colour(w->strengthStrip()), neutral);
    EXPECT_EQ(colour(w->deflectionStrip()), neutral);
    EXPECT_TRUE(w->heightBox()->text().isEmpty());
    EXPECT_EQ(w->reportBox()->toPlainText(), report);  // the history of designs made stays
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedEntryTest,
    ::testing::Values(
        RefusedEntryCase{"DeflectionLimitMinusZero", "C24", DeflectionBox, "-0", "'-0'" + kDivisorRange},
        RefusedEntryCase{"DeflectionLimitZero", "C24", DeflectionBox, "0", "'0'" + kDivisorRange},
        RefusedEntryCase{"DeflectionLimitNaN", "C24", DeflectionBox, "nan", QStringLiteral("\"nan\" ei ole luku")},
        RefusedEntryCase{"DeflectionLimitLetters", "C24", DeflectionBox, "abc",
                         QStringLiteral("\"abc\" ei ole luku")},
        RefusedEntryCase{"DeflectionLimitOverflowing", "C24", DeflectionBox, "1e400",
                         QStringLiteral("\"1e400\" ei ole luku")},
        RefusedEntryCase{"HeightWithLetters", "C24", HeightBox, "12abc", QStringLiteral("\"12abc\" ei ole luku")},
        RefusedEntryCase{"HeightOverflowing", "GL30c", HeightBox, "1e400", QStringLiteral("\"1e400\" ei ole luku")},
        RefusedEntryCase{"WidthBelowTheRange", "C24", WidthBox, "5",
                         QStringLiteral("'5' ei kelpaa: anna leveys väliltä 10 … 1000 mm")},
        RefusedEntryCase{"ShearFactorNotInTheList", "C24", ShearFactorBox, "kcr=1",
                         QStringLiteral("Valitse kcr alasvetovalikolla: kcr=0.67 tai kcr=1.00")},
        RefusedEntryCase{"TubeHeightWithLetters", "SPU", HeightBox, "120x", QStringLiteral("\"120x\" ei ole luku")},
        RefusedEntryCase{"TubeWallWithLetters", "SPU", WallBox, "5abc", QStringLiteral("\"5abc\" ei ole luku")},
        RefusedEntryCase{"TubeDiameterOfTwoNumbers", "PPU", WidthBox, "100 100",
                         QStringLiteral("\"100 100\" ei ole luku")}),
    [](const auto& info) { return std::string(info.param.name); });

/// A design that the core refuses (a tube without its sizes) leaves no
/// verdict of the section designed before it on the strips.
TEST_F(DesignWindowTest, ARefusedDesignClearsTheStrips) {
    DesignWindow* w = open("floor-joist.RKS");
    const QColor neutral = colour(w->strengthStrip());
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    ASSERT_NE(colour(w->strengthStrip()), neutral);
    chooseFamily(w, "SPU");
    w->widthBox()->setEditText(QStringLiteral("?"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.showed(QStringLiteral(" Anna putkipalkin ulkomitat ja seinämävahvuus(t)")))
        << messages.texts().join("|").toStdString();
    EXPECT_EQ(colour(w->strengthStrip()), neutral);
    EXPECT_EQ(colour(w->deflectionStrip()), neutral);
}

TEST_F(DesignWindowTest, ServiceClassSetsTheShearFactorText) {
    DesignWindow* w = open("floor-joist.RKS");
    choose(w->serviceClassList(), QStringLiteral("Käyttöluokka 1 (Sisäkuiva)"));
    EXPECT_EQ(w->kcrList()->currentText(), QStringLiteral("kcr=0.67"));
    EXPECT_DOUBLE_EQ(main->session().design.selection.serviceClass, 1);
    choose(w->serviceClassList(), QStringLiteral("Käyttöluokka 3 (Kostea)"));
    EXPECT_EQ(w->kcrList()->currentText(), QStringLiteral("kcr=1.00"));
    EXPECT_FLOAT_EQ(main->session().model.kcr, 1.00f);
}

TEST_F(DesignWindowTest, TypingInTheFamilyListShowsTheMessage) {
    DesignWindow* w = open("floor-joist.RKS");
    QTest::keyClick(w->familyList(), Qt::Key_X);
    EXPECT_TRUE(messages.showed(QStringLiteral("Valitse alasvetovalikolla!Mene takaisin kuormituslomakkeelle")));
    EXPECT_EQ(w->familyList()->currentText(), QStringLiteral("Sahatavarapalkki C24"));
}

// --- "&LASKE" against `rakso8-cli design` ------------------------------------

struct DesignCase {
    const char* name;
    const char* example;
    const char* key;
    const char* width;   // Beelok ("" leaves it)
    const char* height;  // hoolok
    const char* wall;    // Teelok
    std::vector<std::string> cliOptions;
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class DesignRunTest : public DesignWindowTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(DesignRunTest, LaskePutsTheBlockOfDesignFirstAndColoursTheStrips) {
    const DesignCase& c = GetParam();
    DesignWindow* w = open(c.example);
    chooseFamily(w, c.key);
    if (*c.width) w->widthBox()->setEditText(QString::fromUtf8(c.width));
    if (*c.height) w->heightList()->setEditText(QString::fromUtf8(c.height));
    if (*c.wall) w->wallThicknessBox()->setText(QString::fromUtf8(c.wall));
    messages.shown.clear();
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();

    std::vector<std::string> options{"--family", c.key};
    options.insert(options.end(), c.cliOptions.begin(), c.cliOptions.end());
    const test::CliRun text = test::RunOnExample("design", c.example, options);
    ASSERT_EQ(text.code, 0) << text.err;
    options.push_back("--json");
    const test::CliRun json = test::RunOnExample("design", c.example, options);
    const nlohmann::json j = nlohmann::json::parse(json.out);

    EXPECT_EQ(w->reportBox()->toPlainText().toStdString(), text.out);
    // The whole width of the report is in view: no line needs the scroll bar.
    QApplication::processEvents();
    EXPECT_EQ(w->reportBox()->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(w->reportBox()->geometry().right(), w->width());
    EXPECT_EQ(colour(w->strengthStrip()), j["strengthOk"].get<bool>() ? kGreen : kRed);
    EXPECT_EQ(colour(w->deflectionStrip()), j["deflectionOk"].get<bool>() ? kGreen : kRed);
    EXPECT_EQ(main->workflow().stage(), Workflow::Stage::Designed);

    // A second run goes in front of the first.
    const QString first = w->reportBox()->toPlainText();
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_EQ(w->reportBox()->toPlainText(), first + first);
}

INSTANTIATE_TEST_SUITE_P(
    Families, DesignRunTest,
    ::testing::Values(
        DesignCase{"SawnSized", "floor-joist.RKS", "C24", "50", "?", "", {"--width", "50"}},
        DesignCase{"SawnTooLow", "floor-joist.RKS", "C24", "50", "100", "", {"--width", "50", "--height", "100"}},
        DesignCase{"Glulam", "three-span-snow.RKS", "GL30c", "115", "405", "", {"--width", "115", "--height", "405"}},
        DesignCase{"TwoLogs", "floor-joist.RKS", "P_H", "2x170", "", "", {"--width", "2x170"}},
        DesignCase{"IpeSized", "two-span-point-loads.RKS", "IPE", "", "?", "", {}},
        DesignCase{"Rspu", "floor-joist.RKS", "RSPU", "100", "", "", {"--width", "100"}},
        DesignCase{"PpuWallLimited", "floor-joist.RKS", "PPU", "100", "", "60", {"--diameter", "100", "--wall", "60"}},
        DesignCase{"OldMethodSawn", "raja-beam.RKS", "T24", "50", "?", "", {"--width", "50"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What fits ----------------------------------------------------------------

/// The width (pixels) that a text box shows its text in: a line edit's
/// contents less the two-pixel margins Qt draws inside them, or a list's
/// edit field as the style lays it out.
int TextRoom(const QLineEdit* box) {
    const QMargins margins = box->textMargins();
    return box->contentsRect().width() - margins.left() - margins.right() - 4;
}

int TextRoom(const QComboBox* list) {
    if (list->isEditable()) return TextRoom(list->lineEdit());
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = list->hasFrame();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() -
           4;
}

int Advance(const QWidget* box, const QString& text) { return box->fontMetrics().horizontalAdvance(text); }

/// Every entry that a list of the window holds, in both methods and for
/// every family, shows whole in the list's box.
TEST_F(DesignWindowTest, EveryListEntryFitsItsBox) {
    for (const char* example : {"floor-joist.RKS", "raja-beam.RKS"}) {
        DesignWindow* w = open(example);
        const std::vector<QComboBox*> lists{w->familyList(), w->durationOrGradeList(), w->serviceClassList(), w->kcrList(),
                                            w->floorGluingList(),     w->deflectionLimitList(), w->widthBox(), w->heightList()};
        for (int code = 0; code < w->familyList()->count(); ++code) {
            choose(w->familyList(), code);
            QApplication::processEvents();
            for (const QComboBox* list : lists) {
                if (list->isHidden()) continue;
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_LE(Advance(list, list->itemText(i)), TextRoom(list))
                        << example << " family " << code << " " << list->objectName().toStdString() << ": "
                        << list->itemText(i).toStdString();
            }
        }
        // The Eurocode durations that the list holds from loading to the first refill.
        for (const QString& text : {QStringLiteral("Qk1_Aikaluokka lyhytaikainen"), QStringLiteral("Qk1_Aikaluokka keskipitkä"),
                                   QStringLiteral(" Aikaluokkat ja valittu!")})
            EXPECT_LE(Advance(w->durationOrGradeList(), text), TextRoom(w->durationOrGradeList())) << text.toStdString();
        for (const QString& text : {QStringLiteral("kcr=0.67"), QStringLiteral("kcr=1.00")})
            EXPECT_LE(Advance(w->kcrList(), text), TextRoom(w->kcrList())) << text.toStdString();
        // No control reaches past the window or into another.
        for (const QWidget* control : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isHidden()) continue;
            EXPECT_LE(control->geometry().right(), w->width()) << control->objectName().toStdString();
        }
    }
}

/// A round log given as "2x170" (or ten logs of 230) shows whole in the
/// width box, and the section sketch beside it covers none of the box.
TEST_F(DesignWindowTest, TheWidthBoxShowsWhatIsTypedInIt) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "P_H");
    QComboBox* box = w->widthBox();
    for (const QString& text : {QStringLiteral("2x170"), QStringLiteral("10x230"), QStringLiteral("1219")}) {
        box->setEditText(text);
        EXPECT_LE(Advance(box, text), TextRoom(box)) << text.toStdString();
    }
    const QRect field = box->lineEdit()->geometry().translated(box->pos());
    for (const QPoint& at : {field.topLeft() + QPoint(2, 2), field.center(), field.bottomLeft() + QPoint(2, -2),
                            field.topRight() + QPoint(-2, 2)}) {
        const QWidget* shown = w->childAt(at);
        EXPECT_TRUE(shown == box || box->isAncestorOf(shown))
            << "at " << at.x() << "," << at.y() << ": " << (shown ? shown->objectName().toStdString() : "nothing");
    }
}

/// The Mcr and Mb,Rd boxes hold the large figures of short buckling
/// lengths: IPE 300 with Lcr = 100 mm gives Mcr of about 1.1·10⁵ kNm
/// (A = π²·E·Iz/Lcr² = 1.25·10⁹ N, √(Iw/Iz + Lcr²·G·It/(π²·E·Iz) + (C2·zg)²)
/// − C2·zg = 87.7 mm).
TEST_F(DesignWindowTest, TheMcrBoxesShowLargeFiguresWhole) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "IPE");
    w->heightList()->setEditText(QStringLiteral("300"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    NotesWindow* info = main->notesWindow();
    ASSERT_TRUE(info->calculatorVisible());
    for (const QString& lcr : {QStringLiteral("1000"), QStringLiteral("100")}) {
        info->lcBox()->setText(lcr);
        QTest::mouseClick(info->calculateMcrButton(), Qt::LeftButton);
        for (const QLineEdit* box : {info->mcrBox(), info->mbRdBox()})
            EXPECT_LE(Advance(box, box->text()), TextRoom(box)) << lcr.toStdString() << ": " << box->text().toStdString();
    }
    EXPECT_GT(info->mcrBox()->text().toDouble(), 1e5);
    EXPECT_LE(Advance(info->mcrBox(), QStringLiteral("3274.15")), TextRoom(info->mcrBox()));
    EXPECT_LE(info->mcrBox()->geometry().right(), info->width());
}

TEST_F(DesignWindowTest, PpuWallIsLimitedToHalfTheDiameter) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "PPU");
    EXPECT_FALSE(w->wallThicknessBox()->isHidden());
    EXPECT_EQ(w->wallThicknessLabel()->text(), QStringLiteral("t="));
    w->widthBox()->setEditText(QStringLiteral("100"));
    w->wallThicknessBox()->setText(QStringLiteral("60"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_EQ(w->wallThicknessBox()->text(), QStringLiteral("50"));
}

TEST_F(DesignWindowTest, TubesWithoutSizesAreRefused) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "SPU");
    w->widthBox()->setEditText(QStringLiteral("?"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.showed(QStringLiteral(" Anna putkipalkin ulkomitat ja seinämävahvuus(t)")))
        << messages.texts().join("|").toStdString();
    EXPECT_TRUE(w->reportBox()->toPlainText().isEmpty());
}

// Sizes and limits that make no engineering sense never reach the checks:
// the same ranges as the command line's, named in the message.
TEST_F(DesignWindowTest, AbsurdSizesAndLimitsAreRefused) {
    DesignWindow* w = open("floor-joist.RKS");
    w->widthBox()->setEditText(QStringLiteral("5"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.startsWith(QStringLiteral("'5' ei kelpaa: anna leveys väliltä 10")))
        << messages.shown.back().text.toStdString();
    w->widthBox()->setEditText(QStringLiteral("50"));
    w->deflectionLimitList()->setEditText(QStringLiteral("30"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.back().text.startsWith(QStringLiteral("'30' ei kelpaa")))
        << messages.shown.back().text.toStdString();
    EXPECT_TRUE(w->reportBox()->toPlainText().isEmpty());
}

TEST_F(DesignWindowTest, AWrongLogSizeIsRefusedAndTheBoxAsksAgain) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "P_H");
    w->widthBox()->setEditText(QStringLiteral("180"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().title, QStringLiteral("Hirren staattiset arvot tyyppiä KONTIOTUOTE OY"));
    EXPECT_EQ(w->widthBox()->currentText(), QStringLiteral("?"));
}

// --- Information windows and calculators --------------------------------------

// C24 b = 50, h = 200, E0,05 = 7400, fm,k = 24: with the constant moment
// (lef/L = 1) and L = 100 lef = 100 + 2·200 = 500 mm, σcrit = 0.78·50²·7400/
// (200·500) = 144.3, λ = 0.408, kcrit = 1. With the uniform load (0.9) and
// L = 4000 lef = 3600 + 400 = 4000: σcrit = 18.04, λ = 1.153, kcrit =
// 1.56 − 0.75·1.153 = 0.695, shown cut to 0.69.
TEST_F(DesignWindowTest, TimberCalculatorGivesTheWorkedKcrit) {
    DesignWindow* w = open("floor-joist.RKS");
    w->heightList()->setEditText(QStringLiteral("200"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    TimberNotesWindow* info = w->timberNotesWindow();
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(info->calculatorVisible());
    EXPECT_EQ(info->windowTitle(), QStringLiteral("        Rakso8   Lisätietoja lasketusta palkista   "));
    EXPECT_TRUE(info->text().contains(QStringLiteral("TÄRKEÄÄ TIETOA KIEPAHTAMISESTA")));
    EXPECT_EQ(info->bBox()->text(), QStringLiteral("50"));
    EXPECT_EQ(info->hBox()->text(), QStringLiteral("200"));
    EXPECT_EQ(info->e005Box()->text(), QStringLiteral("7400"));
    EXPECT_EQ(info->lengthBox()->text(), QStringLiteral("4800"));
    EXPECT_EQ(info->cBox()->text(), QStringLiteral("0.78"));

    info->lengthBox()->setText(QStringLiteral("100"));
    QTest::mouseClick(info->calculateKcritButton(), Qt::LeftButton);
    EXPECT_EQ(info->kcritBox()->text(), QStringLiteral("1.00"));
    info->effectiveLengthList()->setCurrentIndex(1);
    info->lengthBox()->setText(QStringLiteral("4000"));
    QTest::mouseClick(info->calculateKcritButton(), Qt::LeftButton);
    EXPECT_EQ(info->kcritBox()->text(), QStringLiteral("0.69"));

    QTest::mouseClick(info->showFormulasButton(), Qt::LeftButton);
    EXPECT_TRUE(info->timberBucklingFormulas()->isVisible());
    EXPECT_EQ(info->timberBucklingFormulas()->windowTitle(),
              QStringLiteral("Puupalkin kiepahduksesta. Kcrit on taivutuskestävyyttä pienentävä kerroin."));

    w->hideTimberBucklingCalculator();
    EXPECT_TRUE(info->calculateKcritButton()->isHidden());
    EXPECT_TRUE(info->cFactorList()->isHidden());
    w->showTimberBucklingCalculator();
    EXPECT_FALSE(info->kcritBox()->isHidden());
}

/// "Lisätietoa" before the first "&LASKE" after a calculation: the window
/// shows what a design of the boxes gives (C24 of the floor joist, b = 50 as
/// listed, E0,05 = 7400 N/mm² of C24 in EN 338, L = the 4800 mm span) and the
/// report stays as it was, empty. With "?" the height is the one "&LASKE"
/// then finds.
TEST_F(DesignWindowTest, InformationBeforeTheFirstDesignDescribesTheBoxes) {
    for (const QString& height : {QStringLiteral("200"), QStringLiteral("?")}) {
        SCOPED_TRACE(height.toStdString());
        DesignWindow* w = open("floor-joist.RKS");
        w->heightList()->setEditText(height);
        QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
        TimberNotesWindow* info = w->timberNotesWindow();
        ASSERT_TRUE(info->isVisible());
        EXPECT_TRUE(info->text().contains(QStringLiteral("C24  ominaislujuus taivutukselle fm,k")));
        EXPECT_TRUE(info->text().contains(QStringLiteral("TÄRKEÄÄ TIETOA KIEPAHTAMISESTA")));
        EXPECT_TRUE(info->calculatorVisible());
        EXPECT_TRUE(info->calculateKcritButton()->isEnabled());
        EXPECT_EQ(info->bBox()->text(), QStringLiteral("50"));
        EXPECT_EQ(info->e005Box()->text(), QStringLiteral("7400"));
        EXPECT_EQ(info->lengthBox()->text(), QStringLiteral("4800"));
        EXPECT_EQ(info->cBox()->text(), QStringLiteral("0.78"));
        const QString shownHeight = info->hBox()->text();
        EXPECT_TRUE(w->reportBox()->toPlainText().isEmpty());
        EXPECT_TRUE(main->session().design.selection.reportText.empty());

        QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
        EXPECT_EQ(shownHeight, w->heightBox()->text());
        EXPECT_FALSE(w->reportBox()->toPlainText().isEmpty());
        info->hide();
    }
}

TEST_F(DesignWindowTest, OldMethodsShowNoTimberCalculator) {
    DesignWindow* w = open("sall-beam.RKS");
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    TimberNotesWindow* info = w->timberNotesWindow();
    EXPECT_FALSE(info->calculatorVisible());
    EXPECT_TRUE(info->text().trimmed().endsWith(QStringLiteral("KIEPAHDUSTARKASTELUJA EI OLE TEHTY!")));
    EXPECT_FALSE(info->calculateKcritButton()->isEnabled());
}

// IPE 300 on the one-span floor joist: the calculator is filled with Lcr =
// the span, kz = kw = 1, C1 = 1, C2 = 0.5. With C2 = 0 the load acts at the
// shear centre and Mcr = C1·π²·E·Iz/Lcr²·√(Iw/Iz + Lcr²·G·It/(π²·E·Iz))
// (π = 3.14 as the calculator takes it); IPE 300 has h/b = 2.0, so αLT = 0.34.
TEST_F(DesignWindowTest, SteelCalculatorGivesMcrOfTheClosedForm) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "IPE");
    w->heightList()->setEditText(QStringLiteral("300"));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    NotesWindow* info = main->notesWindow();
    ASSERT_TRUE(info->isVisible());
    ASSERT_TRUE(info->calculatorVisible());
    EXPECT_EQ(info->lcBox()->text(), QStringLiteral("4800"));
    EXPECT_EQ(info->c1Box()->text(), QStringLiteral("1"));
    EXPECT_EQ(info->c2Box()->text(), QStringLiteral("0.5"));
    EXPECT_EQ(info->kzBox()->text(), QStringLiteral("1"));

    info->lcBox()->setText(QStringLiteral("6000"));
    info->c2Box()->setText(QStringLiteral("0"));
    QTest::mouseClick(info->calculateMcrButton(), Qt::LeftButton);

    // IPE 300: Iz = 603.8 cm⁴, It = 20.12 cm⁴, Iw = 125 900 cm⁶ (section tables).
    const double pi2 = 3.14 * 3.14, E = 210000, G = 81000, L = 6000;
    const double Iz = 603.8e4, It = 20.12e4, Iw = 125900e6;
    const double Mcr = pi2 * E * Iz / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / (pi2 * E * Iz)) / 1e6;
    EXPECT_NEAR(info->mcrBox()->text().toDouble(), Mcr, 0.01 * Mcr);

    // The command line's calculator gives the same figures for the same boxes.
    const test::CliRun ltb = test::RunOnExample(
        "ltb", "floor-joist.RKS", {"--family", "IPE", "--height", "300", "--lcr", "6000", "--c2", "0", "--json"});
    ASSERT_EQ(ltb.code, 0) << ltb.err;
    const nlohmann::json j = nlohmann::json::parse(ltb.out);
    EXPECT_NEAR(info->mcrBox()->text().toDouble(), j["Mcr"].get<double>(), 1e-9);
    EXPECT_NEAR(info->mbRdBox()->text().toDouble(), j["MbRd"].get<double>(), 1e-9);
    EXPECT_DOUBLE_EQ(j["imperfection"].get<double>(), 0.34);

    QTest::mouseClick(info->showMcrFormulasButton(), Qt::LeftButton);
    EXPECT_TRUE(info->steelBucklingFormulas()->isVisible());

    // A new run empties the results.
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(info->mcrBox()->text().isEmpty());
    w->hideSteelBucklingCalculator();
    EXPECT_FALSE(info->calculatorVisible());
}

/// Which methods get the Mcr calculator for a rolled I or H section: every
/// method with design resistances (the Eurocode and the limit-state RAJA of
/// B7), not the permissible stresses of SALL. Shown, it is filled for the
/// beam's first span: raja-beam has one span of 6000 mm (C1 = 1, C2 = 0.5),
/// floor-joist one of 4800 mm.
struct RolledCalculatorCase {
    const char* name;
    const char* example;
    const char* family;
    const char* height;
    bool shown;
    const char* lcr;
};

void PrintTo(const RolledCalculatorCase& c, std::ostream* os) { *os << c.name; }

class RolledCalculatorTest : public DesignWindowTest,
                             public ::testing::WithParamInterface<RolledCalculatorCase> {};

TEST_P(RolledCalculatorTest, ShownAndFilledUnlessSall) {
    const RolledCalculatorCase& c = GetParam();
    DesignWindow* w = open(c.example);
    chooseFamily(w, c.family);
    w->heightList()->setEditText(QString::fromLatin1(c.height));
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    NotesWindow* info = main->notesWindow();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->calculatorVisible(), c.shown);
    EXPECT_EQ(info->calculateMcrButton()->isVisible(), c.shown);
    EXPECT_EQ(info->lcBox()->isVisible(), c.shown);
    if (!c.shown) return;
    EXPECT_EQ(info->lcBox()->text(), QString::fromLatin1(c.lcr));
    EXPECT_EQ(info->c1Box()->text(), QStringLiteral("1"));
    EXPECT_EQ(info->c2Box()->text(), QStringLiteral("0.5"));
    EXPECT_EQ(info->kzBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(info->kwBox()->text(), QStringLiteral("1"));
    QTest::mouseClick(info->calculateMcrButton(), Qt::LeftButton);
    EXPECT_GT(info->mcrBox()->text().toDouble(), 0);
    EXPECT_GT(info->mbRdBox()->text().toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, RolledCalculatorTest,
    ::testing::Values(RolledCalculatorCase{"RajaHea", "raja-beam.RKS", "HEA", "300", true, "6000"},
                      RolledCalculatorCase{"RajaHeb", "raja-beam.RKS", "HEB", "300", true, "6000"},
                      RolledCalculatorCase{"RajaHem", "raja-beam.RKS", "HEM", "300", true, "6000"},
                      RolledCalculatorCase{"RajaIpe", "raja-beam.RKS", "IPE", "400", true, "6000"},
                      RolledCalculatorCase{"RajaInp", "raja-beam.RKS", "INP", "400", false, ""},
                      RolledCalculatorCase{"EurocodeHea", "floor-joist.RKS", "HEA", "300", true, "4800"},
                      RolledCalculatorCase{"SallHea", "sall-beam.RKS", "HEA", "300", false, ""}),
    [](const ::testing::TestParamInfo<RolledCalculatorCase>& info) { return std::string(info.param.name); });

TEST_F(DesignWindowTest, TubesShowNoSteelCalculator) {
    DesignWindow* w = open("floor-joist.RKS");
    chooseFamily(w, "RSPU");
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(w->extraInformationButton(), Qt::LeftButton);
    EXPECT_FALSE(main->notesWindow()->calculatorVisible());
    EXPECT_TRUE(main->notesWindow()->text().contains(QStringLiteral("KIEPAHDUKSESTA:")));
}

TEST_F(DesignWindowTest, PrintingAsksThenCallsThePrinting) {
    DesignWindow* w = open("floor-joist.RKS");
    int printed = 0;
    main->printDesign = [&printed] { ++printed; };
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    EXPECT_EQ(printed, 0);  // nothing designed yet
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    messages.answers.push_back(MessageBoxes::Answer::Cancel);
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    EXPECT_EQ(printed, 0);
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(messages.shown.back().title, QStringLiteral("Kirjoitintulostus"));
}

TEST_F(DesignWindowTest, NothingToDesignIsRefused) {
    const std::string path = std::string(RAKSO8_SOURCE_DIR) + "/examples/floor-joist.RKS";
    ASSERT_TRUE(main->openProject(QString::fromStdString(path)));
    EXPECT_FALSE(main->designWindow()->openFromDiagrams());
    EXPECT_TRUE(messages.showed(QStringLiteral("Ei mitoitettavaa!")));
}

// The design choices are edits like any other: Kumoa gives them back and
// the lists show them again.
TEST_F(DesignWindowTest, UndoGivesBackTheChoicesAndTheListsShowThem) {
    DesignWindow* w = open("floor-joist.RKS");
    const DesignSelection before = main->session().design.selection;
    choose(w->serviceClassList(), QStringLiteral("Käyttöluokka 1 (Sisäkuiva)"));
    chooseFamily(w, "GL30c");
    ASSERT_EQ(KeyOf(main->session().design.selection.sectionFamily), "GL30c");
    ASSERT_DOUBLE_EQ(main->session().design.selection.serviceClass, 1);

    main->undoAction()->trigger();
    EXPECT_EQ(KeyOf(main->session().design.selection.sectionFamily), "C24");
    EXPECT_EQ(w->familyList()->currentText(), QStringLiteral("Sahatavarapalkki C24"));
    EXPECT_EQ(w->serviceClassList()->currentText(), QStringLiteral("Käyttöluokka 1 (Sisäkuiva)"));
    main->undoAction()->trigger();
    EXPECT_TRUE(main->session().design.selection == before);
    EXPECT_EQ(w->serviceClassList()->currentText(), QStringLiteral("Käyttöluokka 2 (Ulkokuiva)"));

    main->redoAction()->trigger();
    main->redoAction()->trigger();
    EXPECT_EQ(KeyOf(main->session().design.selection.sectionFamily), "GL30c");
    EXPECT_EQ(w->familyList()->currentText(), w->familyList()->itemText(*FamilyCodeForKey("GL30c")));
    EXPECT_FALSE(main->redoAction()->isEnabled());
}

// "&LASKE" and `rakso8-cli design` are one design run: for the same file
// and the same choices, the window's block is the one the command prints.
/// A click on the entry `text` of a list.
void ChooseText(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
    emit list->textActivated(text);
}

struct DesignParityCase {
    const char* name;
    const char* example;
    const char* family;
    std::function<void(DesignWindow&)> choose;  // the choices made in the window after the family
    std::vector<std::string> options;       // the same choices on the command line
};

void PrintTo(const DesignParityCase& c, std::ostream* os) { *os << c.name; }

class DesignParityTest : public DesignWindowTest, public ::testing::WithParamInterface<DesignParityCase> {};

TEST_P(DesignParityTest, LaskeGivesTheBlockThatDesignPrints) {
    const DesignParityCase& c = GetParam();
    DesignWindow* w = open(c.example);
    chooseFamily(w, c.family);
    c.choose(*w);
    QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();

    std::vector<std::string> options{"--family", c.family, "--json"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const test::CliRun cli = test::RunOnExample("design", c.example, options);
    ASSERT_EQ(cli.code, 0) << cli.err;
    const std::string block = nlohmann::json::parse(cli.out)["block"].get<std::string>();
    std::string report = main->session().design.selection.reportText;
    std::erase(report, '\r');
    EXPECT_EQ(report, block);
    // The choice is one that shows: the defaults give another block.
    const test::CliRun defaults = test::RunOnExample("design", c.example, {"--family", c.family, "--json"});
    if (defaults.code == 0) {
        EXPECT_NE(nlohmann::json::parse(defaults.out)["block"].get<std::string>(), block);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DesignParityTest,
    ::testing::Values(
        DesignParityCase{"ServiceClassOne", "floor-joist.RKS", "C24",
                         [](DesignWindow& w) { ChooseText(w.serviceClassList(), QStringLiteral("Käyttöluokka 1 (Sisäkuiva)")); },
                         {"--service-class", "1"}},
        DesignParityCase{"ServiceClassThree", "floor-joist.RKS", "GL30c",
                         [](DesignWindow& w) { ChooseText(w.serviceClassList(), QStringLiteral("Käyttöluokka 3 (Kostea)")); },
                         {"--service-class", "3"}},
        DesignParityCase{"OldDurationC", "raja-beam.RKS", "T30",
                         [](DesignWindow& w) { ChooseText(w.durationOrGradeList(), QStringLiteral("Aikaluokka C (hetkell) ")); },
                         {"--duration", "C"}},
        DesignParityCase{"KcrOfSawnTimber", "floor-joist.RKS", "C30",
                         [](DesignWindow& w) { ChooseText(w.kcrList(), QStringLiteral("kcr=0.67")); },
                         {"--kcr", "0.67"}},
        DesignParityCase{"LogSize", "floor-joist.RKS", "PH",
                         [](DesignWindow& w) { TypeIntoList(w.widthBox(), QStringLiteral("6x170")); },
                         {"--width", "6x170"}},
        DesignParityCase{"SteelGrade", "floor-joist.RKS", "IPE",
                         [](DesignWindow& w) { ChooseText(w.durationOrGradeList(), QStringLiteral("Luj luokka S235 fy 235")); },
                         {"--grade", "235"}},
        DesignParityCase{"TypedTube", "three-span-snow.RKS", "SPU",
                         [](DesignWindow& w) {
                             TypeIntoList(w.widthBox(), QStringLiteral("150"));
                             TypeIntoList(w.heightList(), QStringLiteral("250"));
                             w.wallThicknessBox()->setFocus();
                             w.wallThicknessBox()->selectAll();
                             QTest::keyClicks(w.wallThicknessBox(), QStringLiteral("6"));
                         },
                         {"--width", "150", "--height", "250", "--wall", "6"}},
        DesignParityCase{"DeflectionLimit", "floor-joist.RKS", "GL30c",
                         [](DesignWindow& w) { TypeIntoList(w.deflectionLimitList(), QStringLiteral("400")); },
                         {"--deflection-divisor", "400"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rakso8
