#pragma once

// Power factor correction of a whole supply as one piece of state: the
// inputs, remembered between runs in the settings file, and the two
// calculations on them.  The window, its report and the command-line tool
// all work through it.

#include <optional>
#include <string>
#include <vector>

#include "core/common/inifile.h"
#include "core/powerfactor/bulk_correction.h"
#include "core/powerfactor/bulk_defaults.h"

namespace morvid {

struct BulkCorrectionResult {
  RequiredCorrection required;
  // Present when a capacitor is given and the required correction could be
  // worked out.
  std::optional<CorrectedSupply> with_capacitor;
};

// The results as the window last showed them.  Each keeps its value until a
// calculation gives it anew, so a result hidden while the user types, or
// left by a calculation that failed before reaching it, still holds its last
// value, and the report prints it so.
struct BulkShownResults {
  long double correction_kvar = 0;
  long double corrected_current = 0;
  long double corrected_load_kva = 0;
  long double load_kw = 0;
  long double capacitor_pf = 0;
  long double capacitor_line_current = 0;
  long double capacitor_load_kva = 0;
  long double annual_saving = 0;
  long double payback = 0;
};

class BulkCorrectionModel {
 public:
  BulkCorrectionInputs inputs = bulk_inputs(BulkPfDefaults{});
  BulkShownResults shown;

  // The capacitor bank the target power factor needs.
  RequiredCorrection required() const;
  // What the capacitor given achieves, with the saving it brings.
  CorrectedSupply with_capacitor() const;
  // Both, the second only where it means something.
  BulkCorrectionResult analyse() const;

  // required() and with_capacitor() as the window runs them: the power
  // factors normalised into the inputs, each result reached kept in `shown`.
  RequiredCorrection show_required();
  CorrectedSupply show_with_capacitor();

  // The remembered inputs from the settings file (the capacitor is not
  // remembered); see load_bulk_pf_defaults for `problems`.
  void load(const IniFile& settings, std::vector<std::string>& problems);
  // The inputs into the settings file, leaving out a value that failed.
  void save(const IniFile& settings) const;
};

}  // namespace morvid
