#pragma once

#include <tervalo/calc/calculate.h>

#include <QDialog>
#include <QListWidget>

#include <functional>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tervalo {

class FuelWindow;

// What the file dialog does on confirming: open, save or export the fuel. Its caption is the
// dialog's title ("Open Coal file" ...).
enum class FileDialogMode { Open, Save, Export };
const char* FileModeCaption(FileDialogMode mode);

// The full name the dialog builds from a typed name: the extension is appended when the fourth
// character from the end is not a full stop (for a shorter name: when it does not start with one).
std::string CompleteFileName(const std::string& typed, const std::string& extension);

// The folder list: the current folder's ancestors from the root down, then its subfolders. A
// click or an arrow key highlights an entry; a double click or Enter opens the highlighted one.
class FolderList : public QListWidget {
public:
    explicit FolderList(QWidget* parent);

    QString Path() const { return path_; }
    // Shows the given folder; false (and nothing changed) when it cannot be listed.
    bool SetPath(const QString& path);
    // Makes the highlighted entry the current folder.
    void OpenHighlighted();
    // Moves the highlight back to the current folder.
    void HighlightCurrent();

    std::function<void()> onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString path_;
    int currentFolderRow_ = -1;
};

// The non-modal dialog of the Open, Save and Export commands. It deletes itself when it is
// confirmed or cancelled.
class SaveDialog : public QDialog {
public:
    SaveDialog(FuelWindow& main, FileDialogMode mode);

    // The load step: fits the dialog to its mode and shows it.
    void Load();
    // Fits the dialog to its mode and shows it.
    void FitToMode();
    // A second file command while the dialog is open: the dialog takes the new mode.
    void Refit(FileDialogMode mode);

    FileDialogMode Mode() const { return mode_; }
    // The extension of the file type chosen ("cpf", "csv"), which a typed name is completed with.
    const std::string& Extension() const { return extension_; }

    // The folder the folder list shows, and the one the file list shows.
    QString DirPath() const;
    QString FilePath() const;
    void SetDirPath(const QString& path);

    QWidget* listsPanel = nullptr;
    QListWidget* fileList = nullptr;
    QComboBox* volumeList = nullptr;
    FolderList* folderList = nullptr;
    QLabel* fileNameCaption = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QPushButton* confirmButton = nullptr;
    QLabel* fileTypeCaption = nullptr;
    QComboBox* fileTypeList = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FileTypeChosen();
    void FileHighlighted(QListWidgetItem* item);
    void FileActivated(QListWidgetItem* item);
    void FolderChanged();
    void VolumeChosen();
    void Confirm();
    void Cancel();

    // The dialog's caption, which is also the title of its messages.
    std::string Caption() const;
    // Asks before an existing file is replaced; true when it may be.
    bool MayReplace(const std::string& name);
    // Opens, saves or exports the named file; false when the file could not be written.
    bool RunFileCommand(const std::string& fileName);
    // The fuel a save or an export writes.
    FuelResult FuelToWrite() const;
    void FitTypeList();
    void FillVolumes();
    void SelectVolumeOf(const QString& path);

    FuelWindow& main_;
    FileDialogMode mode_;
    std::string extension_;
    QString pattern_;
    QString filFolder_;
    QString volume_; // the volume list's selection, to return to when a volume cannot be listed
};

} // namespace tervalo
