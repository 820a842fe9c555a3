#include "app/dialogs/gasifier_window.h"

#include "app/widgets/desktop_loader.h"
#include "app/widgets/engine_text.h"
#include "app/widgets/fuel_window.h"
#include "app/widgets/screen_fit.h"
#include "app/widgets/typed_number.h"
#include <tervalo/core/error.h>
#include <tervalo/core/user_interface.h>
#include <tervalo/gasify/gasify.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tervalo {

namespace {

// The dry gas the charts show (water is left out of the dry basis).
constexpr GasSpecies kDrySpecies[] = {GasCO, GasCO2, GasH2, GasCH4, GasN2, GasH2S};

QString Number(double value, int decimals) {
    return ShownNumber(value, decimals);
}

// The window's size where the screen has room for it.
constexpr QSize kPreferredSize(1180, 760);

constexpr const char* kStaleNote = QT_TRANSLATE_NOOP(
    "GasifierWindow", "The fuel has changed since these results: Calculate again.");

} // namespace

QValidator::State CheckedSpinBox::validate(QString& text, int& /*position*/) const {
    // Never Invalid: a refused keystroke would vanish unseen and change what the rest means.
    const std::optional<double> typed = TypedNumber(text);
    return typed && *typed >= minimum() && *typed <= maximum() ? QValidator::Acceptable
                                                               : QValidator::Intermediate;
}

double CheckedSpinBox::valueFromText(const QString& text) const {
    return TypedNumber(text).value_or(value());
}

QString CheckedSpinBox::textFromValue(double value) const {
    int shown = decimals();
    if (leastDecimals >= 0)
        while (shown > leastDecimals && ShownNumber(value, shown).endsWith(QLatin1Char('0')))
            --shown;
    return ShownNumber(value, shown);
}

void CheckedSpinBox::fixup(QString& /*text*/) const {
    // A refused text is told, not mended into another number.
}

bool CheckedSpinBox::TakeTyped() {
    QString text = lineEdit()->text();
    if (text == textFromValue(value()))
        return true;
    int position = lineEdit()->cursorPosition();
    if (validate(text, position) == QValidator::Acceptable) {
        interpretText();
        return true;
    }
    if (refused)
        refused(text);
    return false;
}

void CheckedSpinBox::focusOutEvent(QFocusEvent* event) {
    // Another window or a popup taking the keyboard is not leaving the box (the typed text stays
    // for the user to finish); nor is the window closing.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        TakeTyped();
    QDoubleSpinBox::focusOutEvent(event);
}

void CheckedSpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        TakeTyped();
    QDoubleSpinBox::keyPressEvent(event);
}

CheckedSpinBox* GasifierWindow::SpinBox(const QString& name, double low, double high, double value,
                                        int decimals, double step, const QString& tip) {
    auto* box = new CheckedSpinBox;
    boxes_.push_back(box);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    box->setToolTip(tip);
    box->setKeyboardTracking(false);
    box->refused = [this, box, name](const QString& typed) {
        if (const std::optional<std::string> problem =
                TypedNumberProblem(typed, name.toStdString()))
            inputNote->setText(ShownEngineText(*problem));
        else
            inputNote->setText(
                QCoreApplication::translate("GasifierWindow",
                                            "%1: \"%2\" is refused, the value lies from %3 to "
                                            "%4; it stays %5")
                    .arg(name, typed.trimmed(), box->textFromValue(box->minimum()),
                         box->textFromValue(box->maximum()), box->textFromValue(box->value())));
    };
    connect(box, &QDoubleSpinBox::valueChanged, inputNote, &QLabel::clear);
    return box;
}

GasifierWindow::~GasifierWindow() {
    // The boxes outlive the window's own members while the base class deletes them, and a box
    // losing the focus then must not tell the window.
    for (CheckedSpinBox* box : boxes_)
        box->refused = nullptr;
}

