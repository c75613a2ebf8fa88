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

#include "core/common/inifile.h"
#include "core/common/recordfile.h"
#include "core/motorstart/loaddata.h"
#include "core/motorstart/motordata.h"
#include "core/ventilation/airflow_records.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::TempDir;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int temporaries_beside(const std::string& path) {
  const std::filesystem::path target(path);
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(target.parent_path()))
    if (e.path().filename().string().rfind(target.filename().string() + ".tmp", 0) == 0) ++n;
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

void run_kills(const FileKind& kind) {
  TempDir dir;
  const std::string path = dir.file(kind.file);
  kind.save(path, 0);
  const std::string contents[] = {slurp(path), [&] {
                                    kind.save(path, 1);
                                    return slurp(path);
                                  }()};
  ASSERT_NE(contents[0], contents[1]);

  std::mt19937 random(20261216);  // fixed, so a failure can be replayed
  std::uniform_int_distribution<int> delay_us(0, 3000);
  for (int trial = 0; trial < 200; ++trial) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; i ^= 1) kind.save(path, i);
    }
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = slurp(path);
    ASSERT_TRUE(now == contents[0] || now == contents[1])
        << kind.name << ": trial " << trial << " left " << now.size() << " bytes";
    ASSERT_LE(temporaries_beside(path), 1) << kind.name << ": trial " << trial;
    ASSERT_NO_THROW(kind.save(path, trial % 2)) << kind.name << ": the save after trial " << trial;
    ASSERT_EQ(temporaries_beside(path), 0) << kind.name << ": trial " << trial;
  }
}

TEST(KilledSave, FilesHoldTheOldOrTheNewContentWhole) {
  const FileKind kinds[] = {
      {"motor record", "x.mot", [](const std::string& p, int w) { write_record_file(p, motor(w)); }},
      {"load record", "x.lod", [](const std::string& p, int w) { write_record_file(p, load(w)); }},
      {"fan record", "x.fan", [](const std::string& p, int w) { write_record_file(p, fan(w)); }},
      {"settings file", "MORVID.INI",
       [](const std::string& p, int w) { IniFile(p).write_string("Default", "Motor", w ? "/a/b.mot" : "/c.mot"); }},
  };
  for (const FileKind& kind : kinds) run_kills(kind);
}

}  // namespace
}  // namespace morvid
