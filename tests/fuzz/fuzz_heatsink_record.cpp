/*
 * Fuzzes heatsink records by passing each input to the shared record check.
 */
#include "core/ventilation/airflow_records.h"
#include "record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return morvid::fuzz::check_record<morvid::THSData>(data, size);
}
