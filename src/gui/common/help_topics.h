#pragma once

// The numbers of the help topics, the pages help/topicN.html.
//
// Numbers up to 1705 are the help file's long-standing numbers: other
// documents and users' notes link to them, so they never change or move.
// Where none of them covers a window or a control, the program adds a topic
// of its own, numbered above them; this table is the one list of those.

namespace morvid::help_topic {

// Long-standing topics.
inline constexpr int kIntroduction = 1;
inline constexpr int kBusbarWidth = 2;
inline constexpr int kPowerFactor = 13;
inline constexpr int kCableRating = 19;
inline constexpr int kCableSize = 21;  // and the copper cable voltage drop
inline constexpr int kMotorStarting = 1023;
inline constexpr int kStartCurrent = 1701;  // the window; its "power" section is the rated power

// The program's own topics.
inline constexpr int kLoadData = 1706;           // load torque, its units and the load editor
inline constexpr int kMotorData = 1707;          // the motor editor beyond its long-standing fields
inline constexpr int kCoolingFan = 1801;         // fan against heatsink: the window and its chart
inline constexpr int kFanData = 1802;            // the fan editor
inline constexpr int kHeatsinkData = 1803;       // the heatsink editor
inline constexpr int kLengthConversions = 1901;  // one topic per converter
inline constexpr int kAreaConversions = 1902;
inline constexpr int kVolumeConversions = 1903;
inline constexpr int kMassConversions = 1904;
inline constexpr int kTorqueConversions = 1905;
inline constexpr int kPressureConversions = 1906;
inline constexpr int kFlowConversions = 1907;
inline constexpr int kBulkCorrection = 2001;    // the bulk correction window, its report and defaults
inline constexpr int kBusbarWindows = 2101;     // unit toggles, circuits and buttons of the busbar windows
inline constexpr int kReportsAndCharts = 2201;  // print preview, reports as PDF, charts as images

}  // namespace morvid::help_topic
