/*
 * Drives the main window through its cells, lists, menus and ways of closing, and checks both what
 * it shows and what reaches the shared state (ProxAnalysis, UltAnalysis, CoalLHV, the bases,
 * ResultsValid). A typed text gets into that state when its cell is left, by Leave or by a click
 * into another cell. The Calculate action then works on the stored values and fills the converted
 * columns, or sends a message and leaves ResultsValid false. Messages and questions go to the
 * fixture's sink, and the tests fetch them with TakeMessages and TakeShown.
 */
#include "tests/app/gui_fixture.h"

#include "app/desktop_features.h"
#include "app/grid_cells.h"
#include "app/laboratory_results_view.h"
#include "app/results_panel.h"
#include "core/number_text.h"
#include "core/state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <functional>
#include <utility>

namespace tervalo::testing {
namespace {

using MainWindow = GuiTest;

constexpr std::array<int, 11> kEntryCells = EntryCells();

TEST_F(MainWindow, StartsWithZerosNoBasisAndEmptyResults) {
    EXPECT_EQ(window->windowTitle(), "Tervalo");
    for (int index : kEntryCells)
        EXPECT_EQ(Cell(index), "0") << index;
    // Qt gives -1 as the index of a list with no current item. The stored basis is not -1 then:
    // ChoosingABasisIsStoredWhenTheListIsLeft finds 0 in ProxBasis.
    EXPECT_EQ(window->cboProx->currentIndex(), -1);
    EXPECT_EQ(window->cboUlt->currentIndex(), -1);
    EXPECT_EQ(window->cboFuel->currentText(), "Coal");
    EXPECT_EQ(Label(CellIndex(kGivenColumn, kProxTotalRow)), "   0.0000");
    EXPECT_EQ(Label(CellIndex(kGivenColumn, kUltTotalRow)), "   0.0000");
    // One row and the total of each analysis stand for the whole block, in every converted column
    // from MAF to AR.
    for (int b = ColMAF; b <= ColAR; ++b)
        for (int r : {ProxRow(ProxFixedCarbon), kProxTotalRow, UltRow(UltCarbon), kUltTotalRow})
            EXPECT_EQ(Label(CellIndex(AnalysisColumn(b), r)), "")
                << CellIndex(AnalysisColumn(b), r);
    for (int k = LhvCorrelation1; k <= LhvCorrelation2; ++k)
        EXPECT_EQ(Label(CellIndex(LhvColumn(k), kLhvRow)), "") << "no calculation has written it";
    for (int k = LhvEntered; k <= LhvCorrelation2; ++k)
        EXPECT_EQ(Label(CellIndex(LhvColumn(k), kLhvPercentRow)), "");
    EXPECT_FALSE(window->cboProx->isEditable());
    // Asks whether the button would show whenever its window does, so the result does not depend
    // on the window being on the screen.
    EXPECT_EQ(window->cmdCancel->isVisibleTo(window.get()), false);
}

// The grid's layout is fixed: the window can be neither shrunk over it nor grown around it, and
// it ends with the status bar one margin (240 twips) below the lowest row: the grid's, and from
// the first results on the results panel's.
TEST_F(MainWindow, WindowSizeIsTheGrids) {
    // Maps the widget's lower edge into window coordinates and returns what is left above the
    // status bar: a window 600 high with a bar of 20 and a lower edge at 564 gives 16.
    const auto marginBelow = [this](const QWidget* lowest) {
        const int bottom = lowest->mapTo(window.get(), QPoint(0, lowest->height())).y();
        return window->height() - window->statusBar()->height() - bottom;
    };
    // A twip is 1/1440 inch, so 240 twips are 16 pixels at 96 dpi. Multiplying before the integer
    // division matters: 240 / 1440 alone would give 0.
    const int margin = 240 * window->logicalDpiY() / 1440;
    // Takes the size at the moment of the call as the right one and tries one smaller and one
    // larger. It has to be called again once the results panel has appeared, because the window
    // may have another size by then.
    const auto keepsItsSize = [this] {
        const QSize designed = window->size();
        for (const QSize& tried : {QSize(200, 150), QSize(2000, 1500)}) {
            window->resize(tried);
            Process();
            EXPECT_EQ(window->size(), designed);
        }
    };
    EXPECT_EQ(window->width(), 8600 * window->logicalDpiX() / 1440);
    keepsItsSize();
    // Two pixels of slack allow for twips being cut to whole pixels.
    EXPECT_NEAR(
        marginBelow(window->lblCoal.at(CellIndex(LhvColumn(LhvCorrelation2), kLhvPercentRow))),
        margin, 2);

    TypeExample();
    window->mnuCalculate->trigger();
    Process();
    // The panel is there from the first calculation on; the check stops the test before the
    // pointer is used below.
    ASSERT_NE(window->Features()->Panel(), nullptr);
    keepsItsSize();
    // The panel's lowest row is the laboratory view's notes.
    EXPECT_NEAR(marginBelow(window->Features()->Panel()->laboratory->lblNotes), margin, 2);
}

TEST_F(MainWindow, LeavingACellStoresItAndRefreshesTheGrid) {
    Type(ProxGivenCell(ProxFixedCarbon), "0.48");
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.0)
        << "stored only when the cell is left";
    Leave();
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.48);
    // The refresh rewrites the cell from the stored value, with four decimals in nine characters,
    // so 0.48 comes back with three leading spaces.
    EXPECT_EQ(Cell(ProxGivenCell(ProxFixedCarbon)), "   0.4800");
    EXPECT_EQ(Label(CellIndex(kGivenColumn, kProxTotalRow)), "   0.4800");

