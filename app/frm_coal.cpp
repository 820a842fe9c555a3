#include "app/frm_coal.h"

#include "app/desktop_features.h"
#include "app/frm_data.h"
#include "app/frm_save_as.h"
#include "app/gasifier_window.h"
#include "app/grid_cells.h"
#include "app/grid_font.h"
#include "app/heating_value_dialog.h"
#include "app/laboratory_dialog.h"
#include "app/twips.h"
#include "calc/coal_properties.h"
#include "core/indexes.h"
#include "core/number_text.h"
#include "core/state.h"
#include "files/fuel_file.h"
#include "thermo/initializing.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <iterator>
#include <span>
#include <vector>

namespace tervalo {

namespace {

constexpr int kResultLefts[] = {2760, 3960, 5160, 6360}; // result columns 2..5
constexpr int kHeadingLefts[] = {3000, 4200, 5400, 6600};
constexpr const char* kBasisNames[] = {"MAF", "AF", "MF", "AR"};
// Row captions, which also name the rows in the entry check's messages.
constexpr const char* kProxNames[] = {"Fixed Carbon", "Volatile matter", "Moisture", "Ash"};
constexpr const char* kUltNames[] = {"Carbon", "Oxygen", "Hydrogen", "Nitrogen", "Sulphur", "Ash"};
constexpr const char* kHeatingValueName = "LHV (MAF) [kJ/kg]";

// An entered or converted value as a cell shows it: exactly 0 is the single character "0".
QString CellText(double value) {
    return value != 0 ? QString::fromStdString(FormatRight(value, "##0.0000"))
                      : QStringLiteral("0");
}

// Result cells: a single-line border, the window background and text colours of text boxes.
// Painted directly: a style sheet per cell would double the window's start-up time.
class CellLabel : public QLabel {
public:
    CellLabel(QWidget* parent, const QPalette& colours) : QLabel(parent) {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setAutoFillBackground(true);
        setPalette(colours);
        setContentsMargins(1, 1, 3, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (FitToText())
            return; // painted again in its new place
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    // A number wider than its cell widens the cell to the left, over its neighbour, so that it is
    // shown whole and never cut; the cell takes its own place back once its text fits again.
    bool FitToText() {
        if (!home_.isValid())
            home_ = geometry();
        const QMargins margins = contentsMargins();
        const int needed =
            fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2;
        QRect wanted = home_;
        if (needed > home_.width())
            wanted.setLeft(home_.right() + 1 - needed);
        if (wanted == geometry())
            return false;
        setGeometry(wanted);
        raise();
        return true;
    }

    QRect home_;
};

// The text box colours of the result cells, from the palette they would inherit.
QPalette CellPalette(QPalette colours) {
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    return colours;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A column total: shown also when it is 0.
QString TotalText(double value) {
    return Text(FormatRight(value, "##0.0000"));
}

} // namespace

frmCoal::frmCoal(MessageSink* sink) : sink_(sink) {
    BuildControls();
    BuildMenus();
    SetUserInterface(this);
    Form_Load();
    features_ = std::make_unique<DesktopFeatures>(*this);
}

frmCoal::~frmCoal() {
    // The base destructor closes the window, which moves the focus: no handler may run on a
    // half-destroyed window.
    disconnect(focusConnection_);
    for (const auto& [index, cell] : txtCoal)
        cell->removeEventFilter(this);
    cboProx->removeEventFilter(this);
    cboUlt->removeEventFilter(this);
    delete dialog_.data();
    features_.reset();
    SetUserInterface(nullptr);
}

frmSaveAs* frmCoal::SaveAsDialog() const {
    // A closed dialog is only waiting to be deleted.
    return dialog_ && dialog_->isVisible() ? dialog_.data() : nullptr;
}

void frmCoal::SetMessageSink(MessageSink* sink) {
    sink_ = sink;
}

MessageSink& frmCoal::Sink() {
    if (sink_)
        return *sink_;
    if (!boxes_)
        boxes_ = std::make_unique<MessageBoxSink>(this);
    return *boxes_;
}

void frmCoal::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    setFont(GridFont(font()));
    const Twips twips(this);
    cellColours_ = CellPalette(central->palette());

    BuildFuelType(central, twips);
    BuildProximatePanel(central, twips);
    BuildUltimatePanel(central, twips);
    BuildHeatingValues(central, twips);
    BuildCancelPanel(central, twips);
    SetGridTabOrder();
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
}

void frmCoal::AddCaption(QWidget* parent, const Twips& twips, int index, const char* text, int left,
                         int top, int width, int height) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    twips.Place(label, left, top, width, height);
    lblCoal[index] = label;
}

void frmCoal::AddResultCell(QWidget* parent, const Twips& twips, int index, int left, int top,
                            int width, int height) {
    auto* label = new CellLabel(parent, cellColours_);
    twips.Place(label, left, top, width, height);
    lblCoal[index] = label;
}

void frmCoal::AddEntryCell(QWidget* parent, const Twips& twips, int index, int left, int top) {
    auto* cell = new QLineEdit(parent);
    cell->setAlignment(Qt::AlignRight);
    cell->setTextMargins(0, 0, 0, 0);
    twips.Place(cell, left, top, 855, 285);
    cell->installEventFilter(this);
    connect(cell, &QLineEdit::textChanged, this, [this, index] { txtCoal_Change(index); });
    txtCoal[index] = cell;
}

QComboBox* frmCoal::AddBasisList(QWidget* parent, const Twips& twips, int top) {
    auto* list = new QComboBox(parent); // pick-only: not editable
    twips.Place(list, 1560, top, 855, 315);
    list->installEventFilter(this);
    connect(list, &QComboBox::currentIndexChanged, this, [this] { BasisChosen(); });
    return list;
}

void frmCoal::AddAnalysisRows(QWidget* panel, const Twips& twips, int firstRow,
                              std::span<const char* const> names, int firstTop, int totalTop) {
    // The component rows (caption, entry cell, four result cells), 240 twips apart.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        const int top = firstTop + 240 * static_cast<int>(i);
        AddCaption(panel, twips, CellIndex(kGivenColumn, row), names[i], 120, top, 1575, 255);
        AddEntryCell(panel, twips, CellIndex(kGivenColumn, row), 1560, top);
        for (int column = 2; column <= 5; ++column)
            AddResultCell(panel, twips, CellIndex(column, row), kResultLefts[column - 2], top, 855,
                          255);
    }
    // The total row, whose caption index is the row alone.
    const int totalRow = firstRow + static_cast<int>(names.size());
    AddCaption(panel, twips, CellIndex(0, totalRow), "Total", 120, totalTop, 1575, 255);
    for (int column = 1; column <= 5; ++column) {
        const int left = column == 1 ? 1560 : kResultLefts[column - 2];
        AddResultCell(panel, twips, CellIndex(column, totalRow), left, totalTop, 855, 285);
    }
}

void frmCoal::BuildFuelType(QWidget* central, const Twips& twips) {
    // Beside the proximate heading.
    lblFuel = new QLabel(QStringLiteral("Fuel type"), central);
    twips.Place(lblFuel, 7560, 0, 855, 240);
    cboFuel = new QComboBox(central);
    cboFuel->addItems({QStringLiteral("Coal"), QStringLiteral("Oil")});
    twips.Place(cboFuel, 7560, 240, 855, 315);
    connect(cboFuel, &QComboBox::activated, this,
            [this](int position) { cboFuel_Click(position); });
}

void frmCoal::BuildProximatePanel(QWidget* central, const Twips& twips) {
    Picture2 = new QWidget(central);
    twips.Place(Picture2, 360, 240, 7335, 1935);
    AddCaption(Picture2, twips, CellIndex(1, 1), "Proximate analysis", 120, 0, 1575, 255);
    cboProx = AddBasisList(Picture2, twips, 0);
    for (int column = 2; column <= 5; ++column)
        AddCaption(Picture2, twips, CellIndex(column, 1), kBasisNames[column - 2],
                   kHeadingLefts[column - 2], 0, 495, 255);
    AddAnalysisRows(Picture2, twips, 2, kProxNames, 360, 1440);
}

void frmCoal::BuildUltimatePanel(QWidget* central, const Twips& twips) {
    Picture3 = new QWidget(central);
    twips.Place(Picture3, 360, 2160, 7335, 2535);
    AddCaption(Picture3, twips, CellIndex(1, 7), "Ultimate analysis", 120, 120, 1575, 255);
    cboUlt = AddBasisList(Picture3, twips, 120);
    AddAnalysisRows(Picture3, twips, 8, kUltNames, 480, 2040);
}

void frmCoal::BuildHeatingValues(QWidget* central, const Twips& twips) {
    // Directly on the window: headings, the values (row 16) and their percentages (row 17).
    AddCaption(central, twips, CellIndex(2, 15), "entered", 2040, 4920, 1335, 255);
    AddCaption(central, twips, CellIndex(3, 15), "Correlation 1", 3360, 4920, 975, 255);
    AddCaption(central, twips, CellIndex(4, 15), "Correlation 2", 4800, 4920, 1575, 255);
    AddCaption(central, twips, CellIndex(kGivenColumn, kLhvRow), kHeatingValueName, 480, 5280, 1455,
               255);
    AddEntryCell(central, twips, kLhvEntryCell, 2040, 5280);
    AddResultCell(central, twips, CellIndex(LhvColumn(LhvCorrelation1), kLhvRow), 3480, 5280, 855,
                  285);
    AddResultCell(central, twips, CellIndex(LhvColumn(LhvCorrelation2), kLhvRow), 4920, 5280, 855,
                  285);
    AddCaption(central, twips, CellIndex(kGivenColumn, kLhvPercentRow), "%", 480, 5640, 1335, 255);
    lblCoal[CellIndex(kGivenColumn, kLhvPercentRow)]->setAlignment(Qt::AlignRight |
                                                                   Qt::AlignVCenter);
    const int percentLefts[] = {2040, 3480, 4920};
    for (int k = LhvEntered; k <= LhvCorrelation2; ++k)
        AddResultCell(central, twips, CellIndex(LhvColumn(k), kLhvPercentRow),
                      percentLefts[k - LhvEntered], 5640, 855, 285);
}

void frmCoal::BuildCancelPanel(QWidget* central, const Twips& twips) {
    // Never visible. Escape is deliberately not bound to its button: a hidden main window could
    // not be brought back.
    Picture1 = new QWidget(central);
    twips.Place(Picture1, 480, 6240, 6735, 495);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), Picture1);
    twips.Place(cmdCancel, 5400, 0, 1000, 375);
    Picture1->hide();
}

