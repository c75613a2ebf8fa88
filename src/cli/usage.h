#pragma once

// What the program says about a command line or a batch header it cannot
// use: the nearest name to a mistyped one, and the parser's messages in the
// program's own words.

#include <string>
#include <vector>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace morvid::cli {

// The nearest of `names` to a mistyped `word` (fewest single-character
// edits), or "" when none is near enough to be meant.
std::string nearest(const std::string& word, const std::vector<std::string>& names);

// "; did you mean 'NAME'?" for the nearest of `names` to `word`, else "".
std::string did_you_mean(const std::string& word, const std::vector<std::string>& names);

// The command words of the deepest command the parser reached
// ("morvid-cli busbar rating").
std::string command_path(const CLI::App& app);

// The message for a command line the parser refused, said as the program's
// other messages are ("--width: given 2 times; give it once", "busbar rating
// has no option '--widht'; did you mean '--width'?").  `app` is the whole
// program, as parsed up to the fault.
std::string usage_message(const CLI::ParseError& error, const CLI::App& app);

}  // namespace morvid::cli
