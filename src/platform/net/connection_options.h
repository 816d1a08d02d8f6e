#pragma once
// Settings shared by the HTTP and FTP connections.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vexa::net {

struct ConnectionOptions {
  // Proxy as "host:port" or a URL ("http://host:port"); empty for none.
  std::string proxy;
  // A file of certificates to trust besides the system's (PEM); empty for the system's alone.
  std::string caFile;
  // A connection that is not made within this time fails.
  std::chrono::seconds connectTimeout{15};
  // A transfer that moves no byte for this long is ended as failed.
  std::chrono::seconds stallTimeout{30};
  // Called again and again while a request waits or moves, so that the caller's window stays
  // painted (may be empty).
  std::function<void()> yield;
  // When set, every request (the connect included) ends as timed out at this point in time,
  // however slowly the server answers: the caller's whole exchange has one time limit.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  // Asked again and again while a request waits or moves (may be empty); true ends the request
  // at once, as cancelled.
  std::function<bool()> cancelled;
};

}  // namespace vexa::net
