#pragma once

// What a calculation gives every front-end: named tables of cells, each
// column with its key (CSV header, JSON member, Python key), its heading and
// how text shows its numbers.  morvid-cli writes them (cli/table.h), the
// Python module hands them over as dicts and lists.

#include <string>
#include <vector>

namespace morvid::api {

// How text output shows a number.
struct Display {
  enum class Kind {
    Field,        // the window writes the value into a numeric field
    ResultField,  // the window writes fixed_text(P, D) into a numeric field
    Fixed,        // the window shows fixed_text(P, D) as it is
    General,      // general decimal text, `precision` significant digits (15 when 0)
  };
  Kind kind = Kind::Field;
  int precision = 4;       // ResultField, Fixed, General
  int decimals = 1;        // ResultField, Fixed
  int field_decimals = 1;  // Field, ResultField: the decimals the field shows
};

struct Column {
  std::string key;      // CSV header and JSON member name
  std::string heading;  // text heading, unit included
  Display display{};
};

struct Cell {
  enum class Kind { Empty, Number, Integer, Text, Flag };
  Kind kind = Kind::Empty;
  double number = 0;  // Number, Integer; Flag: 0 or 1
  std::string text;   // Text

  // A zero is written without its sign: "-0" means nothing to a reader.
  static Cell of(double v) { return Cell{.kind = Kind::Number, .number = v == 0 ? 0.0 : v, .text = {}}; }
  static Cell of(std::string s) { return Cell{.kind = Kind::Text, .number = 0, .text = std::move(s)}; }
  static Cell integer(long v) { return Cell{.kind = Kind::Integer, .number = static_cast<double>(v), .text = {}}; }
  static Cell flag(bool b) { return Cell{.kind = Kind::Flag, .number = b ? 1.0 : 0.0, .text = {}}; }
};

using Row = std::vector<Cell>;

struct Table {
  std::string name;  // JSON member of a report with several tables; "" for a single one
  std::vector<Column> columns;
  std::vector<Row> rows;
  // A single record (one row) is written as "heading  value" lines in text
  // and as one JSON object; otherwise as a table and a JSON array.
  bool record = false;
};

// Keeps only the table named `name`; InputError (usage) naming the tables
// there are when none is.  An empty name keeps them all.
std::vector<Table> select_table(std::vector<Table> tables, const std::string& name);

}  // namespace morvid::api
