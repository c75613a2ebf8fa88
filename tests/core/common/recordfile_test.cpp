#include "core/common/recordfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "core/common/errors.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::TempDir;

std::string io_message(const std::function<void()>& f) {
  try {
    f();
  } catch (const InOutError& e) {
    return e.what();
  }
  return "no error";
}

TEST(RecordFile, ReadsTheFirstBytesOfALongerFile) {
  TempDir dir;
  testing::spit(dir.file("a.mot"), "abcdefgh");
  const auto r = read_record(dir.file("a.mot"), 5);
  EXPECT_EQ(std::string(r.begin(), r.end()), "abcde");
}

TEST(RecordFile, InputOutputMessages) {
  TempDir dir;
  testing::spit(dir.file("short"), "abc");
  EXPECT_EQ(io_message([&] { read_record(dir.file("short"), 4); }), "Read beyond end of file");
  EXPECT_EQ(io_message([&] { read_record(dir.file("missing"), 4); }), "File not found");
  EXPECT_EQ(io_message([&] { read_record("", 4); }), "Invalid filename");
  EXPECT_EQ(io_message([&] { read_record(dir.file(std::string(300, 'x')), 4); }), "Invalid filename");
  EXPECT_EQ(io_message([&] { read_record(dir.file(""), 4); }), "File access denied");  // a folder
  EXPECT_EQ(io_message([&] { read_record(dir.file("short/x"), 4); }), "I/O error " + std::to_string(ENOTDIR));
}

TEST(RecordFile, MessagesForEveryCode) {
  EXPECT_EQ(InOutError(2).what(), std::string("File not found"));
  EXPECT_EQ(InOutError(4).what(), std::string("Too many open files"));
  EXPECT_EQ(InOutError(5).what(), std::string("File access denied"));
  EXPECT_EQ(InOutError(100).what(), std::string("Read beyond end of file"));
  EXPECT_EQ(InOutError(101).what(), std::string("Disk full"));
  EXPECT_EQ(InOutError(123).what(), std::string("Invalid filename"));
  EXPECT_EQ(InOutError(77).what(), std::string("I/O error 77"));
  EXPECT_EQ(io_code_from_errno(ENOSPC), 101);
  EXPECT_EQ(io_code_from_errno(EMFILE), 4);
}

TEST(RecordFile, WriteReplacesTheWholeFile) {
  TempDir dir;
  const std::string p = dir.file("m.mot");
  testing::spit(p, "a much longer old content");
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  write_record(p, bytes);
  EXPECT_EQ(testing::slurp(p), std::string("\x01\x02\x03"));
  EXPECT_EQ(std::filesystem::directory_iterator(dir.file(""))->path().filename(), "m.mot");
}

TEST(RecordFile, FailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string p = dir.file("m.mot");
  testing::spit(p, "old");
  const std::vector<std::uint8_t> bytes(4096, 7);
  {
    testing::FileSizeLimit limit(100);
    EXPECT_THROW(write_record(p, bytes), InOutError);
  }
  EXPECT_EQ(testing::slurp(p), "old");
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.file(""))) ++files;
  EXPECT_EQ(files, 1) << "the temporary file was left behind";
}

TEST(RecordFile, WriteIntoAMissingFolderFails) {
  TempDir dir;
  const std::vector<std::uint8_t> bytes{1};
  EXPECT_EQ(io_message([&] { write_record(dir.file("nope/m.mot"), bytes); }), "File not found");
}

// A save killed half-way leaves its temporary file behind.  The next save
// must neither collide with it nor leave it there for ever; files that only
// look alike stay.
TEST(RecordFile, ASaveRemovesTemporariesOfEarlierKilledSaves) {
  TempDir dir;
  const std::string target = dir.file("x.mot");
  const char* strays[] = {"x.mot.tmp358078", "x.mot.tmp7", "x.mot.tmpAb3dE9"};
  const char* kept[] = {"x.mot.tmp-notes", "x.mot.tmp1234567", "y.mot.tmp358078", "x.mot"};
  for (const char* name : strays) testing::spit(dir.file(name), "half");
  for (const char* name : kept) testing::spit(dir.file(name), "keep");
  const std::uint8_t bytes[] = {1, 2, 3};
  write_record(target, bytes);
  for (const char* name : strays) EXPECT_NE(::access(dir.file(name).c_str(), F_OK), 0) << name;
  for (const char* name : kept) EXPECT_EQ(::access(dir.file(name).c_str(), F_OK), 0) << name;
  const auto back = read_record(target, 3);
  EXPECT_EQ(back, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(RecordFile, ANewFileGetsTheUsualPermissions) {
  TempDir dir;
  const mode_t old_mask = ::umask(022);
  const std::uint8_t bytes[] = {1};
  write_record(dir.file("new.lod"), bytes);
  ::umask(old_mask);
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("new.lod").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace morvid
