/*
 * Runs the main window under test with simulated mouse and keyboard input and records its messages
 * instead of showing boxes. One application object serves the whole process, while each test gets
 * cleared settings, its own current folder and a new window, which TearDown takes down again.
 * Messages collect in the sink until a test takes them, and any left at the end count as failures.
 * The input helpers process pending events before they return, so that a check made next sees
 * their effect.
 */
#include "tests/app/gui_fixture.h"

#include "app/desktop_loader.h"
#include "platform/qt_platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

namespace tervalo::testing {

// The message is recorded before the callback runs, so the callback finds it in the list and can
// act as if the box were still open.
void RecordingSink::Show(const std::string& text, const std::string& title) {
    shown.push_back({text, title});
    if (whileShown)
        whileShown();
}

// Returns at once with the answer the test has set beforehand; nothing waits for a user.
bool RecordingSink::Ask(const std::string& text, const std::string& title) {
    shown.push_back({text, title});
    return answer;
}

SaveAnswer RecordingSink::AskSave(const std::string& text, const std::string& title) {
    shown.push_back({text, title});
    return saveAnswer;
}

void GuiTest::SetUpTestSuite() {
    // Suites in the same process share the application, since Qt allows only one at a time.
    if (!qApp) {
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        // Otherwise closing the window of one test could ask the application to quit while others
        // are still to run.
        QApplication::setQuitOnLastWindowClosed(false);
        // The user's settings stay untouched; the module comes from the build.
        static QTemporaryDir settings;
        // The folder is static so that it lasts until the process ends. The path must be set
        // before the first QSettings object is created, as existing ones do not follow it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        SetDesktopModuleFolders({QStringLiteral(TERVALO_MODULE_DIR)});
    }
}

void GuiTest::SetUp() {
    QSettings(QStringLiteral("tervalo"), QStringLiteral("tervalo")).clear();
    SetPlatformServices(&platform);
    startFolder = CurrentFolder();
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(SetCurrentFolder(Folder()));
    // Created last, so that it starts with the cleared settings, the test's platform services and
    // the test's folder in place.
    window = std::make_unique<frmCoal>(&sink);
    window->show();
    // Key events and focus changes depend on an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void GuiTest::TearDown() {
    // The window goes first and events are processed before the sink is checked, so a message
    // raised while closing is still reported. The platform services are withdrawn only after that.
    window.reset();
    Process();
    for (const auto& message : sink.shown)
        ADD_FAILURE() << "unexpected message: \"" << message.text << "\" (" << message.title << ")";
    SetPlatformServices(nullptr);
    SetCurrentFolder(startFolder);
}

void GuiTest::Process() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    // Windows closed with delete-on-close go at the next return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A last round for events that the deletions themselves have posted.
    QCoreApplication::processEvents();
}

std::vector<RecordingUserInterface::Shown> GuiTest::TakeShown() {
    Process();
    std::vector<RecordingUserInterface::Shown> shown;
    // Swapping empties the sink, so each call returns only what came since the one before.
    shown.swap(sink.shown);
    return shown;
}

std::vector<std::string> GuiTest::TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& message : TakeShown())
        texts.push_back(message.text);
    return texts;
}

void GuiTest::ClickInto(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    Process();
}

// Replaces the cell's text but leaves the focus there, so the text is not yet checked or stored;
// Leave or a command does that. An empty text types nothing and the old content stays.
void GuiTest::Type(int index, const QString& text) {
    QLineEdit* cell = window->txtCoal.at(index);
    ClickInto(cell);
    cell->selectAll();
    QTest::keyClicks(cell, text);
    Process();
}

void GuiTest::Leave() {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
    Process();
}

void GuiTest::Choose(QComboBox* list, const QString& entry) {
    // findText gives -1 for an unknown entry. The assertion then ends this helper only, not the
    // test that called it.
    const int row = list->findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    // Open the list with a click, walk to the entry with the arrow keys and take it with Enter.
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    // Home gives a known start whatever was selected before; row 2 then takes two steps down.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    ASSERT_EQ(list->currentIndex(), row);
    QTest::qWait(20); // the platform delivers the popup's deactivation late
    // The offscreen platform leaves the focus nowhere once the popup has gone; a desktop gives it
    // back to the list.
    if (QApplication::focusWidget() != list) {
        QApplication::setActiveWindow(list->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
        list->setFocus(Qt::PopupFocusReason);
    }
    Process();
}

// Enters an analysis whose parts add up to 1 in both halves: 0.48 + 0.32 + 0.10 + 0.10, and
// likewise the six ultimate values. The basis is chosen before its values are typed.
void GuiTest::TypeExample() {
    Choose(window->cboProx, QStringLiteral("AR"));
    const char* prox[] = {"0.48", "0.32", "0.10", "0.10"};
    for (int r = 2; r <= 5; ++r)
        Type(100 + r, QString::fromUtf8(prox[r - 2]));
    Choose(window->cboUlt, QStringLiteral("MF"));
    const char* ult[] = {"0.72", "0.09", "0.045", "0.027", "0.018", "0.10"};
    // Row 8 is cell 108 and takes ult[0], "0.72"; row 13 is cell 113 and takes the last value.
    for (int r = 8; r <= 13; ++r)
        Type(100 + r, QString::fromUtf8(ult[r - 8]));
    // Clicking into the next cell leaves the one before it; the last cell has no successor and
    // must be left explicitly.
    Leave();
}

QString GuiTest::Cell(int index) const {
    return window->txtCoal.at(index)->text();
}

QString GuiTest::Label(int index) const {
    return window->lblCoal.at(index)->text();
}

std::string GuiTest::Folder() const {
    // The canonical path has symbolic links resolved, so it can be compared with paths that the
    // system reports.
    return QDir(folder.path()).canonicalPath().toStdString();
}

} // namespace tervalo::testing
