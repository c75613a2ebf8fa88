// Any bytes parse as a settings file; setting a key then reading it back gives
// the value, and every line the program does not own is kept byte for byte.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/common/errors.h"
#include "core/common/inifile.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    // On a memory file system the saves' fsync costs nothing, so the fuzzer runs fast.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const auto dir = base / ("morvid-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "MORVID.INI").string();
  }();
  const std::string before(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << before;
  }
  const morvid::IniFile ini(path);
  ini.read_string("Default", "Motor", "");
  ini.read_string("Bulk Power Factor", "LineVoltage", "415");

  const std::string value = "/home/u/motors/pump 7.5kW.mot";
  try {
    ini.write_string("Default", "Motor", value);
  } catch (const morvid::RunError&) {
    return 0;  // refused: the file must be as it was
  }
  if (ini.read_string("Default", "Motor", "") != value) std::abort();
  // The write changed or added one line: every other line of the old file is
  // still there, in order.
  const std::string after = slurp(path);
  std::size_t from = 0;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i <= before.size(); ++i) {
    if (i < before.size() && before[i] != '\n') continue;
    const std::string line = before.substr(line_start, i - line_start);
    line_start = i + 1;
    const std::string lower = [&] {
      std::string l;
      for (char c : line) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return l;
    }();
    if (lower.find("motor") != std::string::npos || line.empty()) continue;  // the line the write may own
    const std::size_t at = after.find(line, from);
    if (at == std::string::npos) std::abort();
    from = at + line.size();
  }
  return 0;
}
