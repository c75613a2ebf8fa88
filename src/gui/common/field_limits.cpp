/*
 * Applies input limits to numeric fields, and refuses an editor's Exit by focusing the field,
 * selecting its text and throwing RunError.
 */
#include "gui/common/field_limits.h"

#include <QLineEdit>

#include "core/common/errors.h"
#include "gui/common/number_edit.h"

namespace morvid {

void setFieldLimits(TNumberEdit& field, const api::Limits& limits) { field.setLimits(limits.least(), limits.high); }

void refuseOnField(QWidget& field, const std::string& message) {
  field.setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(&field)) line->selectAll();
  throw RunError(message);
}

}  // namespace morvid
