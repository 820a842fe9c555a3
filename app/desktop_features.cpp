#include "app/desktop_features.h"

#include "app/desktop_loader.h"
#include "app/frm_coal.h"
#include "app/help_window.h"
#include "app/results_panel.h"
#include "app/twips.h"
#include "calc/coal_properties.h"
#include "calc/fuel_results.h"
#include "calc/laboratory_results.h"
#include "core/error.h"
#include "core/indexes.h"
#include "core/state.h"
#include "files/fuel_file.h"
#include "files/fuel_report.h"
#include "thermo/component_table.h"
#include "thermo/plot_series.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTextBrowser>

#include <cstdio>

namespace tervalo {

namespace {

constexpr int kRecentCount = 8;
// The bottom of the grid's lowest row (the percentages) and the margin below rows, in twips.
constexpr int kGridBottom = 5640 + 285, kMargin = 240;
constexpr const char* kRecentKey = "recentFiles";

// Temperature ranges and resolutions of the plots.
constexpr double kCpFrom = 298, kCpTo = 2500;
constexpr int kCpPoints = 221;
constexpr double kKpFrom = 600, kKpTo = 1800;
constexpr int kKpPoints = 121;
constexpr double kDewFromT = 273.16, kDewToT = 647.1;
constexpr double kDewFromP = 0.00612, kDewToP = 220.55;
constexpr int kDewPoints = 200;

const char* const kReactions[] = {"C + H2O -> CO + H2", "C + CO2 -> 2 CO", "C + 2 H2 -> CH4",
                                  "CO + H2O -> CO2 + H2", "CH4 + H2O -> CO + 3 H2"};

QSettings Settings() {
    return QSettings(QStringLiteral("tervalo"), QStringLiteral("tervalo"));
}

QString Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

desktop::PlotCurve ToPlot(const QString& name, const Curve& curve) {
    return {name, curve.x, curve.y};
}

// The .cpf file among dropped URLs, if any.
QString DroppedFuelFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".cpf"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

} // namespace

DesktopFeatures::DesktopFeatures(frmCoal& window) : QObject(&window), window_(window) {
    BuildMenus();
    SetShortcuts();
    SetToolTips();
    status_ = new QLabel(&window_);
    window_.statusBar()->addWidget(status_, 1);
    window_.statusBar()->setSizeGripEnabled(false); // the window has a fixed size
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
    // The status bar below the grid; the window grows by the results panel with the first
    // results (a window kept taller from the start would cost start-up time and memory).
    window_.setFixedHeight(window_.height() + window_.statusBar()->sizeHint().height());
    savedState_ = Fingerprint();
    for (QComboBox* list : {window_.cboProx, window_.cboUlt, window_.cboFuel})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateTitle(); });
    connect(window_.mnuReset, &QAction::triggered, this, [this] { Refreshed(); });
    Refreshed();
}

