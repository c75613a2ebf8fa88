/*
 * Moves the bulk power factor inputs between the settings file and the calculations. bulk_inputs
 * and remembered_part copy the seven remembered fields in each direction, and the capacitor never
 * goes through them. bulk_pf_keys is the one table that ties each key to its fallback text, its
 * written format and its field, and both loading and saving walk it in its order. Loading gathers
 * problems instead of stopping. Saving first rounds each value through its written text, reruns
 * both calculations on the rounded values, and writes only the keys that pass.
 */
#include "core/powerfactor/bulk_defaults.h"

#include <cmath>

#include "core/common/numtext.h"
#include "core/powerfactor/bulk_correction.h"

namespace morvid {

// capacitor_kvar keeps its default of 0, because it is not among the remembered fields.
BulkCorrectionInputs bulk_inputs(const BulkPfDefaults& remembered) {
  BulkCorrectionInputs in;
  in.V = remembered.supply_voltage;
  in.I = remembered.supply_current;
  in.pf1 = remembered.init_pf;
  in.pf2 = remembered.target_pf;
  in.annual_cost_kva = remembered.annual_cost_kva;
  in.penalty_cost_kva = remembered.penalty_cost_kva;
  in.installation_cost_kva = remembered.installation_cost_kva;
  return in;
}

BulkPfDefaults remembered_part(const BulkCorrectionInputs& inputs) {
  BulkPfDefaults d;
  d.supply_voltage = inputs.V;
  d.supply_current = inputs.I;
  d.init_pf = inputs.pf1;
  d.target_pf = inputs.pf2;
  d.annual_cost_kva = inputs.annual_cost_kva;
  d.penalty_cost_kva = inputs.penalty_cost_kva;
  d.installation_cost_kva = inputs.installation_cost_kva;
  return d;
}

// The table is built once, on the first call, and its order is fixed: bulk_pf_entries_to_save
// matches its `readable` flags to the keys by position.
const std::array<BulkPfKey, 7>& bulk_pf_keys() {
  static const std::array<BulkPfKey, 7> keys{{
      {"Init PF", "0.5", 3, 2, &BulkPfDefaults::init_pf},
      {"Target PF", "0.95", 3, 2, &BulkPfDefaults::target_pf},
      {"Supply Voltage", "400", 4, 0, &BulkPfDefaults::supply_voltage},
      {"Supply Current", "135", 5, 0, &BulkPfDefaults::supply_current},
      {"Annual Cost/KVA", "0", 5, 0, &BulkPfDefaults::annual_cost_kva},
      {"Penalty Cost/KVA", "0", 5, 0, &BulkPfDefaults::penalty_cost_kva},
      {"Installation Cost/KVA", "0", 5, 0, &BulkPfDefaults::installation_cost_kva},
  }};
  return keys;
}

BulkPfDefaults load_bulk_pf_defaults(const IniFile& ini, std::vector<std::string>& problems) {
  BulkPfDefaults values;
  // A problem with the file itself is recorded first, and the loop still runs, taking whatever
  // read_string returns for each key.
  if (auto problem = ini.read_problem()) problems.push_back(*problem);
  for (const BulkPfKey& k : bulk_pf_keys()) {
    const std::string text = ini.read_string(kBulkPfSection, k.key, k.fallback);
    long double v = 0;
    // A text that does not parse is reported, and the value comes from the key's fallback text;
    // for example, "abc" under Init PF stores 0.5.
    if (!parse_number(text, v)) {
      problems.push_back(ini.name() + ", [" + kBulkPfSection + "] " + k.key + ": '" + text +
                         "' is not a valid number; " + k.fallback + " is used instead");
      v = str_to_float(k.fallback);
    }
    // The pointer to member writes into whichever field this key names.
    values.*k.field = v;
  }
  return values;
}

namespace {

// These are the four inputs required_correction uses; the three costs are judged only by
// corrected_supply.
bool is_supply_input(long double BulkPfDefaults::*field) {
  return field == &BulkPfDefaults::init_pf || field == &BulkPfDefaults::target_pf ||
         field == &BulkPfDefaults::supply_voltage || field == &BulkPfDefaults::supply_current;
}

}  // namespace

std::vector<IniEntry> bulk_pf_entries_to_save(const BulkPfDefaults& values) {
  // The calculations run on the values as they will read back from the file.
  BulkPfDefaults stored = values;
  std::vector<bool> readable;
  for (const BulkPfKey& k : bulk_pf_keys()) {
    long double back = 0;
    // Each value is formatted exactly as it would be written and then parsed back. Only a finite
    // result replaces the value in `stored`, so the checks below see what the next load would
    // read.
    const bool ok = parse_number(fixed_text(values.*k.field, k.precision, k.decimals), back) && std::isfinite(back);
    readable.push_back(ok);
    if (ok) stored.*k.field = back;
  }
  const RequiredCorrection required =
      required_correction(stored.supply_voltage, stored.supply_current, stored.init_pf, stored.target_pf);
  bool costs_fail = false;
  // The costs are tried only when the required step had no fault; otherwise costs_fail stays
  // false. An invalid power factor gives no kvar, so the capacitor is then 0.
  if (!required.fault) {
    BulkCorrectionInputs in = bulk_inputs(stored);
    in.capacitor_kvar = required.kvar.value_or(0);
    costs_fail = corrected_supply(in).fault.has_value();
  }
  std::vector<IniEntry> entries;
  for (std::size_t i = 0; i < bulk_pf_keys().size(); ++i) {
    const BulkPfKey& k = bulk_pf_keys()[i];
    if (!readable[i]) continue;
    // A supply input is dropped when the required correction faulted, and a cost is dropped when
    // the corrected supply faulted.
    if (is_supply_input(k.field) ? required.fault.has_value() : costs_fail) continue;
    entries.push_back({.key = k.key, .value = fixed_text(values.*k.field, k.precision, k.decimals)});
  }
  return entries;
}

void save_bulk_pf_defaults(const IniFile& ini, const BulkPfDefaults& values) {
  const std::vector<IniEntry> entries = bulk_pf_entries_to_save(values);
  // When every key was left out, the file is not touched at all.
  if (!entries.empty()) ini.write_strings(kBulkPfSection, entries);
}

}  // namespace morvid
