#pragma once

// Checked floating-point arithmetic.  The calculators were designed around a
// floating-point unit that traps on division by zero, invalid operations and
// overflow; these helpers make the same faults explicit so that a bad input
// stops a calculation with a message instead of spreading inf or NaN into the
// results.

#include "core/common/errors.h"

namespace morvid {

// a / b.  0/0 (or any NaN operand) is an invalid operation, x/0 a division by
// zero, a finite quotient too large to hold an overflow.
long double fdiv(long double a, long double b);

// Square root; a negative or NaN argument is an invalid operation.
long double fsqrt(long double x);

// Returns x after checking that it is a number: infinity is an overflow,
// NaN an invalid operation.  Use it on the result of + - * chains.
long double fcheck(long double x);

// Rounds to double, raising an overflow when the value does not fit.
double to_double(long double x);

// Rounds to the nearest single, raising an overflow when it does not fit.
float to_single(long double x);

}  // namespace morvid
