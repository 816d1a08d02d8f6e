/*
 * Writes a diagnostic log. The constructor works out the log's path from the program path, an
 * optional log name and, if asked, a folder read from the registry. It then prepares that file by
 * continuing it, by backing it up and emptying it, or by creating it. Whether that worked sets
 * log2File_, which makes writeMessage either append to the file or write to stderr.
 * writeErrorRecord formats the fields of an ErrorRecord into a labelled block and appends it to
 * the same file. The helpers turn the variant error values into text, hex or type names, and map
 * generic codes to their descriptions.
 */
#include "util/diagnostic_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>
#include <vector>

#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "util/registry.h"
#include "version.h"

namespace fs = std::filesystem;

namespace vexa {

namespace {

constexpr const char* kLogKey = "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters";
constexpr const char* kLogValue = "LogFileDirectory";
constexpr std::string_view kPlaceholder = "%SYSTEMROOT%";

// Position of the extension's "." in a path: in its last part only; npos when there is none.
std::size_t extensionDot(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return dot;
  // A dot before the last slash belongs to a folder name: in "a.b/c" the dot at 1 lies before the
  // slash at 3, so there is no extension.
  if (slash != std::string_view::npos && dot < slash) return std::string_view::npos;
  return dot;
}

// The path with its extension replaced by `ext` (or `ext` added).
std::string withExtension(std::string_view path, std::string_view ext) {
  // For "dir/app.exe" and "log", the dot at 7 gives "dir/app.log", and "dir/app" has no dot and
  // becomes "dir/app.log" as well.
  const std::size_t dot = extensionDot(path);
  return std::string(dot == std::string_view::npos ? path : path.substr(0, dot)) + "." +
         std::string(ext);
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  // With the error_code form, a missing or unreadable path gives false instead of throwing.
  return fs::is_regular_file(path, ec);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A write cut off by a signal is tried again. A zero-byte or failed write ends the loop with
    // false, so the loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // After a partial write the view moves past the bytes written, and the loop goes on with the
    // rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Appends bytes to the file; false when it cannot be opened or written.
bool appendToFile(const std::string& file, std::string_view bytes) {
  // Mode 2 opens the file read-write without O_CREAT, so the file must already exist. The
  // constructor creates it when it is missing.
  const int fd = openFileRetrying(file, 2);
  if (fd < 0) return false;
  // Seeking to the end makes each call add its bytes after the current contents. The descriptor is
  // closed whether or not the write succeeded.
  const bool ok = ::lseek(fd, 0, SEEK_END) >= 0 && writeAll(fd, bytes);
  ::close(fd);
  return ok;
}

// The name is padded to 16 characters, so the colons line up with the stack continuation lines,
// which are 16 spaces followed by ":".
std::string label(const char* name) { return rt::PadR(name, 16) + ":"; }

}  // namespace

// An empty value gives NIL and a boolean gives .T. or .F.; a double uses the shortest round-trip
// form from to_chars, so 0.5 prints as "0.5".
std::string errorValueText(const ErrorValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "NIL"; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int64_t n) const { return std::to_string(n); }
    std::string operator()(double d) const {
      char digits[32];
      const auto r = std::to_chars(digits, digits + sizeof digits, d);
      return std::string(digits, r.ptr);
    }
    std::string operator()(bool b) const { return b ? ".T." : ".F."; }
  };
  return std::visit(Visitor{}, value);
}

std::string errorValueHex(const ErrorValue& value) {
  if (const auto* n = std::get_if<std::int64_t>(&value)) {
    char hex[24];
    // At least eight upper-case hex digits, so 255 prints as 0x000000FF. Through the unsigned
    // cast, -1 prints as 0xFFFFFFFFFFFFFFFF.
    std::snprintf(hex, sizeof hex, "0x%08llX", static_cast<unsigned long long>(*n));
    return hex;
  }
  return errorValueText(value);
}

std::string errorTypeName(const ErrorValue& value) {
  static constexpr const char* kNames[] = {"NIL",    "STRING",    "NUMERIC", "LOGIC",  "DATE",
                                           "ARRAY",  "OBJECT",    "CODEBLOCK", "SYMBOL", "PTR"};
  // Only an integer from 0 to 9 indexes the ten names, so 2 gives NUMERIC. Any other value, an
  // out-of-range number included, falls back to its plain text.
  if (const auto* n = std::get_if<std::int64_t>(&value)) {
    if (*n >= 0 && *n < static_cast<std::int64_t>(std::size(kNames))) return kNames[*n];
  }
  return errorValueText(value);
}

