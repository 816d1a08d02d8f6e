/*
 * Reads and writes dBASE level-3 tables through a Table whose private Impl holds the open
 * descriptor, the parsed field layout, the cached header bytes, the record count and a one-record
 * buffer with its current position. Table::create writes a new empty table into a temporary file
 * and renames it over the target. Table::open checks the header against itself and the file size,
 * takes a shared or exclusive flock, and goes to the first record. Field edits change only the
 * buffered record; moving, appending, indexing, seeking and committing flush it first, and commit
 * also restamps the header count and date and syncs the file. An optional in-memory Index keeps
 * every record's key sorted so that navigation and seek can follow key order, and pack and zap
 * rebuild the file through a temporary copy.
 */
#include "platform/dbf/dbf.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/rt/cp1254.h"

namespace fs = std::filesystem;

namespace vexa::dbf {

// The message starts with the file path, so every thrown error names its table; the path is also
// kept on its own in file_.
DbfError::DbfError(const fs::path& file, const std::string& what)
    : std::runtime_error(file.string() + ": " + what), file_(file) {}

namespace {

// Header layout (level 3): version, date of last update (YY MM DD, year since 1900), record
// count (4 bytes), header length (2), record length (2), reserved, code-page byte at 29.
constexpr unsigned char kVersion = 0x03;
constexpr unsigned char kCodePage1254 = 0xCA;
// The header is the 32-byte prolog, one 32-byte descriptor per field, then the one-byte
// terminator.
constexpr std::size_t kPrologSize = 32;
constexpr std::size_t kDescriptorSize = 32;
// kTerminator ends the field descriptors; kEndOfFile is written after the last record.
constexpr char kTerminator = 0x0D;
constexpr char kEndOfFile = 0x1A;
// Header and record lengths are stored in 16-bit prolog slots, so neither can exceed 65535.
constexpr std::size_t kMaxHeaderLength = 0xFFFF;
constexpr std::size_t kMaxRecordLength = 0xFFFF;
// Records moved per read or write when a whole table is walked (pack, index, append-from).
constexpr std::size_t kChunkBytes = 1 << 20;

// Bytes go through unsigned char so values of 0x80 and above are not sign-extended, and the top
// byte is widened to 32 bits before the shift by 24 so it cannot reach the sign bit of int.
std::uint32_t getLe32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}
std::uint16_t getLe16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}
// Low byte first: 0x00012345 is stored as 45 23 01 00.
void putLe32(char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putLe16(char* p, std::uint16_t v) {
  p[0] = static_cast<char>(v & 0xFF);
  p[1] = static_cast<char>(v >> 8);
}

// Only ASCII a-z are mapped; other bytes pass unchanged whatever the locale.
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperName(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upperAscii(c);
  return out;
}

std::string systemText(int err) { return std::strerror(err); }

// NUL bytes count as padding just like spaces.
std::string_view trimView(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// Used for character values, whose leading spaces are part of the value.
std::string_view trimRightView(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// Reads up to n bytes at off; returns how many were read (fewer only at the end of the file).
std::size_t readAt(int fd, char* buf, std::size_t n, off_t off, const fs::path& file) {
  std::size_t done = 0;
  // pread may return fewer bytes than asked or fail with EINTR, so the loop repeats until n bytes,
  // a real error, or end of file (r == 0).
  while (done < n) {
    const ssize_t r = ::pread(fd, buf + done, n - done, off + static_cast<off_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      throw DbfError(file, "cannot read: " + systemText(errno));
    }
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  return done;
}

// Unlike readAt it never stops early: it loops until all n bytes are written or an error other
// than EINTR throws.
void writeAt(int fd, const char* buf, std::size_t n, off_t off, const fs::path& file) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = ::pwrite(fd, buf + done, n - done, off + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      throw DbfError(file, "cannot write: " + systemText(errno));
    }
    done += static_cast<std::size_t>(w);
  }
}

void syncFile(int fd, const fs::path& file) {
  // EINVAL and EROFS mean the descriptor cannot be synced at all and are not treated as a write
  // failure; every other error throws.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    throw DbfError(file, "cannot write to disk: " + systemText(errno));
  }
}

// Syncing the directory makes a rename into it durable; a failure to open or sync the directory is
// ignored.
void syncFolder(const fs::path& file) {
  // A bare file name lives in the current directory.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// Today's date in the three header bytes.
void stampDate(char* p) {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year already counts years since 1900, reduced modulo 256 to fit one byte; tm_mon is 0-based
  // while the header month is 1-based.
  p[0] = static_cast<char>(tm.tm_year % 256);
  p[1] = static_cast<char>(tm.tm_mon + 1);
  p[2] = static_cast<char>(tm.tm_mday);
}

// A new file beside the target; removed again unless it has been moved over the target.
class TempFile {
 public:
  // Names the file <target>.<pid>-<counter>.tmp and opens it with O_EXCL so an existing file is
  // never reused; on EEXIST the next counter is tried, up to 100 times, and any other open error
  // stops at once and throws.
  explicit TempFile(const fs::path& target) : target_(target) {
    // Static and atomic, so names stay distinct across all TempFile objects and threads of this
    // process.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      fs::path candidate = target;
      candidate += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
      fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        path_ = candidate;
        return;
      }
      if (errno != EEXIST) break;
    }
    throw DbfError(target, "cannot create a temporary file beside it: " + systemText(errno));
  }
  // The file is removed only while path_ is set; replaceTarget clears it after the rename so the
  // new table survives.
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  // Writes at the running offset written_, so successive calls lay their bytes end to end.
  void write(const std::string& bytes) {
    writeAt(fd_, bytes.data(), bytes.size(), written_, target_);
    written_ += static_cast<off_t>(bytes.size());
  }
  // Flushes the file and moves it over the target; returns the open descriptor of the new
  // target, which the caller then owns.
  int replaceTarget() {
    // The data reach the disk before the name switches to them; the folder sync after the rename
    // makes the rename itself durable.
    syncFile(fd_, target_);
    if (::rename(path_.c_str(), target_.c_str()) != 0) {
      throw DbfError(target_, "cannot replace the file: " + systemText(errno));
    }
    // Cleared so the destructor neither unlinks the new target nor closes the descriptor now
    // handed to the caller.
    path_.clear();
    syncFolder(target_);
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  fs::path target_;
  fs::path path_;
  int fd_ = -1;
  off_t written_ = 0;
};

// Position and layout of the fields inside a record.
struct Layout {
  std::vector<Field> fields;
  std::vector<std::size_t> offsets;  // byte offset of each field in the record (after the flag)
  // Starts at 1 for the flag byte that begins every record; fields of width 10 and 5 get offsets 1
  // and 11 and a record length of 16.
  std::size_t recordLength = 1;
};

// Why a field description cannot be used, if it cannot. Reading accepts numeric fields with
// one decimal more than we create (width-1, as some writers allow).
std::optional<std::string> checkField(const Field& f, bool reading = false) {
  // Names are 1 to 10 ASCII letters, digits or underscores; case is not checked here, callers
  // upper-case them.
  if (f.name.empty() || f.name.size() > 10) return "field name \"" + f.name + "\" must have 1 to 10 characters";
  for (char c : f.name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return "field name \"" + f.name + "\" may hold only letters, digits and _";
  }
  const std::string n = upperName(f.name);
  switch (f.type) {
    case FieldType::Character:
      // Up to 65535 because buildHeader splits a character width over two descriptor bytes.
      if (f.width < 1 || f.width > 0xFFFF) return "field " + n + ": a character field has a width of 1 to 65535";
      if (f.decimals != 0) return "field " + n + ": a character field has no decimals";
      break;
    case FieldType::Numeric:
      if (f.width < 1 || f.width > 255) return "field " + n + ": a numeric field has a width of 1 to 255";
      // Zero decimals always pass. Otherwise, when creating, the decimals must leave room for the
      // point and one digit: width 8 allows up to 6 decimals, and reading allows 7.
      if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - (reading ? 1 : 2))) {
        return "field " + n + ": " + std::to_string(f.decimals) + " decimals do not fit a width of " +
               std::to_string(f.width);
      }
      break;
    case FieldType::Logical:
      if (f.width != 1 || f.decimals != 0) return "field " + n + ": a logical field has width 1";
      break;
    case FieldType::Date:
      if (f.width != 8 || f.decimals != 0) return "field " + n + ": a date field has width 8";
      break;
    default:
      return "field " + n + ": unknown field type";
  }
  return std::nullopt;
}

