#include "core/common/recordfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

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

std::string read_open_file(Fd& fd) {
  std::string data;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_errno();
    }
    if (n == 0) break;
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

// Every save into a folder holds this lock on the folder from before it reads
// the old file until its new file is in place, so two running programs (or
// two threads) never replace each other's save half-way, and a temporary file
// seen by the lock's holder belongs to no live save.  Where the file system
// has no such locks the save goes ahead without one, but then leaves other
// temporary files alone.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_.get() < 0) return;
    int r;
    do r = ::flock(fd_.get(), LOCK_EX);
    while (r != 0 && errno == EINTR);
    held_ = r == 0;
  }
  bool held() const { return held_; }

 private:
  Fd fd_;
  bool held_ = false;
};

constexpr const char kTemporaryPrefix[] = ".morvid-save-";

bool is_temporary_name(const std::string& name, const std::string& prefix, std::size_t min_tail, std::size_t max_tail) {
  if (name.size() < prefix.size() + min_tail || name.size() > prefix.size() + max_tail ||
      name.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Temporary files left by saves that were killed half-way: nothing else will
// ever remove them.  Only called under the folder lock, when no live save
// owns one.  Earlier versions named them after the file, ".tmp" and up to six
// letters or digits.
void remove_stray_temporaries(const std::filesystem::path& target) {
  std::error_code ec;
  const std::string legacy_prefix = target.filename().string() + ".tmp";
  for (const auto& entry : std::filesystem::directory_iterator(folder_of(target), ec)) {
    const std::string name = entry.path().filename().string();
    if (is_temporary_name(name, kTemporaryPrefix, 6, 6) || is_temporary_name(name, legacy_prefix, 1, 6))
      std::filesystem::remove(entry.path(), ec);
  }
}

// Makes the rename itself durable, so the new name survives a power cut.
void sync_folder(const std::filesystem::path& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that may be written but not read, or a file system that cannot
  // flush a folder: the rename is then as durable as the system makes it.
  if (dir.get() < 0) return;
  if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS) fail_errno();
}

// The save proper; the caller holds the folder lock where it could get one.
void replace_target(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, bool locked) {
  const std::filesystem::path folder = folder_of(target);
  // Keep the permissions of the file being replaced where there is one.
  mode_t mode = 0666 & ~current_umask();
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw InOutError(InOutError::kAccessDenied, EISDIR);
    // A FIFO or a device is not a data file: renaming over it would
    // destroy it (as root, even /dev/null) and what was meant for it would
    // land in a plain file instead.
    if (!S_ISREG(st.st_mode)) throw InOutError(InOutError::kNotRegularFile);
    if (::access(target.c_str(), W_OK) != 0) fail_errno();
    mode = st.st_mode & 07777;
  }
  if (locked) remove_stray_temporaries(target);
  // The temporary name does not grow with the file's name, so any name that
  // can be read can also be saved.
  std::string tmp = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.get() < 0) fail_errno();
  auto abandon = [&](int err) {
    ::unlink(tmp.c_str());
    fail_with(err);
  };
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
  if (::rename(tmp.c_str(), target.c_str()) != 0) abandon(errno);
  sync_folder(folder);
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

std::string read_whole_file(const std::string& path) {
  Fd fd = open_regular(path);
  return read_open_file(fd);
}

void write_record(const std::string& path, std::span<const std::uint8_t> bytes) {
  check_name(path);
  const std::filesystem::path target = save_target(path);
  const FolderLock lock(folder_of(target));
  replace_target(target, bytes, lock.held());
}

void update_file(const std::string& path, const FileUpdate& update) {
  check_name(path);
  const std::filesystem::path target = save_target(path);
  const FolderLock lock(folder_of(target));
  std::optional<std::string> old;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    old = read_whole_file(target.string());
  } else if (errno != ENOENT) {
    fail_errno();
  }
  const std::string data = update(old);
  const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
  replace_target(target, std::span<const std::uint8_t>(p, data.size()), lock.held());
}

}  // namespace morvid
