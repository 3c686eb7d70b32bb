#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rakso8 {

/// The information window: the program's name and version, its purpose,
/// the user's responsibility, the literature and the history of versions.
/// A dialog, so that Esc closes it as its "OK" does.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const QString& version, QWidget* parent = nullptr);

    QLineEdit* versionBox() const { return versionBox_; }
    QPlainTextEdit* aboutText() const { return aboutText_; }
    QPushButton* okButton() const { return ok_; }

    /// The text of `Text1`, lines separated by "\n".
    static QString InformationText();

private:
    QLineEdit* versionBox_;
    QPlainTextEdit* aboutText_;
    QPushButton* ok_;
};

}  // namespace rakso8