std::string genericErrorText(std::int64_t code) {
  struct Entry {
    std::int64_t code;
    const char* text;
  };
  static constexpr Entry kTexts[] = {
      {0, "No error"},           {1, "Argument error"},        {2, "Bound error"},
      {3, "String overflow"},    {4, "Numeric overflow"},      {5, "Zero divisor"},
      {6, "Numeric error"},      {7, "Syntax error"},          {8, "Operation too complex"},
      {11, "Memory low"},        {12, "Undefined function"},   {13, "No exported method"},
      {14, "Variable does not exist"}, {20, "Create error"},   {21, "Open error"},
      {22, "Close error"},       {23, "Read error"},           {24, "Write error"},
      {25, "Print error"},       {30, "Operation not supported"}, {31, "Limit exceeded"},
      {32, "Corruption detected"}, {33, "Data type error"},    {34, "Data width error"},
      {39, "Write not allowed"}, {41, "Lock failure"},
  };
  // A linear search over the sparse table. A code that is not in it, such as 9, gives "Unknown
  // error 9".
  for (const auto& e : kTexts) {
    if (e.code == code) return e.text;
  }
  return "Unknown error " + std::to_string(code);
}

ErrorRecord ErrorRecord::fromException(const std::exception& e) {
  ErrorRecord r;
  r.subsystem = "C++";
  r.description = std::string(e.what());
  // typeid names the exception's dynamic type, in the implementation's own form, which may be
  // mangled.
  r.operation = std::string(typeid(e).name());
  r.severity = std::int64_t{2};
  return r;
}

std::string programFileName(bool full) {
  std::error_code ec;
  // When the link cannot be read, the error_code overload returns an empty path, and the result is
  // empty.
  const std::string path = fs::read_symlink("/proc/self/exe", ec).string();
  if (full) return path;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOfPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // The trailing slash is kept so a file name can be added directly: "/opt/app/run" gives
  // "/opt/app/". A path with no slash is returned whole.
  return std::string(slash == std::string_view::npos ? path : path.substr(0, slash + 1));
}

std::string serverLogFolder() {
  const auto value = readRegistryText(kLocalMachineKey, kLogKey, kLogValue);
  std::string text = value ? rt::AllTrim(value->text) : std::string();
  // A missing or blank registry value falls back to a LogFiles folder under the program folder.
  if (text.empty()) return (win::programFolder() / "LogFiles").string();
  const std::string upper = rt::Upper(text);
  // The placeholder is found regardless of case through the upper-cased copy. It and everything
  // before it are replaced by SystemRoot, or by the Windows folder when SystemRoot is unset or
  // empty. With SystemRoot set to R, "%SystemRoot%\Logs" becomes "R\Logs".
  if (const std::size_t at = upper.find(kPlaceholder); at != std::string::npos) {
    const char* root = std::getenv("SystemRoot");
    const std::string rootText = root && *root ? root : win::windowsFolder().string();
    text = rootText + text.substr(at + kPlaceholder.size());
  }
  // Backslashes become '/', the separator that the rest of this file splits paths on.
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return text;
}

int openFileRetrying(const std::string& fileName, int mode) {
  // Mode 1 opens write-only, mode 2 read-write and any other mode read-only. None of them creates
  // the file.
  const int flags = (mode == 1 ? O_WRONLY : mode == 2 ? O_RDWR : O_RDONLY) | O_CLOEXEC;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = ::open(fileName.c_str(), flags);
    if (fd >= 0) return fd;
    // Only EINTR and EAGAIN are retried, with up to 10 attempts 1 ms apart. Any other error, such
    // as a missing file, returns -1 at once.
    if (errno != EINTR && errno != EAGAIN) break;
    appClock().sleepFor(std::chrono::milliseconds(1));
  }
  return -1;
}

