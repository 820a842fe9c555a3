#include "app/frm_coal.h"

#include "app/desktop_features.h"
#include "app/frm_data.h"
#include "app/frm_save_as.h"
#include "app/grid_font.h"
#include "app/twips.h"
#include "calc/coal_properties.h"
#include "core/initializing.h"
#include "core/number_text.h"
#include "core/state.h"
#include "files/fuel_file.h"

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

namespace tervalo {

namespace {

constexpr int kResultLefts[] = {2760, 3960, 5160, 6360}; // result columns 2..5
constexpr int kHeadingLefts[] = {3000, 4200, 5400, 6600};
constexpr const char* kBasisNames[] = {"MAF", "AF", "MF", "AR"};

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
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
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
    const QPalette cellColours = CellPalette(central->palette());
    auto caption = [&twips](QWidget* parent, int index, const char* text, int left, int top,
                            int width, int height) {
        auto* label = new QLabel(QString::fromUtf8(text), parent);
        twips.Place(label, left, top, width, height);
        return std::pair{index, label};
    };
    auto resultCell = [&twips, &cellColours](QWidget* parent, int left, int top, int width,
                                             int height) {
        auto* label = new CellLabel(parent, cellColours);
        twips.Place(label, left, top, width, height);
        return label;
    };
    auto entryCell = [this, &twips](QWidget* parent, int index, int left, int top) {
        auto* cell = new QLineEdit(parent);
        cell->setAlignment(Qt::AlignRight);
        cell->setTextMargins(0, 0, 0, 0);
        twips.Place(cell, left, top, 855, 285);
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textChanged, this, [this, index] { txtCoal_Change(index); });
        txtCoal[index] = cell;
    };
    auto basisList = [this, &twips](QWidget* parent, int top) {
        auto* list = new QComboBox(parent); // pick-only: not editable
        twips.Place(list, 1560, top, 855, 315);
        list->installEventFilter(this);
        return list;
    };

    // The component rows of an analysis panel (caption, entry cell, four result cells, 240 twips
    // apart from `firstTop`) and its total row, whose caption index is the row alone.
    auto analysisRows = [&](QWidget* panel, int firstRow, const auto& names, int firstTop,
                            int totalTop) {
        const int count = static_cast<int>(std::size(names));
        for (int i = 0; i < count; ++i) {
            const int r = firstRow + i, top = firstTop + 240 * i;
            lblCoal.insert(caption(panel, 100 + r, names[i], 120, top, 1575, 255));
            entryCell(panel, 100 + r, 1560, top);
            for (int c = 2; c <= 5; ++c)
                lblCoal[100 * c + r] = resultCell(panel, kResultLefts[c - 2], top, 855, 255);
        }
        const int totalRow = firstRow + count;
        lblCoal.insert(caption(panel, totalRow, "Total", 120, totalTop, 1575, 255));
        for (int c = 1; c <= 5; ++c) {
            const int left = c == 1 ? 1560 : kResultLefts[c - 2];
            lblCoal[100 * c + totalRow] = resultCell(panel, left, totalTop, 855, 285);
        }
    };

    // The fuel type, beside the proximate heading.
    lblFuel = new QLabel(QStringLiteral("Fuel type"), central);
    twips.Place(lblFuel, 7560, 0, 855, 240);
    cboFuel = new QComboBox(central);
    cboFuel->addItems({QStringLiteral("Coal"), QStringLiteral("Oil")});
    twips.Place(cboFuel, 7560, 240, 855, 315);
    connect(cboFuel, &QComboBox::activated, this,
            [this](int position) { cboFuel_Click(position); });

    // Proximate analysis.
    Picture2 = new QWidget(central);
    twips.Place(Picture2, 360, 240, 7335, 1935);
    lblCoal.insert(caption(Picture2, 101, "Proximate analysis", 120, 0, 1575, 255));
    cboProx = basisList(Picture2, 0);
    for (int c = 0; c < 4; ++c)
        lblCoal.insert(
            caption(Picture2, 100 * (c + 2) + 1, kBasisNames[c], kHeadingLefts[c], 0, 495, 255));
    const char* proxNames[] = {"Fixed Carbon", "Volatile matter", "Moisture", "Ash"};
    analysisRows(Picture2, 2, proxNames, 360, 1440);

    // Ultimate analysis.
    Picture3 = new QWidget(central);
    twips.Place(Picture3, 360, 2160, 7335, 2535);
    lblCoal.insert(caption(Picture3, 107, "Ultimate analysis", 120, 120, 1575, 255));
    cboUlt = basisList(Picture3, 120);
    const char* ultNames[] = {"Carbon", "Oxygen", "Hydrogen", "Nitrogen", "Sulphur", "Ash"};
    analysisRows(Picture3, 8, ultNames, 480, 2040);

