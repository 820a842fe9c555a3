#include "tests/support/gui_fixture.h"

#include "app/dialogs/save_dialog.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <set>
#include <string>

namespace tervalo::testing {
namespace {

using Focus = GuiTest;

// Walks the Tab chain from `first` once round and returns the classes of the widgets whose
// focus does not show: a control that looks the same with the focus and without it, or a box
// around other controls that takes a Tab stop of its own.
std::set<std::string> FocusThatDoesNotShow(QWidget* first) {
    std::set<std::string> unseen;
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget* at = QApplication::focusWidget();
    for (int step = 0; step < 60 && at; ++step) {
        const QImage focused = at->grab().toImage();
        QTest::keyClick(at, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* next = QApplication::focusWidget();
        const bool container = next && at->isAncestorOf(next);
        if (container || at->grab().toImage() == focused)
            unseen.insert((QString::fromLatin1(at->metaObject()->className()) + QLatin1Char(' ') +
                           at->property("focusName").toString())
                              .trimmed()
                              .toStdString());
        if (next == first || next == at)
            break;
        at = next;
    }
    return unseen;
}

// Every Tab stop shows the focus where it is: one stop per control (the window's scroll area
// takes none), and the file dialog's lists mark it too.
TEST_F(Focus, EveryTabStopShowsTheFocus) {
    EXPECT_EQ(FocusThatDoesNotShow(window->entryCells.begin()->second), std::set<std::string>{});

    window->openAction->trigger();
    Process();
    SaveDialog* dialog = window->FileDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    dialog->fileList->setProperty("focusName", "files");
    dialog->folderList->setProperty("focusName", "folders");
    dialog->confirmButton->setProperty("focusName", "confirm");
    dialog->cancelButton->setProperty("focusName", "cancel");
    Process();
    EXPECT_EQ(FocusThatDoesNotShow(dialog->fileNameEdit), std::set<std::string>{});
    dialog->reject();
    Process();
}

} // namespace
} // namespace tervalo::testing
