// The windows of a Finnish user's program: a box shows a load's position
// so that reading it back keeps the value, and the design report
// writes its numbers with one separator.

#include "UiTestSupport.h"

#include "design/SectionFamilies.h"
#include "support/CommaLocale.h"
#include "ui/DistributedLoadsWindow.h"
#include "ui/PointLoadsWindow.h"
#include "ui/WindowHelpers.h"
#include "ui/DesignWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>

namespace rakso8 {
namespace {

class WindowsInCommaLocale : public test::CommaLocaleTest<UiTest> {
protected:
    void openLoadWindows(const QString& span) {
        typeInto(spans()->memberLengthBox(1), span);
        pressValmis();
        QTest::mouseClick(spans()->distributedLoadsButton(), Qt::LeftButton);
    }
    DistributedLoadsWindow* loads() { return main->distributedLoadsWindow(); }
    PointLoadsWindow* points() { return main->pointLoadsWindow(); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    /// Types the box's own text back into it, as a user who edits the value.
    void retype(QLineEdit* box) { typeInto(box, box->text()); }
};

TEST_F(WindowsInCommaLocale, DistributedLoadPositionShowsWhatKuittaaKeeps) {
    openLoadWindows("6000");
    typeInto(loads()->loadEntryBox(2), "1");
    click(loads()->confirmButton());
    typeInto(loads()->loadEntryBox(1), "5000.5");
    click(loads()->confirmButton());
    click(loads()->correctButton());  // row 2 is the current one again
    ASSERT_EQ(loads()->loadEntryBox(0)->text(), "2");
    EXPECT_EQ(loads()->loadEntryBox(1)->text(), "5000.5");
    retype(loads()->loadEntryBox(1));
    click(loads()->confirmButton());
    EXPECT_EQ(session.model.distributedLoads[2].x, 5000.5);
}

TEST_F(WindowsInCommaLocale, PointLoadPositionShowsWhatKuittaaKeeps) {
    openLoadWindows("6000");
    click(loads()->pointLoadsButton());
    typeInto(points()->loadEntryBox(1), "5000.5");
    typeInto(points()->loadEntryBox(2), "4");
    click(points()->confirmButton());
    click(points()->correctButton());  // row 1 is the current one again
    ASSERT_EQ(points()->loadEntryBox(0)->text(), "1");
    EXPECT_EQ(points()->loadEntryBox(1)->text(), "5000.5");
    retype(points()->loadEntryBox(1));
    click(points()->confirmButton());
    EXPECT_EQ(session.model.pointLoads[1].x, 5000.5);
}

TEST_F(WindowsInCommaLocale, DesignReportUsesTheSystemSeparatorOnly) {
    const std::string path = std::string(RAKSO8_SOURCE_DIR) + "/examples/floor-joist.RKS";
    ASSERT_TRUE(main->openProject(QString::fromStdString(path)));
    click(spans()->calculateButton());
    QApplication::processEvents();
    ASSERT_EQ(main->session().calculated, 1) << messages.texts().join("|").toStdString();
    DesignWindow* w = main->designWindow();
    ASSERT_TRUE(w->openFromDiagrams());
    const int family = *FamilyCodeForKey("C24");
    w->familyList()->setCurrentIndex(family);
    emit w->familyList()->activated(family);
    QApplication::processEvents();
    w->widthBox()->setEditText(QStringLiteral("50"));
    w->heightList()->setEditText(QStringLiteral("?"));
    messages.shown.clear();
    click(w->calculateButton());
    ASSERT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();

    const std::string report = w->reportBox()->toPlainText().toStdString();
    const char separator = SystemDecimalSeparator();
    const char other = separator == '.' ? ',' : '.';
    ASSERT_NE(test::DecimalWith(report, separator), std::string::npos) << report;
    const std::size_t at = test::DecimalWith(report, other);
    EXPECT_EQ(at, std::string::npos) << test::Around(report, at);
}

}  // namespace
}  // namespace rakso8
