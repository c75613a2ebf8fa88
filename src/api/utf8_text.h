#pragma once

// Texts on their way to a terminal or a JSON reader: whatever bytes a data
// file or an input row holds, what is printed is valid UTF-8 without
// control characters, and text tables align by characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace morvid::api {

// `text` with every byte that is not part of a valid UTF-8 sequence replaced
// by U+FFFD.
std::string valid_utf8(std::string_view text);

// `text` with what a reader cannot see written as escapes: C0 controls, DEL
// and bytes that are no part of a valid UTF-8 sequence as \xNN, C1 controls
// as \u0080..\u009F.
std::string printable(std::string_view text);

// How many characters a text quoted in a message keeps: a value the user
// gave is echoed so that they see which one, not to copy a megabyte back.
inline constexpr std::size_t kEchoedCharacters = 40;

// `text` as a message quotes it: its first kEchoedCharacters characters
// (a byte of no character counts as one), followed by an ellipsis (U+2026) when
// there were more.  Never cuts a UTF-8 sequence.
std::string shortened(std::string_view text);

// `message` with the first `echoed` in it shortened: a message made
// elsewhere that quotes what the user gave.
std::string with_shortened(std::string message, std::string_view echoed);

// How many characters (code points) a valid UTF-8 text shows.
std::size_t char_count(std::string_view text);

// `text` as a JSON string, quotes included; it must be valid UTF-8.
void append_json_string(std::string& out, std::string_view text);

}  // namespace morvid::api
