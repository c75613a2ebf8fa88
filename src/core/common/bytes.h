/*
 * ByteWriter and ByteReader wrap a view over a caller's record buffer and read or write each field
 * at an explicit byte offset, little-endian, so the file layout depends on neither struct padding
 * nor host byte order. Neither checks bounds: offset plus the field's size must lie within the
 * span, which the caller sizes to the record.
 */
#pragma once

// Field-by-field little-endian encoding of fixed-layout records.  Records are
// never copied as struct memory: every field is written at its own offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/common/shortstring.h"

namespace morvid {

class ByteWriter {
 public:
  // The writer holds only a view, so the buffer must outlive it.
  explicit ByteWriter(std::span<std::uint8_t> out) : out_(out) {}

  void put_i32(std::size_t offset, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Example: -2 is 0xFFFFFFFE after the unsigned cast and is stored as FE FF FF FF.
    for (int i = 0; i < 4; ++i) out_[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
  void put_i16(std::size_t offset, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out_[offset] = static_cast<std::uint8_t>(u);
    out_[offset + 1] = static_cast<std::uint8_t>(u >> 8);
  }
  void put_f64(std::size_t offset, double v);
  void put_f32(std::size_t offset, float v);
  template <std::size_t N>
  void put_str(std::size_t offset, const ShortString<N>& s) {
    // A ShortString<N> takes N + 1 bytes, so the fixed-extent subspan must start at least N + 1
    // bytes before the end of the buffer.
    s.encode(std::span<std::uint8_t, N + 1>(out_.subspan(offset, N + 1)));
  }
  void put_bytes(std::size_t offset, std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) out_[offset + i] = bytes[i];
  }

 private:
  std::span<std::uint8_t> out_;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

  std::int32_t i32(std::size_t offset) const {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in_[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  // The bytes are promoted to int before shifting, and the cast back to int16 restores the sign:
  // FE FF gives 0xFFFE, read as -2.
  std::int16_t i16(std::size_t offset) const { return static_cast<std::int16_t>(in_[offset] | (in_[offset + 1] << 8)); }
  double f64(std::size_t offset) const;
  float f32(std::size_t offset) const;
  template <std::size_t N>
  ShortString<N> str(std::size_t offset) const {
    return ShortString<N>::decode(std::span<const std::uint8_t, N + 1>(in_.subspan(offset, N + 1)));
  }
  std::vector<std::uint8_t> bytes(std::size_t offset, std::size_t count) const {
    // Copies `count` bytes starting at `offset` into a new vector; the range must lie within the
    // span.
    return {in_.begin() + offset, in_.begin() + offset + count};
  }

 private:
  std::span<const std::uint8_t> in_;
};

}  // namespace morvid
