#include "platform/win/folders.h"

#include <fcntl.h>
#include <time.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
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

FileIdentity identityOf(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.size = static_cast<std::uintmax_t>(st.st_size);
  id.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  id.device = static_cast<std::uint64_t>(st.st_dev);
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  return id;
}

// How long a replacement waits for another one of the same file to finish.
int& lockWaitMs() {
  static int ms = 30000;
  return ms;
}
constexpr int kLockPollMs = 10;

void pause(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

bool newFileBeingWritten(const fs::path& folder, const fs::path& target);

// The replacement lock of one target. An existing target is locked itself, with an
// open-file-description lock: it does not clash with the share locks (flock) that the table
// layer holds while a table is open, nor is it dropped when the process closes another
// descriptor of the file. A target that does not exist yet is represented by its folder (flock),
// so that two programs creating one file also take turns. After the lock is granted the target
// is looked at again: when it became another file meanwhile (a replacement finished while this
// one waited), the lock is taken anew on the file that now stands there.
class ReplaceLock {
 public:
  // Waits up to `waitMs` for another replacement of the same file (-1: the program's wait).
  bool acquire(const fs::path& target, std::string& why, int waitMs = -1) {
    if (waitMs < 0) waitMs = lockWaitMs();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int waited = 0;;) {
      release();
      const FileIdentity before = fileIdentity(target);
      bool busy = false;
      if (before.exists) {
        fd_ = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0) {
          if (errno == ENOENT) continue;
          why = std::strerror(errno);
          return false;
        }
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) {
          if (errno != EAGAIN && errno != EACCES) {
            why = std::string("cannot lock the file: ") + std::strerror(errno);
            return false;
          }
          busy = true;
        }
      } else {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
          why = std::strerror(errno);
          return false;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
          if (errno != EWOULDBLOCK) {
            why = std::string("cannot lock the folder: ") + std::strerror(errno);
            return false;
          }
          busy = true;
        }
      }
      if (!busy) {
        const FileIdentity now = fileIdentity(target);
        struct stat st {};
        const bool same = before.exists ? (::fstat(fd_, &st) == 0 && now.exists &&
                                           now.inode == static_cast<std::uint64_t>(st.st_ino) &&
                                           now.device == static_cast<std::uint64_t>(st.st_dev))
                                        : !now.exists;
        if (same) return true;
        continue;
      }
      if (waited >= waitMs) {
        release();
        // A file that does not exist yet waits on its folder, which the first save of any new
        // file there holds: say which of the two kept it waiting.
        why = before.exists || newFileBeingWritten(folder, target)
                  ? "another program is saving the file"
                  : "the folder is busy with the save of another new file; try again when it has finished";
        return false;
      }
      release();
      pause(kLockPollMs);
      waited += kLockPollMs;
    }
  }
  void release() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops either kind of lock
    fd_ = -1;
  }
  ReplaceLock() = default;
  ReplaceLock(const ReplaceLock&) = delete;
  ReplaceLock& operator=(const ReplaceLock&) = delete;
  ~ReplaceLock() { release(); }

 private:
  int fd_ = -1;
};

// The owner id in "<digits>-XXXXXX" at `at` of a name; 0 when the name has the earlier form.
pid_t ownerAt(const std::string& name, std::size_t at) {
  std::size_t i = at;
  pid_t pid = 0;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && pid < 100000000) {
    pid = pid * 10 + (name[i] - '0');
    ++i;
  }
  return i > at && i < name.size() && name[i] == '-' ? pid : 0;
}

std::string ownerMark() { return std::to_string(::getpid()) + "-"; }

// A count of this program's writes of one kind under way; the clean-up passes over this
// program's own files of that kind while it is above 0.
class WritesUnderWay {
 public:
  bool any() const { return count_ > 0; }

  // Counts one write for its whole scope.
  class Scope {
   public:
    explicit Scope(WritesUnderWay& writes) : writes_(writes) { ++writes_.count_; }
    ~Scope() { --writes_.count_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    WritesUnderWay& writes_;
  };

