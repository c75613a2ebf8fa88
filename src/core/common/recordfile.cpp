#include "core/common/recordfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "core/common/errors.h"

namespace morvid {

int io_code_from_errno(int err) {
  switch (err) {
    case ENOENT:
      return InOutError::kFileNotFound;
    case EMFILE:
    case ENFILE:
      return InOutError::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return InOutError::kAccessDenied;
    case ENAMETOOLONG:
    case EINVAL:
      return InOutError::kInvalidFilename;
    case ENOSPC:
    case EDQUOT:
      return InOutError::kDiskFull;
    default:
      return err;
  }
}

namespace {

[[noreturn]] void fail_with(int err) { throw InOutError(io_code_from_errno(err), err); }
[[noreturn]] void fail_errno() { fail_with(errno); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd(const Fd&) = delete;
  Fd& operator=(Fd&&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() {
    const int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

mode_t current_umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

void check_name(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) {
    throw InOutError(InOutError::kInvalidFilename);
  }
}

// Opens a file for reading only when it is a regular file.  A FIFO would
// block the program until some other program writes to it, and a device may
// never end, so both are refused before they are opened, and once more after
// (the name may have been swapped in between); a folder is "File access
// denied" as it always was.
Fd open_regular(const std::string& path) {
  check_name(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) fail_errno();
  const auto refuse = [](const struct stat& s) {
    if (S_ISDIR(s.st_mode)) throw InOutError(InOutError::kAccessDenied, EISDIR);
    if (!S_ISREG(s.st_mode)) throw InOutError(InOutError::kNotRegularFile);
  };
  refuse(st);
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) fail_errno();
  if (::fstat(fd.get(), &st) != 0) fail_errno();
  refuse(st);
  return fd;
}

// Refuses a file past `max_size` before reading any of it (a sparse file of
// gigabytes costs nothing to stat), and again should it grow while read.
std::string read_open_file(Fd& fd, std::size_t max_size) {
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail_errno();
  if (static_cast<std::uintmax_t>(st.st_size) > max_size) throw InOutError(InOutError::kFileTooLarge, EFBIG);
  std::string data;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_errno();
    }
    if (n == 0) break;
    if (data.size() + static_cast<std::size_t>(n) > max_size) throw InOutError(InOutError::kFileTooLarge, EFBIG);
    data.append(chunk, static_cast<std::size_t>(n));
  }
  if (::close(fd.release()) != 0) fail_errno();
  return data;
}

// Where a save must write: a symbolic link is followed to the file it names,
// which may not exist yet, so that replacing it keeps the link.
std::filesystem::path save_target(const std::string& path) {
  std::filesystem::path p(path);
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0) fail_errno();
    link.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(link);
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  fail_with(ELOOP);
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

constexpr const char kTemporaryPrefix[] = ".morvid-save-";

// How long a save waits for another save of the same file or folder to
// finish.  A save takes milliseconds; a writer that holds its lock longer has
// been stopped or hangs on a dead disk, and waiting on would hang this
// program with it.
constexpr auto kLockWait = std::chrono::seconds(5);

enum class Locking { Taken, Busy, Unavailable };

// Takes an exclusive lock on the open file, waiting at most until
// `deadline`.  Unavailable where the file system has no locks.
Locking lock_until(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Locking::Taken;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Locking::Unavailable;
    if (std::chrono::steady_clock::now() >= deadline) return Locking::Busy;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

[[noreturn]] void fail_busy(const std::filesystem::path& target) {
  throw InOutError(InOutError::kNotLocked, target.string(),
                   "another program has been saving in its folder for " + std::to_string(kLockWait.count()) +
                       " seconds without finishing");
}

// Every save holds a lock on the folder, from before it reads the old file
// until its new file is in place, so two running programs (or two threads)
// never replace each other's save half-way.  It also locks the file being
// replaced, when there is one: a program that may write into the folder but
// not read it cannot lock the folder, and the file's lock is what it then
// shares with every other save of that file.  When neither can be had, the
// save is refused rather than made unguarded.  A file that does not exist
// yet has nothing to lock: it is created only if no other save created it
// meanwhile (see replace_target).
class SaveLock {
 public:
  explicit SaveLock(const std::filesystem::path& target) {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    Fd folder(::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
      const Locking l = lock_until(folder.get(), deadline);
      if (l == Locking::Busy) fail_busy(target);
      if (l == Locking::Taken) folder_.emplace(std::move(folder));
    }
    lock_file(target, deadline);
    if (existed_ && !folder_ && !file_)
      throw InOutError(InOutError::kNotLocked, target.string(),
                       "neither it nor its folder can be locked against another program saving it at the same "
                       "moment");
  }
  // True when the folder is locked: no other save into it is under way.
  bool folder_locked() const { return folder_.has_value(); }
  // False when there was no file to replace when the lock was taken.
  bool existed() const { return existed_; }

 private:
  // The lock is on the file the name held when it was taken; a save that
  // replaced it meanwhile makes it stale, so it is taken again on the new
  // file.
  void lock_file(const std::filesystem::path& target, std::chrono::steady_clock::time_point deadline) {
    for (int tries = 0; tries < 100; ++tries) {
      struct stat st {};
      existed_ = ::stat(target.c_str(), &st) == 0 || errno != ENOENT;
      // A device may act when merely opened; only a data file is locked.
      if (!existed_ || !S_ISREG(st.st_mode)) return;
      Fd fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
      if (fd.get() < 0) return;
      const Locking l = lock_until(fd.get(), deadline);
      if (l == Locking::Busy) fail_busy(target);
      if (l == Locking::Unavailable) return;
      struct stat locked {};
      if (::fstat(fd.get(), &locked) != 0) return;
      if (::stat(target.c_str(), &st) == 0 && st.st_dev == locked.st_dev && st.st_ino == locked.st_ino) {
        file_.emplace(std::move(fd));
        return;
      }
    }
    fail_busy(target);
  }

  std::optional<Fd> folder_;
  std::optional<Fd> file_;
  bool existed_ = true;
};

// Removes a temporary file of an earlier save that was killed half-way:
// nothing else ever will.  A live save holds a lock on its temporary file
// until it is in place, and a dead one's lock went with it, so a file of the
// program's own name pattern that can be locked belongs to no one.  Nothing
// else is touched: not a link, not a folder, not a name of any other form.
void remove_if_abandoned(const std::filesystem::path& file) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY));
  if (fd.get() < 0) return;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
  struct stat now {};
  // Still the same file under the name: only then is it the one locked.
  if (::lstat(file.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) ::unlink(file.c_str());
}

