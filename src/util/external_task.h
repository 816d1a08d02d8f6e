#pragma once
// ExternalTask starts an external program from a command line and tells afterwards whether it still
// runs and what it returned. Users create one, assign commandLine, send launch and drop the
// object without waiting; the program goes on running on its own.
//
// The command line is taken as given: Linux file names are case-sensitive, so it is never
// upper-cased. It is split into the program and its arguments by splitTaskLine (quotes
// respected, backslashes kept, an unquoted path with blanks kept whole when it exists), or the
// arguments are handed over ready-split with setArguments. Every start goes through win::Process
// with an argument list, as win::startExternal's starts do; nothing passes through a shell.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/process.h"

namespace vexa {

class ExternalTask {
 public:
  // What returnCode reports while the program still runs.
  static constexpr std::uint32_t kStillActive = 259;

  ExternalTask() = default;

  // An empty text is ignored. Any other becomes the command line and the task name.
  void commandLine(std::string_view commandLine);
  const std::string& commandLine() const { return commandLine_; }
  // The arguments, ready split (the first is the program); commandLine then shows them quoted.
  void setArguments(const std::vector<std::string>& argv);
  // An empty text is ignored; any other becomes the program that launchTaskName starts.
  void taskName(std::string_view taskName);
  const std::string& taskName() const { return taskName_; }
  // Kept for the next start; programs on Linux take no window title from their starter.
  void setTitle(std::string_view title) { title_ = title; }

  // Starts the command line. False when it is empty or the program cannot be started; the
  // reason is then in errorText and the state accesses still describe the previous start.
  bool launch();
  // Starts taskName as the program, without arguments.
  ExternalTask& launchTaskName();
  ExternalTask& launchTask() {
    launch();
    return *this;
  }

  // True while the program runs, and after it ended with an exit code other than 0; false
  // before any start and after an exit code of 0.
  bool isRunningOrFailed();
  bool stillRunning() { return isRunningOrFailed(); }
  bool running() { return stillRunning(); }
  // kStillActive while it runs, its exit code once it ended, 0 before any start.
  std::uint32_t returnCode();
  std::uint32_t taskId() const;
  std::uint32_t processId() const { return taskId(); }
  // The started program's main thread, whose id on Linux is the process id.
  std::uint32_t threadId() const { return taskId(); }
  std::uintptr_t processHandle() const { return taskId(); }
  // The system's text for the last failed start; empty when there was none.
  const std::string& errorText() const { return errorText_; }

  // Waits until the started program ends and returns returnCode (0 when nothing was started).
  std::uint32_t waitForExit();

 private:
  bool start(const std::vector<std::string>& argv);

  win::Process process_;
  std::uint32_t exitCode_ = 0;
  std::string commandLine_;
  std::vector<std::string> argv_;
  std::string taskName_;
  std::string title_;
  std::string errorText_;
};

// The arguments of a command line as ExternalTask starts them: cut at blanks as a shell cuts words
// (quotes respected), a backslash kept unless it escapes a blank, quote or backslash, and
// unquoted words that together name an existing file or folder joined into one argument.
std::vector<std::string> splitTaskLine(std::string_view commandLine);

// The calling thread's last system error as a line of text.
std::string lastSystemErrorText();

}  // namespace vexa
