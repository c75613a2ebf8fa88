#include "gui/common/field_limits.h"

#include "gui/common/number_edit.h"

namespace morvid {

void setFieldLimits(TNumberEdit& field, const api::Limits& limits) { field.setLimits(limits.least(), limits.high); }

}  // namespace morvid