void frmCoal::SetGridTabOrder() {
    // Fuel type, proximate basis and cells, ultimate basis and cells, heating value.
    std::vector<QWidget*> order{cboFuel, cboProx};
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        order.push_back(txtCoal[ProxGivenCell(c)]);
    order.push_back(cboUlt);
    for (int c = UltCarbon; c <= UltAsh; ++c)
        order.push_back(txtCoal[UltGivenCell(c)]);
    order.push_back(txtCoal[kLhvEntryCell]);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmCoal::ConnectCommand(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        if (TakeFocusedControl())
            command();
    });
}

void frmCoal::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    const char* items[] = {"&Open", "&Save", "&Export", "-", "&Print", "-", "E&xit"};
    for (int index = 1; index <= 7; ++index) {
        const bool separator = std::string_view(items[index - 1]) == "-";
        QAction* action = separator ? mnuFile->addSeparator()
                                    : mnuFile->addAction(QString::fromUtf8(items[index - 1]));
        ConnectCommand(action, [this, index] { mnuFileItem_Click(index); });
        mnuFileItem[index] = action;
    }
    mnuReset = bar->addAction(QStringLiteral("&Reset"));
    ConnectCommand(mnuReset, [this] { mnuReset_Click(); });
    mnuCalculate = bar->addAction(QStringLiteral("&Calculate"));
    ConnectCommand(mnuCalculate, [this] { mnuCalculate_Click(); });
    mnuData = bar->addMenu(QStringLiteral("&Data"));
    mnuDataComponents = mnuData->addAction(QStringLiteral("&Components"));
    ConnectCommand(mnuDataComponents, [this] { ShowData(); });
    AddHeatingValueAction(*this, mnuData);
    AddLaboratoryAction(*this, mnuData);
    QAction* gasifier = mnuData->addAction(QStringLiteral("&Gasifier estimate…"));
    gasifier->setObjectName(QStringLiteral("mnuDataGasifier"));
    ConnectCommand(gasifier, [this] { ShowGasifierWindow(this); });
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    ConnectCommand(mnuHelp, [this] { mnuHelp_Click(); });
}

