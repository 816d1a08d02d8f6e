/*
 * Implements RawFile over POSIX descriptors. openWith is the one opening path for openFile and
 * createFile. Reads, writes and seeks record their outcome in lastOp_, which updateErrorState
 * copies into errorCode and hasError. readInto and writeBytes loop over partial transfers and
 * retry on EINTR. readLine reads in chunks and then seeks back to just after the line, so line
 * reads and byte reads can be mixed.
 */
#include "util/raw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vexa {

namespace {

// Unknown modes fall to read-only, so openFile(7) opens for reading instead of failing.
int openFlags(int mode) {
  switch (mode) {
    case 1: return O_WRONLY;
    case 2: return O_RDWR;
    default: return O_RDONLY;
  }
}

}  // namespace

RawFile::RawFile(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (!path_.empty()) {
    // The path is fixed as absolute at construction, so a later change of the current folder does
    // not change which file opens.
    auto absolute = std::filesystem::absolute(path_, ec);
    if (!ec) path_ = std::move(absolute);
  }
}

RawFile::~RawFile() {
  if (usable()) ::close(static_cast<int>(handle_));
}

bool RawFile::exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path_, ec);
}

std::intptr_t RawFile::openWith(int flags, unsigned permissions) {
  if (usable()) ::close(static_cast<int>(handle_));
  int fd;
  do {
    fd = ::open(path_.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(permissions));
  } while (fd < 0 && errno == EINTR);
  lastOp_ = fd < 0 ? static_cast<std::uint32_t>(errno) : 0;
  handle_ = fd < 0 ? kFailure : fd;
  open_ = fd >= 0;
  updateErrorState();
  return handle_;
}

std::intptr_t RawFile::openFile(int mode) { return openWith(openFlags(mode), 0); }

std::intptr_t RawFile::createFile(int attribute) {
  // Bit 1 of the attribute selects 0444 instead of 0666; the process umask still applies to either
  // mode.
  return openWith(O_RDWR | O_CREAT | O_TRUNC, (attribute & 1) ? 0444 : 0666);
}

std::uint32_t RawFile::closeHandle() {
  if (!usable()) {
    lastOp_ = EBADF;
  } else {
    lastOp_ = ::close(static_cast<int>(handle_)) == 0 ? 0 : static_cast<std::uint32_t>(errno);
    // handle_ keeps its number after the close; open_ turning false is what stops any further use.
    open_ = false;
  }
  return updateErrorState();
}

std::uint32_t RawFile::commitToDisk() {
  if (!usable()) {
    lastOp_ = EBADF;
  } else {
    lastOp_ = ::fsync(static_cast<int>(handle_)) == 0 ? 0 : static_cast<std::uint32_t>(errno);
  }
  return updateErrorState();
}