// Offsets are running sums of the widths after the flag byte; no limit is checked here, so create
// and parseHeader check the total length themselves.
Layout makeLayout(std::vector<Field> fields) {
  Layout l;
  l.fields = std::move(fields);
  for (const Field& f : l.fields) {
    l.offsets.push_back(l.recordLength);
    l.recordLength += static_cast<std::size_t>(f.width);
  }
  return l;
}

std::string buildHeader(const Layout& l, std::uint32_t count) {
  // 32 + 32 per field + 1, so three fields give a header of 129 bytes.
  const std::size_t headerLength = kPrologSize + kDescriptorSize * l.fields.size() + 1;
  // Zero filling leaves unused prolog bytes and the rest of each name slot as NUL, which
  // parseHeader relies on to find where a name ends.
  std::string h(headerLength, '\0');
  h[0] = static_cast<char>(kVersion);
  stampDate(&h[1]);
  putLe32(&h[4], count);
  putLe16(&h[8], static_cast<std::uint16_t>(headerLength));
  putLe16(&h[10], static_cast<std::uint16_t>(l.recordLength));
  h[29] = static_cast<char>(kCodePage1254);
  for (std::size_t i = 0; i < l.fields.size(); ++i) {
    const Field& f = l.fields[i];
    char* d = &h[kPrologSize + kDescriptorSize * i];
    std::memcpy(d, f.name.data(), f.name.size());
    // The FieldType value is written as the type byte, so it must be the letter parseHeader
    // accepts ('C', 'N', 'L' or 'D').
    d[11] = static_cast<char>(f.type);
    // Bytes 12 to 15 hold the field's offset within the record.
    putLe32(d + 12, static_cast<std::uint32_t>(l.offsets[i]));
    if (f.type == FieldType::Character) {
      // Wide character fields keep the high byte of the width in the decimals byte.
      d[16] = static_cast<char>(f.width & 0xFF);
      d[17] = static_cast<char>((f.width >> 8) & 0xFF);
    } else {
      d[16] = static_cast<char>(f.width);
      d[17] = static_cast<char>(f.decimals);
    }
  }
  h[headerLength - 1] = kTerminator;
  return h;
}

bool knownVersion(unsigned char v) {
  switch (v) {
    case 0x03:  // no memo file
    case 0x83:  // memo variants: accepted here, their memo fields are refused by type
    case 0x8B:
    case 0xF5:
    case 0x30:
    case 0x31:
      return true;
    default:
      return false;
  }
}