GasifierWindow::GasifierWindow(FuelWindow& fuelWindow)
    : QWidget(fuelWindow.Widget(), Qt::Window), fuelWindow_(fuelWindow) {
    setWindowTitle(QCoreApplication::translate("GasifierWindow", "Gasifier estimate"));
    setObjectName(QStringLiteral("frmGasifier"));
    // Escape closes the window, as it does a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    inputNote = new QLabel;
    inputNote->setObjectName(QStringLiteral("inputNote"));
    inputNote->setWordWrap(true);
    inputNote->setStyleSheet(QStringLiteral("color: #b00020"));
    // Room for a refusal of two lines from the start: the controls below do not move when one
    // appears.
    inputNote->setMinimumHeight(2 * inputNote->fontMetrics().lineSpacing());
    inputNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget* inputs = BuildInputs();

    calculate = new QPushButton(QCoreApplication::translate("GasifierWindow", "&Calculate"));
    copy = new QPushButton(QCoreApplication::translate("GasifierWindow", "C&opy"));
    copy->setEnabled(false);
    calculate->setToolTip(QCoreApplication::translate(
        "GasifierWindow", "Estimate the gasifier for the fuel of the main window"));
    copy->setToolTip(QCoreApplication::translate("GasifierWindow",
                                                 "Copy the result table as tab-separated text"));
    connect(calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    sweepVariable = new QComboBox;
    sweepVariable->addItems({QCoreApplication::translate("GasifierWindow", "Oxygen ratio"),
                             QCoreApplication::translate("GasifierWindow", "Steam"),
                             QCoreApplication::translate("GasifierWindow", "Temperature")});
    sweepVariable->setToolTip(QCoreApplication::translate(
        "GasifierWindow", "What the curves are drawn over: the oxygen ratio "
                          "0.15-0.6, the steam 0-1 kg/kg or the temperature "
                          "1000-2000 K"));
    auto* sweepLabel = new QLabel(QCoreApplication::translate("GasifierWindow", "S&weep over"));
    sweepLabel->setBuddy(sweepVariable);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(sweepLabel);
    buttons->addWidget(sweepVariable);

    table = new QTableWidget(0, 4);
    table->setHorizontalHeaderLabels({QStringLiteral(""), QStringLiteral("kmol/kg"),
                                      QCoreApplication::translate("GasifierWindow", "wet mol-%"),
                                      QCoreApplication::translate("GasifierWindow", "dry mol-%")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setMinimumWidth(480);
    notes = new QLabel;
    notes->setWordWrap(true);
    // Room for three lines of warnings from the start, for the same reason.
    notes->setMinimumHeight(3 * notes->fontMetrics().lineSpacing());
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CreateCharts();

    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(inputNote);
    left->addLayout(buttons);
    left->addWidget(table, 1);
    left->addWidget(notes);
    auto* right = new QVBoxLayout;
    right->addWidget(composition, 1);
    right->addWidget(sweep, 1);
    // The window's content scrolls where the screen is smaller than it (a large scale).
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus); // a box around the controls, no Tab stop of its own
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    resize(kPreferredSize);
}

QWidget* GasifierWindow::BuildInputs() {
    // The engine's defaults, which the command line, the batch and the module start from too.
    const GasifierInput defaults;
    const QString perKg = QCoreApplication::translate("GasifierWindow", " per kg of fuel as fed");
    oxygen =
        SpinBox(QCoreApplication::translate("GasifierWindow", "Oxygen"), 0, 10, defaults.oxygen, 3,
                0.05, QCoreApplication::translate("GasifierWindow", "kg of O2") + perKg);
    oxygenPurity =
        SpinBox(QCoreApplication::translate("GasifierWindow", "Oxygen purity"), 0.01, 1,
                defaults.oxygenPurity, 3, 0.01,
                QCoreApplication::translate("GasifierWindow",
                                            "Mole fraction of O2 in the oxidant, the rest N2"));
    air = SpinBox(
        QCoreApplication::translate("GasifierWindow", "Air"), 0, 20, defaults.air, 3, 0.1,
        QCoreApplication::translate("GasifierWindow", "kg of air (21 % O2, 79 % N2 by mole)") +
            perKg);
    steam = SpinBox(QCoreApplication::translate("GasifierWindow", "Steam"), 0, 10, defaults.steam,
                    3, 0.05, QCoreApplication::translate("GasifierWindow", "kg") + perKg);
    water = SpinBox(QCoreApplication::translate("GasifierWindow", "Water"), 0, 10, defaults.water,
                    3, 0.05,
                    QCoreApplication::translate("GasifierWindow",
                                                "kg of liquid water fed with the fuel (a slurry)") +
                        perKg);
    const QString feedRange = QCoreApplication::translate("GasifierWindow", ", 250 to 1500 K");
    fuelT = SpinBox(
        QCoreApplication::translate("GasifierWindow", "Fuel temperature"), kLowestFeedT,
        kHighestFeedT, defaults.fuelT, 2, 10,
        QCoreApplication::translate("GasifierWindow", "The fuel's and the water's temperature") +
            feedRange);
    agentT = SpinBox(
        QCoreApplication::translate("GasifierWindow", "Agent temperature"), kLowestFeedT,
        kHighestFeedT, defaults.agentT, 2, 10,
        QCoreApplication::translate("GasifierWindow", "The oxygen's and the air's temperature") +
            feedRange);
    steamT = SpinBox(QCoreApplication::translate("GasifierWindow", "Steam temperature"),
                     kLowestFeedT, kHighestFeedT, 573.15, 2, 10,
                     QCoreApplication::translate("GasifierWindow", "The steam's temperature") +
                         feedRange);
    steamTDefault = new QCheckBox(QCoreApplication::translate("GasifierWindow", "sat&urated"));
    steamTDefault->setToolTip(QCoreApplication::translate(
        "GasifierWindow", "Steam at the agent's temperature, or at the "
                          "saturation temperature at the pressure when higher"));
    pressure = SpinBox(
        QCoreApplication::translate("GasifierWindow", "Pressure"), kLowestPressure,
        kHighestPressure, defaults.pressure, 5, 1,
        QCoreApplication::translate("GasifierWindow", "Gasifier pressure, 0.01 to 200 bar"));
    pressure->leastDecimals = 3;
    carbonConversion =
        SpinBox(QCoreApplication::translate("GasifierWindow", "Carbon conversion"), 0.01, 1,
                defaults.carbonConversion, 3, 0.01,
                QCoreApplication::translate("GasifierWindow",
                                            "Gasified fraction of the fuel's carbon; the rest "
                                            "leaves as char"));
    shiftApproach =
        SpinBox(QCoreApplication::translate("GasifierWindow", "Shift approach"), -kLargestApproach,
                kLargestApproach, defaults.shiftApproach, 1, 10,
                QCoreApplication::translate(
                    "GasifierWindow", "K: the constant of CO + H2O = CO2 + H2 is taken at the "
                                      "gasifier temperature plus this"));
    methaneApproach = SpinBox(
        QCoreApplication::translate("GasifierWindow", "Methane approach"), -kLargestApproach,
        kLargestApproach, defaults.methaneApproach, 1, 10,
        QCoreApplication::translate("GasifierWindow", "K: the same for CH4 + H2O = CO + 3 H2"));
    adiabatic = new QRadioButton(
        QCoreApplication::translate("GasifierWindow", "&Adiabatic, heat loss [%]"));
    adiabatic->setToolTip(QCoreApplication::translate(
        "GasifierWindow", "The temperature is the result; the heat loss is a share "
                          "of the fuel's LHV as received"));
    heatLoss = SpinBox(QCoreApplication::translate("GasifierWindow", "Heat loss"), 0, 50,
                       defaults.heatLoss, 2, 0.5,
                       QCoreApplication::translate(
                           "GasifierWindow", "% of the fuel's lower heating value as received"));
    givenTemperature =
        new QRadioButton(QCoreApplication::translate("GasifierWindow", "&Temperature [K]"));
    givenTemperature->setToolTip(
        QCoreApplication::translate("GasifierWindow", "The temperature is given; the duty is the "
                                                      "result"));
    temperature = SpinBox(
        QCoreApplication::translate("GasifierWindow", "Temperature"), kLowestAdiabaticT,
        kHighestAdiabaticT, 1500, 1, 50,
        QCoreApplication::translate("GasifierWindow", "Gasifier temperature, 400 to 3500 K"));
    adiabatic->setChecked(true);
    temperature->setEnabled(false);
    steamTDefault->setChecked(true);
    steamT->setEnabled(false);
    steamT->setValue(DefaultSteamTemperature(agentT->value(), pressure->value()));
    connect(adiabatic, &QRadioButton::toggled, this, [this](bool on) {
        heatLoss->setEnabled(on);
        temperature->setEnabled(!on);
    });
    const auto showDefaultSteamT = [this] {
        steamT->setEnabled(!steamTDefault->isChecked());
        if (steamTDefault->isChecked())
            steamT->setValue(DefaultSteamTemperature(agentT->value(), pressure->value()));
    };
    connect(steamTDefault, &QCheckBox::toggled, this, showDefaultSteamT);
    connect(agentT, &QDoubleSpinBox::valueChanged, this, showDefaultSteamT);
    connect(pressure, &QDoubleSpinBox::valueChanged, this, showDefaultSteamT);

    auto* steamRow = new QHBoxLayout;
    steamRow->addWidget(steamT, 1);
    steamRow->addWidget(steamTDefault);
    auto* feeds = new QFormLayout;
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "&Oxygen [kg/kg fuel]"), oxygen);
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "Oxygen &purity [mol/mol]"),
                  oxygenPurity);
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "A&ir [kg/kg fuel]"), air);
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "&Steam [kg/kg fuel]"), steam);
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "&Water [kg/kg fuel]"), water);
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "&Fuel temperature [K]"), fuelT);
    feeds->addRow(QCoreApplication::translate("GasifierWindow", "A&gent temperature [K]"), agentT);
    auto* steamTLabel =
        new QLabel(QCoreApplication::translate("GasifierWindow", "Steam temperature [&K]"));
    steamTLabel->setBuddy(steamT);
    feeds->addRow(steamTLabel, steamRow);
    auto* conditions = new QFormLayout;
    conditions->addRow(QCoreApplication::translate("GasifierWindow", "P&ressure [bar]"), pressure);
    conditions->addRow(QCoreApplication::translate("GasifierWindow", "Carbon co&nversion"),
                       carbonConversion);
    conditions->addRow(QCoreApplication::translate("GasifierWindow", "Shift approac&h [K]"),
                       shiftApproach);
    conditions->addRow(QCoreApplication::translate("GasifierWindow", "&Methane approach [K]"),
                       methaneApproach);
    conditions->addRow(adiabatic, heatLoss);
    conditions->addRow(givenTemperature, temperature);

    auto* group =
        new QGroupBox(QCoreApplication::translate("GasifierWindow", "Feeds and conditions"));
    auto* columns = new QHBoxLayout(group);
    columns->addLayout(feeds);
    columns->addLayout(conditions);
    return group;
}

