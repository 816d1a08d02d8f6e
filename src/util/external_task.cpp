#include "util/external_task.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vexa {

namespace {

// One word of a command line, with what followed it.
struct Word {
  std::string text;
  bool plain = true;  // neither quoted nor escaped: it may be part of a path with blanks
  std::string gap;    // the blanks after it
};

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Words as a shell cuts them: blanks separate, '...' keeps everything, "..." keeps blanks (a
// backslash escapes " \ $ and ` inside). Outside quotes a backslash escapes only a blank, a
// quote or another backslash; any other backslash stays, so "C:\Data\r1.txt" keeps its own.
std::vector<Word> words(std::string_view s) {
  std::vector<Word> out;
  Word w;
  bool inWord = false;
  std::size_t i = 0;
  auto finish = [&] {
    if (inWord) out.push_back(std::move(w));
    w = Word{};
    inWord = false;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (isBlankChar(c)) {
      if (inWord) {
        std::string gap;
        while (i < s.size() && isBlankChar(s[i])) gap.push_back(s[i++]);
        w.gap = gap;
        finish();
      } else {
        ++i;
      }
      continue;
    }
    inWord = true;
    if (c == '\'') {
      w.plain = false;
      const std::size_t end = s.find('\'', i + 1);
      const std::size_t stop = end == std::string_view::npos ? s.size() : end;
      w.text.append(s.substr(i + 1, stop - i - 1));
      i = stop + 1;
    } else if (c == '"') {
      w.plain = false;
      ++i;
      while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size() && std::strchr("\"\\$`", s[i + 1])) ++i;
        w.text.push_back(s[i++]);
      }
      ++i;
    } else if (c == '\\' && i + 1 < s.size() && std::strchr(" \t'\"\\", s[i + 1])) {
      w.plain = false;
      w.text.push_back(s[i + 1]);
      i += 2;
    } else {
      w.text.push_back(c);
      ++i;
    }
  }
  finish();
  return out;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

}  // namespace

std::vector<std::string> splitTaskLine(std::string_view commandLine) {
  // A program or file whose path holds blanks, written without quotes (a file under
  // "Vexa_Qlv27E SysData"), stays one argument: unquoted words that together name an
  // existing file or folder, and do not alone, are joined again with the blanks between them.
  const std::vector<Word> ws = words(commandLine);
  std::vector<std::string> argv;
  for (std::size_t i = 0; i < ws.size();) {
    std::size_t last = i;
    if (ws[i].plain && !exists(ws[i].text)) {
      std::string joined = ws[i].text;
      for (std::size_t j = i + 1; j < ws.size() && ws[j].plain; ++j) {
        joined += ws[j - 1].gap + ws[j].text;
        if (exists(joined)) last = j;
      }
    }
    std::string arg = ws[i].text;
    for (std::size_t j = i + 1; j <= last; ++j) arg += ws[j - 1].gap + ws[j].text;
    argv.push_back(std::move(arg));
    i = last + 1;
  }
  return argv;
}

void ExternalTask::commandLine(std::string_view commandLine) {
  if (commandLine.empty()) return;
  commandLine_ = commandLine;
  argv_ = splitTaskLine(commandLine);
  taskName_ = commandLine;
}

void ExternalTask::setArguments(const std::vector<std::string>& argv) {
  if (argv.empty()) return;
  argv_ = argv;
  commandLine_ = win::joinCommandLine(argv);
  taskName_ = commandLine_;
}

void ExternalTask::taskName(std::string_view taskName) {
  if (!taskName.empty()) taskName_ = taskName;
}

bool ExternalTask::start(const std::vector<std::string>& argv) {
  // A failed start leaves the record of the previous one as it was.
  win::Process next;
  if (!next.start(argv)) {
    errorText_ = next.error();
    return false;
  }
  process_ = std::move(next);
  exitCode_ = 0;
  return true;
}

bool ExternalTask::launch() {
  if (argv_.empty()) return false;
  return start(argv_);
}

ExternalTask& ExternalTask::launchTaskName() {
  if (!taskName_.empty()) start({taskName_});
  return *this;
}

bool ExternalTask::isRunningOrFailed() {
  if (!process_.started()) {
    exitCode_ = 0;
  } else if (const auto code = process_.exitCode()) {
    exitCode_ = static_cast<std::uint32_t>(*code);
  } else {
    exitCode_ = kStillActive;
  }
  return exitCode_ != 0;
}

std::uint32_t ExternalTask::returnCode() {
  isRunningOrFailed();
  return exitCode_;
}

std::uint32_t ExternalTask::taskId() const {
  return process_.started() ? static_cast<std::uint32_t>(process_.pid()) : 0;
}

std::uint32_t ExternalTask::waitForExit() {
  process_.wait();
  return returnCode();
}

std::string lastSystemErrorText() { return std::strerror(errno); }

}  // namespace vexa
