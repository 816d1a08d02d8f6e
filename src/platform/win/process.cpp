/*
 * Starts child programs with posix_spawnp and tracks each through a Process object that owns its
 * pid. running and exitCode poll waitpid without blocking, and wait blocks. A Process that is
 * destroyed, reassigned or restarted while its child still runs hands the pid to a detached thread
 * that reaps it. A move transfers the pid and leaves the source at -1. Shell-style splitting and
 * quoting of command lines and a PATH search complete the file.
 */
#include "platform/win/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

// This program's environment is passed unchanged to every child.
extern char** environ;

namespace fs = std::filesystem;

namespace vexa::win {

namespace {

// Reports codes as a shell does: a normal exit gives its status, a signal gives 128 plus its
// number (SIGKILL 9 gives 137), and anything else gives -1.
int decodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

bool isExecutableFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

}  // namespace

Process::~Process() { letGo(); }

Process::Process(Process&& other) noexcept
    : pid_(other.pid_),
      ended_(other.ended_),
      exitCode_(other.exitCode_),
      error_(std::move(other.error_)) {
  // With pid -1 the source's destructor neither polls nor detaches a reaper.
  other.pid_ = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    letGo();
    pid_ = other.pid_;
    ended_ = other.ended_;
    exitCode_ = other.exitCode_;
    error_ = std::move(other.error_);
    other.pid_ = -1;
  }
  return *this;
}

// A non-blocking collect runs first. Only a child still running needs the reaper thread, whose
// waitpid blocks until the child ends.
void Process::letGo() {
  if (pid_ <= 0) return;
  collect(false);
  if (!ended_) {
    // Nobody will ask for this process any more; a detached waiter reaps it when it ends.
    const pid_t pid = pid_;
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }
  // The fields are reset so that the same object can start another child.
  pid_ = -1;
  ended_ = false;
  exitCode_ = 0;
}

bool Process::start(const std::vector<std::string>& argv) {
  letGo();
  error_.clear();
  if (argv.empty() || argv.front().empty()) {
    error_ = "No program to start";
    return false;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // posix_spawnp takes non-const pointers; the strings in argv outlive the call.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with a clean signal state and in its own process group, so that a
  // Ctrl+C meant for this program does not end the editor it started.
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  // Group 0 makes the child the leader of a new group named by its own pid.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  pid_t pid = -1;
  // posix_spawnp searches PATH when args[0] has no slash. It returns the error number rather than
  // setting errno, so rc is passed to strerror.
  const int rc = ::posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    error_ = argv.front() + ": " + std::strerror(rc);
    return false;
  }
  pid_ = pid;
  ended_ = false;
  exitCode_ = 0;
  return true;
}

void Process::collect(bool block) {
  if (pid_ <= 0 || ended_) return;
  int status = 0;
  pid_t r = 0;
  do {
    // With WNOHANG a child still running returns 0 and nothing changes.
    r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == pid_) {
    ended_ = true;
    exitCode_ = decodeStatus(status);
  } else if (r < 0) {
    // Somebody else reaped it (ECHILD): it has ended, its code is lost.
    ended_ = true;
    exitCode_ = -1;
  }
}

bool Process::running() {
  collect(false);
  return pid_ > 0 && !ended_;
}

std::optional<int> Process::exitCode() {
  collect(false);
  if (pid_ <= 0 || !ended_) return std::nullopt;
  return exitCode_;
}

int Process::wait() {
  if (pid_ <= 0) return -1;
  collect(true);
  return exitCode_;
}

std::vector<std::string> splitCommandLine(std::string_view s) {
  std::vector<std::string> out;
  std::string word;
  bool inWord = false;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (inWord) out.push_back(std::move(word));
      word.clear();
      inWord = false;
      ++i;
    } else if (c == '\'') {
      // Setting inWord makes '' yield an empty word. An unclosed quote runs to the end, and i
      // becomes size + 1, which ends the loop.
      inWord = true;
      const std::size_t end = s.find('\'', i + 1);
      const std::size_t stop = end == std::string_view::npos ? s.size() : end;
      word.append(s.substr(i + 1, stop - i - 1));
      i = stop + 1;
    } else if (c == '"') {
      inWord = true;
      ++i;
      while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size() && std::strchr("\"\\$`", s[i + 1])) ++i;
        word.push_back(s[i++]);
      }
      ++i;
    } else if (c == '\\' && i + 1 < s.size()) {
      inWord = true;
      word.push_back(s[i + 1]);
      i += 2;
    } else {
      inWord = true;
      word.push_back(c);
      ++i;
    }
  }
  if (inWord) out.push_back(std::move(word));
  return out;
}

// Output is read back by splitCommandLine unchanged. A word needing quotes is single-quoted, with
// each ' written as '\'' (it's becomes 'it'\''s'), and an empty word becomes ''.
std::string joinCommandLine(const std::vector<std::string>& argv) {
  std::string out;
  for (const auto& a : argv) {
    if (!out.empty()) out.push_back(' ');
    const bool plain = !a.empty() && a.find_first_not_of(
                                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789_-+=.,/:@%") == std::string::npos;
    if (plain) {
      out += a;
      continue;
    }
    out.push_back('\'');
    for (char c : a) {
      if (c == '\'') {
        out += "'\\''";
      } else {
        out.push_back(c);
      }
    }
    out.push_back('\'');
  }
  return out;
}

std::optional<fs::path> findOnPath(std::string_view program) {
  if (program.empty()) return std::nullopt;
  // A name with a slash is checked as given, relative to the current folder, without searching
  // PATH.
  if (program.find('/') != std::string_view::npos) {
    if (isExecutableFile(fs::path(program))) return fs::path(program);
    return std::nullopt;
  }
  const char* pathEnv = std::getenv("PATH");
  const std::string_view path = pathEnv ? pathEnv : "/usr/local/bin:/usr/bin:/bin";
  std::size_t pos = 0;
  // The <= test lets a trailing colon produce a final empty entry, which means the current folder:
  // "/bin:" tries /bin, then ".".
  while (pos <= path.size()) {
    const std::size_t colon = std::min(path.find(':', pos), path.size());
    const std::string_view dir = path.substr(pos, colon - pos);
    const fs::path candidate = fs::path(dir.empty() ? "." : std::string(dir)) / program;
    if (isExecutableFile(candidate)) return candidate;
    pos = colon + 1;
  }
  return std::nullopt;
}

}  // namespace vexa::win
