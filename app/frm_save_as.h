#pragma once

#include <QDialog>
#include <QListWidget>

#include <functional>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tervalo {

class frmCoal;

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
class frmSaveAs : public QDialog {
public:
    explicit frmSaveAs(frmCoal& main);

    // The load step: fits the dialog to FileMode and shows it.
    void Load();
    // Fits the dialog to the current FileMode and shows it.
    void UpdateSaveAs();
    // A second file command while the dialog is open: the dialog takes the new mode.
    void Refit();

    // The folder the folder list shows, and the one the file list shows.
    QString DirPath() const;
    QString FilePath() const;
    void SetDirPath(const QString& path);

    QWidget* Picture1 = nullptr;
    QListWidget* filList = nullptr;
    QComboBox* drvList = nullptr;
    FolderList* dirList = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cboType = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cboType_Click();
    void filList_Click(QListWidgetItem* item);
    void filList_DblClick(QListWidgetItem* item);
    void dirList_Change();
    void drvList_Change();
    void cmdSave_Click();
    void cmdCancel_Click();

    // Asks before an existing file is replaced; true when it may be.
    bool MayReplace(const std::string& name);
    // Opens, saves or exports FileName; false when the file could not be written.
    bool RunFileCommand();
    void FitTypeList();
    void FillDrives();
    void SelectDriveOf(const QString& path);

    frmCoal& main_;
    QString pattern_;
    QString filFolder_;
    QString drive_; // the drive list's selection, to return to when a drive fails
};

} // namespace tervalo
