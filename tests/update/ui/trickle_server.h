#pragma once
// An HTTP server on 127.0.0.1 (a port the system chooses) that answers every GET with the same
// body sent a byte at a time at a given rate, and every HEAD with the body's length at once: an
// update server too slow to use. It runs on threads of its own for at most `lifetime` and
// stops by itself then, or when it is destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vexa::test {

class TrickleServer {
 public:
  using Clock = std::chrono::steady_clock;

  TrickleServer(std::string body, int bytesPerSecond,
                std::chrono::seconds lifetime = std::chrono::seconds(90))
      : body_(std::move(body)), rate_(bytesPerSecond), until_(Clock::now() + lifetime) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      return;
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }
  ~TrickleServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& t : connections_) t.join();
    if (listener_ >= 0) ::close(listener_);
  }
  TrickleServer(const TrickleServer&) = delete;
  TrickleServer& operator=(const TrickleServer&) = delete;

  bool started() const { return port_ > 0; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The request lines received ("GET /path"), in order.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  bool running() const { return !stop_ && Clock::now() < until_; }

  void acceptLoop() {
    while (running()) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      connections_.emplace_back([this, client] {
        serve(client);
        ::close(client);
      });
    }
  }

  void serve(int client) {
    std::string request;
    while (running() && request.find("\r\n\r\n") == std::string::npos) {
      pollfd p{client, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buf[1024];
      const ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) return;  // a connection that only checked the server could be reached
      request.append(buf, static_cast<std::size_t>(n));
    }
    const std::string line = request.substr(0, request.find(' ', request.find(' ') + 1));
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(line);
    }
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                             std::to_string(body_.size()) +
                             "\r\nLast-Modified: Mon, 01 Jan 2035 10:00:00 GMT\r\n"
                             "Connection: close\r\n\r\n";
    if (!send(client, head)) return;
    if (line.rfind("GET ", 0) != 0) return;
    const auto gap = std::chrono::milliseconds(1000 / rate_);
    for (char c : body_) {
      if (!send(client, std::string(1, c))) return;
      for (auto next = Clock::now() + gap; Clock::now() < next;) {
        if (!running()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }

  static bool send(int client, const std::string& bytes) {
    return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }

  std::string body_;
  int rate_;
  Clock::time_point until_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched by the acceptor only, joined after it
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace vexa::test
