#pragma once

// The example data files (motor, load, fan and heatsink) installed with the
// program, where a first-time user's file dialogs start.

#include <QString>

namespace morvid {

// The installed examples folder, found from the program's own folder so an
// installation works wherever it was unpacked; or the folder set below.
QString examplesFolder();

// Puts the examples somewhere else (tests); an empty folder restores the
// installed one.
void setExamplesFolder(const QString& folder);

// Where a data file dialog starts when no file of its kind was used yet: the
// examples when they are there, else the home folder.
QString firstDataFolder();

}  // namespace morvid
