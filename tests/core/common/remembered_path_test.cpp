#include "core/common/remembered_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::TempDir;

TEST(RememberedPath, ALongPathIsKeptWhole) {
  TempDir dir;
  const IniFile settings(dir.file("MORVID.INI"));
  const std::string path = "/home/an.engineer/projects/pump station 4/motors/7.5 kW 4-pole pump motor.mot";
  EXPECT_EQ(read_remembered_path(settings, kMotorFileKey), "");
  write_remembered_path(settings, kMotorFileKey, path);
  write_remembered_path(settings, kFanFileKey, "/tmp/a.fan");
  EXPECT_EQ(read_remembered_path(settings, kMotorFileKey), path);
  EXPECT_EQ(read_remembered_path(settings, kFanFileKey), "/tmp/a.fan");

  std::ifstream in(dir.file("MORVID.INI"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[Default]"), std::string::npos);
  EXPECT_NE(text.str().find("Motor=" + path), std::string::npos);
  EXPECT_NE(text.str().find("fan=/tmp/a.fan"), std::string::npos);
}

// Every character of a path comes back, blanks and quotes at either end
// included; an ordinary path is written bare.
TEST(RememberedPath, EveryCharacterIsKept) {
  TempDir dir;
  const IniFile settings(dir.file("MORVID.INI"));
  const std::string paths[] = {"/home/u/pump.mot ", " /home/u/pump.mot", "\t/a b/\t", "\"/q.mot\"",   "\"/q.mot",
                               "/q.mot\"",          "/x/\"\"",           " ",         "/a=b;c[d].mot"};
  for (const std::string& path : paths) {
    write_remembered_path(settings, kLoadFileKey, path);
    EXPECT_EQ(read_remembered_path(settings, kLoadFileKey), path) << "[" << path << "]";
  }
  write_remembered_path(settings, kLoadFileKey, "/home/u/pump.mot");
  EXPECT_EQ(settings.read_string("Default", "Load", ""), "/home/u/pump.mot");
}

TEST(RememberedPath, DialogStartsInTheFolderOfTheLastFile) {
  EXPECT_EQ(dialog_folder("/data/motors/a.mot", "/home/u"), "/data/motors");
  EXPECT_EQ(dialog_folder("", "/home/u"), "/home/u");
  EXPECT_EQ(dialog_folder("a.mot", "/home/u"), "/home/u");
}

// A save that named a file in the kernel's folders must never send the next
// dialog there: listing /proc reads files that block.
TEST(RememberedPath, DialogNeverStartsInTheSystemsFolders) {
  for (const char* remembered : {"/proc/a.mot", "/proc/self/fd/a.mot", "/sys/kernel/a.fan", "/dev/a.hs",
                                 "/dev/shm/a.lod", "//proc/a.mot", "/tmp/../proc/a.mot", "/proc/./a.mot"})
    EXPECT_EQ(dialog_folder(remembered, "/home/u"), "/home/u") << remembered;
  EXPECT_EQ(dialog_folder("/processes/a.mot", "/home/u"), "/processes");
  EXPECT_EQ(dialog_folder("/home/u/dev/a.mot", "/home/x"), "/home/u/dev");

  // A link that leads there counts as there.
  TempDir dir;
  const std::filesystem::path link = dir.file("kernel");
  std::filesystem::create_directory_symlink("/proc", link);
  EXPECT_EQ(dialog_folder((link / "a.mot").string(), "/home/u"), "/home/u");
}

}  // namespace
}  // namespace morvid
