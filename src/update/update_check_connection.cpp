/*
 * Wraps an HTTP connection for the update check and adds a size query for one file on the server.
 * The constructor hooks the connection's cancel test to the wait window, so its Cancel stops
 * whatever request is running. remoteFileSize opens that window and asks with HEAD, falling back
 * to reading the whole file. It closes the window on every path, and any failure other than a
 * cancel ends with a short notice to the user.
 */
#include "update/update_check_connection.h"

#include <chrono>

#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "update/update_app.h"

namespace vexa::update {

namespace {

// Keeps a caller's yield if one is set, and otherwise lets pending events run while a request
// waits. The cancel test is true when either the caller's own test or the given test says so; an
// empty given test counts as not cancelled.
net::ConnectionOptions withYield(net::ConnectionOptions options, std::function<bool()> cancelled) {
  if (!options.yield) options.yield = [] { runPendingEvents(); };
  options.cancelled = [given = std::move(options.cancelled), cancelled = std::move(cancelled)] {
    return cancelled() || (given && given());
  };
  return options;
}

}  // namespace

UpdateCheckConnection::UpdateCheckConnection(std::string caption, net::ConnectionOptions options)
    : caption_(std::move(caption)),
      http_(withYield(std::move(options), [this] { return wait_.cancelled(); })) {}

void UpdateCheckConnection::openWait(const std::string& line) { wait_.open(kAlertCaption, line); }

void UpdateCheckConnection::closeWait() { wait_.close(); }

bool UpdateCheckConnection::connectToServer(const std::string& address, const std::string& user,
                           const std::string& password) {
  return http_.connect(address, user, password);
}

void UpdateCheckConnection::closeConnection() { http_.close(); }

std::optional<std::uint64_t> UpdateCheckConnection::countByReading(const std::string& url) {
  std::uint64_t count = 0;
  // Returning true from the sink keeps the read going; only the byte count is kept and the data
  // itself is dropped.
  if (!http_.get(url, [&count](std::string_view bytes) {
        count += bytes.size();
        return true;
      })) {
    return std::nullopt;
  }
  return count;
}

std::optional<std::uint64_t> UpdateCheckConnection::remoteFileSize(const std::string& file) {
  openWait();
  // Gives the freshly opened wait window its events before the request starts.
  runPendingEvents();
  const std::string url = http_.urlOf(file);
  std::optional<std::uint64_t> size;
  if (const auto head = http_.head(url)) {
    // Example: 200 with a length gives that length; 200 without one, or 405 or 501, counts by
    // reading; 404 sets the error "The server answered 404." and leaves no size.
    const bool ok = head->status >= 200 && head->status < 300;
    // A server that does not answer HEAD, or gives no length, is counted by reading the file.
    const bool refused = head->status == 405 || head->status == 501;
    if (ok && head->length) size = head->length;
    else if ((ok && !head->length) || refused) size = countByReading(url);
    else http_.setError({net::kHttpStatusError, "The server answered " + std::to_string(head->status) + "."});
  }
  if (!size && !wait_.cancelled()) {
    // A failure is never "up to date": it is told and the check ends.
    appClock().sleepFor(std::chrono::milliseconds(500));
    closeWait();
    prompter().notice("Internet Connection filed...", 500);
    return std::nullopt;
  }
  closeWait();
  // A cancel during the request lands here without the notice and gives no size, even when one was
  // read.
  return wait_.cancelled() ? std::nullopt : size;
}

std::string UpdateCheckConnection::fetchText(const std::string& file) {
  response_ = http_.fetch(http_.urlOf(file)).value_or("");
  return response_;
}

}  // namespace vexa::update
