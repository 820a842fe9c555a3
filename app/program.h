#pragma once

namespace tervalo {

// The window program: `tervalo [FILE.cpf] [--screenshot PNG] [--quit-after-show]`.
int RunProgram(int argc, char** argv);

} // namespace tervalo
