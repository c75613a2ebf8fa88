#pragma once

// The texts of the motor and load records are single-byte characters; the
// editors and plates show them as Latin-1.

#include <QString>
#include <string>

namespace morvid {

inline std::string recordText(const QString& text) { return text.toLatin1().toStdString(); }
inline QString fromRecordText(const std::string& text) { return QString::fromLatin1(text); }

inline const QString kConvertUnitsQuestion = QStringLiteral("Convert Units?");
inline const QString kConvertUnitsCaption = QStringLiteral("Confirm");

}  // namespace morvid
