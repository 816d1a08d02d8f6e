#pragma once
// RawFile: one file as an object that opens, reads, writes and positions it with the
// low-level file functions (POSIX descriptors here), and keeps the error state of its last
// operation so a caller can test hasError and show errorString.
//
// The file layer's rules:
//  - open modes 0 read, 1 write, 2 read and write (the file must exist); createFile makes the file
//    empty (creating it when missing) and opens it for reading and writing; an attribute with
//    bit 1 (read-only) leaves the new file without write permission;
//  - seek origins 0 from the start, 1 from the position, 2 from the end;
//  - a line is written with a line feed (LF) behind it; a line is read up to its LF, a CR before
//    the LF dropped, and the last line of a file needs no line end;
//  - errorCode is the system's errno of the last updating operation (0 after a success), or
//    256 for a write that the disk did not take whole, 257 for a read at the end of the file.
// After closeHandle the object keeps the old handle number for fileHandle but never uses it again,
// so a later call cannot reach another file that took the number over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

class RawFile {
 public:
  // The handle of a failed open or create.
  static constexpr std::intptr_t kFailure = -1;
  static constexpr std::uint32_t kDiskFull = 256;
  static constexpr std::uint32_t kReadPastEof = 257;

  explicit RawFile(std::filesystem::path path);
  ~RawFile();
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  // Where the file lies: the path as given, made absolute; whether the file exists.
  std::string fullPath() const { return path_.string(); }
  bool exists() const;
  RawFile& fileSpec() { return *this; }

  std::intptr_t openFile(int mode = 0);
  std::intptr_t createFile(int attribute = 0);
  std::uint32_t closeHandle();
  std::uint32_t commitToDisk();

  // Reads up to `count` bytes (the buffer's length when omitted) over the start of the buffer;
  // the buffer grows when the count is larger. Returns the bytes read.
  std::size_t readIntoBuffer(std::string& buffer, std::optional<std::size_t> count = std::nullopt);
  std::size_t readTextIntoBuffer(std::string& buffer, std::size_t count);
  std::string readChars(std::size_t count);
  // The next line without its line end; at most `maximum` bytes when given (the rest of a
  // longer line comes with the next call).
  std::string readLine(std::optional<std::size_t> maximum = std::nullopt);
  // Writes the text and a line end; returns the bytes written (line end included).
  std::size_t putLine(std::string_view text);
  std::size_t writeText(std::string_view text, std::optional<std::size_t> count = std::nullopt);
  std::size_t writeLine(std::string_view text, std::optional<std::size_t> count = std::nullopt);

  std::int64_t seek(std::int64_t offset, int origin = 0);
  std::int64_t tell() const;
  RawFile& rewindToStart();
  std::int64_t seekToStart() { return seek(0); }
  std::int64_t seekToEnd() { return seek(0, 2); }
  // The EOF access (EOF itself is a macro of the C library): true at or past the end of the
  // file, and for a file that is not open.
  bool atEndOfFile() const;
  std::int64_t position() const { return tell(); }
  // The number of lines; 0 when the file is not open. Leaves the position at the end.
  std::uint32_t lineCount();

  std::intptr_t fileHandle() const { return handle_; }
  bool hasError() const { return fileError_; }
  std::uint32_t errorCode() const { return errorCode_; }
  std::string errorString() const { return errorText(errorCode_); }
  // The text of a code as errorString gives it.
  static std::string errorText(std::uint32_t code);
  std::uint32_t updateErrorState() {
    errorCode_ = lastOp_;
    fileError_ = errorCode_ != 0;
    return errorCode_;
  }

 private:
  bool usable() const { return open_ && handle_ >= 0; }
  std::intptr_t openWith(int flags, unsigned permissions);
  std::size_t writeBytes(std::string_view bytes);
  std::size_t readInto(char* out, std::size_t count);

  std::filesystem::path path_;
  std::intptr_t handle_ = 0;  // HFILE: 0 before any open, kFailure after a failed one
  bool open_ = false;
  std::uint32_t lastOp_ = 0;  // the code of the last low-level call
  std::uint32_t errorCode_ = 0;
  bool fileError_ = false;
};

// The system's text for an error code (strerror).
std::string DosErrString(std::uint32_t code);

}  // namespace vexa
