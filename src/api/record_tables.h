#pragma once

// The commands on data files: every field of a motor, load, fan or heatsink
// file, the starting calculation of a motor against a load, and the
// operating point of a fan on a heatsink.  A file error names the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "api/result_table.h"
#include "core/motorstart/motor_start.h"
#include "core/ventilation/airflow_records.h"

namespace morvid::api {

enum class DataFile { Motor, Load, Fan, Heatsink };

// A file this many times its record's size or more is read from its first
// bytes, as any longer file is, but is most likely no data file of the kind.
inline constexpr std::size_t kOversizeFactor = 4;

// A warning naming a file `kOversizeFactor` or more times the size of its
// kind's record; "" otherwise (a file that cannot be sized is left to the
// read, which reports it).
std::string oversize_warning(const std::string& path, DataFile kind);

// Each command on a data file comes twice: for the file at a path, and for
// a record already read (the Python module passes records its scripts built
// or changed).

// Every field of the motor file, reserved bytes left out: the name plate
// ("plate") and the ten data points ("points").
std::vector<Table> motor_tables(const std::string& path);
std::vector<Table> motor_tables(const TMotorData& motor);

// Every field of the load file: "plate" and "points".
std::vector<Table> load_tables(const std::string& path);
std::vector<Table> load_tables(const TLoadData& load);

// Every field of the fan file: "plate" (the four names) and "points" (the
// eleven flows in m3/h and pressures in Pa).
std::vector<Table> fan_tables(const std::string& path);
std::vector<Table> fan_tables(const TFanData& fan);

// Every field of the heatsink file: "plate" (the three names) and "points".
std::vector<Table> heatsink_tables(const std::string& path);
std::vector<Table> heatsink_tables(const THSData& heatsink);

// Where the fan curve crosses the heatsink curve, both as the cooling fan
// chart joins their points: "operating_point" (the points joined, how many
// crossings, the first along the fan curve and a sentence saying so, or that
// the curves do not cross within the points given) and "crossings" (each
// with the points of the two segments it lies on).
std::vector<Table> operating_point_tables(const std::string& fan_path, const std::string& heatsink_path);
std::vector<Table> operating_point_tables(const TFanData& fan, const THSData& heatsink);

// The starter mode for "dol", "star-delta", "soft:200" .. "soft:600" (steps
// of 50), "auto:50", "auto:65" (or "auto:66", as the window names it) or
// "auto:80"; InputError otherwise.
Starter parse_starter(const std::string& text);

// The start of the motor against the load with the starter, by the
// motor-starting model the window uses: "motor" (full-load values and the starter),
// "start_table" (the ten data speeds), "curve" (every percent of speed from
// 1 to 90, reshaped for the starter) and "verdicts" (the three starters).
std::vector<Table> motor_start_tables(const std::string& motor_path, const std::string& load_path, Starter starter);
// The model of the two files, read as motor_start_tables reads them, with
// their paths, ready to analyse.
MotorStartModel motor_start_model(const std::string& motor_path, const std::string& load_path, Starter starter);
std::vector<Table> motor_start_tables(const TMotorData& motor, const TLoadData& load, Starter starter);
// The same tables of an analysis already made: the model's analysis with the
// starter chosen and the motor's full-load values it was made from.
std::vector<Table> motor_start_tables(const StartAnalysis& analysis, const MotorRatings& ratings, Starter starter);

}  // namespace morvid::api
