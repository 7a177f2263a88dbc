// A 14-inch capped shell against a 13-inch plate at 20 degrees: the true NBL,
// the verdict and the first line of the results page.
#include <iostream>

#include "nbl/nbl.h"

int main() {
  const nbl::Calculator calculator;
  nbl::Inputs inputs;
  for (const auto& [name, value] : {std::pair{"diameter", 14.0},
                                    {"weight", 1500.0},
                                    {"cap", 3.5},
                                    {"cap-number", 1.0},
                                    {"thickness", 13.0},
                                    {"obliquity", 20.0},
                                    {"velocity", 1800.0}})
    inputs.set(name, value);
  const nbl::Result<nbl::Run> run = calculator.run(inputs);
  if (!run) {
    std::cerr << run.fault().message << "\n";
    return 2;
  }
  std::cout << "true NBL " << *run->value("NBLTRUE") << " ft/sec: " << run->verdict() << "\n";
  const std::string page = run->page();
  std::cout << page.substr(0, page.find('\n', page.find('\n') + 1) + 1);
  return 0;
}
