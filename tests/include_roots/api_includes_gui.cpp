// Must not build: the shared layer includes nothing of the windows.
#include "gui/common/number_edit.h"
