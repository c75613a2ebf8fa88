#pragma once

// Names typed in the editors go into the data records as Windows-1252 bytes,
// and come back out of them, here.  A character the code page lacks is stored
// as its nearest text in the page (the letter without its accent where that
// is in the page), else "?", never as broken bytes.

#include <QString>
#include <string>

namespace morvid {

QString textFromRecord(const std::string& bytes);
std::string recordText(const QString& text);

}  // namespace morvid