 private:
  std::atomic<int> count_{0};
};

// True while the program that wrote a file of this owner id may still be writing it: another
// program that runs, or this one while it has a write of that kind under way. A reused id keeps
// a file longer, never deletes one in use.
bool ownerMayBeWriting(pid_t pid, const WritesUnderWay& own) {
  if (pid <= 0) return false;
  if (pid == ::getpid()) return own.any();
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Replacements this program is writing now, between creating the temporary file and renaming it.
WritesUnderWay& replacementsInProgress() {
  static WritesUnderWay writes;
  return writes;
}

// The temporary files of a replacement of `target`: "." + its name + "." + the writer's process
// id and "-" + six letters or digits, possibly followed by the table layer's own ".<pid>-<n>.tmp"
// of a table written there, or by ".d" for the scratch folder of a writer by path (see
// replaceFile). Names of the earlier form have no process id.
std::string tempPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

// Where the six characters of a temporary name with this prefix begin (after the owner id).
std::size_t tempIdAt(const std::string& name, const std::string& prefix) {
  return ownerAt(name, prefix.size()) > 0 ? name.find('-', prefix.size()) + 1 : prefix.size();
}

bool isTempOf(const std::string& name, const std::string& prefix) {
  if (name.size() < prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::size_t id = tempIdAt(name, prefix);
  if (name.size() < id + 6) return false;
  for (std::size_t i = id; i < id + 6; ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  const std::string rest = name.substr(id + 6);
  return rest.empty() || rest == kScratchSuffix ||
         (rest.size() > 4 && rest[0] == '.' && rest.compare(rest.size() - 4, 4, ".tmp") == 0);
}

// The process that wrote a temporary file of `target`'s replacement; 0 for the earlier form.
pid_t tempOwner(const std::string& name, const fs::path& target) {
  return ownerAt(name, tempPrefix(target).size());
}

bool tempOwnerRunning(pid_t pid) { return ownerMayBeWriting(pid, replacementsInProgress()); }

// The target whose replacement left the file or folder `name`; empty when it is no leftover.
std::string leftoverTarget(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return {};
  for (std::size_t dot = name.find('.', 1); dot != std::string::npos; dot = name.find('.', dot + 1)) {
    const std::string target = name.substr(1, dot - 1);
    if (!target.empty() && isTempOf(name, "." + target + ".")) return target;
  }
  return {};
}

// True when a running program other than this one has a temporary file of `target`'s
// replacement in `folder`: it is saving that very file.
bool newFileBeingWritten(const fs::path& folder, const fs::path& target) {
  const std::string prefix = tempPrefix(target);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isTempOf(name, prefix)) continue;
    const pid_t owner = tempOwner(name, target);
    if (owner != ::getpid() && tempOwnerRunning(owner)) return true;
  }
  return false;
}

// Removes what an interrupted replacement of `target` left beside it. Called under the
// replacement lock, so no other replacement of the same file is writing its temporary file; a
// file that another running program names as its own is left all the same. False when something
// was left.
bool removeLeftovers(const fs::path& folder, const fs::path& target) {
  const std::string prefix = tempPrefix(target);
  bool all = true;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isTempOf(name, prefix)) continue;
    const pid_t owner = tempOwner(name, target);
    if (owner != ::getpid() && tempOwnerRunning(owner)) {
      all = false;
      continue;
    }
    std::error_code rm;
    fs::remove_all(it->path(), rm);
    if (rm) all = false;
  }
  return all;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool clearLitter(const fs::path& folder, bool wait);

// Creates the temporary file, lets `fill` write it (by descriptor, or by path when it replaces
// the file at that path), gives it `mode`, flushes it and renames it over `target`.
ReplaceResult replaceLocked(const fs::path& requested,
                            const std::function<bool(int fd, const fs::path& temp, std::string& why)>& fill,
                            const std::function<void(int fd)>& finish, const ReplaceOptions& options) {
  ReplaceResult result;
  auto failed = [&](const fs::path& file, const std::string& why) {
    result.status = ReplaceStatus::Failed;
    fail(&result.error, file, why.empty() ? "write failed" : why);
    return result;
  };
  std::error_code ec;
  fs::path target = requested;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    target = fs::weakly_canonical(target, ec);
    if (ec) return failed(requested, ec.message());
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  struct stat st {};
  // As on Windows, a read-only file is not replaced.
  if (::stat(target.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) return failed(target, "the file is read-only");

  // The question is asked without the lock held, so that another program's save never waits
  // on the user; under the lock the file must still be the version the answer was about.
  std::optional<FileIdentity> accepted;
  if (options.expected) accepted = *options.expected;
  ReplaceLock lock;
  for (;;) {
    if (accepted) {
      const FileIdentity now = fileIdentity(target);
      if (now != *accepted) {
        if (!options.confirmOverwrite || !options.confirmOverwrite()) {
          result.status = ReplaceStatus::Declined;
          return result;
        }
        accepted = now;
      }
    }
    std::string why;
    if (!lock.acquire(target, why)) return failed(target, why);
    if (!accepted || fileIdentity(target) == *accepted) break;
  }

  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && (st.st_mode & S_IWUSR) == 0) return failed(target, "the file is read-only");
  const mode_t mode = options.forcedMode != 0 ? static_cast<mode_t>(options.forcedMode)
                      : exists              ? (st.st_mode & 07777)
                                            : static_cast<mode_t>(options.newMode);
  removeLeftovers(folder, target);

  // The temporary file names its writer, so that what a killed first save of a new file left
  // (no lock of a file there tells it from a save under way) is litter once the writer is gone.
  std::optional<WritesUnderWay::Scope> inProgress(std::in_place, replacementsInProgress());
  std::string pattern = (folder / (tempPrefix(target) + ownerMark() + "XXXXXX")).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return failed(target, std::strerror(errno));
  const fs::path temp = pattern;
  std::string why;
  bool ok = fill(fd, temp, why);
  ::close(fd);
  // A writer by path may have put another file at the temporary name: flush that one.
  fd = ok ? ::open(temp.c_str(), O_RDWR | O_CLOEXEC) : -1;
  if (ok && fd < 0) ok = false, why = std::strerror(errno);
  if (ok && ::fchmod(fd, mode) != 0) ok = false, why = std::strerror(errno);
  if (ok && finish) finish(fd);
  if (ok && ::fsync(fd) != 0) ok = false, why = std::strerror(errno);
  struct stat written {};
  if (ok && ::fstat(fd, &written) != 0) ok = false, why = std::strerror(errno);
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, why = std::strerror(errno);
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, why = std::strerror(errno);
  if (!ok) {
    ::unlink(temp.c_str());
    return failed(target, why);
  }
  syncFolder(folder);
  lock.release();
  inProgress.reset();
  // What killed saves left in the folder goes too, unless a running save owns it.
  clearLitter(folder, false);
  result.status = ReplaceStatus::Replaced;
  result.identity = identityOf(written);
  return result;
}

}  // namespace

