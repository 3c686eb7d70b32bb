#include "UiTestSupport.h"
#include "support/FileSizeLimit.h"
#include "render/ReportRenderer.h"
#include "ui/ReportPrinting.h"
#include "ui/PrintingNotice.h"
#include "ui/DesignWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>

#include <cerrno>
#include <cstring>

namespace rakso8 {
namespace {

const char* const kExample = RAKSO8_SOURCE_DIR "/examples/floor-joist.RKS";

/// The print commands on a system without a printer: the program says so
/// and saves the report as PDF in the file that the test picks in the
/// save dialog.
class PrintingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        main->reportPrinting().hasPrinter = [] { return false; };
        ASSERT_TRUE(main->openProject(QString::fromUtf8(kExample)));
        QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
        ASSERT_EQ(main->workflow().stage(), Workflow::Stage::Calculated);
        ASSERT_TRUE(dir.isValid());
        messages.shown.clear();
    }

    /// Answers the save dialog, once it is up, with `path` (empty: cancels).
    void answerSaveDialog(const QString& path) {
        dialogTitle.clear();
        // The main window as context: no answer is left waiting once it is gone.
        QTimer::singleShot(0, main.get(), [this, path] { answerWhenShown(path, 100); });
    }

    bool IsPdf(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray data = file.readAll();
        return data.startsWith("%PDF-") && data.contains("%%EOF");
    }

    QTemporaryDir dir;
    QString dialogTitle;
    QString suggestedName;

private:
    void answerWhenShown(const QString& path, int triesLeft) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                QTimer::singleShot(20, main.get(), [this, path, triesLeft] { answerWhenShown(path, triesLeft - 1); });
            return;
        }
        dialogTitle = dialog->windowTitle();
        suggestedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name
    }
};

TEST_F(PrintingTest, WithoutAPrinterTheNumericReportIsSavedAsPdf) {
    const QString path = dir.filePath(QStringLiteral("numeerinen.pdf"));
    messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::Ok};
    answerSaveDialog(path);
    main->printNumericAction()->trigger();
    EXPECT_EQ(messages.texts(), (QStringList{"Tulostus oletuskirjoittimella", ReportPrinting::noPrinterText()}));
    EXPECT_EQ(dialogTitle, ReportPrinting::dialogTitle());
    // Named after the beam of floor-joist.RKS, "Välipohjan vasa VP1".
    EXPECT_EQ(suggestedName, QString::fromUtf8("Välipohjan_vasa_VP1-numeerinen.pdf"));
    EXPECT_TRUE(IsPdf(path));
    EXPECT_FALSE(main->printingNotice()->isVisible());
}

// The id box starts with its label " Palkin tunnus: "; the file is named
// after what was typed after it.
TEST_F(PrintingTest, ThePdfNameLeavesTheIdBoxsLabelOut) {
    session.model.beamId = " Palkin tunnus: Välipohjapalkki P1";
    const QString path = dir.filePath(QStringLiteral("nimi.pdf"));
    messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::Ok};
    answerSaveDialog(path);
    main->printNumericAction()->trigger();
    EXPECT_EQ(suggestedName, QString::fromUtf8("Välipohjapalkki_P1-numeerinen.pdf"));
}

TEST_F(PrintingTest, DeclinedPdfOrCancelledDialogWritesNothing) {
    const QString path = dir.filePath(QStringLiteral("graafinen.pdf"));
    messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::Cancel};
    main->printGraphicAction()->trigger();
    EXPECT_EQ(messages.texts().last(), ReportPrinting::noPrinterText());
    messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::Ok};
    answerSaveDialog(QString());
    main->printGraphicAction()->trigger();
    EXPECT_EQ(dialogTitle, ReportPrinting::dialogTitle());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintingTest, TheMenuSavesTheGraphicReportAsPdfDirectlyWithoutAsking) {
    const QString path = dir.filePath(QStringLiteral("graafinen"));  // the dialog adds ".pdf"
    answerSaveDialog(path);
    main->graphicPdfAction()->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(IsPdf(path + QStringLiteral(".pdf")));
}

/// Qt's file dialog writes its history into QtProject.conf of the user's
/// settings folder; the program keeps no settings file, so none appears.
TEST_F(PrintingTest, ThePdfDialogWritesNoSettingsFile) {
    const QString settings = dir.filePath(QStringLiteral("asetukset"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    answerSaveDialog(dir.filePath(QStringLiteral("graafinen.pdf")));
    main->graphicPdfAction()->trigger();
    ASSERT_EQ(dialogTitle, ReportPrinting::dialogTitle());
    EXPECT_TRUE(IsPdf(dir.filePath(QStringLiteral("graafinen.pdf"))));
    EXPECT_FALSE(QFile::exists(settings + QStringLiteral("/QtProject.conf")));
}

/// A full disk: one message that says so, and last week's report as it was.
TEST_F(PrintingTest, AFullDiskKeepsTheOldPdfAndSaysSo) {
    const QString path = dir.filePath(QStringLiteral("graafinen.pdf"));
    const QByteArray old = "%PDF-1.4 last week's report\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The dialog's own question about replacing the file is Qt's, not ours.
    main->reportPrinting().choosePdfPath = [&](ReportKind, const QString&) { return path; };
    {
        const test::FileSizeLimit full(4096);  // the page takes more
        main->graphicPdfAction()->trigger();
    }
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("PDF-tiedostoa ") + path +
                                             QStringLiteral(" ei voitu tallentaa: ") +
                                             QString::fromLocal8Bit(std::strerror(EFBIG))}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == old) << "the old report was changed";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("graafinen.pdf")});
}

