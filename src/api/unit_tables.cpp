/*
 * Lists every unit of the seven converters and converts one value between two units named by the
 * user. find_unit matches a name against one converter's captions and short names, ignoring case.
 * convert_value tries each converter in kAll order and converts with the first one that knows both
 * names. If none knows both, the flags it gathered on the way choose the error. shown picks the
 * Display for the value and for the result, widening the converter's field decimals until at least
 * kConvertDigits significant digits appear.
 */
#include "api/unit_tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "api/calculators.h"
#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/conversions/converters.h"

namespace morvid::api {

namespace {

// Parallel to kConverterNames: entry c of one array goes with entry c of the other, so both must
// keep the same order and length.
constexpr Converter kAll[] = {Converter::Length, Converter::Area,     Converter::Volume, Converter::Mass,
                              Converter::Torque, Converter::Pressure, Converter::Flow};
constexpr const char* kConverterNames[] = {"length", "area", "volume", "mass", "torque", "pressure", "flow"};

// Lowers ASCII letters byte by byte; the cast to unsigned char keeps bytes above 0x7F from
// reaching tolower as negative values, which is undefined behaviour.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Both sides are lowered before comparing, so "NM" matches a short name "Nm"; null entries in a
// unit's short_names are skipped.
bool names_unit(const std::string& wanted, std::size_t converter, std::size_t unit) {
  const std::string w = lower(wanted);
  const ConverterInfo& info = converter_info(kAll[converter]);
  if (lower(info.units[unit].caption) == w) return true;
  for (const char* s : info.units[unit].short_names)
    if (s != nullptr && lower(s) == w) return true;
  return false;
}

// Returns the first unit in the converter's own order that the name matches, so if two units share
// a name the earlier one wins; nullopt when none does.
std::optional<int> find_unit(const std::string& wanted, std::size_t converter) {
  const ConverterInfo& info = converter_info(kAll[converter]);
  for (std::size_t u = 0; u < info.units.size(); ++u)
    if (names_unit(wanted, converter, u)) return static_cast<int>(u);
  return std::nullopt;
}

// Joins the non-null short names with ", ", so a unit without short names gets "".
std::string short_names(std::size_t converter, std::size_t unit) {
  std::string s;
  for (const char* n : converter_info(kAll[converter]).units[unit].short_names)
    if (n != nullptr) s += (s.empty() ? "" : ", ") + std::string(n);
  return s;
}

}  // namespace

Table unit_list() {
  Table t{.name = "units",
          .columns = {{.key = "converter", .heading = "Converter", .display = {}},
                      {.key = "unit", .heading = "Unit", .display = {}},
                      {.key = "short_names", .heading = "Also", .display = {}}},
          .rows = {},
          .record = false};
  // Rows come converter by converter in kAll order and, within each converter, in its unit order.
  for (std::size_t c = 0; c < std::size(kAll); ++c) {
    const ConverterInfo& info = converter_info(kAll[c]);
    for (std::size_t u = 0; u < info.units.size(); ++u)
      t.rows.push_back({Cell::of(kConverterNames[c]), Cell::of(info.units[u].caption), Cell::of(short_names(c, u))});
  }
  return t;
}

namespace {

// Text shows a conversion's value and result with six significant digits at
// least: with the decimals of the converter's field where they show six or
// more (25.4000 mm), else with as many more as six need (0.0393701 in,
// 0.00100000 m); below 1E-10 in size, in exponent form with at most six
// (1E-12).  One rule, so that a result never loses its digits to the
// field's decimals.
Display shown(double value, int decimals) {
  // Zero skips both tests and keeps the field's decimals, which also keeps log10 away from zero.
  const double size = std::fabs(value);
  // Below 1E-10 the fixed form would need a very long run of decimals, so the value switches to
  // General text with kConvertDigits significant digits.
  if (size != 0 && size < 1e-10)
    return Display{.kind = Display::Kind::General, .precision = kConvertDigits, .decimals = 0, .field_decimals = 0};
  // With kConvertDigits 6: 0.0393701 has floor(log10) -2, so at least 6-1+2 = 7 decimals; 25.4 has
  // floor 1 and needs only 4; 0.001 has floor -3 and needs 8, which gives 0.00100000.
  if (size != 0) decimals = std::max(decimals, kConvertDigits - 1 - static_cast<int>(std::floor(std::log10(size))));
  // Only field_decimals carries the count; the Field kind does not use precision or decimals.
  return Display{.kind = Display::Kind::Field, .precision = 0, .decimals = 0, .field_decimals = decimals};
}

}  // namespace

Table convert_value(const std::string& value, const std::string& from, const std::string& to) {
  long double input = 0;
  try {
    // A ConvertError from the parser becomes an InputError on the VALUE argument, so the command
    // line names that positional argument in the message.
    input = str_to_float(value);
  } catch (const ConvertError& e) {
    throw InputError("VALUE", e.what());
  }
  // These flags record whether any converter knows each name, so after the loop an unknown unit
  // can be told apart from two known units of different converters.
  bool known_from = false;
  bool known_to = false;
  for (std::size_t c = 0; c < std::size(kAll); ++c) {
    const std::optional<int> f = find_unit(from, c);
    const std::optional<int> t = find_unit(to, c);
    known_from = known_from || f.has_value();
    known_to = known_to || t.has_value();
    if (!f || !t) continue;
    const ConverterInfo& info = converter_info(kAll[c]);
    // The conversion works in long double; only the cells and the display choice are narrowed to
    // double.
    const ConversionResult r = convert_units(kAll[c], *f, *t, input);
    const Display out = shown(static_cast<double>(r.output), info.output_decimals);
    // The value uses the converter's input decimals and the result its output decimals, each
    // widened by shown on its own.
    const Display in = shown(static_cast<double>(input), info.input_decimals);
    return Table{
        .name = "conversion",
        .columns = {{.key = "converter", .heading = "Converter", .display = {}},
                    {.key = "value", .heading = "Value", .display = in},
                    {.key = "from", .heading = "From", .display = {}},
                    {.key = "result", .heading = "Result", .display = out},
                    {.key = "to", .heading = "To", .display = {}}},
        .rows = {{Cell::of(kConverterNames[c]), Cell::of(static_cast<double>(input)),
                  Cell::of(info.units[static_cast<std::size_t>(*f)].caption), Cell::of(static_cast<double>(r.output)),
                  Cell::of(info.units[static_cast<std::size_t>(*t)].caption)}},
        .record = true};
  }
  // FROM is checked first, so when both names are unknown only FROM is reported; when both are
  // known but no converter has both, the last throw applies.
  if (!known_from) throw InputError("FROM", "Unknown unit '" + from + "' (morvid-cli convert --list names the units)");
  if (!known_to) throw InputError("TO", "Unknown unit '" + to + "' (morvid-cli convert --list names the units)");
  throw InputError("TO", "'" + from + "' and '" + to + "' belong to different converters");
}

}  // namespace morvid::api
