/*
 * Fuzzes load records by passing each input to the shared record check.
 */
#include "core/motorstart/load_data.h"
#include "record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return morvid::fuzz::check_record<morvid::TLoadData>(data, size);
}
