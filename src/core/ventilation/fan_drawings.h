#pragma once

// The cooling fan chart on the screen and its printed page, described from
// the drawing area's or the page's size.  Both show air flow 0 to 400 m3/h
// across and pressure 0 to 200 Pa upwards, the fan curve in black and the
// heatsink curve in red; neither has axis titles or a legend.

#include <string>

#include "core/drawing/drawing.h"
#include "core/drawing/report_page.h"
#include "core/ventilation/airflow_records.h"

namespace morvid {

// The window's chart at W by H: the area cleared in the face colour, the
// black frame, ticks and labels (the surface's own font in the face's text
// colour, on the face), the black fan curve and the red heatsink curve.
Drawing fan_chart_drawing(const TFanData& fan, const THSData& heatsink, int width, int height,
                          const TextMeasure& measure);

inline constexpr const char* kFanReportTitle = "Cooling Fan Curves";

// The names the report prints, UTF-8, as the records hold them.
struct FanReportNames {
  std::string fan_manufacturer{};
  std::string fan_model{};
  std::string heatsink_manufacturer{};
  std::string heatsink_type{};
  std::string heatsink_size{};
};
FanReportNames fan_report_names(const TFanData& fan, const THSData& heatsink);

// The printed page, PW by PH.
Drawing fan_report_page(const TFanData& fan, const THSData& heatsink, const PageSize& page, const TextMeasure& measure);

}  // namespace morvid
