// Entry point: builds the console for this stdin and stdout and runs the
// calculator; the driver returns the exit status.
#include "calculator/program.h"

int main(int argc, char** argv) { return nbl::run_from_main(argc, argv); }
