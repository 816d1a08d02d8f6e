#pragma once
// One libcurl handle with the settings both connections share: time limits, proxy, trusted
// certificates, the yield and cancel callbacks, the stall rule and an error text. Used by
// http_connection.cpp and ftp_connection.cpp only. The handle and its multi handle (which keeps
// the open connections) are kept between requests, so a connection to the same server is
// reused. A request runs in a loop that waits on its sockets at most a tenth of a second at a
// time, so the caller's window is served and a Cancel ends the request within that time.
#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/connection_options.h"
#include "platform/net/net_error.h"
#include "platform/net/stall_watch.h"
#include "platform/net/transfer.h"

namespace vexa::net::detail {

class CurlSession {
 public:
  explicit CurlSession(const ConnectionOptions& options);
  ~CurlSession();
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;

  // Clears the settings of the last request and sets the shared ones again.
  CURL* prepare(const std::string& url);
  // Runs the prepared request; the body goes to `sink` (nothing collects it when empty), the
  // header lines to headers(). On failure `error` holds the number and text: kCancelled when
  // the cancel callback ended it, kStalled when it moved too little for too long.
  bool perform(const Sink& sink, NetError& error);

  CURL* handle() const { return curl_; }
  const std::string& headers() const { return headers_; }
  long status() const;
  // The text of a library error, with the detail of the error buffer when there is one.
  std::string describe(CURLcode code) const;
  const ConnectionOptions& options() const { return options_; }
  void setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) {
    options_.deadline = deadline;
  }

 private:
  static size_t onBody(char* data, size_t size, size_t count, void* self);
  static size_t onHeader(char* data, size_t size, size_t count, void* self);
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  // Runs the request on the multi handle until it ends or is interrupted; the library's result,
  // or nothing when the cancel callback or the stall rule ended it (`interruption` says which).
  std::optional<CURLcode> drive(NetError& interruption);
  // The cancel callback and the stall rule; sets `interruption` when either ends the request.
  bool interrupted(NetError& interruption);

  ConnectionOptions options_;
  CURL* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::uint64_t moved_ = 0;  // bytes the running request has moved
  std::optional<StallWatch> stall_;
  const Sink* sink_ = nullptr;
  bool sinkRefused_ = false;
  std::string headers_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

// Percent-encodes one part of a URL path.
std::string escapePart(std::string_view part);

}  // namespace vexa::net::detail
