#include "cli/batch.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "core/common/errors.h"

namespace morvid::cli {

std::vector<std::string> split_csv_line(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool next_line(std::istream& in, std::string& line, long& number) {
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!trim(line).empty()) return true;
  }
  return false;
}

}  // namespace

int run_batch(const Calculator& calc, const std::vector<std::string>& base, std::istream& in, std::ostream& out,
              std::ostream& err, Format format) {
  std::string line;
  long number = 0;
  if (!next_line(in, line, number)) throw InputError("", "the batch input has no header row");
  // Which input each column fills.
  std::vector<std::size_t> target;
  for (const std::string& raw : split_csv_line(line)) {
    const std::string name(trim(raw));
    std::size_t i = 0;
    while (i < calc.params.size() && calc.params[i].name != name) ++i;
    if (i == calc.params.size())
      throw InputError("", "column '" + name + "' of the header is not an input of " + calc.group + " " + calc.name);
    for (std::size_t t : target)
      if (t == i) throw InputError("", "column '" + name + "' appears twice in the header");
    target.push_back(i);
  }

  Table shape;
  shape.columns.push_back({.key = "line", .heading = "Line", .display = {}});
  for (const Param& p : calc.params)
    shape.columns.push_back(
        {.key = p.name, .heading = p.unit.empty() ? p.name : p.name + " (" + p.unit + ")", .display = {}});
  shape.columns.insert(shape.columns.end(), calc.columns.begin(), calc.columns.end());
  shape.columns.push_back({.key = "error", .heading = "Error", .display = {}});

  TableWriter writer(out, format, shape);
  int failed = 0;
  std::vector<std::string> texts;
  Row row;
  while (next_line(in, line, number)) {
    texts = base;
    row.clear();
    row.push_back(Cell::integer(number));
    std::string error;
    std::string field;
    const std::vector<std::string> fields = split_csv_line(line);
    if (fields.size() != target.size()) {
      error = "expected " + std::to_string(target.size()) + " fields, found " + std::to_string(fields.size());
    } else {
      for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string_view v = trim(fields[c]);
        if (!v.empty()) texts[target[c]] = v;
      }
    }
    Row results;
    if (error.empty()) {
      try {
        results = calc.compute(Inputs(calc, texts));
      } catch (const InputError& e) {
        field = e.field();
        error = e.what();
      } catch (const std::exception& e) {
        error = e.what();
      }
    }
    for (std::string& t : texts) row.push_back(Cell::of(std::move(t)));
    for (Cell& r : results) row.push_back(std::move(r));
    if (!error.empty()) {
      ++failed;
      row.resize(shape.columns.size() - 1);
      row.push_back(Cell::of(error));
      err << "line " << number << (field.empty() ? "" : ", " + field) << ": " << error << '\n';
    }
    writer.add(row);
  }
  writer.finish();
  return failed;
}

}  // namespace morvid::cli
