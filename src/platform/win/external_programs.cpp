#include "platform/win/external_programs.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/win/process.h"

namespace vexa::win {

namespace {

// A command held in an environment variable ("code --wait"), when its program exists.
std::vector<std::string> commandFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::vector<std::string> argv = splitCommandLine(value);
  if (argv.empty() || !findOnPath(argv.front())) return {};
  return argv;
}

ExternalCommand firstOnPath(const std::vector<std::string>& names, std::string missingText) {
  for (const auto& name : names) {
    if (findOnPath(name)) return {{name}, {}};
  }
  return {{}, std::move(missingText)};
}

// An xdg-open started on a written file, watched until it ends or its time is up.
struct WatchedOpener {
  Process process;
  Clock::TimePoint until;
  std::string failureText;  // told when the opener gives up
};

std::vector<WatchedOpener>& watchedOpeners() {
  static std::vector<WatchedOpener> openers;
  return openers;
}

std::function<void()>& openerWake() {
  static std::function<void()> wake;
  return wake;
}

}  // namespace

ExternalCommand findExternal(ExternalProgram which) {
  switch (which) {
    case ExternalProgram::TextEditor:
      for (const char* var : {"VISUAL", "EDITOR"}) {
        if (auto argv = commandFromEnv(var); !argv.empty()) return {std::move(argv), {}};
      }
      return firstOnPath({"xdg-open"},
                         "No text editor was found. Set VISUAL or EDITOR to your editor, or "
                         "install the package xdg-utils.");
    case ExternalProgram::WordProcessor:
      for (const char* name : {"lowriter", "abiword"}) {
        if (findOnPath(name)) return {{name}, {}};
      }
      if (findOnPath("libreoffice")) return {{"libreoffice", "--writer"}, {}};
      return findExternal(ExternalProgram::TextEditor);
    case ExternalProgram::Calculator:
      return firstOnPath({"gnome-calculator", "kcalc", "galculator", "xcalc"},
                         "No calculator was found. Install one of gnome-calculator, kcalc, "
                         "galculator or xcalc.");
    case ExternalProgram::Browser:
      return firstOnPath({"chromium"},
                         "The browser chromium was not found. Install the package chromium.");
    case ExternalProgram::ShellOpen:
      return firstOnPath({"xdg-open"},
                         "xdg-open was not found, so the file cannot be opened. Install the "
                         "package xdg-utils.");
  }
  return {};
}

std::optional<Process> startExternalProcess(ExternalProgram which,
                                            const std::vector<std::string>& args) {
  ExternalCommand cmd = findExternal(which);
  if (!cmd.found()) {
    errorBox(cmd.missingText);
    return std::nullopt;
  }
  cmd.argv.insert(cmd.argv.end(), args.begin(), args.end());
  Process process;
  if (!process.start(cmd.argv)) {
    errorBox("The program could not be started:\n" + process.error());
    return std::nullopt;
  }
  return process;
}

bool startExternal(ExternalProgram which, const std::vector<std::string>& args) {
  // The Process lets the running program go when it is dropped.
  return startExternalProcess(which, args).has_value();
}

std::string notOpenedText(const std::filesystem::path& file) {
  return file.filename().string() + " was written, but no program opened it: the desktop has no "
         "program for files of its type.\n\nIt is in the folder " + file.parent_path().string();
}

bool openWatched(ExternalProgram which, const std::string& target, std::string failureText) {
  const ExternalCommand cmd = findExternal(which);
  std::optional<Process> process = startExternalProcess(which, {target});
  if (!process) return false;
  // Only the desktop's opener answers "no program for this type" by its exit status; a
  // program named by the user or found on PATH shows the target itself.
  if (cmd.found() && cmd.argv.front() == "xdg-open") {
    const auto until = appClock().now() + std::chrono::seconds(kOpenerWatchSeconds);
    watchedOpeners().push_back({std::move(*process), until, std::move(failureText)});
    if (openerWake()) openerWake()();
  }
  return true;
}

bool openWrittenFile(ExternalProgram which, const std::filesystem::path& file) {
  return openWatched(which, file.string(), notOpenedText(file));
}

bool checkFileOpeners() {
  auto& openers = watchedOpeners();
  // Taken out of the list before anything is told: a box lets events run, and with them the
  // next check.
  std::vector<std::string> notOpened;
  for (auto it = openers.begin(); it != openers.end();) {
    if (const std::optional<int> code = it->process.exitCode()) {
      if (*code != 0) notOpened.push_back(it->failureText);
      it = openers.erase(it);
    } else if (appClock().now() >= it->until) {
      it = openers.erase(it);  // still running: the program it started shows the file
    } else {
      ++it;
    }
  }
  for (const std::string& text : notOpened) warningBox(text);
  return !openers.empty();
}

void waitForFileOpeners() {
  for (WatchedOpener& opener : watchedOpeners()) opener.process.wait();
  checkFileOpeners();
}

void setFileOpenerWake(std::function<void()> wake) { openerWake() = std::move(wake); }

}  // namespace vexa::win
