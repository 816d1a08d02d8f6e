#pragma once
// RawFile: one file as an object that opens, reads, writes and positions it with the
// low-level file functions (POSIX descriptors here), and keeps the error state of its last
// operation so a caller can test ERROR and show ERRSTRING.
//
// The file layer's rules:
//  - open modes 0 read, 1 write, 2 read and write (the file must exist); CREATE makes the file
//    empty (creating it when missing) and opens it for reading and writing; an attribute with
//    bit 1 (read-only) leaves the new file without write permission;
//  - seek origins 0 from the start, 1 from the position, 2 from the end;
//  - a line is written with a line feed (LF) behind it; a line is read up to its LF, a CR before
//    the LF dropped, and the last line of a file needs no line end;
//  - ERRORCODE is the system's errno of the last updating operation (0 after a success), or
//    256 for a write that the disk did not take whole, 257 for a read at the end of the file.
// After CLOSE the object keeps the old handle number for FILEHANDLE but never uses it again,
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
  std::string FULLPATH() const { return path_.string(); }
  bool EXISTS() const;
  RawFile& FILESPEC() { return *this; }

  std::intptr_t OPEN(int mode = 0);
  std::intptr_t CREATE(int attribute = 0);
  std::uint32_t CLOSE();
  std::uint32_t COMMIT();

  // Reads up to `count` bytes (the buffer's length when omitted) over the start of the buffer;
  // the buffer grows when the count is larger. Returns the bytes read.
  std::size_t READ(std::string& buffer, std::optional<std::size_t> count = std::nullopt);
  std::size_t READTEXT(std::string& buffer, std::size_t count);
  std::string READSTR(std::size_t count);
  // The next line without its line end; at most `maximum` bytes when given (the rest of a
  // longer line comes with the next call).
  std::string GETS(std::optional<std::size_t> maximum = std::nullopt);
  // Writes the text and a line end; returns the bytes written (line end included).
  std::size_t PUTS(std::string_view text);
  std::size_t WRITE(std::string_view text, std::optional<std::size_t> count = std::nullopt);
  std::size_t WRITELINE(std::string_view text, std::optional<std::size_t> count = std::nullopt);
  std::size_t WRITETEXT(std::string_view text, std::optional<std::size_t> count = std::nullopt);

  std::int64_t SEEK(std::int64_t offset, int origin = 0);
  std::int64_t TELL() const;
  RawFile& REWIND();
  std::int64_t GOTOP() { return SEEK(0); }
  std::int64_t GOBOTTOM() { return SEEK(0, 2); }
  // The EOF access (EOF itself is a macro of the C library): true at or past the end of the
  // file, and for a file that is not open.
  bool ENDOFFILE() const;
  std::int64_t POSITION() const { return TELL(); }
  // The number of lines; 0 when the file is not open. Leaves the position at the end.
  std::uint32_t LINECOUNT();

  std::intptr_t FILEHANDLE() const { return handle_; }
  bool ERROR() const { return fileError_; }
  std::uint32_t ERRORCODE() const { return errorCode_; }
  std::string ERRSTRING() const { return errorText(errorCode_); }
  // The text of a code as ERRSTRING gives it.
  static std::string errorText(std::uint32_t code);
  std::uint32_t UPDATEERR() {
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
