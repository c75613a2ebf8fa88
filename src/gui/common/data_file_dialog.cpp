/*
 * Fills the dialog options for one kind of data file. The starting folder comes from
 * dialog_folder, which gets the last-used path and the first examples folder in local 8-bit
 * encoding; its answer is decoded back.
 */
#include "gui/common/data_file_dialog.h"

#include <QFile>

#include "core/common/remembered_path.h"
#include "gui/common/examples_folder.h"

namespace morvid {

FileDialogOptions dataFileDialog(const QString& title, const QString& filter, const QString& extension,
                                 const QString& lastUsed) {
  FileDialogOptions o;
  o.title = title;
  o.filter = filter;
  // Counts from 1, so the first filter listed is the one chosen.
  o.filterIndex = 1;
  o.defaultExt = extension;
  o.initialDir = QFile::decodeName(QByteArray::fromStdString(
      dialog_folder(QFile::encodeName(lastUsed).toStdString(), QFile::encodeName(firstDataFolder()).toStdString())));
  return o;
}

}  // namespace morvid
