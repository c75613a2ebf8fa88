#include "cli/batch.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "api/utf8_text.h"
#include "cli/usage.h"
#include "core/common/numtext.h"

namespace morvid::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An exception's message is a C string, so a NUL byte of a field quoted in a
// message would end the message there.  The calculation gets the field with
// a stand-in byte instead: one that is no part of any UTF-8 text and occurs
// nowhere in the row, and that the message then gives back as the NUL it
// was.  A NUL is no part of any valid input, so the outcome is the same.
// Returns '\0' when the row holds no NUL (or, absurdly, every such byte).
char nul_stand_in(const std::vector<std::string>& texts) {
  const auto has = [&](char c) {
    return std::any_of(texts.begin(), texts.end(), [c](const std::string& t) { return t.find(c) != t.npos; });
  };
  if (!has('\0')) return '\0';
  for (int b = 0xFF; b >= 0xF8; --b)
    if (!has(static_cast<char>(b))) return static_cast<char>(b);
  return '\0';
}

}  // namespace

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A line ends at LF, CRLF or a CR alone.  It is read only up to the limit of
// a record, so an input without line ends (a device, a binary file) is
// refused after a megabyte instead of filling the memory.
bool CsvReader::read_line(std::size_t room) {
  line_.clear();
  std::streambuf& in = *in_.rdbuf();
  bool any = false;
  for (;;) {
    const int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      if (!any) {
        in_.setstate(std::ios::eofbit);
        return false;
      }
      break;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      if (in.sgetc() == '\n') in.sbumpc();
      break;
    }
    if (line_.size() >= room)
      throw CsvError(lines_read_ + 1, "a row is longer than " + std::to_string(kMaxRecordBytes / (1024 * 1024)) +
                                          " MB; a batch input holds rows of inputs, one to a line");
    line_.push_back(static_cast<char>(c));
  }
  ++lines_read_;
  if (lines_read_ == 1 && std::string_view(line_).substr(0, kByteOrderMark.size()) == kByteOrderMark)
    line_.erase(0, kByteOrderMark.size());
  return true;
}

bool CsvReader::next(std::vector<std::string>& fields) {
  do {
    if (!read_line(kMaxRecordBytes)) return false;
  } while (trim(line_).empty());
  std::size_t record_bytes = line_.size();
  record_line_ = lines_read_;
  std::size_t count = 1;
  auto field = [&]() -> std::string& {
    if (fields.size() < count) fields.resize(count);
    return fields[count - 1];
  };
  field().clear();
  bool quoted = false;
  long quote_line = 0;
  for (;;) {
    // Runs of plain characters are copied whole.
    const std::string_view line = line_;
    std::size_t i = 0;
    while (i < line.size()) {
      if (quoted) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
          field().append(line.substr(i));
          break;
        }
        field().append(line.substr(i, quote - i));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
          field() += '"';
          i = quote + 2;
        } else {
          quoted = false;
          i = quote + 1;
        }
        continue;
      }
      std::size_t stop = i;
      while (stop < line.size() && line[stop] != ',' && line[stop] != '"') ++stop;
      field().append(line.substr(i, stop - i));
      if (stop == line.size()) break;
      if (line[stop] == '"') {
        quoted = true;
        quote_line = lines_read_;
      } else {
        ++count;
        field().clear();
      }
      i = stop + 1;
    }
    if (!quoted) break;
    // The line break belongs to the quoted field.
    if (!read_line(kMaxRecordBytes - std::min(record_bytes, kMaxRecordBytes)))
      throw CsvError(quote_line, "a quoted field is not closed");
    record_bytes += line_.size() + 1;
    field() += '\n';
  }
  fields.resize(count);
  return true;
}

std::vector<std::string> split_csv_line(const std::string& line) {
  std::istringstream in(line);
  CsvReader reader(in);
  std::vector<std::string> fields;
  if (!reader.next(fields)) fields.assign(1, "");
  return fields;
}

