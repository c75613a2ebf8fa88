/*
 * Composes the error text before the members are moved in: the base is initialised first, so path
 * and field are still whole when they are joined.
 */
#include "core/common/damaged_field.h"

#include <utility>

namespace morvid {

DamagedFileError::DamagedFileError(std::string path, DamagedField field)
    : RunError(path + ": " + field.field + ": '" + field.text + "' " + field.fault),
      path_(std::move(path)),
      field_(std::move(field)) {}

}  // namespace morvid