std::string failureReason(std::string_view message) {
  std::string_view rest = message;
  // A reason never starts with a path: every leading "/...: " is a layer naming the file.
  while (!rest.empty() && rest.front() == '/') {
    const std::size_t colon = rest.find(": ");
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 2);
  }
  std::string reason(rest);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) {
    reason.pop_back();
  }
  if (reason.empty()) reason = "unknown error";
  if (reason.back() != '.' && reason.back() != '!' && reason.back() != '?') reason += '.';
  return reason;
}

std::string saveFailureText(const fs::path& file, std::string_view error, std::string_view kept) {
  const fs::path folder = file.parent_path();
  std::string text = "Could not save " + file.filename().string();
  if (!folder.empty()) text += " in " + folder.string();
  text += ":\r\n\r\n" + failureReason(error) + "\r\n\r\n";
  std::error_code ec;
  if (fs::exists(file, ec)) {
    text += std::string(kept);
  } else if (!folder.empty() && !fs::is_directory(folder, ec)) {
    text += "The folder " + folder.string() + " cannot be found; nothing was written.";
  } else {
    text += "Nothing was written.";
  }
  return text;
}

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

FileIdentity fileIdentity(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  return identityOf(st);
}

int setReplaceLockWaitMs(int ms) {
  const int before = lockWaitMs();
  lockWaitMs() = ms;
  return before;
}

ReplaceResult replaceFile(const fs::path& target,
                          const std::function<bool(const fs::path& temp, std::string& why)>& write,
                          const ReplaceOptions& options) {
  return replaceLocked(
      target, [&](int, const fs::path& temp, std::string& why) { return write(temp, why); }, nullptr, options);
}

