#include "app/dialogs/gasifier_window.h"

#include "app/main_window/desktop_loader.h"
#include "core/error.h"
#include "core/state.h"
#include "core/user_interface.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tervalo {

namespace {

QDoubleSpinBox* SpinBox(double low, double high, double value, int decimals, double step) {
    auto* box = new QDoubleSpinBox;
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

// The dry gas the charts show (water is left out of the dry basis).
constexpr GasSpecies kDrySpecies[] = {GasCO, GasCO2, GasH2, GasCH4, GasN2, GasH2S};

QString Number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

} // namespace

GasifierWindow::GasifierWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Gasifier estimate"));
    setObjectName(QStringLiteral("frmGasifier"));

    oxygen = SpinBox(0, 10, 0.8, 3, 0.05);
    air = SpinBox(0, 20, 0, 3, 0.1);
    steam = SpinBox(0, 10, 0.2, 3, 0.05);
    pressure = SpinBox(0.01, 200, 30, 3, 1);
    carbonConversion = SpinBox(0.01, 1, 1, 3, 0.01);
    adiabatic = new QRadioButton(QStringLiteral("&Adiabatic, heat loss [%]"));
    heatLoss = SpinBox(0, 50, 0, 2, 0.5);
    givenTemperature = new QRadioButton(QStringLiteral("&Temperature [K]"));
    temperature = SpinBox(300, 3500, 1500, 1, 50);
    adiabatic->setChecked(true);
    temperature->setEnabled(false);
    connect(adiabatic, &QRadioButton::toggled, this, [this](bool on) {
        heatLoss->setEnabled(on);
        temperature->setEnabled(!on);
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Oxygen [kg/kg fuel]"), oxygen);
    form->addRow(QStringLiteral("A&ir [kg/kg fuel]"), air);
    form->addRow(QStringLiteral("&Steam [kg/kg fuel]"), steam);
    form->addRow(QStringLiteral("&Pressure [bar]"), pressure);
    form->addRow(QStringLiteral("Carbon co&nversion"), carbonConversion);
    form->addRow(adiabatic, heatLoss);
    form->addRow(givenTemperature, temperature);

    calculate = new QPushButton(QStringLiteral("&Calculate"));
    copy = new QPushButton(QStringLiteral("C&opy"));
    copy->setEnabled(false);
    connect(calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(copy);
    buttons->addStretch();

    table = new QTableWidget(0, 4);
    table->setHorizontalHeaderLabels({QStringLiteral(""), QStringLiteral("kmol/kg"),
                                      QStringLiteral("wet mol-%"), QStringLiteral("dry mol-%")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setMinimumWidth(440);
    notes = new QLabel;
    notes->setWordWrap(true);

    CreateCharts();

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(buttons);
    left->addWidget(table, 1);
    left->addWidget(notes);
    auto* right = new QVBoxLayout;
    right->addWidget(composition, 1);
    right->addWidget(sweep, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    resize(1120, 680);
}

void GasifierWindow::CreateCharts() {
    std::string error;
    charts_ = DesktopModule(error);
    if (charts_) {
        composition = charts_->createChart(this);
        sweep = charts_->createChart(this);
    } else { // the table still works; the charts' place says why they are missing
        auto* reason = new QLabel(QStringLiteral("No charts: ") + QString::fromStdString(error));
        reason->setWordWrap(true);
        composition = reason;
        sweep = new QWidget;
    }
    composition->setMinimumSize(320, 240);
    sweep->setMinimumSize(420, 240);
}

GasifierInput GasifierWindow::Input() const {
    GasifierInput input;
    input.oxygen = oxygen->value();
    input.air = air->value();
    input.steam = steam->value();
    input.pressure = pressure->value();
    input.carbonConversion = carbonConversion->value();
    if (givenTemperature->isChecked())
        input.temperature = temperature->value();
    else
        input.heatLoss = heatLoss->value();
    return input;
}

void GasifierWindow::Calculate() {
    const GasifierInput input = Input();
    GasifierResult result;
    std::vector<SweepPoint> points;
    try {
        result = EstimateGasifier(input, CurFeedNr);
        points = OxygenRatioSweep(input, kSweepFrom, kSweepTo, kSweepPoints, CurFeedNr);
    } catch (const CoreError& error) {
        MsgBox(error.what());
        return;
    }
    ShowResult(result);
    ShowComposition(result);
    ShowSweep(points);
}

void GasifierWindow::ShowResult(const GasifierResult& r) {
    table->setRowCount(0);
    copy->setEnabled(r.ok());
    if (!r.ok()) {
        notes->setText(QString::fromStdString(r.refusal));
        return;
    }
    const auto addRow = [this](const QString& label, const QStringList& values) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(label));
        for (int c = 0; c < values.size(); ++c) {
            auto* item = new QTableWidgetItem(values[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, c + 1, item);
        }
    };
    addRow(QStringLiteral("Temperature [K]"), {Number(r.temperature, 1)});
    addRow(QStringLiteral("Pressure [bar]"), {Number(r.pressure, 3)});
    for (int i = 0; i < kGasSpeciesCount; ++i)
        addRow(QString::fromUtf8(kGasNames[i]),
               {Number(r.moles[i], 5), Number(100 * r.wet[i], 2),
                i == GasH2O ? QString() : Number(100 * r.dry[i], 2)});
    addRow(QStringLiteral("Char [kmol C/kg]"), {Number(r.charCarbon, 5)});
    addRow(QStringLiteral("Dry gas yield [Nm3/kg]"), {Number(r.gasYield, 4)});
    addRow(QStringLiteral("Dry syngas LHV [kJ/Nm3]"), {Number(r.syngasLhv, 0)});
    addRow(QStringLiteral("Cold gas efficiency [%]"), {Number(100 * r.coldGasEfficiency, 2)});
    addRow(QStringLiteral("Duty [kJ/kg]"), {Number(r.duty, 1)});
    addRow(QStringLiteral("Graphite activity"), {Number(r.carbonActivity, 4)});
    QStringList warnings;
    for (const std::string& warning : r.warnings)
        warnings << QString::fromStdString(warning);
    notes->setText(warnings.join(QLatin1Char('\n')));
}

void GasifierWindow::ShowComposition(const GasifierResult& r) {
    if (!charts_)
        return;
    desktop::BarChartInput bars;
    bars.title = QStringLiteral("Dry syngas [mol-%]");
    for (GasSpecies species : kDrySpecies) {
        bars.categories.push_back(QString::fromUtf8(kGasNames[species]));
        bars.values.push_back(r.ok() ? 100 * r.dry[species] : 0.0);
    }
    charts_->showBars(composition, bars);
}

void GasifierWindow::ShowSweep(const std::vector<SweepPoint>& points) {
    if (!charts_)
        return;
    desktop::LineChartInput lines;
    lines.title = QStringLiteral("Against the oxygen ratio (refused points left out)");
    lines.xTitle = QStringLiteral("O2 fed / O2 for complete burning");
    lines.xFrom = kSweepFrom;
    lines.xTo = kSweepTo;
    const auto addCurve = [&](const QString& name, auto percentOf) {
        desktop::PlotCurve curve{name, {}, {}};
        for (const SweepPoint& p : points)
            if (p.result.ok()) {
                curve.x.push_back(p.oxygenRatio);
                curve.y.push_back(percentOf(p.result));
            }
        lines.curves.push_back(std::move(curve));
    };
    for (GasSpecies species : {GasCO, GasH2, GasCO2, GasCH4})
        addCurve(QString::fromUtf8(kGasNames[species]) + QStringLiteral(" dry mol-%"),
                 [species](const GasifierResult& r) { return 100 * r.dry[species]; });
    addCurve(QStringLiteral("Cold gas eff. %"),
             [](const GasifierResult& r) { return 100 * r.coldGasEfficiency; });
    charts_->showLines(sweep, lines);
}

QString GasifierWindow::TableText() const {
    QStringList lines;
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c)
        header << table->horizontalHeaderItem(c)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(row, c);
            cells << (item ? item->text() : QString());
        }
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void GasifierWindow::CopyTable() {
    QApplication::clipboard()->setText(TableText());
}

void ShowGasifierWindow(QWidget* parent) {
    auto* window = parent->findChild<GasifierWindow*>();
    if (!window)
        window = new GasifierWindow(parent);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tervalo
