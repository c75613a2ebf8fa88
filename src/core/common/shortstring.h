#pragma once

// Short string of capacity N: a length byte (0..N) and exactly N single-byte
// characters, as the data records and remembered paths store text.  Text
// longer than N is cut silently; a length byte above N (a damaged file) reads
// as N.  Characters are single bytes of the Windows-1252 code page; the
// windows convert at their edge (gui/common/record_text.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morvid {

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

 public:
  static constexpr std::size_t capacity = N;
  static constexpr std::size_t encoded_size = N + 1;

  ShortString() { bytes_.fill(0); }
  ShortString(std::string_view text) : ShortString() { assign(text); }  // NOLINT: implicit on purpose

  void assign(std::string_view text) {
    const std::size_t n = text.size() < N ? text.size() : N;
    length_ = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) bytes_[i] = static_cast<std::uint8_t>(text[i]);
  }
  ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  std::string str() const { return std::string(reinterpret_cast<const char*>(bytes_.data()), length_); }
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }

  // Writes the length byte and all N character bytes.  The bytes past the
  // length are those last read or stored, so a record read from a file writes
  // back byte for byte.
  void encode(std::span<std::uint8_t, N + 1> out) const {
    out[0] = length_;
    for (std::size_t i = 0; i < N; ++i) out[i + 1] = bytes_[i];
  }
  static ShortString decode(std::span<const std::uint8_t, N + 1> in) {
    ShortString s;
    s.length_ = in[0] > N ? static_cast<std::uint8_t>(N) : in[0];
    for (std::size_t i = 0; i < N; ++i) s.bytes_[i] = in[i + 1];
    return s;
  }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.str() == b.str(); }

 private:
  std::uint8_t length_ = 0;
  std::array<std::uint8_t, N> bytes_{};
};

}  // namespace morvid
