/*
 * Checks rate_busbar's aluminium and copper ratings for a bar's width, thickness and ambient
 * against the text they show as. It also checks that a negative thickness, or an ambient past
 * aluminium's limit, throws FloatError.
 */
#include "core/busbar/bar_rating.h"

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace morvid {
namespace {

TEST(RateBusbar, WorkedValues) {
  const struct {
    double w, t, T;
    const char* al;
    const char* cu;
  } cases[] = {
      {12, 3, 45, "101.2", "168.4"},           {12, 3, 30, "116.9", "188.2"}, {100, 10, 45, "1445.0", "2403.0"},
      {12, 3, 25, "121.7", "194.4"},           {12, 3, 90, "0.0", "84.2"},    {0, 3, 45, "0.0", "0.0"},
      {1000, 500, 30, "1.378E+5", "2.218E+5"},
  };
  for (const auto& c : cases) {
    const BusbarRating r = rate_busbar(c.w, c.t, c.T);
    // Ratings are compared as fixed_text shows them, to one decimal. At 90 C aluminium rates 0.0
    // while copper still carries 84.2 A.
    EXPECT_EQ(fixed_text(r.aluminium, 4, 1), c.al) << c.w << "x" << c.t << " at " << c.T;
    EXPECT_EQ(fixed_text(r.copper, 4, 1), c.cu) << c.w << "x" << c.t << " at " << c.T;
  }
}

TEST(RateBusbar, InvalidSquareRoots) {
  EXPECT_THROW(rate_busbar(12, -3, 45), FloatError);
  EXPECT_THROW(rate_busbar(12, 3, 95), FloatError);  // aluminium above its limit
}

}  // namespace
}  // namespace morvid
