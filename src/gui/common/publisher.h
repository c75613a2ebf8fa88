#pragma once

#include <QString>
#include <QStringList>

namespace morvid {

// The publisher's lines shown in the main window and the about box.
inline QStringList publisherAddress() {
  return {QStringLiteral("Morvid Engineering Software"), QStringLiteral("Unit 4, Foundry Yard"),
          QStringLiteral("Coalbrook Road, Ironbridge"), QStringLiteral("Shropshire TF8 7DX")};
}

// Set with the publisher's other addresses in the top CMakeLists.txt.
inline QString publisherWebAddress() { return QStringLiteral(MORVID_WEB_ADDRESS); }

}  // namespace morvid