void frmCoal::Form_Load() {
    InitProgram();
    EditsOn = false;
    const Twips twips(this);
    move(twips.ToPixelsX(1100), twips.ToPixelsY(950));
    FitToGrid(twips);
    for (const char* name : kBasisNames)
        cboUlt->addItem(QString::fromUtf8(name));
    for (const char* name : kBasisNames)
        cboProx->addItem(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    ResultsValid = false;
    UpdateCoal(CurFeedNr);
    EditsOn = true;
}

void frmCoal::FitToGrid(const Twips& twips) {
    // The grid has a fixed layout: the window is as wide as designed and ends one margin below
    // the percentage row, the lowest visible row.
    constexpr int kGridWidth = 8600, kGridBottom = 5640 + 285, kMargin = 240;
    setFixedSize(twips.ToPixelsX(kGridWidth),
                 menuBar()->sizeHint().height() + twips.ToPixelsY(kGridBottom + kMargin));
}

void frmCoal::UpdateCoal(int16_t FeedNr) {
    // Not checked: a heating value that rounds to no digit shows as an empty text, which the
    // check would tell as "non-numeric" although the user typed nothing.
    const QScopedValueRollback refreshing(refreshing_, true);
    UpdateSums(FeedNr);
    cboProx->setCurrentIndex(ProxBasis - 1);
    cboUlt->setCurrentIndex(UltBasis - 1);
    cboFuel->setCurrentIndex(FeedType(FeedNr) == "Oil" ? 1 : 0);
    ShowGivens(FeedNr);
    ShowResultColumns(FeedNr);
    ShowHeatingValues(FeedNr);
    if (features_)
        features_->Refreshed();
    MarkGasifierWindowStale(this);
}

void frmCoal::ShowGivens(int16_t F) {
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        WriteCell(ProxGivenCell(c), CellText(ProxAnalysis(c, ColGiven, F)));
    lblCoal[CellIndex(kGivenColumn, kProxTotalRow)]->setText(
        TotalText(ProxAnalysis(ProxTotal, ColGiven, F)));
    for (int c = UltCarbon; c <= UltAsh; ++c)
        WriteCell(UltGivenCell(c), CellText(UltAnalysis(c, ColGiven, F)));
    lblCoal[CellIndex(kGivenColumn, kUltTotalRow)]->setText(
        TotalText(UltAnalysis(UltTotal, ColGiven, F)));
    WriteCell(kLhvEntryCell, CoalLHV(LhvEntered, F) != 0
                                 ? Text(FormatNumber(CoalLHV(LhvEntered, F), "######"))
                                 : QStringLiteral("0"));
}

void frmCoal::ShowResultColumns(int16_t F) {
    if (!ResultsValid) {
        ClearCoalResults();
        return;
    }
    // A cell the last calculation did not write holds no result of this fuel: it stays empty.
    for (int b = ColMAF; b <= ColAR; ++b) {
        const int column = AnalysisColumn(b);
        for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
            lblCoal[CellIndex(column, ProxRow(c))]->setText(
                ProxWritten(c, b, F) ? CellText(ProxAnalysis(c, b, F)) : QString());
        lblCoal[CellIndex(column, kProxTotalRow)]->setText(
            ProxColumnWritten(b, F) ? TotalText(ProxAnalysis(ProxTotal, b, F)) : QString());
        for (int c = UltCarbon; c <= UltAsh; ++c)
            lblCoal[CellIndex(column, UltRow(c))]->setText(
                UltWritten(c, b, F) ? CellText(UltAnalysis(c, b, F)) : QString());
        lblCoal[CellIndex(column, kUltTotalRow)]->setText(
            UltColumnWritten(b, F) ? TotalText(UltAnalysis(UltTotal, b, F)) : QString());
    }
}

void frmCoal::ShowHeatingValues(int16_t F) {
    // The correlations shown are those the last calculation wrote, and only until the inputs
    // change.
    const auto shown = [this, F](int slot) { return heatingValuesCurrent_ && LhvWritten(slot, F); };
    for (int slot : {LhvCorrelation1, LhvCorrelation2})
        lblCoal[CellIndex(LhvColumn(slot), kLhvRow)]->setText(
            shown(slot) ? Text(FormatRight(CoalLHV(slot, F), "######")) : QString());
    // Percentages of correlation 2.
    const double reference = CoalLHV(LhvCorrelation2, F);
    for (int slot : {LhvEntered, LhvCorrelation1, LhvCorrelation2}) {
        const bool known = slot == LhvEntered || shown(slot);
        QLabel* cell = lblCoal[CellIndex(LhvColumn(slot), kLhvPercentRow)];
        if (known && shown(LhvCorrelation2) && reference != 0)
            cell->setText(Text(FormatRight(CoalLHV(slot, F) / reference * 100, "##0.000")));
        else
            cell->clear();
    }
}

void frmCoal::WriteCell(int index, const QString& text) {
    writtenText_[index] = text;
    txtCoal[index]->setText(text);
}

bool frmCoal::Typed(int index) const {
    return txtCoal.at(index)->text() != writtenText_.at(index);
}

void frmCoal::ClearGivens() {
    cboProx->setCurrentIndex(BasisAR - 1);
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        WriteCell(ProxGivenCell(c), QString());
    lblCoal[CellIndex(kGivenColumn, kProxTotalRow)]->clear();
    cboUlt->setCurrentIndex(BasisAR - 1);
    for (int c = UltCarbon; c <= UltAsh; ++c)
        WriteCell(UltGivenCell(c), QString());
    lblCoal[CellIndex(kGivenColumn, kUltTotalRow)]->clear();
}

void frmCoal::ClearCoalResults() {
    for (int b = ColMAF; b <= ColAR; ++b) {
        const int column = AnalysisColumn(b);
        for (int r = ProxRow(ProxFixedCarbon); r <= kProxTotalRow; ++r)
            lblCoal[CellIndex(column, r)]->clear();
        for (int r = UltRow(UltCarbon); r <= kUltTotalRow; ++r)
            lblCoal[CellIndex(column, r)]->clear();
    }
}

void frmCoal::InvalidateResults() {
    ResultsValid = false;
    heatingValuesCurrent_ = false;
    ShowResultColumns(CurFeedNr);
    ShowHeatingValues(CurFeedNr);
    if (features_)
        features_->Refreshed();
    MarkGasifierWindowStale(this);
}

void frmCoal::ShowData() {
    if (!data_)
        data_ = new frmData(this);
    data_->ShowData();
}

bool frmCoal::OpenCoalFile(const std::string& name) {
    if (features_ && !features_->ConfirmDiscard(name))
        return false;
    const bool applied = ReadCoalFile(CurFeedNr, name);
    if (applied)
        heatingValuesCurrent_ = false;
    UpdateCoal(CurFeedNr);
    if (applied && features_)
        features_->FileOpened(name);
    return applied;
}

void frmCoal::FileSaved(const std::string& name) {
    if (features_)
        features_->FileSaved(name);
}

SaveAnswer frmCoal::AskSave(const std::string& text, const std::string& title) {
    return Sink().AskSave(text, title);
}

void frmCoal::ShowMessage(const std::string& text, const std::string& title) {
    ShowDetailedMessage(text, title, {});
}

void frmCoal::ShowDetailedMessage(const std::string& text, const std::string& title,
                                  const std::string& detail) {
    if (focusHandlers_ > 0) {
        // A modal box opened inside a focus handler would re-enter it; show it once the
        // handler has finished.
        QTimer::singleShot(
            0, this, [this, text, title, detail] { Sink().ShowDetailed(text, title, detail); });
        return;
    }
    Sink().ShowDetailed(text, title, detail);
}

bool frmCoal::AskYesNo(const std::string& text, const std::string& title) {
    return Sink().Ask(text, title);
}

int frmCoal::ProxBasisPosition() {
    return cboProx->currentIndex();
}

int frmCoal::UltBasisPosition() {
    return cboUlt->currentIndex();
}

bool frmCoal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        focused_ = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut)
        lastFocusOutReason_[static_cast<QWidget*>(watched)] =
            static_cast<QFocusEvent*>(event)->reason();
    return QMainWindow::eventFilter(watched, event);
}

