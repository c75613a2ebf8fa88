#include "core/common/inifile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    EXPECT_STREQ(e.what(), "Unable to write to MORVID.INI: File too large");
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

namespace morvid {
namespace {

// Editors on other systems start the file with a byte-order mark: the first
// section is still found, and a write keeps the mark and adds no second
// section.
TEST(IniFile, AByteOrderMarkIsReadPastAndKept) {
  testing::TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  const std::string mark = "\xEF\xBB\xBF";
  testing::spit(ini.path(), mark + "[Bulk Power Factor]\r\nSupply Voltage=690\r\n");
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Supply Voltage", "400"), "690");
  ini.write_string("Bulk Power Factor", "Supply Voltage", "415");
  ini.write_string("Default", "Motor", "m.mot");
  EXPECT_EQ(testing::slurp(ini.path()),
            mark + "[Bulk Power Factor]\r\nSupply Voltage=415\r\n[Default]\r\nMotor=m.mot\r\n");
}

// A file cut off after the carriage return of its last line: the return
// ends the line, so the value reads the same before and after a write puts
// more lines after it, and a one-line file does not give new lines a lone
// return.
TEST(IniFile, ALastLineCutAfterItsReturnKeepsItsValue) {
  struct Case {
    const char* file;
    const char* section;
    const char* after;
  };
  const Case cases[] = {
      {"[Zed]\r\nkey= \r", "Default", "[Zed]\r\nkey= \r\n[Default]\r\nMotor=m.mot\r\n"},
      {"[Default]\r\nkey=v\r", "Default", "[Default]\r\nkey=v\r\nMotor=m.mot\r\n"},
      {"[Zed]\r", "Default", "[Zed]\r\n[Default]\nMotor=m.mot\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::TempDir dir;
    IniFile ini(dir.file("MORVID.INI"));
    testing::spit(ini.path(), c.file);
    const std::string before = ini.read_string("Zed", "key", "absent");
    const std::string before_default = ini.read_string("Default", "key", "absent");
    EXPECT_EQ(before.find('\r'), std::string::npos);
    EXPECT_EQ(before_default.find('\r'), std::string::npos);
    ini.write_string(c.section, "Motor", "m.mot");
    EXPECT_EQ(testing::slurp(ini.path()), c.after);
    EXPECT_EQ(ini.read_string("Zed", "key", "absent"), before);
    EXPECT_EQ(ini.read_string("Default", "key", "absent"), before_default);
    EXPECT_EQ(ini.read_string("Default", "Motor", ""), "m.mot");
  }
}

TEST(IniFile, SeveralKeysGoInOneReplacement) {
  testing::TempDir dir;
  IniFile ini(dir.file("MORVID.INI"));
  testing::spit(ini.path(), "[S]\nb=old\n");
  ini.write_strings("S", {{.key = "a", .value = "1"}, {.key = "b", .value = "2"}, {.key = "c", .value = "3"}});
  EXPECT_EQ(testing::slurp(ini.path()), "[S]\nb=2\na=1\nc=3\n");
  // One bad entry refuses them all.
  EXPECT_THROW(ini.write_strings("S", {{.key = "a", .value = "9"}, {.key = "b", .value = "x\ny"}}), RunError);
  EXPECT_EQ(testing::slurp(ini.path()), "[S]\nb=2\na=1\nc=3\n");
}

// A settings file that is there but cannot be read says why, once asked, and
// is never replaced; a missing one is no problem.
TEST(IniFile, AFileThatCannotBeReadSaysWhyAndIsKept) {
  testing::TempDir dir;
  EXPECT_FALSE(IniFile(dir.file("MORVID.INI")).read_problem());
  ASSERT_EQ(::mkfifo(dir.file("MORVID.INI").c_str(), 0600), 0);
  IniFile ini(dir.file("MORVID.INI"));
  const auto problem = ini.read_problem();
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem,
            "MORVID.INI cannot be read (Not a data file: a device, FIFO or socket); the settings it holds are not "
            "used, and it is left as it is");
  EXPECT_EQ(ini.read_string("Default", "Motor", "none"), "none");
  try {
    ini.write_string("Default", "Motor", "m.mot");
    ADD_FAILURE() << "written";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to MORVID.INI: Not a data file: a device, FIFO or socket");
  }
  EXPECT_TRUE(std::filesystem::is_fifo(ini.path()));

  if (::geteuid() == 0) return;  // permission bits do not bind root
  IniFile locked(dir.file("LOCKED.INI"));
  testing::spit(locked.path(), "[Default]\nMotor=a.mot\n");
  std::filesystem::permissions(locked.path(), std::filesystem::perms::none);
  EXPECT_NE(locked.read_problem().value_or("").find("(Permission denied)"), std::string::npos);
  EXPECT_THROW(locked.write_string("Default", "Load", "l.lod"), RunError);
  std::filesystem::permissions(locked.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(testing::slurp(locked.path()), "[Default]\nMotor=a.mot\n");
}

// Two running programs writing keys of their own at the same moment: every
// key of both is there at the end.
TEST(IniFile, TwoWritersLoseNoUpdate) {
  testing::TempDir dir;
  const std::string path = dir.file("MORVID.INI");
  constexpr int kKeys = 40;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      int status = 0;
      try {
        for (int k = 0; k < kKeys; ++k)
          IniFile(path).write_string("Writer " + std::to_string(w), "key" + std::to_string(k), std::to_string(k));
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  IniFile ini(path);
  for (int w = 0; w < 2; ++w)
    for (int k = 0; k < kKeys; ++k)
      EXPECT_EQ(ini.read_string("Writer " + std::to_string(w), "key" + std::to_string(k), "lost"), std::to_string(k))
          << w << "/" << k;
  for (const auto& e : std::filesystem::directory_iterator(dir.file(""))) EXPECT_EQ(e.path().filename(), "MORVID.INI");
}

}  // namespace
}  // namespace morvid

namespace morvid {
namespace {

// Lines ending in a CR alone, as old Macintosh editors wrote them, read as
// lines: the remembered files and the bulk values are found, and a write
// changes the key in place with the file's own line ends.
TEST(IniFile, LinesEndingInACarriageReturnAloneAreLines) {
  testing::TempDir dir;
  const IniFile ini(dir.file("MORVID.INI"));
  testing::spit(ini.path(), "[Default]\rMotor=/m/pump.mot\r[Bulk Power Factor]\rInit PF=0.70\rTarget PF=0.90\r");
  EXPECT_EQ(ini.read_string("Default", "Motor", ""), "/m/pump.mot");
  EXPECT_EQ(ini.read_string("Bulk Power Factor", "Target PF", ""), "0.90");
  ini.write_strings("Bulk Power Factor",
                    {{.key = "Init PF", .value = "0.80"}, {.key = "Supply Voltage", .value = "415"}});
  EXPECT_EQ(testing::slurp(ini.path()),
            "[Default]\rMotor=/m/pump.mot\r[Bulk Power Factor]\rInit PF=0.80\rTarget PF=0.90\rSupply Voltage=415\r");
  // A line put before an empty line that ends in LF does not swallow it.
  testing::spit(ini.path(), "[Default]\rLoad=a.lod\n\n[Other]\r");
  ini.write_string("Default", "fan", "b.fan");
  EXPECT_EQ(testing::slurp(ini.path()), "[Default]\rLoad=a.lod\nfan=b.fan\r\n\n[Other]\r");
  // Mixed ends stay each as they were.
  testing::spit(ini.path(), "[Default]\r\nLoad=a.lod\rfan=b.fan\n");
  ini.write_string("Default", "heatsink", "c.hs");
  EXPECT_EQ(testing::slurp(ini.path()), "[Default]\r\nLoad=a.lod\rfan=b.fan\nheatsink=c.hs\r\n");
}

// A file far larger than any settings file is refused unread, says so naming
// itself, and is left as it is, holes included, by reads and writes alike.
TEST(IniFile, AHugeFileIsRefusedUnreadAndLeftAsItIs) {
  testing::TempDir dir;
  const IniFile ini(dir.file("MORVID.INI"));
  testing::spit(ini.path(), "[Default]\nMotor=a.mot\n");
  ASSERT_EQ(::truncate(ini.path().c_str(), off_t{2} << 30), 0);
  EXPECT_EQ(ini.read_problem().value_or(""),
            "MORVID.INI cannot be read (it is larger than 1 MB, far more than settings take); the settings it holds "
            "are not used, and it is left as it is");
  EXPECT_EQ(ini.read_string("Default", "Motor", "none"), "none");
  try {
    ini.write_string("Default", "Motor", "b.mot");
    ADD_FAILURE() << "a write replaced the huge file";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to MORVID.INI: it is larger than 1 MB, far more than settings take");
  }
  struct stat st {};
  ASSERT_EQ(::stat(ini.path().c_str(), &st), 0);
  EXPECT_EQ(st.st_size, off_t{2} << 30);
  EXPECT_LT(st.st_blocks, 1024) << "the holes were filled";
}

// The reads of one opening share one reading of the file: what another
// program writes meanwhile shows at the next opening, not half-way.
TEST(IniFile, TheReadsOfOneOpeningReadTheFileOnce) {
  testing::TempDir dir;
  const std::string path = dir.file("MORVID.INI");
  testing::spit(path, "[Default]\nMotor=a.mot\nLoad=a.lod\n");
  const IniFile opening(path);
  EXPECT_EQ(opening.read_string("Default", "Motor", ""), "a.mot");
  testing::spit(path, "[Default]\nMotor=b.mot\nLoad=b.lod\n");
  EXPECT_EQ(opening.read_string("Default", "Load", ""), "a.lod");
  EXPECT_EQ(IniFile(path).read_string("Default", "Load", ""), "b.lod");
  // Its own write is seen by its next read.
  opening.write_string("Default", "fan", "c.fan");
  EXPECT_EQ(opening.read_string("Default", "Load", ""), "b.lod");
  EXPECT_EQ(opening.read_string("Default", "fan", ""), "c.fan");
}

// Writing values the file already holds leaves it untouched, so closing a
// window that changed nothing cannot fail on a full disk.
TEST(IniFile, WritingWhatIsThereWritesNothing) {
  testing::TempDir dir;
  const IniFile ini(dir.file("MORVID.INI"));
  testing::spit(ini.path(), "[Default]\nMotor=/m/a.mot\n");
  struct stat before {};
  ASSERT_EQ(::stat(ini.path().c_str(), &before), 0);
  {
    const testing::FileSizeLimit full_disk(0);
    EXPECT_NO_THROW(ini.write_string("Default", "Motor", "/m/a.mot"));
  }
  struct stat after {};
  ASSERT_EQ(::stat(ini.path().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
}  // namespace morvid
