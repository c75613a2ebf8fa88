#include "core/common/recordfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>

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
  EXPECT_EQ(io_message([&] { read_record(dir.file("short/x"), 4); }),
            "I/O error " + std::to_string(ENOTDIR) + ": Not a directory");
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

// A save killed half-way leaves its temporary file behind: the next save
// removes it, and nothing else.  Files of any other name stay, however much
// they look like a temporary file (names earlier versions used included),
// and so do a live save's temporary file and a link of the program's name.
TEST(RecordFile, ASaveRemovesOnlyTemporariesOfEarlierKilledSaves) {
  TempDir dir;
  const std::string target = dir.file("x.mot");
  const char* strays[] = {".morvid-save-Ab3dE9", ".morvid-save-000000"};
  const char* kept[] = {"x.mot.tmp358078", "x.mot.tmp7",         "x.mot.tmpAb3dE9",      "x.mot.tmpl",
                        "x.mot.tmpABC",    "x.mot.tmp-notes",    "x.mot.tmp1234567",     "y.mot.tmp358078",
                        "report.txt",      ".morvid-save-notes", ".morvid-save-Ab3dE9x", ".morvid-save-Ab3d_9"};
  for (const char* name : strays) testing::spit(dir.file(name), "half");
  for (const char* name : kept) testing::spit(dir.file(name), "keep");
  // A save under way in another program holds its temporary file locked.
  testing::spit(dir.file(".morvid-save-LiveAB"), "live");
  const int live = ::open(dir.file(".morvid-save-LiveAB").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  testing::spit(dir.file("notes"), "mine");
  ASSERT_EQ(::symlink("notes", dir.file(".morvid-save-Link01").c_str()), 0);

  const std::uint8_t bytes[] = {1, 2, 3};
  write_record(target, bytes);
  for (const char* name : strays) EXPECT_NE(::access(dir.file(name).c_str(), F_OK), 0) << name;
  for (const char* name : kept) EXPECT_EQ(testing::slurp(dir.file(name)), "keep") << name;
  EXPECT_EQ(testing::slurp(dir.file(".morvid-save-LiveAB")), "live");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file(".morvid-save-Link01")));
  EXPECT_EQ(testing::slurp(dir.file("notes")), "mine");
  EXPECT_EQ(read_record(target, 3), (std::vector<std::uint8_t>{1, 2, 3}));
  ::close(live);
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

// Saving onto a FIFO, or through a link to one, neither writes to it nor
// replaces it with a plain file.
TEST(RecordFile, ASaveOntoAFifoIsRefusedAndKeepsIt) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.mot").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("pipe.mot", dir.file("link.mot").c_str()), 0);
  const std::uint8_t bytes[] = {1, 2, 3};
  for (const char* name : {"pipe.mot", "link.mot"}) {
    EXPECT_EQ(io_message([&] { write_record(dir.file(name), bytes); }), "Not a data file: a device, FIFO or socket")
        << name;
  }
  struct stat st {};
  ASSERT_EQ(::lstat(dir.file("pipe.mot").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::lstat(dir.file("link.mot").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 2);
}

// A FIFO would block the reader until some other program writes to it, and a
// device may never end: anything but a regular file is refused at once.
TEST(RecordFile, OnlyRegularFilesAreReadAndNothingBlocks) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.mot").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"fifo", dir.file("pipe.mot"), "Not a data file: a device, FIFO or socket"},
      {"endless device", "/dev/zero", "Not a data file: a device, FIFO or socket"},
      {"empty device", "/dev/null", "Not a data file: a device, FIFO or socket"},
      {"folder", dir.file(""), "File access denied"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(io_message([&] { read_record(c.path, 4); }), c.message) << c.name;
    EXPECT_EQ(io_message([&] { read_whole_file(c.path); }), c.message) << c.name;
  }
}

// Saving through a symbolic link replaces the file it points to and keeps the
// link, whether the link is relative, absolute, chained or not yet pointing
// at a file.
TEST(RecordFile, ASaveThroughALinkReplacesItsTarget) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("real"));
  testing::spit(dir.file("real/y.mot"), "old");
  std::filesystem::create_symlink("real/y.mot", dir.file("relative.mot"));
  std::filesystem::create_symlink(dir.file("real/y.mot"), dir.file("real/absolute.mot"));
  std::filesystem::create_symlink("relative.mot", dir.file("chained.mot"));
  std::filesystem::create_symlink("real/new.mot", dir.file("dangling.mot"));
  struct Case {
    const char* link;
    const char* target;
  };
  const Case cases[] = {{"relative.mot", "real/y.mot"},
                        {"real/absolute.mot", "real/y.mot"},
                        {"chained.mot", "real/y.mot"},
                        {"dangling.mot", "real/new.mot"}};
  std::uint8_t round = 0;
  for (const Case& c : cases) {
    const std::uint8_t bytes[] = {'n', 'e', 'w', ++round};
    write_record(dir.file(c.link), bytes);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file(c.link))) << c.link;
    EXPECT_EQ(testing::slurp(dir.file(c.target)), std::string("new") + static_cast<char>(round)) << c.link;
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.file("real")))
    EXPECT_EQ(e.path().filename().string().find(".morvid-save"), std::string::npos) << e.path();
}