// Checks everything the header claims against itself and the file size; throws on any
// disagreement.
Layout parseHeader(const fs::path& file, const std::string& header, std::uint64_t fileSize,
                   std::uint32_t count, std::size_t headerLength, std::size_t recordLength) {
  // Builds the error for the caller to throw, so every message has the same prefix.
  auto bad = [&](const std::string& why) { return DbfError(file, "not a valid dBASE table (" + why + ")"); };
  std::vector<Field> fields;
  std::size_t pos = kPrologSize;
  while (true) {
    // Reaching the header length without meeting the terminator means the descriptor list never
    // ends.
    if (pos >= headerLength) throw bad("field list has no end mark");
    if (header[pos] == kTerminator) break;
    if (pos + kDescriptorSize > headerLength) throw bad("field list runs past the header");
    const char* d = &header[pos];
    Field f;
    std::size_t nameLength = 0;
    while (nameLength < 11 && d[nameLength] != '\0') ++nameLength;
    f.name = upperName(std::string_view(d, nameLength));
    const auto len = static_cast<unsigned char>(d[16]);
    const auto dec = static_cast<unsigned char>(d[17]);
    switch (d[11]) {
      case 'C':
        f.type = FieldType::Character;
        // Reassembles the split width written by buildHeader: 0x2C and 0x01 give 300.
        f.width = len | (dec << 8);
        f.decimals = 0;
        break;
      case 'N':
        f.type = FieldType::Numeric;
        f.width = len;
        f.decimals = dec;
        break;
      case 'L':
        f.type = FieldType::Logical;
        f.width = len;
        break;
      case 'D':
        f.type = FieldType::Date;
        f.width = len;
        break;
      default: {
        const auto t = static_cast<unsigned char>(d[11]);
        throw bad("field " + std::to_string(fields.size() + 1) + " has type " +
                  (t >= 0x20 && t < 0x7F ? std::string(1, static_cast<char>(t)) : "#" + std::to_string(t)) +
                  ", which this program does not read");
      }
    }
    // Reading mode lets numeric fields have one more decimal than create allows.
    if (auto why = checkField(f, /*reading=*/true)) throw bad(*why);
    fields.push_back(std::move(f));
    pos += kDescriptorSize;
  }
  if (fields.empty()) throw bad("no fields");
  Layout l = makeLayout(std::move(fields));
  // The prolog's record length must equal 1 plus the sum of the widths, or offsets taken from the
  // descriptors would not match the record bytes.
  if (l.recordLength != recordLength) {
    throw bad("record length " + std::to_string(recordLength) + " does not match its fields (" +
              std::to_string(l.recordLength) + ")");
  }
  // Computed in 64 bits since count times record length can exceed 32 bits; 1000 records of 16
  // bytes behind a 129-byte header need 16129 bytes. A longer file, such as one with the
  // end-of-file mark, passes.
  const std::uint64_t needed = headerLength + static_cast<std::uint64_t>(count) * recordLength;
  if (fileSize < needed) {
    throw DbfError(file, "the file is truncated: " + std::to_string(count) + " records need " +
                             std::to_string(needed) + " bytes, the file has " + std::to_string(fileSize));
  }
  return l;
}