std::size_t RawFile::readInto(char* out, std::size_t count) {
  if (!usable()) {
    lastOp_ = EBADF;
    return 0;
  }
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(static_cast<int>(handle_), out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      lastOp_ = static_cast<std::uint32_t>(errno);
      return done;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Reaching the end with nothing read sets kReadPastEof; a short read that got some bytes counts
  // as a success.
  lastOp_ = (done == 0 && count > 0) ? kReadPastEof : 0;
  return done;
}

std::size_t RawFile::readIntoBuffer(std::string& buffer, std::optional<std::size_t> count) {
  const std::size_t n = count.value_or(buffer.size());
  // The buffer only grows: a count smaller than the buffer leaves the bytes past it unchanged.
  if (buffer.size() < n) buffer.resize(n);
  const std::size_t got = readInto(buffer.data(), n);
  updateErrorState();
  return got;
}

std::size_t RawFile::readTextIntoBuffer(std::string& buffer, std::size_t count) {
  return readIntoBuffer(buffer, count);
}

std::string RawFile::readChars(std::size_t count) {
  std::string text(count, '\0');
  text.resize(readInto(text.data(), count));
  updateErrorState();
  return text;
}

std::string RawFile::readLine(std::optional<std::size_t> maximum) {
  std::string line;
  if (!usable()) {
    lastOp_ = EBADF;
    updateErrorState();
    return line;
  }
  const int fd = static_cast<int>(handle_);
  // If lseek fails, for example on a pipe, start is negative and the position is not restored
  // afterwards.
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  const std::size_t limit = maximum.value_or(static_cast<std::size_t>(-1));
  char chunk[4096];
  bool sawAny = false;
  bool ended = false;
  std::size_t consumed = 0;
  lastOp_ = 0;
  while (!ended && line.size() < limit) {
    // Each read is capped by what the limit leaves, so readLine(10) on a long line takes at most
    // 10 bytes and the next call continues at the eleventh.
    const std::size_t want = std::min(sizeof chunk, limit - line.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      lastOp_ = static_cast<std::uint32_t>(errno);
      break;
    }
    if (n == 0) break;
    sawAny = true;
    const char* lf = static_cast<const char*>(std::memchr(chunk, '\n', static_cast<std::size_t>(n)));
    const std::size_t take = lf ? static_cast<std::size_t>(lf - chunk) : static_cast<std::size_t>(n);
    line.append(chunk, take);
    consumed += take + (lf ? 1 : 0);
    ended = lf != nullptr;
  }
  // Read ahead is given back: the position stands just after the line (and its LF).
  if (start >= 0) ::lseek(fd, start + static_cast<off_t>(consumed), SEEK_SET);
  // Only a CR right before the LF is dropped; a line cut off by the limit keeps a trailing CR.
  if (ended && !line.empty() && line.back() == '\r') line.pop_back();
  // An empty line "\n" is not an end-of-file error, because reading its LF sets sawAny.
  if (!sawAny && lastOp_ == 0 && limit > 0) lastOp_ = kReadPastEof;
  updateErrorState();
  return line;
}

std::size_t RawFile::writeBytes(std::string_view bytes) {
  if (!usable()) {
    lastOp_ = EBADF;
    return 0;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      lastOp_ = static_cast<std::uint32_t>(errno);
      return done;
    }
    // A write that takes zero bytes is reported as kDiskFull instead of being tried again without
    // end.
    if (n == 0) {
      lastOp_ = kDiskFull;
      return done;
    }
    done += static_cast<std::size_t>(n);
  }
  lastOp_ = 0;
  return done;
}

std::size_t RawFile::putLine(std::string_view text) { return writeLine(text); }

std::size_t RawFile::writeText(std::string_view text, std::optional<std::size_t> count) {
  const std::size_t written = writeBytes(text.substr(0, count.value_or(text.size())));
  updateErrorState();
  return written;
}

std::size_t RawFile::writeLine(std::string_view text, std::optional<std::size_t> count) {
  std::string line(text.substr(0, count.value_or(text.size())));
  line += '\n';
  // The returned count includes the LF, so writeLine("ab") returns 3.
  const std::size_t written = writeBytes(line);
  updateErrorState();
  return written;
}

std::int64_t RawFile::seek(std::int64_t offset, int origin) {
  if (!usable()) {
    lastOp_ = EBADF;
    updateErrorState();
    return -1;
  }
  const int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
  const off_t pos = ::lseek(static_cast<int>(handle_), static_cast<off_t>(offset), whence);
  lastOp_ = pos < 0 ? static_cast<std::uint32_t>(errno) : 0;
  updateErrorState();
  return pos;
}

std::int64_t RawFile::tell() const {
  if (!usable()) return -1;
  return ::lseek(static_cast<int>(handle_), 0, SEEK_CUR);
}

RawFile& RawFile::rewindToStart() {
  seek(0);
  return *this;
}

bool RawFile::atEndOfFile() const {
  if (!usable()) return true;
  struct stat st {};
  if (::fstat(static_cast<int>(handle_), &st) != 0) return true;
  // The end is judged by comparing the position with the size from fstat, so a position past the
  // end also counts.
  return tell() >= st.st_size;
}

std::uint32_t RawFile::lineCount() {
  std::uint32_t count = 0;
  if (!usable()) return count;
  seekToStart();
  // The loop tests atEndOfFile instead of an empty read, so a last line without LF still counts
  // and a trailing LF adds no line: "a\nb" and "a\nb\n" both give 2.
  while (!atEndOfFile()) {
    readLine();
    if (hasError()) break;  // a failed read ends the count as the end of the file would
    ++count;
  }
  return count;
}

std::string RawFile::errorText(std::uint32_t code) {
  if (code == kDiskFull) return "Disk Full";
  if (code == kReadPastEof) return "EOF was already reached when a read was tried";
  return DosErrString(code);
}

std::string DosErrString(std::uint32_t code) {
  return std::generic_category().message(static_cast<int>(code));
}

}  // namespace vexa
