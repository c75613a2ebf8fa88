#include "core/common/bytes.h"

#include <bit>
#include <cstring>
#include <limits>

namespace morvid {

static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559, "records store IEEE doubles");

void ByteWriter::put_f64(std::size_t offset, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out_[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

double ByteReader::f64(std::size_t offset) const {
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(in_[offset + i]) << (8 * i);
  return std::bit_cast<double>(u);
}

}  // namespace morvid