std::optional<double> parseNumber(std::string_view text, bool whole) {
  // A leading '+' is removed before parsing, and fixed format rejects exponent notation.
  text = trimView(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Blank text gives no value; getNumber turns that into 0.
  if (text.empty()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (r.ec != std::errc()) return std::nullopt;
  // With whole set, trailing characters make the text invalid; without it, "12abc" yields 12.
  if (whole && r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// Fixed-point text of a value with `decimals` decimals, halves rounded away from zero in the
// decimal sense (2.675 gives 2.68 although its binary value lies just below).
std::string formatNumber(double value, int decimals) {
  double p = 1;
  // p is 10 to the power of decimals: 2 decimals give 100.
  for (int i = 0; i < decimals; ++i) p *= 10;
  double scaled = value * p;
  // Only values whose scaled magnitude is below 1e15 are rounded here; larger ones go to snprintf
  // unchanged.
  if (std::fabs(scaled) < 1e15) {
    const double floor = std::floor(scaled);
    const double frac = scaled - floor;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double r;
    // 2.675 with 2 decimals scales to about 267.49999999999997; its fraction lies within the
    // tolerance of 0.5, so it becomes 268 and then 2.68. For a negative half the floor is already
    // the neighbour away from zero: -2.5 has floor -3.
    if (std::fabs(frac - 0.5) <= tolerance) {
      r = scaled >= 0 ? floor + 1 : floor;  // exactly half: away from zero
    } else {
      r = std::round(scaled);
    }
    value = r / p;
  }
  if (value == 0) value = 0;  // no "-0.00"
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string out = buf;
  // Drops a minus sign that snprintf still prints in front of an all-zero result.
  if (out.rfind("-0", 0) == 0 && std::strtod(buf, nullptr) == 0) out.erase(0, 1);
  return out;
}

// Checks digits and the month and day ranges only; the year may be any four digits, and a 31st day
// passes in every month.
bool validDate(std::string_view t) {
  if (t.size() != 8) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
  }
  const int month = (t[4] - '0') * 10 + (t[5] - '0');
  const int day = (t[6] - '0') * 10 + (t[7] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The bytes a value takes in a field, or the reason it cannot be stored.
std::optional<std::string> encodeValue(const Field& f, std::string_view text, char* out) {
  const auto width = static_cast<std::size_t>(f.width);
  switch (f.type) {
    case FieldType::Character: {
      // The width limit applies to the converted bytes, not to the UTF-8 input, and shorter text
      // is padded with spaces on the right.
      const std::string bytes = rt::utf8ToCp1254(text);
      if (bytes.size() > width) {
        return "the text \"" + std::string(text) + "\" is longer than the " + std::to_string(width) +
               " characters of field " + f.name;
      }
      std::memcpy(out, bytes.data(), bytes.size());
      std::memset(out + bytes.size(), ' ', width - bytes.size());
      return std::nullopt;
    }
    case FieldType::Numeric: {
      // Blank text stores an all-space field, which getNumber reads back as 0.
      if (trimView(text).empty()) {
        std::memset(out, ' ', width);
        return std::nullopt;
      }
      const auto v = parseNumber(text, true);
      if (!v) return "\"" + std::string(text) + "\" is not a number (field " + f.name + ")";
      if (!std::isfinite(*v)) return "field " + f.name + " cannot hold " + std::string(text);
      const std::string s = formatNumber(*v, f.decimals);
      if (s.size() > width) {
        return "the number " + s + " does not fit field " + f.name + " (width " + std::to_string(width) + ", " +
               std::to_string(f.decimals) + " decimals)";
      }
      // Right-aligned: 3.5 in a field of width 6 with 2 decimals is stored as two spaces then
      // "3.50".
      std::memset(out, ' ', width - s.size());
      std::memcpy(out + width - s.size(), s.data(), s.size());
      return std::nullopt;
    }
    case FieldType::Logical: {
      const std::string_view t = trimView(text);
      if (t.empty()) {
        out[0] = ' ';
      } else if (t.size() == 1 && std::string_view("TtYy").find(t[0]) != std::string_view::npos) {
        out[0] = 'T';
      } else if (t.size() == 1 && std::string_view("FfNn").find(t[0]) != std::string_view::npos) {
        out[0] = 'F';
      } else if (t == "?") {
        out[0] = '?';
      } else {
        return "\"" + std::string(text) + "\" is not a logical value (field " + f.name + ")";
      }
      return std::nullopt;
    }
    case FieldType::Date: {
      const std::string_view t = trimView(text);
      if (t.empty()) {
        std::memset(out, ' ', 8);
      } else if (validDate(t)) {
        std::memcpy(out, t.data(), 8);
      } else {
        return "\"" + std::string(text) + "\" is not a date YYYYMMDD (field " + f.name + ")";
      }
      return std::nullopt;
    }
  }
  // Reached only for a FieldType value outside the four cases above.
  return "field " + f.name + " has an unknown type";
}

// Logical values come back as "T", "F" or " ". Character bytes are converted with NUL turned into
// space; other types have bytes outside printable ASCII replaced by spaces. Padding is kept, so
// callers trim.
std::string decodeValue(const Field& f, const char* bytes) {
  const auto width = static_cast<std::size_t>(f.width);
  switch (f.type) {
    case FieldType::Logical: {
      const char c = bytes[0];
      if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return "T";
      if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return "F";
      return " ";
    }
    case FieldType::Character: {
      std::string s = rt::cp1254ToUtf8(std::string_view(bytes, width));
      std::replace(s.begin(), s.end(), '\0', ' ');
      return s;
    }
    default: {
      std::string s(bytes, width);
      for (char& c : s) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = ' ';
      }
      return s;
    }
  }
}

std::string blankRecord(std::size_t length) { return std::string(length, ' '); }

}  // namespace

// In-memory index: every record's key, and the records sorted by (key, record number).
struct Index {
  IndexSpec spec;
  // Position of the indexed field in the layout.
  int field = 0;                                   // 0-based
  // Lets change find the old (key, record) pair without searching the whole order.
  std::vector<std::string> keyOf;                  // by record number - 1
  std::vector<std::pair<std::string, long>> all;   // sorted
  std::vector<std::pair<std::string, long>> firsts;  // unique view: first record of each key
  // Set by every change to all; order rebuilds firsts only when it is stale.
  bool firstsStale = true;

  // Keys are the decoded field value, passed through spec.transform when one is set, so the sort
  // order is that of the transformed strings.
  std::string keyFor(const Field& f, const char* fieldBytes) const {
    std::string v = decodeValue(f, fieldBytes);
    return spec.transform ? spec.transform(v) : v;
  }
  // With spec.unique, keeps the first entry of each run of equal keys, which has the lowest record
  // number because all is sorted by (key, record number).
  const std::vector<std::pair<std::string, long>>& order() {
    if (!spec.unique) return all;
    if (firstsStale) {
      firsts.clear();
      for (const auto& e : all) {
        if (firsts.empty() || firsts.back().first != e.first) firsts.push_back(e);
      }
      firstsStale = false;
    }
    return firsts;
  }
  // Grows keyOf when recno passes its size; upper_bound inserts after equal entries so all stays
  // sorted, at a cost linear in its size.
  void add(long recno, std::string key) {
    if (static_cast<long>(keyOf.size()) < recno) keyOf.resize(static_cast<std::size_t>(recno));
    std::pair<std::string, long> e{key, recno};
    all.insert(std::upper_bound(all.begin(), all.end(), e), e);
    keyOf[static_cast<std::size_t>(recno - 1)] = std::move(key);
    firstsStale = true;
  }
  // Requires that recno already has a key from add or buildIndex. An unchanged key returns early;
  // otherwise the exact old pair is found with lower_bound, removed, and the new pair inserted in
  // order.
  void change(long recno, std::string key) {
    std::string& old = keyOf[static_cast<std::size_t>(recno - 1)];
    if (old == key) return;
    auto it = std::lower_bound(all.begin(), all.end(), std::make_pair(old, recno));
    if (it != all.end() && it->second == recno) all.erase(it);
    std::pair<std::string, long> e{key, recno};
    all.insert(std::upper_bound(all.begin(), all.end(), e), e);
    old = std::move(key);
    firstsStale = true;
  }
};

struct Table::Impl {
  fs::path path;
  int fd = -1;
  OpenMode mode = OpenMode::Shared;
  Layout layout;
  std::unordered_map<std::string, int> byName;  // upper-case name -> 0-based position
  std::string header;                           // the whole header as read or last written
  std::size_t headerLength = 0;
  long count = 0;
  // 1-based; count + 1 while at EOF.
  long recno = 1;
  bool bofFlag = false;
  bool eofFlag = true;
  // rec[0] is ' ' for a live record and '*' for a deleted one.
  std::string rec;     // the current record, flag byte first
  std::string spare;   // read buffer of the next record
  bool dirty = false;  // rec differs from the disk
  // Unlike dirty, this tracks disk writes whose header count and date are not yet restamped and
  // synced.
  bool modified = false;  // something was written since the last header date stamp
  std::optional<Index> index;

  ~Impl() {
    // Commits pending changes, then closes the descriptor, which also releases its flock.
    if (fd < 0) return;
    try {
      commit();
    } catch (...) {
      // Closing must not throw; the last write's error was reported to the writer already.
    }
    ::close(fd);
  }

  std::size_t recordLength() const { return layout.recordLength; }
  // Record r starts at headerLength + (r - 1) * record length: with a 129-byte header and 16-byte
  // records, record 3 starts at 161. Record count + 1 gives the end-of-file position.
  off_t recordOffset(long r) const {
    return static_cast<off_t>(headerLength) + static_cast<off_t>(r - 1) * static_cast<off_t>(recordLength());
  }

  [[noreturn]] void fail(const std::string& what) const { throw DbfError(path, what); }

  void requireWritable() const {
    if (mode == OpenMode::ReadOnly) fail("the table is open read-only");
  }
  void requireExclusive(const char* what) const {
    if (mode != OpenMode::Exclusive) fail(std::string(what) + " needs the table open exclusively");
  }
  void requireRecord() const {
    // Any position outside 1..count counts as having no record, as does EOF.
    if (eofFlag || recno < 1 || recno > count) fail("there is no current record (end of file)");
  }

  // Upper-cases into a stack buffer; a name of 16 or more characters cannot match a stored name
  // and returns -1 without a lookup.
  int fieldIndex(std::string_view name) const {
    char buf[16];
    if (name.size() < sizeof buf) {
      for (std::size_t i = 0; i < name.size(); ++i) buf[i] = upperAscii(name[i]);
      const auto it = byName.find(std::string(buf, name.size()));
      if (it != byName.end()) return it->second;
    }
    return -1;
  }
  int resolve(std::string_view name) const {
    const int i = fieldIndex(name);
    if (i < 0) fail("no field " + std::string(name));
    return i;
  }
  // Positions are 1-based for callers and 0-based inside.
  int resolve(int pos) const {
    if (pos < 1 || pos > static_cast<int>(layout.fields.size())) {
      fail("no field number " + std::to_string(pos));
    }
    return pos - 1;
  }

  void setLayout(Layout l) {
    layout = std::move(l);
    byName.clear();
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
      // If two descriptors share a name, emplace keeps the first, so lookup by name finds the
      // earlier field.
      byName.emplace(layout.fields[i].name, static_cast<int>(i));
    }
  }

  // Reads the count from the disk header: another opener of a shared table may have appended.
  void refreshCount() {
    // An exclusive lock shuts out other openers, so the in-memory count stays correct.
    if (mode == OpenMode::Exclusive) return;
    char b[4];
    // The count sits at header bytes 4 to 7. A short read changes nothing, and only growth is
    // taken; a smaller disk count is ignored.
    if (readAt(fd, b, 4, 4, path) == 4) {
      const long disk = static_cast<long>(getLe32(b));
      if (disk > count) {
        const long old = count;
        count = disk;
        if (index) {
          const Field& f = layout.fields[index->field];
          const std::size_t off = layout.offsets[index->field];
          // New records get index keys so that index navigation and seek reach them.
          forEachRecord(old + 1, count, [&](long r, const char* p) { index->add(r, index->keyFor(f, p + off)); });
        }
      }
    }
  }

  void load(long r) {
    // Read into a spare buffer so that a failed read leaves the current record as it was.
    spare.resize(recordLength());
    if (readAt(fd, spare.data(), spare.size(), recordOffset(r), path) != spare.size()) {
      fail("record " + std::to_string(r) + " is truncated");
    }
    // The flag byte must be ' ' or '*'; any other byte is treated as damage.
    if (spare[0] != ' ' && spare[0] != '*') fail("record " + std::to_string(r) + " is damaged");
    // Swapping keeps both buffers allocated for the next load.
    rec.swap(spare);
    recno = r;
    dirty = false;
    eofFlag = false;
    bofFlag = false;
  }

  void toEof() {
    // The EOF buffer is all spaces, so getters at EOF read blank values.
    rec = blankRecord(recordLength());
    dirty = false;
    recno = count + 1;
    eofFlag = true;
    // BOF also holds when the table has no records.
    bofFlag = count == 0;
  }

  // Header bytes 1 to 7 are the three date bytes then the 4-byte count; they go out in one pwrite
  // at offset 1 and are mirrored into the cached header so that rewrite copies current values.
  void writeCountAndDate() {
    char b[7];
    stampDate(b);
    putLe32(b + 3, static_cast<std::uint32_t>(count));
    writeAt(fd, b, sizeof b, 1, path);
    std::memcpy(&header[1], b, sizeof b);
    modified = false;
  }

  void flush() {
    // Only a dirty buffer is written. The index key changes after the write succeeds, so a failed
    // write leaves both dirty and the index as they were.
    if (!dirty) return;
    writeAt(fd, rec.data(), rec.size(), recordOffset(recno), path);
    dirty = false;
    modified = true;
    if (index) {
      index->change(recno, index->keyFor(layout.fields[index->field], &rec[layout.offsets[index->field]]));
    }
  }

  void commit() {
    // Read-only tables have nothing to write. The count and date are restamped and synced once per
    // batch of changes, not on every flush.
    if (mode == OpenMode::ReadOnly) return;
    flush();
    if (modified) {
      writeCountAndDate();
      syncFile(fd, path);
    }
  }

  // Walks records first..last in chunks; fn(recno, recordBytes).
  template <typename Fn>
  void forEachRecord(long first, long last, Fn&& fn) const {
    const std::size_t len = recordLength();
    // Records per read are 1 MiB divided by the record length, at least one: 16-byte records give
    // 65536 per pread. With first > last nothing is read.
    const long perChunk = std::max<long>(1, static_cast<long>(kChunkBytes / len));
    std::string buf;
    for (long r = first; r <= last; r += perChunk) {
      const long n = std::min(perChunk, last - r + 1);
      buf.resize(static_cast<std::size_t>(n) * len);
      if (readAt(fd, buf.data(), buf.size(), recordOffset(r), path) != buf.size()) {
        fail("records from " + std::to_string(r) + " on are truncated");
      }
      for (long i = 0; i < n; ++i) {
        const char* p = buf.data() + static_cast<std::size_t>(i) * len;
        if (p[0] != ' ' && p[0] != '*') fail("record " + std::to_string(r + i) + " is damaged");
        fn(r + i, p);
      }
    }
  }

  void buildIndex() {
    Index& ix = *index;
    // keyOf gets one slot per record up front.
    ix.keyOf.assign(static_cast<std::size_t>(count), std::string());
    ix.all.clear();
    ix.all.reserve(static_cast<std::size_t>(count));
    const Field& f = layout.fields[ix.field];
    const std::size_t off = layout.offsets[ix.field];
    forEachRecord(1, count, [&](long r, const char* p) {
      std::string key = ix.keyFor(f, p + off);
      ix.all.emplace_back(key, r);
      ix.keyOf[static_cast<std::size_t>(r - 1)] = std::move(key);
    });
    // Keys are gathered in record order and sorted once, instead of being inserted one by one as
    // add does.
    std::sort(ix.all.begin(), ix.all.end());
    ix.firstsStale = true;
  }

  // Navigation over the index order or the physical order.
  long orderSize() { return index ? static_cast<long>(index->order().size()) : count; }
  // Maps a position in the current order to a record number; in physical order position p is
  // record p + 1.
  long recAt(long pos) { return index ? index->order()[static_cast<std::size_t>(pos)].second : pos + 1; }
  // Position of the current record in the order, and whether it is there itself (a record
  // left out of a unique index sits just after the record that carries its key).
  std::pair<long, bool> currentPos() {
    // With an index, lower_bound looks for this record's own (key, record) pair in the current
    // order.
    if (!index) return {recno - 1, true};
    const auto& o = index->order();
    const auto e = std::make_pair(index->keyOf[static_cast<std::size_t>(recno - 1)], recno);
    const auto it = std::lower_bound(o.begin(), o.end(), e);
    return {static_cast<long>(it - o.begin()), it != o.end() && *it == e};
  }

  // Writes the pending record and gives the number of records in the order; with none the
  // table stands at BOF and EOF at once.
  long beginMove() {
    flush();
    const long n = orderSize();
    if (n == 0) {
      toEof();
      bofFlag = true;
    }
    return n;
  }

  void goEdge(bool top) {
    const long n = beginMove();
    // top takes position 0, otherwise the last position of the current order.
    if (n > 0) load(recAt(top ? 0 : n - 1));
  }

  void skip(long by) {
    const long n = beginMove();
    if (n == 0) return;
    if (by == 0) {
      // skip(0) rereads the current record from disk; the buffer was flushed by beginMove, so
      // nothing is lost.
      if (!eofFlag) load(recno);
      return;
    }
    long target;
    if (eofFlag) {
      // At EOF the position counts as n, so skip(-1) gives target n - 1, the last entry.
      target = n + by;
    } else {
      const auto [pos, exact] = currentPos();
      // A record missing from a unique order lies just before pos, so a forward move counts one
      // less: pos 4 and by 1 give target 4.
      target = (!exact && by > 0) ? pos + by - 1 : pos + by;
    }
    // Moving past the end goes to EOF; moving before the start stops on the first entry with BOF
    // set.
    if (target >= n) {
      toEof();
    } else if (target < 0) {
      load(recAt(0));
      bofFlag = true;
    } else {
      load(recAt(target));
    }
  }

  void putValue(int i, std::string_view text) {
    requireWritable();
    requireRecord();
    const Field& f = layout.fields[static_cast<std::size_t>(i)];
    // Encodes into scratch bytes so a rejected value leaves the record untouched; the disk write
    // waits for flush.
    std::string bytes(static_cast<std::size_t>(f.width), ' ');
    if (auto why = encodeValue(f, text, bytes.data())) fail(*why);
    std::memcpy(&rec[layout.offsets[static_cast<std::size_t>(i)]], bytes.data(), bytes.size());
    dirty = true;
  }

  // `records` holds n whole records; the end-of-file mark is added behind them.
  void appendRecords(std::string records, long n) {
    // Records first, then the count in the header, so that a failure never leaves the header
    // counting a record that is not wholly on disk.
    records.push_back(kEndOfFile);
    // Writing at the offset of record count + 1 overwrites the old end-of-file mark and puts a new
    // one after the last new record.
    writeAt(fd, records.data(), records.size(), recordOffset(count + 1), path);
    const long first = count + 1;
    count += n;
    try {
      writeCountAndDate();
    } catch (...) {
      // Restores the count so it matches the header again; the record bytes already written lie
      // past the counted end.
      count -= n;
      throw;
    }
    if (index) {
      const Field& f = layout.fields[index->field];
      const std::size_t off = layout.offsets[index->field];
      for (long i = 0; i < n; ++i) {
        // Each new record's key is read from its own place in records.
        index->add(first + i, index->keyFor(f, records.data() + static_cast<std::size_t>(i) * recordLength() + off));
      }
    }
  }

  // Writes header plus the chosen records to a new file and moves it over the table.
  void rewrite(bool keepRecords) {
    requireWritable();
    requireExclusive(keepRecords ? "pack" : "zap");
    flush();
    struct stat st {};
    // The old file's permission bits are copied onto the new one.
    if (::fstat(fd, &st) != 0) fail("cannot read the file status: " + systemText(errno));
    TempFile tmp(path);
    ::fchmod(tmp.fd(), st.st_mode & 07777);
    // The new file is locked exclusively before it replaces the table, so after the rename this
    // opener still holds the table exclusively.
    if (::flock(tmp.fd(), LOCK_EX | LOCK_NB) != 0) fail("cannot lock the new file: " + systemText(errno));
    // The cached header supplies the field descriptors; only the count and date are patched later.
    std::string newHeader = header;
    tmp.write(newHeader);
    long kept = 0;
    if (keepRecords) {
      std::string out;
      forEachRecord(1, count, [&](long, const char* p) {
        // Deleted records are dropped; live ones are written out each time 1 MiB has gathered.
        if (p[0] == '*') return;
        out.append(p, recordLength());
        ++kept;
        if (out.size() >= kChunkBytes) {
          tmp.write(out);
          out.clear();
        }
      });
      out.push_back(kEndOfFile);
      tmp.write(out);
    } else {
      tmp.write(std::string(1, kEndOfFile));
    }
    // Patched after the records because kept is only known then; only the 32-byte prolog is
    // rewritten.
    stampDate(&newHeader[1]);
    putLe32(&newHeader[4], static_cast<std::uint32_t>(kept));
    writeAt(tmp.fd(), newHeader.data(), kPrologSize, 0, path);
    const int newFd = tmp.replaceTarget();
    ::close(fd);
    fd = newFd;
    header = std::move(newHeader);
    count = kept;
    modified = false;
    // Record numbers shift after pack, so all keys are built again.
    if (index) buildIndex();
    goEdge(true);
  }
};

// Defined here, where Impl is a complete type, as std::unique_ptr needs for move and destruction.
Table::Table(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

void Table::create(const fs::path& file, const std::vector<Field>& fields) {
  // A table needs at least one field; parseHeader refuses a file without one.
  if (fields.empty()) throw DbfError(file, "a table needs at least one field");
  std::vector<Field> stored;
  std::unordered_map<std::string, int> seen;
  for (const Field& f : fields) {
    if (auto why = checkField(f)) throw DbfError(file, *why);
    Field s = f;
    s.name = upperName(f.name);
    // Names are compared after upper-casing, so "Name" and "NAME" collide.
    if (!seen.emplace(s.name, 0).second) throw DbfError(file, "field " + s.name + " is named twice");
    stored.push_back(std::move(s));
  }
  Layout l = makeLayout(std::move(stored));
  if (l.recordLength > kMaxRecordLength) throw DbfError(file, "the record is longer than 65535 bytes");
  if (kPrologSize + kDescriptorSize * l.fields.size() + 1 > kMaxHeaderLength) {
    throw DbfError(file, "too many fields");
  }
  // A table that someone has open is not replaced under them.
  const int existing = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (existing >= 0) {
    // A non-blocking exclusive flock fails while any opener holds a shared or exclusive lock; a
    // missing file skips the check.
    const bool busy = ::flock(existing, LOCK_EX | LOCK_NB) != 0;
    ::close(existing);
    if (busy) throw DbfError(file, "the table is open elsewhere and cannot be replaced");
  }
  // The table comes into place by rename, so it appears either whole or not at all.
  TempFile tmp(file);
  std::string bytes = buildHeader(l, 0);
  // An empty table is just the header plus the end-of-file mark.
  bytes.push_back(kEndOfFile);
  tmp.write(bytes);
  ::close(tmp.replaceTarget());
}

Table Table::open(const fs::path& file, OpenMode mode) {
  auto impl = std::make_unique<Impl>();
  impl->path = file;
  impl->mode = mode;
  // Only read-only mode opens without write access; shared and exclusive both open read-write.
  const int flags = (mode == OpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  const int fd = ::open(file.c_str(), flags);
  if (fd < 0) {
    const int err = errno;
    throw DbfError(file, err == ENOENT ? std::string("file not found") : "cannot open: " + systemText(err));
  }
  // Owned by impl from here on; its destructor has nothing to commit yet.
  impl->fd = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw DbfError(file, "cannot read the file status: " + systemText(errno));
  if (!S_ISREG(st.st_mode)) throw DbfError(file, "not a file");
  // Shared openers can coexist with each other but not with an exclusive one; LOCK_NB makes a
  // conflict fail at once with EWOULDBLOCK instead of waiting.
  if (::flock(fd, (mode == OpenMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) {
      throw DbfError(file, mode == OpenMode::Exclusive ? "the table is already open elsewhere"
                                                       : "the table is open exclusively elsewhere");
    }
    throw DbfError(file, "cannot lock: " + systemText(err));
  }
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  char prolog[kPrologSize];
  // Needs the whole prolog and at least one more byte.
  if (readAt(fd, prolog, kPrologSize, 0, file) != kPrologSize || fileSize < kPrologSize + 1) {
    throw DbfError(file, "the file is too short for a dBASE table");
  }
  if (!knownVersion(static_cast<unsigned char>(prolog[0]))) {
    throw DbfError(file, "not a dBASE table (unknown version byte)");
  }
  // Only upper bounds are checked on the stored date, so zero months and days pass.
  const int month = static_cast<unsigned char>(prolog[2]);
  const int day = static_cast<unsigned char>(prolog[3]);
  if (month > 12 || day > 31) throw DbfError(file, "not a valid dBASE table (date of last update)");
  const std::uint32_t count = getLe32(prolog + 4);
  const std::size_t headerLength = getLe16(prolog + 8);
  const std::size_t recordLength = getLe16(prolog + 10);
  // The smallest header is the prolog, one descriptor and the terminator: 65 bytes.
  if (headerLength < kPrologSize + kDescriptorSize + 1 || headerLength > fileSize) {
    throw DbfError(file, "not a valid dBASE table (header length " + std::to_string(headerLength) +
                             " for a file of " + std::to_string(fileSize) + " bytes)");
  }
  // A record needs its flag byte and at least one field byte.
  if (recordLength < 2) throw DbfError(file, "not a valid dBASE table (record length)");
  std::string header(headerLength, '\0');
  if (readAt(fd, header.data(), headerLength, 0, file) != headerLength) {
    throw DbfError(file, "the header is truncated");
  }
  // parseHeader throws on any mismatch, so the layout is set only from a header that passed every
  // check.
  impl->setLayout(parseHeader(file, header, fileSize, count, headerLength, recordLength));
  impl->header = std::move(header);
  impl->headerLength = headerLength;
  impl->count = static_cast<long>(count);
  Table t(std::move(impl));
  t.impl_->goEdge(true);
  return t;
}

const fs::path& Table::path() const { return impl_->path; }
const std::vector<Field>& Table::fields() const { return impl_->layout.fields; }
int Table::fieldCount() const { return static_cast<int>(impl_->layout.fields.size()); }
// An unknown name gives 0, since fieldIndex returns -1.
int Table::fieldPos(std::string_view name) const { return impl_->fieldIndex(name) + 1; }

long Table::recCount() const { return impl_->count; }
long Table::recNo() const { return impl_->recno; }
bool Table::bof() const { return impl_->bofFlag; }
bool Table::eof() const { return impl_->eofFlag; }

bool Table::goTo(long recno) {
  Impl& m = *impl_;
  m.flush();
  // Only a number beyond the known count rereads the disk count, so records appended by another
  // opener can be reached.
  if (recno > m.count) m.refreshCount();
  // Zero, negative and too-large numbers go to EOF and return false.
  if (recno < 1 || recno > m.count) {
    m.toEof();
    return false;
  }
  m.load(recno);
  return true;
}
void Table::goTop() { impl_->goEdge(true); }
void Table::goBottom() { impl_->goEdge(false); }
void Table::skip(long n) { impl_->skip(n); }

std::string Table::getString(std::string_view field) const {
  const int i = impl_->resolve(field);
  // At EOF this reads the all-space buffer, so the value is blank.
  return decodeValue(impl_->layout.fields[i], &impl_->rec[impl_->layout.offsets[i]]);
}
std::string Table::getString(int pos) const {
  const int i = impl_->resolve(pos);
  return decodeValue(impl_->layout.fields[i], &impl_->rec[impl_->layout.offsets[i]]);
}
double Table::getNumber(std::string_view field) const {
  const int i = impl_->resolve(field);
  const Field& f = impl_->layout.fields[i];
  // Parses leniently on any field type: trailing text after a number is ignored, and blank or
  // unreadable text gives 0.
  return parseNumber(std::string_view(&impl_->rec[impl_->layout.offsets[i]], static_cast<std::size_t>(f.width)), false)
      .value_or(0.0);
}
// True only when the stored byte is T, t, Y or y.
bool Table::getLogical(std::string_view field) const { return getString(field) == "T"; }

void Table::put(std::string_view field, std::string_view text) { impl_->putValue(impl_->resolve(field), text); }
void Table::put(int pos, std::string_view text) { impl_->putValue(impl_->resolve(pos), text); }

void Table::putNumber(std::string_view field, double value) {
  Impl& m = *impl_;
  const int i = m.resolve(field);
  const Field& f = m.layout.fields[i];
  if (f.type != FieldType::Numeric) m.fail("field " + f.name + " is not numeric");
  if (!std::isfinite(value)) m.fail("field " + f.name + " cannot hold a value that is not a finite number");
  // The formatted text goes through putValue, which parses it again and checks that it fits the
  // width.
  m.putValue(i, formatNumber(value, f.decimals));
}

void Table::putLogical(std::string_view field, bool value) {
  Impl& m = *impl_;
  const int i = m.resolve(field);
  if (m.layout.fields[i].type != FieldType::Logical) m.fail("field " + m.layout.fields[i].name + " is not logical");
  m.putValue(i, value ? "T" : "F");
}

void Table::appendBlank() {
  Impl& m = *impl_;
  m.requireWritable();
  m.flush();
  // Picks up records appended by other openers first, so the new record goes after them and the
  // cursor moves onto it.
  m.refreshCount();
  m.appendRecords(blankRecord(m.recordLength()), 1);
  m.load(m.count);
}

void Table::deleteRecord() {
  Impl& m = *impl_;
  m.requireWritable();
  m.requireRecord();
  // Only the buffer is marked; the next flush or commit writes the flag.
  m.rec[0] = '*';
  m.dirty = true;
}

void Table::recall() {
  Impl& m = *impl_;
  m.requireWritable();
  m.requireRecord();
  m.rec[0] = ' ';
  m.dirty = true;
}

// At EOF no record counts as deleted.
bool Table::deleted() const { return !impl_->eofFlag && impl_->rec[0] == '*'; }

void Table::pack() { impl_->rewrite(true); }
void Table::zap() { impl_->rewrite(false); }
void Table::commit() { impl_->commit(); }

void Table::setIndex(IndexSpec spec) {
  Impl& m = *impl_;
  // Flushes first so keys are built from current disk data.
  m.flush();
  const int i = m.resolve(spec.field);
  Index ix;
  ix.spec = std::move(spec);
  ix.field = i;
  m.index = std::move(ix);
  try {
    m.buildIndex();
  } catch (...) {
    // The previous index was already replaced, so a failed build leaves the table in physical
    // order without any index.
    m.index.reset();
    throw;
  }
  m.goEdge(true);
}

void Table::clearIndex() {
  impl_->flush();
  // The current record stays; later moves follow physical order.
  impl_->index.reset();
}

bool Table::seek(std::string_view key) {
  Impl& m = *impl_;
  if (!m.index) m.fail("seek needs an index");
  m.flush();
  // The key goes through the same transform as the stored keys so that the comparison matches.
  const std::string k = m.index->spec.transform ? m.index->spec.transform(std::string(key)) : std::string(key);
  const auto& o = m.index->order();
  // lower_bound on the key alone finds the first entry not below k; a match only needs that entry
  // to start with k, so "AB" finds "ABC" when no key between them exists.
  const auto it = std::lower_bound(o.begin(), o.end(), k,
                                   [](const std::pair<std::string, long>& e, const std::string& v) { return e.first < v; });
  if (it == o.end() || it->first.compare(0, k.size(), k) != 0) {
    // A miss leaves the table at EOF.
    m.toEof();
    return false;
  }
  m.load(it->second);
  return true;
}

void Table::appendFrom(const fs::path& other) {
  Impl& m = *impl_;
  m.requireWritable();
  m.flush();
  // The source is opened read-only with its own shared lock and closes when src leaves scope.
  Table src = open(other, OpenMode::ReadOnly);
  Impl& s = *src.impl_;
  // For each of our fields, the source field of the same name (or -1).
  std::vector<int> from(m.layout.fields.size(), -1);
  // Fields are matched by name only; our fields absent from the source stay blank.
  for (std::size_t i = 0; i < m.layout.fields.size(); ++i) from[i] = s.fieldIndex(m.layout.fields[i].name);

  const std::size_t len = m.recordLength();
  std::string records;
  // All source records are built in memory before anything is written.
  records.reserve(static_cast<std::size_t>(s.count) * len);
  s.forEachRecord(1, s.count, [&](long r, const char* p) {
    const std::size_t at = records.size();
    records.append(len, ' ');
    char* out = records.data() + at;
    out[0] = p[0];  // the deletion mark travels with the record
    for (std::size_t i = 0; i < from.size(); ++i) {
      if (from[i] < 0) continue;
      const Field& df = m.layout.fields[i];
      const Field& sf = s.layout.fields[static_cast<std::size_t>(from[i])];
      const char* sp = p + s.layout.offsets[static_cast<std::size_t>(from[i])];
      char* dp = out + m.layout.offsets[i];
      // Identical definitions copy the raw bytes unchanged.
      if (df.type == sf.type && df.width == sf.width && df.decimals == sf.decimals) {
        std::memcpy(dp, sp, static_cast<std::size_t>(df.width));
        continue;
      }
      const std::string value = decodeValue(sf, sp);
      // Character values keep leading spaces; other types are trimmed on both sides, so a numeric
      // "  12" fills a character field as "12".
      const std::string_view text = sf.type == FieldType::Character ? trimRightView(value) : trimView(value);
      if (auto why = encodeValue(df, text, dp)) {
        // A value that does not fit aborts the whole append before any byte reaches this table.
        m.fail("cannot append record " + std::to_string(r) + " of " + other.string() + ": " + *why);
      }
    }
  });
  // An empty source writes nothing and leaves the cursor where it was.
  if (s.count == 0) return;
  // Picks up records appended by other openers so the new ones go after them.
  m.refreshCount();
  m.appendRecords(std::move(records), s.count);
  m.load(m.count);
}

}  // namespace vexa::dbf
