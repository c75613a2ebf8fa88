/*
 * Converts the core settings path to a Qt string, and opens an IniFile on that path with native
 * separators.
 */
#include "gui/common/settings_file.h"

#include <QDir>

#include "core/common/settings_path.h"

namespace morvid {

QString settingsFilePath() { return QString::fromStdString(settings_file_path()); }

IniFile settingsFile() { return IniFile(QDir::toNativeSeparators(settingsFilePath()).toStdString(), "MORVID.INI"); }

}  // namespace morvid
