/*
 * Tests CubicSpline, which fits a natural cubic spline through n points, evaluates it at m queries
 * using 1-based fixed arrays, and returns a status. Points and Queries fill from index 1 upward
 * and leave index 0 unused. Queries also presets every output slot to a sentinel, so a test can
 * tell which slots the spline wrote. Results are checked against exact line and hand-computed
 * values and against an independent long double solver, and bad input must leave the output
 * untouched.
 */
#include "core/motorstart/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/common/errors.h"

namespace morvid {
namespace {

struct Points {
  TSplineArray x{}, y{};
  int n = 0;
  Points(std::initializer_list<std::pair<double, double>> pts) : Points(std::vector<std::pair<double, double>>(pts)) {}
  explicit Points(const std::vector<std::pair<double, double>>& pts) {
    for (const auto& [px, py] : pts) {
      ++n;
      // n is incremented first, so the first point lands at index 1.
      x[n] = px;
      y[n] = py;
    }
  }
};

struct Queries {
  TSplineArray xq{}, yq{};
  int m = 0;
  explicit Queries(std::initializer_list<double> qs, double sentinel = 0) {
    // Fills every slot 0..100, including those past m, so the bad-input test can check all of
    // them.
    yq.fill(sentinel);
    for (double q : qs) xq[++m] = q;
  }
};

// An independent natural spline, by the second-derivative (moment) form
// solved with Gaussian elimination in long double.
long double reference_spline(const std::vector<long double>& x, const std::vector<long double>& y, long double q) {
  const std::size_t n = x.size();
  // Natural end conditions: M[0] and M[n-1] stay 0, and only the inner second derivatives are
  // solved.
  std::vector<long double> h(n - 1), M(n, 0);
  for (std::size_t i = 0; i + 1 < n; ++i) h[i] = x[i + 1] - x[i];
  if (n > 2) {
    const std::size_t k = n - 2;  // unknowns M[1..n-2]
    std::vector<std::vector<long double>> A(k, std::vector<long double>(k + 1, 0));
    for (std::size_t r = 0; r < k; ++r) {
      const std::size_t i = r + 1;
      if (r > 0) A[r][r - 1] = h[i - 1];
      A[r][r] = 2 * (h[i - 1] + h[i]);
      if (r + 1 < k) A[r][r + 1] = h[i];
      // This is the moment equation h[i-1]M[i-1] + 2(h[i-1]+h[i])M[i] + h[i]M[i+1] = 6(right slope
      // − left slope); column k holds the right-hand side.
      A[r][k] = 6 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
    }
    // Elimination without pivoting. For increasing x the diagonal 2(h[i-1]+h[i]) exceeds the sum
    // of the off-diagonals, so no zero pivot arises.
    for (std::size_t r = 0; r < k; ++r)
      for (std::size_t s = r + 1; s < k; ++s) {
        const long double f = A[s][r] / A[r][r];
        for (std::size_t c = r; c <= k; ++c) A[s][c] -= f * A[r][c];
      }
    for (std::size_t r = k; r-- > 0;) {
      long double v = A[r][k];
      for (std::size_t c = r + 1; c < k; ++c) v -= A[r][c] * M[c + 1];
      M[r + 1] = v / A[r][r];
    }
  }
  // Selects the first piece whose right end is not below q. Queries outside the data use the
  // cubics of the end pieces, and a query equal to an inner abscissa uses the piece before it.
  std::size_t i = 0;
  while (i + 2 < n && q > x[i + 1]) ++i;
  const long double hi = h[i], u = x[i + 1] - q, v = q - x[i];
  return M[i] * u * u * u / (6 * hi) + M[i + 1] * v * v * v / (6 * hi) + (y[i] / hi - M[i] * hi / 6) * u +
         (y[i + 1] / hi - M[i + 1] * hi / 6) * v;
}

TEST(CubicSpline, ALineStaysALineAlsoBeyondTheData) {
  Points p{{0, 0}, {10, 10}, {20, 20}};
  Queries q{-5, 0, 5, 10, 15, 20, 30};
  ASSERT_EQ(CubicSpline(p.n, q.m, p.x, p.y, q.xq, q.yq), kSplineOk);
  for (int k = 1; k <= q.m; ++k) EXPECT_NEAR(q.yq[k], q.xq[k], 1e-12) << q.xq[k];
  Points two{{2, 1}, {6, 9}};
  ASSERT_EQ(CubicSpline(two.n, q.m, two.x, two.y, q.xq, q.yq), kSplineOk);
  for (int k = 1; k <= q.m; ++k) EXPECT_NEAR(q.yq[k], 2 * q.xq[k] - 3, 1e-12) << q.xq[k];
}

TEST(CubicSpline, NaturalEndConditions) {
  Points p{{0, 0}, {10, 100}, {20, 0}};
  Queries q{5, 15, 0, 10, 20};
  ASSERT_EQ(CubicSpline(p.n, q.m, p.x, p.y, q.xq, q.yq), kSplineOk);
  // Worked example: the single inner moment is M1 = 6(−10 − 10)/40 = −3. At q = 5 the piece gives
  // −3·125/60 + (100/10 + 3·10/6)·5 = −6.25 + 75 = 68.75, and symmetry gives the same value at 15.
  EXPECT_DOUBLE_EQ(q.yq[1], 68.75);
  EXPECT_DOUBLE_EQ(q.yq[2], 68.75);
  EXPECT_EQ(q.yq[3], 0) << "a query at x[1] is y[1] exactly";
  EXPECT_DOUBLE_EQ(q.yq[4], 100) << "an inner abscissa, from the end of the piece before it";
  EXPECT_NEAR(q.yq[5], 0, 1e-12);
}

TEST(CubicSpline, MatchesAnIndependentSplineOnUnevenData) {
  const std::vector<long double> xs = {0, 7, 10, 23, 31, 40, 55, 61, 80, 90};
  const std::vector<long double> ys = {610, 598, 590, 560, 540, 500, 420, 380, 250, 120};
  TSplineArray x{}, y{}, xq{}, yq{};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    x[i + 1] = static_cast<double>(xs[i]);
    y[i + 1] = static_cast<double>(ys[i]);
  }
  // Below, across and beyond the data, in no particular order.
  for (int k = 1; k <= 100; ++k) xq[k] = -5 + ((k * 37) % 101) * 0.97;
  // 37 and 101 share no factor, so k = 1..100 yields each multiplier 1..100 once. The queries run
  // from −4.03 to 92, below and above the data range 0..90.
  ASSERT_EQ(CubicSpline(10, 100, x, y, xq, yq), kSplineOk);
  for (int k = 1; k <= 100; ++k) {
    const long double want = reference_spline(xs, ys, xq[k]);
    EXPECT_NEAR(yq[k], static_cast<double>(want), 1e-9 * std::fabs(static_cast<double>(want)) + 1e-9) << "at " << xq[k];
  }
  for (std::size_t i = 0; i < xs.size(); ++i) {
    Queries at{static_cast<double>(xs[i])};
    CubicSpline(10, 1, x, y, at.xq, at.yq);
    EXPECT_NEAR(at.yq[1], static_cast<double>(ys[i]), 1e-10) << "through the data point " << i;
  }
}

TEST(CubicSpline, BadAbscissaeReportAStatusAndLeaveTheOutputAlone) {
  const struct {
    std::vector<std::pair<double, double>> points;
    std::uint8_t status;
  } cases[] = {
      {{{0, 1}, {10, 2}, {10, 3}, {30, 4}}, kSplineStepTooSmall},
      {{{0, 1}, {20, 2}, {10, 3}, {30, 4}}, kSplineNotIncreasing},
      {{{0, 1}, {1e-20, 2}, {0.5e-20, 3}}, kSplineNotIncreasing},  // tiny and negative: 2
      {{{0, 1}, {-5, 2}, {-5, 3}}, kSplineStepTooSmall},           // the later interval wins
      {{{0, 1}}, kSplineTooFewPoints},
      {{}, kSplineTooFewPoints},
  };
  // Repeated abscissae give kSplineStepTooSmall and falling ones give kSplineNotIncreasing. With
  // several bad intervals, the status of the last one checked is returned, as the {0, −5, −5} case
  // shows.
  for (const auto& c : cases) {
    Points p(c.points);
    Queries q({1, 2, 3}, 7.0);
    EXPECT_EQ(CubicSpline(p.n, q.m, p.x, p.y, q.xq, q.yq), c.status) << "n " << p.n;
    // Every slot still holds the sentinel 7, so a failing status writes nothing.
    for (int k = 0; k <= 100; ++k) ASSERT_EQ(q.yq[k], 7.0);
  }
}

TEST(CubicSpline, MoreThanOneHundredPointsIsARangeError) {
  TSplineArray x{}, y{}, xq{}, yq{};
  for (int i = 1; i <= 100; ++i) x[i] = i;
  EXPECT_EQ(CubicSpline(100, 100, x, y, xq, yq), kSplineOk);
  // An n or m above 100 throws RunError instead of returning a status; m = 0 is accepted and
  // evaluates nothing.
  EXPECT_THROW(CubicSpline(101, 1, x, y, xq, yq), RunError);
  EXPECT_THROW(CubicSpline(3, 101, x, y, xq, yq), RunError);
  EXPECT_EQ(CubicSpline(3, 0, x, y, xq, yq), kSplineOk);
}

}  // namespace
}  // namespace morvid
