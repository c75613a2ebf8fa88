#include <iostream>

#include "cli/app.h"

int main(int argc, char** argv) {
  // Reading a batch must not flush the output at every line.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  return morvid::cli::run(argc, argv, std::cin, std::cout, std::cerr);
}
