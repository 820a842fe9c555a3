#include "tests/support/gui_fixture.h"

#include "app/dialogs/save_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include <set>
#include <string>
#include <vector>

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

// A visible window of the program other than the main window, made active.
QWidget* OtherWindow(const QWidget* main) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != main && widget->isVisible() && !qobject_cast<QMenu*>(widget)) {
            widget->activateWindow();
            QApplication::processEvents();
            return widget;
        }
    return nullptr;
}

// The keys a window offers: its buttons' and labels' access keys and its own shortcuts.
std::vector<QKeySequence> KeysOf(const QWidget* shown) {
    std::vector<QKeySequence> keys;
    for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>())
        if (const QKeySequence key = QKeySequence::mnemonic(button->text()); !key.isEmpty())
            keys.push_back(key);
    for (const QLabel* label : shown->findChildren<QLabel*>())
        if (const QKeySequence key = QKeySequence::mnemonic(label->text());
            !key.isEmpty() && label->buddy())
            keys.push_back(key);
    for (const QShortcut* shortcut : shown->findChildren<QShortcut*>())
        keys.push_back(shortcut->key());
    return keys;
}

// With the focus in each dialog's first box, the box claims none of the dialog's keys (access
// keys, Escape), and Escape closes the dialog.
TEST_F(Focus, DialogsFirstBoxesLeaveTheDialogsKeysToTheDialog) {
    TypeExample();
    window->calculateAction->trigger();
    Process();
    for (QAction* command : {window->heatingValueAction, window->laboratoryAction,
                             window->gasifierAction, window->openAction}) {
        SCOPED_TRACE(command->text().toStdString());
        command->trigger();
        Process();
        // The dialog may delete itself on closing.
        QPointer<QWidget> shown = OtherWindow(window.get());
        ASSERT_NE(shown, nullptr);
        // On an X server the new window's activation can arrive a moment later.
        for (int wait = 0; wait < 100; ++wait) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->window() == shown)
                break;
            QTest::qWait(20);
        }
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->window(), shown) << "the dialog starts in its first box";
        std::vector<QKeySequence> keys = KeysOf(shown);
        keys.push_back(QKeySequence(Qt::Key_Escape));
        EXPECT_GE(keys.size(), 2u);
        for (const QKeySequence& key : keys) {
            QKeyEvent override(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers());
            override.ignore();
            QApplication::sendEvent(first, &override);
            EXPECT_FALSE(override.isAccepted())
                << key.toString().toStdString() << " claimed by the first box";
        }
        QTest::keyClick(first, Qt::Key_Escape);
        Process();
        EXPECT_TRUE(shown.isNull() || !shown->isVisible()) << "Escape closes it";
        window->activateWindow();
        Process();
    }
}

} // namespace
} // namespace tervalo::testing