bool is_temporary_name(const std::string& name) {
  constexpr std::size_t prefix = sizeof kTemporaryPrefix - 1;
  if (name.size() != prefix + 6 || name.compare(0, prefix, kTemporaryPrefix) != 0) return false;
  for (std::size_t i = prefix; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

void remove_stray_temporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (is_temporary_name(entry.path().filename().string())) remove_if_abandoned(entry.path());
}

// Makes the rename itself durable, so the new name survives a power cut.
void sync_folder(const std::filesystem::path& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that may be written but not read, or a file system that cannot
  // flush a folder: the rename is then as durable as the system makes it.
  if (dir.get() < 0) return;
  if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS) fail_errno();
}

// Set when a save must not replace a file another save created meanwhile.
struct CreatedMeanwhile {};

// The save proper, under `lock`.
void replace_target(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, const SaveLock& lock) {
  const std::filesystem::path folder = folder_of(target);
  // Keep the permissions, owner and group of the file being replaced where
  // there is one, as an editor does: a file saved by root for a user stays
  // the user's.
  mode_t mode = 0666 & ~current_umask();
  std::optional<std::pair<uid_t, gid_t>> owner;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw InOutError(InOutError::kAccessDenied, EISDIR);
    // A FIFO or a device is not a data file: renaming over it would
    // destroy it (as root, even /dev/null) and what was meant for it would
    // land in a plain file instead.
    if (!S_ISREG(st.st_mode)) throw InOutError(InOutError::kNotRegularFile);
    if (::access(target.c_str(), W_OK) != 0) fail_errno();
    mode = st.st_mode & 07777;
    owner.emplace(st.st_uid, st.st_gid);
  }
  if (lock.folder_locked()) remove_stray_temporaries(folder);
  // The temporary name does not grow with the file's name, so any name that
  // can be read can also be saved.
  std::string tmp = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.get() < 0) fail_errno();
  auto abandon = [&](int err) {
    ::unlink(tmp.c_str());
    fail_with(err);
  };
  // Held until the file is in place, so that no other save takes this one
  // for the leftover of a killed save.
  Fd in_use(::dup(fd.get()));
  if (in_use.get() < 0 || ::flock(in_use.get(), LOCK_EX | LOCK_NB) != 0) abandon(errno);
  // Either may be refused to a user who is not root; the file is then the
  // user's, as any new file of theirs.
  if (owner && ::fchown(fd.get(), owner->first, owner->second) != 0) {
    // Not root: the group at least, where the user belongs to it.
    [[maybe_unused]] const int kept_group = ::fchown(fd.get(), static_cast<uid_t>(-1), owner->second);
  }
  if (::fchmod(fd.get(), mode) != 0) abandon(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) abandon(errno);
  if (::close(fd.release()) != 0) abandon(errno);
  if (!lock.existed()) {
    // A new file: a link, unlike a rename, fails where a save that could not
    // lock the folder has created the file meanwhile.  A file system without
    // links (FAT) has folder locks, so a rename is safe there.
    if (::link(tmp.c_str(), target.c_str()) == 0) {
      ::unlink(tmp.c_str());
    } else if (errno == EEXIST) {
      ::unlink(tmp.c_str());
      throw CreatedMeanwhile{};
    } else if (!lock.folder_locked() || ::rename(tmp.c_str(), target.c_str()) != 0) {
      abandon(errno);
    }
  } else if (::rename(tmp.c_str(), target.c_str()) != 0) {
    abandon(errno);
  }
  sync_folder(folder);
}

