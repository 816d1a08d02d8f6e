/*
 * Holds a command to run as a child process through win::Process, kept as one command line and as
 * an argument list. LAUNCH starts the argument list and LAUNCH1 starts the task name as a single
 * argument. ISTASK, RETURNCODE and WAITFOREXIT turn the process state into an exit code, which is
 * kStillActive while the process runs.
 */
#include "util/tktask.h"

#include <cerrno>
#include <cstring>

namespace vexa {

// An empty line is ignored; a new one also replaces the task name.
void TKTASK::COMMANDLINE(std::string_view commandLine) {
  if (commandLine.empty()) return;
  commandLine_ = commandLine;
  argv_ = win::splitCommandLine(commandLine);
  taskName_ = commandLine;
}

void TKTASK::ARGUMENTS(const std::vector<std::string>& argv) {
  if (argv.empty()) return;
  argv_ = argv;
  commandLine_ = win::joinCommandLine(argv);
  taskName_ = commandLine_;
}

void TKTASK::TASKNAME(std::string_view taskName) {
  if (!taskName.empty()) taskName_ = taskName;
}

bool TKTASK::start(const std::vector<std::string>& argv) {
  // A failed start leaves the record of the previous one as it was.
  win::Process next;
  if (!next.start(argv)) {
    errorText_ = next.error();
    return false;
  }
  process_ = std::move(next);
  exitCode_ = 0;
  return true;
}

bool TKTASK::LAUNCH() {
  if (argv_.empty()) return false;
  return start(argv_);
}

TKTASK& TKTASK::LAUNCH1() {
  if (!taskName_.empty()) start({taskName_});
  return *this;
}

// The code is 0 both before any start and after a clean exit, so ISTASK is false in both cases; a
// running process gives kStillActive.
bool TKTASK::ISTASK() {
  if (!process_.started()) {
    exitCode_ = 0;
  } else if (const auto code = process_.exitCode()) {
    exitCode_ = static_cast<std::uint32_t>(*code);
  } else {
    exitCode_ = kStillActive;
  }
  return exitCode_ != 0;
}

std::uint32_t TKTASK::RETURNCODE() {
  ISTASK();
  return exitCode_;
}

std::uint32_t TKTASK::TASKID() const {
  return process_.started() ? static_cast<std::uint32_t>(process_.pid()) : 0;
}

// After the wait, RETURNCODE reads the final exit code through ISTASK.
std::uint32_t TKTASK::WAITFOREXIT() {
  process_.wait();
  return RETURNCODE();
}

// Describes errno as set by the last failing call on this thread.
std::string LASTPROCERRORASTEXT() { return std::strerror(errno); }

}  // namespace vexa
