#pragma once
// One libcurl handle with the settings both connections share: time limits, proxy, trusted
// certificates, the yield callback and an error text. Used by http_connection.cpp and
// ftp_connection.cpp only. The handle is kept between requests, so a connection to the same
// server is reused.
#include <curl/curl.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/connection_options.h"
#include "platform/net/net_error.h"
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
  // header lines to headers(). On failure `error` holds the number and text.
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

  ConnectionOptions options_;
  CURL* curl_ = nullptr;
  const Sink* sink_ = nullptr;
  bool sinkRefused_ = false;
  std::string headers_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

// Percent-encodes one part of a URL path.
std::string escapePart(std::string_view part);

}  // namespace vexa::net::detail
