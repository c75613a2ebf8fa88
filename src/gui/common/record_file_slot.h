#pragma once

// One data-file slot of a window: a record, the file it was last read from
// or written to, and the commands on it (open, save, new, edit) with the
// remembered path in the settings file.  The motor, load, fan and heatsink
// files all go through it, so they ask, read, write and remember alike:
//   - the chosen name gets the default extension when it has none;
//   - a read that fails leaves the record and the path as they were, a save
//     that fails leaves the path as it was: a path is remembered only after
//     a read or write that succeeded;
//   - a file with a field that holds no number is refused when it is read,
//     like a short file, with one message naming the file and the field;
//   - a remembered file that is gone is not an error at opening: the window
//     clears the record and the user starts afresh.  One that is there but
//     cannot be read (damaged, cut short, unreadable) is cleared the same
//     way, but said once, naming it, since the user would otherwise never
//     learn why the data are gone.
//   - a settings file that is there but cannot be read is said at opening,
//     once for all of a window's remembered files, with the system's reason.
// What differs between the kinds is data (RecordFileKind).

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <optional>
#include <string>

#include "core/common/damaged_field.h"
#include "core/common/errors.h"
#include "core/common/recordfile.h"
#include "core/common/remembered_path.h"
#include "gui/common/data_file_dialog.h"
#include "gui/common/services.h"
#include "gui/common/settings_file.h"

namespace morvid {

struct RecordFileKind {
  QString openTitle;   // the open dialog's caption
  QString saveTitle;   // the save dialog's caption
  QString openFilter;  // "Motor Data (*.mot)|*.mot"
  QString saveFilter;  // the same but where a kind's save caption differs
  QString extension;   // without the dot
  RememberedPathKey remembered;
  // The save dialog proposes the file last used (else only its folder).
  bool saveProposesLastFile = false;
  // With no file remembered, the record is cleared at opening (else it is
  // kept as it stands).
  bool clearWithoutRememberedFile = true;
};

// Paths are kept as the file system's bytes.
inline std::string filePath(const QString& path) { return QFile::encodeName(path).toStdString(); }
inline QString displayPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// At a window's opening, before it reads its remembered files: when the
// settings file is there but cannot be read, why is added to what the window
// says in its one box.  The files then count as not remembered, and the
// settings file is left as it is.
inline void noteUnreadableSettings(QStringList& faults, const IniFile& settings = settingsFile()) {
  if (const std::optional<std::string> problem = settings.read_problem()) faults << QString::fromStdString(*problem);
}

template <CheckedRecord Record>
class RecordFileSlot {
 public:
  RecordFileSlot(const RecordFileKind& kind, Record& record, std::string& path)
      : kind_(kind), record_(record), path_(path) {}

  // The open dialog, then the file read.  False when the user cancelled;
  // a failed read throws InOutError, a damaged file RunError naming the file
  // and the field, with record and path unchanged.
  bool open() {
    const std::optional<QString> chosen = services().openFileName(dialog(kind_.openTitle, false));
    if (!chosen) return false;
    const std::string p = withExtension(*chosen);
    try {
      read_checked_record_file(p, record_);
    } catch (const DamagedFileError& e) {
      throw RunError(damagedFileMessage(QStringLiteral("The file"), e).toStdString());
    }
    path_ = p;
    return true;
  }

  // The save dialog (asking before replacing a file), then the file written.
  // `beforeWrite` runs once a name was chosen (it may bring the record up to
  // date).  False when the user cancelled; a failed write throws InOutError
  // and leaves the old file whole and the path unchanged.
  template <class BeforeWrite>
  bool save(BeforeWrite beforeWrite) {
    const std::optional<QString> chosen = services().saveFileName(dialog(kind_.saveTitle, true));
    if (!chosen) return false;
    const std::string p = withExtension(*chosen);
    beforeWrite();
    write_record_file(p, record_);
    path_ = p;
    return true;
  }
  bool save() {
    return save([] {});
  }

  // At opening: the remembered path and its file read.  False (the caller
  // clears the record) when the file cannot be read, or when none is
  // remembered and the kind clears then.  A file that is there but cannot be
  // read adds its message to `damaged`, for the window to say once with any
  // other; one that is gone says nothing.  An opening hands every slot the
  // one `settings` it reads, so the file is read once.
  bool readRemembered(QStringList& damaged, const IniFile& settings = settingsFile()) {
    try {
      path_ = read_remembered_path(settings, kind_.remembered);
      if (path_.empty()) return !kind_.clearWithoutRememberedFile;
      read_checked_record_file(path_, record_);
      return true;
    } catch (const DamagedFileError& e) {
      damaged << damagedFileMessage(QStringLiteral("The remembered file"), e);
    } catch (const InOutError& e) {
      if (e.code() == InOutError::kReadBeyondEnd)
        damaged << QStringLiteral("The remembered file %1 is damaged and was not read: it ends before its record does.")
                       .arg(displayPath(path_));
      else if (e.code() != InOutError::kFileNotFound && e.system_errno() != ENOTDIR)
        damaged << QStringLiteral("The remembered file %1 could not be read: %2.")
                       .arg(displayPath(path_), QString::fromStdString(e.reason()));
    } catch (const RunError& e) {
      damaged << QStringLiteral("The remembered file %1 could not be read: %2.")
                     .arg(displayPath(path_), QString::fromUtf8(e.what()));
    }
    return false;
  }

  // At closing: the path into the settings file, when there is one.
  void rememberPath() const {
    if (!path_.empty()) write_remembered_path(settingsFile(), kind_.remembered, path_);
  }

  // New and edit: `edit` gets the record (cleared first by `clear` for new
  // data) and replaces it with what the user made of it.
  template <class Clear, class Edit>
  void newRecord(Clear clear, Edit edit) {
    clear(record_);
    edit(record_);
  }
  template <class Edit>
  void editRecord(Edit edit) {
    edit(record_);
  }

  const std::string& path() const { return path_; }

 private:
  static QString damagedFileMessage(const QString& whichFile, const DamagedFileError& e) {
    const DamagedField& d = e.field();
    return QStringLiteral("%1 %2 is damaged and was not read: %3 holds '%4', which %5.")
        .arg(whichFile, displayPath(e.path()), QString::fromUtf8(d.field.c_str()), QString::fromUtf8(d.text.c_str()),
             QString::fromUtf8(d.fault.c_str()));
  }

  FileDialogOptions dialog(const QString& title, bool save) const {
    FileDialogOptions o =
        dataFileDialog(title, save ? kind_.saveFilter : kind_.openFilter, kind_.extension, displayPath(path_));
    o.overwritePrompt = save;
    if (save && kind_.saveProposesLastFile) o.fileName = displayPath(path_);
    return o;
  }

  std::string withExtension(const QString& chosen) const {
    QString p = chosen;
    if (QFileInfo(p).suffix().isEmpty()) p += QLatin1Char('.') + kind_.extension;
    return filePath(p);
  }

  const RecordFileKind& kind_;
  Record& record_;
  std::string& path_;
};

}  // namespace morvid
