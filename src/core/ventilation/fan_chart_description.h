#pragma once

// The cooling fan chart told in words, for a screen reader: which fan and
// heatsink are drawn and where their curves meet.

#include <string>

#include "core/ventilation/airflow_records.h"

namespace morvid {

// "Fan <manufacturer model size voltage> against heatsink <manufacturer model
// length>." followed by the operating point in m3/h and Pa and how many times
// the curves cross, or by a sentence saying they do not cross.  The record
// texts are passed through as they are (Latin-1 bytes).
std::string fan_chart_description(const TFanData& fan, const THSData& heatsink);

}  // namespace morvid
