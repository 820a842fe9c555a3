#include "app/frm_save_as.h"

#include "app/frm_coal.h"
#include "app/grid_font.h"
#include "app/twips.h"
#include "core/state.h"
#include "core/user_interface.h"
#include "files/export_file.h"
#include "files/fuel_file.h"
#include "platform/qt_platform.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>

#include <algorithm>

namespace tervalo {

namespace {

constexpr int kPathRole = Qt::UserRole;

QString WithSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

std::string CompleteFileName(const std::string& typed, const std::string& extension) {
    const QString name = QString::fromStdString(typed);
    const bool hasExtension = name.size() >= 4 ? name.at(name.size() - 4) == QLatin1Char('.')
                                               : name.startsWith(QLatin1Char('.'));
    return hasExtension ? typed : typed + "." + extension;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { OpenHighlighted(); });
}

bool FolderList::SetPath(const QString& path) {
    const QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return false;
    const QString target = dir.canonicalPath();
    if (target.isEmpty())
        return false;
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

    clear();
    // The ancestors from the root down, each indented one step further.
    QStringList chain;
    for (QDir up(target);;) {
        chain.prepend(up.path());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = depth == 0 ? folder : QDir(folder).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, folder);
        ++depth;
    }
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(kPathRole, WithSeparator(target) + sub);
    }
    currentFolderRow_ = static_cast<int>(chain.size()) - 1;
    setCurrentRow(currentFolderRow_);
    const bool changed = target != path_;
    path_ = target;
    if (changed && onChange)
        onChange();
    return true;
}

void FolderList::OpenHighlighted() {
    if (QListWidgetItem* item = currentItem())
        SetPath(item->data(kPathRole).toString());
}

