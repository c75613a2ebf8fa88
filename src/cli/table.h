#pragma once

// What a command prints: the calculators' tables (api/result_table.h)
// written as aligned text for people, CSV with a header row, or JSON for
// programs.  Numbers keep their
// full double precision in CSV and JSON; text shows them the way the windows
// do (see Display).

#include <cstdio>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "api/result_table.h"

namespace morvid::cli {

// The command line runs what the shared layer describes.
using namespace api;

enum class Format { Text, Csv, Json };

// The text of one cell as text output shows it.
std::string display_text(const Cell& cell, const Display& display);

// Shortest text that reads back as the same double ("0.1", "1445.0138...").
std::string full_precision(double v);

// Writes one table row by row as the rows come, in memory that does not grow
// with the rows: text output, which aligns its columns to the widest cell,
// spools the rows' texts to a temporary file once they pass a few hundred
// kilobytes and writes them at finish.
class TableWriter {
 public:
  TableWriter(std::ostream& out, Format format, const Table& shape);
  ~TableWriter();
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;
  void add(const Row& row);
  void finish();

 private:
  void spool();
  std::ostream& out_;
  Format format_;
  const Table& shape_;
  bool first_ = true;
  std::string line_;  // reused for every row
  // Text: the rows' cell texts, cells ended by '\x1f' and rows by '\n' (the
  // texts are printable, so neither occurs in them), then the column widths
  // in characters and whether a column holds words (aligned left).
  std::string held_;
  std::FILE* spill_ = nullptr;
  std::size_t rows_ = 0;
  std::vector<std::size_t> widths_;
  std::vector<bool> text_columns_;
  std::vector<std::string> json_names_;  // JSON: "\"key\":" of every column
};

// Writes the tables; several tables are separated by a blank line (text,
// CSV) or become the members of one JSON object.  In CSV each of several
// tables starts with a line "# table: NAME".  Text leaves out a table
// without rows; CSV writes its header row, JSON an empty array.
void write_tables(std::ostream& out, const std::vector<Table>& tables, Format format);

// The JSON document of the tables as --format json writes it: one table's
// object or array, or an object of several tables by name.  The Python
// module hands the same document to scripts, so both give the same keys and
// numbers.
nlohmann::ordered_json json_document(const std::vector<Table>& tables);

// One CSV field, quoted when it holds a comma, quote or line break.
std::string csv_field(const std::string& text);

}  // namespace morvid::cli
