#include "UiTestSupport.h"

#include "design/SectionFamilies.h"
#include "ui/Form1.h"
#include "ui/Kiepkaapuu.h"
#include "ui/Ohjeita.h"
#include "ui/Ohjeitapuu.h"
#include "ui/Perusteet.h"
#include "ui/Tiedrut.h"
#include "ui/Tietojaohjelmasta.h"
#include "ui/mitoitus.h"

#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPixmap>
#include <QTest>

namespace rakso8 {
namespace {

/// Pictures of the windows for a look by eye: written only when
/// RAKSO8_SCREENSHOT_DIR names a folder.
class ScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("RAKSO8_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "RAKSO8_SCREENSHOT_DIR is not set";
        UiTest::SetUp();
    }
    void save(QWidget* widget, const QString& name) {
        QTest::qWait(200);
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    }
    void chooseFamily(mitoitus* w, const char* key) {
        const int code = *FamilyCodeForKey(key);
        w->Palkkivalinta()->setCurrentIndex(code);
        emit w->Palkkivalinta()->activated(code);
    }
    QString folder;
};

TEST_F(ScreenshotTest, Windows) {
    save(main.get(), "main-window-start.png");

    typeLengths({"", "4200", "5400", "3600", "", "", "", "", "", "1200"});
    typeInto(spans()->Tunnuslokero(), " Palkin tunnus: P1 2. krs");
    pressValmis();
    spans()->JanteetValmis()->setFocus();
    save(main.get(), "main-window.png");
    save(spans()->frame(), "spans-window.png");

    main->talletusAction()->trigger();
    Tiedrut* files = main->tiedrut();
    files->setDirectory(QStringLiteral(RAKSO8_SOURCE_DIR "/examples"));
    QTest::qWait(300);
    save(files, "tiedrut.png");
    files->reject();

    spans()->Text2(10)->setFocus();
    QTest::keyClick(spans()->Text2(10), Qt::Key_F1);
    save(main->ohjeita(), "ohjeita.png");
    main->ohjeita()->hide();

    main->tuennatAction()->trigger();
    save(main->perusteet(), "perusteet.png");
    main->tietojaOhjelmastaAction()->trigger();
    save(main->tietojaohjelmasta(), "tietoja.png");
}

TEST_F(ScreenshotTest, DesignWindows) {
    ASSERT_TRUE(main->openProject(QStringLiteral(RAKSO8_SOURCE_DIR "/examples/three-span-snow.RKS")));
    QTest::mouseClick(spans()->Laskentanappula(), Qt::LeftButton);
    mitoitus* w = main->mitoitusWindow();
    ASSERT_TRUE(w->openFromDiagrams());
    chooseFamily(w, "GL30c");
    QTest::mouseClick(w->Laskentanappula(), Qt::LeftButton);
    save(main.get(), "design-main.png");
    save(w->frame(), "design-glulam.png");
    QTest::mouseClick(w->Command3(), Qt::LeftButton);
    save(w->ohjeitapuu(), "ohjeitapuu.png");
    QTest::mouseClick(w->ohjeitapuu()->Laskenappi(), Qt::LeftButton);
    QTest::mouseClick(w->ohjeitapuu()->naytakaavoja(), Qt::LeftButton);
    save(w->ohjeitapuu()->kiepkaapuu(), "kiepkaapuu.png");
    w->ohjeitapuu()->kiepkaapuu()->hide();

    chooseFamily(w, "HEA");
    QTest::mouseClick(w->Laskentanappula(), Qt::LeftButton);
    save(w->frame(), "design-hea.png");
    QTest::mouseClick(w->Command3(), Qt::LeftButton);
    QTest::mouseClick(main->ohjeita()->Command1(), Qt::LeftButton);
    save(main->ohjeita(), "ohjeita-steel.png");
    QTest::mouseClick(main->ohjeita()->Command2(), Qt::LeftButton);
    save(main->ohjeita()->form1(), "form1.png");
    main->ohjeita()->form1()->hide();
    main->ohjeita()->hide();

    chooseFamily(w, "P_H");
    save(w->frame(), "design-log.png");
    chooseFamily(w, "PPU");
    save(w->frame(), "design-ppu.png");
}

}  // namespace
}  // namespace rakso8
