/*
 * Cleans and measures text before it goes to a terminal or into JSON. sequence_length is the
 * single UTF-8 check. valid_utf8 replaces each byte it rejects, printable writes it as an escape,
 * and shortened counts it as one character. with_shortened applies shortened to a value quoted
 * inside a message. valid_utf8 and printable return text made only of bytes 0x20..0x7E as it is,
 * without looking at sequences.
 */
#include "api/utf8_text.h"

#include <algorithm>

namespace morvid::api {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t sequence_length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // Precondition: s is not empty, because byte(0) is read without a check; each caller calls it
  // only while text is left. Leads 0x80..0xC1 and above 0xF4 fall to the final else and give 0.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t n = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // Only the second byte has a range that depends on the lead; the size test comes first so the
  // byte reads stay in bounds. Example: E0 80 80 fails because 0x80 is below low 0xA0.
  if (s.size() < n || byte(1) < low || byte(1) > high) return 0;
  // The third and fourth bytes may be any continuation byte, 0x80..0xBF.
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

const char kHex[] = "0123456789ABCDEF";

// Most texts are plain ASCII, which every function here keeps as it is.
bool plain_ascii(std::string_view text) {
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // The first control byte, DEL or byte above 0x7E sends the text down the sequence-by-sequence
    // path.
    if (b < 0x20 || b >= 0x7F) return false;
  }
  return true;
}

}  // namespace

std::string valid_utf8(std::string_view text) {
  // Control bytes fail this test, but they are valid one-byte sequences, so the loop below keeps
  // them unchanged.
  if (plain_ascii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t n = sequence_length(text);
    // Only the single offending byte is replaced and scanning goes on at the next byte, so a
    // broken multi-byte sequence can give several replacements.
    if (n == 0) {
      out += kReplacement;
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, n));
      text.remove_prefix(n);
    }
  }
  return out;
}

std::string printable(std::string_view text) {
  if (plain_ascii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t n = sequence_length(text);
    const auto lead = static_cast<unsigned char>(text[0]);
    // A byte of no character is written as its code, like a control byte:
    // a file name that holds one can then be told apart and typed again.
    if (n == 0 || lead < 0x20 || lead == 0x7F) {
      out += "\\x";
      out += kHex[lead >> 4];
      out += kHex[lead & 0xF];
    } else if (n == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      const auto c1 = static_cast<unsigned char>(text[1]);  // U+0080..U+009F
      out += "\\u00";
      out += kHex[c1 >> 4];
      out += kHex[c1 & 0xF];
    } else {
      out.append(text.substr(0, n));
    }
    // n is 0 for an invalid byte, so the max moves on by exactly that one byte after its \x
    // escape.
    text.remove_prefix(std::max<std::size_t>(n, 1));
  }
  return out;
}

std::string shortened(std::string_view text) {
  std::size_t at = 0;
  // The limit is checked before advancing, so the text is cut after exactly kEchoedCharacters
  // characters; a text of exactly that many ends the loop first and comes back whole.
  for (std::size_t kept = 0; at < text.size(); ++kept) {
    if (kept == kEchoedCharacters) return std::string(text.substr(0, at)) + "\xE2\x80\xA6";  // U+2026
    at += std::max<std::size_t>(1, sequence_length(text.substr(at)));
  }
  return std::string(text);
}

std::string with_shortened(std::string message, std::string_view echoed) {
  const std::string cut = shortened(echoed);
  // Equal sizes mean nothing was cut. Otherwise only the first occurrence is replaced, and a
  // message that does not contain echoed comes back unchanged.
  if (cut.size() == echoed.size()) return message;
  if (const std::size_t at = message.find(echoed); at != std::string::npos) message.replace(at, echoed.size(), cut);
  return message;
}

// Counts each byte that is not a continuation byte (10xxxxxx); the count is exact only for valid
// UTF-8, as the header requires.
std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      switch (c) {
        case '\n':
          out += "\\n";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          out += "\\u00";
          out += kHex[b >> 4];
          out += kHex[b & 0xF];
      }
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace morvid::api
