/*
 * Runs libcurl requests for the HTTP and FTP connections. prepare resets the one easy handle and
 * applies the shared options and callbacks; perform hands it to drive, which steps it on the multi
 * handle and, between polls of at most 100 ms, calls yield and checks cancel and the stall rule.
 * The static callbacks feed the body to the caller's sink, collect header lines and count bytes
 * moved; perform turns the outcome into a NetError.
 */
#include "platform/net/curl_session.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace vexa::net {

std::string errorText(int code) {
  // Zero is CURLE_OK and gives no text; numbers outside the library's range give none either.
  if (code <= 0 || code >= CURL_LAST) return {};
  return curl_easy_strerror(static_cast<CURLcode>(code));
}

}  // namespace vexa::net

namespace vexa::net::detail {

namespace {

void initializeCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlSession::CurlSession(const ConnectionOptions& options) : options_(options) {
  initializeCurlOnce();
  curl_ = curl_easy_init();
  multi_ = curl_multi_init();
}

CurlSession::~CurlSession() {
  if (curl_) curl_easy_cleanup(curl_);
  if (multi_) curl_multi_cleanup(multi_);
}

CURL* CurlSession::prepare(const std::string& url) {
  // Resetting drops every option of the last request, including those the connections add after
  // prepare, so they must be set again on each request.
  curl_easy_reset(curl_);
  headers_.clear();
  errorBuffer_[0] = '\0';
  curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  long connectMs = static_cast<long>(options_.connectTimeout.count()) * 1000;
  if (options_.deadline) {
    // What is left of the whole exchange's time, never 0 (which would mean no limit).
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        *options_.deadline - std::chrono::steady_clock::now());
    // Example: a 15 s connect limit is 15000 ms; with the deadline 4200 ms away both the connect
    // and total limits become 4200 ms, and a deadline already past gives 1 ms, so the request
    // fails at once.
    const long leftMs = std::max(1L, static_cast<long>(left.count()));
    connectMs = std::min(connectMs, leftMs);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, leftMs);
  }
  curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  // Only these two: a server cannot send the request on to file:// or another scheme.
  curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
  curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  if (!options_.proxy.empty()) curl_easy_setopt(curl_, CURLOPT_PROXY, options_.proxy.c_str());
  else curl_easy_setopt(curl_, CURLOPT_PROXY, "");  // not the environment's proxy
  if (!options_.caFile.empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlSession::onBody);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, &CurlSession::onHeader);
  curl_easy_setopt(curl_, CURLOPT_HEADERDATA, this);
  // Progress reporting is switched on so that onProgress runs, keeping moved_ current for the
  // stall rule and letting cancel end a request.
  curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &CurlSession::onProgress);
  curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
  return curl_;
}

bool CurlSession::perform(const Sink& sink, NetError& error) {
  // sink_ points at the caller's sink only while this call runs; an empty sink becomes null, and
  // onBody then takes the bytes and drops them.
  sink_ = sink ? &sink : nullptr;
  sinkRefused_ = false;
  NetError interruption;
  const std::optional<CURLcode> code = drive(interruption);
  sink_ = nullptr;
  if (!code) {
    error = interruption;
    return false;
  }
  if (*code == CURLE_OK) {
    error = {};
    return true;
  }
  if (*code == CURLE_ABORTED_BY_CALLBACK) {
    error = {kCancelled, "The transfer was cancelled."};
    return false;
  }
  error.code = *code;
  // A sink that refused its bytes made onBody return 0, which the library reports as a write
  // error; the text then names the storing, not the library's message.
  error.text = sinkRefused_ ? std::string("The received data could not be stored.") : describe(*code);
  return false;
}

std::optional<CURLcode> CurlSession::drive(NetError& interruption) {
  using Clock = std::chrono::steady_clock;
  // How long the loop waits on the sockets at most before it serves the caller again.
  constexpr int kPollMs = 100;
  moved_ = 0;
  // The byte count and the stall watch start afresh for each request.
  stall_.emplace(options_.stallRate, options_.stallTimeout, Clock::now());
  if (!multi_ || curl_multi_add_handle(multi_, curl_) != CURLM_OK) {
    // Without the loop the request still runs, ended only by the library's own limits.
    return curl_easy_perform(curl_);
  }
  std::optional<CURLcode> result;
  bool interrupted = false;
  for (;;) {
    int running = 0;
    const CURLMcode step = curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == curl_) result = message->data.result;
    }
    if (result) break;
    if (step != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    // No transfer running and no done message read: taken as success.
    if (running == 0) {
      result = CURLE_OK;
      break;
    }
    if (options_.yield) options_.yield();
    if (this->interrupted(interruption)) {
      interrupted = true;
      break;
    }
    // Waits until a socket is ready or kPollMs passes, so yield and cancel are served at least ten
    // times a second.
    curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
  }
  // Removing a running request ends it; its connection is not kept.
  curl_multi_remove_handle(multi_, curl_);
  stall_.reset();
  if (interrupted) return std::nullopt;
  return result;
}

bool CurlSession::interrupted(NetError& interruption) {
  if (options_.cancelled && options_.cancelled()) {
    interruption = {kCancelled, "The transfer was cancelled."};
    return true;
  }
  if (stall_ && stall_->stalled(std::chrono::steady_clock::now(), moved_)) {
    interruption = {kStalled, stallText(options_.stallRate, options_.stallTimeout)};
    return true;
  }
  return false;
}

long CurlSession::status() const {
  long status = 0;
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

std::string CurlSession::describe(CURLcode code) const {
  // The error buffer is cleared in prepare, so any text in it belongs to this request.
  if (errorBuffer_[0] != '\0') return errorBuffer_;
  return curl_easy_strerror(code);
}

size_t CurlSession::onBody(char* data, size_t size, size_t count, void* self) {
  auto* s = static_cast<CurlSession*>(self);
  const size_t bytes = size * count;
  if (s->sink_ && !(*s->sink_)(std::string_view(data, bytes))) {
    s->sinkRefused_ = true;
    return 0;  // the library ends the transfer with a write error
  }
  return bytes;
}

size_t CurlSession::onHeader(char* data, size_t size, size_t count, void* self) {
  auto* s = static_cast<CurlSession*>(self);
  s->headers_.append(data, size * count);
  return size * count;
}

int CurlSession::onProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t,
                            curl_off_t uploaded) {
  auto* s = static_cast<CurlSession*>(self);
  // Downloaded plus uploaded, each clamped to at least 0, is the request's total so far for the
  // stall watch.
  s->moved_ = static_cast<std::uint64_t>(std::max<curl_off_t>(0, downloaded)) +
              static_cast<std::uint64_t>(std::max<curl_off_t>(0, uploaded));
  // A request the loop drives is ended by the loop; the library may call here between its
  // rounds as well (non-zero ends the transfer, CURLE_ABORTED_BY_CALLBACK).
  return s->options_.cancelled && s->options_.cancelled() ? 1 : 0;
}

std::string escapePart(std::string_view part) {
  // Bytes other than letters, digits and -._~ become %XX, so a space gives %20 and a slash %2F; a
  // failed escape gives an empty string.
  char* escaped = curl_easy_escape(nullptr, part.data(), static_cast<int>(part.size()));
  std::string out = escaped ? escaped : "";
  curl_free(escaped);
  return out;
}

}  // namespace vexa::net::detail