    // A click into another cell leaves the cell as well; minus five hundredths keeps its sign.
    Type(kLhvEntryCell, "-0.05");
    ClickInto(window->txtCoal.at(ProxGivenCell(ProxVolatileMatter)));
    EXPECT_EQ(CoalLHV(LhvEntered, 0), -0.05);
    EXPECT_EQ(Cell(kLhvEntryCell), "") << "rounds to no digit at all, and that is not told";
    // The same number in a cell with four decimals keeps its digits, so the empty text above comes
    // from the heating value's format without decimals and not from the sign.
    Type(UltGivenCell(UltHydrogen), "-0.05");
    ClickInto(window->txtCoal.at(UltGivenCell(UltNitrogen)));
    EXPECT_EQ(Cell(UltGivenCell(UltHydrogen)), "  -0.0500");
}

TEST_F(MainWindow, EmptiedCellIsToldAndKeepsItsValue) {
    // A value other than zero is stored first; otherwise keeping the old value could not be told
    // from falling back to zero.
    Type(ProxGivenCell(ProxMoisture), "0.1");
    Leave();
    ClickInto(window->txtCoal.at(ProxGivenCell(ProxMoisture)));
    // Selecting everything and deleting it empties the cell in one change, so no half-deleted text
    // is checked on the way.
    window->txtCoal.at(ProxGivenCell(ProxMoisture))->selectAll();
    QTest::keyClick(window->txtCoal.at(ProxGivenCell(ProxMoisture)), Qt::Key_Delete);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{}) << "told when the cell is left";
    Leave();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Value of Moisture is non-numeric"});
    EXPECT_EQ(ProxAnalysis(ProxMoisture, ColGiven, 0), 0.1);
    EXPECT_EQ(Cell(ProxGivenCell(ProxMoisture)), "   0.1000");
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
        Type(UltGivenCell(UltCarbon), QString::fromUtf8(c.typed));
        // Taken before Leave, so the message must have come while typing. The text is checked as
        // the keys arrive, so only the last message is compared and their number is left open.
        const std::vector<std::string> messages = TakeMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), c.message) << c.typed;
        EXPECT_EQ(Cell(UltGivenCell(UltCarbon)), c.typed) << "the text stays in the cell";
        Leave();
        EXPECT_EQ(UltAnalysis(UltCarbon, ColGiven, 0), 0.0) << c.typed;
        // The cell goes back to the "0" it showed before, not to a formatted "   0.0000". This
        // also gives the next case the same start.
        EXPECT_EQ(Cell(UltGivenCell(UltCarbon)), "0") << c.typed;
    }
}

TEST_F(MainWindow, DecimalCommaLocaleShowsAndReadsCommas) {
    // The old window goes before the separators change and the new one is built after, so no
    // window lives through a change of locale.
    window.reset();
    platform.decimal = ",";
    platform.thousand = ".";
    window = std::make_unique<frmCoal>(&sink);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Type(ProxGivenCell(ProxFixedCarbon), "0.5");
    // "0." may still become a number (the point is the thousand separator); "0.5" reads as 05
    // but is told.
    const std::vector<std::string> expected{"Use decimal comma, not decimal point in Fixed Carbon"};
    EXPECT_EQ(TakeMessages(), expected);
    // Type replaces the refused text still standing in the cell; if it added to it, the result
    // could not be 0.5.
    Type(ProxGivenCell(ProxFixedCarbon), "0,5");
    Leave();
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.5);
    EXPECT_EQ(Cell(ProxGivenCell(ProxFixedCarbon)), "   0,5000");
}

