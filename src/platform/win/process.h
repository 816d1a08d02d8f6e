#pragma once
// Starting other programs. A program is started from an argument list exactly as given (never
// upper-cased, never through a shell); a start failure (missing program, no permission) is
// reported to the caller with the system's text. The started program runs on its own: when
// the Process object is dropped while it still runs, a background waiter collects its end so
// that no zombie is left behind.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::win {

class Process {
 public:
  Process() = default;
  ~Process();
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts argv[0] (looked up on PATH when it holds no "/") with the other entries as its
  // arguments, in the caller's folder and environment. Returns false and sets error() when it
  // cannot be started; a previously started process of this object is let go first.
  bool start(const std::vector<std::string>& argv);

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Text of the last start failure, naming the program ("xyz: No such file or directory").
  const std::string& error() const { return error_; }

  // True while the started process has not ended (false before any start).
  bool running();
  // Exit code once the process has ended (128 + signal number when a signal ended it);
  // nothing while it runs or before any start.
  std::optional<int> exitCode();
  // Waits until the process ends and returns its exit code (-1 when nothing was started).
  int wait();

 private:
  void collect(bool block);
  void letGo();
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = 0;
  std::string error_;
};

// Splits a command line into arguments the way a POSIX shell splits words: blanks separate,
// '...' keeps everything literally, "..." keeps blanks (a backslash escapes " \ $ and `
// inside), and a backslash outside quotes takes the next character literally.
std::vector<std::string> splitCommandLine(std::string_view commandLine);
// The inverse: arguments joined by blanks, each quoted when it needs to be.
std::string joinCommandLine(const std::vector<std::string>& argv);

// The executable a program name stands for: a name with "/" is taken as a path, any other is
// searched in PATH. Nothing when no executable file is found.
std::optional<std::filesystem::path> findOnPath(std::string_view program);

}  // namespace vexa::win
