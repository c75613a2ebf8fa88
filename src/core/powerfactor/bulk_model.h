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

class BulkCorrectionModel {
 public:
  BulkCorrectionInputs inputs = bulk_inputs(BulkPfDefaults{});

  // The capacitor bank the target power factor needs.
  RequiredCorrection required() const;
  // What the capacitor given achieves, with the saving it brings.
  CorrectedSupply with_capacitor() const;
  // Both, the second only where it means something.
  BulkCorrectionResult analyse() const;

  // The remembered inputs from the settings file (the capacitor is not
  // remembered); see load_bulk_pf_defaults for `problems`.
  void load(const IniFile& settings, std::vector<std::string>& problems);
  // The inputs into the settings file, leaving out a value that failed.
  void save(const IniFile& settings) const;
};

}  // namespace morvid
