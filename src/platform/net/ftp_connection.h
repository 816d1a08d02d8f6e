#pragma once
// An FTP connection to one server, over libcurl: the stand-in of the internet library's FTP
// connection. It logs in, keeps a current remote folder, lists it (the LIST lines as the
// server sends them) and fetches files from it, passive mode. With `requireTls` the control
// and data connections are encrypted (explicit TLS, AUTH TLS) or nothing is sent; a password
// is refused unless TLS is required, so it never travels readable.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/connection_options.h"
#include "platform/net/net_error.h"
#include "platform/net/transfer.h"

namespace vexa::net {

namespace detail {
class CurlSession;
}

// The states a connection reports while it works, numbered as the Windows internet functions
// numbered them.
enum InternetStatus : int {
  kResolvingName = 10,
  kNameResolved = 11,
  kConnectingToServer = 20,
  kConnectedToServer = 21,
  kSendingRequest = 30,
  kRequestSent = 31,
  kReceivingResponse = 40,
  kResponseReceived = 41,
  kClosingConnection = 50,
  kConnectionClosed = 51,
  kRequestComplete = 100,
};

struct FtpOptions : ConnectionOptions {
  // Encrypt the control and data connections (explicit TLS); a server without TLS is refused.
  bool requireTls = false;
};

class FtpConnection {
 public:
  using StatusSink = std::function<void(int status)>;

  explicit FtpConnection(FtpOptions options = {});
  ~FtpConnection();
  FtpConnection(const FtpConnection&) = delete;
  FtpConnection& operator=(const FtpConnection&) = delete;

  // Where the connection's states go (may be empty).
  void setStatusSink(StatusSink sink) { status_ = std::move(sink); }

  // Logs in on `server` ("host", "host:port" or "ftp://host[:port]"). An empty user logs in
  // anonymously. False with error() set when a password is given without TLS required
  // (nothing is sent), or when the server cannot be reached or refuses the login.
  bool connect(const std::string& server, const std::string& user = {},
               const std::string& password = {});
  // Ends the connection; closing a closed connection does nothing.
  void close();
  bool connected() const { return connected_; }

  // The current remote folder, an absolute path ("/public_html"); "" before a connect.
  const std::string& currentDir() const { return cwd_; }
  // Changes the current folder (relative to it, or absolute with a leading "/"). False with
  // error() set when the server has no such folder; the current folder then stays.
  bool changeDir(std::string_view folder);
  // The LIST lines of the current folder, as the server sent them; nothing on failure.
  std::optional<std::vector<std::string>> listLines();
  // Fetches a file of the current folder and hands its bytes to `sink` as they arrive.
  bool download(std::string_view name, const Sink& sink);

  const NetError& error() const { return error_; }
  void setError(NetError error) { error_ = std::move(error); }

 private:
  void report(int status) const {
    if (status_) status_(status);
  }
  std::string urlOf(const std::string& absolutePath, bool folder) const;
  void prepareRequest(const std::string& url);

  std::unique_ptr<detail::CurlSession> session_;
  FtpOptions options_;
  StatusSink status_;
  std::string server_;  // "ftp://host[:port]"
  std::string user_;
  std::string password_;
  std::string cwd_;
  bool connected_ = false;
  NetError error_;
};

// The absolute folder that `folder` names from `current`: "." and ".." resolved, no trailing
// "/" except for the root.
std::string resolveRemoteFolder(std::string_view current, std::string_view folder);

}  // namespace vexa::net
