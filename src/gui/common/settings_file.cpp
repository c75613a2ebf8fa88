#include "gui/common/settings_file.h"

#include <QDir>
#include <QStandardPaths>

namespace morvid {

QString settingsFilePath() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath(QStringLiteral("morvid/MORVID.INI"));
}

IniFile settingsFile() { return IniFile(QDir::toNativeSeparators(settingsFilePath()).toStdString(), "MORVID.INI"); }

}  // namespace morvid
