#include "app/dialogs/save_dialog.h"

#include "app/widgets/engine_text.h"
#include "app/widgets/fuel_window.h"
#include "app/widgets/grid_font.h"
#include "app/widgets/twips.h"
#include "app/widgets/typed_number.h"
#include "platform/qt_platform.h"
#include <tervalo/core/user_interface.h>
#include <tervalo/files/export_file.h>
#include <tervalo/files/fuel_file.h>

#include <QComboBox>
#include <QCoreApplication>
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

const char* FileModeCaption(FileDialogMode mode) {
    switch (mode) {
    case FileDialogMode::Save:
        return "Save Coal file";
    case FileDialogMode::Export:
        return "Export Coal file";
    case FileDialogMode::Open:
        break;
    }
    return "Open Coal file";
}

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

SaveDialog::SaveDialog(FuelWindow& main, FileDialogMode mode)
    : QDialog(main.Widget()), main_(main), mode_(mode) {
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

    listsPanel = new QWidget(this);
    twips.PlacePixels96(listsPanel, 0, 8, 321, 169);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setStyleHint(QFont::SansSerif);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    listsPanel->setFont(bold);

    fileList = new QListWidget(listsPanel);
    twips.PlacePixels96(fileList, 8, 8, 153, 136);
    volumeList = new QComboBox(listsPanel);
    twips.PlacePixels96(volumeList, 168, 8, 153, 21);
    folderList = new FolderList(listsPanel);
    twips.PlacePixels96(folderList, 168, 32, 153, 122);

    fileNameCaption = new QLabel(QCoreApplication::translate("SaveDialog", "File &name:"), this);
    twips.PlacePixels96(fileNameCaption, 8, 184, 73, 17);
    fileNameEdit = new QLineEdit(this);
    twips.PlacePixels96(fileNameEdit, 96, 184, 129, 19);
    fileNameCaption->setBuddy(fileNameEdit);
    confirmButton = new QPushButton(this);
    twips.PlacePixels96(confirmButton, 240, 184, 80, 25);
    confirmButton->setDefault(true);
    fileTypeCaption = new QLabel(QCoreApplication::translate("SaveDialog", "File &type:"), this);
    twips.PlacePixels96(fileTypeCaption, 8, 216, 81, 17);
    fileTypeList = new QComboBox(this);
    twips.PlacePixels96(fileTypeList, 96, 216, 129, 21);
    fileTypeList->setFont(GridFont(fileTypeList->font()));
    fileTypeCaption->setBuddy(fileTypeList);
    cancelButton = new QPushButton(QCoreApplication::translate("SaveDialog", "Cancel"), this);
    twips.PlacePixels96(cancelButton, 240, 216, 80, 25);

    // The style draws no focus on a list (an empty one shows nothing) nor on the default button:
    // a frame in the highlight colour shows where the keys go.
    setStyleSheet(QStringLiteral("QListWidget:focus, QPushButton:focus { border: 2px solid "
                                 "palette(highlight); }"));

    connect(fileTypeList, &QComboBox::currentIndexChanged, this, [this] { FileTypeChosen(); });
    // A click or the arrow keys highlight a file and fill the name; a double click or Enter
    // opens or saves it.
    connect(fileList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            FileHighlighted(item);
    });
    connect(fileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { FileHighlighted(item); });
    fileList->installEventFilter(this);
    connect(fileList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { FileActivated(item); });
    folderList->onChange = [this] { FolderChanged(); };
    folderList->installEventFilter(this);
    connect(volumeList, &QComboBox::activated, this, [this] { VolumeChosen(); });
    connect(confirmButton, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { Cancel(); });

    FillVolumes();
    SetDirPath(QString::fromStdString(CurrentFolder()));
}

void SaveDialog::Load() {
    listsPanel->move(0, 0);
    listsPanel->resize(width(), listsPanel->height());
    QPalette panel = listsPanel->palette();
    panel.setColor(QPalette::Window, palette().color(QPalette::Window));
    listsPanel->setPalette(panel);
    setWindowTitle(ShownEngineText(FileModeCaption(mode_)));
    FitToMode();
}

void SaveDialog::FitToMode() {
    QString entry = QCoreApplication::translate("SaveDialog", "Coal properties (*.cpf)");
    QString caption = QCoreApplication::translate("SaveDialog", "&Open");
    if (mode_ == FileDialogMode::Save) {
        caption = QCoreApplication::translate("SaveDialog", "&Save");
    } else if (mode_ == FileDialogMode::Export) {
        entry = QCoreApplication::translate("SaveDialog", "Coal properties (*.csv)");
        caption = QCoreApplication::translate("SaveDialog", "&Export");
    }
    fileTypeList->clear();
    fileTypeList->addItem(entry); // selecting the first entry runs the type handler
    fileTypeList->setCurrentIndex(0);
    FitTypeList();
    confirmButton->setText(caption);
    // Save As starts from the current file's folder and name, for the user to keep or change.
    const QFileInfo current(QString::fromStdString(main_.DocumentName()));
    if (mode_ == FileDialogMode::Save && !current.fileName().isEmpty() &&
        fileNameEdit->text().isEmpty()) {
        SetDirPath(current.absolutePath());
        fileNameEdit->setText(current.fileName());
        fileNameEdit->selectAll();
    }
    show();
    raise();
    activateWindow();
    fileNameEdit->setFocus(Qt::OtherFocusReason);
}

