#pragma once
// An HTTP or HTTPS connection to one server, over libcurl: the stand-in of the internet
// library's HTTP connection. connect() checks that the server can be reached (and, for https,
// that its certificate holds); each request after it goes to an address under the base
// address. A user and password are sent with the requests only over https: connect() refuses a
// password for a plain http:// address, so it never travels readable.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/connection_options.h"
#include "platform/net/net_error.h"
#include "platform/net/transfer.h"

namespace vexa::net {

namespace detail {
class CurlSession;
}

// What a HEAD request found out about a file.
struct HeadResult {
  long status = 0;                     // the HTTP status
  std::optional<std::uint64_t> length;  // Content-Length, when the server gave one
  std::string lastModified;            // the Last-Modified header as sent, "" when none
};

class HttpConnection {
 public:
  explicit HttpConnection(ConnectionOptions options = {});
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  // Opens the connection to the server of `baseUrl` (http:// or https://; an address without a
  // scheme is taken as http://). False with error() set when the address is not one of those
  // two, when a password is given for a plain http:// address (nothing is sent), or when the
  // server cannot be reached within the connect time.
  bool connect(const std::string& baseUrl, const std::string& user = {},
               const std::string& password = {});
  // Ends the connection; closing a closed connection does nothing.
  void close();
  bool connected() const { return connected_; }

  // The base address without a trailing "/".
  const std::string& baseUrl() const { return base_; }
  // The address of a file or folder under the base address (its parts percent-encoded).
  std::string urlOf(std::string_view relativePath) const;

  // Asks for the headers of a file. Nothing when the request failed on the way (error() set);
  // a server that refuses the file answers with its status.
  std::optional<HeadResult> head(const std::string& url);
  // Fetches a file and hands its bytes to `sink` as they arrive. False with error() set when
  // the transfer fails or the server answers with an error status (the sink then got nothing).
  bool get(const std::string& url, const Sink& sink);
  // A whole document as text; nothing on failure.
  std::optional<std::string> fetch(const std::string& url);

  // The header lines of the last response, as the server sent them.
  const std::string& responseHeaders() const;
  // The HTTP status of the last response; 0 when none came.
  long lastStatus() const { return lastStatus_; }

  const NetError& error() const { return error_; }
  void setError(NetError error) { error_ = std::move(error); }

  // Sets or lifts the time limit of the following requests (ConnectionOptions::deadline).
  void setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline);

 private:
  void prepareRequest(const std::string& url);

  std::unique_ptr<detail::CurlSession> session_;
  std::string base_;
  std::string user_;
  std::string password_;
  bool connected_ = false;
  long lastStatus_ = 0;
  NetError error_;
};

// The scheme of an address in lower case ("https" of "HTTPS://host"); "" when it has none.
std::string schemeOf(std::string_view url);

}  // namespace vexa::net
