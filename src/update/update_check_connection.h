#pragma once
// UpdateCheckConnection, the HTTP connection of the update check: an HTTP connection (platform/net) with the
// size check of the setup file on the server.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_connection.h"
#include "update/transfer_wait.h"

namespace vexa::update {

class UpdateCheckConnection {
 public:
  // `caption` names the connection (the agent of its requests). Every request also ends at
  // once when the wait window's Cancel is pressed (see openWait).
  explicit UpdateCheckConnection(std::string caption, net::ConnectionOptions options = {});
  UpdateCheckConnection(const UpdateCheckConnection&) = delete;
  UpdateCheckConnection& operator=(const UpdateCheckConnection&) = delete;

  // Opens the wait window with its Cancel button (by default the check's "Checking the Update
  // status, Plese Wait!"), when it is not open; it stands until remoteFileSize ends or closeWait is
  // called.
  void openWait(const std::string& line = "Checking the Update status, Plese Wait!");
  void closeWait();
  // The wait window: its Cancel, or its cancel(), ends the running request.
  TransferWait& wait() { return wait_; }
  // True once the user pressed the wait window's Cancel.
  bool cancelled() { return wait_.cancelled(); }

  // Opens the connection to the update address; see net::HttpConnection::connect.
  bool connectToServer(const std::string& address, const std::string& user = {},
                     const std::string& password = {});
  // Closes it; closing a closed connection does nothing.
  void closeConnection();

  // The size of a file under the address, in bytes. The server is asked for the length (HEAD);
  // a server that gives none, or that refuses HEAD, is counted by one full read. While it asks,
  // the wait window stands (openWait; closed when it ends). Nothing when the file is missing
  // (an error status), the server cannot be asked, the read fails on the way or the
  // connection's time runs out; the notice "Internet Connection filed..." has then been shown.
  // Nothing, and no notice, when the user pressed Cancel.
  std::optional<std::uint64_t> remoteFileSize(const std::string& file);
  // The whole text of a file under the address, kept as response(); "" on failure.
  std::string fetchText(const std::string& file);
  const std::string& response() const { return response_; }

  const std::string& caption() const { return caption_; }
  net::HttpConnection& connection() { return http_; }
  const net::NetError& lastError() const { return http_.error(); }

 private:
  // Counts the bytes of a file by reading it whole; nothing when the read fails.
  std::optional<std::uint64_t> countByReading(const std::string& url);

  std::string caption_;
  TransferWait wait_;
  net::HttpConnection http_;
  std::string response_;
};

}  // namespace vexa::update
