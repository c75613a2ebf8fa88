/*
 * Runs morvid-cli on the process's standard streams, unsynchronised from C stdio.
 */
#include <iostream>

#include "cli/app.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return morvid::cli::run(argc, argv, std::cin, std::cout, std::cerr);
}
