#include "cli/table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "api/utf8_text.h"
#include "core/common/numtext.h"

namespace morvid::cli {

std::string full_precision(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

namespace {

// field_text(v, field_decimals) of the number `fixed` (a fixed_text with
// `decimals` decimals) reads, worked on the text: its digits with "," between
// thousands and the field's further decimals as zeros.  A text of at most 17
// digits reads back as the same decimal, so no rounding can change a digit.
// False for a text of any other form (exponent, NAN).
bool field_text_of_fixed(const std::string& fixed, int decimals, int field_decimals, std::string& out) {
  if (field_decimals < decimals || decimals < 0) return false;
  const std::size_t sign = !fixed.empty() && fixed[0] == '-' ? 1 : 0;
  const std::size_t point = decimals > 0 ? fixed.find('.') : fixed.size();
  if (point == std::string::npos || point == sign || fixed.size() - point != (decimals > 0 ? 1U + decimals : 0U))
    return false;
  for (std::size_t i = sign; i < fixed.size(); ++i)
    if (i != point && (fixed[i] < '0' || fixed[i] > '9')) return false;
  if (point - sign + static_cast<std::size_t>(field_decimals) > 17) return false;
  out.assign(fixed, 0, sign);
  for (std::size_t i = sign; i < point; ++i) {
    out += fixed[i];
    const std::size_t left = point - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  if (field_decimals > 0) {
    out += '.';
    out.append(fixed, std::min(point + 1, fixed.size()));
    out.append(static_cast<std::size_t>(field_decimals - decimals), '0');
  }
  return true;
}

}  // namespace

std::string display_text(const Cell& cell, const Display& d) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
      return "";
    case Cell::Kind::Text:
      return printable(cell.text);
    case Cell::Kind::Flag:
      return cell.number != 0 ? "yes" : "no";
    case Cell::Kind::Integer:
      return std::to_string(static_cast<long>(cell.number));
    case Cell::Kind::Number:
      break;
  }
  switch (d.kind) {
    case Display::Kind::Field:
      return field_text(cell.number, d.field_decimals);
    case Display::Kind::ResultField: {
      // The field reads the number back from the result text and shows it
      // with its own decimals.
      const std::string fixed = fixed_text(cell.number, d.precision, d.decimals);
      if (std::string shown; field_text_of_fixed(fixed, d.decimals, d.field_decimals, shown)) return shown;
      long double shown = 0;
      parse_number(fixed, shown);
      return field_text(shown, d.field_decimals);
    }
    case Display::Kind::Fixed:
      return fixed_text(cell.number, d.precision, d.decimals);
    case Display::Kind::General:
      return general_text(cell.number, d.precision > 0 ? d.precision : 15);
  }
  return "";
}

std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

namespace {

void append_csv(std::string& line, const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
      return;
    case Cell::Kind::Text:
      line += csv_field(printable(cell.text));
      return;
    case Cell::Kind::Flag:
      line += cell.number != 0 ? "true" : "false";
      return;
    case Cell::Kind::Integer:
      line += std::to_string(static_cast<long>(cell.number));
      return;
    case Cell::Kind::Number: {
      char buf[64];
      const auto res = std::to_chars(buf, buf + sizeof buf, cell.number);
      line.append(buf, res.ptr);
      return;
    }
  }
}

nlohmann::ordered_json json_value(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
      return nullptr;
    case Cell::Kind::Text:
      return valid_utf8(cell.text);
    case Cell::Kind::Flag:
      return cell.number != 0;
    case Cell::Kind::Integer:
      return static_cast<long>(cell.number);
    case Cell::Kind::Number:
      // JSON has no infinity or NaN; the calculations never give them.
      return std::isfinite(cell.number) ? nlohmann::ordered_json(cell.number) : nlohmann::ordered_json(nullptr);
  }
  return nullptr;
}

// A number as the JSON writer writes it (1445.0, 0.1, 1e-07), so that a
// batch row reads the same as a single result.
void append_json(std::string& line, const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
      line += "null";
      return;
    case Cell::Kind::Text:
      append_json_string(line, valid_utf8(cell.text));
      return;
    case Cell::Kind::Flag:
      line += cell.number != 0 ? "true" : "false";
      return;
    case Cell::Kind::Integer:
      line += std::to_string(static_cast<long>(cell.number));
      return;
    case Cell::Kind::Number: {
      if (!std::isfinite(cell.number)) {
        line += "null";
        return;
      }
      char buf[64];
      const auto res = std::to_chars(buf, buf + sizeof buf, cell.number);
      const std::string_view digits(buf, static_cast<std::size_t>(res.ptr - buf));
      line += digits;
      if (digits.find_first_of(".e") == std::string_view::npos) line += ".0";
      return;
    }
  }
}

