#include "app/program.h"

int main(int argc, char** argv) {
    return tervalo::RunProgram(argc, argv);
}
