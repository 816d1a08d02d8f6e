#include "support/test_support.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/win/folders.h"

namespace vexa::test {

TempHome::TempHome() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (int i = 0; i < 100; ++i) {
    auto candidate = base / ("vexa-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      break;
    }
  }
  if (path_.empty()) throw std::runtime_error("cannot create a temporary folder");
  if (const char* h = std::getenv("VEXA_HOME")) {
    hadHome_ = true;
    previousHome_ = h;
  }
  setenv("VEXA_HOME", path_.c_str(), 1);
}

TempHome::~TempHome() {
  if (hadHome_) {
    setenv("VEXA_HOME", previousHome_.c_str(), 1);
  } else {
    unsetenv("VEXA_HOME");
  }
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string runCommand(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    if (status) *status = -1;
    return out;
  }
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  const int rc = pclose(pipe);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

SaveUnderWay::SaveUnderWay(const std::filesystem::path& target) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot start a process");
  running_ = pid_ > 0;
  if (pid_ == 0) {
    ::close(channel[0]);
    win::replaceFile(target, [&](const std::filesystem::path& temp, std::string&) {
      writeFile(temp, "half of the new contents");
      const std::string name = temp.string() + "\n";
      if (::write(channel[1], name.data(), name.size()) < 0) ::_exit(1);
      for (;;) ::pause();
      return true;
    });
    ::_exit(1);
  }
  ::close(channel[1]);
  std::string name;
  char c = 0;
  while (::read(channel[0], &c, 1) == 1 && c != '\n') name += c;
  ::close(channel[0]);
  temp_ = name;
  if (temp_.empty()) {
    kill();
    throw std::runtime_error("the save did not begin: " + target.string());
  }
}

SaveUnderWay::~SaveUnderWay() { kill(); }

void SaveUnderWay::kill() {
  if (!running_) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  running_ = false;
}

std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

std::filesystem::path artifactDir() {
  auto dir = std::filesystem::path(VEXA_BINARY_DIR) / "artifacts";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace vexa::test