nlohmann::ordered_json json_object(const std::vector<Column>& columns, const Row& row) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  // Cells missing at the end of a row are empty.
  for (std::size_t i = 0; i < columns.size(); ++i)
    o[columns[i].key] = i < row.size() ? json_value(row[i]) : nlohmann::ordered_json(nullptr);
  return o;
}

nlohmann::ordered_json json_table(const Table& t) {
  if (t.record && t.rows.size() == 1) return json_object(t.columns, t.rows[0]);
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const Row& r : t.rows) a.push_back(json_object(t.columns, r));
  return a;
}

// A text table's row of cells, each padded to its column.
void append_aligned(std::string& line, const std::vector<std::string_view>& cells,
                    const std::vector<std::size_t>& widths, const std::vector<bool>& left) {
  const std::size_t start = line.size();
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const std::string_view c = i < cells.size() ? cells[i] : std::string_view();
    const std::size_t pad = widths[i] - std::min(widths[i], char_count(c));
    if (i > 0) line += "  ";
    // Numbers right-aligned, as the fields show them; words left-aligned.
    if (i < left.size() && left[i]) {
      line += c;
      line.append(pad, ' ');
    } else {
      line.append(pad, ' ');
      line += c;
    }
  }
  while (line.size() > start && line.back() == ' ') line.pop_back();
  line += '\n';
}

constexpr char kCellEnd = '\x1f';
constexpr std::size_t kHeldLimit = 256 * 1024;

}  // namespace

TableWriter::TableWriter(std::ostream& out, Format format, const Table& shape)
    : out_(out), format_(format), shape_(shape) {
  switch (format_) {
    case Format::Csv:
      for (std::size_t i = 0; i < shape_.columns.size(); ++i)
        out_ << (i ? "," : "") << csv_field(shape_.columns[i].key);
      out_ << '\n';
      break;
    case Format::Json:
      for (const Column& c : shape_.columns) {
        std::string name;
        append_json_string(name, valid_utf8(c.key));
        json_names_.push_back(name + ':');
      }
      out_ << '[';
      break;
    case Format::Text:
      text_columns_.assign(shape_.columns.size(), false);
      for (const Column& c : shape_.columns) widths_.push_back(char_count(c.heading));
      break;
  }
}

TableWriter::~TableWriter() {
  if (spill_ != nullptr) std::fclose(spill_);
}