/// The dialog lets any file be picked, the open project among them; the
/// report never takes its place.
TEST_F(PrintingTest, ThePdfIsNotWrittenOverTheOpenProject) {
    const QString project = dir.filePath(QStringLiteral("palkki.RKS"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(kExample), project));
    ASSERT_TRUE(main->openProject(project));
    QTest::mouseClick(spans()->calculateButton(), Qt::LeftButton);
    messages.shown.clear();
    main->reportPrinting().choosePdfPath = [&](ReportKind, const QString&) { return project; };
    main->graphicPdfAction()->trigger();
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("PDF-tiedostoa ") + project +
                                             QStringLiteral(" ei voitu tallentaa: on sama tiedosto kuin luettava projekti ") +
                                             project}));
    QFile copy(project), original(QString::fromUtf8(kExample));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == original.readAll()) << "the project was replaced";
}

/// The printer path draws the same sheet: a printer that writes its pages
/// to a file takes the graphic page on one A4 sheet.
TEST_F(PrintingTest, APrinterTakesTheGraphicPageOnOneA4Sheet) {
    const QString path = dir.filePath(QStringLiteral("kirjoitin.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    const ReportContent content{session.model, session.results, {}, false, true,
                                {ReportLanguage::Finnish, "13-12-2026", '.'}};
    ASSERT_TRUE(RenderReport(printer, ReportKind::Graphic, content));
    ASSERT_TRUE(IsPdf(path));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(A4)"))) << text.toStdString();
}

TEST_F(PrintingTest, TheDesignReportNeedsADesign) {
    main->printDesign();
    main->designPdfAction()->trigger();
    EXPECT_EQ(messages.texts(), (QStringList{"Ei tulostettavaa!", "Ei tulostettavaa!"}));
}

TEST_F(PrintingTest, TheMenuSavesTheDesignReportOfTheDesignWindowAsPdf) {
    DesignWindow* design = main->designWindow();
    ASSERT_TRUE(design->openFromDiagrams());
    QTest::mouseClick(design->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(main->workflow().stage(), Workflow::Stage::Designed) << messages.texts().join("|").toStdString();
    messages.shown.clear();

    const QString path = dir.filePath(QStringLiteral("mitoitus.pdf"));
    answerSaveDialog(path);
    main->designPdfAction()->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    ASSERT_TRUE(IsPdf(path));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    // Below the beam's identification, the report's first line begins with
    // the section the window designed ("C24 50 x 300 jako 600"); pdftotext
    // reorders the columns after it.
    const QString section = QString::fromStdString(session.design.selection.reportText)
                                .simplified()
                                .section(QLatin1Char(' '), 0, 5);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    const qsizetype id = printed.indexOf(QString::fromUtf8("Palkin tunnus: Välipohjan vasa VP1"));
    EXPECT_GE(id, 0) << printed.left(200).toStdString();
    EXPECT_GT(printed.indexOf(section), id) << section.toStdString();
}

TEST_F(PrintingTest, TheCalculationDocumentNeedsCurrentResultsAndCarriesTheWindowsDesign) {
    // Enabled after the calculation of SetUp; an edit of the beam takes the results away.
    EXPECT_TRUE(main->calculationPdfAction()->isEnabled());
    EXPECT_TRUE(main->printCalculationAction()->isEnabled());

    DesignWindow* design = main->designWindow();
    ASSERT_TRUE(design->openFromDiagrams());
    QTest::mouseClick(design->calculateButton(), Qt::LeftButton);
    ASSERT_EQ(main->workflow().stage(), Workflow::Stage::Designed) << messages.texts().join("|").toStdString();
    messages.shown.clear();

    const QString path = dir.filePath(QStringLiteral("laskelma.pdf"));
    answerSaveDialog(path);
    main->calculationPdfAction()->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    ASSERT_TRUE(IsPdf(path));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("Laskelma"))) << printed.left(300).toStdString();
    // The section the window designed, with its checks.
    ASSERT_FALSE(session.design.selection.checkHistory.empty());
    const QString title = QString::fromStdString(session.design.selection.checkHistory.front().title);
    EXPECT_TRUE(printed.contains(QStringLiteral("4.1 ") + title)) << title.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("EN 1995-1-1 6.1.6")));

    // A new span length leaves no results to print.
    typeInto(spans()->memberLengthBox(1), "5000");
    pressValmis();
    EXPECT_FALSE(main->calculationPdfAction()->isEnabled());
    EXPECT_FALSE(main->printCalculationAction()->isEnabled());
}

}  // namespace
}  // namespace rakso8
