#pragma once
// Settings shared by the HTTP and FTP connections.
#include <chrono>
#include <functional>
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
};

}  // namespace vexa::net