void DesktopFeatures::BuildMenus() {
    QMenuBar* bar = window_.menuBar();

    mnuRecent = new QMenu(QStringLiteral("Recent &files"), &window_);
    window_.mnuFile->insertMenu(window_.mnuFileItem.at(2), mnuRecent);
    connect(mnuRecent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    mnuExportPdf = new QAction(QStringLiteral("Export P&DF..."), &window_);
    window_.mnuFile->insertAction(window_.mnuFileItem.at(6), mnuExportPdf);
    connect(mnuExportPdf, &QAction::triggered, this, [this] { ExportPdf(); });

    mnuEdit = new QMenu(QStringLiteral("&Edit"), &window_);
    bar->insertMenu(window_.mnuReset, mnuEdit);
    mnuCopyResults = mnuEdit->addAction(QStringLiteral("&Copy results"));
    connect(mnuCopyResults, &QAction::triggered, this, [this] { CopyResults(); });

    mnuPlots = window_.mnuData->addAction(QStringLiteral("&Plots..."));
    connect(mnuPlots, &QAction::triggered, this, [this] { ShowPlots(); });

    // Help becomes a menu: the help window and About.
    bar->removeAction(window_.mnuHelp);
    mnuHelpMenu = bar->addMenu(QStringLiteral("&Help"));
    window_.mnuHelp->setText(QStringLiteral("Tervalo &Help"));
    mnuHelpMenu->addAction(window_.mnuHelp);
    mnuAbout = mnuHelpMenu->addAction(QStringLiteral("&About Tervalo"));
    connect(mnuAbout, &QAction::triggered, this, [this] { ShowAbout(); });
}

void DesktopFeatures::SetShortcuts() {
    const auto& items = window_.mnuFileItem;
    items.at(1)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    items.at(2)->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    items.at(3)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    items.at(5)->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    items.at(7)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    window_.mnuCalculate->setShortcuts(
        {QKeySequence(QStringLiteral("F5")), QKeySequence(QStringLiteral("Ctrl+R"))});
    window_.mnuHelp->setShortcut(QKeySequence(QStringLiteral("F1")));
    mnuCopyResults->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

void DesktopFeatures::SetToolTips() {
    const char* const prox[] = {"Fixed carbon", "Volatile matter", "Moisture", "Ash"};
    const char* const ult[] = {"Carbon", "Oxygen", "Hydrogen", "Nitrogen", "Sulphur", "Ash"};
    const char* const bases[] = {"moisture and ash free", "ash free", "moisture free (dry)",
                                 "as received"};
    const auto tip = [this](int index, const QString& text) {
        if (const auto cell = window_.txtCoal.find(index); cell != window_.txtCoal.end())
            cell->second->setToolTip(text);
        if (const auto label = window_.lblCoal.find(index); label != window_.lblCoal.end())
            label->second->setToolTip(text);
    };
    const auto rows = [&](int firstRow, const auto& names, int totalRow, const char* analysis) {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const int row = firstRow + static_cast<int>(i);
            const QString name = QString::fromUtf8(names[i]);
            tip(CellIndex(1, row),
                name + QStringLiteral(", mass fraction, on the basis chosen in the list above"));
            for (int c = 2; c <= 5; ++c)
                tip(CellIndex(c, row),
                    name + QStringLiteral(", mass fraction, ") + QString::fromUtf8(bases[c - 2]));
        }
        const QString total = QStringLiteral("Sum of the %1, mass fraction").arg(analysis);
        tip(totalRow, total);
        tip(CellIndex(1, totalRow), total + QStringLiteral(", as entered"));
        for (int c = 2; c <= 5; ++c)
            tip(CellIndex(c, totalRow),
                total + QStringLiteral(", ") + QString::fromUtf8(bases[c - 2]));
    };
    rows(2, prox, 6, "proximate analysis");
    rows(8, ult, 14, "ultimate analysis");
    for (int c = 2; c <= 5; ++c)
        tip(CellIndex(c, 1),
            QStringLiteral("%1: %2").arg(window_.lblCoal.at(CellIndex(c, 1))->text(),
                                         QString::fromUtf8(bases[c - 2])));
    tip(CellIndex(1, 1), QStringLiteral("Proximate analysis: fixed carbon, volatile matter, "
                                        "moisture and ash, mass fractions"));
    tip(CellIndex(1, 7), QStringLiteral("Ultimate analysis: the elements and ash, mass fractions"));
    const QString lhv = QStringLiteral("kJ/kg, moisture and ash free");
    tip(CellIndex(1, 16), QStringLiteral("Lower heating value, ") + lhv);
    tip(CellIndex(2, 16), QStringLiteral("Measured lower heating value (optional), ") + lhv);
    tip(CellIndex(3, 16), QStringLiteral("Correlation 1: from the dry ultimate analysis, ") + lhv);
    tip(CellIndex(4, 16),
        QStringLiteral("Correlation 2: from the atomic O/C and O/H ratios, ") + lhv);
    tip(CellIndex(2, 15),
        QStringLiteral("The lower heating value you measured (optional), ") + lhv);
    tip(CellIndex(3, 15),
        QStringLiteral("Lower heating value from the dry ultimate analysis, ") + lhv);
    tip(CellIndex(4, 15),
        QStringLiteral("Lower heating value from the atomic O/C and O/H ratios, ") + lhv);
    tip(CellIndex(1, 17), QStringLiteral("Each heating value as a percentage of correlation 2"));
    for (int c = 2; c <= 4; ++c)
        tip(CellIndex(c, 17),
            QStringLiteral("Heating value above as a percentage of correlation 2"));
    window_.cboProx->setToolTip(QStringLiteral("Basis the proximate analysis was measured on"));
    window_.cboUlt->setToolTip(QStringLiteral("Basis the ultimate analysis was measured on"));
    window_.cboFuel->setToolTip(QStringLiteral("Coal or oil: sets the heat capacity and the "
                                               "choice of the heating value"));
}

void DesktopFeatures::Refreshed() {
    const std::vector<ResultRow> rows = FuelResults(CurFeedNr);
    if (!rows.empty() && !panel_) {
        panel_ = new ResultsPanel(window_.centralWidget());
        const Twips twips(&window_);
        // In line with the analyses, one margin below the lowest row of the grid.
        panel_->move(twips.ToPixelsX(360), twips.ToPixelsY(kGridBottom + kMargin));
        panel_->show();
        window_.setFixedHeight(window_.height() + twips.ToPixelsY(ResultsPanel::kHeight + kMargin));
    }
    if (panel_)
        panel_->Show(rows);
    UpdateStatus();
    UpdateTitle();
    if (plots_)
        if (const desktop::Module* module = Module())
            module->updatePlots(plots_, PlotData());
}

void DesktopFeatures::UpdateStatus() {
    QString text = ResultsValid ? QStringLiteral("Results are up to date.")
                                : QStringLiteral("No valid results: Calculate (F5) to get them.");
    if (ResultsValid) // notes on doubtful data, also in the results panel
        for (const std::string& note : LaboratoryResultsOf(CurFeedNr).notes)
            text += QLatin1Char(' ') + QString::fromStdString(note);
    status_->setText(text);
}

void DesktopFeatures::UpdateTitle() {
    QString title = QString::fromUtf8(kAppTitle);
    if (!documentName_.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(documentName_).fileName();
    if (Modified())
        title += QLatin1Char('*');
    window_.setWindowTitle(title);
}

std::string DesktopFeatures::Fingerprint() const {
    // What a saved file keeps: the given analyses, the entered heating value, the fuel type and
    // the bases chosen.
    std::string text;
    char field[32];
    const auto add = [&](double value) {
        std::snprintf(field, sizeof field, "%a;", value);
        text += field;
    };
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        add(ProxAnalysis(c, ColGiven, CurFeedNr));
    for (int c = UltCarbon; c <= UltAsh; ++c)
        add(UltAnalysis(c, ColGiven, CurFeedNr));
    add(CoalLHV(LhvEntered, CurFeedNr));
    add(window_.cboProx->currentIndex());
    add(window_.cboUlt->currentIndex());
    return text + window_.cboFuel->currentText().toStdString();
}

bool DesktopFeatures::Modified() const {
    return Fingerprint() != savedState_;
}

void DesktopFeatures::FileOpened(const std::string& name) {
    documentName_ = QString::fromStdString(name);
    savedState_ = Fingerprint();
    Remember(name);
    UpdateTitle();
}

void DesktopFeatures::FileSaved(const std::string& name) {
    FileOpened(name);
}

bool DesktopFeatures::SaveBeforeLosing() {
    const QString name = documentName_.isEmpty() ? QStringLiteral("the fuel data")
                                                 : QFileInfo(documentName_).fileName();
    const std::string question = "Save the changes to " + name.toStdString() + "?";
    switch (window_.AskSave(question, kAppTitle)) {
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    if (documentName_.isEmpty()) {
        // No name yet: the Save command asks for one; what was about to happen waits.
        window_.mnuFileItem.at(2)->trigger();
        return false;
    }
    CoalProperties(CurFeedNr); // as the Save command does
    const std::string file = documentName_.toStdString();
    if (!SaveCoalFile(file))
        return false;
    FileSaved(file);
    return true;
}

bool DesktopFeatures::ConfirmClose() {
    if (Modified())
        return SaveBeforeLosing();
    return window_.AskYesNo("Are you sure?", kAppTitle);
}

bool DesktopFeatures::ConfirmDiscard(const std::string& name) {
    // A file that cannot be read changes nothing: only its message is worth showing.
    if (!QFileInfo(QString::fromStdString(name)).isReadable())
        return true;
    return !Modified() || SaveBeforeLosing();
}

bool DesktopFeatures::OpenFile(const std::string& name) {
    FileMode = kModeOpen;
    FileExt = "cpf";
    FileName = name;
    return window_.OpenCoalFile(name);
}

QStringList DesktopFeatures::RecentFiles() const {
    return Settings().value(QString::fromUtf8(kRecentKey)).toStringList();
}

void DesktopFeatures::Remember(const std::string& name) {
    const QString path = QFileInfo(QString::fromStdString(name)).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount)
        files.removeLast();
    Settings().setValue(QString::fromUtf8(kRecentKey), files);
}

void DesktopFeatures::FillRecentMenu() {
    mnuRecent->clear();
    const QStringList files = RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* item = mnuRecent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        item->setToolTip(path);
        item->setStatusTip(path);
        connect(item, &QAction::triggered, this, [this, path] { OpenFile(path.toStdString()); });
    }
    if (files.isEmpty())
        mnuRecent->addAction(QStringLiteral("(none)"))->setEnabled(false);
    mnuRecent->addSeparator();
    QAction* clear = mnuRecent->addAction(QStringLiteral("&Clear the list"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this,
            [] { Settings().remove(QString::fromUtf8(kRecentKey)); });
}

bool DesktopFeatures::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!DroppedFuelFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    if (watched == &window_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DroppedFuelFile(drop->mimeData());
        if (!file.isEmpty()) {
            drop->acceptProposedAction();
            // Opened once the drop has finished: the questions and messages are modal.
            QMetaObject::invokeMethod(
                this, [this, file] { OpenFile(file.toStdString()); }, Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DesktopFeatures::CopyResults() {
    const std::string text = FuelResultsText(CurFeedNr);
    if (text.empty()) {
        window_.statusBar()->showMessage(QStringLiteral("No results to copy: calculate first."),
                                         5000);
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdString(text));
    window_.statusBar()->showMessage(QStringLiteral("Results copied."), 5000);
}

const desktop::Module* DesktopFeatures::Module() {
    std::string error;
    const desktop::Module* module = DesktopModule(error);
    if (!module)
        MsgBox(error);
    return module;
}

desktop::PlotsInput DesktopFeatures::PlotData() {
    desktop::PlotsInput input;
    input.cpFrom = kCpFrom;
    input.cpTo = kCpTo;
    input.showMessage = [](const std::string& text) { MsgBox(text); };
    if (ResultsValid) {
        input.fuelCp = ToPlot(QStringLiteral("Fuel molecule"),
                              CpCurve(CompData, SlotFuel, kCpFrom, kCpTo, kCpPoints));
        const CpLimits limits = FindCpLimits(CompData, SlotFuel, kCpFrom, kCpTo);
        input.cpMaximumAt = limits.maximumAt;
        input.cpZeroAt = limits.zeroAt;
    }
    for (int slot = SlotCO2; slot <= SlotH2OLiquid; ++slot) {
        if (slot == SlotFuel || slot == SlotAsh)
            continue;
        const QString name = Trimmed(CompFormula(slot).str()) + QStringLiteral(" (") +
                             Trimmed(CompName(slot).str()) + QStringLiteral(")");
        input.componentCp.push_back(
            ToPlot(name, CpCurve(CompData, slot, kCpFrom, kCpTo, kCpPoints)));
    }
    for (int reaction = 1; reaction <= 5; ++reaction) {
        const QString name = QString::fromUtf8(kReactions[reaction - 1]);
        input.lnKp.push_back(ToPlot(name + QStringLiteral(" (table)"),
                                    LnKpCurve(reaction, kKpFrom, kKpTo, kKpPoints)));
        input.lnKp.push_back(ToPlot(name + QStringLiteral(" (correlation)"),
                                    LnKpCorrCurve(reaction, kKpFrom, kKpTo, kKpPoints)));
    }
    input.dewP =
        ToPlot(QStringLiteral("Vapour pressure (DewP)"), DewPCurve(kDewFromT, kDewToT, kDewPoints));
    input.dewT = ToPlot(QStringLiteral("Saturation temperature (DewT)"),
                        DewTCurve(LogSpaced(kDewFromP, kDewToP, kDewPoints)));
    return input;
}

void DesktopFeatures::ShowPlots() {
    const desktop::Module* module = Module();
    if (!module)
        return;
    try {
        if (plots_) {
            module->updatePlots(plots_, PlotData());
        } else {
            plots_ = module->createPlots(&window_, PlotData());
        }
    } catch (const CoreError& error) {
        MsgBox(std::string("Cannot draw the plots: ") + error.what());
        return;
    }
    plots_->raise();
    plots_->activateWindow();
}

desktop::ReportInput DesktopFeatures::ReportData() {
    desktop::ReportInput report;
    report.fileName = documentName_;
    report.date = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    for (const std::string& line : FuelReportLines())
        report.lines.push_back(QString::fromStdString(line));
    return report;
}

void DesktopFeatures::Print() {
    const desktop::Module* module = Module();
    if (!module)
        return;
    // The report shows what the grid shows after a calculation, as Save writes it.
    window_.mnuCalculate->trigger();
    module->openPrintPreview(&window_, ReportData());
}

void DesktopFeatures::ExportPdf() {
    const desktop::Module* module = Module();
    if (!module)
        return;
    window_.mnuCalculate->trigger();
    auto* dialog = new QFileDialog(&window_, QStringLiteral("Export PDF"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setNameFilter(QStringLiteral("PDF document (*.pdf)"));
    if (!documentName_.isEmpty())
        dialog->selectFile(QFileInfo(documentName_).completeBaseName() + QStringLiteral(".pdf"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, module](const QString& path) {
        if (module->writePdf(ReportData(), path) == 0)
            MsgBox("Cannot write file " + path.toStdString());
        else
            window_.statusBar()->showMessage(QStringLiteral("Written: ") + path, 5000);
    });
    dialog->open();
}

void DesktopFeatures::ShowHelp() {
    if (!help_)
        help_ = new HelpWindow(&window_);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void DesktopFeatures::ShowAbout() {
    OpenAbout(&window_);
}

} // namespace tervalo
