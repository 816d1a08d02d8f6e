/*
 * Implements HttpConnection on top of a CurlSession. connect() checks the scheme and the password
 * rule, then proves the server reachable through a separate probe session before it stores the
 * base address and credentials. Every request then runs through prepareRequest() on the shared
 * session_, and its status is kept in lastStatus_. head() reads the length and the Last-Modified
 * header from the session after a body-less request. fetch() is get() with a sink that gathers
 * everything into one string.
 */
#include "platform/net/http_connection.h"

#include <algorithm>
#include <cctype>

#include "platform/net/curl_session.h"

namespace vexa::net {

std::string schemeOf(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

HttpConnection::HttpConnection(ConnectionOptions options)
    : session_(std::make_unique<detail::CurlSession>(options)) {}

HttpConnection::~HttpConnection() = default;

bool HttpConnection::connect(const std::string& baseUrl, const std::string& user,
                             const std::string& password) {
  // Closing first means a failed connect leaves connected_ false and drops the credentials of any
  // earlier login.
  close();
  std::string base = baseUrl;
  std::string scheme = schemeOf(base);
  if (scheme.empty()) {
    base = "http://" + base;
    scheme = "http";
  }
  if (scheme != "http" && scheme != "https") {
    error_ = {kInvalidOperation, "The address " + baseUrl + " is neither http:// nor https://."};
    return false;
  }
  if (!password.empty() && scheme != "https") {
    error_ = {kInsecurePassword,
              "A password is sent only over an encrypted connection (https://)."};
    return false;
  }
  while (base.size() > scheme.size() + 3 && base.back() == '/') base.pop_back();
  // Reaching the server (and, for https, agreeing on the encryption) is the connection; each
  // request then goes to it again on the kept connection.
  detail::CurlSession probe(session_->options());
  // The probe is its own CurlSession built from the same options, so CURLOPT_CONNECT_ONLY is set
  // only on its handle and never on the session_ handle that later requests reuse.
  CURL* curl = probe.prepare(base + "/");
  curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  // On failure perform() has filled error_, and base_ keeps its earlier value.
  if (!probe.perform({}, error_)) return false;
  base_ = base;
  user_ = user;
  password_ = password;
  connected_ = true;
  return true;
}

void HttpConnection::setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) {
  session_->setDeadline(deadline);
}

void HttpConnection::close() {
  connected_ = false;
  user_.clear();
  password_.clear();
}

// Empty parts are dropped, so "a//b" becomes "/a/b". Each part is escaped on its own, so the
// slashes between parts stay literal. An empty path gives base_ unchanged: the loop runs once with
// start 0 and adds nothing.
std::string HttpConnection::urlOf(std::string_view relativePath) const {
  std::string url = base_;
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    const std::size_t slash = std::min(relativePath.find('/', start), relativePath.size());
    const std::string_view part = relativePath.substr(start, slash - start);
    if (!part.empty()) url += "/" + detail::escapePart(part);
    start = slash + 1;
  }
  // A trailing "/" survives the split, so a folder address still ends in "/".
  if (!relativePath.empty() && relativePath.back() == '/') url += "/";
  return url;
}

void HttpConnection::prepareRequest(const std::string& url) {
  CURL* curl = session_->prepare(url);
  // Credentials are attached only when set. Limiting the request to https makes libcurl refuse an
  // http address instead of sending them unencrypted.
  if (!user_.empty() || !password_.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  }
}

std::optional<HeadResult> HttpConnection::head(const std::string& url) {
  prepareRequest(url);
  // CURLOPT_FAILONERROR is not set here, so a 404 still yields a HeadResult that carries the
  // status.
  curl_easy_setopt(session_->handle(), CURLOPT_NOBODY, 1L);
  const bool ok = session_->perform({}, error_);
  lastStatus_ = session_->status();
  if (!ok) return std::nullopt;
  HeadResult result;
  result.status = lastStatus_;
  // libcurl reports -1 when the server gave no length, and length then stays empty.
  curl_off_t length = -1;
  if (curl_easy_getinfo(session_->handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
          CURLE_OK &&
      length >= 0) {
    result.length = static_cast<std::uint64_t>(length);
  }
  // The Last-Modified line of the headers, as sent.
  const std::string& headers = session_->headers();
  // The headers are split on '\n' with a trailing '\r' removed, and names are compared in lower
  // case. When several Last-Modified lines appear, the last one wins.
  std::size_t pos = 0;
  while (pos < headers.size()) {
    const std::size_t end = std::min(headers.find('\n', pos), headers.size());
    std::string line = headers.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (name == "last-modified") {
        // Spaces after the colon are skipped: "Last-Modified:   X" gives "X", and a blank value
        // gives "".
        const auto first = line.find_first_not_of(' ', colon + 1);
        result.lastModified = first == std::string::npos ? "" : line.substr(first);
      }
    }
    pos = end + 1;
  }
  return result;
}

bool HttpConnection::get(const std::string& url, const Sink& sink) {
  prepareRequest(url);
  // An error status ends the request before any of its body reaches the sink.
  curl_easy_setopt(session_->handle(), CURLOPT_FAILONERROR, 1L);
  const bool ok = session_->perform(sink, error_);
  lastStatus_ = session_->status();
  return ok;
}

std::optional<std::string> HttpConnection::fetch(const std::string& url) {
  std::string text;
  // The sink always returns true, so only the transfer itself can end the fetch early.
  if (!get(url, [&text](std::string_view bytes) {
        text.append(bytes);
        return true;
      })) {
    return std::nullopt;
  }
  return text;
}

const std::string& HttpConnection::responseHeaders() const { return session_->headers(); }

}  // namespace vexa::net
