#include "cli/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/common/numtext.h"

namespace morvid::cli {

std::string full_precision(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string display_text(const Cell& cell, const Display& d) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
      return "";
    case Cell::Kind::Text:
      return cell.text;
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
      long double shown = 0;
      parse_number(fixed_text(cell.number, d.precision, d.decimals), shown);
      return field_text(shown, d.field_decimals);
    }
    case Display::Kind::Fixed:
      return fixed_text(cell.number, d.precision, d.decimals);
    case Display::Kind::General:
      return general_text(cell.number);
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
      line += csv_field(cell.text);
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
      return cell.text;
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

void write_aligned(std::ostream& out, const Table& shape, const std::vector<std::vector<std::string>>& rows,
                   const std::vector<bool>& left) {
  if (shape.record) {
    std::size_t width = 0;
    for (const Column& c : shape.columns) width = std::max(width, c.heading.size());
    for (const auto& r : rows)
      for (std::size_t i = 0; i < shape.columns.size() && i < r.size(); ++i) {
        if (r[i].empty()) continue;
        out << shape.columns[i].heading << std::string(width - shape.columns[i].heading.size() + 2, ' ') << r[i]
            << '\n';
      }
    return;
  }
  std::vector<std::size_t> widths(shape.columns.size());
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = shape.columns[i].heading.size();
  for (const auto& r : rows)
    for (std::size_t i = 0; i < widths.size() && i < r.size(); ++i) widths[i] = std::max(widths[i], r[i].size());
  auto line = [&](auto cell_of) {
    std::string s;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const std::string c = cell_of(i);
      if (i > 0) s += "  ";
      // Numbers right-aligned, as the fields show them; words left-aligned.
      if (i < left.size() && left[i])
        s += c + std::string(widths[i] - c.size(), ' ');
      else
        s += std::string(widths[i] - c.size(), ' ') + c;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out << s << '\n';
  };
  line([&](std::size_t i) { return shape.columns[i].heading; });
  for (const auto& r : rows) line([&](std::size_t i) { return i < r.size() ? r[i] : std::string(); });
}

}  // namespace

TableWriter::TableWriter(std::ostream& out, Format format, const Table& shape)
    : out_(out), format_(format), shape_(shape) {
  if (format_ == Format::Csv) {
    for (std::size_t i = 0; i < shape_.columns.size(); ++i) out_ << (i ? "," : "") << csv_field(shape_.columns[i].key);
    out_ << '\n';
  } else if (format_ == Format::Json) {
    out_ << '[';
  }
}

void TableWriter::add(const Row& row) {
  switch (format_) {
    case Format::Csv: {
      line_.clear();
      for (std::size_t i = 0; i < shape_.columns.size(); ++i) {
        if (i) line_ += ',';
        if (i < row.size()) append_csv(line_, row[i]);
      }
      line_ += '\n';
      out_ << line_;
      break;
    }
    case Format::Json:
      out_ << (first_ ? "\n" : ",\n") << json_object(shape_.columns, row).dump();
      break;
    case Format::Text: {
      std::vector<std::string> texts;
      text_columns_.resize(shape_.columns.size(), false);
      for (std::size_t i = 0; i < shape_.columns.size(); ++i) {
        texts.push_back(i < row.size() ? display_text(row[i], shape_.columns[i].display) : std::string());
        if (i < row.size() && row[i].kind == Cell::Kind::Text) text_columns_[i] = true;
      }
      text_rows_.push_back(std::move(texts));
      break;
    }
  }
  first_ = false;
}

void TableWriter::finish() {
  if (format_ == Format::Json) out_ << "\n]\n";
  if (format_ == Format::Text) write_aligned(out_, shape_, text_rows_, text_columns_);
}

nlohmann::ordered_json json_document(const std::vector<Table>& tables) {
  if (tables.size() == 1) return json_table(tables[0]);
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  for (const Table& t : tables) o[t.name] = json_table(t);
  return o;
}

void write_tables(std::ostream& out, const std::vector<Table>& tables, Format format) {
  if (format == Format::Json) {
    out << json_document(tables).dump(2) << '\n';
    return;
  }
  bool first = true;
  for (const Table& t : tables) {
    // A table without rows says nothing to a reader; CSV keeps its header.
    if (format == Format::Text && t.rows.empty()) continue;
    if (!first) out << '\n';
    first = false;
    TableWriter w(out, format, t);
    for (const Row& r : t.rows) w.add(r);
    w.finish();
  }
}

}  // namespace morvid::cli
