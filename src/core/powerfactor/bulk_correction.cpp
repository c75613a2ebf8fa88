#include "core/powerfactor/bulk_correction.h"

#include "core/common/checked.h"

namespace morvid {

namespace {

long double mul(long double a, long double b) { return fcheck(a * b); }
long double sub(long double a, long double b) { return fcheck(a - b); }
long double add(long double a, long double b) { return fcheck(a + b); }

// The reactive part of a line current from the whole current and its active
// part.  The active part never exceeds the whole in size (the power factor is
// at most 1 once normalised), but rounding it to a double can leave it a hair
// larger when the power factor is 1; that difference is rounding, not a fault.
long double reactive_current(long double whole, long double active) {
  const long double d = sub(mul(whole, whole), mul(active, active));
  return fsqrt(d < 0 ? 0.0L : d);
}

// kVA (or kVAR) of a three-phase line current at line voltage V.
long double three_phase_kva(long double root3, long double current, long double V) {
  return fdiv(mul(root3, mul(current, V)), 1000.0L);
}

}  // namespace

PfNormalised normalise_pf(long double pf1, long double pf2) {
  PfNormalised n{pf1, pf2, false, false, false};
  if (n.pf1 > 1) {
    n.pf1 = 1;
    n.pf1_set = true;
  }
  if (n.pf1 < 0) {
    n.pf1 = 0.01L;
    n.pf1_set = true;
  }
  if (n.pf2 > 1) {
    n.pf2 = 1;
    n.pf2_set = true;
  }
  if (n.pf1 > n.pf2) {
    n.pf2 = n.pf1;
    n.pf2_set = true;
  }
  n.valid = n.pf1 > 0 && n.pf1 <= 1 && n.pf2 > 0 && n.pf2 <= 1 && n.pf2 >= n.pf1;
  return n;
}

RequiredCorrection required_correction(long double V, long double I, long double pf1, long double pf2) {
  RequiredCorrection r;
  r.pf = normalise_pf(pf1, pf2);
  if (!r.pf.valid) return r;
  try {
    const long double root3 = fsqrt(3.0L);
    const double Ia = to_double(mul(r.pf.pf1, I));
    const double Ir1 = to_double(reactive_current(I, Ia));
    const double I2 = to_double(fdiv(Ia, r.pf.pf2));
    const double Ir2 = to_double(reactive_current(I2, Ia));
    r.kvar = three_phase_kva(root3, sub(Ir1, Ir2), V);
    r.line_current = I2;
    r.load_kva = three_phase_kva(root3, V, I2);
    r.load_kw = mul(*r.load_kva, r.pf.pf2);
  } catch (const FloatError& e) {
    r.fault = e;
  }
  return r;
}

CorrectedSupply corrected_supply(const BulkCorrectionInputs& in) {
  CorrectedSupply r;
  r.pf = normalise_pf(in.pf1, in.pf2);
  if (!r.pf.valid) return r;
  try {
    const long double root3 = fsqrt(3.0L);
    const long double C = in.capacitor_kvar;
    const double Ia = to_double(mul(r.pf.pf1, in.I));
    const double Ir1 = to_double(reactive_current(in.I, Ia));
    const double Ic = to_double(fdiv(fdiv(mul(C, 1000.0L), in.V), root3));
    // Negative when the capacitor over-corrects and the supply leads.
    const double Ir = to_double(sub(Ir1, Ic));
    r.leading = Ir < 0;
    const long double line = fsqrt(add(mul(Ia, Ia), mul(Ir, Ir)));
    r.line_current = line;
    r.power_factor = fdiv(Ia, line);
    r.load_kva = three_phase_kva(root3, line, in.V);
    const double kva_reduction = to_double(three_phase_kva(root3, sub(in.I, line), in.V));
    const long double saving = add(mul(in.annual_cost_kva, kva_reduction), mul(in.penalty_cost_kva, kva_reduction));
    r.annual_saving = saving;
    r.payback = saving > 0 ? fdiv(mul(C, in.installation_cost_kva), saving) : 0.0L;
  } catch (const FloatError& e) {
    r.fault = e;
  }
  return r;
}

}  // namespace morvid