    // Heating values, directly on the window.
    lblCoal.insert(caption(central, 215, "entered", 2040, 4920, 1335, 255));
    lblCoal.insert(caption(central, 315, "Correlation 1", 3360, 4920, 975, 255));
    lblCoal.insert(caption(central, 415, "Correlation 2", 4800, 4920, 1575, 255));
    lblCoal.insert(caption(central, 116, "LHV (MAF) [kJ/kg]", 480, 5280, 1455, 255));
    entryCell(central, 216, 2040, 5280);
    lblCoal[316] = resultCell(central, 3480, 5280, 855, 285);
    lblCoal[416] = resultCell(central, 4920, 5280, 855, 285);
    lblCoal.insert(caption(central, 117, "%", 480, 5640, 1335, 255));
    lblCoal[117]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCoal[217] = resultCell(central, 2040, 5640, 855, 285);
    lblCoal[317] = resultCell(central, 3480, 5640, 855, 285);
    lblCoal[417] = resultCell(central, 4920, 5640, 855, 285);

    // The never-visible panel with the cancel button. Escape is deliberately not bound to it: a
    // hidden main window could not be brought back.
    Picture1 = new QWidget(central);
    twips.Place(Picture1, 480, 6240, 6735, 495);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), Picture1);
    twips.Place(cmdCancel, 5400, 0, 1000, 375);
    Picture1->hide();

    // Tab order follows the grid: fuel type, proximate basis and cells, ultimate basis and cells,
    // heating value.
    QWidget* order[] = {cboFuel,      cboProx,      txtCoal[102], txtCoal[103], txtCoal[104],
                        txtCoal[105], cboUlt,       txtCoal[108], txtCoal[109], txtCoal[110],
                        txtCoal[111], txtCoal[112], txtCoal[113], txtCoal[216]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
}

void frmCoal::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    const char* items[] = {"&Open", "&Save", "&Export", "-", "&Print", "-", "E&xit"};
    for (int index = 1; index <= 7; ++index) {
        QAction* action = std::string_view(items[index - 1]) == "-"
                              ? mnuFile->addSeparator()
                              : mnuFile->addAction(QString::fromUtf8(items[index - 1]));
        connect(action, &QAction::triggered, this, [this, index] { mnuFileItem_Click(index); });
        mnuFileItem[index] = action;
    }
    mnuReset = bar->addAction(QStringLiteral("&Reset"));
    connect(mnuReset, &QAction::triggered, this, [this] { mnuReset_Click(); });
    mnuCalculate = bar->addAction(QStringLiteral("&Calculate"));
    connect(mnuCalculate, &QAction::triggered, this, [this] { mnuCalculate_Click(); });
    mnuData = bar->addMenu(QStringLiteral("&Data"));
    mnuDataComponents = mnuData->addAction(QStringLiteral("&Components"));
    connect(mnuDataComponents, &QAction::triggered, this, [this] { ShowData(); });
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
}

