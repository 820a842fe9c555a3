#pragma once

#include "app/desktop/desktop_module.h"

#include <QStringList>

#include <string>

namespace tervalo {

// The folders searched for the desktop module, in order. By default the program's own folder,
// then ../lib/tervalo/plugins beside it (the installed layout).
void SetDesktopModuleFolders(const QStringList& folders);

// Loads the module on first use. Null, with the reason in `error`, when it cannot be loaded.
const desktop::Module* DesktopModule(std::string& error);

} // namespace tervalo
