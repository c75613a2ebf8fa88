/*
 * Implements the floating-point fields of the byte codec by taking the value's bits as an unsigned
 * integer of the same width and moving them least significant byte first, the same order the
 * integer fields use.
 */
#include "core/common/bytes.h"

#include <bit>
#include <cstring>
#include <limits>

namespace morvid {

// The bit-level encoding relies on IEEE 754 layouts of exactly these sizes; on any other platform
// the build fails instead of writing records that another build could not read.
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559, "records store IEEE doubles");
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559, "records store IEEE singles");

void ByteWriter::put_f64(std::size_t offset, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out_[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

double ByteReader::f64(std::size_t offset) const {
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(in_[offset + i]) << (8 * i);
  return std::bit_cast<double>(u);
}

void ByteWriter::put_f32(std::size_t offset, float v) {
  const auto u = std::bit_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

float ByteReader::f32(std::size_t offset) const {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in_[offset + i]) << (8 * i);
  return std::bit_cast<float>(u);
}

}  // namespace morvid
