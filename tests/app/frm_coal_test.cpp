#include "tests/app/gui_fixture.h"

#include "core/state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <utility>

namespace tervalo::testing {
namespace {

using MainWindow = GuiTest;

constexpr int kEntryCells[] = {102, 103, 104, 105, 108, 109, 110, 111, 112, 113, 216};

TEST_F(MainWindow, StartsWithZerosNoBasisAndEmptyResults) {
    EXPECT_EQ(window->windowTitle(), "Tervalo");
    for (int index : kEntryCells)
        EXPECT_EQ(Cell(index), "0") << index;
    EXPECT_EQ(window->cboProx->currentIndex(), -1);
    EXPECT_EQ(window->cboUlt->currentIndex(), -1);
    EXPECT_EQ(window->cboFuel->currentText(), "Coal");
    EXPECT_EQ(Label(106), "   0.0000");
    EXPECT_EQ(Label(114), "   0.0000");
    for (int c = 2; c <= 5; ++c)
        for (int r : {2, 6, 8, 14})
            EXPECT_EQ(Label(100 * c + r), "") << 100 * c + r;
    for (int index : {316, 416, 217, 317, 417})
        EXPECT_EQ(Label(index), "") << "no calculation has written it";
    EXPECT_FALSE(window->cboProx->isEditable());
    EXPECT_EQ(window->cmdCancel->isVisibleTo(window.get()), false);
}

// The grid's layout is fixed: the window can be neither shrunk over it nor grown around it, and
// it ends one margin (240 twips) below the lowest row.
TEST_F(MainWindow, WindowSizeIsTheGrids) {
    const QSize designed = window->size();
    EXPECT_EQ(designed.width(), 8600 * window->logicalDpiX() / 1440);
    for (const QSize& tried : {QSize(200, 150), QSize(2000, 1500)}) {
        window->resize(tried);
        Process();
        EXPECT_EQ(window->size(), designed);
    }
    const QLabel* lowest = window->lblCoal.at(417);
    const int bottom = lowest->mapTo(window.get(), QPoint(0, lowest->height())).y();
    EXPECT_NEAR(window->height() - bottom, 240 * window->logicalDpiY() / 1440, 2);
}

TEST_F(MainWindow, LeavingACellStoresItAndRefreshesTheGrid) {
    Type(102, "0.48");
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.0) << "stored only when the cell is left";
    Leave();
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.48);
    EXPECT_EQ(Cell(102), "   0.4800");
    EXPECT_EQ(Label(106), "   0.4800");

    // A click into another cell leaves the cell as well; minus five hundredths keeps its sign.
    Type(216, "-0.05");
    ClickInto(window->txtCoal.at(103));
    EXPECT_EQ(CoalLHV(1, 0), -0.05);
    EXPECT_EQ(Cell(216), "") << "rounds to no digit at all, and that is not told";
    Type(110, "-0.05");
    ClickInto(window->txtCoal.at(111));
    EXPECT_EQ(Cell(110), "  -0.0500");
}

TEST_F(MainWindow, EmptiedCellIsToldAndKeepsItsValue) {
    Type(104, "0.1");
    Leave();
    ClickInto(window->txtCoal.at(104));
    window->txtCoal.at(104)->selectAll();
    QTest::keyClick(window->txtCoal.at(104), Qt::Key_Delete);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{}) << "told when the cell is left";
    Leave();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Value of Moisture is non-numeric"});
    EXPECT_EQ(ProxAnalysis(3, 0, 0), 0.1);
    EXPECT_EQ(Cell(104), "   0.1000");
}

TEST_F(MainWindow, RefusedTextIsToldAndNotStored) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"0,5", "Use decimal point, not decimal comma in Carbon.  Do not use thousand separators"},
        {"x", "Value of Carbon is non-numeric"},
    };
    for (const Case& c : cases) {
        Type(108, QString::fromUtf8(c.typed));
        const std::vector<std::string> messages = TakeMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), c.message) << c.typed;
        EXPECT_EQ(Cell(108), c.typed) << "the text stays in the cell";
        Leave();
        EXPECT_EQ(UltAnalysis(1, 0, 0), 0.0) << c.typed;
        EXPECT_EQ(Cell(108), "0") << c.typed;
    }
}

TEST_F(MainWindow, DecimalCommaLocaleShowsAndReadsCommas) {
    window.reset();
    platform.decimal = ",";
    platform.thousand = ".";
    window = std::make_unique<frmCoal>(&sink);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Type(102, "0.5");
    // "0." may still become a number (the point is the thousand separator); "0.5" reads as 05
    // but is told.
    const std::vector<std::string> expected{"Use decimal comma, not decimal point in Fixed Carbon"};
    EXPECT_EQ(TakeMessages(), expected);
    Type(102, "0,5");
    Leave();
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.5);
    EXPECT_EQ(Cell(102), "   0,5000");
}

// A message box, another window or a menu taking the focus is not leaving the cell: the half-typed
// text must neither be stored nor overwritten by a refresh.
TEST_F(MainWindow, FocusTakenByAnotherWindowOrMenuIsNotLeaving) {
    QWidget box;
    sink.whileShown = [&box] {
        box.show();
        box.activateWindow();
        (void)QTest::qWaitForWindowActive(&box);
        box.hide();
    };
    Type(102, "0.3-");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Value of Fixed Carbon is non-numeric"});
    sink.whileShown = nullptr;
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(Cell(102), "0.3-");
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.0);

    // The menu bar opened with its access key and closed again.
    QLineEdit* cell = window->txtCoal.at(102);
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    Process();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                    Qt::Key_Escape);
    Process();
    EXPECT_EQ(Cell(102), "0.3");
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.0);

    Leave();
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.3);
}

