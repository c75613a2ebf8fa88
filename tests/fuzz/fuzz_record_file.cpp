// The data files read through the real file reading, as the windows, the
// command-line program and Python read them: open, size, the regular-file
// check and the reads, on a file in memory named by its path.  The first
// byte picks the kind (motor, load, fan, heatsink) and a size limit; the rest
// is the file.  A file shorter than its record is "Read beyond end of file"
// and a damaged one names its field, both leaving the record as it was; any
// other is the record its first bytes decode to.  The whole-file reader gives
// the file's bytes, or refuses a file past its limit.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <type_traits>

#include "core/common/damaged_field.h"
#include "core/common/errors.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/ventilation/airflow_records.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// A file that lives as long as the run and leaves nothing on any disk.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("morvid-fuzz", MFD_CLOEXEC)) { check(fd_ >= 0); }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::string hold(const std::uint8_t* data, std::size_t size) {
    check(::ftruncate(fd_, 0) == 0);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      check(n > 0);
      done += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd_);
  }

 private:
  int fd_;
};

// A record that differs from any read one: the record must stay this when
// a read fails.
template <class R>
R sentinel() {
  std::array<std::uint8_t, R::kFileSize> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return decode_record(std::span<const std::uint8_t, R::kFileSize>(bytes), std::type_identity<R>{});
}

template <class R>
void check_kind(const std::string& path, const std::uint8_t* data, std::size_t size) {
  using morvid::InOutError;
  R record = sentinel<R>();
  const auto before = encode_record(record);
  try {
    morvid::read_checked_record_file(path, record);
  } catch (const InOutError& e) {
    check(size < R::kFileSize && e.code() == InOutError::kReadBeyondEnd);
    check(encode_record(record) == before);
    return;
  } catch (const morvid::DamagedFileError& e) {
    check(size >= R::kFileSize && e.path() == path);
    check(encode_record(record) == before);
    const R read =
        decode_record(std::span<const std::uint8_t, R::kFileSize>(data, R::kFileSize), std::type_identity<R>{});
    check(damaged_field(read).has_value());
    return;
  }
  check(size >= R::kFileSize);
  const R read =
      decode_record(std::span<const std::uint8_t, R::kFileSize>(data, R::kFileSize), std::type_identity<R>{});
  check(!damaged_field(read).has_value());
  check(encode_record(record) == encode_record(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static MemoryFile file;
  const std::uint8_t pick = data[0];
  ++data;
  --size;
  const std::string path = file.hold(data, size);
  switch (pick % 4) {
    case 0:
      check_kind<morvid::TMotorData>(path, data, size);
      break;
    case 1:
      check_kind<morvid::TLoadData>(path, data, size);
      break;
    case 2:
      check_kind<morvid::TFanData>(path, data, size);
      break;
    default:
      check_kind<morvid::THSData>(path, data, size);
      break;
  }
  const std::size_t limit = pick / 4 * 16;
  try {
    const std::string whole = morvid::read_whole_file(path, limit);
    check(size <= limit && whole == std::string(reinterpret_cast<const char*>(data), size));
  } catch (const morvid::InOutError& e) {
    check(size > limit && e.code() == morvid::InOutError::kFileTooLarge);
  }
  return 0;
}
