/*
 * Describes each calculator as data: a Calculator carries its Params, its result Columns and a
 * compute function that turns one Inputs into one Row. Inputs finds an input's text by its
 * position in the calculator's params, then converts and checks it on demand, so each failure is
 * an InputError that names the input. result_table is the one path through: it checks every
 * choice, calls compute once, then appends the units in force. Calculation faults come back from
 * the core as values and pass through fail, which blames an input that is 0 when a division by
 * zero occurred. calculators() builds the list once and returns the same vector after that.
 */
#include "api/calculators.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "api/utf8_text.h"
#include "core/busbar/bar_rating.h"
#include "core/busbar/bar_units.h"
#include "core/busbar/dissipation.h"
#include "core/busbar/overload.h"
#include "core/busbar/volt_drop.h"
#include "core/cable/cable_ampacity.h"
#include "core/cable/cable_volt_drop.h"
#include "core/cable/tables.h"
#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/powerfactor/bulk_defaults.h"
#include "core/powerfactor/bulk_model.h"
#include "core/powerfactor/static_correction.h"

namespace morvid::api {

// Searches the params by name in order; the position found also indexes texts_, so the texts must
// follow the params order. A name the calculator does not declare is a programming fault, which is
// why it throws logic_error rather than InputError.
std::size_t Inputs::index(const std::string& name) const {
  for (std::size_t i = 0; i < calc_.params.size(); ++i)
    if (calc_.params[i].name == name) return i;
  throw std::logic_error("no input " + name);
}

// An empty text means the input was not given. Every read through text, number or number_within
// refuses it with "a value is needed", while given() lets an optional input be tested first.
const std::string& Inputs::text(const std::string& name) const {
  const std::string& t = texts_[index(name)];
  if (t.empty()) throw InputError(name, "a value is needed");
  return t;
}

// Reads through text, so an empty input fails before any conversion, and a conversion error is
// rethrown under the input's name with the shortened text. The checks then run in this order:
// finiteness, underflow to 0, then the declared range. So a width of 1e-400 becomes 0 and is
// refused just as 0 would be.
long double Inputs::number(const std::string& name) const {
  const std::string& t = text(name);
  long double v = 0;
  try {
    v = str_to_float(t);
  } catch (const ConvertError& e) {
    throw InputError(name, with_shortened(e.what(), t));
  }
  // A number beyond what the calculations hold (1e400) is refused as "inf"
  // is, before anything overflows: the user is told which input to mend.
  if (!std::isfinite(static_cast<double>(v)))
    throw InputError(
        name, "'" + shortened(t) + "' is not a valid floating point value (beyond the largest number, 1.8E+308)");
  // One too small for the calculations (1e-400) is the 0 they compute with,
  // and is checked as 0.
  if (v != 0 && static_cast<double>(v) == 0) v = 0;
  // Only params made by limited() carry a range; any other param passes any finite number here.
  // For a width of 0, kBarSize has an open low end, so admits fails and the message reads "Number
  // out of range (more than 0)".
  const std::optional<api::Limits>& range = calc_.params[index(name)].range;
  if (range && !range->admits(v)) throw InputError(name, api::out_of_range(*range));
  return v;
}

// Walks the params in order and stops at the first bad one, so only one error is reported even
// when several choices are wrong. Params without choices are numbers and are skipped. The
// comparison is on the exact text, so "c" does not match "C".
void Inputs::check_choices() const {
  for (std::size_t i = 0; i < calc_.params.size(); ++i) {
    const Param& p = calc_.params[i];
    if (p.choices.empty()) continue;
    const std::string& t = texts_[i];
    if (std::find(p.choices.begin(), p.choices.end(), t) != p.choices.end()) continue;
    std::string list;
    for (std::size_t k = 0; k < p.choices.size(); ++k)
      list += (k == 0 ? "" : k + 1 == p.choices.size() ? " or " : ", ") + p.choices[k];
    throw InputError(p.name, "'" + shortened(t) + "' is not a choice: use " + list);
  }
}

// Both ends are inclusive, and number() applies the input's own range first. The message here is
// built from general_text of the two bounds, not from a Limits text.
long double Inputs::number_within(const std::string& name, long double lo, long double hi) const {
  const long double v = number(name);
  if (v < lo || v > hi)
    throw InputError(name, "Number out of range (" + general_text(lo) + " to " + general_text(hi) + ")");
  return v;
}

namespace {

// The displays of the windows' result fields.
constexpr Display result_field(int decimals, int field_decimals) {
  // Every result field gets a precision of 4; this is the only builder that takes two decimal
  // counts.
  return Display{
      .kind = Display::Kind::ResultField, .precision = 4, .decimals = decimals, .field_decimals = field_decimals};
}
constexpr Display field(int decimals) {
  return Display{.kind = Display::Kind::Field, .precision = 0, .decimals = 0, .field_decimals = decimals};
}
constexpr Display fixed(int precision, int decimals) {
  return Display{.kind = Display::Kind::Fixed, .precision = precision, .decimals = decimals, .field_decimals = 0};
}

// --- busbar -----------------------------------------------------------------

const Param kUnits{.name = "units",
                   .unit = "",
                   .help = "Dimensions in millimetres and metres, or in inches and feet",
                   .fallback = "metric",
                   .choices = {"metric", "imperial"},
                   .limits = "metric or imperial"};
// The choices are exact and case-sensitive. bar_inputs treats only "C" as Celsius, and once
// check_choices has passed, "F" is the only other text that can arrive.
const Param kTemperature{.name = "temperature",
                         .unit = "",
                         .help = "Ambient temperature in degrees Celsius or Fahrenheit",
                         .fallback = "C",
                         .choices = {"C", "F"},
                         .limits = "C or F"};
// The limits text that help shows is made from the same Limits that number() checks, so the two
// cannot differ: kBarSize shows "more than 0" and kQuantity "0 or more".
Param limited(const char* name, const char* unit, const char* help, const char* fallback, const api::Limits& range) {
  return {.name = name,
          .unit = unit,
          .help = help,
          .fallback = fallback,
          .choices = {},
          .limits = range.text(),
          .type_name = "NUMBER",
          .range = range};
}

// All three sizes share kBarSize, so a size of 0 is refused when it is read and never reaches a
// calculation that divides by it.
const Param kWidth = limited("width", "mm, or inches", "Width of the bar", "12", api::kBarSize);
const Param kThickness = limited("thickness", "mm, or inches", "Thickness of the bar", "3", api::kBarSize);
const Param kLength = limited("length", "m, or ft", "Length of the bar", "1", api::kBarSize);
const Param kCurrent = limited("current", "A", "Current through the bar", "80", api::kQuantity);
// No range is set here. Ambient is checked by number_within in bar_inputs, against bounds that
// depend on the temperature scale, so its limits text is written out by hand.
const Param kAmbient{.name = "ambient",
                     .unit = "C, or F",
                     .help = "Ambient temperature around the bar; below 30 C (77 F) it is taken as 30 C (25 C)",
                     .fallback = "45",
                     .choices = {},
                     .limits = "0 to 90 C, 0 to 192 F"};

// A bar's dimensions after conversion to millimetres and metres, with the ambient converted to
// Celsius; this ambient is what the ambient_used column reports.
struct BarInputs {
  double width = 0;      // mm
  double thickness = 0;  // mm
  double length = 0;     // m
  double ambient = 0;    // C, after the floor
};

// When with_length is false, length stays 0 and is never read. This matters because busbar rating
// declares no length, and index() would throw logic_error. The choice texts are taken as already
// checked, so any units other than "metric" are read as imperial.
BarInputs bar_inputs(const Inputs& in, bool with_length) {
  const bool metric = in.text("units") == "metric";
  const bool celsius = in.text("temperature") == "C";
  const BarSizeMetric size =
      bar_in_metric(in.number("width"), in.number("thickness"), with_length ? in.number("length") : 0, metric);
  BarInputs b;
  b.width = size.width;
  b.thickness = size.thickness;
  b.length = size.length;
  b.ambient =
      to_double(ambient_celsius(in.number_within("ambient", kAmbientMinimum, ambient_maximum(celsius)), celsius));
  return b;
}

// A calculation fault, named after the input that caused it when one of
// `divisors` is 0 (a width of 0 divides by zero): the user sees what to mend.
[[noreturn]] void fail(const Inputs& in, const FloatError& fault, std::initializer_list<const char*> divisors) {
  // Only a division by zero is redirected. The divisor inputs are re-read in the order given, and
  // the first one equal to 0 is blamed, as a non-usage InputError because its text was readable.
  // Any other fault, or a division by zero with no zero divisor, is rethrown unchanged.
  if (fault.kind() == FloatError::Kind::DivideByZero)
    for (const char* name : divisors)
      if (in.number(name) == 0) throw InputError(name, fault.what(), false);
  throw fault;
}

// The first column of every busbar calculator, filled from BarInputs::ambient.
const Column kAmbientUsed{.key = "ambient_used", .heading = "Ambient used (C)", .display = fixed(15, 1)};

// Must stay in the order in which add_overload pushes its three cells: aluminium flag, copper
// flag, warning.
const std::vector<Column> kOverloadColumns = {
    {.key = "aluminium_overload", .heading = "Aluminium overloaded", .display = {}},
    {.key = "copper_overload", .heading = "Copper overloaded", .display = {}},
    {.key = "warning", .heading = "Warning", .display = {}},
};

// Appends exactly three cells, one for each column of kOverloadColumns.
void add_overload(Row& row, const BusbarOverload& o) {
  row.push_back(Cell::flag(o.aluminium));
  row.push_back(Cell::flag(o.copper));
  // No warning is no text: null in JSON, an empty field in CSV.
  const std::string warning = overload_warning(o);
  row.push_back(warning.empty() ? Cell{} : Cell::of(warning));
}

// The row's three cells follow c.columns in order: ambient used, aluminium amps, copper amps. No
// length or current is read.
Calculator busbar_rating() {
  Calculator c;
  c.group = "busbar";
  c.name = "rating";
  c.summary = "Current rating of a rectangular aluminium and copper bar";
  c.example = "morvid-cli busbar rating --width 100 --thickness 10 --ambient 45";
  c.params = {kWidth, kThickness, kAmbient, kUnits, kTemperature};
  c.columns = {kAmbientUsed,
               {.key = "aluminium", .heading = "Aluminium (A)", .display = result_field(1, 1)},
               {.key = "copper", .heading = "Copper (A)", .display = result_field(1, 1)}};
  c.compute = [](const Inputs& in) {
    const BarInputs b = bar_inputs(in, false);
    const BusbarRating r = rate_busbar(b.width, b.thickness, b.ambient);
    return Row{Cell::of(b.ambient), Cell::of(r.aluminium), Cell::of(r.copper)};
  };
  return c;
}

// The row has eight cells, one per column: ambient used, the three overload cells, then the watts
// and time constants for aluminium and copper, in the order the columns are pushed below.
Calculator busbar_dissipation() {
  Calculator c;
  c.group = "busbar";
  c.name = "dissipation";
  c.summary = "Power dissipated in a bar and its thermal time constant";
  c.example = "morvid-cli busbar dissipation --width 12 --thickness 3 --length 1 --current 150";
  c.params = {kWidth, kThickness, kLength, kCurrent, kAmbient, kUnits, kTemperature};
  c.columns = {kAmbientUsed};
  c.columns.insert(c.columns.end(), kOverloadColumns.begin(), kOverloadColumns.end());
  c.columns.push_back({.key = "aluminium_watts", .heading = "Aluminium (W)", .display = result_field(1, 2)});
  c.columns.push_back({.key = "copper_watts", .heading = "Copper (W)", .display = result_field(1, 2)});
  c.columns.push_back(
      {.key = "aluminium_time_constant", .heading = "Aluminium time constant (s)", .display = result_field(1, 2)});
  c.columns.push_back(
      {.key = "copper_time_constant", .heading = "Copper time constant (s)", .display = result_field(1, 2)});
  c.compute = [](const Inputs& in) {
    const BarInputs b = bar_inputs(in, true);
    // The current is narrowed to double for the core calculation, as the bar sizes already were.
    const BusbarDissipation d =
        dissipate_busbar(b.width, b.thickness, b.length, to_double(in.number("current")), b.ambient);
    // A fault throws before any cell is built, so a failed calculation never returns a partial
    // row.
    if (d.fault) fail(in, FloatError(*d.fault), {"width", "thickness", "length"});
    Row row{Cell::of(b.ambient)};
    add_overload(row, d.overload);
    for (double v : {d.aluminium_watts, d.copper_watts, d.aluminium_time_constant, d.copper_time_constant})
      row.push_back(Cell::of(v));
    return row;
  };
  return c;
}

// The row has the same shape as in dissipation but ends in volts: ambient used, three overload
// cells, aluminium volts, copper volts.
Calculator busbar_voltage_drop() {
  Calculator c;
  c.group = "busbar";
  c.name = "voltage-drop";
  c.summary = "Voltage drop along a bar in a single-bar, single-phase or three-phase circuit";
  c.example = "morvid-cli busbar voltage-drop --length 100 --current 80 --circuit three-phase";
  c.params = {kWidth,
              kThickness,
              kLength,
              kCurrent,
              kAmbient,
              kUnits,
              kTemperature,
              {.name = "circuit",
               .unit = "",
               .help = "The circuit of the bar: the drop doubles for single phase, times 1.732 for three phase",
               .fallback = "single-bar",
               .choices = {"single-bar", "single-phase", "three-phase"},
               .limits = "single-bar, single-phase or three-phase"}};
  c.columns = {kAmbientUsed};
  c.columns.insert(c.columns.end(), kOverloadColumns.begin(), kOverloadColumns.end());
  c.columns.push_back({.key = "aluminium_volts", .heading = "Aluminium (V)", .display = result_field(3, 3)});
  c.columns.push_back({.key = "copper_volts", .heading = "Copper (V)", .display = result_field(3, 3)});
  c.compute = [](const Inputs& in) {
    const BarInputs b = bar_inputs(in, true);
    const std::string& circuit = in.text("circuit");
    // Any circuit other than the two phase circuits falls to SingleBar. check_choices has already
    // limited the text to the three choices before compute runs, so a mistyped circuit is refused
    // rather than taken as single-bar.
    const BusbarCircuit kind = circuit == "single-phase"  ? BusbarCircuit::SinglePhase
                               : circuit == "three-phase" ? BusbarCircuit::ThreePhase
                                                          : BusbarCircuit::SingleBar;
    const BusbarDrop d = drop_busbar(b.width, b.thickness, b.length, to_double(in.number("current")), b.ambient, kind);
    if (d.fault) fail(in, FloatError(*d.fault), {"width", "thickness", "length"});
    Row row{Cell::of(b.ambient)};
    add_overload(row, d.overload);
    row.push_back(Cell::of(d.aluminium_volts));
    row.push_back(Cell::of(d.copper_volts));
    return row;
  };
  return c;
}

// --- cable --------------------------------------------------------------------

std::string trimmed(const char* name) {
  // Removes leading blanks only. A name made only of blanks becomes empty: find_first_not_of
  // returns npos, and erase(0, npos) clears the whole string.
  std::string s(name);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// The size text must equal a table name exactly once that name's leading blanks are removed. The
// row index found is what RateCable and CableDrop are given.
int cable_row(const Inputs& in) {
  const std::string& size = in.text("size");
  for (int row = 0; row < kCableSizes; ++row)
    if (trimmed(PvcRatingTable[row].name) == size) return row;
  throw InputError("size", "'" + shortened(size) +
                               "' is not a cable size of the tables (morvid-cli cable rating --help lists them)");
}

// Joins the trimmed names with ", ", and the result becomes the size input's limits text in help.
std::string size_list() {
  std::string s;
  for (const std::string& n : cable_size_names()) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// The empty fallback makes the size required. With no choices, check_choices leaves it alone, so
// an unknown size is refused only when cable_row looks it up.
Param cable_size() {
  return {.name = "size",
          .unit = "",
          .help = "Conductor size as the tables name it",
          .fallback = "",
          .choices = {},
          .limits = size_list(),
          .type_name = "SIZE"};
}

// Ambient is a choice, not a number, because the table has only three temperature columns.
Calculator cable_rating() {
  Calculator c;
  c.group = "cable";
  c.name = "rating";
  c.summary = "Current rating (ampacity) of a PVC cable from the built-in table";
  c.example = "morvid-cli cable rating --size \"16 mm\" --ambient 30 --installation enclosed";
  c.params = {cable_size(),
              {.name = "ambient",
               .unit = "C",
               .help = "Ambient temperature column of the table",
               .fallback = "45",
               .choices = {"30", "45", "55"},
               .limits = "30, 45 or 55"},
              {.name = "installation",
               .unit = "",
               .help = "In free air, or enclosed in conduit or trunking (0.606 of the free-air rating)",
               .fallback = "free-air",
               .choices = {"free-air", "enclosed"},
               .limits = "free-air or enclosed"}};
  c.columns = {{.key = "rating", .heading = "Current rating (A)", .display = fixed(4, 0)}};
  c.compute = [](const Inputs& in) {
    const std::string& ambient = in.text("ambient");
    // Maps the checked choice to a table column: "30" to 0, "45" to 1, and anything else, which
    // can only be "55", to 2.
    const int column = ambient == "30" ? 0 : ambient == "45" ? 1 : 2;
    // Only "enclosed" selects the enclosed rating; the only other checked text, "free-air", gives
    // the free-air rating.
    return Row{Cell::of(RateCable(cable_row(in), column, in.text("installation") == "enclosed"))};
  };
  return c;
}

// Length and current use kQuantity, so 0 is admitted and negative values are refused before
// CableDrop runs.
Calculator cable_voltage_drop() {
  Calculator c;
  c.group = "cable";
  c.name = "voltage-drop";
  c.summary = "Voltage drop along a copper cable from the built-in table";
  c.example = "morvid-cli cable voltage-drop --size \"4 mm\" --length 26 --current 10 --circuit single-phase";
  c.params = {cable_size(),
              limited("length", "m", "Cable length", "1", api::kQuantity),
              limited("current", "A", "Current through the cable", "10", api::kQuantity),
              {.name = "circuit",
               .unit = "",
               .help = "The circuit: the drop doubles for single phase, times 1.732 for three phase",
               .fallback = "single-cable",
               .choices = {"single-cable", "single-phase", "three-phase"},
               .limits = "single-cable, single-phase or three-phase"}};
  c.columns = {{.key = "millivolts", .heading = "Voltage drop (mV)", .display = field(2)}};
  c.compute = [](const Inputs& in) {
    const std::string& circuit = in.text("circuit");
    const CableCircuit kind = circuit == "single-phase"  ? CableCircuit::SinglePhase
                              : circuit == "three-phase" ? CableCircuit::ThreePhase
                                                         : CableCircuit::SingleCable;
    // Length and current reach CableDrop as long double; only the result is narrowed to double.
    return Row{Cell::of(to_double(CableDrop(cable_row(in), in.number("length"), in.number("current"), kind)))};
  };
  return c;
}

// --- power factor -------------------------------------------------------------

Calculator pf_motor() {
  // The method decides which inputs are read; the others keep their fallbacks and are never
  // converted or checked, though method itself is always checked as a choice. None of these
  // numbers carries a range.
  Calculator c;
  c.group = "pf";
  c.name = "motor";
  c.summary = "Capacitor for the static power factor correction of one induction motor";
  c.example = "morvid-cli pf motor --method table --rating 30 --poles 4";
  c.params = {{.name = "method",
               .unit = "",
               .help = "magnetising: 80 % of the magnetising kVA (recommended); half-load: from the rating, "
                       "efficiency and power factor at half load; table: the guidance table by rating and poles",
               .fallback = "magnetising",
               .choices = {"magnetising", "half-load", "table"},
               .limits = "magnetising, half-load or table"},
              {.name = "magnetising-current", .unit = "A", .help = "Magnetising (open shaft) current", .fallback = "0"},
              {.name = "voltage", .unit = "V", .help = "Supply voltage of the motor", .fallback = "400"},
              {.name = "rating", .unit = "kW", .help = "Motor rating (half-load and table)", .fallback = "0"},
              {.name = "efficiency", .unit = "%", .help = "Efficiency at half load", .fallback = "89"},
              {.name = "power-factor", .unit = "", .help = "Power factor at half load", .fallback = "0.75"},
              {.name = "poles",
               .unit = "",
               .help = "Motor poles (table)",
               .fallback = "2",
               .choices = {},
               .limits = "2, 4, 6, 8, 10 or 12"}};
  c.columns = {{.key = "kvar", .heading = "Power Factor Correction (KVAR)", .display = fixed(4, 1)},
               {.key = "rating_used", .heading = "Rating used (kW)", .display = field(1)}};
  c.compute = [](const Inputs& in) {
    const std::string& method = in.text("method");
    // The magnetising method uses no rating, so the rating_used cell is empty.
    if (method == "magnetising")
      return Row{Cell::of(to_double(MagnetisingKVAR(in.number("magnetising-current"), in.number("voltage")))), Cell{}};
    if (method == "half-load") {
      const double rating = to_double(in.number("rating"));
      return Row{Cell::of(Calc_KVAR(rating, to_double(in.number("efficiency")), to_double(in.number("power-factor")))),
                 Cell::of(rating)};
    }
    // Reached only for "table", the one method left after check_choices.
    const long double rating = in.number("rating");
    const TableLookup t = TableKVAR(rating, in.number("poles"));
    // Poles carry no range of their own. TableKVAR reports whether the number is one of the
    // table's pole counts, and this is the only place it is refused.
    if (!t.valid_poles) throw InputError("poles", "Motor poles must be 2, 4, 6, 8, 10 or 12");
    // A rating beyond the table is read as the table's last row, as the window does.
    return Row{Cell::of(t.kvar), Cell::of(to_double(t.beyond_table ? kTableMaxKw : rating))};
  };
  return c;
}

// Reads one field of a default-constructed BulkPfDefaults through a pointer to member, so each
// help fallback is the struct's own initial value. For example, &BulkPfDefaults::init_pf gives the
// default existing power factor as text.
std::string default_text(long double BulkPfDefaults::*field) { return general_text(BulkPfDefaults{}.*field); }

// None of these inputs has a range, so any finite number reaches the model, including 0 for
// voltage or current.
Calculator pf_bulk() {
  Calculator c;
  c.group = "pf";
  c.name = "bulk";
  c.summary = "Power factor correction of a three-phase supply, with savings and pay-back";
  c.example = "morvid-cli pf bulk --voltage 400 --current 100 --existing-pf 0.5 --target-pf 0.95";
  c.params = {
      {.name = "voltage",
       .unit = "VAC",
       .help = "Line voltage",
       .fallback = default_text(&BulkPfDefaults::supply_voltage)},
      {.name = "current",
       .unit = "A",
       .help = "Line current",
       .fallback = default_text(&BulkPfDefaults::supply_current)},
      {.name = "existing-pf",
       .unit = "",
       .help = "Existing power factor; kept within 0.01 to 1 (0 calculates nothing)",
       .fallback = default_text(&BulkPfDefaults::init_pf),
       .choices = {},
       .limits = "0.01 to 1"},
      {.name = "target-pf",
       .unit = "",
       .help = "Target power factor; kept within the existing one to 1",
       .fallback = default_text(&BulkPfDefaults::target_pf),
       .choices = {},
       .limits = "existing to 1"},
      {.name = "capacitor",
       .unit = "KVAR",
       .help = "Capacitor used (0: only the correction required)",
       .fallback = "0"},
      {.name = "annual-cost",
       .unit = "$ per KVA",
       .help = "Annual cost of demand",
       .fallback = default_text(&BulkPfDefaults::annual_cost_kva)},
      {.name = "penalty-cost",
       .unit = "$ per KVA",
       .help = "Penalty cost of demand",
       .fallback = default_text(&BulkPfDefaults::penalty_cost_kva)},
      {.name = "installation-cost",
       .unit = "$ per KVA",
       .help = "Installation cost of the capacitor",
       .fallback = default_text(&BulkPfDefaults::installation_cost_kva)},
  };
  // Twelve columns: the first six come from the required correction and the last six from the
  // result with the capacitor. compute must return twelve cells on every path that returns.
  c.columns = {
      // The power factors as the calculation kept them: named apart from the
      // inputs, which a batch echoes beside them.
      {.key = "existing_pf_used", .heading = "Existing Power Factor", .display = field(2)},
      {.key = "target_pf_used", .heading = "Target Power factor", .display = field(2)},
      {.key = "kvar_required", .heading = "Correction Required (KVAR)", .display = field(1)},
      {.key = "corrected_current", .heading = "Corrected Line Current (Amp)", .display = field(2)},
      {.key = "corrected_load", .heading = "Corrected Load (KVA)", .display = field(2)},
      {.key = "load_power", .heading = "Load Power (kW)", .display = field(2)},
      {.key = "capacitor_pf", .heading = "With capacitor: Corrected Power Factor", .display = field(2)},
      {.key = "capacitor_leading", .heading = "With capacitor: leading (over-corrected)", .display = {}},
      {.key = "capacitor_current", .heading = "With capacitor: Corrected Line Current (Amp)", .display = field(2)},
      {.key = "capacitor_load", .heading = "With capacitor: Corrected Load (KVA)", .display = field(2)},
      {.key = "annual_saving", .heading = "Annual Savings ($)", .display = field(2)},
      {.key = "payback", .heading = "Pay Back Period (Years)", .display = field(2)},
  };
  // All eight inputs are read, and so checked, before analyse runs. A bad text in any of them
  // fails the row, even when the capacitor is 0.
  c.compute = [](const Inputs& in) {
    BulkCorrectionModel model;
    BulkCorrectionInputs& s = model.inputs;
    s.V = in.number("voltage");
    s.I = in.number("current");
    s.pf1 = in.number("existing-pf");
    s.pf2 = in.number("target-pf");
    s.capacitor_kvar = in.number("capacitor");
    s.annual_cost_kva = in.number("annual-cost");
    s.penalty_cost_kva = in.number("penalty-cost");
    s.installation_cost_kva = in.number("installation-cost");
    const BulkCorrectionResult result = model.analyse();
    const RequiredCorrection& r = result.required;
    // This check comes before the fault check, so an invalid existing power factor is reported
    // against existing-pf even when r.fault is also set.
    if (!r.pf.valid) throw InputError("existing-pf", "An existing power factor of 0 leaves nothing to calculate");
    // Voltage and current have no range, so 0 can reach the model. A division by zero is then
    // blamed on voltage if it is 0, otherwise on current.
    if (r.fault) fail(in, *r.fault, {"voltage", "current"});
    // An absent result becomes an empty cell instead of a number.
    auto number = [](const std::optional<long double>& v) { return v ? Cell::of(to_double(*v)) : Cell{}; };
    Row row{Cell::of(to_double(r.pf.pf1)),
            Cell::of(to_double(r.pf.pf2)),
            number(r.kvar),
            number(r.line_current),
            number(r.load_kva),
            number(r.load_kw)};
    // Without a capacitor result the six capacitor columns are still present, so resize pads the
    // six cells built so far to twelve with empty cells.
    if (!result.with_capacitor) {
      row.resize(12);
      return row;
    }
    const CorrectedSupply& k = *result.with_capacitor;
    // The capacitor result has its own fault, checked only after the required correction
    // succeeded.
    if (k.fault) fail(in, *k.fault, {"voltage", "current"});
    row.push_back(number(k.power_factor));
    // leading is optional like the numbers; when it is absent the cell is empty rather than false.
    row.push_back(k.leading ? Cell::flag(*k.leading) : Cell{});
    row.push_back(number(k.line_current));
    row.push_back(number(k.load_kva));
    row.push_back(number(k.annual_saving));
    // The window shows no pay-back period when there is no saving.
    row.push_back(k.payback && *k.payback > 0 ? number(k.payback) : Cell{});
    return row;
  };
  return c;
}

}  // namespace

// The names must match pf_bulk's param names. capacitor is not among them, so it is not remembered
// and keeps its fallback. A value that load_bulk_pf_defaults could not read arrives here as its
// default, with the reason already added to problems.
std::vector<std::pair<std::string, std::string>> remembered_bulk_inputs(const IniFile& ini,
                                                                        std::vector<std::string>& problems) {
  const BulkPfDefaults d = load_bulk_pf_defaults(ini, problems);
  std::vector<std::pair<std::string, std::string>> inputs;
  for (const auto& [name, value] : {std::pair<const char*, long double>{"voltage", d.supply_voltage},
                                    {"current", d.supply_current},
                                    {"existing-pf", d.init_pf},
                                    {"target-pf", d.target_pf},
                                    {"annual-cost", d.annual_cost_kva},
                                    {"penalty-cost", d.penalty_cost_kva},
                                    {"installation-cost", d.installation_cost_kva}})
    inputs.emplace_back(name, general_text(value, 19));
  return inputs;
}

// Covers every row of PvcRatingTable, trimmed the same way as the names cable_row compares
// against.
std::vector<std::string> cable_size_names() {
  std::vector<std::string> names;
  for (const PvcRating& r : PvcRatingTable) names.push_back(trimmed(r.name));
  return names;
}

// texts must hold one entry per param, in params order, because Inputs indexes them by position.
// check_choices runs before compute, so compute can treat every choice text as valid. The table
// holds its one row as a record.
Table result_table(const Calculator& calc, const std::vector<std::string>& texts) {
  const Inputs inputs(calc, texts);
  inputs.check_choices();
  Table t{.name = "", .columns = calc.columns, .rows = {calc.compute(inputs)}, .record = true};
  // The units in force are part of the result: its numbers mean nothing
  // without them.
  for (std::size_t i = 0; i < calc.params.size(); ++i) {
    const std::string& name = calc.params[i].name;
    // Only the busbar calculators declare these two params, so cable and power factor tables gain
    // no column. Busbar tables gain Units and then Temperature scale, in params order, each
    // holding the checked choice text.
    if (name != "units" && name != "temperature") continue;
    t.columns.push_back({.key = name, .heading = name == "units" ? "Units" : "Temperature scale", .display = {}});
    t.rows[0].push_back(Cell::of(texts[i]));
  }
  return t;
}

// Built on the first call as a function-local static, whose initialisation C++ makes thread-safe.
// Later calls return the same vector, in the order listed.
const std::vector<Calculator>& calculators() {
  static const std::vector<Calculator> all = {busbar_rating(), busbar_dissipation(), busbar_voltage_drop(),
                                              cable_rating(),  cable_voltage_drop(), pf_motor(),
                                              pf_bulk()};
  return all;
}

}  // namespace morvid::api