void SaveDialog::FitTypeList() {
    // The list keeps its right edge and grows to the left, up to its caption, until the whole
    // type text shows.
    const int right = fileTypeList->geometry().right();
    const int leftmost = fileTypeCaption->x() + fileTypeCaption->sizeHint().width() + 4;
    const int width = std::min(std::max(fileTypeList->width(), fileTypeList->sizeHint().width()),
                               right - leftmost + 1);
    fileTypeList->setGeometry(right - width + 1, fileTypeList->y(), width, fileTypeList->height());
}

void SaveDialog::Refit(FileDialogMode mode) {
    mode_ = mode;
    setWindowTitle(ShownEngineText(FileModeCaption(mode_)));
    FitToMode();
}

QString SaveDialog::DirPath() const {
    return folderList->Path();
}

QString SaveDialog::FilePath() const {
    return filFolder_;
}

void SaveDialog::SetDirPath(const QString& path) {
    if (folderList->SetPath(path))
        SelectVolumeOf(folderList->Path());
}

void SaveDialog::FileTypeChosen() {
    const QString entry = fileTypeList->currentText();
    if (entry.size() < 6)
        return;
    extension_ = entry.right(6).mid(2, 3).toStdString();
    pattern_ = QStringLiteral("*.") + QString::fromStdString(extension_);
    FolderChanged();
}

void SaveDialog::FileHighlighted(QListWidgetItem* item) {
    fileNameEdit->setText(WithSeparator(filFolder_) + item->text());
}

void SaveDialog::FileActivated(QListWidgetItem* item) {
    FileHighlighted(item);
    Confirm();
}

void SaveDialog::FolderChanged() {
    filFolder_ = folderList->Path();
    fileList->clear();
    if (filFolder_.isEmpty() || pattern_.isEmpty())
        return;
    fileList->addItems(
        QDir(filFolder_).entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void SaveDialog::FillVolumes() {
    volumeList->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid())
            volumeList->addItem(volume.rootPath(), volume.rootPath());
}

void SaveDialog::SelectVolumeOf(const QString& path) {
    // The volume whose root is the longest leading part of the path.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < volumeList->count(); ++i) {
        const QString root = volumeList->itemData(i).toString();
        const bool contains =
            path == root || path.startsWith(WithSeparator(root)) || root == QStringLiteral("/");
        if (contains && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    volumeList->setCurrentIndex(best);
    volume_ = volumeList->currentData().toString();
}

void SaveDialog::VolumeChosen() {
    const QString root = volumeList->currentData().toString();
    if (root == volume_)
        return;
    if (folderList->SetPath(root)) {
        volume_ = root;
        return;
    }
    // A drive that cannot be listed: back to the drive of the folder shown, silently.
    SelectVolumeOf(folderList->Path());
}

void SaveDialog::Confirm() {
    const QString typed = fileNameEdit->text();
    if (typed.isEmpty()) {
        MsgBox("Invalid file name", Caption());
        return;
    }
    // A typed folder is opened in the dialog, never taken as the start of a file name.
    const QString typedPath = QDir(DirPath()).filePath(typed);
    if (QFileInfo(typedPath).isDir()) {
        SetDirPath(typedPath);
        fileNameEdit->clear();
        return;
    }
    if (typed.endsWith(QLatin1Char('/'))) {
        MsgBox("Invalid file name", Caption());
        return;
    }
    SetCurrentFolder(DirPath().toStdString());
    const std::string fileName = CompleteFileName(typed.toStdString(), extension_);
    const bool writes = mode_ == FileDialogMode::Save ||
                        (mode_ == FileDialogMode::Export && HasExportableResults(FuelToWrite()));
    if (writes && !MayReplace(fileName))
        return;
    if (!RunFileCommand(fileName))
        return; // the dialog stays with the name, for the user to mend it
    main_.Widget()->show();
    main_.Widget()->raise();
    main_.Widget()->activateWindow();
    accept(); // closes (and deletes) the dialog
}

bool SaveDialog::MayReplace(const std::string& name) {
    const QFileInfo file(QString::fromStdString(name));
    if (!file.exists())
        return true;
    return Ui().AskYesNo(file.fileName().toStdString() + " already exists. Replace it?", Caption());
}

FuelResult SaveDialog::FuelToWrite() const {
    // The commands calculate before the dialog opens; a fuel edited while it was open has no
    // results of its own yet: the file gets its given values alone.
    const FuelDocument& document = main_.Document();
    return document.ResultCurrent() ? document.Result() : GivenValuesResult(document.Input());
}

bool SaveDialog::RunFileCommand(const std::string& fileName) {
    switch (mode_) {
    case FileDialogMode::Open:
        main_.OpenCoalFile(fileName);
        return true;
    case FileDialogMode::Save:
        if (!SaveCoalFile(fileName, FuelToWrite(), DecimalSeparator()))
            return false;
        main_.FileSaved(fileName);
        return true;
    case FileDialogMode::Export: {
        // Without valid results nothing is written, and nothing in the dialog can mend that.
        const FuelResult fuel = FuelToWrite();
        const bool exportable = HasExportableResults(fuel);
        return ExportCoalFile(fileName, fuel, DecimalSeparator()) || !exportable;
    }
    }
    return true;
}

void SaveDialog::Cancel() {
    reject(); // as Escape: closes the dialog, nothing else
}

std::string SaveDialog::Caption() const {
    return windowTitle().toStdString();
}

bool SaveDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fileList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && fileList->currentItem()) {
            FileActivated(fileList->currentItem());
            return true;
        }
    }
    // A folder only highlighted is not opened: leaving the list shows the current folder
    // highlighted again, the folder a file goes to.
    if (watched == folderList && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            folderList->HighlightCurrent();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tervalo