namespace {

// Removes the leftovers of every target in the folder under that target's replacement lock;
// without `wait` a target whose replacement is running now is passed over (it is not litter).
// Beside no file, a temporary file is a killed first save's when the program its name gives no
// longer runs; a name of that shape without a process id is no leftover there.
bool removeLeftoversOfFolder(const fs::path& folder, bool wait) {
  std::vector<std::string> targets;
  std::vector<fs::path> firstSaves;
  bool all = true;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string target = leftoverTarget(name);
    if (target.empty()) continue;
    std::error_code there;
    if (fs::is_regular_file(folder / target, there)) {
      if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
    } else if (const pid_t owner = tempOwner(name, target); owner > 0) {
      if (tempOwnerRunning(owner)) {
        all = false;
      } else {
        firstSaves.push_back(it->path());
      }
    }
  }
  for (const fs::path& leftover : firstSaves) {
    std::error_code rm;
    fs::remove_all(leftover, rm);
    if (rm) all = false;
  }
  for (const std::string& target : targets) {
    // Under the target's replacement lock, so a replacement running now keeps its files.
    ReplaceLock lock;
    std::string why;
    if (!lock.acquire(folder / target, why, wait ? -1 : 0)) {
      all = false;
      continue;
    }
    if (!removeLeftovers(folder, folder / target)) all = false;
  }
  return all;
}

}  // namespace

bool removeReplacementLeftovers(const fs::path& folder) { return removeLeftoversOfFolder(folder, true); }

bool writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
  const ReplaceResult r = replaceLocked(
      target,
      [&](int fd, const fs::path&, std::string& why) {
        if (writeAll(fd, bytes.data(), bytes.size())) return true;
        why = std::strerror(errno);
        return false;
      },
      nullptr, {});
  if (!r.replaced() && error) *error = r.error;
  return r.replaced();
}

bool copyFileAtomic(const fs::path& from, const fs::path& to, std::string* error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(error, from, std::strerror(errno));
  struct stat st {};
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(in);
    return fail(error, from, "not a file");
  }
  // The copy keeps the source's permission bits, also over an existing target.
  const ReplaceResult r = replaceLocked(
      to,
      [&](int fd, const fs::path&, std::string& why) {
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
        ::fchmod(fd, st.st_mode & 07777);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(fd, times);
      },
      {});
  ::close(in);
  if (!r.replaced() && error) *error = r.error;
  return r.replaced();
}

