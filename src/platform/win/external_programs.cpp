#include "platform/win/external_programs.h"

#include <cstdlib>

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

}  // namespace vexa::win
