// Saves of one file by several programs take turns: through the folder's
// lock, through the file's own where the folder cannot be locked, and never
// unguarded; and a writer that stops while holding its turn stops the others
// only for a bounded time.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/common/errors.h"
#include "core/common/inifile.h"
#include "core/common/recordfile.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

constexpr uid_t kNobody = 65534;

// Runs `writers` processes, each writing its own key `rounds` times with
// rising values; true when every one finished without a failed save.
bool run_writers(const std::string& path, int writers, int rounds, bool as_nobody) {
  std::vector<pid_t> children;
  for (int w = 0; w < writers; ++w) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      if (as_nobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
      int status = 0;
      try {
        for (int i = 1; i <= rounds; ++i)
          IniFile(path).write_string("Default", "Writer " + std::to_string(w), std::to_string(i));
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
    children.push_back(child);
  }
  bool all_saved = true;
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    all_saved = all_saved && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return all_saved;
}

// A folder that may be written and searched but not listed cannot be locked:
// the writers take turns on the file itself, and create it only once.
TEST(SaveLocking, WritersWhoCannotReadTheFolderLoseNoUpdate) {
  testing::TempDir dir;
  const std::filesystem::path folder = dir.file("drop");
  std::filesystem::create_directory(folder);
  const bool root = ::geteuid() == 0;
  if (root) {
    // Root reads any folder: the writers become an ordinary user.
    std::filesystem::permissions(dir.file(""), std::filesystem::perms(0755));
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
  }
  std::filesystem::permissions(folder, std::filesystem::perms(0333));
  const std::string path = (folder / "MORVID.INI").string();
  constexpr int kWriters = 3;
  constexpr int kRounds = 60;
  ASSERT_TRUE(run_writers(path, kWriters, kRounds, root)) << "a save failed";
  std::filesystem::permissions(folder, std::filesystem::perms(0755));
  const IniFile ini(path);
  for (int w = 0; w < kWriters; ++w)
    EXPECT_EQ(ini.read_string("Default", "Writer " + std::to_string(w), "lost"), std::to_string(kRounds)) << w;
  for (const auto& e : std::filesystem::directory_iterator(folder)) EXPECT_EQ(e.path().filename(), "MORVID.INI");
}

// A writer stopped while it holds the folder (here: this test holding the
// lock) makes a save fail after a while, naming the file and leaving it.
TEST(SaveLocking, AStoppedWriterDelaysASaveOnlySoLong) {
  testing::TempDir dir;
  const std::string path = dir.file("pump.mot");
  testing::spit(path, "old");
  const int folder = ::open(dir.file("").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  const std::uint8_t bytes[] = {'n', 'e', 'w'};
  try {
    write_record(path, bytes);
    ADD_FAILURE() << "saved while another program held the folder";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), InOutError::kNotLocked);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_EQ(testing::slurp(path), "old");

  // The settings file says it the same way, under its own name.
  const IniFile ini(dir.file("MORVID.INI"));
  try {
    ini.write_string("Default", "Motor", "m.mot");
    ADD_FAILURE() << "saved while another program held the folder";
  } catch (const RunError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to write to MORVID.INI: another program has been saving in its folder for 5 seconds "
              "without finishing");
  }
  ::close(folder);
  EXPECT_NO_THROW(write_record(path, bytes));
  EXPECT_EQ(testing::slurp(path), "new");
}

}  // namespace
}  // namespace morvid
