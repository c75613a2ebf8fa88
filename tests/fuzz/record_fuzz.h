#pragma once

// Any bytes decode without a fault, and encoding the decoded record gives
// back the very bytes read, reserved bytes and string tails included: a
// record opened and saved unchanged leaves its file as it was.  The one
// allowed change is a string's length byte above its capacity (a damaged
// file), which reads as the capacity.  Whether a record is damaged (a
// number field that holds no number) does not change by saving it.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

#include "core/common/damaged_field.h"

namespace morvid::fuzz {

template <class R>
std::array<std::uint8_t, R::kFileSize> round_trip(std::span<const std::uint8_t, R::kFileSize> in) {
  return encode_record(decode_record(in, std::type_identity<R>{}));
}

template <class R>
int check_record(const std::uint8_t* data, std::size_t size) {
  if (size < R::kFileSize) return 0;
  const std::span<const std::uint8_t, R::kFileSize> in(data, R::kFileSize);
  const std::array<std::uint8_t, R::kFileSize> out = round_trip<R>(in);
  for (std::size_t p = 0; p < R::kFileSize; ++p) {
    if (out[p] == in[p]) continue;
    // Only a length byte may change, and only down to its capacity: with any
    // larger value there the bytes must come back the same.
    if (out[p] > in[p]) std::abort();
    std::array<std::uint8_t, R::kFileSize> probe = out;
    probe[p] = 0xFF;
    if (round_trip<R>(std::span<const std::uint8_t, R::kFileSize>(probe)) != out) std::abort();
  }
  // What was written reads back as written, damaged or not as it was.
  if (round_trip<R>(std::span<const std::uint8_t, R::kFileSize>(out)) != out) std::abort();
  const auto damage = [](std::span<const std::uint8_t, R::kFileSize> bytes) {
    return damaged_field(decode_record(bytes, std::type_identity<R>{}));
  };
  const std::optional<DamagedField> read = damage(in);
  const std::optional<DamagedField> saved = damage(std::span<const std::uint8_t, R::kFileSize>(out));
  if (read.has_value() != saved.has_value()) std::abort();
  if (read && (read->field != saved->field || read->fault.empty())) std::abort();
  return 0;
}

}  // namespace morvid::fuzz
