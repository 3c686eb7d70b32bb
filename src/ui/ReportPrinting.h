#pragma once

#include "print/Pages.h"

#include <QString>

#include <functional>

namespace rakso8 {

class MainWindow;

/// The program's printouts: a report goes to the system's default printer,
/// or, on a system without a printer or when the user asks for it, into a
/// PDF file chosen in a save dialog. Reading the one session, it changes
/// nothing in it.
class ReportPrinting {
public:
    explicit ReportPrinting(MainWindow& window);

    /// Prints on the default printer. Without one, says so and offers to
    /// save the report as PDF instead.
    void print(ReportKind kind);
    /// Asks for a file name (".pdf") and saves the report there.
    void saveAsPdf(ReportKind kind);

    /// Whether the system has a default printer; tests replace it.
    std::function<bool()> hasPrinter;
    /// The save dialog of saveAsPdf: the path chosen for a report, starting
    /// from `suggested`; empty when the user cancels. Tests replace it.
    std::function<QString(ReportKind kind, const QString& suggested)> choosePdfPath;

    static QString noPrinterText() {
        return QStringLiteral("Järjestelmässä ei ole kirjoitinta. Tallennetaanko tuloste PDF-tiedostoksi?");
    }
    static QString dialogTitle() { return QStringLiteral("Tallenna tuloste PDF-tiedostoksi"); }

private:
    ReportContent content() const;
    /// Draws with the printing notice shown over the main window.
    void withNotice(const std::function<void()>& draw);
    QString suggestedFileName(ReportKind kind) const;
    QString askPdfPath(const QString& suggested);

    MainWindow& window_;
};

}  // namespace rakso8