// A message box, another window or a menu taking the focus is not leaving the cell: the half-typed
// text must neither be stored nor overwritten by a refresh.
TEST_F(MainWindow, FocusTakenByAnotherWindowOrMenuIsNotLeaving) {
    QWidget box;
    // Runs while the message is up, so the other window takes the focus in the middle of the check
    // that typing set off.
    sink.whileShown = [&box] {
        box.show();
        box.activateWindow();
        (void)QTest::qWaitForWindowActive(&box);
        box.hide();
    };
    // "0.3" alone is a number; the minus after it makes a text that no further key can complete,
    // so the message, and with it the hook above, comes before the cell is left.
    Type(ProxGivenCell(ProxFixedCarbon), "0.3-");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Value of Fixed Carbon is non-numeric"});
    sink.whileShown = nullptr;
    // Hiding the box need not make the main window active again, and the focus and key steps below
    // depend on that.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(Cell(ProxGivenCell(ProxFixedCarbon)), "0.3-");
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.0);

    // The menu bar opened with its access key and closed again.
    QLineEdit* cell = window->txtCoal.at(ProxGivenCell(ProxFixedCarbon));
    cell->setFocus();
    // Removes the minus, which leaves a valid 0.3. Only with a valid text would a wrong store by
    // the menu show up in ProxAnalysis.
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    Process();
    // Qt returns null when no widget has the focus, as may happen around an open menu; the key
    // then goes to the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                    Qt::Key_Escape);
    Process();
    EXPECT_EQ(Cell(ProxGivenCell(ProxFixedCarbon)), "0.3");
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.0);

    // Leaving the cell properly does store the text, so the zeros above were not due to a cell
    // that had stopped working.
    Leave();
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.3);
}

TEST_F(MainWindow, CalculateShowsConvertedColumnsAndHeatingValues) {
    TypeExample();
    Type(kLhvEntryCell, "25000");
    Leave();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);
    // AR given: the AR column shows the entered values, the MF column the ultimate analysis.
    EXPECT_EQ(Label(CellIndex(AnalysisColumn(ColAR), ProxRow(ProxFixedCarbon))), "   0.4800");
    EXPECT_EQ(Label(CellIndex(AnalysisColumn(ColMF), UltRow(UltCarbon))), "   0.7200");
    EXPECT_EQ(Label(CellIndex(AnalysisColumn(ColMAF), kProxTotalRow)), "   1.0000");
    EXPECT_EQ(Label(CellIndex(AnalysisColumn(ColMF), kUltTotalRow)), "   1.0000");
    EXPECT_EQ(Cell(kLhvEntryCell), "25000");
    // Heating values in seven-character fields; percentages of correlation 2 in eight.
    for (int index : {CellIndex(LhvColumn(LhvCorrelation1), kLhvRow),
                      CellIndex(LhvColumn(LhvCorrelation2), kLhvRow)})
        EXPECT_EQ(Label(index).size(), 7) << index;
    // Correlation 2 is the reference for the percentages, so its own is 100. If it were 20000, the
    // entered 25000 would show as 125.000.
    EXPECT_EQ(Label(CellIndex(LhvColumn(LhvCorrelation2), kLhvPercentRow)), " 100.000");
    const double expected = 25000 / CoalLHV(LhvCorrelation2, 0) * 100;
    // The label has three decimals, so it may differ from the exact percentage by half of the last
    // one, 0.0005.
    EXPECT_NEAR(Label(CellIndex(LhvColumn(LhvEntered), kLhvPercentRow)).trimmed().toDouble(),
                expected, 0.0005);
    EXPECT_EQ(Label(CellIndex(LhvColumn(LhvEntered), kLhvPercentRow)).size(), 8);
}

TEST_F(MainWindow, UltimateEntryAlsoGoesIntoItsBasisColumn) {
    TypeExample();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);
    Type(UltGivenCell(UltCarbon), "0.7");
    Leave();
    EXPECT_EQ(UltAnalysis(UltCarbon, ColGiven, 0), 0.7);
    // The example's ultimate basis is MF, so the entry overwrites that column at once, without a
    // new calculation.
    EXPECT_EQ(UltAnalysis(UltCarbon, BasisMF, 0), 0.7);
    Type(ProxGivenCell(ProxFixedCarbon), "0.5");
    Leave();
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.5);
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, BasisAR, 0), 0.48)
        << "a proximate entry goes into the given column only";
}