namespace {

// The files of a copy group carry the process id of the program that writes them: a group's
// placeholder ".copy-group-<pid>-XXXXXX", its journal (the placeholder's name + ".journal") and
// the staged copies ("." + target name + ".group-<pid>-XXXXXX"). While that program runs they
// are its own; once it is gone they are litter that settling removes (or completes). Names of
// the earlier form, without the id, have no running owner.
constexpr const char* kGroupJournalPrefix = ".copy-group-";
constexpr const char* kGroupJournalSuffix = ".journal";
constexpr const char* kGroupCopyMark = ".group-";

// Copy groups this program is writing now (settling passes over this program's files meanwhile).
WritesUnderWay& groupsInProgress() {
  static WritesUnderWay writes;
  return writes;
}

bool ownerRunning(pid_t pid) { return ownerMayBeWriting(pid, groupsInProgress()); }

std::function<void(int)>& copyGroupHook() {
  static std::function<void(int)> hook;
  return hook;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A staged copy of a group: "." + target name + ".group-" + [owner id + "-"] + six letters or
// digits.
bool isGroupCopy(const std::string& name) {
  const auto mark = name.rfind(kGroupCopyMark);
  if (name.empty() || name[0] != '.' || mark == std::string::npos) return false;
  const std::size_t at = mark + std::string(kGroupCopyMark).size();
  const pid_t owner = ownerAt(name, at);
  const std::size_t id = owner > 0 ? name.find('-', at) + 1 : at;
  return name.size() == id + 6;
}

pid_t groupCopyOwner(const std::string& name) {
  return ownerAt(name, name.rfind(kGroupCopyMark) + std::string(kGroupCopyMark).size());
}

bool isGroupJournal(const std::string& name) {
  return name.rfind(kGroupJournalPrefix, 0) == 0 && endsWith(name, kGroupJournalSuffix);
}

// The placeholder that reserves a journal's name.
bool isGroupPlaceholder(const std::string& name) {
  return name.rfind(kGroupJournalPrefix, 0) == 0 && name.find('.', 1) == std::string::npos;
}

// The temporary file of a journal being written ("." + journal name + "." + six characters).
bool isGroupJournalTemp(const std::string& name) {
  const std::string prefix = std::string(".") + kGroupJournalPrefix;
  return name.rfind(prefix, 0) == 0 && name.find(std::string(kGroupJournalSuffix) + ".") != std::string::npos;
}

// The owner of a placeholder, journal or journal temporary file.
pid_t groupFileOwner(const std::string& name) {
  const auto at = name.find(kGroupJournalPrefix);
  return at == std::string::npos ? 0 : ownerAt(name, at + std::string(kGroupJournalPrefix).size());
}

// Writes a copy of `from` under a unique name beside `target`; the copy is flushed to disk and
// keeps the source's permission bits and modification time. Empty path on failure.
fs::path stageCopy(const fs::path& from, const fs::path& target, std::string& why) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    why = from.string() + ": " + std::strerror(errno);
    return {};
  }
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    why = from.string() + ": not a file";
    return {};
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern =
      (folder / ("." + target.filename().string() + kGroupCopyMark + ownerMark() + "XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    ::close(in);
    why = target.string() + ": " + std::strerror(errno);
    return {};
  }
  bool ok = true;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      why = from.string() + ": " + std::strerror(errno);
      break;
    }
    if (!writeAll(fd, buf, static_cast<std::size_t>(n))) {
      ok = false;
      why = target.string() + ": " + std::strerror(errno);
      break;
    }
  }
  ::close(in);
  if (ok) {
    ::fchmod(fd, st.st_mode & 07777);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(fd, times);
    if (::fsync(fd) != 0) ok = false, why = target.string() + ": " + std::strerror(errno);
  }
  if (::close(fd) != 0 && ok) ok = false, why = target.string() + ": " + std::strerror(errno);
  if (!ok) {
    ::unlink(pattern.c_str());
    return {};
  }
  return pattern;
}

// Renames the copies of a journal over their targets; a copy already gone was renamed before.
bool completeGroup(const fs::path& folder, const std::string& journalText, std::string& why) {
  bool ok = true;
  int renamed = 0;
  std::size_t at = 0;
  while (at < journalText.size()) {
    const auto end = journalText.find('\n', at);
    const std::string line = journalText.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? journalText.size() : end + 1;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const fs::path staged = folder / line.substr(0, tab);
    const fs::path target = folder / line.substr(tab + 1);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(staged, ec))) {
      struct stat st {};
      if (::stat(target.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) ::chmod(target.c_str(), st.st_mode | S_IWUSR);
      if (::rename(staged.c_str(), target.c_str()) != 0) {
        ok = false;
        why = target.string() + ": " + std::strerror(errno);
        continue;
      }
    }
    ++renamed;
    if (copyGroupHook()) copyGroupHook()(renamed);
  }
  syncFolder(folder);
  return ok;
}

std::string readWhole(const fs::path& file) {
  std::string text;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  ::close(fd);
  return text;
}

}  // namespace

void setCopyGroupHook(std::function<void(int)> hook) { copyGroupHook() = std::move(hook); }

bool settleCopyGroups(const fs::path& folder, std::string* error) {
  std::vector<fs::path> journals, copies, scraps;
  std::error_code ec;
  // Only what no running program owns: a group being written now is left to its program.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isGroupJournal(name)) {
      if (!ownerRunning(groupFileOwner(name))) journals.push_back(it->path());
    } else if (isGroupPlaceholder(name) || isGroupJournalTemp(name)) {
      // A journal never completed (its group was not decided) and a name's reservation.
      if (!ownerRunning(groupFileOwner(name))) scraps.push_back(it->path());
    } else if (isGroupCopy(name)) {
      if (!ownerRunning(groupCopyOwner(name))) copies.push_back(it->path());
    }
  }
  for (const fs::path& scrap : scraps) ::unlink(scrap.c_str());
  std::sort(journals.begin(), journals.end());
  bool ok = true;
  std::string why;
  for (const fs::path& journal : journals) {
    if (completeGroup(folder, readWhole(journal), why)) {
      ::unlink(journal.c_str());
    } else {
      ok = false;  // the journal stays, so that a later attempt can still complete the group
    }
  }
  // Copies that no journal names belong to a group that never got as far as its journal.
  for (const fs::path& copy : copies) {
    std::error_code gone;
    if (!fs::exists(copy, gone)) continue;
    bool named = false;
    for (const fs::path& journal : journals) {
      if (fs::exists(journal, gone) && readWhole(journal).find(copy.filename().string() + "\t") != std::string::npos) {
        named = true;
      }
    }
    if (!named) ::unlink(copy.c_str());
  }
  if (!ok && error) *error = why;
  return ok;
}