namespace {

// The folder for temporary files the user chose with TMPDIR, else /tmp.
std::string temporary_folder() {
  const char* dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

// A temporary file in that folder, without a name from the moment it is
// open, so that nothing is left behind however the program ends.
std::FILE* open_temporary_file(const std::string& folder) {
  std::string path = folder + "/morvid-cli.XXXXXX";
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  ::unlink(path.c_str());
  std::FILE* file = ::fdopen(fd, "w+b");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

}  // namespace

void TableWriter::spool() {
  if (held_.size() < kHeldLimit) return;
  if (spill_ == nullptr) {
    const std::string folder = temporary_folder();
    spill_ = open_temporary_file(folder);
    if (spill_ == nullptr)
      throw std::runtime_error("cannot keep the rows of the text table in a temporary file in " + folder + ": " +
                               std::strerror(errno));
  }
  if (std::fwrite(held_.data(), 1, held_.size(), spill_) != held_.size())
    throw std::runtime_error("cannot keep the rows of the text table in a temporary file: " +
                             std::string(std::strerror(errno)));
  held_.clear();
}

void TableWriter::add(const Row& row) {
  line_.clear();
  switch (format_) {
    case Format::Csv:
      for (std::size_t i = 0; i < shape_.columns.size(); ++i) {
        if (i) line_ += ',';
        if (i < row.size()) append_csv(line_, row[i]);
      }
      line_ += '\n';
      out_ << line_;
      break;
    case Format::Json:
      line_ += first_ ? "\n{" : ",\n{";
      for (std::size_t i = 0; i < shape_.columns.size(); ++i) {
        if (i) line_ += ',';
        line_ += json_names_[i];
        append_json(line_, i < row.size() ? row[i] : Cell{});
      }
      line_ += '}';
      out_ << line_;
      break;
    case Format::Text:
      for (std::size_t i = 0; i < shape_.columns.size() && i < row.size(); ++i) {
        const std::string text = display_text(row[i], shape_.columns[i].display);
        if (row[i].kind == Cell::Kind::Text) text_columns_[i] = true;
        widths_[i] = std::max(widths_[i], char_count(text));
        held_ += text;
        held_ += kCellEnd;
      }
      // Cells missing at the end of a row are empty.
      for (std::size_t i = row.size(); i < shape_.columns.size(); ++i) held_ += kCellEnd;
      held_ += '\n';
      spool();
      ++rows_;
      break;
  }
  first_ = false;
}

void TableWriter::finish() {
  if (format_ == Format::Json) out_ << "\n]\n";
  if (format_ != Format::Text) return;
  std::vector<std::string_view> cells;
  auto split_row = [&cells](std::string_view row) {
    cells.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row[i] != kCellEnd) continue;
      cells.push_back(row.substr(start, i - start));
      start = i + 1;
    }
  };
  if (shape_.record) {
    // "heading  value" lines, empty values left out.
    std::size_t width = 0;
    for (const Column& c : shape_.columns) width = std::max(width, char_count(c.heading));
    std::string_view rows = held_;
    for (std::size_t end; (end = rows.find('\n')) != std::string_view::npos; rows.remove_prefix(end + 1)) {
      split_row(rows.substr(0, end));
      for (std::size_t i = 0; i < shape_.columns.size() && i < cells.size(); ++i) {
        if (cells[i].empty()) continue;
        const std::string& h = shape_.columns[i].heading;
        out_ << h << std::string(width - char_count(h) + 2, ' ') << cells[i] << '\n';
      }
    }
    return;
  }
  std::vector<std::string_view> headings;
  for (const Column& c : shape_.columns) headings.push_back(c.heading);
  // The aligned lines go out in blocks: one stream write per line costs
  // more than the aligning.
  std::string block;
  append_aligned(block, headings, widths_, text_columns_);
  auto write_rows = [&](std::string_view rows) {
    for (std::size_t end; (end = rows.find('\n')) != std::string_view::npos; rows.remove_prefix(end + 1)) {
      split_row(rows.substr(0, end));
      append_aligned(block, cells, widths_, text_columns_);
      if (block.size() < kHeldLimit) continue;
      out_.write(block.data(), static_cast<std::streamsize>(block.size()));
      block.clear();
      if (!out_) return false;
    }
    return true;
  };
  if (spill_ != nullptr) {
    std::rewind(spill_);
    // Whole rows are written from the front of `chunk`; the start of a row
    // cut at the end of a read waits there for the rest.
    std::string chunk;
    std::size_t kept = 0;
    for (;;) {
      chunk.resize(kept + kHeldLimit);
      const std::size_t n = std::fread(chunk.data() + kept, 1, kHeldLimit, spill_);
      if (n == 0) break;
      chunk.resize(kept + n);
      const std::size_t whole = chunk.rfind('\n') + 1;  // 0 when no row ends in it yet
      if (!write_rows(std::string_view(chunk).substr(0, whole))) return;
      chunk.erase(0, whole);
      kept = chunk.size();
    }
  }
  if (write_rows(held_)) out_.write(block.data(), static_cast<std::streamsize>(block.size()));
}

nlohmann::ordered_json json_document(const std::vector<Table>& tables) {
  if (tables.size() == 1) return json_table(tables[0]);
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  for (const Table& t : tables) o[t.name] = json_table(t);
  return o;
}

void write_tables(std::ostream& out, const std::vector<Table>& tables, Format format) {
  if (format == Format::Json) {
    out << json_document(tables).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return;
  }
  bool first = true;
  for (const Table& t : tables) {
    // A table without rows says nothing to a reader; CSV keeps its header.
    if (format == Format::Text && t.rows.empty()) continue;
    if (!first) out << '\n';
    first = false;
    // A block of CSV says which table it is, by the name --table and JSON
    // give it, on a line of its own that no header row can be.
    if (format == Format::Csv && tables.size() > 1) out << "# table: " << t.name << '\n';
    TableWriter w(out, format, t);
    for (const Row& r : t.rows) w.add(r);
    w.finish();
  }
}

}  // namespace morvid::cli