int run_batch(const Calculator& calc, const std::vector<std::string>& base, std::istream& in, const std::string& source,
              std::ostream& out, std::ostream& err, Format format) {
  CsvReader reader(in);
  std::vector<std::string> fields;
  const std::string where = "morvid-cli: " + printable(source) + ":";
  bool have_header = false;
  try {
    have_header = reader.next(fields);
  } catch (const CsvError& e) {
    throw InputError("", printable(source) + ":" + std::to_string(e.line()) + ": " + e.what());
  }
  if (!have_header) throw InputError("", printable(source) + ": the batch input has no header row");
  // Which input each column fills.  A fault of the header is said at its
  // line, as a row's is.
  const std::string header_at = printable(source) + ":" + std::to_string(reader.line()) + ": ";
  std::vector<std::string> names;
  for (const Param& p : calc.params) names.push_back(p.name);
  std::vector<std::size_t> target;
  for (const std::string& raw : fields) {
    const std::string name(trim(raw));
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end())
      throw InputError("", header_at + "column '" + printable(shortened(name)) + "' of the header is not an input of " +
                               calc.group + " " + calc.name + did_you_mean(name, names));
    const auto i = static_cast<std::size_t>(at - names.begin());
    if (std::find(target.begin(), target.end(), i) != target.end())
      throw InputError("", header_at + "column '" + name + "' appears twice in the header");
    target.push_back(i);
  }

  // The inputs are echoed as numbers where the option takes a number.
  std::vector<bool> numeric;
  Table shape;
  shape.columns.push_back({.key = "line", .heading = "Line", .display = {}});
  for (const Param& p : calc.params) {
    shape.columns.push_back({.key = p.name,
                             .heading = p.unit.empty() ? p.name : p.name + " (" + p.unit + ")",
                             .display = {.kind = Display::Kind::General, .precision = 0}});
    numeric.push_back(p.choices.empty() && p.type_name == "NUMBER");
  }
  shape.columns.insert(shape.columns.end(), calc.columns.begin(), calc.columns.end());
  shape.columns.push_back({.key = "error", .heading = "Error", .display = {}});

  TableWriter writer(out, format, shape);
  int failed = 0;
  std::vector<std::string> texts;
  Row row;
  for (;;) {
    std::string error;
    std::string field;
    try {
      if (!reader.next(fields)) break;
    } catch (const CsvError& e) {
      err << where << e.line() << ": " << e.what() << '\n';
      ++failed;
      break;
    }
    texts = base;
    row.clear();
    row.push_back(Cell::integer(reader.line()));
    if (fields.size() != target.size()) {
      error = "expected " + std::to_string(target.size()) + " fields, found " + std::to_string(fields.size());
    } else {
      for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string_view v = trim(fields[c]);
        if (v.size() > kMaxFieldBytes && error.empty()) {
          // Echoed cut short: the row fails, and the output need not carry it.
          error = "the field is longer than " + std::to_string(kMaxFieldBytes) + " bytes; no input takes more";
          field = calc.params[target[c]].name;
          texts[target[c]] = shortened(v);
        } else if (!v.empty()) {
          texts[target[c]] = v;
        }
      }
    }
    Row results;
    if (error.empty()) {
      const char stand_in = nul_stand_in(texts);
      std::vector<std::string> stood_in;
      if (stand_in != '\0') {
        stood_in = texts;
        for (std::string& t : stood_in) std::replace(t.begin(), t.end(), '\0', stand_in);
      }
      try {
        const Inputs inputs(calc, stand_in == '\0' ? texts : stood_in);
        inputs.check_choices();
        results = calc.compute(inputs);
      } catch (const InputError& e) {
        field = e.field();
        error = e.what();
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (stand_in != '\0') std::replace(error.begin(), error.end(), stand_in, '\0');
    }
    // An input is echoed as a number only where the number is what the
    // field says: "1e400", which no double holds, is echoed as written.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      long double v = 0;
      const bool number = numeric[i] && parse_number(texts[i], v);
      const auto d = static_cast<double>(v);
      if (number && std::isfinite(d) && (d != 0 || v == 0))
        row.push_back(Cell::of(d));
      else
        row.push_back(Cell::of(std::move(texts[i])));
    }
    for (Cell& r : results) row.push_back(std::move(r));
    if (!error.empty()) {
      ++failed;
      row.resize(shape.columns.size() - 1);
      row.push_back(Cell::of(error));
      err << where << reader.line() << ": " << (field.empty() ? "" : field + ": ") << printable(error) << '\n';
    }
    writer.add(row);
    if (!out) return failed;
  }
  writer.finish();
  return failed;
}

}  // namespace morvid::cli
