#pragma once
// The safe download of the setup file, shared by the download dialog of the start-up check and
// the update window. The file is received beside its target under a temporary name and put in
// place (win::replaceFile) only when it is complete and as long as announced: until then the
// old copy stays as it was, and a failed transfer leaves no partial file. The file is kept
// rw-r--r--: the program never runs what it downloads.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/net/net_error.h"
#include "platform/net/transfer.h"

namespace vexa::update {

// What a download shows while it works (the progress bar of its window).
class DownloadView {
 public:
  virtual ~DownloadView() = default;
  // The bar runs from 1 to `maximum`, stands at 0 and is shown.
  virtual void progressRange(int maximum) = 0;
  // The bar moves one step.
  virtual void progressStep() = 0;
  // Lets the window handle its waiting events (painting).
  virtual void yield() = 0;
  // The transfer has ended, before its outcome is told: a window that stands only for the
  // transfer goes now, so that no message stands in front of it.
  virtual void transferEnded() {}
};

// Streams the remote file into the sink; false with the error set on failure.
using Fetch = std::function<bool(const net::Sink& sink, net::NetError& error)>;

// Bytes of one step of the progress bar.
inline constexpr std::uint64_t kBlockSize = 2500;

struct Received {
  bool ok = false;
  net::NetError error;  // why not: the transfer's error, or kInvalidOperation with the reason
  std::uint64_t bytes = 0;
};

// Receives `name` into `folder` (created when missing). The bar's range is the number of
// blocks of the expected size plus `spareSteps`; it moves one step a block.
Received receiveFile(const std::filesystem::path& folder, const std::string& name,
                     std::uint64_t expectedSize, const Fetch& fetch, DownloadView& view,
                     int spareSteps);

}  // namespace vexa::update
