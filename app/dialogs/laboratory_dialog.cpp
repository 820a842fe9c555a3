#include "app/dialogs/laboratory_dialog.h"

#include "app/widgets/engine_text.h"
#include "app/widgets/fuel_window.h"
#include <tervalo/calc/coal_properties.h>
#include <tervalo/core/indexes.h>
#include <tervalo/core/number_text.h>
#include <tervalo/core/state.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace tervalo {

namespace {

constexpr const char* kProximateNames[] = {"Fixed carbon", "Volatile matter", "Moisture", "Ash"};
constexpr const char* kUltimateNames[] = {"Carbon",   "Oxygen",  "Hydrogen",
                                          "Nitrogen", "Sulphur", "Ash"};
constexpr const char* kUltimateSymbols[] = {"C", "O", "H", "N", "S", "ash"};

std::string Number(double value) {
    return FormatNumber(value, "0.0000");
}

// A cell's value, or the message that says why it has none.
struct Read {
    double value = 0;
    std::optional<std::string> problem;
};

Read ReadCell(const QLineEdit* cell, const std::string& name) {
    const std::string text = cell->text().trimmed().toStdString();
    if (text.empty())
        return {0, "Type a value for " + name + "."};
    if (auto message = NumberCheckMessage(text, name))
        return {0, message};
    return {LocaleNumber(text).value_or(0), std::nullopt};
}

bool AllEmpty(const std::array<QLineEdit*, 6>& cells) {
    for (const QLineEdit* cell : cells)
        if (!cell->text().trimmed().isEmpty())
            return false;
    return true;
}

QLineEdit* AddCell(QWidget* parent, QFormLayout* form, const QString& label) {
    auto* cell = new QLineEdit(parent);
    cell->setMinimumWidth(110);
    form->addRow(label, cell);
    return cell;
}

} // namespace

LaboratoryDialog::LaboratoryDialog(FuelWindow& window) : QDialog(window.Widget()), window_(window) {
    setWindowTitle(QCoreApplication::translate("LaboratoryDialog", "Laboratory analysis"));
    auto* proximateBox = new QGroupBox(
        QCoreApplication::translate("LaboratoryDialog", "&Proximate analysis, air-dried (AD)"),
        this);
    auto* proximateForm = new QFormLayout(proximateBox);
    for (std::size_t i = 0; i < proximateCells.size(); ++i)
        proximateCells[i] = AddCell(proximateBox, proximateForm, kProximateNames[i]);
    totalMoistureEdit =
        AddCell(proximateBox, proximateForm,
                QCoreApplication::translate("LaboratoryDialog", "&Total moisture (as received)"));
    auto* ultimateBox = new QGroupBox(
        QCoreApplication::translate("LaboratoryDialog", "&Ultimate analysis, air-dried (AD)"),
        this);
    auto* ultimateForm = new QFormLayout(ultimateBox);
    auto* water = new QLabel(
        QCoreApplication::translate("LaboratoryDialog", "Hydrogen and oxygen with the water's"),
        ultimateBox);
    water->setWordWrap(true);
    ultimateForm->addRow(water);
    for (std::size_t i = 0; i < ultimateCells.size(); ++i)
        ultimateCells[i] = AddCell(ultimateBox, ultimateForm, kUltimateNames[i]);

    conversionLabel = new QLabel(this);
    conversionLabel->setWordWrap(true);
    conversionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(proximateBox);
    boxes->addWidget(ultimateBox);
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(QCoreApplication::translate(
                       "LaboratoryDialog", "Mass fractions. OK puts the proximate analysis on AR "
                                           "and the ultimate analysis on MF into the given "
                                           "cells."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addLayout(boxes);
    layout->addWidget(conversionLabel);
    layout->addWidget(buttons);
    setMinimumWidth(640);

    for (QLineEdit* cell : proximateCells)
        connect(cell, &QLineEdit::textChanged, this, [this] { Refresh(); });
    for (QLineEdit* cell : ultimateCells)
        connect(cell, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(totalMoistureEdit, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Store(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Refresh();
}

void LaboratoryDialog::Refresh() {
    proximate_.reset();
    ultimate_.reset();
    const auto refuse = [this](const std::string& text) {
        conversionLabel->setText(ShownEngineText(text));
        buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    };

    std::array<double, 4> airDried{};
    for (std::size_t i = 0; i < airDried.size(); ++i) {
        const Read read = ReadCell(proximateCells[i], kProximateNames[i]);
        if (read.problem)
            return refuse(*read.problem);
        airDried[i] = read.value;
    }
    const Read total = ReadCell(totalMoistureEdit, "Total moisture");
    if (total.problem)
        return refuse(*total.problem);
    ProximateConversion proximate = AirDriedToAsReceived(airDried, total.value);
    if (!proximate.error.empty())
        return refuse(proximate.error);

    const double M = airDried[2];
    std::string text = "Proximate on AR: FC, VM and ash \u00d7 (1 \u2212 total moisture) / (1 "
                       "\u2212 moisture AD) = (1 \u2212 " +
                       Number(total.value) + ") / (1 \u2212 " + Number(M) +
                       ") = " + FormatNumber((1 - total.value) / (1 - M), "0.000000") +
                       "; moisture = total moisture\n";
    const std::array<double, 4>& ar = proximate.asReceived;
    text += "FC " + Number(ar[0]) + ", VM " + Number(ar[1]) + ", moisture " + Number(ar[2]) +
            ", ash " + Number(ar[3]);

    if (!AllEmpty(ultimateCells)) {
        LaboratoryUltimate lab;
        for (std::size_t i = 0; i < ultimateCells.size(); ++i) {
            const Read read = ReadCell(ultimateCells[i], kUltimateNames[i]);
            if (read.problem)
                return refuse(*read.problem);
            lab.listed[i] = read.value;
        }
        UltimateConversion ultimate = AirDriedToDry(lab, std::nullopt, M);
        if (!ultimate.error.empty())
            return refuse(ultimate.error);
        text += "\nUltimate on MF: H \u2212 " + Number(M) + " \u00d7 " +
                Number(HydrogenPerWater()) + " and O \u2212 " + Number(M) + " \u00d7 " +
                Number(OxygenPerWater()) +
                " (the water of the AD moisture), then every value / "
                "(1 \u2212 " +
                Number(M) + ")\n";
        for (std::size_t i = 0; i < 6; ++i)
            text += std::string(i ? ", " : "") + kUltimateSymbols[i] + " " +
                    Number(ultimate.dry.listed[i]);
        ultimate_ = ultimate;
    }
    proximate_ = proximate;
    airDried_ = AirDriedProximate{airDried[2], airDried[3]};
    conversionLabel->setText(QString::fromStdString(text));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void LaboratoryDialog::Store() {
    if (!proximate_)
        return;
    const int16_t F = CurFeedNr;
    ProxBasis = BasisAR;
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        ProxAnalysis(c, ColGiven, F) = proximate_->asReceived[static_cast<std::size_t>(c - 1)];
    if (ultimate_)
        SetLaboratoryUltimate(F, BasisMF, ultimate_->dry);
    window_.SetAirDried(airDried_);
    window_.InvalidateResults(); // as typed values that differ from the stored ones
    window_.UpdateCoal(F);
    accept();
}

void OpenLaboratoryDialog(FuelWindow& window) {
    auto* dialog = new LaboratoryDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace tervalo