// The temporary name does not grow with the file's name: the longest name
// the system allows can be saved as well as read.
TEST(RecordFile, TheLongestNameCanBeSaved) {
  TempDir dir;
  const long max = ::pathconf(dir.file("").c_str(), _PC_NAME_MAX);
  ASSERT_GT(max, 20);
  for (long length : {max - 10, max}) {
    const std::string path = dir.file(std::string(static_cast<std::size_t>(length - 4), 'm') + ".mot");
    const std::uint8_t bytes[] = {7, 8};
    ASSERT_NO_THROW(write_record(path, bytes)) << length;
    EXPECT_EQ(read_record(path, 2), (std::vector<std::uint8_t>{7, 8})) << length;
  }
}

// A read-modify-write sees the current content, and one that fails leaves
// the file as it was.
TEST(RecordFile, AnUpdateSeesTheOldContentAndAFailureKeepsIt) {
  TempDir dir;
  const std::string path = dir.file("MORVID.INI");
  update_file(path, [](const std::optional<std::string>& old) {
    EXPECT_FALSE(old.has_value());
    return std::string("a");
  });
  update_file(path, [](const std::optional<std::string>& old) { return old.value_or("?") + "b"; });
  EXPECT_EQ(testing::slurp(path), "ab");
  EXPECT_THROW(update_file(path, [](const std::optional<std::string>&) -> std::string { throw RunError("no"); }),
               RunError);
  EXPECT_EQ(testing::slurp(path), "ab");

  ASSERT_EQ(::mkfifo(dir.file("fifo.ini").c_str(), 0600), 0);
  EXPECT_EQ(io_message([&] { update_file(dir.file("fifo.ini"), [](const auto&) { return std::string("x"); }); }),
            "Not a data file: a device, FIFO or socket");
  struct stat st {};
  ASSERT_EQ(::lstat(dir.file("fifo.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A loop of links says what it is, reading and saving alike.
TEST(RecordFile, ALoopOfLinksIsNamed) {
  TempDir dir;
  ASSERT_EQ(::symlink("b.mot", dir.file("a.mot").c_str()), 0);
  ASSERT_EQ(::symlink("a.mot", dir.file("b.mot").c_str()), 0);
  const std::string expected = "I/O error " + std::to_string(ELOOP) + ": Too many levels of symbolic links";
  EXPECT_EQ(io_message([&] { read_record(dir.file("a.mot"), 4); }), expected);
  const std::uint8_t bytes[] = {1};
  EXPECT_EQ(io_message([&] { write_record(dir.file("a.mot"), bytes); }), expected);
}

// A reader with a limit refuses a larger file without reading it: a sparse
// file of gigabytes is refused at once and keeps its holes.
TEST(RecordFile, AFilePastTheLimitIsRefusedUnread) {
  TempDir dir;
  const std::string path = dir.file("huge");
  testing::spit(path, "");
  ASSERT_EQ(::truncate(path.c_str(), off_t{2} << 30), 0);
  EXPECT_EQ(io_message([&] { read_whole_file(path, 1 << 20); }), "File too large");
  EXPECT_EQ(io_message([&] {
              update_file(
                  path, [](const auto&) { return std::string("x"); }, 1 << 20);
            }),
            "File too large");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, off_t{2} << 30);
  EXPECT_LT(st.st_blocks, 1024) << "the holes were filled";
  testing::spit(path, std::string(1 << 20, 'a'));
  EXPECT_EQ(read_whole_file(path, 1 << 20).size(), std::size_t{1} << 20);
}

// An update that changes nothing writes nothing: the file stays the same file
// and no write can fail it.
TEST(RecordFile, AnUpdateThatChangesNothingWritesNothing) {
  TempDir dir;
  const std::string path = dir.file("MORVID.INI");
  testing::spit(path, "same");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  {
    const testing::FileSizeLimit no_writes(0);
    EXPECT_NO_THROW(update_file(path, [](const std::optional<std::string>& old) { return old; }));
    EXPECT_NO_THROW(update_file(path, [](const std::optional<std::string>&) { return std::nullopt; }));
  }
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(testing::slurp(path), "same");
}

// Root saving a user's file leaves it the user's.
TEST(RecordFile, ASaveKeepsTheFilesOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  const std::string path = dir.file("theirs.mot");
  testing::spit(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const std::uint8_t bytes[] = {'n', 'e', 'w'};
  write_record(path, bytes);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testing::slurp(path), "new");
}

}  // namespace
}  // namespace morvid
