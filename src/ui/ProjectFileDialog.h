#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;

namespace rakso8 {

class MainWindow;

/// The file window: a name box, the files of the current folder that match
/// the chosen pattern, the folder tree and the drives (the mounted file
/// systems). Its caption says what OK does: "AVAA" reads a project file,
/// "TALLETA NIMELLÄ" saves one. Enter is OK, Escape is "Keskeytä", a double
/// click on a file takes it and presses OK.
class ProjectFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectFileDialog(MainWindow& main);

    static QString openCaption() { return QStringLiteral("AVAA"); }
    static QString saveCaption() { return QStringLiteral("TALLETA NIMELLÄ"); }

    QLineEdit* fileNameBox() const { return fileNameBox_; }
    QListView* fileList() const { return fileList_; }
    QTreeView* folderTree() const { return folderTree_; }
    QLabel* currentFolderLabel() const { return currentFolderLabel_; }
    QComboBox* driveList() const { return driveList_; }
    QComboBox* fileTypeList() const { return fileTypeList_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    /// The folder whose files are listed.
    QString currentDirectory() const { return directory_; }
    /// Changes the folder: the tree, the file list, the folder label and
    /// the program's current directory follow.
    void setDirectory(const QString& path);
    /// The file names the list shows now, sorted.
    QStringList listedFiles() const;
    /// The folder label's text for `path`: the path itself when it is
    /// shorter than 26 characters, else its first part, "... " and its last.
    static QString ShortenedPath(const QString& path);

    /// OK: the name box's text names the file.
    void accept() override;
    /// "Keskeytä": empties the name box and closes the window.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choosePattern(int row);
    void fileClicked(const QModelIndex& index);
    void directoryChosen(const QModelIndex& index);
    void driveChosen(int row);
    void showDirectoryInTree();
    void scrollToFolder();
    void fillDrives();
    void selectDriveOf(const QString& path);
    QString resolved(const QString& name) const;

    MainWindow& main_;
    QString directory_;
    QString pattern_ = QStringLiteral("*.rks");
    bool updating_ = false;  // set while the window itself moves the lists
    QElapsedTimer followFolder_;

    QLineEdit* fileNameBox_;
    QListView* fileList_;
    QTreeView* folderTree_;
    QLabel* currentFolderLabel_;
    QComboBox* driveList_;
    QComboBox* fileTypeList_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QFileSystemModel* files_;
    QFileSystemModel* dirs_;
};

}  // namespace rakso8
