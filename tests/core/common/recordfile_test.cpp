#include "core/common/recordfile.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace morvid
