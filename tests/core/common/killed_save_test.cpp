// Saves killed at random moments, as by a power cut or a crash: the file must
// hold the old or the new content whole, a temporary file left behind must
// not pile up, and the next save must succeed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/common/inifile.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/powerfactor/bulk_defaults.h"
#include "core/ventilation/airflow_records.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::TempDir;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything in the file's folder but the file itself: temporary files.
int temporaries_beside(const std::string& path) {
  const std::filesystem::path target(path);
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(target.parent_path()))
    if (e.path().filename() != target.filename()) ++n;
  return n;
}

struct FileKind {
  const char* name;
  const char* file;
  // Saves content 0 or 1.
  std::function<void(const std::string& path, int which)> save;
};

TMotorData motor(int which) {
  TMotorData m;
  m.Manufacturer = which ? "Siemens" : "ABB";
  m.Model = which ? "1LE1" : "M3BP";
  for (std::size_t k = 0; k < 10; ++k) m.StartCurrent[k] = which ? "600" : "550";
  return m;
}

TLoadData load(int which) {
  TLoadData l;
  l.Manufacturer = which ? "Grundfos" : "KSB";
  return l;
}

TFanData fan(int which) {
  TFanData f;
  f.FanMan = which ? "ebm-papst" : "Sunon";
  f.AirFlow[3] = which ? 120.5 : 99.0;
  return f;
}

THSData heatsink(int which) {
  THSData h;
  h.HSMan = which ? "Fischer" : "Aavid";
  h.AirPress[2] = which ? 12.5 : 30.0;
  return h;
}

// Every one of the seven values differs between the two contents, so a save
// that wrote some of them shows as a mix.
BulkPfDefaults bulk(int which) {
  BulkPfDefaults b;
  b.init_pf = which ? 0.7L : 0.6L;
  b.target_pf = which ? 0.98L : 0.92L;
  b.supply_voltage = which ? 690 : 400;
  b.supply_current = which ? 250 : 100;
  b.annual_cost_kva = which ? 12 : 10;
  b.penalty_cost_kva = which ? 3 : 2;
  b.installation_cost_kva = which ? 40 : 30;
  return b;
}

// Saves for ever, alternating the two contents; a failed save ends the
// process with status 3, which the test sees instead of its kill.
[[noreturn]] void save_for_ever(const FileKind& kind, const std::string& path) {
  try {
    for (int i = 0;; i ^= 1) kind.save(path, i);
  } catch (...) {
    ::_exit(3);
  }
}

void run_kills(const FileKind& kind, int writers) {
  // A kill tests the order of the steps, not the disk: on a memory file
  // system a flush costs nothing, which keeps the many trials quick.
  TempDir dir(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
  const std::string path = dir.file(kind.file);
  kind.save(path, 0);
  const std::string contents[] = {slurp(path), [&] {
                                    kind.save(path, 1);
                                    return slurp(path);
                                  }()};
  ASSERT_NE(contents[0], contents[1]);

  std::mt19937 random(20261216);  // fixed, so a failure can be replayed
  std::uniform_int_distribution<int> delay_us(0, 3000);
  const int trials = writers == 1 ? 200 : 60;
  for (int trial = 0; trial < trials; ++trial) {
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) save_for_ever(kind, path);
      children.push_back(child);
    }
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    for (pid_t child : children) ::kill(child, SIGKILL);
    for (pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << kind.name << ": trial " << trial << ": a save failed beside another writer";
    }
    const std::string now = slurp(path);
    ASSERT_TRUE(now == contents[0] || now == contents[1])
        << kind.name << ": trial " << trial << " left " << now.size() << " bytes";
    ASSERT_LE(temporaries_beside(path), writers) << kind.name << ": trial " << trial;
    // The other content, so the save writes: a settings write that would
    // change nothing writes nothing, and leaves a killed save's temporary
    // file for the next save that does write to clear.
    ASSERT_NO_THROW(kind.save(path, now == contents[0] ? 1 : 0)) << kind.name << ": the save after trial " << trial;
    ASSERT_EQ(temporaries_beside(path), 0) << kind.name << ": trial " << trial;
  }
}

const FileKind kKinds[] = {
    {"motor record", "x.mot", [](const std::string& p, int w) { write_record_file(p, motor(w)); }},
    {"load record", "x.lod", [](const std::string& p, int w) { write_record_file(p, load(w)); }},
    {"fan record", "x.fan", [](const std::string& p, int w) { write_record_file(p, fan(w)); }},
    {"heatsink record", "x.hs", [](const std::string& p, int w) { write_record_file(p, heatsink(w)); }},
    {"settings file", "MORVID.INI",
     [](const std::string& p, int w) { IniFile(p).write_string("Default", "Motor", w ? "/a/b.mot" : "/c.mot"); }},
    {"bulk values", "MORVID.INI", [](const std::string& p, int w) { save_bulk_pf_defaults(IniFile(p), bulk(w)); }},
};

TEST(KilledSave, FilesHoldTheOldOrTheNewContentWhole) {
  for (const FileKind& kind : kKinds) run_kills(kind, 1);
}

// Two programs saving the same file at once: neither save fails because of
// the other, and killing both still leaves one whole content.
TEST(KilledSave, TwoWritersAtOnce) {
  // The record kinds share one way of saving: the motor stands for them all.
  for (const FileKind& kind : kKinds)
    if (std::string(kind.file) == "MORVID.INI" || std::string(kind.name) == "motor record") run_kills(kind, 2);
}

}  // namespace
}  // namespace morvid
