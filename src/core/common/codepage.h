#pragma once

// The text of the data records is single bytes of the Windows-1252 code page,
// the page the files of earlier versions were written in.  The program works
// in Unicode (UTF-8 here) and converts at the record's edge.

#include <string>
#include <string_view>

namespace morvid {

// The code point of a Windows-1252 byte; 0 for the five bytes the page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t cp1252_code_point(unsigned char byte);

// The Windows-1252 byte of a code point, or 0 when the page has none for it.
unsigned char cp1252_byte(char32_t code_point);

// Record bytes to UTF-8; an undefined byte becomes U+FFFD.
std::string utf8_from_cp1252(std::string_view bytes);

// UTF-8 to record bytes; a character the page lacks (and any malformed
// sequence) becomes "?".
std::string cp1252_from_utf8(std::string_view utf8);

}  // namespace morvid
