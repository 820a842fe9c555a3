#pragma once

// File > Export for simulator…: the fuel of the last calculation and the gas of the component
// table as a Cantera YAML input file or a CHEMKIN thermo file, chosen by the dialog's file type.

class QWidget;

namespace tervalo {

class FuelDocument;

// Opens the save dialog (window-modal, object name "simulatorExportDialog") for the document's
// calculated fuel; without valid results it only tells the user so.
void ExportForSimulator(QWidget* parent, const FuelDocument& document);

} // namespace tervalo
