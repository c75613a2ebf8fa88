/*
 * Converts a value between units of one quantity, each quantity a table of units with factors into
 * its base unit. convert_units finds the table by enum position, checks both unit indices,
 * multiplies the input into the base unit power times, narrows it to a double, then leaves the
 * base by the target's reciprocal factor or by dividing power times. Only length returns field
 * marks.
 */
#include "core/conversions/converters.h"

#include <array>
#include <string>

#include "core/common/checked.h"
#include "core/common/errors.h"

namespace morvid {

namespace {

// Cubic feet per minute in one cubic metre per minute; the per-second and
// per-hour factors are formed from it (and 1/60) at full extended precision
// and used as single constants both ways.
constexpr long double kCubicFeetPerCubicMetre = 35.31467702L;
// 1 cfh is 1/60 of the cfm base.
constexpr long double kFlowPerHour = 1.0L / 60.0L;
// Per second is 60 times the per-minute figure (about 2118.88 cfm) and per hour a sixtieth of it
// (about 0.5886 cfm).
constexpr long double kCubicMetrePerSec = kCubicFeetPerCubicMetre * 60.0L;
constexpr long double kCubicMetrePerHour = kCubicFeetPerCubicMetre / 60.0L;

// clang-format off
constexpr ConversionUnit kLength[] = {
    {"Millimeter", 1.0L, 1, 0, "mm", "mm", {"mm"}},
    {"Meter", 1000.0L, 1, 0, "M ", "M", {"m"}},
    {"Inch", 25.4L, 1, 0, "\"", "\"", {"in", "inch"}},
    {"Foot", 304.8L, 1, 0, "ft", "ft", {"ft", "foot"}},
};

constexpr ConversionUnit kArea[] = {
    {"Square Millimeter", 1.0L, 2, 0, "", "", {"mm2", "sq mm"}},
    {"Square Meter", 1000.0L, 2, 0, "", "", {"m2", "sq m"}},
    {"Square Inch", 25.4L, 2, 0, "", "", {"in2", "sq in"}},
    {"Square Foot", 304.8L, 2, 0, "", "", {"ft2", "sq ft"}},
};

// Cubed lengths again; the cubic centimetre is a 10 mm length, so 1 cm³ is 1000 mm³.
constexpr ConversionUnit kVolume[] = {
    {"Cubic Millimeter", 1.0L, 3, 0, "", "", {"mm3", "cu mm"}},
    {"Cubic Centimeter", 10.0L, 3, 0, "", "", {"cm3", "cc", "cu cm"}},
    {"Cubic Meter", 1000.0L, 3, 0, "", "", {"m3", "cu m"}},
    {"Cubic Inch", 25.4L, 3, 0, "", "", {"in3", "cu in"}},
    {"Cubic Foot", 304.8L, 3, 0, "", "", {"ft3", "cu ft"}},
};

constexpr ConversionUnit kMass[] = {
    {"Gram", 1.0L, 1, 0, "", "", {"g"}},
    {"Kilogram", 1000.0L, 1, 0, "", "", {"kg"}},
    {"Ounce (oz)", 28.34952L, 1, 0, "", "", {"oz"}},
    {"Pound (lb)", 453.592L, 1, 0, "", "", {"lb", "lbs"}},
};

// Every torque unit has a nonzero from_base, so leaving the base always multiplies: 2 N m to
// pound-force foot gives 2 × 0.7375621 = 1.4751242.
constexpr ConversionUnit kTorque[] = {
    {"dyne centimeter", 1e-07L, 1, 10000000.0L, "", "", {"dyn cm"}},
    {"Kilogram-force meter", 9.80665L, 1, 0.1019716L, "", "", {"kgf m"}},
    {"Newton Meter", 1.0L, 1, 1.0L, "", "", {"Nm", "N m"}},
    {"ounce-force inch", 0.007061552L, 1, 141.6119L, "", "", {"ozf in", "oz in"}},
    {"pound-force inch", 0.1129848L, 1, 8.850746L, "", "", {"lbf in", "in lbs", "in lb"}},
    {"pound-force foot", 1.355818L, 1, 0.7375621L, "", "", {"lbf ft", "ft lbs", "ft lb"}},
};

// The base is bar with power 1, so leaving it divides once: 1 bar in PSI is 1 / 0.068947829 ≈
// 14.5038.
constexpr ConversionUnit kPressure[] = {
    {"bar", 1.0L, 1, 0, "", "", {}},
    {"inch mercury", 0.033863879L, 1, 0, "", "", {"inHg"}},
    {"mm mercury", 0.0013332237L, 1, 0, "", "", {"mmHg"}},
    {"kPA", 0.01L, 1, 0, "", "", {"kPa"}},
    {"PSI", 0.068947829L, 1, 0, "", "", {"psi"}},
    {"mm water", 9.8060366e-05L, 1, 0, "", "", {"mmH2O"}},
    {"inch water", 0.00249082L, 1, 0, "", "", {"inH2O"}},
};

// The base is cubic feet per minute; the litre rows are plain factors, not formed from the cubic
// metre constant.
constexpr ConversionUnit kFlow[] = {
    {"Cubic Ft/Sec", 60.0L, 1, 0, "", "", {"cfs", "ft3/s"}},
    {"Cubic Ft/Min", 1.0L, 1, 0, "", "", {"cfm", "ft3/min"}},
    {"Cubic Ft/Hr", kFlowPerHour, 1, 0, "", "", {"cfh", "ft3/h"}},
    {"Cubic Metre/Sec", kCubicMetrePerSec, 1, 0, "", "", {"m3/s"}},
    {"Cubic Metre/Min", kCubicFeetPerCubicMetre, 1, 0, "", "", {"m3/min"}},
    {"Cubic Metre/Hr", kCubicMetrePerHour, 1, 0, "", "", {"m3/h"}},
    {"Litre/Sec", 2.11888062L, 1, 0, "", "", {"l/s"}},
    {"Litre/Min", 0.035314677L, 1, 0, "", "", {"l/min"}},
    {"Litre/Hr", 0.00058857795L, 1, 0, "", "", {"l/h"}},
};

// In the order of the Converter enumeration.
const std::array<ConverterInfo, kConverterCount> kConverters = {{
    {Converter::Length, "mm", kLength, 2, 0, 4, 4, true},
    {Converter::Area, "mm2", kArea, 2, 0, 4, 4, false},
    {Converter::Volume, "mm3", kVolume, 3, 1, 4, 6, false},
    {Converter::Mass, "g", kMass, 2, 0, 4, 4, false},
    {Converter::Torque, "N m", kTorque, 2, 4, 4, 6, false},
    {Converter::Pressure, "bar", kPressure, 4, 2, 4, 6, false},
    {Converter::Flow, "ft3/min", kFlow, 2, 4, 4, 6, false},
}};
// clang-format on

const ConversionUnit& unit_at(const ConverterInfo& info, int index) {
  // Rejects negative indices as well as those at or past the list size; index 4 of the four length
  // units throws.
  if (index < 0 || static_cast<std::size_t>(index) >= info.units.size())
    throw RunError("Range check error: unit " + std::to_string(index) + " is not in the list");
  return info.units[static_cast<std::size_t>(index)];
}

}  // namespace

const ConverterInfo& converter_info(Converter c) {
  // A negative enumerator value becomes a huge size_t and is rejected by the same test.
  const auto i = static_cast<std::size_t>(c);
  if (i >= kConverters.size()) throw RunError("Range check error: unknown converter");
  return kConverters[i];
}

ConversionResult convert_units(Converter c, int from, int to, long double input) {
  const ConverterInfo& info = converter_info(c);
  const ConversionUnit& in = unit_at(info, from);
  const ConversionUnit& out = unit_at(info, to);

  long double scaled = input;
  for (int i = 0; i < in.power; ++i) scaled = fcheck(scaled * in.to_base);
  const double base = to_double(scaled);

  ConversionResult r;
  if (out.from_base != 0) {
    r.output = fcheck(base * out.from_base);
  } else {
    r.output = base;
    for (int i = 0; i < out.power; ++i) r.output = fdiv(r.output, out.to_base);
  }
  // has_marks is set for length only, so every other result keeps empty marks.
  if (info.has_marks) {
    r.input_mark = in.input_mark;
    r.output_mark = out.output_mark;
  }
  return r;
}

}  // namespace morvid
