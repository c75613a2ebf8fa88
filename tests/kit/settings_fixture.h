#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "gui/common/settings_file.h"

namespace morvid::testing {

// The settings file's bytes as they are on disk; empty when there is none.
inline QByteArray readSettings() {
  QFile f(settingsFilePath());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts `data` on disk as the settings file, making its folder.
inline bool writeSettings(const QByteArray& data) {
  QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
  QFile f(settingsFilePath());
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

}  // namespace morvid::testing
