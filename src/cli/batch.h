#pragma once

// The batch mode: CSV rows of inputs, one result row per input row.

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "api/calculators.h"
#include "cli/table.h"

namespace morvid::cli {

// A CSV input that cannot be read on: `line` is where the fault starts.
class CsvError : public std::runtime_error {
 public:
  CsvError(long line, const std::string& message) : std::runtime_error(message), line_(line) {}
  long line() const { return line_; }

 private:
  long line_;
};

// Reads CSV records as spreadsheets write them: fields separated by commas;
// a quoted field may hold commas, line breaks and doubled quotes (one quote
// each); lines end in LF, CRLF or CR; a UTF-8 byte-order mark before the
// first record is dropped.  Blank lines are skipped but counted.  A record
// past kMaxRecordBytes is a CsvError.
class CsvReader {
 public:
  // Far beyond a row of inputs, however many columns.
  static constexpr std::size_t kMaxRecordBytes = 1024 * 1024;
  explicit CsvReader(std::istream& in) : in_(in) {}
  // The next record into `fields`; false at the end of the input.  A quote
  // left open at the end is a CsvError naming the line it opened on.
  bool next(std::vector<std::string>& fields);
  // The line the last record began on, counting from 1.
  long line() const { return record_line_; }

 private:
  bool read_line(std::size_t room);
  std::istream& in_;
  std::string line_;
  long lines_read_ = 0;
  long record_line_ = 0;
};

// `s` without the blanks and tabs around it, as every field and option value
// is taken: " 6 mm" as the cable list shows it is "6 mm".
std::string_view trim(std::string_view s);

// Splits one CSV record held in a string (see CsvReader).
std::vector<std::string> split_csv_line(const std::string& line);

// The most a field of a batch row may hold: far beyond any input (a number,
// a cable size, a choice), so that a field past it is no input at all.
inline constexpr std::size_t kMaxFieldBytes = 1024;

// Reads a header row naming inputs of `calc` (its option names), then one
// row per record; a column left empty, or an input without a column, takes
// its text from `base` (the command line, else the default).  Writes the line
// number, the inputs and the results of every row; a row that fails gets its
// message in the `error` column, and "morvid-cli: SOURCE:LINE: COLUMN:
// message" goes to `err`.  Every column is checked as its option is.
// Returns how many rows failed.  A header that names no input of the
// calculator is an InputError (usage); a field past kMaxFieldBytes fails
// its row.  Stops when `out` fails.
int run_batch(const Calculator& calc, const std::vector<std::string>& base, std::istream& in, const std::string& source,
              std::ostream& out, std::ostream& err, Format format);

}  // namespace morvid::cli