TEST_F(MainWindow, CalculateShowsConvertedColumnsAndHeatingValues) {
    TypeExample();
    Type(216, "25000");
    Leave();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);
    // AR given: the AR column shows the entered values, the MF column the ultimate analysis.
    EXPECT_EQ(Label(502), "   0.4800");
    EXPECT_EQ(Label(408), "   0.7200");
    EXPECT_EQ(Label(206), "   1.0000");
    EXPECT_EQ(Label(414), "   1.0000");
    EXPECT_EQ(Cell(216), "25000");
    // Heating values in seven-character fields; percentages of correlation 2 in eight.
    for (int index : {316, 416})
        EXPECT_EQ(Label(index).size(), 7) << index;
    EXPECT_EQ(Label(417), " 100.000");
    const double expected = 25000 / CoalLHV(3, 0) * 100;
    EXPECT_NEAR(Label(217).trimmed().toDouble(), expected, 0.0005);
    EXPECT_EQ(Label(217).size(), 8);
}

TEST_F(MainWindow, UltimateEntryAlsoGoesIntoItsBasisColumn) {
    TypeExample();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);
    Type(108, "0.7");
    Leave();
    EXPECT_EQ(UltAnalysis(1, 0, 0), 0.7);
    EXPECT_EQ(UltAnalysis(1, BasisMF, 0), 0.7);
    Type(102, "0.5");
    Leave();
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.5);
    EXPECT_EQ(ProxAnalysis(1, BasisAR, 0), 0.48) << "a proximate entry goes into the given column";
}

TEST_F(MainWindow, PercentagesStayInTheCarbonCellAndSumIsRefused) {
    TypeExample();
    Type(108, "70");
    Leave();
    EXPECT_EQ(UltAnalysis(1, 0, 0), 70.0);
    window->mnuCalculate->trigger();
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Ultimate analysis: sum of massfractions = ", 0), 0u)
        << messages[0];
    EXPECT_FALSE(ResultsValid);
}

TEST_F(MainWindow, ResetEmptiesTheGridSelectsARAndKeepsResultsValid) {
    TypeExample();
    Type(216, "25000");
    Leave();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);

    window->mnuReset->trigger();
    EXPECT_EQ(window->cboProx->currentText(), "AR");
    EXPECT_EQ(window->cboUlt->currentText(), "AR");
    for (int index : kEntryCells)
        EXPECT_EQ(Cell(index), "") << index;
    for (int index : {106, 114, 202, 506, 408, 514, 316, 416, 217, 317, 417})
        EXPECT_EQ(Label(index), "") << index;
    EXPECT_TRUE(ResultsValid);
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.0);
    EXPECT_EQ(UltAnalysis(1, BasisMF, 0), 0.0);
    EXPECT_EQ(CoalLHV(1, 0), 0.0);
    EXPECT_EQ(ProxBasis, BasisAR) << "the bases keep what was chosen before the reset";
    EXPECT_EQ(UltBasis, BasisMF);
}

// Exit, the window's frame and the window manager's keys all ask once; only Yes closes.
TEST_F(MainWindow, EveryWayOfClosingAsks) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File > Exit", [this] { window->mnuFileItem.at(7)->trigger(); }},
        {"frame or Alt+F4", [this] { window->windowHandle()->close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        window->show();
        Type(102, "0.48");
        Leave();
        sink.answer = false;
        close();
        std::vector<RecordingUserInterface::Shown> shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Are you sure?");
        EXPECT_EQ(shown[0].title, "Tervalo");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Cell(102), "   0.4800");

        sink.answer = true;
        close();
        shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Are you sure?");
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MainWindow, PrintAndHelpAreNotYetImplemented) {
    for (QAction* action : {window->mnuFileItem.at(5), window->mnuHelp}) {
        action->trigger();
        const auto shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Not yet implemented");
        EXPECT_EQ(shown[0].title, "Tervalo");
    }
    EXPECT_EQ(Cell(102), "0");
}

TEST_F(MainWindow, MenusCarryTheirAccessKeys) {
    QStringList captions;
    for (QAction* action : window->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&File", "&Reset", "&Calculate", "&Data", "&Help"}));
    QStringList items;
    for (QAction* action : window->mnuFile->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"&Open", "&Save", "&Export", "-", "&Print", "-", "E&xit"}));
}

TEST_F(MainWindow, EscapeNeverHidesTheWindow) {
    ClickInto(window->txtCoal.at(102));
    QTest::keyClick(window->txtCoal.at(102), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    Process();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindow, FuelTypeListSetsTheFeedsType) {
    Choose(window->cboFuel, "Oil");
    EXPECT_EQ(FeedType(0), "Oil");
    Choose(window->cboFuel, "Coal");
    EXPECT_EQ(FeedType(0), "Coal");
}

TEST_F(MainWindow, ChoosingABasisIsStoredWhenTheListIsLeft) {
    Choose(window->cboProx, "MF");
    EXPECT_EQ(ProxBasis, 0);
    ClickInto(window->txtCoal.at(102));
    EXPECT_EQ(ProxBasis, BasisMF);
    EXPECT_EQ(window->cboProx->currentText(), "MF") << "the refresh shows the stored basis";
}

} // namespace
} // namespace tervalo::testing
