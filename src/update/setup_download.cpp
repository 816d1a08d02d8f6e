/*
 * Receives one file for the update subsystem and puts it in place. The target folder is made
 * first, then the progress range is set from the announced size. The fetch callback streams bytes
 * into a temporary file that win::replaceFile puts in place only when the writer lambda returns
 * true. The sink writes each chunk, counts result.bytes, moves the bar one step per whole
 * kBlockSize crossed and lets the window handle its events. A failed open, fetch, write or size
 * check returns false with transferError set, and that error is reported ahead of replaceFile's
 * own text.
 */
#include "update/setup_download.h"

#include <fstream>

#include "platform/win/folders.h"

namespace fs = std::filesystem;

namespace vexa::update {

Received receiveFile(const fs::path& folder, const std::string& name, std::uint64_t expectedSize,
                     const Fetch& fetch, DownloadView& view, int spareSteps) {
  Received result;
  std::string why;
  if (!win::createFolderTree(folder, &why)) {
    result.error = {net::kInvalidOperation, "The folder could not be created: " + why};
    return result;
  }
  // Example: 1,000,000 bytes announced with 2 spare steps gives 400 + 2 = 402 steps.
  view.progressRange(static_cast<int>(expectedSize / kBlockSize) + spareSteps);
  std::uint64_t stepped = 0;
  net::NetError transferError;
  win::ReplaceOptions options;
  options.newMode = 0644;
  const win::ReplaceResult replaced = win::replaceFile(
      folder / name,
      [&](const fs::path& temp, std::string& failure) {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
          failure = "the file could not be created";
          transferError = {net::kInvalidOperation, "The file " + (folder / name).string() +
                                                       " could not be created."};
          return false;
        }
        const bool fetched = fetch(
            [&](std::string_view bytes) {
              out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
              result.bytes += bytes.size();
              // A chunk that lifts the count from 2,400 to 7,600 moves the bar two steps (at 2,500
              // and 5,000) and leaves stepped at 5,000.
              for (; stepped + kBlockSize <= result.bytes; stepped += kBlockSize) view.progressStep();
              view.yield();
              // The stream's state is the sink's answer, so a failed write is reported back to the
              // fetch.
              return static_cast<bool>(out);
            },
            transferError);
        out.close();
        // The transfer's own error is checked before the write state, so it is the one reported.
        if (!fetched) {
          failure = transferError.text;
          return false;
        }
        // Checked after close, so a failure while flushing the last bytes is seen too.
        if (!out) {
          failure = "the file could not be written";
          transferError = {net::kInvalidOperation,
                           "The file " + (folder / name).string() + " could not be written."};
          return false;
        }
        // Catches more bytes than announced as well as fewer.
        if (result.bytes != expectedSize) {
          failure = "incomplete file";
          transferError = {net::kInvalidOperation,
                           "The file received has " + std::to_string(result.bytes) +
                               " bytes, the server announced " + std::to_string(expectedSize) +
                               "."};
          return false;
        }
        return true;
      },
      options);
  if (!replaced.replaced()) {
    // A writer failure carries its full message; otherwise replaceFile's reason becomes a
    // kInvalidOperation error.
    result.error = transferError.failed() ? transferError
                                          : net::NetError{net::kInvalidOperation, replaced.error};
    return result;
  }
  // Whatever the old copy's bits were, the new one cannot be run.
  std::error_code ec;
  fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read,
                  ec);
  result.ok = true;
  return result;
}

}  // namespace vexa::update
