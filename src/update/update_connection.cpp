/*
 * Builds the two update connections, FTP and HTTP, behind the UpdateConnection interface. Both
 * take their settings from connectionOptions(): the shared netOptions(), the proxy set on the
 * object and a cancel test read from its wait window. MyFtp hands each call to a
 * net::FtpConnection made anew at every connect. MyHttp keeps the folder only as text, lists it by
 * reading the folder's index page for the setup file alone, and downloads by building a URL from
 * that folder. Before the first connect, errors live in each object's own field.
 */
#include "update/update_connection.h"

#include "platform/net/ftp_connection.h"
#include "platform/net/http_connection.h"
#include "update/update_check_connection.h"
#include "update/remote_listing.h"
#include "update/update_app.h"
#include "platform/win/wildcard.h"

namespace vexa::update {

// One options object for the whole process, created on first use; every later connect copies it,
// so a change to it reaches the next connect only.
net::ConnectionOptions& netOptions() {
  static net::ConnectionOptions options;
  return options;
}

net::ConnectionOptions UpdateConnection::connectionOptions() {
  net::ConnectionOptions options = netOptions();
  options.proxy = proxy_;
  // Yield and cancel are set here whatever netOptions() holds; the cancel test reads this object's
  // wait_ each time it is asked.
  options.yield = [] { runPendingEvents(); };
  options.cancelled = [this] { return wait_.cancelled(); };
  return options;
}

namespace {

constexpr const char* kAgent = "Vexa FTP Receiver";

// An empty mask or "*.*" keeps every row; any other mask keeps only the names that win::wildMatch
// accepts.
Listing masked(Listing rows, const std::string& mask) {
  if (mask.empty() || mask == "*.*") return rows;
  std::erase_if(rows, [&](const ListingRow& r) { return !win::wildMatch(r.name, mask, true); });
  return rows;
}

class MyFtp final : public UpdateConnection {
 public:
  explicit MyFtp(std::function<void(int)> status) : status_(std::move(status)) {}
  bool isHttp() const override { return false; }
  bool encrypted(const std::string& server) const override {
    return net::schemeOf(server) == "ftps";
  }
  bool connectToServer(const std::string& server, const std::string& user,
                     const std::string& password) override {
    net::FtpOptions options;
    // FtpOptions is assigned through its ConnectionOptions part, so the shared settings carry over
    // and requireTls is set on top.
    static_cast<net::ConnectionOptions&>(options) = connectionOptions();
    options.requireTls = encrypted(server);
    // A new FtpConnection replaces any earlier one at each connect, and the status callback is
    // attached to the new one.
    ftp_ = std::make_unique<net::FtpConnection>(options);
    ftp_->setStatusSink(status_);
    std::string address = server;
    if (options.requireTls) address = "ftp" + address.substr(4);
    return ftp_->connect(address, user, password);
  }
  void closeConnection() override {
    if (ftp_) ftp_->close();
  }
  std::string currentRemoteFolder() override { return ftp_ ? ftp_->currentDir() : std::string(); }
  bool changeRemoteFolder(const std::string& folder) override { return ftp_ && ftp_->changeDir(folder); }
  Listing listFolder(const std::string& mask) override {
    if (!ftp_) return {};
    const auto lines = ftp_->listLines();
    return lines ? masked(ftpDirectory(*lines), mask) : Listing{};
  }
  bool download(const std::string& name, const net::Sink& sink) override {
    return ftp_ && ftp_->download(name, sink);
  }
  // Before the first connect there is no FtpConnection, so errors are kept in error_ and read back
  // from it.
  net::NetError error() const override { return ftp_ ? ftp_->error() : error_; }
  void setError(net::NetError e) override {
    if (ftp_) ftp_->setError(e);
    else error_ = std::move(e);
  }

