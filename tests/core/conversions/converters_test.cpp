/*
 * Tests convert_units against converter_info's tables for seven converters. Each converter lists
 * units with a to_base factor, start units and decimal counts. A value goes into a base value held
 * as a double and then out to the target unit. Results are compared as displayed text or as exact
 * long doubles, so the rounding steps on that path are pinned. The tests also cover bad input: a
 * base value past a double's range raises FloatError, and a unit index outside the list raises
 * RunError.
 */
#include "core/conversions/converters.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace morvid {
namespace {

constexpr Converter kAll[] = {Converter::Length, Converter::Area,     Converter::Volume, Converter::Mass,
                              Converter::Torque, Converter::Pressure, Converter::Flow};

// Width 19 with the converter's decimals, so expectations are the text a window would show, not
// raw long doubles.
std::string shown(long double v, int decimals) { return fixed_text(v, 19, decimals); }

// Converting from the units a window starts with gives the results an
// engineer checks first.
TEST(ConvertUnits, StartUnitsOfEachConverter) {
  const struct {
    Converter c;
    const char* expected;
  } cases[] = {
      {Converter::Length, "25.4000"}, {Converter::Area, "645.1600"},   {Converter::Volume, "16.387064"},
      {Converter::Mass, "28.3495"},   {Converter::Torque, "8.850746"}, {Converter::Pressure, "51.715124"},
      {Converter::Flow, "0.000472"},
  };
  for (const auto& k : cases) {
    const ConverterInfo& info = converter_info(k.c);
    // One unit of the start unit; for Length, 1 inch gives 25.4000 mm at 4 output decimals.
    const ConversionResult r = convert_units(k.c, info.start_from, info.start_to, 1);
    EXPECT_EQ(shown(r.output, info.output_decimals), k.expected) << info.units[info.start_from].caption;
  }
}

TEST(ConvertUnits, DescriptionsMatchTheWindows) {
  const struct {
    Converter c;
    std::size_t units;
    const char* from;
    const char* to;
    int out_decimals;
  } cases[] = {
      {Converter::Length, 4, "Inch", "Millimeter", 4},
      {Converter::Area, 4, "Square Inch", "Square Millimeter", 4},
      {Converter::Volume, 5, "Cubic Inch", "Cubic Centimeter", 6},
      {Converter::Mass, 4, "Ounce (oz)", "Gram", 4},
      {Converter::Torque, 6, "Newton Meter", "pound-force inch", 6},
      {Converter::Pressure, 7, "PSI", "mm mercury", 6},
      {Converter::Flow, 9, "Cubic Ft/Hr", "Cubic Metre/Min", 6},
  };
  for (const auto& k : cases) {
    const ConverterInfo& info = converter_info(k.c);
    EXPECT_EQ(info.kind, k.c);
    ASSERT_EQ(info.units.size(), k.units);
    EXPECT_STREQ(info.units[info.start_from].caption, k.from);
    EXPECT_STREQ(info.units[info.start_to].caption, k.to);
    EXPECT_EQ(info.input_decimals, 4);
    EXPECT_EQ(info.output_decimals, k.out_decimals);
    for (const ConversionUnit& u : info.units) EXPECT_NE(u.to_base, 0) << u.caption;
  }
}

TEST(ConvertUnits, LengthMarks) {
  const struct {
    int from, to;
    const char* in;
    const char* out;
    const char* value;
  } cases[] = {
      {2, 0, "\"", "mm", "25.4000"},
      {1, 0, "M ", "mm", "1000.0000"},
      {0, 1, "mm", "M", "0.0010"},
      {3, 2, "ft", "\"", "12.0000"},
  };
  for (const auto& c : cases) {
    // Unit 1 carries the mark "M " with a trailing blank as input but "M" as output; the cases pin
    // both forms.
    const ConversionResult r = convert_units(Converter::Length, c.from, c.to, 1);
    EXPECT_EQ(r.input_mark, c.in);
    EXPECT_EQ(r.output_mark, c.out);
    EXPECT_EQ(shown(r.output, 4), c.value);
  }
  // Only length has marks.
  const ConversionResult area = convert_units(Converter::Area, 2, 0, 1);
  EXPECT_EQ(area.input_mark, "");
  EXPECT_EQ(area.output_mark, "");
}

TEST(ConvertUnits, SameUnitReturnsTheInputExceptForTorque) {
  for (Converter c : kAll) {
    const ConverterInfo& info = converter_info(c);
    for (int u = 0; u < static_cast<int>(info.units.size()); ++u) {
      const long double out = convert_units(c, u, u, 123.456L).output;
      // The torque conversion has already run for every unit before the skip, so none throws; its
      // products are checked exactly below.
      if (c == Converter::Torque) continue;
      // The base value is a double, so the round trip holds to double precision.
      EXPECT_NEAR(static_cast<double>(out), 123.456, 123.456 * 4 * DBL_EPSILON) << info.units[u].caption;
    }
  }
  // Torque multiplies out by a separately rounded reciprocal.
  const struct {
    int unit;
    const char* product;
  } torque[] = {{4, "0.99999977"}, {1, "0.99999979"}, {3, "0.99999980"}, {5, "0.99999997"}, {2, "1.00000000"}};
  for (const auto& t : torque)
    EXPECT_EQ(shown(convert_units(Converter::Torque, t.unit, t.unit, 1).output, 8), t.product) << t.unit;
}

TEST(ConvertUnits, TorqueRoundTrip) {
  // Unit 2 to unit 4 is newton metre to pound-force inch, the torque window's start pair.
  const long double lbf_in = convert_units(Converter::Torque, 2, 4, 1).output;
  EXPECT_EQ(shown(lbf_in, 6), "8.850746");
  const long double back = convert_units(Converter::Torque, 4, 2, lbf_in).output;
  EXPECT_EQ(shown(back, 8), "0.99999977");
  EXPECT_EQ(shown(back, 6), "1.000000");
}

TEST(ConvertUnits, PowersAreAppliedFactorByFactor) {
  // 1 square foot is 92,903.04 mm2; 1 cubic metre is 1e9 mm3, 35.3147 cubic feet.
  EXPECT_EQ(shown(convert_units(Converter::Area, 3, 0, 1).output, 4), "92903.0400");
  EXPECT_EQ(shown(convert_units(Converter::Volume, 2, 0, 1).output, 6), "1000000000.000000");
  EXPECT_EQ(shown(convert_units(Converter::Volume, 2, 4, 1).output, 6), "35.314667");
  // Into the base as input x a x a in extended precision, then once to double.
  const long double a = 25.4L;
  // 3 x 25.4 x 25.4 = 1935.48 is formed in long double and rounded to double once. Exact equality
  // fails if the squared factor is rounded first.
  EXPECT_EQ(convert_units(Converter::Area, 2, 0, 3).output, static_cast<long double>(static_cast<double>(3 * a * a)));
}

TEST(ConvertUnits, FlowFactorsAreSingleExtendedConstants) {
  // Out of the base through the same constant that took the value in.
  const long double per_hour = 1.0L / 60.0L;
  // Unit 2's constant is 1/60 held as long double. The output divides the double base value by
  // that same constant, so the result is 1/(1/60), not a separately rounded 60.
  EXPECT_EQ(convert_units(Converter::Flow, 1, 2, 1).output, static_cast<double>(1.0L) / per_hour);
  EXPECT_EQ(shown(convert_units(Converter::Flow, 4, 3, 60).output, 6), "1.000000");
  EXPECT_EQ(shown(convert_units(Converter::Flow, 3, 1, 1).output, 7), "2118.8806212");
  EXPECT_EQ(shown(convert_units(Converter::Flow, 5, 1, 1).output, 11), "0.58857795033");
  EXPECT_EQ(shown(convert_units(Converter::Flow, 0, 1, 1).output, 4), "60.0000");
}

TEST(ConvertUnits, NegativeInputsGiveNegativeOutputs) {
  for (Converter c : kAll) {
    const ConverterInfo& info = converter_info(c);
    // The same ±2.5 through the start units must give exact negatives, so no step depends on the
    // sign.
    const long double pos = convert_units(c, info.start_from, info.start_to, 2.5L).output;
    const long double neg = convert_units(c, info.start_from, info.start_to, -2.5L).output;
    EXPECT_GT(pos, 0);
    EXPECT_EQ(neg, -pos);
  }
}

// Overflow is judged on the base value. For example, 1e306 metres is 1e309 mm, above DBL_MAX
// (about 1.8e308). The pressure case keeps unit 0 to unit 0 and still fails because 1e4000 fits a
// long double but not the double base.
TEST(ConvertUnits, BaseValueBeyondADoubleOverflows) {
  const struct {
    Converter c;
    int from, to;
    long double input;
  } cases[] = {
      {Converter::Length, 1, 0, 1e306L},  // metres: 1e309 mm
      {Converter::Volume, 4, 0, 1e301L},  // cubic feet: 2.8e308 mm3
      {Converter::Mass, 1, 0, -1e306L},  {Converter::Torque, 1, 2, 1e308L},
      {Converter::Flow, 3, 1, 1e306L},   {Converter::Pressure, 0, 0, 1e4000L},  // fits the field, not a double
  };
  for (const auto& k : cases) {
    try {
      convert_units(k.c, k.from, k.to, k.input);
      ADD_FAILURE() << "no overflow for converter " << static_cast<int>(k.c);
    } catch (const FloatError& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
  }
  // The largest values that still fit convert.
  EXPECT_NO_THROW(convert_units(Converter::Length, 0, 3, DBL_MAX));
  // Only the base must fit a double: the torque output in dyne cm exceeds DBL_MAX yet fits the
  // long double result.
  EXPECT_NO_THROW(convert_units(Converter::Torque, 2, 0, DBL_MAX));  // 1.8e315 dyne cm: fits the field
}

TEST(ConvertUnits, UnitOutsideTheListIsARangeError) {
  // Length has 4 units and Flow 9, so indices 4 and 9 are one past the end; -1 is below it.
  EXPECT_THROW(convert_units(Converter::Length, 4, 0, 1), RunError);
  EXPECT_THROW(convert_units(Converter::Flow, 0, 9, 1), RunError);
  EXPECT_THROW(convert_units(Converter::Mass, -1, 0, 1), RunError);
}

}  // namespace
}  // namespace morvid