bool copyFilesTogether(const std::vector<std::pair<fs::path, fs::path>>& copies, std::string* error,
                       std::size_t* failed) {
  if (failed) *failed = copies.size();
  if (copies.empty()) return true;
  const fs::path folder = copies.front().second.has_parent_path() ? copies.front().second.parent_path() : fs::path(".");
  std::string why;
  if (!settleCopyGroups(folder, &why)) return fail(error, folder, why);
  // From here until the group is done its files are this program's own.
  const WritesUnderWay::Scope inProgress(groupsInProgress());
  std::vector<fs::path> staged;
  auto rollBack = [&] {
    for (const fs::path& s : staged) ::unlink(s.c_str());
  };
  std::string journal;
  for (const auto& [from, to] : copies) {
    if (failed) *failed = staged.size();
    if (to.parent_path() != copies.front().second.parent_path()) {
      rollBack();
      return fail(error, to, "the files of a group must lie in one folder");
    }
    struct stat st {};
    if (::stat(to.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
      rollBack();
      return fail(error, to, "the file is read-only");
    }
    if (::lstat(to.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      rollBack();
      return fail(error, to, "not a file");
    }
    const fs::path s = stageCopy(from, to, why);
    if (s.empty()) {
      rollBack();
      if (error) *error = why;
      return false;
    }
    staged.push_back(s);
    journal += s.filename().string() + "\t" + to.filename().string() + "\n";
  }
  if (failed) *failed = copies.size();
  syncFolder(folder);
  // From here on the group is decided: the journal, written whole or not at all, completes it
  // even when the program is killed before the last rename.
  {
    std::string pattern = (folder / (std::string(kGroupJournalPrefix) + ownerMark() + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
      rollBack();
      return fail(error, folder, std::strerror(errno));
    }
    ::close(fd);
    const fs::path journalFile = pattern + kGroupJournalSuffix;
    const bool written = writeFileAtomic(journalFile, journal, &why);
    ::unlink(pattern.c_str());
    if (!written) {
      rollBack();
      if (error) *error = why;
      return false;
    }
    if (!completeGroup(folder, journal, why)) return fail(error, folder, why);
    ::unlink(journalFile.c_str());
  }
  syncFolder(folder);
  return true;
}

namespace {

constexpr const char* kScratchFolderPrefix = ".scratch-";

// Removes the scratch folders of programs that no longer run.
bool removeDeadScratchFolders(const fs::path& folder) {
  bool all = true;
  std::error_code ec;
  std::vector<fs::path> dead;
  const std::string prefix = kScratchFolderPrefix;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() ||
        name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) {
      continue;
    }
    std::error_code typeEc;
    if (!it->is_directory(typeEc)) continue;
    const pid_t owner = static_cast<pid_t>(std::stol(name.substr(prefix.size(), 9)));
    if (owner == ::getpid() || ownerRunning(owner)) continue;
    dead.push_back(it->path());
  }
  for (const fs::path& d : dead) {
    std::error_code rm;
    fs::remove_all(d, rm);
    if (rm) all = false;
  }
  return all;
}

bool clearLitter(const fs::path& folder, bool wait) {
  const bool scratch = removeDeadScratchFolders(folder);
  const bool leftovers = removeLeftoversOfFolder(folder, wait);
  return settleCopyGroups(folder) && leftovers && scratch;
}

}  // namespace

fs::path ownScratchFolder(const fs::path& parent) {
  const fs::path folder = parent / (kScratchFolderPrefix + std::to_string(::getpid()));
  return createFolderTree(folder) ? folder : fs::path();
}

bool removeLitter(const fs::path& folder) { return clearLitter(folder, false); }

}  // namespace vexa::win