void frmCoal::OnFocusChanged(QWidget* old, QWidget* now) {
    // Leaving a control is the focus moving to another control of this window; a message box,
    // the file dialog, a menu or another application taking the focus is not.
    if (!old || !now || now->window() != this || old->window() != this)
        return;
    const auto reason = lastFocusOutReason_.find(old);
    if (reason == lastFocusOutReason_.end())
        return;
    if (reason->second == Qt::ActiveWindowFocusReason || reason->second == Qt::PopupFocusReason ||
        reason->second == Qt::MenuBarFocusReason)
        return;
    if (focused_ == old)
        focused_ = nullptr;
    ++focusHandlers_;
    if (old == cboProx) {
        cboProx_LostFocus();
    } else if (old == cboUlt) {
        cboUlt_LostFocus();
    } else if (const int index = EntryIndexOf(old)) {
        txtCoal_LostFocus(index);
    }
    --focusHandlers_;
}

int frmCoal::EntryIndexOf(const QWidget* widget) const {
    for (const auto& [index, cell] : txtCoal)
        if (cell == widget)
            return index;
    return 0;
}

bool frmCoal::TakeFocusedControl() {
    // The control that holds the focus, or held it when a menu, the menu bar or a box took the
    // keyboard, is taken as left, so that a command works on what the user sees.
    QWidget* control = focused_;
    if (!control)
        return true;
    if (control == cboProx) {
        cboProx_LostFocus();
    } else if (control == cboUlt) {
        cboUlt_LostFocus();
    } else if (const int index = EntryIndexOf(control)) {
        const bool typed = Typed(index);
        if (!StoreEntry(index, true))
            return false; // the text stays for the user to mend
        if (typed)
            UpdateCoal(CurFeedNr);
    }
    return true;
}

