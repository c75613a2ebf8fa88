/*
 * Gives the examples folder: one set through setExamplesFolder, otherwise the installed one, a
 * build-time relative path joined to the executable's folder. firstDataFolder falls back to the
 * home folder when that path is not a directory.
 */
#include "gui/common/examples_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace morvid {

namespace {
QString& chosenFolder() {
  static QString folder;
  return folder;
}
}  // namespace

QString examplesFolder() {
  if (!chosenFolder().isEmpty()) return chosenFolder();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(MORVID_EXAMPLES_FROM_BIN));
}

void setExamplesFolder(const QString& folder) { chosenFolder() = folder; }

QString firstDataFolder() {
  const QString examples = examplesFolder();
  return QFileInfo(examples).isDir() ? examples : QDir::homePath();
}

}  // namespace morvid
