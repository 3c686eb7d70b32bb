#include "ui/ProjectFileDialog.h"

#include "ui/MainWindow.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QElapsedTimer>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace rakso8 {

namespace {

/// The system's own text for why `path` cannot be listed, or empty.
QString DirectoryAccessError(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::access(native.constData(), R_OK | X_OK) == 0) return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// The name filter of a pattern: "*.*" lists every file, as it always has.
QString FilterOf(const QString& pattern) { return pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern; }

}  // namespace

QString ProjectFileDialog::ShortenedPath(const QString& path) {
    if (path.size() < 26) return path;
    const qsizetype first = path.indexOf(QLatin1Char('/'));
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (first < 0 || last <= first) return path;
    return path.left(first + 1) + QStringLiteral("... ") + path.mid(last);
}

ProjectFileDialog::ProjectFileDialog(MainWindow& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main) {
    setObjectName(QStringLiteral("Tiedrut"));
    setWindowTitle(QStringLiteral("File Form"));
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    auto* lblFileName = new QLabel(QStringLiteral("Tiedoston &Nimi:"), this);
    fileNameBox_ = new QLineEdit(QStringLiteral("*.RKS"), this);
    fileNameBox_->setObjectName(QStringLiteral("txtFileName"));
    lblFileName->setBuddy(fileNameBox_);

    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    files_->setNameFilterDisables(false);
    files_->setNameFilters({FilterOf(pattern_)});
    fileList_ = new QListView(this);
    fileList_->setObjectName(QStringLiteral("filFiles"));
    fileList_->setModel(files_);
    fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* lblDirectories = new QLabel(QStringLiteral("&Hakemistot:"), this);
    currentFolderLabel_ = new QLabel(this);
    currentFolderLabel_->setObjectName(QStringLiteral("lblCurrentDir"));
    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    dirs_->setRootPath(QDir::rootPath());
    folderTree_ = new QTreeView(this);
    folderTree_->setObjectName(QStringLiteral("dirDirs"));
    folderTree_->setModel(dirs_);
    folderTree_->setHeaderHidden(true);
    for (int column = 1; column < dirs_->columnCount(); ++column) folderTree_->hideColumn(column);
    folderTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblDirectories->setBuddy(folderTree_);

    auto* lblDrives = new QLabel(QStringLiteral("Ase&mat:"), this);
    driveList_ = new QComboBox(this);
    driveList_->setObjectName(QStringLiteral("drvDrives"));
    lblDrives->setBuddy(driveList_);

    auto* label1 = new QLabel(QStringLiteral("Listattavat tied &Tyypit:"), this);
    fileTypeList_ = new QComboBox(this);
    fileTypeList_->setObjectName(QStringLiteral("Combo1"));
    fileTypeList_->addItems({QStringLiteral("Text Files (*.rks)"), QStringLiteral("All Files (*.*)")});
    label1->setBuddy(fileTypeList_);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOk"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Keskeytä"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {okButton_, cancelButton_}) b->setMinimumWidth(96);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    grid->addWidget(lblFileName, 0, 0);
    grid->addWidget(fileNameBox_, 1, 0);
    grid->addWidget(fileList_, 2, 0);
    grid->addWidget(label1, 3, 0);
    grid->addWidget(fileTypeList_, 4, 0);
    grid->addWidget(lblDirectories, 0, 1);
    grid->addWidget(currentFolderLabel_, 1, 1);
    grid->addWidget(folderTree_, 2, 1);
    grid->addWidget(lblDrives, 3, 1);
    grid->addWidget(driveList_, 4, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2, 5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    setFixedSize(600, 380);

    connect(okButton_, &QPushButton::clicked, this, &ProjectFileDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &ProjectFileDialog::reject);
    connect(fileTypeList_, qOverload<int>(&QComboBox::activated), this, &ProjectFileDialog::choosePattern);
    connect(fileList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { fileClicked(current); });
    connect(fileList_, &QListView::clicked, this, &ProjectFileDialog::fileClicked);
    connect(fileList_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        fileClicked(index);
        accept();
    });
    connect(folderTree_, &QTreeView::clicked, this, &ProjectFileDialog::directoryChosen);
    connect(folderTree_, &QTreeView::activated, this, &ProjectFileDialog::directoryChosen);
    connect(driveList_, qOverload<int>(&QComboBox::activated), this, &ProjectFileDialog::driveChosen);
    // The tree fills and sorts itself in the background; for a moment after
    // a change of folder, keep the new folder in sight.
    auto follow = [this] {
        if (followFolder_.isValid() && followFolder_.elapsed() < 1500) scrollToFolder();
    };
    connect(dirs_, &QFileSystemModel::rowsInserted, this, follow);
    connect(dirs_, &QFileSystemModel::layoutChanged, this, follow);
    connect(dirs_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        if (directory_ == loaded || directory_.startsWith(loaded + QLatin1Char('/')) ||
            loaded == QDir::rootPath())
            showDirectoryInTree();
    });

    fillDrives();
    // The folder list starts in the program's current directory.
    setDirectory(QDir::currentPath());
}

void ProjectFileDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    files_->setRootPath(QString());
    files_->setRootPath(directory_);
    fileList_->setRootIndex(files_->index(directory_));
    fileTypeList_->setCurrentIndex(0);
    choosePattern(0);
    fileNameBox_->setFocus();
    fileNameBox_->selectAll();
}

void ProjectFileDialog::choosePattern(int row) {
    pattern_ = row == 1 ? QStringLiteral("*.*") : QStringLiteral("*.rks");
    fileNameBox_->setText(pattern_);
    files_->setNameFilters({FilterOf(pattern_)});
}

void ProjectFileDialog::fileClicked(const QModelIndex& index) {
    if (updating_ || !index.isValid()) return;
    fileNameBox_->setText(files_->fileName(index));
}

void ProjectFileDialog::directoryChosen(const QModelIndex& index) {
    if (updating_ || !index.isValid()) return;
    setDirectory(dirs_->filePath(index));
}

void ProjectFileDialog::setDirectory(const QString& path) {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    updating_ = true;
    directory_ = clean;
    files_->setRootPath(clean);
    fileList_->setRootIndex(files_->index(clean));
    showDirectoryInTree();
    currentFolderLabel_->setText(ShortenedPath(clean));
    currentFolderLabel_->setToolTip(clean);
    fileNameBox_->setText(pattern_);
    QDir::setCurrent(clean);
    selectDriveOf(clean);
    updating_ = false;
}

void ProjectFileDialog::showDirectoryInTree() {
    const bool wasUpdating = updating_;
    updating_ = true;
    const QModelIndex folder = dirs_->index(directory_);
    for (QModelIndex parent = folder.parent(); parent.isValid(); parent = parent.parent())
        folderTree_->expand(parent);
    folderTree_->expand(folder);
    folderTree_->setCurrentIndex(folder);
    updating_ = wasUpdating;
    followFolder_.start();
    scrollToFolder();
}

void ProjectFileDialog::scrollToFolder() {
    // Scrolled once the tree has laid out the rows that just arrived.
    QTimer::singleShot(0, folderTree_, [this] {
        folderTree_->scrollTo(dirs_->index(directory_), QAbstractItemView::PositionAtCenter);
    });
}

void ProjectFileDialog::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = volume.rootPath();
        if (!QFileInfo(root).isDir() || roots.contains(root)) continue;
        roots << root;
    }
    if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
    std::sort(roots.begin(), roots.end());
    driveList_->clear();
    for (const QString& root : roots) driveList_->addItem(root, root);
}

void ProjectFileDialog::selectDriveOf(const QString& path) {
    int best = -1;
    qsizetype bestLength = -1;
    for (int row = 0; row < driveList_->count(); ++row) {
        const QString root = driveList_->itemData(row).toString();
        const bool inside = path == root || root == QDir::rootPath() ||
                            path.startsWith(root + QLatin1Char('/'));
        if (inside && root.size() > bestLength) {
            best = row;
            bestLength = root.size();
        }
    }
    const bool wasUpdating = updating_;
    updating_ = true;
    if (best >= 0) driveList_->setCurrentIndex(best);
    updating_ = wasUpdating;
}

void ProjectFileDialog::driveChosen(int row) {
    if (updating_ || row < 0) return;
    const QString root = driveList_->itemData(row).toString();
    const QString error = DirectoryAccessError(root);
    if (!error.isEmpty()) {
        main_.messages().inform(error);
        selectDriveOf(directory_);
        return;
    }
    setDirectory(root);
}

QStringList ProjectFileDialog::listedFiles() const {
    QStringList names;
    const QModelIndex root = fileList_->rootIndex();
    for (int row = 0; row < files_->rowCount(root); ++row) names << files_->fileName(files_->index(row, 0, root));
    names.sort();
    return names;
}

QString ProjectFileDialog::resolved(const QString& name) const {
    if (QFileInfo(name).isAbsolute()) return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(directory_).filePath(name));
}

void ProjectFileDialog::accept() {
    const QString name = fileNameBox_->text().trimmed();
    if (name.isEmpty()) return;
    // A pattern typed into the name box lists by it; a folder opens.
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        pattern_ = name;
        files_->setNameFilters({FilterOf(pattern_)});
        return;
    }
    const QString path = resolved(name);
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        return;
    }
    if (windowTitle() == openCaption()) {
        if (main_.openProject(path)) main_.unloadProjectFileDialog();
    } else if (windowTitle() == saveCaption()) {
        if (main_.saveProject(path) == MainWindow::SaveResult::Saved) main_.unloadProjectFileDialog();
    }
}

void ProjectFileDialog::reject() {
    fileNameBox_->clear();
    main_.unloadProjectFileDialog();
}

}  // namespace rakso8
