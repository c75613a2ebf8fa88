#include "gui/common/record_text.h"

#include "core/common/codepage.h"

namespace morvid {

QString textFromRecord(const std::string& bytes) { return QString::fromStdString(utf8_from_cp1252(bytes)); }

std::string recordText(const QString& text) {
  QString nearest;
  nearest.reserve(text.size());
  for (const QChar c : text) {
    if (c.isSurrogate() || cp1252_byte(c.unicode()) != 0) {
      nearest += c;
      continue;
    }
    // "ź" decomposes to "z" and a combining accent: keep the base letter.
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    nearest += parts.size() > 1 && cp1252_byte(parts.front().unicode()) != 0 ? parts.front() : c;
  }
  return cp1252_from_utf8(nearest.toStdString());
}

}  // namespace morvid
