#include "core/powerfactor/bulk_defaults.h"

#include "core/common/numtext.h"

namespace morvid {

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
  for (const BulkPfKey& k : bulk_pf_keys()) {
    const std::string text = ini.read_string(kBulkPfSection, k.key, k.fallback);
    long double v = 0;
    if (!parse_number(text, v)) {
      problems.push_back(ini.name() + ", [" + kBulkPfSection + "] " + k.key + ": '" + text +
                         "' is not a valid number; " + k.fallback + " is used instead");
      v = str_to_float(k.fallback);
    }
    values.*k.field = v;
  }
  return values;
}

void save_bulk_pf_defaults(const IniFile& ini, const BulkPfDefaults& values) {
  for (const BulkPfKey& k : bulk_pf_keys()) {
    ini.write_string(kBulkPfSection, k.key, fixed_text(values.*k.field, k.precision, k.decimals));
  }
}

}  // namespace morvid
