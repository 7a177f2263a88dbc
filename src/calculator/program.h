// The program as started from the command line: chooses the console sides for
// this stdin and stdout, keeps the terminal safe, runs the driver.
#pragma once

namespace nbl {

int run_from_main(int argc, char** argv);

}  // namespace nbl
