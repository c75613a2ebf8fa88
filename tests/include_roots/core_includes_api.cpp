// Must not build: the core includes nothing of the layers above it.
#include "api/calculators.h"