std::string frmCoal::FieldName(int index) const {
    return lblCoal.at(CellIndex(kGivenColumn, index % 100))->text().toStdString();
}

void frmCoal::txtCoal_Change(int index) {
    if (!EditsOn || refreshing_)
        return;
    const std::string text = txtCoal[index]->text().toStdString();
    toldText_.erase(index);
    // A text that more typing can still make a number is checked when the cell is left.
    if (!IsLocaleNumber(text) && IsLocaleNumber(text + "0"))
        return;
    double value = 0;
    bool failed = false;
    CheckNumber(text, value, FieldName(index), failed);
    if (failed)
        toldText_[index] = text;
}

bool frmCoal::StoreEntry(int index, bool tellAgain) {
    ProxBasis = static_cast<int16_t>(cboProx->currentIndex() + 1);
    UltBasis = static_cast<int16_t>(cboUlt->currentIndex() + 1);
    QLineEdit* cell = txtCoal[index];
    // Only what the user typed is stored: the program's own texts are rounded.
    if (!EditsOn || !Typed(index))
        return true;
    const std::string text = cell->text().toStdString();
    // A refused text keeps the value stored before: "0,5" under a decimal point would otherwise
    // be stored as 5 (the comma read as a thousand separator).
    if (const std::optional<std::string> message = NumberCheckMessage(text, FieldName(index))) {
        const auto told = toldText_.find(index);
        if (tellAgain || told == toldText_.end() || told->second != text)
            MsgBox(*message);
        return false;
    }
    const double value = *LocaleNumber(text);
    const int row = index % 100;
    double* stored = nullptr;
    if (row >= ProxRow(ProxFixedCarbon) && row <= ProxRow(ProxAsh)) {
        stored = &ProxAnalysis(row - kProxRowOffset, ColGiven, CurFeedNr);
    } else if (row >= UltRow(UltCarbon) && row <= UltRow(UltAsh)) {
        stored = &UltAnalysis(row - kUltRowOffset, ColGiven, CurFeedNr);
        UltAnalysis(row - kUltRowOffset, UltBasis, CurFeedNr) = value;
    } else {
        stored = &CoalLHV(LhvEntered, CurFeedNr);
    }
    const bool changed = *stored != value;
    *stored = value;
    writtenText_[index] = cell->text(); // stored as it stands
    if (changed)
        InvalidateResults();
    return true;
}

