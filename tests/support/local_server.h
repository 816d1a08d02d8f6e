#pragma once
// A server the test starts on 127.0.0.1 (one of the Python scripts beside this file, run by
// Debian's own interpreter) and stops by its process id. The script prints its port as the
// first line of its output; the start waits at most 10 seconds for it.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::test {

class LocalServer {
 public:
  // `script` is a file name in tests/support; `args` its arguments.
  LocalServer(const std::string& script, const std::vector<std::string>& args);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // True when the server printed its port in time.
  bool started() const { return port_ > 0; }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  // "127.0.0.1:port".
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  // Stops the server at once (SIGKILL) and collects it; stopping a stopped server does nothing.
  void kill();
  // Stops it (SIGTERM, at most 5 seconds, then SIGKILL).
  void stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (bound, then released).
int unusedPort();

// Path of a script in tests/support.
std::filesystem::path supportScript(const std::string& name);

}  // namespace vexa::test