DiagnosticLog::DiagnosticLog(std::optional<std::string> logName, bool serverFolder, bool append,
                 std::optional<std::string> programFile) {
  const std::string program = programFile ? *programFile : programFileName(true);
  serverPath_ = folderOfPath(program);

  std::string base;
  if (logName && !logName->empty()) {
    // A log name without a slash is placed in the program's folder; a name with a slash is used as
    // it is given.
    base = logName->find('/') != std::string::npos ? *logName : serverPath_ + *logName;
  } else {
    // Without a name, the log is named after the program, so /opt/app/run leads to
    // /opt/app/run.log.
    base = program;
  }

  // In the server folder, only the file name part of base is kept, with its extension set to log.
  // The folder tree is created before any file is opened.
  if (serverFolder) {
    const std::size_t slash = base.rfind('/');
    const std::string name = withExtension(slash == std::string::npos ? base : base.substr(slash + 1), "log");
    std::string folder = serverLogFolder();
    if (folder.empty() || folder.back() != '/') folder += '/';
    fname_ = folder + name;
    win::createFolderTree(fs::path(fname_).parent_path());
  } else {
    fname_ = withExtension(base, "log");
  }
  append_ = append;

  bool ready = false;
  // An existing log with append set is only opened read-write as a check, and its contents are
  // kept.
  if (fileExists(fname_) && append_) {
    const int fd = openFileRetrying(fname_, 2);
    ready = fd >= 0;
    if (ready) ::close(fd);
  } else if (fileExists(fname_)) {
    // The backup sits beside the log with the extension bak. The log is truncated only after the
    // copy succeeded.
    if (backupName_.empty()) backupName_ = withExtension(fname_, "bak");
    if (win::copyFileAtomic(fname_, backupName_)) {
      const int fd = ::open(fname_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      ready = fd >= 0;
      if (ready) ::close(fd);
    } else {
      // Without its backup the old log is not emptied: it is continued.
      const int fd = openFileRetrying(fname_, 2);
      ready = fd >= 0;
      if (ready) ::close(fd);
    }
  } else {
    // With O_EXCL, creation fails if the file appeared after the existence check, which leaves
    // log2File_ false.
    const int fd = ::open(fname_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ready = fd >= 0;
    if (ready) ::close(fd);
  }
  // The result decides whether writeMessage goes to the file or to stderr.
  log2File_ = ready;
}

std::string DiagnosticLog::logFolder() const {
  const std::size_t slash = fname_.rfind('/');
  return slash == std::string::npos ? fname_ : fname_.substr(0, slash);
}

bool DiagnosticLog::writeMessage(std::string_view text) {
  // File lines end in CR LF and stderr lines in LF. An empty text still appends a bare line break
  // to the file, but with no file it writes nothing and returns false.
  if (log2File_) return appendToFile(fname_, std::string(text) + "\r\n");
  if (text.empty()) return false;
  std::string line(text);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  return true;
}

DiagnosticLog& DiagnosticLog::writeErrorRecord(const ErrorRecord& e) {
  // The block opens with a banner, the program title, and today's date and the time of day.
  std::vector<std::string> lines = {
      "***********************ERROR********************************",
      std::string(kProgramTitle),
      rt::DToC(appToday()) + " " + appTimeOfDay(),
      " ",
      "Error Object created:",
      "--------------------",
      label("SubSystem") + e.subsystem,
      label("SubCode") + std::to_string(e.subCode),
      label("GenCode") + genericErrorText(e.genericCode),
  };
  if (e.callStack && !e.callStack->empty()) {
    std::size_t pos = 0;
    bool first = true;
    const std::string& stack = *e.callStack;
    // Each line of the call stack gets its own quoted entry. The first is labelled Stack and the
    // rest are indented to the same column. A CR before each LF is dropped, and the empty piece
    // after a final newline is skipped, so "a\nb\n" gives two entries.
    while (pos <= stack.size()) {
      std::size_t end = stack.find('\n', pos);
      if (end == std::string::npos) end = stack.size();
      std::string line = stack.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!(end == stack.size() && line.empty() && !first)) {
        lines.push_back((first ? label("Stack") : std::string(16, ' ') + ":") + "'" + line + "'");
        first = false;
      }
      pos = end + 1;
    }
  }
  // For the exception sub-code, the same fields are relabelled as exception data and printed in
  // hex, except the parameter number.
  if (e.subCode == kExceptionSubCode) {
    lines.push_back(label("ExceptionCode") + errorValueHex(e.osCode));
    lines.push_back(label("ExceptionFlags") + errorValueHex(e.argumentType));
    lines.push_back(label("ExceptionAddress") + errorValueHex(e.functionPointer));
    lines.push_back(label("ParamNumber") + errorValueText(e.argumentNumber));
    lines.push_back(label("ExceptionInfo") + errorValueHex(e.functionSymbol));
  } else {
    lines.push_back(label("OsCode") + errorValueText(e.osCode));
    // Going through errorTypeName, a numeric type code prints as its name, such as 1 as STRING.
    lines.push_back(label("ArgType") + errorTypeName(e.argumentType));
    lines.push_back(label("FuncPtr") + errorValueText(e.functionPointer));
    lines.push_back(label("ArgNum") + errorValueText(e.argumentNumber));
    lines.push_back(label("FuncSym") + errorValueText(e.functionSymbol));
  }
  lines.push_back(label("Severity") + errorValueText(e.severity));
  lines.push_back(label("CanDefault") + errorValueText(e.canDefault));
  lines.push_back(label("CanRetry") + errorValueText(e.canRetry));
  lines.push_back(label("CanSubstitute") + errorValueText(e.canSubstitute));
  lines.push_back(label("Operation") + errorValueText(e.operation));
  lines.push_back(label("Description") + errorValueText(e.description));
  lines.push_back(label("FileName") + errorValueText(e.fileName));
  lines.push_back(label("Tries") + errorValueText(e.tries));
  lines.push_back(label("FileHandle") + errorValueText(e.fileHandle));
  lines.push_back(label("SubCodeText") + errorValueText(e.subCodeText));
  lines.push_back(label("Arg") + errorValueText(e.arguments));
  lines.push_back(label("ArgTypeReq") + errorTypeName(e.requiredArgumentType));
  lines.push_back(label("MaxSize") + errorValueText(e.maxSize));
  lines.push_back(label("SubstituteType") + errorTypeName(e.substituteType));
  lines.push_back(label("CallFuncSym") + errorValueText(e.callFunctionSymbol));
  lines.push_back("--------------------");
  std::string block;
  // The lines are joined with CR LF and appended with one call, even when log2File_ is false. The
  // result of the append is not checked, and the log is returned so calls can be chained.
  for (const auto& line : lines) block += line + "\r\n";
  appendToFile(fname_, block);
  return *this;
}

}  // namespace vexa
