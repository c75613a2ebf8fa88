#include "core/busbar/bar_rating.h"

#include "core/common/checked.h"

namespace morvid {

BusbarRating rate_busbar(double w, double t, double T) {
  // Double precision throughout: the ratings are published to 4 figures and
  // the other busbar calculations compare currents against these values.
  const double s = static_cast<double>(fsqrt(t * t * w + w * w * t));
  BusbarRating r;
  r.aluminium = to_double(5.03 * s * static_cast<double>(fsqrt((90.0 - T) / 60.0)));
  r.copper = to_double(8.1 * s * static_cast<double>(fsqrt((105.0 - T) / 75.0)));
  return r;
}

}  // namespace morvid
