/*
 * Hands the command line to runProgram and returns its exit code.
 */
#include "gui/app/application.h"

int main(int argc, char* argv[]) { return morvid::runProgram(argc, argv); }
