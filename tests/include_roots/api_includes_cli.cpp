// Must not build: the shared layer (and Python over it) never includes the
// command line.
#include "cli/table.h"
