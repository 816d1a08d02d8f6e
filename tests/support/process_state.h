#pragma once
// The program-wide state that tests change, put back as a test found it. The program keeps some
// state for the whole process: the settings, the current operation and its folders, the open
// problem, the roughage list, the INRA dialogs' last animals, the selected reference matrix, the
// report and solution tables, and the hooks that its
// start installs (the starting-data writers, the "Ready Matrix" rebuild, the name-matching
// dialog, the requirement models, the report-parameter dialog, the backup folder dialog, the
// quick printer, the timer ticks, the update dialogs). A test that changes any of it, directly
// or through the program's start or a window, keeps a ProcessState for its whole life (or
// derives its fixture from ProcessStateTest): the records are restored when it ends and the
// hooks are back as they were, so the tests of a program pass in any order and run whole.
#include <gtest/gtest.h>

#include <memory>

namespace vexa::test {

class ProcessState {
 public:
  ProcessState();
  ~ProcessState();
  ProcessState(const ProcessState&) = delete;
  ProcessState& operator=(const ProcessState&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// The program-wide records back at program start (settings, operation, folders, open problem,
// selected matrix, report and solution tables). The hooks a fixture installed stay: a test may
// reset the records in its middle; the hooks go back when its ProcessState ends.
void resetProcessState();

// A fixture base for tests over program-wide state: it is as the test found it when it ends.
class ProcessStateTest : public ::testing::Test {
 private:
  ProcessState state_;
};

}  // namespace vexa::test
