#pragma once
// DiagnosticLog writes diagnostic text to a log file: single messages (writeMessage) and the members of
// an error record as a fixed block of lines (writeErrorRecord). At creation it decides the file's name
// and folder (beside the program, a given place, or the server log folder), keeps the previous
// log as a backup when it starts a new one, and checks that the file can be written; when it
// cannot, messages go to the debug output (standard error) instead. Every write opens the
// file, appends and closes it again, so no file stays open between calls.
//
// Paths use "/". The log's name is the base path with its extension replaced by "log" (an
// extension is a "." in the last part of the path only, so a dot in a folder name is no
// extension); lines end in CR LF.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vexa {

// A member of an error record: none, text, a whole number, a number or a logical value.
using ErrorValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

// Type numbers of the values an error names (argumentType, requiredArgumentType, substituteType).
enum class ErrorValueType : std::int64_t {
  Nil = 0, String, Numeric, Logic, Date, Array, Object, CodeBlock, Symbol, Pointer,
};

// The members writeErrorRecord writes, as the run time's error object holds them.
struct ErrorRecord {
  std::string subsystem;
  std::int64_t subCode = 0;
  std::int64_t genericCode = 0;  // the generic error code, written as its message
  std::optional<std::string> callStack;  // lines separated by CR LF (or LF)
  ErrorValue osCode;
  ErrorValue argumentType;  // a type number
  ErrorValue functionPointer;
  ErrorValue argumentNumber;
  ErrorValue functionSymbol;
  ErrorValue severity;
  ErrorValue canDefault;
  ErrorValue canRetry;
  ErrorValue canSubstitute;
  ErrorValue operation;
  ErrorValue description;
  ErrorValue fileName;
  ErrorValue tries;
  ErrorValue fileHandle;
  ErrorValue subCodeText;
  ErrorValue arguments;
  ErrorValue requiredArgumentType;  // a type number
  ErrorValue maxSize;
  ErrorValue substituteType;  // a type number
  ErrorValue callFunctionSymbol;

  // A record that holds what a C++ exception tells: its text as the description.
  static ErrorRecord fromException(const std::exception& e);
};

// The sub-code of a system exception, whose lines name the exception's code, flags, address,
// parameter count and information (in hexadecimal).
inline constexpr std::int64_t kExceptionSubCode = 5333;

class DiagnosticLog {
 public:
  // `logName`: a path, or a file name beside the program; none or empty: the program's own
  // name. `serverFolder`: the log goes to serverLogFolder(). `append`: an existing log is
  // continued, otherwise it is copied to backupFileName and started empty. `programFile`: the
  // running program's file (programFileName(true) when not given).
  explicit DiagnosticLog(std::optional<std::string> logName = std::nullopt, bool serverFolder = false,
                   bool append = true, std::optional<std::string> programFile = std::nullopt);

  const std::string& logFileName() const { return fname_; }
  const std::string& logFileName(std::string name) { return fname_ = std::move(name); }
  const std::string& backupFileName() const { return backupName_; }
  const std::string& backupFileName(std::string name) { return backupName_ = std::move(name); }
  // The program's folder, ending in "/".
  const std::string& programFolder() const { return serverPath_; }
  // logFileName up to its last "/" (the whole of it when it has none).
  std::string logFolder() const;
  bool logToFile() const { return log2File_; }
  bool logToFile(bool on) { return log2File_ = on; }
  bool appendToExistingFile() const { return append_; }
  bool appendToExistingFile(bool on) { return append_ = on; }

  // One message and a line end; true when it was written (to the debug output: when the text
  // is not empty).
  bool writeMessage(std::string_view text);
  // Appends the record's block of lines to the file (whatever logToFile says); writes nothing
  // when the file cannot be opened.
  DiagnosticLog& writeErrorRecord(const ErrorRecord& error);
  DiagnosticLog& writeErrorRecord(const std::exception& e) { return writeErrorRecord(ErrorRecord::fromException(e)); }

 private:
  std::string fname_;
  std::string backupName_;
  std::string serverPath_;
  bool log2File_ = false;
  bool append_ = true;
};

// The running program's file: its full path, or only its name.
std::string programFileName(bool full);
// The path up to and including its last "/"; the path unchanged when it has none.
std::string folderOfPath(std::string_view path);
// The server's log folder: the value "LogFileDirectory" of the key
// "SYSTEM\CurrentControlSet\Services\W3SVC\Parameters" in the kLocalMachineKey store
// (util/registry.h), "%SystemRoot%" in it (case ignored) standing for $SystemRoot or else the
// Windows folder; without a value, the folder "LogFiles" in the program folder. "\" becomes "/".
std::string serverLogFolder();
// Opens a file (mode 0 read, 1 write, 2 both) and returns its descriptor, or -1. An open
// interrupted by a signal or refused for the moment (EINTR, EAGAIN) is tried again, at most
// 10 times, 1 ms apart by the program clock.
int openFileRetrying(const std::string& fileName, int mode);

// The text of each kind of member as the record shows it.
std::string errorValueText(const ErrorValue& value);
std::string errorValueHex(const ErrorValue& value);
std::string errorTypeName(const ErrorValue& value);
// The message of a generic error code.
std::string genericErrorText(std::int64_t code);

}  // namespace vexa
