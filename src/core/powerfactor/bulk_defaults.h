#pragma once

// The remembered inputs of the bulk power factor correction window, kept in
// section "Bulk Power Factor" of the settings file.

#include <array>
#include <string>
#include <vector>

#include "core/common/inifile.h"
#include "core/powerfactor/bulk_correction.h"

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

// The inputs the remembered values give, with no capacitor.
BulkCorrectionInputs bulk_inputs(const BulkPfDefaults& remembered);
// The remembered part of the inputs.
BulkPfDefaults remembered_part(const BulkCorrectionInputs& inputs);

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
// of the window.  A file that is there but cannot be read is reported the same
// way, with the system's reason, and every key keeps its default.
BulkPfDefaults load_bulk_pf_defaults(const IniFile& ini, std::vector<std::string>& problems);

// The keys to write and their texts, in order.  A value the window could not
// use is left out, so the file keeps what it held: one whose text would not
// read back as a finite number, the four supply inputs when the required
// correction fails on them, the costs when the saving then fails on them.
// The next opening thus never meets a value that failed.
std::vector<IniEntry> bulk_pf_entries_to_save(const BulkPfDefaults& values);

// Writes those keys in one replacement of the file, so a crash leaves all
// old or all new values (RunError "Unable to write to MORVID.INI: ..." when
// it cannot be written).
void save_bulk_pf_defaults(const IniFile& ini, const BulkPfDefaults& values);

}  // namespace morvid
