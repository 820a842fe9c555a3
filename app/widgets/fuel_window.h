#pragma once

#include "app/model/fuel_document.h"

#include <string>

class QWidget;

namespace tervalo {

// What the dialogs ask of the window whose fuel they work on (the main window is one), so that
// they need nothing else of it. A dialog changes the fuel through its document; the window shows
// every change of it.
class FuelWindow {
public:
    virtual ~FuelWindow() = default;

    // The window itself: the dialogs' parent, raised again when a file dialog is done.
    virtual QWidget* Widget() = 0;
    // The fuel the window shows.
    virtual FuelDocument& Document() = 0;
    // The Open step of the file dialog: reads the file into the fuel shown and refreshes the
    // window; false when the file was refused (nothing changed then).
    virtual bool OpenCoalFile(const std::string& name) = 0;
    // After the file dialog has saved the fuel property file under this name.
    virtual void FileSaved(const std::string& name) = 0;
    // The file the fuel was opened from or saved to last; empty for a new fuel.
    virtual std::string DocumentName() const { return {}; }
};

} // namespace tervalo
