#pragma once

// The commands on data files: every field of a motor or load file, and the
// starting calculation of a motor against a load.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/table.h"

namespace morvid::cli {

// Every field of the motor file, reserved bytes left out: the name plate
// ("plate") and the ten data points ("points").
std::vector<Table> motor_tables(const std::string& path);

// Every field of the load file: "plate" and "points".
std::vector<Table> load_tables(const std::string& path);

// The starter mode for "dol", "star-delta", "soft:200" .. "soft:600" (steps
// of 50), "auto:50", "auto:65" or "auto:80"; InputError otherwise.
std::int32_t parse_starter(const std::string& text);

// The start of the motor against the load with the starter, as the start
// current window computes it: "motor" (full-load values and the starter),
// "start_table" (the ten data speeds), "curve" (every percent of speed from
// 1 to 90, reshaped for the starter) and "verdicts" (the three starters).
std::vector<Table> motor_start_tables(const std::string& motor_path, const std::string& load_path,
                                      std::int32_t starter);

}  // namespace morvid::cli
