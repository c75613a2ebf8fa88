/*
 * Each helper tests its operands or its result for NaN and infinity and throws the matching
 * FloatError kind, so callers need to catch only FloatError.
 */
#include "core/common/checked.h"

#include <cfloat>
#include <cmath>

namespace morvid {

long double fdiv(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) throw FloatError(FloatError::Kind::Invalid);
  if (b == 0.0L) {
    if (a == 0.0L) throw FloatError(FloatError::Kind::Invalid);
    throw FloatError(FloatError::Kind::DivideByZero);
  }
  // inf / inf is invalid; a finite numerator over an infinite divisor gives zero and passes
  // fcheck.
  if (std::isinf(a) && std::isinf(b)) throw FloatError(FloatError::Kind::Invalid);
  return fcheck(a / b);
}

long double fsqrt(long double x) {
  if (std::isnan(x) || x < 0.0L) throw FloatError(FloatError::Kind::Invalid);
  return std::sqrt(x);
}

long double fcheck(long double x) {
  if (std::isnan(x)) throw FloatError(FloatError::Kind::Invalid);
  if (std::isinf(x)) throw FloatError(FloatError::Kind::Overflow);
  return x;
}

double to_double(long double x) {
  fcheck(x);
  if (std::fabs(x) > static_cast<long double>(DBL_MAX)) {
    // Values that round down to DBL_MAX are still representable.
    const double d = static_cast<double>(x);
    if (std::isinf(d)) throw FloatError(FloatError::Kind::Overflow);
    return d;
  }
  return static_cast<double>(x);
}

float to_single(long double x) {
  fcheck(x);
  // Beyond twice FLT_MAX the value becomes infinity without a narrowing conversion; nearer values
  // are converted, and rounding decides whether they fit or overflow.
  const float f = std::fabs(x) > static_cast<long double>(FLT_MAX) * 2 ? HUGE_VALF : static_cast<float>(x);
  if (std::isinf(f)) throw FloatError(FloatError::Kind::Overflow);
  return f;
}

}  // namespace morvid
