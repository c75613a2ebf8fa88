/*
 * Turns data-file records into named tables of cells: every field of a motor, load, fan or
 * heatsink record, a motor start, and a fan-on-heatsink operating point. Each command has a path
 * overload that reads the record through read_data_file and delegates to the record overload, so
 * both give the same tables. Record text goes into cells converted from Windows-1252 to UTF-8. The
 * motor start path builds a MotorStartModel, analyses it and lays out four tables whose column and
 * row positions motor_start_batch depends on. oversize_warning sizes a file against its kind's
 * record without reading it.
 */
#include "api/record_tables.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "api/calculators.h"
#include "api/utf8_text.h"
#include "core/common/codepage.h"
#include "core/common/damaged_field.h"
#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_start.h"
#include "core/motorstart/motor_units.h"
#include "core/ventilation/airflow_records.h"
#include "core/ventilation/ventilation_model.h"

namespace morvid::api {

namespace {

constexpr Display kGeneral{.kind = Display::Kind::General, .precision = 0, .decimals = 0, .field_decimals = 0};
// The start table and curves are shown in percent with one decimal.
constexpr Display kPercent{.kind = Display::Kind::Fixed, .precision = 15, .decimals = 1, .field_decimals = 0};
// The figure of a verdict, as its text writes it.
constexpr Display kVerdictPercent{.kind = Display::Kind::Fixed, .precision = 4, .decimals = 0, .field_decimals = 0};

// Record texts are Windows-1252 bytes.
template <std::size_t N>
Cell text_cell(const ShortString<N>& s) {
  // Record strings are converted to UTF-8 before they become cells, so the text in every table is
  // UTF-8 whatever the record holds.
  return Cell::of(utf8_from_cp1252(s.str()));
}

// A data file's record; a file error names the file, since a command may
// read two, and a record holding a field that is no number is refused,
// naming the field: a file of another kind or a damaged one never passes for
// data.
template <class R>
R read_data_file(const std::string& path) {
  R record;
  // Only InOutError is caught and rethrown as a runtime_error whose text begins with the path and
  // a colon. Any other exception from the read passes through as thrown.
  try {
    read_checked_record_file(path, record);
  } catch (const InOutError& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  return record;
}

Column text_column(const char* key, const char* heading) { return {.key = key, .heading = heading, .display = {}}; }

// With `current` set, the code is mapped to a current unit name. Otherwise it is mapped to a
// torque unit, named from the load list or the motor list according to `load`.
const char* unit_name(std::int32_t index, bool current, bool load) {
  if (current) return kMotorCurrentUnitNames[static_cast<std::size_t>(listed_current_unit(index))];
  const int i = listed_torque_unit(index);
  return load ? kLoadTorqueUnitNames[static_cast<std::size_t>(i)] : kMotorTorqueUnitNames[static_cast<std::size_t>(i)];
}

// The full-load torque the start calculation derives from the plate, as
// `motor start` prints it; none when the plate gives none (a zero line
// frequency, a rated power that is no number).
Cell full_load_torque_cell(const TMotorData& m) {
  // Builds a throwaway model holding only the motor record and runs the same derivation the start
  // uses. A ratings fault, or any std::exception, gives an empty cell, so a plate with a bad field
  // still lists all its other fields.
  try {
    MotorStartModel model;
    model.motor = m;
    model.motor_values_from_record();
    if (!model.ratings_fault) return Cell::of(model.ratings.FullLoadTorque);
  } catch (const std::exception&) {
    // a current that is no number: no torque either
  }
  return {};
}

}  // namespace

std::vector<Table> motor_tables(const std::string& path) { return motor_tables(read_data_file<TMotorData>(path)); }

std::vector<Table> motor_tables(const TMotorData& m) {
  // The columns and the row's cells are written in matching order. Each unit is shown twice: as
  // its raw code and as the name that code maps to.
  Table plate{
      .name = "plate",
      .columns = {text_column("manufacturer", "Manufacturer"),
                  text_column("model", "Model"),
                  text_column("rated_power", "Rated power"),
                  text_column("power_unit", "Power unit"),
                  {.key = "poles", .heading = "Poles", .display = kGeneral},
                  text_column("frequency", "Frequency (Hz)"),
                  text_column("full_load_current", "Full load current (A)"),
                  {.key = "full_load_torque", .heading = "Full load torque (NM)", .display = kGeneral},
                  {.key = "current_units", .heading = "Current units code", .display = kGeneral},
                  text_column("current_unit", "Current unit"),
                  {.key = "torque_units", .heading = "Torque units code", .display = kGeneral},
                  text_column("torque_unit", "Torque unit")},
      .rows = {{text_cell(m.Manufacturer), text_cell(m.Model), text_cell(m.RatedPower), text_cell(m.PowerUnit),
                Cell::integer(m.Poles), text_cell(m.Frequency), text_cell(m.FullLoadCurrent), full_load_torque_cell(m),
                Cell::integer(m.CurrentUnits), Cell::of(unit_name(m.CurrentUnits, true, false)),
                Cell::integer(m.TorqueUnits), Cell::of(unit_name(m.TorqueUnits, false, false))}},
      .record = true};
  Table points{.name = "points",
               .columns = {{.key = "speed", .heading = "Speed (%)", .display = kGeneral},
                           text_column("current", "Current"),
                           text_column("torque", "Torque")},
               .rows = {},
               .record = false};
  // One row for each of the ten stored points, at speeds 0, 10 and up to 90. For example, k = 3
  // gives speed 30 with StartCurrent[3] and StartTorque[3]. The values stay as record text and are
  // not parsed as numbers.
  for (std::size_t k = 0; k < 10; ++k)
    points.rows.push_back(
        {Cell::integer(10 * static_cast<long>(k)), text_cell(m.StartCurrent[k]), text_cell(m.StartTorque[k])});
  return {plate, points};
}

std::vector<Table> load_tables(const std::string& path) { return load_tables(read_data_file<TLoadData>(path)); }

std::vector<Table> load_tables(const TLoadData& l) {
  Table plate{.name = "plate",
              .columns = {text_column("manufacturer", "Manufacturer"),
                          text_column("model", "Model"),
                          text_column("load_type", "Load type"),
                          text_column("load_rating", "Load rating"),
                          {.key = "torque_units", .heading = "Torque units code", .display = kGeneral},
                          text_column("torque_unit", "Torque unit")},
              .rows = {{text_cell(l.Manufacturer), text_cell(l.Model), text_cell(l.LoadType), text_cell(l.LoadRating),
                        Cell::integer(l.DemandTorqueUnits), Cell::of(unit_name(l.DemandTorqueUnits, false, true))}},
              .record = true};
  Table points{
      .name = "points",
      .columns = {{.key = "speed", .heading = "Speed (%)", .display = kGeneral}, text_column("torque", "Torque")},
      .rows = {},
      .record = false};
  // Ten points at speeds 0 to 90, as for the motor, each holding the load's demand torque as
  // record text.
  for (std::size_t k = 0; k < 10; ++k)
    points.rows.push_back({Cell::integer(10 * static_cast<long>(k)), text_cell(l.DemandTorque[k])});
  return {plate, points};
}

// Matching is exact and case-sensitive; "DOL" or "soft:250 " is refused.
Starter parse_starter(const std::string& text) {
  if (text == "dol") return Starter::DirectOnLine;
  if (text == "star-delta") return Starter::StarDelta;
  if (text == "auto:50") return Starter::Auto50;
  // The window's menu and verdict name the 65 % tap "66%".
  if (text == "auto:65" || text == "auto:66") return Starter::Auto65;
  if (text == "auto:80") return Starter::Auto80;
  // Tries the nine limits 200, 250 and so on up to 600. "soft:250" matches, while "soft:225" and
  // "soft:0200" fall through to the error.
  for (int limit = 200; limit <= 600; limit += 50)
    if (text == "soft:" + std::to_string(limit)) return soft_starter(limit);
  throw InputError("starter", "Unknown starter '" + shortened(text) +
                                  "': use dol, star-delta, soft:200 to soft:600 in steps of 50, auto:50, "
                                  "auto:65 (also named auto:66) or auto:80");
}

MotorStartModel motor_start_model(const std::string& motor_path, const std::string& load_path, Starter starter) {
  // Each read goes through read_data_file, so a read error names the file that failed.
  MotorStartModel model =
      model_of_records(read_data_file<TMotorData>(motor_path), read_data_file<TLoadData>(load_path), starter);
  // A file whose numbers give no start is named with the field.
  model.motor_path = motor_path;
  model.load_path = load_path;
  return model;
}

std::vector<Table> motor_start_tables(const std::string& motor_path, const std::string& load_path, Starter starter) {
  const MotorStartModel model = motor_start_model(motor_path, load_path, starter);
  return motor_start_tables(model.analyse(), model.ratings, starter);
}

std::vector<Table> motor_start_tables(const TMotorData& m, const TLoadData& l, Starter starter) {
  const MotorStartModel model = model_of_records(m, l, starter);
  return motor_start_tables(model.analyse(), model.ratings, starter);
}

// Lays out an analysis as four tables in a fixed order: motor, start_table, curve and verdicts.
// Callers, motor_start_batch among them, pick tables out by position.
std::vector<Table> motor_start_tables(const StartAnalysis& analysis, const MotorRatings& ratings, Starter starter) {
  const TStartTable& table = analysis.start_table;
  const TStartCurve& curve = analysis.starter_curve;
  const StarterVerdicts& verdicts = analysis.verdicts;

  std::string title = starter_title(starter_mode(starter));
  // Strips the title's leading spaces. A title of spaces alone becomes empty, since erase then
  // runs from 0 to npos.
  title.erase(0, title.find_first_not_of(' '));
  const Starter ended = analysis.ended;
  // "stalled" when the start ended stalled. "full voltage" when it ended direct-on-line under
  // another starter. Anything else, a dol start ending direct-on-line included, is "on the
  // starter".
  const char* end_state = ended == Starter::Stalled                                            ? "stalled"
                          : ended == Starter::DirectOnLine && starter != Starter::DirectOnLine ? "full voltage"
                                                                                               : "on the starter";
  Table motor{.name = "motor",
              .columns = {{.key = "full_load_torque", .heading = "Full load torque (NM)", .display = kGeneral},
                          {.key = "full_load_current", .heading = "Full load current (A)", .display = kGeneral},
                          {.key = "line_frequency", .heading = "Line frequency (Hz)", .display = kGeneral},
                          text_column("starter", "Starter"),
                          text_column("starter_end", "Starter at 90 % speed")},
              .rows = {{Cell::of(ratings.FullLoadTorque), Cell::of(ratings.FullLoadAmps),
                        Cell::integer(ratings.LineFrequency), Cell::of(title), Cell::of(end_state)}},
              .record = true};

  // The start table takes four shared columns plus the least current and least voltage; the curve
  // takes only the four.
  auto point_columns = [](bool with_least) {
    std::vector<Column> c = {{.key = "speed", .heading = "Speed (%)", .display = kGeneral},
                             {.key = "current", .heading = "Current (% FLC)", .display = kPercent},
                             {.key = "motor_torque", .heading = "Motor torque (% FLT)", .display = kPercent},
                             {.key = "load_torque", .heading = "Load torque (% FLT)", .display = kPercent}};
    if (with_least) {
      c.push_back({.key = "least_current", .heading = "Least current (% FLC)", .display = kPercent});
      c.push_back({.key = "least_voltage", .heading = "Least voltage (% V)", .display = kPercent});
    }
    return c;
  };
  Table start{.name = "start_table", .columns = point_columns(true), .rows = {}, .record = false};
  for (const TStartPoint& p : table)
    start.rows.push_back({Cell::of(p.Speed), Cell::of(p.Current), Cell::of(p.MotorTorque), Cell::of(p.LoadTorque),
                          Cell::of(p.MinCurrent), Cell::of(p.MinVoltage)});
  Table curves{.name = "curve", .columns = point_columns(false), .rows = {}, .record = false};
  for (const TStartPoint& p : curve)
    curves.rows.push_back({Cell::of(p.Speed), Cell::of(p.Current), Cell::of(p.MotorTorque), Cell::of(p.LoadTorque)});

  // The figures of the verdicts as numbers, each in a column of its own
  // meaning; text shows the current limit rounded as the verdict does.
  const std::optional<long double>& limit = verdicts.soft_starter.percent;
  const std::optional<long double>& tap = verdicts.autotransformer.percent;
  // Three rows in fixed order: soft starter, star/delta and autotransformer. Suitable is the
  // inverse of the verdict's red flag.
  Table verdict{.name = "verdicts",
                .columns = {text_column("starter", "Starter"),
                            text_column("verdict", "Verdict"),
                            {.key = "suitable", .heading = "Suitable", .display = {}},
                            {.key = "current_limit", .heading = "Current limit (% FLC)", .display = kVerdictPercent},
                            {.key = "tap", .heading = "Tap (% V)", .display = kGeneral}},
                .rows = {},
                .record = false};
  // Only the soft-starter row gets a current limit, and only when the verdict gives one; every
  // other such cell stays empty.
  verdict.rows.push_back({Cell::of("soft starter"), Cell::of(verdicts.soft_starter.text),
                          Cell::flag(!verdicts.soft_starter.red),
                          limit ? Cell::of(static_cast<double>(*limit)) : Cell{}, Cell{}});
  verdict.rows.push_back({Cell::of("star/delta"), Cell::of(verdicts.star_delta.text),
                          Cell::flag(!verdicts.star_delta.red), Cell{}, Cell{}});
  // The tap is converted to an integer by static_cast, which drops any fraction toward zero, so
  // 65.0 shows as 65. It is empty when the verdict has no tap.
  verdict.rows.push_back({Cell::of("autotransformer"), Cell::of(verdicts.autotransformer.text),
                          Cell::flag(!verdicts.autotransformer.red), Cell{},
                          tap ? Cell::integer(static_cast<long>(*tap)) : Cell{}});
  return {motor, start, curves, verdict};
}

namespace {

// The fan and heatsink editors show flows and pressures with two decimals.
constexpr Display kAirflow{.kind = Display::Kind::Field, .precision = 0, .decimals = 0, .field_decimals = 2};

template <class Value>
Table airflow_points(const std::array<Value, kAirflowPoints>& flow, const std::array<Value, kAirflowPoints>& pressure) {
  Table points{.name = "points",
               .columns = {{.key = "point", .heading = "Point", .display = kGeneral},
                           {.key = "flow", .heading = "Air flow (m3/h)", .display = kAirflow},
                           {.key = "pressure", .heading = "Pressure (Pa)", .display = kAirflow}},
               .rows = {},
               .record = false};
  for (std::size_t i = 0; i < kAirflowPoints; ++i)
    points.rows.push_back({Cell::integer(static_cast<long>(i)), Cell::of(static_cast<double>(flow[i])),
                           Cell::of(static_cast<double>(pressure[i]))});
  return points;
}

// The wording follows the count: none, exactly one, or several, where the first along the fan
// curve is named the operating point.
std::string crossing_statement(std::size_t count) {
  if (count == 0) return "The fan curve does not cross the heatsink curve within the points given";
  if (count == 1) return "The curves cross once: the operating point";
  return "The curves cross " + std::to_string(count) + " times; the first along the fan curve is the operating point";
}

}  // namespace

std::vector<Table> fan_tables(const std::string& path) { return fan_tables(read_data_file<TFanData>(path)); }

std::vector<Table> fan_tables(const TFanData& f) {
  Table plate{.name = "plate",
              .columns = {text_column("manufacturer", "Fan Manufacturer"), text_column("model", "Fan Model"),
                          text_column("size", "Fan Size"), text_column("voltage", "Fan Voltage")},
              .rows = {{text_cell(f.FanMan), text_cell(f.FanType), text_cell(f.FanSize), text_cell(f.FanVolt)}},
              .record = true};
  return {plate, airflow_points(f.AirFlow, f.AirPress)};
}

std::vector<Table> heatsink_tables(const std::string& path) { return heatsink_tables(read_data_file<THSData>(path)); }

std::vector<Table> heatsink_tables(const THSData& h) {
  Table plate{.name = "plate",
              .columns = {text_column("manufacturer", "Heat Sink Manufacturer"),
                          text_column("model", "Heat Sink Model"), text_column("length", "Heat Sink Length")},
              .rows = {{text_cell(h.HSMan), text_cell(h.HSType), text_cell(h.HSSize)}},
              .record = true};
  return {plate, airflow_points(h.AirFlow, h.AirPress)};
}

std::vector<Table> operating_point_tables(const std::string& fan_path, const std::string& heatsink_path) {
  return operating_point_tables(read_data_file<TFanData>(fan_path), read_data_file<THSData>(heatsink_path));
}

std::vector<Table> operating_point_tables(const TFanData& fan, const THSData& heatsink) {
  VentilationModel model;
  model.fan = fan;
  model.heatsink = heatsink;
  // A single operating_point call gives the point counts and the list of crossings, from which
  // both tables are built.
  const OperatingPoint op = model.operating_point();

  const auto flow = [](long double v) { return Cell::of(static_cast<double>(v)); };
  // Flow and pressure, cells 3 and 4, stay empty when the curves do not cross. Otherwise they are
  // filled from the first crossing in the list.
  Row summary = {Cell::integer(static_cast<long>(op.fan_points)),
                 Cell::integer(static_cast<long>(op.heatsink_points)),
                 Cell::integer(static_cast<long>(op.crossings.size())),
                 Cell{},
                 Cell{},
                 Cell::of(crossing_statement(op.crossings.size()))};
  if (!op.crossings.empty()) {
    summary[3] = flow(op.crossings.front().flow);
    summary[4] = flow(op.crossings.front().pressure);
  }
  Table point{.name = "operating_point",
              .columns = {{.key = "fan_points", .heading = "Fan points joined", .display = kGeneral},
                          {.key = "heatsink_points", .heading = "Heatsink points joined", .display = kGeneral},
                          {.key = "crossings", .heading = "Crossings", .display = kGeneral},
                          {.key = "flow", .heading = "Air flow (m3/h)", .display = kAirflow},
                          {.key = "pressure", .heading = "Pressure (Pa)", .display = kAirflow},
                          text_column("result", "Result")},
              .rows = {std::move(summary)},
              .record = true};
  Table crossings{.name = "crossings",
                  .columns = {{.key = "crossing", .heading = "Crossing", .display = kGeneral},
                              {.key = "flow", .heading = "Air flow (m3/h)", .display = kAirflow},
                              {.key = "pressure", .heading = "Pressure (Pa)", .display = kAirflow},
                              {.key = "fan_from", .heading = "Fan from point", .display = kGeneral},
                              {.key = "fan_to", .heading = "Fan to point", .display = kGeneral},
                              {.key = "heatsink_from", .heading = "Heatsink from point", .display = kGeneral},
                              {.key = "heatsink_to", .heading = "Heatsink to point", .display = kGeneral}},
                  .rows = {},
                  .record = false};
  // Crossings are numbered from 1. The fan segment's end is written as the point after fan_from,
  // and the heatsink segment's end comes from the crossing itself.
  long number = 0;
  for (const CurveCrossing& c : op.crossings)
    crossings.rows.push_back(
        {Cell::integer(++number), flow(c.flow), flow(c.pressure), Cell::integer(static_cast<long>(c.fan_from)),
         Cell::integer(static_cast<long>(c.fan_from) + 1), Cell::integer(static_cast<long>(c.heatsink_from)),
         Cell::integer(static_cast<long>(c.heatsink_to))});
  return {point, crossings};
}

std::string oversize_warning(const std::string& path, DataFile kind) {
  // The record size is picked by kind. Any kind other than Motor, Load or Fan takes the heatsink
  // record's size.
  const std::size_t record = kind == DataFile::Motor  ? TMotorData::kFileSize
                             : kind == DataFile::Load ? TLoadData::kFileSize
                             : kind == DataFile::Fan  ? TFanData::kFileSize
                                                      : THSData::kFileSize;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // When the file cannot be sized, or is under the threshold, the result is empty. With a 300-byte
  // record, 1200 bytes or more gives the warning, while 1199 gives none.
  if (error || size < kOversizeFactor * record) return "";
  return path + ": warning: the file holds " + std::to_string(size) + " bytes, many times a record (" +
         std::to_string(record) + " bytes); only its first " + std::to_string(record) + " bytes are read";
}

}  // namespace morvid::api
