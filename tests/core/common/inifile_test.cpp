#include "core/common/inifile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/common/errors.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::slurp;
using testing::spit;
using testing::TempDir;

TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  EXPECT_EQ(ini.read_string("Default", "Motor", ""), "");
  spit(ini.path(), "[Default]\nMotor=a.mot\n");
  EXPECT_EQ(ini.read_string("Other", "Motor", "x"), "x");
  EXPECT_EQ(ini.read_string("Default", "Load", "y"), "y");
}

TEST(IniFile, NamesMatchWithoutRegardToCase) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  spit(ini.path(), "[bulk power factor]\r\n  init pf = 0.75 \r\n[DEFAULT]\r\nMOTOR=C:\\m.mot\r\n");
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Init PF", "0.5"), "0.75");
  EXPECT_EQ(ini.read_string("Default", "Motor", ""), "C:\\m.mot");
}

TEST(IniFile, CommentsAndOtherSectionsAreNotKeys) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  spit(ini.path(), "[Default]\n;Motor=commented\nfan=f.fan\n[Other]\nMotor=wrong\n");
  EXPECT_EQ(ini.read_string("Default", "Motor", "none"), "none");
}

TEST(IniFile, WriteCreatesFolderFileAndSection) {
  TempDir dir;
  IniFile ini(dir.file("cfg/morvid/MORVID.INI"));
  ini.write_string("Bulk Power Factor", "Init PF", "0.50");
  ini.write_string("Bulk Power Factor", "Target PF", "0.95");
  ini.write_string("Default", "Motor", "a.mot");
  EXPECT_EQ(slurp(ini.path()), "[Bulk Power Factor]\nInit PF=0.50\nTarget PF=0.95\n[Default]\nMotor=a.mot\n");
}

TEST(IniFile, WriteChangesOneLineAndKeepsEverythingElse) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  const std::string before =
      "; Morvid settings\r\n\r\n[Window Places]\r\nx = 10\r\n\r\n[Bulk Power Factor]\r\n"
      "Init PF=0.50\r\nSupply Voltage=400\r\n\r\n[Zed]\r\nkey=value";
  spit(ini.path(), before);
  ini.write_string("Bulk Power Factor", "supply voltage", "415");
  std::string expect = before;
  expect.replace(expect.find("Supply Voltage=400"), 18, "supply voltage=415");
  EXPECT_EQ(slurp(ini.path()), expect);

  // A new key goes at the end of its section, before the blank line.
  ini.write_string("Bulk Power Factor", "Target PF", "0.95");
  expect.insert(expect.find("supply voltage=415\r\n") + 20, "Target PF=0.95\r\n");
  EXPECT_EQ(slurp(ini.path()), expect);

  // A new section goes at the end; the last line gets its line end first.
  ini.write_string("Default", "fan", "f.fan");
  EXPECT_EQ(slurp(ini.path()), expect + "\r\n[Default]\r\nfan=f.fan\r\n");
}

TEST(IniFile, KeysWithBlanksAndSlashes) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  ini.write_string("Bulk Power Factor", "Installation Cost/KVA", "12");
  EXPECT_EQ(ini.read_string("bulk power factor", "installation cost/kva", "0"), "12");
}

TEST(IniFile, LineBreakInAValueIsRefusedAndTheFileUnchanged) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  spit(ini.path(), "[Default]\nMotor=a.mot\n");
  EXPECT_THROW(ini.write_string("Default", "Motor", "b.mot\n[Evil]\nx=1"), RunError);
  EXPECT_THROW(ini.write_string("Default", "Mo\rtor", "b"), RunError);
  EXPECT_EQ(slurp(ini.path()), "[Default]\nMotor=a.mot\n");
}

TEST(IniFile, UnwritableFileReportsAndStaysIntact) {
  TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  const std::string before = "[Default]\nMotor=" + std::string(200, 'm') + "\n";
  spit(ini.path(), before);
  try {
    testing::FileSizeLimit limit(64);
    ini.write_string("Default", "Load", "l.lod");
    FAIL();
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to MORVID.INI");
  }
  EXPECT_EQ(slurp(ini.path()), before);

  IniFile in_a_file(dir.file("MORVID.INI/MORVID.INI"));  // folder is a file
  EXPECT_THROW(in_a_file.write_string("Default", "Motor", "x"), RunError);
}

TEST(IniFile, UnreadableFileReadsAsDefaults) {
  TempDir dir;
  IniFile ini(dir.file(""));  // a folder cannot be read as the file
  EXPECT_EQ(ini.read_string("Default", "Motor", "dflt"), "dflt");
}

}  // namespace
}  // namespace morvid

namespace morvid {
namespace {

TEST(IniFile, AFileThatCannotBeReadIsNotOverwritten) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.file("MORVID.INI"));
  testing::spit(dir.file("MORVID.INI/keep"), "x");
  IniFile ini(dir.file("MORVID.INI"));
  EXPECT_THROW(ini.write_string("Default", "Motor", "m"), RunError);
  EXPECT_EQ(testing::slurp(dir.file("MORVID.INI/keep")), "x");
}

}  // namespace
}  // namespace morvid

namespace morvid {
namespace {

TEST(IniFile, ACorruptFileReadsAsDefaultsAndKeepsItsBytesOnWrite) {
  testing::TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  const std::string garbage("\x00\xff[Bulk Power\x01\nInit PF\n=\n\x7f\x80]]\n", 30);
  testing::spit(ini.path(), garbage);
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Init PF", "0.5"), "0.5");
  ini.write_string("Bulk Power Factor", "Init PF", "0.75");
  EXPECT_EQ(testing::slurp(ini.path()), garbage + "[Bulk Power Factor]\nInit PF=0.75\n");
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Init PF", "0.5"), "0.75");
}

}  // namespace
}  // namespace morvid

namespace morvid {
namespace {

TEST(IniFile, AReadOnlyFileIsReportedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind root";
  testing::TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  testing::spit(ini.path(), "[Default]\nMotor=a.mot\n");
  std::filesystem::permissions(ini.path(), std::filesystem::perms::owner_read);
  std::filesystem::permissions(dir.file(""), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THROW(ini.write_string("Default", "Load", "l.lod"), RunError);
  std::filesystem::permissions(dir.file(""), std::filesystem::perms::owner_all);
  EXPECT_EQ(testing::slurp(ini.path()), "[Default]\nMotor=a.mot\n");
  EXPECT_EQ(ini.read_string("Default", "Motor", ""), "a.mot");
}

}  // namespace
}  // namespace morvid
