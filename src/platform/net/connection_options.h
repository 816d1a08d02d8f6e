#pragma once
// Settings shared by the HTTP and FTP connections.
#include <chrono>
#include <cstdint>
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
  // A request that moves fewer than `stallRate` bytes a second, counted over each span of
  // this length (waiting for the answer included), is ended as failed (kStalled): a server
  // that trickles a file can hold no one for ever. Tests shorten the span.
  std::chrono::milliseconds stallTimeout{std::chrono::seconds(30)};
  std::uint64_t stallRate = 1024;
  // Called at least ten times a second while a request waits or moves, so that the caller's
  // window stays painted and its Cancel is seen (may be empty).
  std::function<void()> yield;
  // When set, every request (the connect included) ends as timed out at this point in time,
  // however slowly the server answers: the caller's whole exchange has one time limit.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  // Asked at least ten times a second while a request waits or moves (may be empty); true ends
  // the request at once, as cancelled (kCancelled).
  std::function<bool()> cancelled;
};

}  // namespace vexa::net
