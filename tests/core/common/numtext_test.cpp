/*
 * Checks the conversions between long double values and text, each as a table of cases looped
 * through, with a message naming the failing row. fixed_text rounds to a count of significant
 * digits, then shows a count of decimals, and switches to exponent form when the integer part
 * needs more digits than that count. field_text rounds to decimals only and groups thousands with
 * commas. general_text and exponent_text choose between plain and exponent forms. parse_number and
 * classify_number_text read text back, and str_to_int and str_to_float throw ConvertError with
 * fixed messages.
 */
#include "core/common/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/common/errors.h"

namespace morvid {
namespace {

// precision is the count of significant digits kept and decimals the count of places shown, so one
// value can be rounded by the first and padded by the second.
struct FixedCase {
  long double value;
  int precision;
  int decimals;
  const char* text;
};

// As a worked case, 1444.76 at precision 4 rounds to 1445, and one decimal then shows "1445.0":
// the digit rounded away is not brought back by the padding.
TEST(FixedText, RoundsToSignificantDigitsThenDecimals) {
  const FixedCase cases[] = {
      {101.2345L, 4, 1, "101.2"},
      {1444.76L, 4, 1, "1445.0"},  // 4 significant digits before 1 decimal
      {2403.04L, 4, 1, "2403.0"},
      {4.7L, 4, 1, "4.7"},
      {0.875L, 3, 2, "0.88"},  // half away from zero on the exact value
      {0.125L, 3, 2, "0.13"},
      {-0.125L, 3, 2, "-0.13"},
      {415.6L, 4, 0, "416"},
      {12.75L, 5, 0, "13"},
      {0.0L, 4, 1, "0.0"},
      {0.0L, 5, 0, "0"},
      {-0.01L, 4, 1, "0.0"},  // no "-0.0"
      {0.006L, 15, 2, "0.01"},
      {0.0004L, 15, 2, "0.00"},
      {9999.6L, 5, 0, "10000"},
      {0.5L, 3, 2, "0.50"},
      {123456.0L, 15, 3, "123456.000"},
  };
  // The message carries precision and decimals as well as the value, since several rows share a
  // value and differ only in these.
  for (const auto& c : cases) {
    EXPECT_EQ(fixed_text(c.value, c.precision, c.decimals), c.text)
        << "value " << static_cast<double>(c.value) << " P " << c.precision << " D " << c.decimals;
  }
}

// As a worked case, 14447.6 has five integer digits against precision 4, so it rounds to 1.445E+4,
// and trailing zeros of the mantissa are dropped, as in 1E+4 and 1.1E+4.
TEST(FixedText, TooManyIntegerDigitsTakesExponentForm) {
  EXPECT_EQ(fixed_text(14447.6L, 4, 1), "1.445E+4");
  EXPECT_EQ(fixed_text(9999.6L, 4, 1), "1E+4");  // rounding carries into a fifth digit
  EXPECT_EQ(fixed_text(11000.0L, 4, 0), "1.1E+4");
  EXPECT_EQ(fixed_text(-123456.0L, 4, 1), "-1.235E+5");
}

TEST(FieldText, DecimalsOnlyAndThousandsSeparators) {
  const struct {
    long double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1445, 1, "1,445.0"},
      {-12345.678L, 2, "-12,345.68"},
      {0.5L, 0, "1"},
      {999.96L, 1, "1,000.0"},
      {123456789, 0, "123,456,789"},
      {-0.004L, 2, "0.00"},
      {1234567.891L, 3, "1,234,567.891"},
  };
  for (const auto& c : cases) EXPECT_EQ(field_text(c.value, c.decimals), c.text) << c.text;
}

// At precision 15 the plain form holds from 0.00001 up to 1e14; 0.0000099 and 1e15 fall outside
// it. A precision below the integer digits also forces exponent form, as 123456 at 4 gives
// "1.235E+5".
TEST(GeneralText, PlainAndExponentForms) {
  const struct {
    long double value;
    int precision;
    const char* text;
  } cases[] = {
      {650.0L, 15, "650"},
      {1234.5678L, 15, "1234.5678"},
      {0.1L, 15, "0.1"},
      {-2.5L, 15, "-2.5"},
      {0.00001L, 15, "0.00001"},
      {0.0000099L, 15, "9.9E-6"},
      {1e14L, 15, "100000000000000"},
      {1e15L, 15, "1E+15"},
      {47.744L, 15, "47.744"},
      {0.0L, 15, "0"},
      {123456.0L, 4, "1.235E+5"},
      {1.0L / 3.0L, 15, "0.333333333333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(general_text(c.value, c.precision), c.text) << static_cast<double>(c.value);
  }
}

// Whole numbers around the limits of their plain form.
TEST(NumberText, WholeNumbers) {
  EXPECT_EQ(general_text(-45.0L, 15), "-45");
  EXPECT_EQ(general_text(-0.0L, 15), "0");
  EXPECT_EQ(general_text(45.0L, 1), "5E+1");
  EXPECT_EQ(general_text(123456789012345678.0L, 18), "123456789012345678");
  EXPECT_EQ(general_text(1e18L, 19), "1000000000000000000");
  // 2^55 + 1 needs 56 significant bits against a double's 53, so this case passes only if no step
  // goes through double.
  EXPECT_EQ(general_text(36028797018963969.0L, 17), "36028797018963969");  // 2^55 + 1: no double
  EXPECT_EQ(fixed_text(45.0L, 15, 1), "45.0");
  EXPECT_EQ(fixed_text(-7.0L, 4, 0), "-7");
  EXPECT_EQ(fixed_text(-0.0L, 4, 2), "0.00");
  EXPECT_EQ(fixed_text(12345.0L, 4, 1), "1.235E+4");
  EXPECT_EQ(field_text(1234567.0L, 2), "1,234,567.00");
}

// Each value must come back from its own text to the same text and to within 1e-14 of itself, so
// no digit of the 15 is lost between writing and reading.
TEST(NumberText, ExponentFormReadsBack) {
  for (long double v : {1.445e4L, 2.5e-7L, -3.25e20L, 1e-300L, 6.02214076e23L}) {
    long double back = 0;
    const std::string t = general_text(v, 15);
    ASSERT_TRUE(parse_number(t, back)) << t;
    EXPECT_EQ(general_text(back, 15), t);
    EXPECT_NEAR(static_cast<double>(back / v), 1.0, 1e-14) << t;
  }
}

// Zero is the one case written without an exponent, and a mantissa rounded up to 10 moves the
// exponent, so 99999999.6 at 3 digits becomes 1E+8.
TEST(ExponentText, AlwaysExponentFormRoundedToPrecision) {
  const struct {
    long double value;
    int precision;
    const char* text;
  } cases[] = {
      {12345678.0L, 3, "1.23E+7"}, {-12345678.0L, 2, "-1.2E+7"}, {-0.0000123L, 2, "-1.2E-5"},
      {99999999.6L, 3, "1E+8"},  // rounding carries into the exponent
      {650.0L, 15, "6.5E+2"},      {1.0L, 15, "1E+0"},           {0.0L, 5, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exponent_text(c.value, c.precision), c.text) << static_cast<double>(c.value);
  }
}

// Surrounding spaces are skipped, and a sign, a leading or trailing point and an exponent are
// allowed. Without the third argument a comma makes the text no number.
TEST(ParseNumber, AcceptsNumbersOnly) {
  long double v = 0;
  EXPECT_TRUE(parse_number(" 12.5 ", v));
  EXPECT_EQ(v, 12.5L);
  EXPECT_TRUE(parse_number("-.5", v));
  EXPECT_EQ(v, -0.5L);
  EXPECT_TRUE(parse_number("1.5E+3", v));
  EXPECT_EQ(v, 1500.0L);
  EXPECT_TRUE(parse_number("5.", v));
  EXPECT_EQ(v, 5.0L);
  for (const char* bad : {"", "-", ".", "1e", "1e-", "abc", "1.2.3", "1,000", "12a", "1 2", "e5"}) {
    EXPECT_FALSE(parse_number(bad, v)) << bad;
  }
}

// The value read is the long double nearest the text, as the compiler reads
// the same literal: short texts and long ones, around the limits of 19
// digits and of powers of ten held exactly.
TEST(ParseNumber, ReadsTheNearestValue) {
  const struct {
    const char* text;
    long double value;
  } cases[] = {
      {"0.1", 0.1L},
      {"1445.0138", 1445.0138L},
      {"-2.5e3", -2.5e3L},
      {"0.0075", 0.0075L},
      {"3.3333333333333333333e-5", 3.3333333333333333333e-5L},
      {"9999999999999999999", 9999999999999999999.0L},
      {"18446744073709551617", 18446744073709551617.0L},
      {"123456789.123456789", 123456789.123456789L},
      {"7e27", 7e27L},
      {"7e28", 7e28L},
      {"1.5e-27", 1.5e-27L},
      {"0.0000000000000000000000000000015", 1.5e-30L},
      {"000000000000000000000000012.5", 12.5L},
      {"12.50000000000000000000000", 12.5L},
  };
  // The expected values are long double literals, so EXPECT_EQ demands the exact nearest value;
  // leading and trailing zeros must not shift the rounding.
  for (const auto& c : cases) {
    long double v = 0;
    ASSERT_TRUE(parse_number(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  // zero starts at 1, so a parse that stored nothing could not pass; the sign bit must survive on
  // negative zero.
  long double zero = 1;
  ASSERT_TRUE(parse_number("-0.000", zero));
  EXPECT_TRUE(zero == 0 && std::signbit(zero));
}

TEST(ParseNumber, ThousandsSeparatorsAsAFieldShowsThem) {
  long double v = 0;
  EXPECT_TRUE(parse_number("1,445.0", v, true));
  EXPECT_EQ(v, 1445.0L);
  EXPECT_TRUE(parse_number("-1,234,567.25", v, true));
  EXPECT_EQ(v, -1234567.25L);
  EXPECT_FALSE(parse_number("1,,2", v, true));
  EXPECT_FALSE(parse_number(",12", v, true));
  EXPECT_FALSE(parse_number("12,", v, true));
  EXPECT_FALSE(parse_number("1.2,5", v, true));
}

// A comma is a thousands separator only where a field writes one; a decimal
// comma must never turn "1,5" into 15 or "0,87" into 87.
TEST(ParseNumber, CommaOutsideWholeGroupsOfThreeIsNoNumber) {
  struct Case {
    const char* text;
    bool number;
    long double value;
  };
  // Each row also goes through classify_number_text, which must agree: a text that parse_number
  // refuses with commas allowed is Invalid, never Incomplete.
  const Case cases[] = {
      {"1,5", false, 0},
      {"0,87", false, 0},
      {"1,50", false, 0},
      {"1,5000", false, 0},
      {"12,34.5", false, 0},
      {"1234,567", false, 0},
      {"0,870", false, 0},
      {"1,234,56", false, 0},
      {"1,23E+4", false, 0},
      {"1,", false, 0},
      {"-0,5", false, 0},
      {"12,345", true, 12345},
      {"999,999.5", true, 999999.5L},
      {"-1,000E+3", true, -1e6L},
      {" 1,234 ", true, 1234},
  };
  for (const Case& c : cases) {
    long double v = -1;
    EXPECT_EQ(parse_number(c.text, v, true), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_EQ(classify_number_text(c.text, v), c.number ? TextState::Number : TextState::Invalid) << c.text;
  }
}

// A text that more typing could still turn into a number is Incomplete; "1.." or "1e5e" can never
// become one, so it is Invalid.
TEST(ClassifyNumberText, TypingPassesThroughIncompleteTexts) {
  long double v = -1;
  for (const char* partial : {"", "-", "+", ".", "-.", "1e", "1e-", "1.5E+"}) {
    EXPECT_EQ(classify_number_text(partial, v), TextState::Incomplete) << partial;
  }
  for (const char* bad : {"a", "1a", "--", "1e5e", "1..", "1e-x"}) {
    EXPECT_EQ(classify_number_text(bad, v), TextState::Invalid) << bad;
  }
  EXPECT_EQ(classify_number_text("1e-3", v), TextState::Number);
  EXPECT_EQ(v, 0.001L);
}

// str_to_int refuses a decimal point, an empty text and a number too large for it, each with
// ConvertError.
TEST(StrTo, MessagesOfTheConversions) {
  EXPECT_EQ(str_to_int("12"), 12);
  EXPECT_EQ(str_to_int("-4"), -4);
  EXPECT_DOUBLE_EQ(static_cast<double>(str_to_float("2.5")), 2.5);
  try {
    str_to_int("1.5");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
  }
  try {
    str_to_float("abc");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  EXPECT_THROW(str_to_int("99999999999"), ConvertError);
  EXPECT_THROW(str_to_int(""), ConvertError);
}

}  // namespace
}  // namespace morvid
