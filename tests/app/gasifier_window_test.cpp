#include "tests/support/gui_fixture.h"

#include "app/dialogs/gasifier_window.h"
#include "core/state.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace tervalo::testing {
namespace {

class GasifierWindowTest : public GuiTest {
protected:
    // Calculates the example fuel in the main window and opens Data > Gasifier estimate.
    GasifierWindow* Open(bool calculateFuel = true) {
        if (calculateFuel) {
            TypeExample();
            window->calculateAction->trigger();
        }
        auto* action = window->gasifierAction;
        EXPECT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QStringLiteral("&Gasifier estimate…"));
        action->trigger();
        Process();
        return window->findChild<GasifierWindow*>();
    }
    static QString Value(GasifierWindow* g, const QString& label, int column = 1) {
        for (int row = 0; row < g->table->rowCount(); ++row)
            if (g->table->item(row, 0)->text() == label)
                return g->table->item(row, column) ? g->table->item(row, column)->text() : "";
        return QStringLiteral("missing");
    }
};

TEST_F(GasifierWindowTest, CalculateShowsTheEngineResultTheChartsAndCopies) {
    GasifierWindow* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->copy->isEnabled());
    g->oxygen->setValue(0.8);
    g->steam->setValue(0.2);
    g->pressure->setValue(30);
    g->heatLoss->setValue(1);
    QTest::mouseClick(g->calculate, Qt::LeftButton);
    Process();

    const GasifierResult expected = EstimateGasifier(g->Input(), CurFeedNr);
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(Value(g, "Temperature [K]"), QString::number(expected.temperature, 'f', 1));
    EXPECT_EQ(Value(g, "CO", 3), QString::number(100 * expected.dry[GasCO], 'f', 2));
    EXPECT_EQ(Value(g, "H2O", 2), QString::number(100 * expected.wet[GasH2O], 'f', 2));
    EXPECT_EQ(Value(g, "H2O", 3), "") << "water has no dry fraction";
    EXPECT_EQ(Value(g, "Cold gas efficiency [%]"),
              QString::number(100 * expected.coldGasEfficiency, 'f', 2));

    // The charts come from the desktop module.
    auto* composition = qobject_cast<QChartView*>(g->composition);
    auto* sweep = qobject_cast<QChartView*>(g->sweep);
    ASSERT_NE(composition, nullptr);
    ASSERT_NE(sweep, nullptr);
    auto* bars = qobject_cast<QBarSeries*>(composition->chart()->series().at(0));
    ASSERT_NE(bars, nullptr);
    const QBarSet* set = bars->barSets().at(0);
    const auto* categories =
        qobject_cast<QBarCategoryAxis*>(composition->chart()->axes(Qt::Horizontal).at(0));
    ASSERT_NE(categories, nullptr);
    const GasSpecies dry[] = {GasCO, GasCO2, GasH2, GasCH4, GasN2, GasH2S};
    ASSERT_EQ(set->count(), 6);
    ASSERT_EQ(categories->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(categories->at(i), kGasNames[dry[i]]);
        EXPECT_DOUBLE_EQ(set->at(i), 100 * expected.dry[dry[i]]) << kGasNames[dry[i]];
    }

    const QList<QAbstractSeries*> curves = sweep->chart()->series();
    ASSERT_EQ(curves.size(), 5); // CO, H2, CO2, CH4 and the cold gas efficiency
    const auto points =
        OxygenRatioSweep(g->Input(), GasifierWindow::kSweepFrom, GasifierWindow::kSweepTo,
                         GasifierWindow::kSweepPoints, CurFeedNr);
    const auto shown = std::count_if(points.begin(), points.end(),
                                     [](const SweepPoint& p) { return p.result.ok(); });
    EXPECT_GT(shown, 20);
    for (QAbstractSeries* curve : curves)
        EXPECT_EQ(static_cast<QLineSeries*>(curve)->count(), shown) << curve->name().toStdString();
    // The curves carry the engine's values: CO at the first point shown, the efficiency at the
    // last.
    const auto ok = [](const SweepPoint& p) { return p.result.ok(); };
    const SweepPoint& first = *std::find_if(points.begin(), points.end(), ok);
    const SweepPoint& last = *std::find_if(points.rbegin(), points.rend(), ok);
    const auto* co = static_cast<QLineSeries*>(curves.front());
    const auto* efficiency = static_cast<QLineSeries*>(curves.back());
    EXPECT_EQ(co->name(), "CO dry mol-%");
    EXPECT_DOUBLE_EQ(co->at(0).x(), first.oxygenRatio);
    EXPECT_DOUBLE_EQ(co->at(0).y(), 100 * first.result.dry[GasCO]);
    EXPECT_DOUBLE_EQ(efficiency->at(efficiency->count() - 1).x(), last.oxygenRatio);
    EXPECT_DOUBLE_EQ(efficiency->at(efficiency->count() - 1).y(),
                     100 * last.result.coldGasEfficiency);

    ASSERT_TRUE(g->copy->isEnabled());
    QTest::mouseClick(g->copy, Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, g->TableText());
    EXPECT_TRUE(copied.startsWith("\tkmol/kg\twet mol-%\tdry mol-%\n")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\nCO\t" + Value(g, "CO") + "\t" + Value(g, "CO", 2) + "\t" +
                                Value(g, "CO", 3) + "\n"));
}

TEST_F(GasifierWindowTest, GivenTemperatureRefusalAndWarningsShowBelowTheTable) {
    GasifierWindow* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->temperature->isEnabled());
    g->givenTemperature->setChecked(true);
    EXPECT_TRUE(g->temperature->isEnabled());
    EXPECT_FALSE(g->heatLoss->isEnabled());
    g->temperature->setValue(2100);
    g->calculate->click();
    EXPECT_EQ(Value(g, "Temperature [K]"), "2100.0");
    EXPECT_TRUE(g->notes->text().startsWith("The temperature 2100.0 K lies outside"))
        << g->notes->text().toStdString();

    g->oxygen->setValue(0);
    g->steam->setValue(0);
    g->calculate->click();
    EXPECT_EQ(g->table->rowCount(), 0);
    EXPECT_FALSE(g->copy->isEnabled());
    EXPECT_EQ(g->notes->text().toStdString(), kNotEnoughOxygen);
}

TEST_F(GasifierWindowTest, AFuelNotCalculatedIsToldAndNothingShown) {
    GasifierWindow* g = Open(false);
    ASSERT_NE(g, nullptr);
    g->calculate->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNoFuel});
    EXPECT_EQ(g->table->rowCount(), 0);
    Open(false);
    EXPECT_EQ(window->findChildren<GasifierWindow*>().size(), 1) << "opened again, not twice";
}

} // namespace
} // namespace tervalo::testing
