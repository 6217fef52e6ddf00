// lintap.dll LISTING.asc TAPE.tap: a Sinclair BASIC listing to a .tap tape.
#include <iostream>
#include <string>
#include <vector>

#include "converter/command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return converter::RunLintap(arguments, std::cout, std::cerr);
}