void FolderList::HighlightCurrent() {
    setCurrentRow(currentFolderRow_);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenHighlighted();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

frmSaveAs::frmSaveAs(frmCoal& main) : QDialog(&main), main_(main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    const Twips twips(this);
    setFixedSize(twips.ToPixelsX(324 * 15), twips.ToPixelsY(248 * 15));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    Picture1 = new QWidget(this);
    twips.PlacePixels96(Picture1, 0, 8, 321, 169);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setStyleHint(QFont::SansSerif);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    Picture1->setFont(bold);

    filList = new QListWidget(Picture1);
    twips.PlacePixels96(filList, 8, 8, 153, 136);
    drvList = new QComboBox(Picture1);
    twips.PlacePixels96(drvList, 168, 8, 153, 21);
    dirList = new FolderList(Picture1);
    twips.PlacePixels96(dirList, 168, 32, 153, 122);

    Label3 = new QLabel(QStringLiteral("File &name:"), this);
    twips.PlacePixels96(Label3, 8, 184, 73, 17);
    txtFileName = new QLineEdit(this);
    twips.PlacePixels96(txtFileName, 96, 184, 129, 19);
    Label3->setBuddy(txtFileName);
    cmdSave = new QPushButton(this);
    twips.PlacePixels96(cmdSave, 240, 184, 80, 25);
    cmdSave->setDefault(true);
    Label4 = new QLabel(QStringLiteral("File &type:"), this);
    twips.PlacePixels96(Label4, 8, 216, 81, 17);
    cboType = new QComboBox(this);
    twips.PlacePixels96(cboType, 96, 216, 129, 21);
    cboType->setFont(GridFont(cboType->font()));
    Label4->setBuddy(cboType);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    twips.PlacePixels96(cmdCancel, 240, 216, 80, 25);

    connect(cboType, &QComboBox::currentIndexChanged, this, [this] { cboType_Click(); });
    connect(filList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { filList_Click(item); });
    connect(filList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { filList_DblClick(item); });
    dirList->onChange = [this] { dirList_Change(); };
    dirList->installEventFilter(this);
    connect(drvList, &QComboBox::activated, this, [this] { drvList_Change(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    FillDrives();
    SetDirPath(QString::fromStdString(CurrentFolder()));
}

void frmSaveAs::Load() {
    Picture1->move(0, 0);
    Picture1->resize(width(), Picture1->height());
    QPalette panel = Picture1->palette();
    panel.setColor(QPalette::Window, palette().color(QPalette::Window));
    Picture1->setPalette(panel);
    setWindowTitle(QString::fromStdString(FileMode));
    UpdateSaveAs();
}

void frmSaveAs::UpdateSaveAs() {
    QString entry = QStringLiteral("Coal properties (*.cpf)");
    QString caption = QStringLiteral("&Open");
    if (FileMode == kModeSave) {
        caption = QStringLiteral("&Save");
    } else if (FileMode == kModeExport) {
        entry = QStringLiteral("Coal properties (*.csv)");
        caption = QStringLiteral("&Export");
    }
    cboType->clear();
    cboType->addItem(entry); // selecting the first entry runs the type handler
    cboType->setCurrentIndex(0);
    FitTypeList();
    cmdSave->setText(caption);
    show();
    raise();
    activateWindow();
}

void frmSaveAs::FitTypeList() {
    // The list keeps its right edge and grows to the left, up to its caption, until the whole
    // type text shows.
    const int right = cboType->geometry().right();
    const int leftmost = Label4->x() + Label4->sizeHint().width() + 4;
    const int width =
        std::min(std::max(cboType->width(), cboType->sizeHint().width()), right - leftmost + 1);
    cboType->setGeometry(right - width + 1, cboType->y(), width, cboType->height());
}

void frmSaveAs::Refit() {
    setWindowTitle(QString::fromStdString(FileMode));
    UpdateSaveAs();
}

QString frmSaveAs::DirPath() const {
    return dirList->Path();
}

QString frmSaveAs::FilePath() const {
    return filFolder_;
}

void frmSaveAs::SetDirPath(const QString& path) {
    if (dirList->SetPath(path))
        SelectDriveOf(dirList->Path());
}

void frmSaveAs::cboType_Click() {
    const QString entry = cboType->currentText();
    if (entry.size() < 6)
        return;
    FileExt = entry.right(6).mid(2, 3).toStdString();
    pattern_ = QStringLiteral("*.") + QString::fromStdString(FileExt);
    dirList_Change();
}

void frmSaveAs::filList_Click(QListWidgetItem* item) {
    txtFileName->setText(WithSeparator(filFolder_) + item->text());
}

void frmSaveAs::filList_DblClick(QListWidgetItem* item) {
    filList_Click(item);
    cmdSave_Click();
}

void frmSaveAs::dirList_Change() {
    filFolder_ = dirList->Path();
    filList->clear();
    if (filFolder_.isEmpty() || pattern_.isEmpty())
        return;
    filList->addItems(
        QDir(filFolder_).entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmSaveAs::FillDrives() {
    drvList->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid())
            drvList->addItem(volume.rootPath(), volume.rootPath());
}

void frmSaveAs::SelectDriveOf(const QString& path) {
    // The volume whose root is the longest leading part of the path.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drvList->count(); ++i) {
        const QString root = drvList->itemData(i).toString();
        const bool contains =
            path == root || path.startsWith(WithSeparator(root)) || root == QStringLiteral("/");
        if (contains && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    drvList->setCurrentIndex(best);
    drive_ = drvList->currentData().toString();
}

void frmSaveAs::drvList_Change() {
    const QString root = drvList->currentData().toString();
    if (root == drive_)
        return;
    if (dirList->SetPath(root)) {
        drive_ = root;
        return;
    }
    // A drive that cannot be listed: back to the drive of the folder shown, silently.
    SelectDriveOf(dirList->Path());
}

void frmSaveAs::cmdSave_Click() {
    const QString typed = txtFileName->text();
    if (typed.isEmpty()) {
        MsgBox("Invalid file name", "Save As");
        return;
    }
    // A typed folder is opened in the dialog, never taken as the start of a file name.
    const QString typedPath = QDir(DirPath()).filePath(typed);
    if (QFileInfo(typedPath).isDir()) {
        SetDirPath(typedPath);
        txtFileName->clear();
        return;
    }
    if (typed.endsWith(QLatin1Char('/'))) {
        MsgBox("Invalid file name", "Save As");
        return;
    }
    SetCurrentFolder(DirPath().toStdString());
    FileName = CompleteFileName(typed.toStdString(), FileExt);
    const bool writes =
        FileMode == kModeSave || (FileMode == kModeExport && HasExportableResults());
    if (writes && !MayReplace(FileName))
        return;
    if (!RunFileCommand())
        return; // the dialog stays with the name, for the user to mend it
    main_.show();
    main_.raise();
    main_.activateWindow();
    accept(); // closes (and deletes) the dialog
}

bool frmSaveAs::MayReplace(const std::string& name) {
    const QFileInfo file(QString::fromStdString(name));
    if (!file.exists())
        return true;
    return Ui().AskYesNo(file.fileName().toStdString() + " already exists. Replace it?", "Save As");
}

bool frmSaveAs::RunFileCommand() {
    if (FileMode == kModeOpen) {
        main_.OpenCoalFile(FileName);
        return true;
    }
    if (FileMode == kModeSave) {
        if (!SaveCoalFile(FileName))
            return false;
        main_.FileSaved(FileName);
        return true;
    }
    if (FileMode == kModeExport) {
        // Without valid results nothing is written, and nothing in the dialog can mend that.
        const bool exportable = HasExportableResults();
        return ExportCoalFile(FileName) || !exportable;
    }
    return true;
}

void frmSaveAs::cmdCancel_Click() {
    reject(); // as Escape: closes the dialog, nothing else
}

bool frmSaveAs::eventFilter(QObject* watched, QEvent* event) {
    // A folder only highlighted is not opened: leaving the list shows the current folder
    // highlighted again, the folder a file goes to.
    if (watched == dirList && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            dirList->HighlightCurrent();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tervalo
