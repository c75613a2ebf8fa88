#pragma once

// Power factor correction of a whole three-phase supply: the capacitor bank
// needed to reach a target power factor, and what a capacitor of a given size
// actually achieves, with the saving in demand charges it brings.

#include <optional>

#include "core/common/errors.h"

namespace morvid {

// The two power factors after the normalisation both calculations start with:
// the existing one is kept within 0.01..1 (0 itself is kept, and stops the
// calculation), the target within the existing one..1.
struct PfNormalised {
  long double pf1 = 0, pf2 = 0;
  bool pf1_set = false, pf2_set = false;  // the field has to take the new value
  bool valid = false;                     // false: nothing is calculated
};

PfNormalised normalise_pf(long double pf1, long double pf2);

// Each result is present once its step has run.  A floating-point fault stops
// the calculation at its step: the results before it are present and `fault`
// holds the error, so the caller can write what was computed and then report.
struct RequiredCorrection {
  PfNormalised pf;
  std::optional<long double> kvar;          // capacitor needed, kVAR
  std::optional<long double> line_current;  // after correction, A
  std::optional<long double> load_kva;      // after correction, kVA
  std::optional<long double> load_kw;       // kW
  std::optional<FloatError> fault;
};

// Line voltage V, line current I, existing power factor pf1, target pf2.
RequiredCorrection required_correction(long double V, long double I, long double pf1, long double pf2);

struct CorrectedSupply {
  PfNormalised pf;
  std::optional<bool> leading;              // the capacitor over-corrects
  std::optional<long double> line_current;  // A
  std::optional<long double> power_factor;  // never above 1; see `leading`
  std::optional<long double> load_kva;      // kVA
  std::optional<long double> annual_saving;
  std::optional<long double> payback;  // years; 0 when there is no saving
  std::optional<FloatError> fault;
};

struct BulkCorrectionInputs {
  long double V = 0, I = 0, pf1 = 0, pf2 = 0;
  long double capacitor_kvar = 0;
  long double annual_cost_kva = 0, penalty_cost_kva = 0, installation_cost_kva = 0;
};

CorrectedSupply corrected_supply(const BulkCorrectionInputs& in);

}  // namespace morvid
