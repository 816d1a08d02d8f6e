#pragma once
// The desktop programs that stand in for the Windows tools the program started: Notepad and
// WordPad become the text editor ($VISUAL, then $EDITOR, else xdg-open), the calculator is the
// first of gnome-calculator, kcalc, galculator and xcalc found on PATH, the browser (HTML help,
// PDF printing) is Debian's chromium. "Shell open" of a file or address goes to xdg-open.
#include <optional>
#include <string>
#include <vector>

#include "platform/win/process.h"

namespace vexa::win {

enum class ExternalProgram { TextEditor, Calculator, Browser, ShellOpen };

struct ExternalCommand {
  // The program and its fixed leading arguments; empty when none was found.
  std::vector<std::string> argv;
  // When nothing was found: a message for the user that says what to install or set.
  std::string missingText;
  bool found() const { return !argv.empty(); }
};

// Looks the program up; never starts anything.
ExternalCommand findExternal(ExternalProgram which);

// Starts the program with extra arguments (e.g. the report file) and lets it run on its own.
// When it is missing or fails to start the user is told in an error box (through the
// prompter) and the result is false.
bool startExternal(ExternalProgram which, const std::vector<std::string>& args = {});
// The same start, handing back the running program so that the caller can learn how it ended;
// nothing (after the error box) when it could not be started.
std::optional<Process> startExternalProcess(ExternalProgram which,
                                            const std::vector<std::string>& args = {});

}  // namespace vexa::win
