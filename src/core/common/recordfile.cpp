#include "core/common/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

[[noreturn]] void fail_errno() { throw InOutError(io_code_from_errno(errno)); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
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

}  // namespace

std::vector<std::uint8_t> read_record(const std::string& path, std::size_t size) {
  check_name(path);
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) fail_errno();
  struct stat st {};
  if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
    throw InOutError(InOutError::kAccessDenied);
  }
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

namespace {

// A temporary file of a save is the target's name, ".tmp" and up to six
// letters or digits (earlier versions used up to six digits).
bool is_stray_temporary(const std::string& name, const std::string& target_name) {
  const std::string prefix = target_name + ".tmp";
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Temporary files left by a save that was killed half-way: nothing else
// will ever remove them.
void remove_stray_temporaries(const std::filesystem::path& target) {
  std::error_code ec;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::string target_name = target.filename().string();
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (is_stray_temporary(entry.path().filename().string(), target_name)) std::filesystem::remove(entry.path(), ec);
  }
}

// Makes the rename itself durable, so the new name survives a power cut.
void sync_folder(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

void write_record(const std::string& path, std::span<const std::uint8_t> bytes) {
  check_name(path);
  // Keep the permissions of the file being replaced where there is one.
  mode_t mode = 0666 & ~current_umask();
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw InOutError(InOutError::kAccessDenied);
    if (::access(path.c_str(), W_OK) != 0) fail_errno();
    mode = st.st_mode & 07777;
  }
  // mkostemp picks a name no other file has, so a temporary file left by a
  // killed save can never make this one fail.
  std::string tmp = path + ".tmpXXXXXX";
  Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.get() < 0) fail_errno();
  auto abandon = [&](int err) {
    ::unlink(tmp.c_str());
    throw InOutError(io_code_from_errno(err));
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
  if (::rename(tmp.c_str(), path.c_str()) != 0) abandon(errno);
  sync_folder(path);
  remove_stray_temporaries(path);
}

}  // namespace morvid