void frmCoal::txtCoal_LostFocus(int index) {
    StoreEntry(index, false);
    // Also after a refused text: the cell shows the stored value again.
    if (EditsOn)
        UpdateCoal(CurFeedNr);
}

void frmCoal::cboProx_LostFocus() {
    ProxBasis = static_cast<int16_t>(cboProx->currentIndex() + 1);
}

void frmCoal::cboUlt_LostFocus() {
    UltBasis = static_cast<int16_t>(cboUlt->currentIndex() + 1);
}

void frmCoal::BasisChosen() {
    if (EditsOn && !refreshing_)
        InvalidateResults();
}

void frmCoal::cboFuel_Click(int position) {
    const std::string type = cboFuel->itemText(position).toStdString();
    if (type == FeedType(CurFeedNr))
        return;
    FeedType(CurFeedNr) = type;
    InvalidateResults();
}

void frmCoal::mnuFileItem_Click(int index) {
    switch (index) {
    case 1:
        EditsOn = false;
        FileMode = kModeOpen;
        ShowSaveAs();
        EditsOn = true;
        break;
    case 2:
    case 3:
        // The grid shows what the file will hold.
        CalculateAndShow();
        FileMode = index == 2 ? kModeSave : kModeExport;
        ShowSaveAs();
        break;
    case 5:
        features_->Print();
        break;
    case 7:
        close(); // the close asks
        break;
    default:
        break;
    }
}

