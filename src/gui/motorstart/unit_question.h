#pragma once

#include <QString>

namespace morvid {

// The question both data editors ask before converting a column to a newly
// chosen unit.
inline const QString kConvertUnitsQuestion = QStringLiteral("Convert Units?");
inline const QString kConvertUnitsCaption = QStringLiteral("Confirm");

}  // namespace morvid
