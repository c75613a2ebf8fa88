#pragma once

// The one-page report of the starting analysis: title, the chart title of
// the chosen starter, the chart drawn large with its scales and captions, and
// four lines naming the motor and the load.  Laid out in device units as
// fractions of the printable page.

#include <string>

#include "core/drawing/drawing.h"
#include "core/drawing/report_page.h"
#include "core/motorstart/motor_start.h"
#include "core/motorstart/startpoint.h"

namespace morvid {

inline constexpr const char* kStartReportTitle = "Motor Starting Curves";

// The texts the report prints, UTF-8, as the records hold them.
struct StartReportText {
  std::string chart_title{};
  std::string motor_manufacturer{}, motor_model{}, rated_power{}, power_unit{}, full_load_current{}, frequency{};
  std::string load_manufacturer{}, load_model{}, load_type{}, load_rating{};
};

// The chosen starter's title and the records' names and ratings.
StartReportText start_report_text(const MotorStartModel& model);

// The page of width PW and height PH.
Drawing start_report_page(const TStartCurve& curve, const StartReportText& text, const PageSize& page,
                          const TextMeasure& measure);

}  // namespace morvid