TEST_F(MainWindow, PercentagesStayInTheCarbonCellAndSumIsRefused) {
    TypeExample();
    // Nothing divides the 70 by 100. The example's other fractions add up to 0.28 beside its
    // carbon of 0.72, so the sum becomes about 70.28 instead of 1.
    Type(UltGivenCell(UltCarbon), "70");
    Leave();
    EXPECT_EQ(UltAnalysis(UltCarbon, ColGiven, 0), 70.0);
    window->mnuCalculate->trigger();
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this compares the beginning
    // and leaves the printed sum open.
    EXPECT_EQ(messages[0].rfind("Ultimate analysis: sum of massfractions = ", 0), 0u)
        << messages[0];
    EXPECT_FALSE(ResultsValid);
}

// Two given values that each fit a 64-bit float can sum to more: the total is not finite and its
// cell stays empty (never "Inf"), and the calculation names it in its message.
TEST_F(MainWindow, TotalThatIsNotFiniteShowsAsAnEmptyCell) {
    TypeExample();
    // This is 10^308, below the largest double of about 1.8 * 10^308; two of them make 2 * 10^308,
    // which overflows to infinity.
    const QString huge = "1" + QString(308, u'0'); // a number after every key, unlike 1e308
    Type(UltGivenCell(UltCarbon), huge);
    Type(UltGivenCell(UltOxygen), huge);
    Leave();
    // Nine blanks, the width of a formatted total, unlike the truly empty text that a reset
    // leaves.
    EXPECT_EQ(Label(CellIndex(kGivenColumn, kUltTotalRow)), "         ");
    window->mnuCalculate->trigger();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "Ultimate analysis: sum of massfractions =  not finite <> 1.0"});
    EXPECT_FALSE(ResultsValid);
}

TEST_F(MainWindow, ResetEmptiesTheGridSelectsARAndKeepsResultsValid) {
    TypeExample();
    Type(kLhvEntryCell, "25000");
    Leave();
    window->mnuCalculate->trigger();
    ASSERT_TRUE(ResultsValid);

    window->mnuReset->trigger();
    EXPECT_EQ(window->cboProx->currentText(), "AR");
    EXPECT_EQ(window->cboUlt->currentText(), "AR");
    // Empty, unlike the "0" of a new window, although the stored values are zero again in both
    // cases.
    for (int index : kEntryCells)
        EXPECT_EQ(Cell(index), "") << index;
    for (int index : {CellIndex(kGivenColumn, kProxTotalRow), CellIndex(kGivenColumn, kUltTotalRow),
                      CellIndex(AnalysisColumn(ColMAF), ProxRow(ProxFixedCarbon)),
                      CellIndex(AnalysisColumn(ColAR), kProxTotalRow),
                      CellIndex(AnalysisColumn(ColMF), UltRow(UltCarbon)),
                      CellIndex(AnalysisColumn(ColAR), kUltTotalRow),
                      CellIndex(LhvColumn(LhvCorrelation1), kLhvRow),
                      CellIndex(LhvColumn(LhvCorrelation2), kLhvRow),
                      CellIndex(LhvColumn(LhvEntered), kLhvPercentRow),
                      CellIndex(LhvColumn(LhvCorrelation1), kLhvPercentRow),
                      CellIndex(LhvColumn(LhvCorrelation2), kLhvPercentRow)})
        EXPECT_EQ(Label(index), "") << index;
    // The flag therefore does not tell whether the grid shows any results.
    EXPECT_TRUE(ResultsValid);
    EXPECT_EQ(ProxAnalysis(ProxFixedCarbon, ColGiven, 0), 0.0);
    EXPECT_EQ(UltAnalysis(UltCarbon, BasisMF, 0), 0.0);
    EXPECT_EQ(CoalLHV(LhvEntered, 0), 0.0);
    // List and state differ after a reset: the ultimate list shows AR while UltBasis still holds
    // MF.
    EXPECT_EQ(ProxBasis, BasisAR) << "the bases keep what was chosen before the reset";
    EXPECT_EQ(UltBasis, BasisMF);
}