void frmCoal::ShowSaveAs() {
    if (SaveAsDialog()) {
        // The open dialog takes the new command's mode, so that what it shows (caption, type,
        // pattern, button) is what confirming will do.
        dialog_->Refit();
        return;
    }
    dialog_ = new frmSaveAs(*this);
    dialog_->Load();
}

void frmCoal::mnuReset_Click() {
    EditsOn = false;
    const int16_t F = CurFeedNr;
    for (int j = ProxTotal; j <= ProxAsh; ++j)
        for (int b = ColGiven; b <= ColAR; ++b)
            ProxAnalysis(j, b, F) = 0;
    for (int j = UltTotal; j <= UltAsh; ++j)
        for (int b = ColGiven; b <= ColAR; ++b)
            UltAnalysis(j, b, F) = 0;
    for (int slot : {LhvEntered, LhvCorrelation1, LhvCorrelation2})
        CoalLHV(slot, F) = 0;
    ClearWrittenCells();
    heatingValuesCurrent_ = false;
    ClearCoalResults();
    ClearGivens();
    WriteCell(kLhvEntryCell, QString());
    for (int k = LhvCorrelation1; k <= LhvCorrelation2; ++k)
        lblCoal[CellIndex(LhvColumn(k), kLhvRow)]->clear();
    for (int k = LhvEntered; k <= LhvCorrelation2; ++k)
        lblCoal[CellIndex(LhvColumn(k), kLhvPercentRow)]->clear();
    EditsOn = true;
    MarkGasifierWindowStale(this);
}

void frmCoal::CalculateAndShow() {
    CoalProperties(CurFeedNr);
    heatingValuesCurrent_ = true;
    UpdateCoal(CurFeedNr);
}

void frmCoal::mnuCalculate_Click() {
    CalculateAndShow();
}

void frmCoal::mnuHelp_Click() {
    features_->ShowHelp();
}

void frmCoal::closeEvent(QCloseEvent* event) {
    // Every way of closing the window asks: Save / Discard / Cancel with unsaved changes, else
    // "Are you sure?".
    if (features_ && !features_->ConfirmClose()) {
        event->ignore();
        return;
    }
    // The program ends with its main window; its other windows go with it.
    if (dialog_)
        dialog_->close();
    if (data_)
        data_->hide();
    event->accept();
}

} // namespace tervalo