void frmCoal::Form_Load() {
    InitProgram();
    EditsOn = false;
    // Place and size the window: top, left, height, width.
    const Twips twips(this);
    move(twips.ToPixelsX(1100), twips.ToPixelsY(950));
    resize(twips.ToPixelsX(8600), twips.ToPixelsY(8000));
    for (const char* name : kBasisNames)
        cboUlt->addItem(QString::fromUtf8(name));
    for (const char* name : kBasisNames)
        cboProx->addItem(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    ResultsValid = false;
    UpdateCoal(CurFeedNr);
    EditsOn = true;
}

void frmCoal::UpdateCoal(int16_t FeedNr) {
    const int16_t F = FeedNr;
    // Not checked: a heating value that rounds to no digit shows as an empty text, which the
    // check would tell as "non-numeric" although the user typed nothing.
    const QScopedValueRollback refreshing(refreshing_, true);
    UpdateSums(FeedNr);
    cboProx->setCurrentIndex(ProxBasis - 1);
    cboUlt->setCurrentIndex(UltBasis - 1);
    cboFuel->setCurrentIndex(FeedType(F) == "Oil" ? 1 : 0);
    for (int r = 2; r <= 5; ++r)
        txtCoal[100 + r]->setText(CellText(ProxAnalysis(r - 1, 0, F)));
    lblCoal[106]->setText(Text(FormatRight(ProxAnalysis(0, 0, F), "##0.0000")));
    for (int r = 8; r <= 13; ++r)
        txtCoal[100 + r]->setText(CellText(UltAnalysis(r - 7, 0, F)));
    lblCoal[114]->setText(Text(FormatRight(UltAnalysis(0, 0, F), "##0.0000")));
    if (ResultsValid) {
        for (int c = 2; c <= 5; ++c) {
            const int b = c - 1;
            for (int r = 2; r <= 5; ++r)
                lblCoal[100 * c + r]->setText(CellText(ProxAnalysis(r - 1, b, F)));
            lblCoal[100 * c + 6]->setText(Text(FormatRight(ProxAnalysis(0, b, F), "##0.0000")));
            for (int r = 8; r <= 13; ++r)
                lblCoal[100 * c + r]->setText(CellText(UltAnalysis(r - 7, b, F)));
            lblCoal[100 * c + 14]->setText(Text(FormatRight(UltAnalysis(0, b, F), "##0.0000")));
        }
    } else {
        ClearCoalResults();
    }
    txtCoal[216]->setText(CoalLHV(1, F) != 0 ? Text(FormatNumber(CoalLHV(1, F), "######"))
                                             : QStringLiteral("0"));
    for (int c = 3; c <= 4; ++c)
        lblCoal[100 * c + 16]->setText(Text(FormatRight(CoalLHV(c - 1, F), "######")));
    for (int c = 2; c <= 4; ++c) {
        if (CoalLHV(3, F) == 0)
            lblCoal[100 * c + 17]->clear();
        else
            lblCoal[100 * c + 17]->setText(
                Text(FormatRight(CoalLHV(c - 1, F) / CoalLHV(3, F) * 100, "##0.000")));
    }
    if (features_)
        features_->Refreshed();
}

void frmCoal::ClearGivens() {
    cboProx->setCurrentIndex(3);
    for (int r = 2; r <= 5; ++r)
        txtCoal[100 + r]->clear();
    lblCoal[106]->clear();
    cboUlt->setCurrentIndex(3);
    for (int r = 8; r <= 13; ++r)
        txtCoal[100 + r]->clear();
    lblCoal[114]->clear();
}

void frmCoal::ClearCoalResults() {
    for (int c = 2; c <= 5; ++c) {
        for (int r = 2; r <= 6; ++r)
            lblCoal[100 * c + r]->clear();
        for (int r = 8; r <= 14; ++r)
            lblCoal[100 * c + r]->clear();
    }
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
    if (focusHandlers_ > 0) {
        // A modal box opened inside a focus handler would re-enter it; show it once the
        // handler has finished.
        QTimer::singleShot(0, this, [this, text, title] { Sink().Show(text, title); });
        return;
    }
    Sink().Show(text, title);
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
    ++focusHandlers_;
    if (old == cboProx) {
        cboProx_LostFocus();
    } else if (old == cboUlt) {
        cboUlt_LostFocus();
    } else {
        for (const auto& [index, cell] : txtCoal)
            if (cell == old)
                txtCoal_LostFocus(index);
    }
    --focusHandlers_;
}

void frmCoal::txtCoal_Change(int index) {
    if (!EditsOn || refreshing_)
        return;
    double value = 0;
    bool failed = false;
    CheckNumber(txtCoal[index]->text().toStdString(), value, "Coal", failed);
}

void frmCoal::txtCoal_LostFocus(int index) {
    const int column = index / 100;
    const int row = index - 100 * column;
    ProxBasis = static_cast<int16_t>(cboProx->currentIndex() + 1);
    UltBasis = static_cast<int16_t>(cboUlt->currentIndex() + 1);
    if (!EditsOn)
        return;
    const std::string text = txtCoal[index]->text().toStdString();
    // A text the change check has refused keeps the value stored before: "0,5" under a decimal
    // point would otherwise be stored as 5 (the comma read as a thousand separator).
    if (!text.empty() && !NumberCheckMessage(text, "Coal")) {
        if (const std::optional<double> value = LocaleNumber(text)) {
            if (row >= 2 && row <= 5) {
                ProxAnalysis(row - 1, column - 1, CurFeedNr) = *value;
            } else if (row >= 8 && row <= 13) {
                UltAnalysis(row - 7, column - 1, CurFeedNr) = *value;
                UltAnalysis(row - 7, UltBasis, CurFeedNr) = *value;
            } else if (row == 16) {
                CoalLHV(1, CurFeedNr) = *value;
            }
        }
    }
    UpdateCoal(CurFeedNr);
}

void frmCoal::cboProx_LostFocus() {
    ProxBasis = static_cast<int16_t>(cboProx->currentIndex() + 1);
}

void frmCoal::cboUlt_LostFocus() {
    UltBasis = static_cast<int16_t>(cboUlt->currentIndex() + 1);
}

void frmCoal::cboFuel_Click(int position) {
    FeedType(CurFeedNr) = cboFuel->itemText(position).toStdString();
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
        CoalProperties(CurFeedNr);
        FileMode = kModeSave;
        ShowSaveAs();
        break;
    case 3:
        CoalProperties(CurFeedNr);
        FileMode = kModeExport;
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
    for (int j = 0; j <= 4; ++j)
        for (int b = 0; b <= 4; ++b)
            ProxAnalysis(j, b, F) = 0;
    for (int j = 0; j <= 6; ++j)
        for (int b = 0; b <= 4; ++b)
            UltAnalysis(j, b, F) = 0;
    for (int i = 1; i <= 3; ++i)
        CoalLHV(i, F) = 0;
    ClearCoalResults();
    ClearGivens();
    txtCoal[216]->clear();
    for (int index : {316, 416, 217, 317, 417})
        lblCoal[index]->clear();
    EditsOn = true;
}

void frmCoal::mnuCalculate_Click() {
    CoalProperties(CurFeedNr);
    UpdateCoal(CurFeedNr);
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
