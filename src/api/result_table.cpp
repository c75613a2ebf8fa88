/*
 * Filters result tables by name: an empty name keeps every table, a match keeps only that table,
 * and no match throws an InputError listing the names.
 */
#include "api/result_table.h"

#include "api/input_error.h"

namespace morvid::api {

std::vector<Table> select_table(std::vector<Table> tables, const std::string& name) {
  if (name.empty()) return tables;
  std::string names;
  for (Table& t : tables) {
    if (t.name == name) return {std::move(t)};
    names += (names.empty() ? "" : ", ") + t.name;
  }
  throw InputError("table", "no table '" + name + "' in this output: " + names);
}

}  // namespace morvid::api
