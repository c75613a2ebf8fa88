#pragma once

// The remembered inputs of the bulk power factor correction window, kept in
// section "Bulk Power Factor" of the settings file.

#include <array>
#include <string>
#include <vector>

#include "core/common/inifile.h"

namespace morvid {

struct BulkPfDefaults {
  long double init_pf = 0.5L;
  long double target_pf = 0.95L;
  long double supply_voltage = 400;
  long double supply_current = 135;
  long double annual_cost_kva = 0;
  long double penalty_cost_kva = 0;
  long double installation_cost_kva = 0;
};

struct BulkPfKey {
  const char* key;
  const char* fallback;  // default text when the key is absent
  int precision;         // significant digits when written
  int decimals;
  long double BulkPfDefaults::*field;
};

inline constexpr const char* kBulkPfSection = "Bulk Power Factor";

// The seven keys in the order they are read and written.
const std::array<BulkPfKey, 7>& bulk_pf_keys();

// Reads the seven keys.  A value that is not a number does not stop the
// reading: its key keeps the default, and a message naming the key and the
// text is added to `problems`, so a damaged file can never lock the user out
// of the window.
BulkPfDefaults load_bulk_pf_defaults(const IniFile& ini, std::vector<std::string>& problems);

// Writes the seven keys in order; the first failure stops the sequence
// (RunError "Unable to write to MORVID.INI").
void save_bulk_pf_defaults(const IniFile& ini, const BulkPfDefaults& values);

}  // namespace morvid