// Runs one save, again when another save created the file while this one
// could not lock it.
template <class Save>
void save_in_turn(const std::filesystem::path& target, Save save) {
  for (int tries = 0;; ++tries) {
    try {
      const SaveLock lock(target);
      save(lock);
      return;
    } catch (const CreatedMeanwhile&) {
      if (tries >= 100) fail_busy(target);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> read_record(const std::string& path, std::size_t size) {
  Fd fd = open_regular(path);
  std::vector<std::uint8_t> buf(size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd.get(), buf.data() + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_errno();
    }
    if (n == 0) throw InOutError(InOutError::kReadBeyondEnd);
    got += static_cast<std::size_t>(n);
  }
  if (::close(fd.release()) != 0) fail_errno();
  return buf;
}

std::string read_whole_file(const std::string& path, std::size_t max_size) {
  Fd fd = open_regular(path);
  return read_open_file(fd, max_size);
}

void write_record(const std::string& path, std::span<const std::uint8_t> bytes) {
  check_name(path);
  const std::filesystem::path target = save_target(path);
  save_in_turn(target, [&](const SaveLock& lock) { replace_target(target, bytes, lock); });
}

void update_file(const std::string& path, const FileUpdate& update, std::size_t max_size) {
  check_name(path);
  const std::filesystem::path target = save_target(path);
  save_in_turn(target, [&](const SaveLock& lock) {
    std::optional<std::string> old;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
      old = read_whole_file(target.string(), max_size);
    } else if (errno != ENOENT) {
      fail_errno();
    }
    const std::optional<std::string> data = update(old);
    // Nothing to change: the file, its time and its blocks stay as they are,
    // and a full disk cannot fail a save that writes nothing.
    if (!data || data == old) return;
    const auto* p = reinterpret_cast<const std::uint8_t*>(data->data());
    replace_target(target, std::span<const std::uint8_t>(p, data->size()), lock);
  });
}

}  // namespace morvid
