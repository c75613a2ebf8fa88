#pragma once

// The unit converters, described as data: every converter is a list of units
// in the order its radio groups show them, each with the factor that takes a
// value in that unit to the converter's base unit.  One function converts for
// all of them.

#include <array>
#include <span>
#include <string>

namespace morvid {

enum class Converter { Length, Area, Volume, Mass, Torque, Pressure, Flow };
constexpr int kConverterCount = 7;

struct ConversionUnit {
  const char* caption;
  // Factor into the base unit.  It is applied `power` times in turn (area
  // and volume units are the square and cube of a length), both into the
  // base and, as divisions, out of it.
  long double to_base;
  int power = 1;
  // Torque only: the factor out of the base is a separately rounded
  // reciprocal, so a round trip need not return the exact input.  0: divide
  // by `to_base` instead.
  long double from_base = 0;
  // Length only: the marks shown beside the input and the output fields.
  const char* input_mark = "";
  const char* output_mark = "";
  // The symbols morvid-cli and Python also take for the unit ("mm", "ft
  // lbs"): the windows name units in words only, engineers type symbols.
  // Unused entries are null.
  std::array<const char*, 3> short_names{};
};

struct ConverterInfo {
  Converter kind;
  const char* base_unit;
  std::span<const ConversionUnit> units;
  int start_from;  // unit selected in "From" when the window is made
  int start_to;    // unit selected in "To"
  int input_decimals;
  int output_decimals;
  bool has_marks;  // the converter writes unit marks beside its fields
};

const ConverterInfo& converter_info(Converter c);

struct ConversionResult {
  long double output = 0;
  std::string input_mark;  // empty unless the converter has marks
  std::string output_mark;
};

// Converts `input` from unit `from` to unit `to` of converter `c`.  The value
// in the base unit is rounded to a double between the two steps; when it does
// not fit a double the conversion raises "Floating point overflow"
// (FloatError).  A unit index outside the list raises a range error.
ConversionResult convert_units(Converter c, int from, int to, long double input);

}  // namespace morvid
