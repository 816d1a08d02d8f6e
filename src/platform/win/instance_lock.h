#pragma once
// Single-instance guard. The Windows program held a named mutex; here a lock file carries the
// name and is locked with flock(2). The kernel drops the lock when the process ends in any way
// (crash and kill included), so a stale lock file never keeps the program from starting.
//
// The lock file lies in $XDG_RUNTIME_DIR when that is set and VEXA_HOME is not, otherwise in
// the program folder (so that a test with its own VEXA_HOME has its own lock).
#include <filesystem>
#include <string>
#include <string_view>

#include "version.h"

namespace vexa::win {

class InstanceLock {
 public:
  enum class Status {
    Acquired,     // this object holds the lock until it is destroyed
    HeldByOther,  // another process (or another lock object) holds it
    Failed,       // the lock file could not be made or locked; see error()
  };

  // Tries once, never waits.
  static InstanceLock acquire(std::string_view name = kProgramId);
  // Where the lock file of that name lies.
  static std::filesystem::path lockFilePath(std::string_view name = kProgramId);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  Status status() const { return status_; }
  bool acquired() const { return status_ == Status::Acquired; }
  const std::string& error() const { return error_; }
  // Releases the lock now (the destructor does the same).
  void release();

 private:
  InstanceLock(Status status, int fd, std::string error);
  Status status_;
  int fd_;
  std::string error_;
};

}  // namespace vexa::win
