#include "core/powerfactor/bulk_model.h"

namespace morvid {

RequiredCorrection BulkCorrectionModel::required() const {
  return required_correction(inputs.V, inputs.I, inputs.pf1, inputs.pf2);
}

CorrectedSupply BulkCorrectionModel::with_capacitor() const { return corrected_supply(inputs); }

BulkCorrectionResult BulkCorrectionModel::analyse() const {
  BulkCorrectionResult r{.required = required(), .with_capacitor = std::nullopt};
  if (r.required.pf.valid && !r.required.fault && inputs.capacitor_kvar != 0) r.with_capacitor = with_capacitor();
  return r;
}

void BulkCorrectionModel::load(const IniFile& settings, std::vector<std::string>& problems) {
  const long double capacitor = inputs.capacitor_kvar;
  inputs = bulk_inputs(load_bulk_pf_defaults(settings, problems));
  inputs.capacitor_kvar = capacitor;
}

void BulkCorrectionModel::save(const IniFile& settings) const {
  save_bulk_pf_defaults(settings, remembered_part(inputs));
}

}  // namespace morvid
