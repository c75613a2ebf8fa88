#include "cli/usage.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <regex>

#include "api/utf8_text.h"

namespace morvid::cli {

using api::printable;
using api::shortened;

std::string nearest(const std::string& word, const std::vector<std::string>& names) {
  // A word far longer than any name is no typing slip, and would cost its
  // length times every name's to compare.
  if (word.size() > 64) return "";
  // One slip in a short word, one in four letters of a longer one: two
  // slips in "girth" make another word, not "width".
  std::size_t best_distance = std::max<std::size_t>(1, word.size() / 4) + 1;
  std::string best;
  for (const std::string& name : names) {
    // Edits counted with a swap of two neighbours as one ("widht").
    std::vector<std::vector<std::size_t>> d(word.size() + 1, std::vector<std::size_t>(name.size() + 1));
    for (std::size_t i = 0; i <= word.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= name.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= word.size(); ++i)
      for (std::size_t j = 1; j <= name.size(); ++j) {
        d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (word[i - 1] == name[j - 1] ? 0 : 1)});
        if (i > 1 && j > 1 && word[i - 1] == name[j - 2] && word[i - 2] == name[j - 1])
          d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    std::size_t distance = d[word.size()][name.size()];
    // A name cut short ("thick") is meant as much as one mistyped.
    if (word.size() >= 3 && name.size() > word.size() && name.compare(0, word.size(), word) == 0) distance = 1;
    if (distance < best_distance) {
      best_distance = distance;
      best = name;
    }
  }
  return best;
}

std::string did_you_mean(const std::string& word, const std::vector<std::string>& names) {
  const std::string name = nearest(word, names);
  return name.empty() ? "" : "; did you mean '" + name + "'?";
}

namespace {

const CLI::App& deepest(const CLI::App& app) {
  const CLI::App* level = &app;
  for (;;) {
    const std::vector<const CLI::App*> parsed = level->get_subcommands([](const CLI::App* a) { return a->parsed(); });
    if (parsed.empty()) return *level;
    level = parsed.front();
  }
}

// "a, b or c"
std::string listed(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t k = 0; k < items.size(); ++k)
    list += (k == 0 ? "" : k + 1 == items.size() ? " or " : ", ") + items[k];
  return list;
}

std::string quoted(const std::string& text) { return "'" + printable(shortened(text)) + "'"; }

// The command as a message names it: "busbar rating", or the program.
std::string command_words(const CLI::App& app) {
  const std::string path = command_path(app);
  const std::string program = "morvid-cli";
  return path == program ? program : path.substr(program.size() + 1);
}

std::vector<std::string> option_names(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::App* level = &command; level != nullptr; level = level->get_parent())
    for (const CLI::Option* o : level->get_options())
      for (const std::string& n : o->get_lnames()) names.push_back("--" + n);
  return names;
}

// Arguments the command did not expect: an option it does not have, or a
// word too many.  The parser leaves them with the program, whichever command
// they followed.
std::string unexpected(const CLI::App& app, const CLI::App& command) {
  const std::vector<std::string> extras = app.remaining(true);
  for (const std::string& arg : extras) {
    if (arg.size() < 2 || arg[0] != '-') continue;
    const std::string name = arg.substr(0, arg.find('='));
    return command_words(command) + " has no option " + quoted(name) + did_you_mean(name, option_names(command));
  }
  if (extras.empty()) return "";
  return command_words(command) + " takes no further argument " + quoted(extras.front());
}

}  // namespace

std::string command_path(const CLI::App& app) {
  std::string path = "morvid-cli";
  for (const CLI::App* level = &deepest(app); level->get_parent() != nullptr; level = level->get_parent())
    path.insert(std::string("morvid-cli").size(), " " + level->get_name());
  return path;
}

// CLI11 says its faults in words of its own ("At Most 1 required but
// received 2"); each kind is said here as the program says the others.
std::string usage_message(const CLI::ParseError& error, const CLI::App& app) {
  const CLI::App& command = deepest(app);
  const std::string what = error.what();
  std::smatch m;
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    if (std::string said = unexpected(app, command); !said.empty()) return said;
  } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    static const std::regex at_most("(.*): At Most 1 required but received (\\d+)");
    static const std::regex missing("(.*): (\\d+ required .* missing|At least \\d+ required but received 0)");
    if (std::regex_match(what, m, at_most)) return m.str(1) + ": given " + m.str(2) + " times; give it once";
    if (std::regex_match(what, m, missing)) return m.str(1) + ": a value is needed";
  } else if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    // The one validator here checks a choice.
    static const std::regex not_in("(--[a-z-]+): (.*) not in \\{(.*)\\}");
    if (std::regex_match(what, m, not_in)) {
      std::vector<std::string> choices;
      const std::string list = m.str(3);
      for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        choices.push_back(list.substr(start, comma - start));
        start = comma + 1;
      }
      return m.str(1) + ": " + quoted(m.str(2)) + " is not a choice: use " + listed(choices) +
             did_you_mean(m.str(2), choices);
    }
  } else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    if (what == "A subcommand is required") {
      // An option the program does not have stops it before a command.
      if (std::string said = unexpected(app, command); !said.empty()) return said;
      std::vector<std::string> names;
      for (const CLI::App* sub : command.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(sub->get_name());
      return command_words(command) + " needs a command: " + listed(names);
    }
    static const std::regex required("(\\S+) is required");
    if (std::regex_match(what, m, required)) return m.str(1) + ": a value is needed";
  } else if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
    static const std::regex requires_option("(\\S+) requires (\\S+)");
    if (std::regex_match(what, m, requires_option)) return m.str(1) + " is read only with " + m.str(2);
  }
  return what;
}

}  // namespace morvid::cli
