#pragma once

// Records hold single-byte Latin-1 text; the windows hold QString.  These are
// the only crossings.  A character outside Latin-1 becomes "?".

#include <QString>
#include <string>

namespace morvid {

inline QString fromLatin1(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string toLatin1(const QString& s) {
  const QByteArray bytes = s.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace morvid
