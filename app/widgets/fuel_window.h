#pragma once

#include "app/model/fuel_document.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace tervalo {

// What the dialogs ask of the window whose feed they work on (the main window is one), so that
// they need nothing else of it.
class FuelWindow {
public:
    virtual ~FuelWindow() = default;

    // The window itself: the dialogs' parent, raised again when a file dialog is done.
    virtual QWidget* Widget() = 0;
    // The Open step of the file dialog: reads the file into the current feed and refreshes the
    // window; false when the file was refused (nothing changed then).
    virtual bool OpenCoalFile(const std::string& name) = 0;
    // After the file dialog has saved the fuel property file under this name.
    virtual void FileSaved(const std::string& name) = 0;
    // An input changed: the results of the earlier inputs disappear.
    virtual void InvalidateResults() = 0;
    // Brings the window in line with the feed's arrays.
    virtual void UpdateCoal(int16_t FeedNr) = 0;
    // The air-dried analysis the given proximate values came from, while they are still the ones
    // it gave; nothing otherwise. The laboratory dialog tells it when it stores its values.
    virtual std::optional<AirDriedProximate> AirDried() const { return std::nullopt; }
    virtual void SetAirDried(const AirDriedProximate& /*airDried*/) {}
    // The file the feed was opened from or saved to last; empty for a new fuel.
    virtual std::string DocumentName() const { return {}; }
};

} // namespace tervalo
