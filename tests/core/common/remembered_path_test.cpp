#include "core/common/remembered_path.h"

#include <gtest/gtest.h>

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

TEST(RememberedPath, DialogStartsInTheFolderOfTheLastFile) {
  EXPECT_EQ(dialog_folder("/data/motors/a.mot", "/home/u"), "/data/motors");
  EXPECT_EQ(dialog_folder("", "/home/u"), "/home/u");
  EXPECT_EQ(dialog_folder("a.mot", "/home/u"), "/home/u");
}

}  // namespace
}  // namespace morvid
