/*
 * FTP client over the shared curl session. connect checks the address and the TLS rule for
 * passwords, logs in without a transfer and records the server's entry folder as cwd_; changeDir,
 * listLines and download build root-based URLs from cwd_ through urlOf and prepareRequest, each a
 * request of its own. close, also run by connect and the destructor, replaces the session to drop
 * the kept connection. Failures leave their reason in error_; progress goes out through report.
 */
#include "platform/net/ftp_connection.h"

#include <vector>

#include "platform/net/curl_session.h"
#include "platform/net/http_connection.h"

namespace vexa::net {

// An absolute folder ignores current; '.' and empty parts are dropped and '..' removes the last
// part, never going above the root. Example: current "/a/b", folder "../c" gives "/a/c"; ".." at
// the root gives "/".
std::string resolveRemoteFolder(std::string_view current, std::string_view folder) {
  std::vector<std::string> parts;
  auto walk = [&parts](std::string_view path) {
    std::size_t start = 0;
    // The <= bound lets the part after the final slash be read too; find's npos is clamped to the
    // path's length.
    while (start <= path.size()) {
      const std::size_t slash = std::min(path.find('/', start), path.size());
      const std::string_view part = path.substr(start, slash - start);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.emplace_back(part);
      }
      start = slash + 1;
    }
  };
  if (folder.empty() || folder.front() != '/') walk(current);
  walk(folder);
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

FtpConnection::FtpConnection(FtpOptions options)
    : session_(std::make_unique<detail::CurlSession>(options)), options_(std::move(options)) {}

FtpConnection::~FtpConnection() { close(); }

std::string FtpConnection::urlOf(const std::string& absolutePath, bool folder) const {
  // The first part "%2F" starts the path at the server's root rather than at the login folder.
  std::string url = server_ + "/%2F";
  // Index 0 is the leading slash of the absolute path and is skipped. Example: "/pub/a b" gives
  // server_ + "/%2Fpub/a%20b", and "/" gives only "/%2F" plus the folder's trailing slash.
  std::size_t start = 1;
  bool first = true;
  while (start < absolutePath.size()) {
    const std::size_t slash = std::min(absolutePath.find('/', start), absolutePath.size());
    url += (first ? "" : "/") + detail::escapePart(absolutePath.substr(start, slash - start));
    first = false;
    start = slash + 1;
  }
  if (folder) url += "/";
  return url;
}

void FtpConnection::prepareRequest(const std::string& url) {
  CURL* curl = session_->prepare(url);
  // The scheme list set by prepare is narrowed to ftp alone.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
  if (!user_.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
  }
  if (options_.requireTls) {
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // Each request logs in on a connection of its own: a kept encrypted control connection
    // can fall out of step with some servers after a request without a transfer.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  }
  // Through a proxy the FTP commands are tunnelled with HTTP CONNECT rather than sent to the proxy
  // as an HTTP request.
  if (!options_.proxy.empty()) curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
}

bool FtpConnection::connect(const std::string& server, const std::string& user,
                            const std::string& password) {
  close();
  if (!password.empty() && !options_.requireTls) {
    error_ = {kInsecurePassword,
              "A password is sent only over an encrypted connection (FTP with TLS required)."};
    return false;
  }
  std::string address = server;
  const std::string scheme = schemeOf(address);
  if (scheme.empty()) {
    address = "ftp://" + address;
  } else if (scheme != "ftp") {
    error_ = {kInvalidOperation, "The address " + server + " is not an ftp:// address."};
    return false;
  }
  while (address.size() > 6 && address.back() == '/') address.pop_back();
  server_ = address;
  user_ = user;
  password_ = password;
  report(kConnectingToServer);
  // Logging in and asking for the login folder, without a transfer.
  prepareRequest(server_ + "/");
  // NOBODY makes the request a login and folder check with no listing or file transfer.
  curl_easy_setopt(session_->handle(), CURLOPT_NOBODY, 1L);
  if (!session_->perform({}, error_)) {
    report(kConnectionClosed);
    server_.clear();
    user_.clear();
    password_.clear();
    return false;
  }
  const char* entry = nullptr;
  curl_easy_getinfo(session_->handle(), CURLINFO_FTP_ENTRY_PATH, &entry);
  // The entry path the server reported is normalised; a server that reports none leaves the root.
  cwd_ = resolveRemoteFolder("/", entry ? entry : "/");
  connected_ = true;
  report(kConnectedToServer);
  return true;
}

void FtpConnection::close() {
  if (!connected_) return;
  report(kClosingConnection);
  connected_ = false;
  // A fresh handle drops the kept control connection.
  session_ = std::make_unique<detail::CurlSession>(options_);
  password_.clear();
  cwd_.clear();
  report(kConnectionClosed);
}

bool FtpConnection::changeDir(std::string_view folder) {
  if (!connected_) {
    error_ = {kInvalidOperation, "There is no connection."};
    return false;
  }
  // The folder is resolved first, and cwd_ changes only after the server accepted the request for
  // it.
  const std::string target = resolveRemoteFolder(cwd_, folder);
  report(kSendingRequest);
  prepareRequest(urlOf(target, true));
  curl_easy_setopt(session_->handle(), CURLOPT_NOBODY, 1L);
  if (!session_->perform({}, error_)) return false;
  report(kRequestComplete);
  cwd_ = target;
  return true;
}

std::optional<std::vector<std::string>> FtpConnection::listLines() {
  if (!connected_) {
    error_ = {kInvalidOperation, "There is no connection."};
    return std::nullopt;
  }
  std::string text;
  report(kSendingRequest);
  prepareRequest(urlOf(cwd_, true));
  report(kReceivingResponse);
  if (!session_->perform(
          [&text](std::string_view bytes) {
            text.append(bytes);
            return true;
          },
          error_)) {
    return std::nullopt;
  }
  report(kResponseReceived);
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string line = text.substr(pos, end - pos);
    // Lines end in \n or \r\n; empty lines are left out.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

bool FtpConnection::download(std::string_view name, const Sink& sink) {
  if (!connected_) {
    error_ = {kInvalidOperation, "There is no connection."};
    return false;
  }
  std::string path = cwd_;
  // cwd_ is at least "/" while connected, so back() always has a character to read.
  if (path.back() != '/') path += "/";
  path += name;
  report(kSendingRequest);
  prepareRequest(urlOf(path, false));
  report(kReceivingResponse);
  if (!session_->perform(sink, error_)) return false;
  report(kResponseReceived);
  return true;
}

}  // namespace vexa::net
