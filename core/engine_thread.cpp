#include "core/engine_thread.h"

#include "core/initializing.h"

namespace tervalo {

void StartEngineThread(PlatformServices& platform, UserInterface& ui) {
    SetPlatformServices(&platform);
    SetUserInterface(&ui);
    InitProgram();
}

} // namespace tervalo