 private:
  std::function<void(int)> status_;
  std::unique_ptr<net::FtpConnection> ftp_;
  net::NetError error_;
};

class MyHttp final : public UpdateConnection {
 public:
  bool isHttp() const override { return true; }
  bool encrypted(const std::string& server) const override {
    return net::schemeOf(server) == "https";
  }
  bool connectToServer(const std::string& server, const std::string& user,
                     const std::string& password) override {
    // The connection is made anew at each connect, and the folder starts again at the root.
    http_ = std::make_unique<UpdateCheckConnection>(kAgent, connectionOptions());
    folder_ = "/";
    return http_->connectToServer(server, user, password);
  }
  void closeConnection() override {
    if (http_) http_->closeConnection();
  }
  std::string currentRemoteFolder() override {
    // The folder text is reported only while the HTTP connection says it is connected.
    return http_ && http_->connection().connected() ? folder_ : std::string();
  }
  bool changeRemoteFolder(const std::string& folder) override {
    if (!http_ || !http_->connection().connected()) return false;
    // Only the text changes and no request is made, so the folder is not checked here.
    folder_ = net::resolveRemoteFolder(folder_, folder);
    return true;
  }
  Listing listFolder(const std::string& mask) override {
    if (!http_) return {};
    net::HttpConnection& c = http_->connection();
    // The root gives an empty relative path; "/files/new" gives "files/new/", which is put before
    // the file name.
    const std::string dir = folder_ == "/" ? std::string() : folder_.substr(1) + "/";
    Listing rows;
    std::optional<ListingRow> row;
    // The index page is searched, by the server kind its headers tell, for the setup file only, so
    // the listing holds at most that one row.
    if (const auto page = c.fetch(c.urlOf(dir))) {
      const auto [kind, version] = serverKindFromHeaders(c.responseHeaders());
      row = findFileInPage(*page, kSetupFile, kind);
    } else if (net::isInterruption(c.error().code)) {
      // Cancelled or stalled: no second request.
      return {};
    }
    if (!row || !row->bytes) {
      // The page does not tell (or not exactly): the file's own headers do.
      const auto head = c.head(c.urlOf(dir + kSetupFile));
      // A 2xx answer builds the row from the file's own headers, keeping what the page row had,
      // and "?" marks a missing length. Any other status leaves the row as the page gave it, and
      // no answer at all drops it.
      if (head && head->status >= 200 && head->status < 300) {
        ListingRow fromHead = row.value_or(ListingRow{});
        fromHead.name = kSetupFile;
        fromHead.bytes = head->length;
        fromHead.sizeText = head->length ? "" : "?";
        if (const auto [date, time] = httpHeaderDate(head->lastModified); !date.isEmpty()) {
          fromHead.date = date;
          fromHead.time = time;
        }
        row = fromHead;
      } else if (!head) {
        row.reset();
      }
    }
    if (row) rows.push_back(*row);
    return masked(rows, mask);
  }
  bool download(const std::string& name, const net::Sink& sink) override {
    if (!http_) return false;
    net::HttpConnection& c = http_->connection();
    const std::string dir = folder_ == "/" ? std::string() : folder_.substr(1) + "/";
    // Streams the file below the current folder; e.g. folder "/a" and name "x.exe" request
    // "a/x.exe".
    return c.get(c.urlOf(dir + name), sink);
  }
  net::NetError error() const override { return http_ ? http_->lastError() : error_; }
  void setError(net::NetError e) override {
    if (http_) http_->connection().setError(e);
    else error_ = std::move(e);
  }

 private:
  std::unique_ptr<UpdateCheckConnection> http_;
  std::string folder_ = "/";
  net::NetError error_;
};

}  // namespace

// The status callback is kept and passed on to each FtpConnection that connectToServer creates.
std::unique_ptr<UpdateConnection> makeMYFTP(std::function<void(int status)> status) {
  return std::make_unique<MyFtp>(std::move(status));
}

std::unique_ptr<UpdateConnection> makeMYHTTP() { return std::make_unique<MyHttp>(); }

}  // namespace vexa::update
