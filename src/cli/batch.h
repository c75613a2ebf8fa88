#pragma once

// The batch mode: CSV rows of inputs on standard input, one result row per
// input row.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/calculators.h"
#include "cli/table.h"

namespace morvid::cli {

// Splits one CSV line into its fields ("" quotes a field that holds commas
// or quotes; a doubled quote inside stands for one).
std::vector<std::string> split_csv_line(const std::string& line);

// Reads a header row naming inputs of `calc` (its option names), then one row
// per line; a column left empty, or an input without a column, takes its
// text from `base` (the command line, else the default).  Writes the line
// number, the inputs and the results of every row; a row that fails gets its
// message in the `error` column, and "line N, FIELD: message" goes to `err`.
// Returns how many rows failed.  A header that names no input of the
// calculator is an InputError (usage).
int run_batch(const Calculator& calc, const std::vector<std::string>& base, std::istream& in, std::ostream& out,
              std::ostream& err, Format format);

}  // namespace morvid::cli
