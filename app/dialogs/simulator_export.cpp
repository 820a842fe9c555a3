#include "app/dialogs/simulator_export.h"

#include <tervalo/calc/calculate.h>
#include <tervalo/calc/result_cells.h>
#include <tervalo/core/state.h>
#include <tervalo/core/user_interface.h>
#include <tervalo/files/simulator_file.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

namespace tervalo {

namespace {

const QString kYamlFilter = QStringLiteral("Cantera YAML (*.yaml)");
const QString kChemkinFilter = QStringLiteral("CHEMKIN thermo (*.dat)");

// The last calculation of the current feed as the writers take it.
FuelResult CurrentFuel() {
    FuelResult fuel;
    fuel.input = GivenValuesOf(CurFeedNr);
    ReadResultCells(CurFeedNr, {}, fuel.cells);
    return fuel;
}

void Write(const QString& path, SimulatorFormat format) {
    const FuelResult fuel = CurrentFuel();
    const SimulatorText file = SimulatorFileText({{FuelSpeciesName(fuel), &fuel}}, format);
    if (!file.ok()) {
        MsgBox(file.refusal);
        return;
    }
    WriteSimulatorFile(path.toStdString(), file.text);
}

} // namespace

void ExportForSimulator(QWidget* parent) {
    if (!ResultsValid) {
        MsgBox("No valid results to export");
        return;
    }
    auto* dialog = new QFileDialog(
        parent, QCoreApplication::translate("SimulatorExport", "Export for simulator"));
    dialog->setObjectName(QStringLiteral("simulatorExportDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({kYamlFilter, kChemkinFilter});
    dialog->setDefaultSuffix(QStringLiteral("yaml"));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter == kChemkinFilter ? QStringLiteral("dat")
                                                          : QStringLiteral("yaml"));
    });
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [dialog](const QString& path) {
        Write(path, dialog->selectedNameFilter() == kChemkinFilter ? SimulatorFormat::ChemkinThermo
                                                                   : SimulatorFormat::CanteraYaml);
    });
    dialog->open();
}

} // namespace tervalo
