#pragma once

// The cooling fan calculator as one model: the fan and heatsink records, the
// files they came from, and what the chart shows of them (the two curves as
// it joins their points, and where they cross).  The window, its report and
// the command-line tool read this model; the editors change a copy of a
// record and hand it back.

#include <string>

#include "core/ventilation/airflow_records.h"
#include "core/ventilation/fan_chart.h"
#include "core/ventilation/operating_point.h"

namespace morvid {

struct VentilationModel {
  // Zero-filled at program start, and kept for the whole run.
  TFanData fan;
  THSData heatsink;
  // The data files the records were last read from or written to; empty
  // until one was.  Kept whole.
  std::string fan_path;
  std::string heatsink_path;

  // New data: every point (0, 0), every name empty; the bytes of the file
  // that carry no field stay.
  void clear_fan() { update_fan_record(FanEditorValues{}, fan); }
  void clear_heatsink() { update_heatsink_record(HeatsinkEditorValues{}, heatsink); }

  // The two curves in pixels for a chart frame.
  FanChartCurves chart_curves(const FanChartMapping& frame) const { return fan_chart_curves(frame, fan, heatsink); }
  // Where the fan curve crosses the heatsink curve.
  OperatingPoint operating_point() const { return find_operating_point(fan, heatsink); }
};

}  // namespace morvid