void GasifierWindow::CreateCharts() {
    std::string error;
    charts_ = DesktopModule(error);
    if (charts_) {
        composition = charts_->createChart(this);
        sweep = charts_->createChart(this);
    } else { // the table still works; the charts' place says why they are missing
        auto* reason = new QLabel(QCoreApplication::translate("GasifierWindow", "No charts: ") +
                                  QString::fromStdString(error));
        reason->setWordWrap(true);
        composition = reason;
        sweep = new QWidget;
    }
    composition->setMinimumSize(320, 240);
    sweep->setMinimumSize(420, 260);
}

GasifierInput GasifierWindow::Input() const {
    GasifierInput input;
    input.oxygen = oxygen->value();
    input.oxygenPurity = oxygenPurity->value();
    input.air = air->value();
    input.steam = steam->value();
    input.water = water->value();
    input.fuelT = fuelT->value();
    input.agentT = agentT->value();
    input.pressure = pressure->value();
    input.steamT = steamTDefault->isChecked()
                       ? DefaultSteamTemperature(input.agentT, input.pressure)
                       : steamT->value();
    input.carbonConversion = carbonConversion->value();
    input.shiftApproach = shiftApproach->value();
    input.methaneApproach = methaneApproach->value();
    if (givenTemperature->isChecked())
        input.temperature = temperature->value();
    else
        input.heatLoss = heatLoss->value();
    return input;
}

