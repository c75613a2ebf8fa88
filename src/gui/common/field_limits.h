#pragma once

// A numeric field takes the limits its input has everywhere (api/), so the
// window refuses what morvid-cli and Python refuse, with "Number out of
// range" and the value before kept.

#include <string>

#include "api/input_limits.h"

class QWidget;

namespace morvid {

class TNumberEdit;

void setFieldLimits(TNumberEdit& field, const api::Limits& limits);

// An editor's Exit refused on a field: the field gets the focus (its text
// selected) and RunError(message) is thrown, so the error box says it once
// and the editor stays open with every edit kept.
[[noreturn]] void refuseOnField(QWidget& field, const std::string& message);

}  // namespace morvid