// Exit, the window's frame and the window manager's keys all ask once; only Yes closes. With
// nothing unsaved the question is "Are you sure?" (with unsaved changes: the Desktop tests).
TEST_F(MainWindow, EveryWayOfClosingAsks) {
    // The first way goes through the menu action, the second closes the native window, which
    // exists once the window has been shown. Both must end in the same question.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File > Exit", [this] { window->mnuFileItem.at(7)->trigger(); }},
        {"frame or Alt+F4", [this] { window->windowHandle()->close(); }},
    };
    const int cell = ProxGivenCell(ProxFixedCarbon);
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // The way before ended with Yes and a hidden window, so each one has to show it again.
        window->show();
        sink.answer = false;
        close();
        std::vector<RecordingUserInterface::Shown> shown = TakeShown();
        // Exactly one question: a close request passing through two handlers would ask twice.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Are you sure?");
        EXPECT_EQ(shown[0].title, "Tervalo");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Cell(cell), "0");

        sink.answer = true;
        close();
        shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Are you sure?");
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MainWindow, MenusCarryTheirAccessKeys) {
    QStringList captions;
    for (QAction* action : window->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&File", "&Edit", "&Reset", "&Calculate", "&Data", "&Help"}));
    QStringList items;
    // Separators carry no caption, so a dash stands for them and their places are compared too.
    for (QAction* action : window->mnuFile->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"&Open", "Recent &files", "&Save", "&Export", "-", "&Print",
                                  "Export P&DF...", "-", "E&xit"}));
}

TEST_F(MainWindow, EscapeNeverHidesTheWindow) {
    ClickInto(window->txtCoal.at(ProxGivenCell(ProxFixedCarbon)));
    // The key is sent to a cell and then to the window itself, since either could act on it.
    QTest::keyClick(window->txtCoal.at(ProxGivenCell(ProxFixedCarbon)), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    Process();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindow, FuelTypeListSetsTheFeedsType) {
    // Oil comes first because Coal is already the choice at the start. The type is stored as soon
    // as it is chosen, while the basis lists wait until they are left.
    Choose(window->cboFuel, "Oil");
    EXPECT_EQ(FeedType(0), "Oil");
    Choose(window->cboFuel, "Coal");
    EXPECT_EQ(FeedType(0), "Coal");
}

TEST_F(MainWindow, ChoosingABasisIsStoredWhenTheListIsLeft) {
    Choose(window->cboProx, "MF");
    // Still the value from before any choice, which shows that choosing alone stores nothing.
    EXPECT_EQ(ProxBasis, 0);
    ClickInto(window->txtCoal.at(ProxGivenCell(ProxFixedCarbon)));
    EXPECT_EQ(ProxBasis, BasisMF);
    EXPECT_EQ(window->cboProx->currentText(), "MF") << "the refresh shows the stored basis";
}

} // namespace
} // namespace tervalo::testing

namespace tervalo::testing {
namespace {

// A converted value too wide for its cell is shown whole: the cell grows to the left over its
// neighbour, and takes its place back when the value fits again.
TEST_F(MainWindow, AValueWiderThanItsCellWidensTheCell) {
    TypeExample();
    auto* cell = qobject_cast<QLabel*>(window->lblCoal[CellIndex(kGivenColumn, kUltTotalRow)]);
    ASSERT_NE(cell, nullptr);
    static_cast<void>(window->grab()); // paints the cells in their places
    const QRect home = cell->geometry();
    // With the example's other 0.28 the total is about 123456789012.78, which takes 17 characters
    // with four decimals instead of the usual nine.
    Type(UltGivenCell(UltCarbon), "123456789012.5");
    Leave();
    EXPECT_EQ(cell->text().toStdString(),
              FormatRight(UltAnalysis(UltTotal, ColGiven, 0), "##0.0000")); // whole, not cut
    EXPECT_GT(cell->text().size(), 9);
    // The cell takes its new place when it is painted, so the window is painted before the
    // geometry is read.
    static_cast<void>(window->grab());
    Process();
    EXPECT_GE(cell->width(), cell->fontMetrics().horizontalAdvance(cell->text()));
    // The right edge must not move, so all the extra width goes to the left and the decimals stay
    // in line with the column.
    EXPECT_EQ(cell->geometry().right(), home.right());
    Type(UltGivenCell(UltCarbon), "0.72");
    Leave();
    static_cast<void>(window->grab());
    Process();
    // Exactly the old rectangle: the total is 1.0000 again, and nothing of the widening may
    // remain.
    EXPECT_EQ(cell->geometry(), home);
}

} // namespace
} // namespace tervalo::testing
