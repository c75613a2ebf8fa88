#pragma once

// A numeric field takes the limits its input has everywhere (api/), so the
// window refuses what morvid-cli and Python refuse, with "Number out of
// range" and the value before kept.

#include "api/input_limits.h"

namespace morvid {

class TNumberEdit;

void setFieldLimits(TNumberEdit& field, const api::Limits& limits);

}  // namespace morvid
