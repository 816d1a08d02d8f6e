/*
 * Tests of the single-instance lock. acquire takes an exclusive lock on a lock file and reports
 * acquired, HeldByOther or Failed with an error text. A forked LockHolder holds the lock in
 * another process, so the tests can check that a second acquire sees it, that it frees when the
 * holder ends or is killed, and that a program started by the holder does not keep it. They also
 * check where the lock file lies for each home setting.
 */
#include "platform/win/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "env_guard.h"
#include "platform/win/places.h"
#include "platform/win/process.h"
#include "support/test_support.h"

using namespace vexa;
using vexa::test::TempHome;
using Status = win::InstanceLock::Status;

namespace {

// A child process that takes the lock, reports what it got through a pipe and holds the lock
// until it is told to end (its pipe closes) or is killed.
class LockHolder {
 public:
  // Two pipes make the handshake: the child writes Y or N after acquire, then blocks reading until
  // the parent closes its end, so it holds the lock exactly as long as this object wants.
  LockHolder() {
    int toParent[2];
    int toChild[2];
    if (::pipe(toParent) != 0 || ::pipe(toChild) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(toParent[0]);
      ::close(toChild[1]);
      // acquire runs in the child's own process, so the lock is held by a different process than
      // the test.
      auto lock = win::InstanceLock::acquire();
      const char got = lock.acquired() ? 'Y' : 'N';
      [[maybe_unused]] auto w = ::write(toParent[1], &got, 1);
      char c;
      // This read returns when end() closes toChild_, then the child exits and its lock goes with
      // it.
      [[maybe_unused]] auto r = ::read(toChild[0], &c, 1);
      ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    toChild_ = toChild[1];
    char got = 0;
    // If the child dies before writing, the read fails and got stays 0, so acquired_ ends false.
    if (::read(toParent[0], &got, 1) != 1) got = 0;
    ::close(toParent[0]);
    acquired_ = got == 'Y';
  }
  ~LockHolder() { end(); }
  bool acquired() const { return acquired_; }
  // An optional signal is sent first; otherwise closing the pipe lets the child finish. waitpid
  // reaps it, and pid_ -1 makes later calls, including the destructor's, do nothing.
  void end(int signal = 0) {
    if (pid_ <= 0) return;
    if (signal) ::kill(pid_, signal);
    ::close(toChild_);
    int status;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  bool acquired_ = false;
};

}  // namespace

TEST(InstanceLock, OnlyOneHolderAtATime) {
  TempHome home;
  auto first = win::InstanceLock::acquire();
  ASSERT_TRUE(first.acquired()) << first.error();
  EXPECT_EQ(win::InstanceLock::lockFilePath().parent_path(), win::programFolder());
  // A second acquire in the same process is refused too, so holding the lock does not let its own
  // process take it again.
  EXPECT_EQ(win::InstanceLock::acquire().status(), Status::HeldByOther);
  first.release();
  EXPECT_TRUE(win::InstanceLock::acquire().acquired());
}

TEST(InstanceLock, HeldByAnotherProcess) {
  TempHome home;
  LockHolder other;
  ASSERT_TRUE(other.acquired());
  EXPECT_EQ(win::InstanceLock::acquire().status(), Status::HeldByOther);
  // The lock file is an ordinary flock: the shell's flock sees it taken too.
  int status = 0;
  // flock -n fails at once with a nonzero status when the file's lock is taken.
  vexa::test::runCommand("flock -n '" + win::InstanceLock::lockFilePath().string() + "' true",
                         &status);
  EXPECT_NE(status, 0);
  other.end();
  EXPECT_TRUE(win::InstanceLock::acquire().acquired());
}

TEST(InstanceLock, ReleasedWhenTheHolderCrashes) {
  TempHome home;
  LockHolder other;
  ASSERT_TRUE(other.acquired());
  // SIGKILL gives the child no chance to release, yet the lock frees because it ends with the
  // process.
  other.end(SIGKILL);
  EXPECT_TRUE(win::InstanceLock::acquire().acquired());
}

TEST(InstanceLock, AProgramStartedWhileHoldingItDoesNotInheritIt) {
  TempHome home;
  auto lock = win::InstanceLock::acquire();
  ASSERT_TRUE(lock.acquired());
  win::Process child;
  ASSERT_TRUE(child.start({"sleep", "1000"}));
  // The sleeping child still runs after release, so the lock succeeding here shows the child got
  // no copy of the lock descriptor.
  lock.release();
  EXPECT_TRUE(win::InstanceLock::acquire().acquired());
  ::kill(child.pid(), SIGKILL);
  child.wait();
}

TEST(InstanceLock, SeparateHomesHaveSeparateLocks) {
  TempHome first;
  auto a = win::InstanceLock::acquire();
  ASSERT_TRUE(a.acquired());
  // A second TempHome gives a new home, and with it a separate lock file that is free.
  TempHome second;
  EXPECT_TRUE(win::InstanceLock::acquire().acquired());
}

TEST(InstanceLock, FailsCleanlyWhenTheFolderCannotBeMade) {
  TempHome home;
  // A plain file named .local blocks making the folder, and the error text names the lock file.
  vexa::test::writeFile(home.path() / ".local", "a file where a folder should be");
  auto lock = win::InstanceLock::acquire();
  EXPECT_EQ(lock.status(), Status::Failed);
  EXPECT_NE(lock.error().find("Vexa_Qlv27E.lock"), std::string::npos);
}

TEST(InstanceLock, UsesTheRuntimeFolderOutsideATestHome) {
  TempHome home;  // a temporary folder; VEXA_HOME is cleared below
  vexa::test::EnvGuard env;
  env.unset("VEXA_HOME")
      .set("HOME", home.path().string())
      .set("XDG_RUNTIME_DIR", home.path().string());
  // With XDG_RUNTIME_DIR present, the lock file lies directly in it; once that folder is missing,
  // it falls back to the program folder under HOME.
  EXPECT_EQ(win::InstanceLock::lockFilePath(), home.path() / "Vexa_Qlv27E.lock");
  auto lock = win::InstanceLock::acquire();
  EXPECT_TRUE(lock.acquired()) << lock.error();
  env.set("XDG_RUNTIME_DIR", (home.path() / "missing").string());
  EXPECT_EQ(win::InstanceLock::lockFilePath(),
            home.path() / ".local/share/Vexa_Qlv27E/Vexa_Qlv27E.lock");
}
