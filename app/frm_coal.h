#pragma once

#include "app/message_sink.h"
#include "core/user_interface.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tervalo {

class DesktopFeatures;
class frmData;
class frmSaveAs;

// The main window: the grid of entry cells and result labels, the two basis lists, the fuel type
// list and the menu bar. It is also the engine's user interface while it exists: messages go to
// its sink, the selected bases come from its lists.
class frmCoal : public QMainWindow, public UserInterface {
public:
    // Without a sink the messages are modal boxes. Construction runs the load handler.
    explicit frmCoal(MessageSink* sink = nullptr);
    ~frmCoal() override;

    void SetMessageSink(MessageSink* sink);

    // Brings the grid in line with the feed's arrays.
    void UpdateCoal(int16_t FeedNr);
    void ClearGivens();
    void ClearCoalResults();
    // Lists the component table in the component data window.
    void ShowData();
    // The Open step of the file dialog for a complete file name: reads the file into the current
    // feed and refreshes the grid. False when the file was refused (nothing changed then).
    bool OpenCoalFile(const std::string& name);

    // After the file dialog has saved the fuel property file under this name.
    void FileSaved(const std::string& name);
    SaveAnswer AskSave(const std::string& text, const std::string& title);
    // The results panel, plots, printing, help and the other comforts.
    DesktopFeatures* Features() const { return features_.get(); }

    // The file dialog while it is open.
    frmSaveAs* SaveAsDialog() const;
    frmData* DataWindow() const { return data_; }

    // UserInterface
    void ShowMessage(const std::string& text, const std::string& title) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    int ProxBasisPosition() override;
    int UltBasisPosition() override;

    // Controls, indexed as 100 x column + row.
    std::map<int, QLineEdit*> txtCoal;
    std::map<int, QLabel*> lblCoal;
    QComboBox* cboProx = nullptr;
    QComboBox* cboUlt = nullptr;
    QComboBox* cboFuel = nullptr;
    QLabel* lblFuel = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QMenu* mnuFile = nullptr;
    std::map<int, QAction*> mnuFileItem;
    QAction* mnuReset = nullptr;
    QAction* mnuCalculate = nullptr;
    QAction* mnuHelp = nullptr;
    QMenu* mnuData = nullptr;
    QAction* mnuDataComponents = nullptr;

    // True while edits of the entry cells are checked and stored.
    bool EditsOn = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Form_Load();

    void txtCoal_Change(int index);
    void txtCoal_LostFocus(int index);
    void cboProx_LostFocus();
    void cboUlt_LostFocus();
    void cboFuel_Click(int position);
    void mnuFileItem_Click(int index);
    void mnuReset_Click();
    void mnuCalculate_Click();
    void mnuHelp_Click();

    void ShowSaveAs();
    void OnFocusChanged(QWidget* old, QWidget* now);
    MessageSink& Sink();

    MessageSink* sink_ = nullptr;
    std::unique_ptr<MessageBoxSink> boxes_;
    QPointer<frmSaveAs> dialog_;
    frmData* data_ = nullptr;
    std::unique_ptr<DesktopFeatures> features_;
    // Focus-out reason of the entry control that lost the focus last.
    std::map<QWidget*, int> lastFocusOutReason_;
    QMetaObject::Connection focusConnection_;
    // Depth of focus handlers running: a box opened inside one is posted instead.
    int focusHandlers_ = 0;
    // True while the refresh writes the cells: the program's own texts are not user input.
    bool refreshing_ = false;
};

} // namespace tervalo
