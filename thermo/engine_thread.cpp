#include "thermo/engine_thread.h"

#include "thermo/initializing.h"

namespace tervalo {

void StartEngineThread(PlatformServices& platform, UserInterface& ui) {
    SetPlatformServices(&platform);
    SetUserInterface(&ui);
    InitProgram();
}

} // namespace tervalo
