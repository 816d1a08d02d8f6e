#include "common/data_servers.h"

#include <chrono>
#include <stdexcept>

#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"

namespace vexa {

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(100);
constexpr auto kSilentRetries = std::chrono::seconds(5);

}  // namespace

// --- TableServer ------------------------------------------------------------------------------

TableServer::TableServer(const std::filesystem::path& file, bool shared, bool readOnly)
    : path_(file) {
  const auto mode = readOnly ? dbf::OpenMode::ReadOnly
                             : (shared ? dbf::OpenMode::Shared : dbf::OpenMode::Exclusive);
  // Taken before the open: a version saved by another program in between is then seen as a
  // change at the next save, never missed.
  identity_ = win::fileIdentity(file);
  try {
    table_ = std::make_unique<dbf::Table>(dbf::Table::open(file, mode));
  } catch (const std::exception& e) {
    status_ = e.what();
  }
}

TableServer::~TableServer() = default;

std::string TableServer::label() const { return path_.filename().string(); }

dbf::Table& TableServer::table() {
  if (!table_) throw std::logic_error("table " + path_.string() + " is not open");
  return *table_;
}

const dbf::Table& TableServer::table() const {
  if (!table_) throw std::logic_error("table " + path_.string() + " is not open");
  return *table_;
}

void TableServer::appendOnce() { table().appendBlank(); }

bool TableServer::appendBlankRecord() {
  Clock& clock = appClock();
  const auto firstAttempt = clock.now();
  for (;;) {
    try {
      appendOnce();
      return true;
    } catch (const std::exception& e) {
      if (clock.now() - firstAttempt > kSilentRetries) {
        const std::string error = "Error: " + label() + "\r\n" + e.what();
        const Answer a = prompter().message(label(), "Adding Record:\r\n\r\n" + error,
                                            MsgButtons::RetryCancel, MsgIcon::Stop);
        if (a != Answer::Retry) return false;
      }
    }
    clock.sleepFor(kRetryPause);
  }
}

void TableServer::close() {
  if (!table_) return;
  try {
    table_->commit();
  } catch (const std::exception&) {
    // The table's own destructor never throws; a failed last commit leaves the file as the
    // dbf layer keeps it (whole records only).
  }
  table_.reset();
}

}  // namespace vexa
