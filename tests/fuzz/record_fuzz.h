#pragma once

// Any bytes decode without a fault, and a decoded record encodes to bytes
// that decode to the same record (reserved bytes and string tails included).

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>

namespace morvid::fuzz {

template <class R>
int check_record(const std::uint8_t* data, std::size_t size) {
  if (size < R::kFileSize) return 0;
  const std::span<const std::uint8_t, R::kFileSize> in(data, R::kFileSize);
  const R first = decode_record(in, std::type_identity<R>{});
  const std::array<std::uint8_t, R::kFileSize> bytes = encode_record(first);
  const R second = decode_record(std::span<const std::uint8_t, R::kFileSize>(bytes), std::type_identity<R>{});
  const std::array<std::uint8_t, R::kFileSize> again = encode_record(second);
  if (std::memcmp(bytes.data(), again.data(), bytes.size()) != 0) std::abort();
  return 0;
}

}  // namespace morvid::fuzz
