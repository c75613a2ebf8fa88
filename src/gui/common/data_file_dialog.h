#pragma once

#include <QString>

#include "gui/common/services.h"

namespace morvid {

// The file dialog for one kind of data file (motor, load, fan, heatsink):
// its filter, listed with the first filter chosen, and its default
// extension.  It starts in the folder of the file of that kind last used
// (`lastUsed`, empty when none), else with the installed examples, else at
// home.
FileDialogOptions dataFileDialog(const QString& title, const QString& filter, const QString& extension,
                                 const QString& lastUsed);

}  // namespace morvid
