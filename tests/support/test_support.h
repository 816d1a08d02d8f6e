#pragma once
// Shared helpers for tests: a temporary folder that is removed afterwards and that VEXA_HOME
// points at while it lives, so every place the program uses lies inside it.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string previousHome_;
  bool hadHome_ = false;
};

// Reads a whole file as bytes.
std::string readFile(const std::filesystem::path& p);
// Writes bytes to a file, creating folders on the way.
void writeFile(const std::filesystem::path& p, const std::string& bytes);
// Runs a shell command and returns its standard output; exit code in *status when given.
std::string runCommand(const std::string& command, int* status = nullptr);
// Debian's own interpreter, where python3-dbfread lives.
inline const char* kSystemPython = "/usr/bin/python3";
// The lines of a report text, each ended by CR LF (without them); text after the last CR LF is a
// test failure.
std::vector<std::string> crlfLines(const std::string& text);

// A child process stopped in the middle of a save of `target` through the program's safe
// replacement: its temporary file holds half the contents and the child waits for ever. kill()
// ends it there, as a killed program, leaving the temporary file behind; the destructor kills it
// if that was not done.
class SaveUnderWay {
 public:
  explicit SaveUnderWay(const std::filesystem::path& target);
  ~SaveUnderWay();
  SaveUnderWay(const SaveUnderWay&) = delete;
  SaveUnderWay& operator=(const SaveUnderWay&) = delete;
  void kill();
  int pid() const { return pid_; }
  // The temporary file the save was writing.
  const std::filesystem::path& temp() const { return temp_; }

 private:
  int pid_ = -1;
  bool running_ = false;
  std::filesystem::path temp_;
};

// Folder build/artifacts, where tests leave files for people to look at (screenshots).
std::filesystem::path artifactDir();

}  // namespace vexa::test
