#include "platform/win/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/win/places.h"

namespace fs = std::filesystem;

namespace vexa::win {

fs::path InstanceLock::lockFilePath(std::string_view name) {
  const std::string file = std::string(name) + ".lock";
  if (!homeOverridden()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (runtime && runtime[0] == '/' && fs::is_directory(runtime, ec))
      return fs::path(runtime) / file;
  }
  return programFolder() / file;
}

InstanceLock InstanceLock::acquire(std::string_view name) {
  const fs::path path = lockFilePath(name);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // O_CLOEXEC: a program started from here (an editor, the calculator) must not inherit the
  // lock and keep the next start of this program out after it ended.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    return InstanceLock(Status::Failed, -1, path.string() + ": " + std::strerror(errno));
  }
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return InstanceLock(Status::HeldByOther, -1, {});
    return InstanceLock(Status::Failed, -1, path.string() + ": " + std::strerror(err));
  }
  // The file's content is only a hint for people: the process id of the holder.
  if (::ftruncate(fd, 0) == 0) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const auto written = ::write(fd, pid.data(), pid.size());
  }
  return InstanceLock(Status::Acquired, fd, {});
}

InstanceLock::InstanceLock(Status status, int fd, std::string error)
    : status_(status), fd_(fd), error_(std::move(error)) {}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : status_(other.status_), fd_(other.fd_), error_(std::move(other.error_)) {
  other.fd_ = -1;
  other.status_ = Status::Failed;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    release();
    status_ = other.status_;
    fd_ = other.fd_;
    error_ = std::move(other.error_);
    other.fd_ = -1;
    other.status_ = Status::Failed;
  }
  return *this;
}

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the only descriptor drops the flock
    fd_ = -1;
  }
}

}  // namespace vexa::win
