#include "platform/win/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <system_error>

#include "platform/win/wildcard.h"

namespace fs = std::filesystem;

namespace vexa::win {

namespace {

bool fail(std::string* error, const fs::path& path, const std::string& reason) {
  if (error) *error = path.string() + ": " + reason;
  return false;
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes through `fill` into a temporary file beside `target`, gives it `mode`, flushes it to
// disk and renames it over `target`. The temporary file never outlives a failure.
bool replaceAtomically(const fs::path& requested, mode_t mode,
                       const std::function<bool(int fd, std::string& why)>& fill,
                       const std::function<void(int fd)>& finish, std::string* error) {
  std::error_code ec;
  fs::path target = requested;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    target = fs::weakly_canonical(target, ec);
    if (ec) return fail(error, requested, ec.message());
  }
  // As on Windows, a read-only file is not replaced.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
    return fail(error, target, "the file is read-only");
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return fail(error, target, std::strerror(errno));
  std::string why;
  bool ok = fill(fd, why);
  if (ok && ::fchmod(fd, mode) != 0) ok = false, why = std::strerror(errno);
  if (ok && finish) finish(fd);
  if (ok && ::fsync(fd) != 0) ok = false, why = std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, why = std::strerror(errno);
  if (ok && ::rename(pattern.c_str(), target.c_str()) != 0) ok = false, why = std::strerror(errno);
  if (!ok) {
    ::unlink(pattern.c_str());
    return fail(error, target, why.empty() ? "write failed" : why);
  }
  return true;
}

}  // namespace

bool createFolderTree(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (fs::is_directory(folder)) return true;
  return fail(error, folder, ec ? ec.message() : "not a folder");
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view pattern) {
  // "*.*" is every file on Windows, names without a dot included.
  const bool everything = pattern == "*.*" || pattern == "*";
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (it->is_directory(typeEc)) continue;
    const std::string name = it->path().filename().string();
    if (everything || wildMatch(name, pattern, true)) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
  struct stat st {};
  const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  return replaceAtomically(
      target, mode,
      [&](int fd, std::string& why) {
        if (writeAll(fd, bytes.data(), bytes.size())) return true;
        why = std::strerror(errno);
        return false;
      },
      nullptr, error);
}

bool copyFileAtomic(const fs::path& from, const fs::path& to, std::string* error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(error, from, std::strerror(errno));
  struct stat st {};
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(in);
    return fail(error, from, "not a file");
  }
  const bool ok = replaceAtomically(
      to, st.st_mode & 07777,
      [&](int fd, std::string& why) {
        char buf[1 << 16];
        for (;;) {
          const ssize_t n = ::read(in, buf, sizeof buf);
          if (n == 0) return true;
          if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("reading ") + from.string() + ": " + std::strerror(errno);
            return false;
          }
          if (!writeAll(fd, buf, static_cast<std::size_t>(n))) {
            why = std::strerror(errno);
            return false;
          }
        }
      },
      [&](int fd) {
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(fd, times);
      },
      error);
  ::close(in);
  return ok;
}

}  // namespace vexa::win
