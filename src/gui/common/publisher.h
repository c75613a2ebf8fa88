#pragma once

#include <QString>
#include <QStringList>

namespace morvid {

// The publisher's lines shown in the main window and the about box.
inline QStringList publisherAddress() {
  return {QStringLiteral("Morvid Engineering Software"), QStringLiteral("Unit 4, Foundry Yard"),
          QStringLiteral("Coalbrook Road, Ironbridge"), QStringLiteral("Shropshire TF8 7DX")};
}

inline QString publisherWebAddress() { return QStringLiteral("www.morvid-calculations.example"); }

}  // namespace morvid
