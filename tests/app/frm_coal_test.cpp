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
    EXPECT_EQ(Label(316), "       ");
    EXPECT_EQ(Label(416), "       ");
    EXPECT_EQ(Label(217), "");
    EXPECT_FALSE(window->cboProx->isEditable());
    // 8600 x 8900 twips in logical pixels (the grid, the results panel and the status bar).
    EXPECT_EQ(window->width(), 8600 * window->logicalDpiX() / 1440);
    EXPECT_EQ(window->height(), 8900 * window->logicalDpiY() / 1440);
    EXPECT_EQ(window->cmdCancel->isVisibleTo(window.get()), false);
}

TEST_F(MainWindow, LeavingACellStoresItAndRefreshesTheGrid) {
    Type(102, "0.48");
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.0) << "stored only when the cell is left";
    Leave();
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.48);
    EXPECT_EQ(Cell(102), "   0.4800");
    EXPECT_EQ(Label(106), "   0.4800");

    // A click into another cell leaves the cell as well; minus five hundredths keeps its sign.
    // Every change is checked, so the lone minus sign typed first is told.
    const std::vector<std::string> loneMinus{"Value of Coal is non-numeric"};
    Type(216, "-0.05");
    EXPECT_EQ(TakeMessages(), loneMinus);
    ClickInto(window->txtCoal.at(103));
    EXPECT_EQ(CoalLHV(1, 0), -0.05);
    EXPECT_EQ(Cell(216), "") << "rounds to no digit at all, and that is not told";
    Type(110, "-0.05");
    EXPECT_EQ(TakeMessages(), loneMinus);
    ClickInto(window->txtCoal.at(111));
    EXPECT_EQ(Cell(110), "  -0.0500");
}

TEST_F(MainWindow, EmptiedCellIsToldAndKeepsItsValue) {
    Type(104, "0.1");
    Leave();
    ClickInto(window->txtCoal.at(104));
    window->txtCoal.at(104)->selectAll();
    QTest::keyClick(window->txtCoal.at(104), Qt::Key_Delete);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Value of Coal is non-numeric"});
    Leave();
    EXPECT_EQ(ProxAnalysis(3, 0, 0), 0.1);
    EXPECT_EQ(Cell(104), "   0.1000");
}

TEST_F(MainWindow, RefusedTextIsToldAndNotStored) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"0,5", "Use decimal point, not decimal comma in Coal.  Do not use thousand separators"},
        {"x", "Value of Coal is non-numeric"},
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
    // "0." is no number under a decimal comma; "0.5" reads as 05 but is told.
    const std::vector<std::string> expected{"Value of Coal is non-numeric",
                                            "Use decimal comma, not decimal point in Coal"};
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
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Value of Coal is non-numeric"});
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

TEST_F(MainWindow, UltimateEntryAlsoShowsInItsBasisColumn) {
    TypeExample();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);
    const QString mafFixedCarbon = Label(202);

    Type(108, "0.7");
    Leave();
    EXPECT_EQ(UltAnalysis(1, 0, 0), 0.7);
    EXPECT_EQ(UltAnalysis(1, BasisMF, 0), 0.7);
    EXPECT_EQ(Label(408), "   0.7000") << "MF carbon before any new calculation";

    Type(102, "0.5");
    Leave();
    EXPECT_EQ(ProxAnalysis(1, 0, 0), 0.5);
    EXPECT_EQ(Label(202), mafFixedCarbon) << "a proximate entry changes the given column only";
    EXPECT_EQ(Label(502), "   0.4800");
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

TEST_F(MainWindow, ExitAsksAndOnlyYesCloses) {
    // Nothing unsaved: the question is "Are you sure?" (unsaved changes: DesktopFeatures tests).
    window->mnuFileItem.at(7)->trigger();
    EXPECT_EQ(TakeShown().front().text, "Are you sure?");
    EXPECT_TRUE(window->isVisible());

    sink.answer = true;
    window->mnuFileItem.at(7)->trigger();
    const auto shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Tervalo");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, MenusCarryTheirAccessKeys) {
    QStringList captions;
    for (QAction* action : window->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&File", "&Edit", "&Reset", "&Calculate", "&Data", "&Help"}));
    QStringList items;
    for (QAction* action : window->mnuFile->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"&Open", "Recent &files", "&Save", "&Export", "-", "&Print",
                                  "Export P&DF...", "-", "E&xit"}));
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
