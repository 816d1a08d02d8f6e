#pragma once
// The connections of the update window: MYFTP (FTP) and MYHTTP (HTTP), behind one interface
// so that the window connects, lists and downloads the same way over both.
//
// A server is written as the user types it: "host[:port]" or with a scheme. For FTP,
// "ftps://host" asks for TLS on the control and data connections (explicit, AUTH TLS on the
// FTP port); for HTTP, "https://host" asks for HTTPS. A password is sent only over such an
// encrypted connection: connectToServer refuses it on a plain one before anything is sent.
#include <functional>
#include <memory>
#include <string>

#include "platform/net/connection_options.h"
#include "platform/net/net_error.h"
#include "platform/net/transfer.h"
#include "update/listing.h"
#include "update/transfer_wait.h"

namespace vexa::update {

// Settings every connection of the update subsystem takes (time limits, the stall rule, extra
// CA file). The program keeps the defaults; tests set the CA file of their own server
// certificate and shorten the limits.
net::ConnectionOptions& netOptions();

class UpdateConnection {
 public:
  virtual ~UpdateConnection() = default;
  virtual bool isHttp() const = 0;
  // True when the server text asks for an encrypted connection.
  virtual bool encrypted(const std::string& server) const = 0;
  // The proxy of the next connect ("" none).
  void setProxy(const std::string& proxy) { proxy_ = proxy; }
  // The wait window of the connection's transfers: its Cancel (or cancel()) ends the running
  // request, which then fails with net::kCancelled.
  TransferWait& wait() { return wait_; }
  virtual bool connectToServer(const std::string& server, const std::string& user,
                             const std::string& password) = 0;
  virtual void closeConnection() = 0;
  // The current remote folder ("" when there is no connection).
  virtual std::string currentRemoteFolder() = 0;
  virtual bool changeRemoteFolder(const std::string& folder) = 0;
  // The raw listing of the current folder ("*.*" every entry).
  virtual Listing listFolder(const std::string& mask) = 0;
  // Streams a file of the current folder into the sink.
  virtual bool download(const std::string& name, const net::Sink& sink) = 0;

  // The last error: its number (0 for none) and text.
  int errorCode() const { return error().code; }
  void errorCode(int code) { setError({code, {}}); }
  std::string errorMessage() const { return error().text; }
  virtual net::NetError error() const = 0;
  virtual void setError(net::NetError error) = 0;

 protected:
  // The options of a new connection: netOptions(), this proxy, and the wait window's Cancel.
  net::ConnectionOptions connectionOptions();

  std::string proxy_;
  TransferWait wait_;
};

// The FTP connection; its states are told to `status` (showInternetStatus of its owner).
std::unique_ptr<UpdateConnection> makeMYFTP(std::function<void(int status)> status);
// The HTTP connection: the folder's index page read by the server's kind, and when that gives
// no row of the setup file, the file's headers (size, Last-Modified).
std::unique_ptr<UpdateConnection> makeMYHTTP();

}  // namespace vexa::update
