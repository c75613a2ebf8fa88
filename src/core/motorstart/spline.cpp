#include "core/motorstart/spline.h"

#include <cmath>

#include "core/common/errors.h"

namespace morvid {

std::uint8_t CubicSpline(int n, int m, const TSplineArray& x, const TSplineArray& y, const TSplineArray& xq,
                         TSplineArray& yq) {
  using LD = long double;
  if (n < 2) return kSplineTooFewPoints;
  if (n > 100 || m > 100) throw RunError("Range check error");

  std::uint8_t status = kSplineOk;
  TSplineArray h, a, b, c, d, alpha, l, mu, z;

  for (int i = 1; i <= n - 1; ++i) {
    h[i] = static_cast<double>(LD(x[i + 1]) - LD(x[i]));
    if (std::fabs(LD(h[i])) < 1e-15L) status = kSplineStepTooSmall;
    if (h[i] < 0) status = kSplineNotIncreasing;
  }
  if (status != kSplineOk) return status;

  for (int i = 1; i <= n; ++i) a[i] = y[i];

  for (int i = 2; i <= n - 1; ++i) {
    const LD num = ((LD(a[i + 1]) * h[i - 1] - (LD(x[i + 1]) - LD(x[i - 1])) * a[i]) + LD(a[i - 1]) * h[i]) * 3;
    alpha[i] = static_cast<double>(num / (LD(h[i - 1]) * h[i]));
  }

  l[1] = 0;
  mu[1] = 0;
  z[1] = 0;
  for (int i = 2; i <= n - 1; ++i) {
    l[i] = static_cast<double>((LD(x[i + 1]) - LD(x[i - 1])) * 2 - LD(h[i - 1]) * mu[i - 1]);
    mu[i] = static_cast<double>(LD(h[i]) / l[i]);
    z[i] = static_cast<double>((LD(alpha[i]) - LD(h[i - 1]) * z[i - 1]) / l[i]);
  }

  c[n] = 0;
  for (int j = n - 1; j >= 1; --j) c[j] = static_cast<double>(LD(z[j]) - LD(mu[j]) * c[j + 1]);

  for (int j = n - 1; j >= 1; --j) {
    b[j] = static_cast<double>((LD(a[j + 1]) - LD(a[j])) / h[j] - LD(h[j]) * (LD(c[j]) * 2 + c[j + 1]) / 3);
    d[j] = static_cast<double>((LD(c[j + 1]) - LD(c[j])) / (LD(h[j]) * 3));
  }

  // The interval of each query: every j is examined in turn and the last one
  // the query exceeds strictly wins (j = 1 only ever gives the starting 1).
  // Running j outside and the queries inside gives the same intervals and
  // lets the comparisons of many queries run side by side.
  std::array<std::int32_t, 101> idx;
  for (int k = 1; k <= m; ++k) idx[k] = 1;
  for (int j = 2; j <= n - 1; ++j) {
    const double xj = x[j];
    for (int k = 1; k <= m; ++k) idx[k] = xq[k] > xj ? j : idx[k];
  }

  for (int k = 1; k <= m; ++k) {
    const int i = idx[k];
    const LD t = LD(xq[k]) - LD(x[i]);
    yq[k] = static_cast<double>(a[i] + t * (b[i] + t * (c[i] + t * d[i])));
  }
  return status;
}

}  // namespace morvid