SweepVariable GasifierWindow::SweepChoice() const {
    switch (sweepVariable->currentIndex()) {
    case 1:
        return SweepVariable::Steam;
    case 2:
        return SweepVariable::Temperature;
    default:
        return SweepVariable::OxygenRatio;
    }
}

void GasifierWindow::SweepRange(SweepVariable variable, double& from, double& to) {
    switch (variable) {
    case SweepVariable::OxygenRatio:
        from = 0.15, to = 0.6;
        break;
    case SweepVariable::Steam:
        from = 0, to = 1;
        break;
    case SweepVariable::Temperature:
        from = 1000, to = 2000;
        break;
    }
}

void GasifierWindow::Calculate() {
    // What is typed in the boxes is what is calculated; a refused text is told and stops it.
    for (CheckedSpinBox* box : boxes_)
        if (box->isEnabled() && !box->TakeTyped())
            return;
    const FuelDocument& document = fuelWindow_.Document();
    if (!document.Calculated()) { // a fuel that changed or was reset since its calculation
        ShowResult(RefusedEstimate(kNoFuel));
        MsgBox(kNoFuel);
        return;
    }
    const GasifierInput input = Input();
    const SweepVariable variable = SweepChoice();
    double from, to;
    SweepRange(variable, from, to);
    GasifierResult result;
    std::vector<SweepPoint> points;
    double current = 0;
    try {
        // The conditions a spin box cannot refuse alone are told as the engine tells them.
        if (std::string problem = GasifierInputProblem(input); !problem.empty())
            throw CoreError(problem);
        const FuelResult& fuel = document.Result();
        result = Gasify(fuel, input);
        points = Sweep(input, variable, from, to, kSweepPoints, fuel.calculated);
        current = variable == SweepVariable::OxygenRatio ? OxygenRatio(input, fuel.calculated)
                  : variable == SweepVariable::Steam     ? input.steam
                                                         : result.temperature;
    } catch (const CoreError& error) {
        MsgBox(error.what());
        return;
    }
    stale_ = false;
    table->setEnabled(true);
    composition->setEnabled(true);
    sweep->setEnabled(true);
    ShowResult(result);
    ShowComposition(result);
    ShowSweep(points, result.ok() ? current : from - 1);
}

