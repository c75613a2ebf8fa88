#pragma once

// The calculators that take a row of numbers and choices and give one row of
// results (busbar, cable and power factor), described as data: every input
// is an option of its command and a column of its batch input, with its
// unit, default and limits, so the help, the option parser and the batch
// reader are all made from one list.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/input_error.h"
#include "api/input_limits.h"
#include "api/result_table.h"

namespace morvid {
class IniFile;
}

namespace morvid::api {

struct Param {
  std::string name{};                  // --name on the command line, column name in a batch
  std::string unit{};                  // "" when the value has none
  std::string help{};                  // what it is
  std::string fallback{};              // the default text; "" means the input is needed
  std::vector<std::string> choices{};  // empty: a number
  std::string limits = "none";         // as the help shows them
  std::string type_name = "NUMBER";    // what --help calls the value when there are no choices
  // The values a number takes, checked before any calculation; `limits`
  // then shows its text.
  std::optional<api::Limits> range{};
};

class Calculator;

// The input texts of one calculation, in the calculator's parameter order.
class Inputs {
 public:
  // Both must outlive the Inputs.
  Inputs(const Calculator& calc, const std::vector<std::string>& texts) : calc_(calc), texts_(texts) {}

  // The number given for `name`; InputError with the program's conversion
  // message ("'abc' is not a valid floating point value") when it is not one,
  // or "Number out of range (more than 0)" outside the input's range.
  long double number(const std::string& name) const;
  // The number, refused with "Number out of range" outside lo..hi.
  long double number_within(const std::string& name, long double lo, long double hi) const;
  const std::string& text(const std::string& name) const;
  // Whether the input has a text (an input that may be left out).
  bool given(const std::string& name) const { return !texts_[index(name)].empty(); }
  // InputError for the first input with choices whose text is none of them
  // (exactly, case included).  Every input with choices is checked before a
  // calculation, whether the calculation reads it or not, so that a mistyped
  // choice can never select a default silently.
  void check_choices() const;

 private:
  std::size_t index(const std::string& name) const;
  const Calculator& calc_;
  const std::vector<std::string>& texts_;
};

class Calculator {
 public:
  std::string group;    // first word of the command ("busbar")
  std::string name;     // second word ("rating")
  std::string summary;  // one line for the command list
  std::string example;  // shown under --help
  std::vector<Param> params;
  std::vector<Column> columns;
  // One result row; throws InputError for a value it cannot use and the
  // program's RunError family for a calculation fault.
  std::function<Row(const Inputs&)> compute;
};

const std::vector<Calculator>& calculators();

// One calculation as its command prints it (and the Python module returns
// it): the result row as a record.  A choice the calculator does not know is
// an InputError before anything is calculated.
Table result_table(const Calculator& calc, const std::vector<std::string>& texts);

// The inputs of pf bulk that the settings file remembers, by option name
// ("existing-pf"), as texts; a value that is no number keeps its default
// and is said in `problems`, as is a file that cannot be read.
std::vector<std::pair<std::string, std::string>> remembered_bulk_inputs(const IniFile& ini,
                                                                        std::vector<std::string>& problems);

// The cable sizes as the tables name them, without their aligning blanks.
std::vector<std::string> cable_size_names();

}  // namespace morvid::api
