#pragma once
// The desktop programs that stand in for the Windows tools the program started: Notepad
// becomes the text editor ($VISUAL, then $EDITOR, else xdg-open), WordPad the word processor
// (LibreOffice Writer or AbiWord, else the text editor), the calculator is the first of
// gnome-calculator, kcalc, galculator and xcalc found on PATH, the browser (HTML help, PDF
// printing) is Debian's chromium. "Shell open" of a file or address goes to xdg-open.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/process.h"

namespace vexa::win {

enum class ExternalProgram { TextEditor, WordProcessor, Calculator, Browser, ShellOpen };

// The report viewers' captions, as what they open on this desktop (the settings keep the
// Notepad and WordPad choices under their stored values).
inline constexpr const char* kTextEditorViewerCaption = "Text Editor";
inline constexpr const char* kWordProcessorViewerCaption = "Word Processor";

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

// Opens a file the program has written with a desktop program (ShellOpen, the text editor,
// the word processor). xdg-open tells only by its exit status, a moment later, that no program
// took the file's type; such an opener is watched (checkFileOpeners) for a while, and when it
// gives up the user is told which file was written, that no program opened it, and its folder.
// False when the program could not be started (the user was told).
bool openWrittenFile(ExternalProgram which, const std::filesystem::path& file);
// The same for any target (a file or an address): `failureText` is told when the desktop's
// opener gives up on it.
bool openWatched(ExternalProgram which, const std::string& target, std::string failureText);
// Looks at the watched openers: tells about each that ended without opening its file, lets go
// of those that ran past the watch. True while some are still watched.
bool checkFileOpeners();
// Waits for every watched opener to end, then checks them (tests: no time passes unseen).
void waitForFileOpeners();
// Called (by the windows) when an opener starts being watched, so that checkFileOpeners runs
// until it returns false.
void setFileOpenerWake(std::function<void()> wake);
// How long an opener is watched, and the text told when it gave up.
inline constexpr int kOpenerWatchSeconds = 10;
std::string notOpenedText(const std::filesystem::path& file);

}  // namespace vexa::win
