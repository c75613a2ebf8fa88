/*
 * Runs the two calculations on the model's own inputs. analyse leaves the state unchanged, which
 * suits the report and the tool. show_required and show_with_capacitor also write the normalised
 * power factors back into `inputs` and copy each result they reach into `shown`. load and save
 * pass only the remembered fields through the settings functions, so the capacitor lives in memory
 * only.
 */
#include "core/powerfactor/bulk_model.h"

namespace morvid {

RequiredCorrection BulkCorrectionModel::required() const {
  return required_correction(inputs.V, inputs.I, inputs.pf1, inputs.pf2);
}

CorrectedSupply BulkCorrectionModel::with_capacitor() const { return corrected_supply(inputs); }

BulkCorrectionResult BulkCorrectionModel::analyse() const {
  BulkCorrectionResult r{.required = required(), .with_capacitor = std::nullopt};
  // The second calculation runs only when the power factors are valid, the required step had no
  // fault and a nonzero capacitor is given.
  if (r.required.pf.valid && !r.required.fault && inputs.capacitor_kvar != 0) r.with_capacitor = with_capacitor();
  return r;
}

namespace {

// An absent result leaves the value shown before untouched.
void keep(long double& shown, const std::optional<long double>& result) {
  if (result) shown = *result;
}

void normalise_into(BulkCorrectionInputs& inputs, const PfNormalised& pf) {
  if (pf.pf1_set) inputs.pf1 = pf.pf1;
  if (pf.pf2_set) inputs.pf2 = pf.pf2;
}

}  // namespace

RequiredCorrection BulkCorrectionModel::show_required() {
  const RequiredCorrection r = required();
  normalise_into(inputs, r.pf);
  keep(shown.correction_kvar, r.kvar);
  keep(shown.corrected_current, r.line_current);
  keep(shown.corrected_load_kva, r.load_kva);
  keep(shown.load_kw, r.load_kw);
  return r;
}

CorrectedSupply BulkCorrectionModel::show_with_capacitor() {
  const CorrectedSupply r = with_capacitor();
  normalise_into(inputs, r.pf);
  keep(shown.capacitor_line_current, r.line_current);
  keep(shown.capacitor_pf, r.power_factor);
  keep(shown.capacitor_load_kva, r.load_kva);
  keep(shown.annual_saving, r.annual_saving);
  keep(shown.payback, r.payback);
  return r;
}

void BulkCorrectionModel::load(const IniFile& settings, std::vector<std::string>& problems) {
  // The capacitor is kept aside because bulk_inputs always sets it to 0.
  const long double capacitor = inputs.capacitor_kvar;
  inputs = bulk_inputs(load_bulk_pf_defaults(settings, problems));
  inputs.capacitor_kvar = capacitor;
}

void BulkCorrectionModel::save(const IniFile& settings) const {
  save_bulk_pf_defaults(settings, remembered_part(inputs));
}

}  // namespace morvid