void GasifierWindow::MarkStale() {
    stale_ = true;
    copy->setEnabled(false);
    table->setEnabled(false);
    composition->setEnabled(false);
    sweep->setEnabled(false);
    if (table->rowCount() > 0 || !notes->text().isEmpty())
        notes->setText(QCoreApplication::translate("GasifierWindow", kStaleNote));
}

void GasifierWindow::ShowResult(const GasifierResult& r) {
    table->setRowCount(0);
    copy->setEnabled(r.ok());
    if (!r.ok()) {
        notes->setText(ShownEngineText(r.refusal));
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
    addRow(QCoreApplication::translate("GasifierWindow", "Temperature [K]"),
           {Number(r.temperature, 1)});
    addRow(QCoreApplication::translate("GasifierWindow", "Temperature [°C]"),
           {Number(r.temperature - 273.15, 1)});
    addRow(QCoreApplication::translate("GasifierWindow", "Pressure [bar]"),
           {Number(r.pressure, 3)});
    for (int i = 0; i < kGasSpeciesCount; ++i)
        addRow(QString::fromUtf8(kGasNames[i]),
               {Number(r.moles[i], 5), Number(100 * r.wet[i], 2),
                i == GasH2O ? QString() : Number(100 * r.dry[i], 2)});
    addRow(QCoreApplication::translate("GasifierWindow", "Char [kmol C/kg]"),
           {Number(r.charCarbon, 5)});
    addRow(QCoreApplication::translate("GasifierWindow", "Dry gas yield [Nm3/kg]"),
           {Number(r.gasYield, 4)});
    addRow(QCoreApplication::translate("GasifierWindow", "CO + H2 yield [Nm3/kg]"),
           {Number(r.coH2Yield, 4)});
    addRow(QCoreApplication::translate("GasifierWindow", "H2/CO [mol/mol]"), {Number(r.h2ToCo, 3)});
    addRow(QCoreApplication::translate("GasifierWindow", "Dry syngas LHV [MJ/Nm3]"),
           {Number(r.syngasLhv / 1000, 3)});
    addRow(QCoreApplication::translate("GasifierWindow", "Dry syngas HHV [MJ/Nm3]"),
           {Number(r.syngasHhv / 1000, 3)});
    addRow(QCoreApplication::translate("GasifierWindow", "Cold gas efficiency, LHV [%]"),
           {Number(100 * r.coldGasEfficiency, 2)});
    addRow(QCoreApplication::translate("GasifierWindow", "Cold gas efficiency, HHV [%]"),
           {Number(100 * r.coldGasEfficiencyHhv, 2)});
    addRow(QCoreApplication::translate("GasifierWindow", "O2/C fed [mol/mol]"),
           {Number(r.oxygenPerCarbon, 4)});
    addRow(QCoreApplication::translate("GasifierWindow", "Steam/C fed [mol/mol]"),
           {Number(r.steamPerCarbon, 4)});
    addRow(QCoreApplication::translate("GasifierWindow", "Water/C fed [mol/mol]"),
           {Number(r.waterPerCarbon, 4)});
    addRow(QCoreApplication::translate("GasifierWindow", "Specific O2 [Nm3/1000 Nm3 CO+H2]"),
           {Number(r.specificOxygen, 1)});
    addRow(QCoreApplication::translate("GasifierWindow", "Duty, + added [kJ/kg]"),
           {Number(r.duty, 1)});
    addRow(QCoreApplication::translate("GasifierWindow", "Graphite activity"),
           {Number(r.carbonActivity, 4)});
    QStringList warnings;
    for (const std::string& warning : r.warnings)
        warnings << ShownEngineText(warning);
    notes->setText(warnings.join(QLatin1Char('\n')));
}

void GasifierWindow::ShowComposition(const GasifierResult& r) {
    if (!charts_)
        return;
    desktop::BarChartInput bars;
    bars.title = QCoreApplication::translate("GasifierWindow", "Dry syngas [mol-%]");
    for (GasSpecies species : kDrySpecies) {
        bars.categories.push_back(QString::fromUtf8(kGasNames[species]));
        bars.values.push_back(r.ok() ? 100 * r.dry[species] : 0.0);
    }
    charts_->showBars(composition, bars);
}

void GasifierWindow::ShowSweep(const std::vector<SweepPoint>& points, double current) {
    if (!charts_)
        return;
    desktop::LineChartInput lines;
    const SweepVariable variable = SweepChoice();
    SweepRange(variable, lines.xFrom, lines.xTo);
    lines.title = QCoreApplication::translate(
        "GasifierWindow", "Dry mol-% and cold gas efficiency (refused points left out)");
    lines.xTitle = variable == SweepVariable::OxygenRatio
                       ? QCoreApplication::translate("GasifierWindow", "O2 fed / O2 for "
                                                                       "complete burning")
                   : variable == SweepVariable::Steam
                       ? QCoreApplication::translate("GasifierWindow", "Steam [kg/kg fuel]")
                       : QCoreApplication::translate("GasifierWindow", "Temperature [K]");
    const auto addCurve = [&](const QString& name, auto percentOf) {
        desktop::PlotCurve curve{name, {}, {}};
        for (const SweepPoint& p : points)
            if (p.result.ok()) {
                curve.x.push_back(p.x);
                curve.y.push_back(percentOf(p.result));
            }
        lines.curves.push_back(std::move(curve));
    };
    for (GasSpecies species : {GasCO, GasH2, GasCO2, GasCH4})
        addCurve(QString::fromUtf8(kGasNames[species]),
                 [species](const GasifierResult& r) { return 100 * r.dry[species]; });
    addCurve(QCoreApplication::translate("GasifierWindow", "CGE (LHV)"),
             [](const GasifierResult& r) { return 100 * r.coldGasEfficiency; });
    if (current >= lines.xFrom && current <= lines.xTo)
        lines.curves.push_back({QCoreApplication::translate("GasifierWindow", "Current case"),
                                {current, current},
                                {lines.yFrom, lines.yTo}});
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

void GasifierWindow::PlaceBesideParent() {
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main || placed_)
        return;
    placed_ = true;
    FitToScreen(*this, kPreferredSize);
    const QRect frame = main->frameGeometry();
    const QRect screen = main->screen()->availableGeometry();
    QSize ownFrame = frameGeometry().size() - geometry().size();
    if (ownFrame.isEmpty())
        ownFrame = kFrameAllowance;
    const QSize own = size() + ownFrame; // the frame goes on the screen too
    constexpr int kGap = 8;
    int x = frame.right() + kGap;
    if (x + own.width() > screen.right())
        x = frame.left() - kGap - own.width(); // to the left when the right has no room
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - own.width()));
    const int y = std::clamp(frame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - own.height()));
    move(x, y);
}

namespace {

// The class has no meta-object of its own, so that findChild<GasifierWindow*> would take any
// widget: the window is found by its name.
GasifierWindow* FindGasifierWindow(QWidget* parent) {
    return dynamic_cast<GasifierWindow*>(
        parent->findChild<QWidget*>(QStringLiteral("frmGasifier"), Qt::FindDirectChildrenOnly));
}

} // namespace

void ShowGasifierWindow(FuelWindow& fuelWindow) {
    GasifierWindow* window = FindGasifierWindow(fuelWindow.Widget());
    if (!window)
        window = new GasifierWindow(fuelWindow);
    window->PlaceBesideParent();
    window->show();
    window->raise();
    window->activateWindow();
}

void MarkGasifierWindowStale(QWidget* parent) {
    if (GasifierWindow* window = FindGasifierWindow(parent))
        window->MarkStale();
}

} // namespace tervalo
