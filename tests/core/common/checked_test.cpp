/*
 * Checks the float helpers: an ordinary value passes through fdiv, fsqrt or to_double unchanged,
 * and a fault throws FloatError whose what() gives the run-time message.
 */
#include "core/common/checked.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace morvid {
namespace {

void expect_fault(const std::function<void()>& f, const char* message) {
  try {
    f();
    ADD_FAILURE() << "no fault, expected " << message;
  } catch (const FloatError& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(Checked, FaultsCarryTheRunTimeMessages) {
  // A nonzero number over zero is a division by zero whatever its sign, while 0 over 0 is an
  // invalid operation.
  expect_fault([] { fdiv(1, 0); }, "Floating point division by zero");
  expect_fault([] { fdiv(-1, 0); }, "Floating point division by zero");
  expect_fault([] { fdiv(0, 0); }, "Invalid floating point operation");
  expect_fault([] { fsqrt(-1e-300L); }, "Invalid floating point operation");
  expect_fault([] { fsqrt(NAN); }, "Invalid floating point operation");
  expect_fault([] { fcheck(LDBL_MAX * 2); }, "Floating point overflow");
  expect_fault([] { fdiv(LDBL_MAX, 0.5L); }, "Floating point overflow");
  // to_double refuses a value too large for double, just as fcheck refuses an overflowed long
  // double.
  expect_fault([] { to_double(1e400L); }, "Floating point overflow");
}

TEST(Checked, OrdinaryValuesPassThrough) {
  EXPECT_EQ(fdiv(1, 4), 0.25L);
  EXPECT_EQ(fdiv(0, 4), 0.0L);
  EXPECT_EQ(fsqrt(0), 0.0L);
  EXPECT_EQ(fsqrt(16), 4.0L);
  EXPECT_EQ(to_double(0.1L), 0.1);
  EXPECT_EQ(to_double(static_cast<long double>(DBL_MAX)), DBL_MAX);
}

}  // namespace
}  // namespace morvid
