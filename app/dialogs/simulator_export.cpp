/*
 * Turns the last calculated fuel into simulator input text and writes it to a path picked in a
 * save dialog. Without valid results no dialog opens; otherwise the dialog's signal handlers do
 * the rest after the exporting call has returned.
 */
#include "app/dialogs/simulator_export.h"

#include "app/model/fuel_document.h"
#include <tervalo/calc/calculate.h>
#include <tervalo/core/user_interface.h>
#include <tervalo/files/simulator_file.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

namespace tervalo {

namespace {

// These strings also identify the chosen format: the handlers compare the selected filter with the
// CHEMKIN one, and anything else counts as YAML.
const QString kYamlFilter = QStringLiteral("Cantera YAML (*.yaml)");
const QString kChemkinFilter = QStringLiteral("CHEMKIN thermo (*.dat)");

// A refused fuel is reported before the path is touched, so a file already there stays as it was.
void Write(const QString& path, SimulatorFormat format, const FuelResult& fuel) {
    const SimulatorText file = SimulatorFileText({{FuelSpeciesName(fuel), &fuel}}, format);
    if (!file.ok()) {
        MsgBox(file.refusal);
        return;
    }
    WriteSimulatorFile(path.toStdString(), file.text);
}

} // namespace

void ExportForSimulator(QWidget* parent, const FuelDocument& document) {
    if (!document.Calculated()) {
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
    // Matches the first filter, which is preselected without a filterSelected signal.
    dialog->setDefaultSuffix(QStringLiteral("yaml"));
    // A name typed without a suffix follows the filter: "mix" becomes "mix.dat" under CHEMKIN.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter == kChemkinFilter ? QStringLiteral("dat")
                                                          : QStringLiteral("yaml"));
    });
    // The fuel as it is now: the dialog writes what the window showed when it opened.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [dialog, fuel = document.Result()](const QString& path) {
                         // The filter decides the format, not the suffix: "mix.dat" under the YAML
                         // filter holds YAML.
                         Write(path,
                               dialog->selectedNameFilter() == kChemkinFilter
                                   ? SimulatorFormat::ChemkinThermo
                                   : SimulatorFormat::CanteraYaml,
                               fuel);
                     });
    dialog->open();
}

} // namespace tervalo
