/*
 * The constructor makes a buffer file with mkostemps. The print methods append bytes to it through
 * put. printJob closes it and hands its path to the process-wide quick printer hook.
 * quickPrintPages parses such bytes back into pages, and the port tests judge port names by their
 * text alone.
 */
#include "util/quick_print_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace vexa {

namespace {

QuickPrinter& quickPrinter() {
  // Created on first use; setQuickPrinter and printJob share this one hook.
  static QuickPrinter printer;
  return printer;
}

std::filesystem::path tempFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  // When the system names no temporary folder, /tmp is used so a job still gets a buffer path.
  return ec ? std::filesystem::path("/tmp") : folder;
}

}  // namespace

std::vector<std::vector<std::string>> quickPrintPages(std::string_view bytes) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  bool lineOpen = false;  // the current line holds something (or was started)
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // ESC followed by E is skipped as one unit, the extra increment jumping over the E. A lone
    // ESC, or an ESC as the last byte, falls through and is kept as text.
    if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == 'E') {
      ++i;
    } else if (c == '\r') {
    } else if (c == '\n') {
      pages.back().push_back(std::move(line));
      line.clear();
      lineOpen = false;
    } else if (c == '\f') {
      // A line already ended by LF is not pushed again, so "A\n\f" gives a first page holding only
      // "A", with no extra empty line.
      if (lineOpen) pages.back().push_back(std::move(line));
      line.clear();
      lineOpen = false;
      pages.emplace_back();
    } else {
      line += c;
      lineOpen = true;
    }
  }
  if (lineOpen) pages.back().push_back(std::move(line));
  // Example: "A\fB\f" gives pages {A} and {B} plus an empty third page that is dropped here. The
  // first page is never dropped, so empty input gives one empty page.
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

bool isDefaultPrinterPort(std::string_view port) {
  std::string p;
  for (char c : port) p += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return p == "LPT1" || p == "LPT1:" || p == "PRN";
}

bool isPdfPort(std::string_view port) {
  if (port.size() < 4) return false;
  std::string ext(port.substr(port.size() - 4));
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == ".pdf";
}

QuickPrinter setQuickPrinter(QuickPrinter printer) {
  QuickPrinter previous = std::move(quickPrinter());
  quickPrinter() = std::move(printer);
  return previous;
}

QuickPrintJob::QuickPrintJob() {
  std::string name = (tempFolder() / "Printer-XXXXXX.Buf").string();
  // The suffix length 4 makes mkostemps keep ".Buf" and replace only the six X's. On failure fd_
  // stays negative and bufferPath_ stays empty.
  fd_ = ::mkostemps(name.data(), 4, O_CLOEXEC);
  if (fd_ >= 0) bufferPath_ = name;
}

QuickPrintJob::~QuickPrintJob() {
  if (fd_ >= 0) ::close(fd_);
  if (!kept_ && !bufferPath_.empty()) {
    std::error_code ec;
    std::filesystem::remove(bufferPath_, ec);
  }
}

void QuickPrintJob::put(std::string_view bytes) {
  if (fd_ < 0) return;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    // Interrupted writes are retried; any other failure, or a write that takes nothing, drops the
    // rest of the bytes.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

QuickPrintJob& QuickPrintJob::printText(std::string_view text, bool newLine) {
  std::string piece(margin_, ' ');
  piece += text;
  if (newLine) piece += "\r\n";
  put(piece);
  return *this;
}

QuickPrintJob& QuickPrintJob::printText(double number, bool newLine) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  return printText(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), newLine);
}

QuickPrintJob& QuickPrintJob::skipLines(int count) {
  std::string ends;
  for (int i = 0; i < count; ++i) ends += "\r\n";
  return printText(ends);
}

QuickPrintJob& QuickPrintJob::ejectPage(bool carriageReturn) {
  put(carriageReturn ? std::string_view("\f\r") : std::string_view("\f"));
  return *this;
}

QuickPrintJob& QuickPrintJob::resetPrinter() {
  put("\x1b" "E");
  return *this;
}

QuickPrintJob& QuickPrintJob::setMargin(std::uint16_t blanks) {
  margin_ = blanks;
  return *this;
}

PrintQuickAnswer QuickPrintJob::printJob(const std::string& port, bool eject) {
  PrintQuickAnswer answer;
  if (spent_) {
    answer.error = "The job was printed already.";
    return answer;
  }
  if (fd_ < 0) {
    answer.error = "The print buffer could not be created in " + tempFolder().string() + ".";
    return answer;
  }
  if (eject) ejectPage();
  // The job is marked spent before the close, so even a failed close stops a second printJob.
  spent_ = true;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed) {
    answer.error = "The print buffer " + bufferPath_.string() + " could not be written.";
  } else if (!quickPrinter()) {
    answer.error = "No printer is available for quick printing.";
  } else {
    answer.printed = quickPrinter()(bufferPath_, port, answer.error);
  }
  if (answer.printed) {
    std::error_code ec;
    std::filesystem::remove(bufferPath_, ec);
  } else {
    // Marking the buffer kept stops the destructor from removing it, so the caller can still reach
    // it through keptBuffer.
    kept_ = true;
    answer.keptBuffer = bufferPath_;
  }
  return answer;
}

}  // namespace vexa
