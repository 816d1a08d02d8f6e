#pragma once
// Every question, message box, modal dialog, file/folder/font dialog and progress window goes
// through one Prompter. Core code (optimizer, table openers) asks through it without knowing
// Qt; the program installs the Qt prompter, a test installs a ScriptedPrompter that answers
// from a queue and records everything it was shown. No test ever blocks on a modal loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexa {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Warning, Error, Question, Stop };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One file dialog. Filters are (label, patterns) pairs, e.g. {"Problem files", "*.RVD *.rvd"}.
struct FileRequest {
  std::string caption;
  std::string folder;
  std::string fileName;
  std::vector<std::pair<std::string, std::string>> filters;
  // When set, a file dialog stores here the position (from 0) of the filter the user left
  // selected, so a caller can choose the file type by it as well as by a typed extension.
  int* chosenFilter = nullptr;
  // A save dialog asks itself before an existing file is chosen; false when the caller asks its
  // own question (with the name it will really write), so that the user is asked once.
  bool confirmOverwrite = true;
};

struct FontChoice {
  std::string family;
  double pointSize = 10.0;
  bool bold = false;
  bool italic = false;
};

// The outcome of a printer dialog: which printer (or PDF file) and how. Pages count from 1;
// 0 and 0 mean every page.
struct PrintSetup {
  std::string printerName;
  std::string outputFile;  // not empty: print into this PDF file instead of a printer
  int copies = 1;
  int fromPage = 0;
  int toPage = 0;
  bool landscape = false;
};

// A modeless progress window: counts steps and offers Stop while the work goes on.
class Progress {
 public:
  virtual ~Progress() = default;
  // Shows the step counter and lets the event loop run once.
  virtual void step(long count) = 0;
  // True once the user pressed Stop.
  virtual bool stopRequested() const = 0;
  virtual void close() = 0;
};

// A dialog that can be run modally. Qt dialogs implement it; a scripted answer receives it and
// fills it in the way a user would, then returns the dialog's result.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  virtual std::string dialogName() const = 0;
  // Runs the dialog's own modal loop and returns its result (the Qt prompter calls this).
  virtual int execModal() = 0;
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual Answer message(const std::string& caption, const std::string& text, MsgButtons buttons,
                         MsgIcon icon) = 0;
  virtual int runModal(ModalDialog& dialog) = 0;
  virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> chooseFolder(const std::string& caption,
                                                  const std::string& startFolder) = 0;
  virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
  virtual std::unique_ptr<Progress> startProgress(const std::string& caption,
                                                  const std::string& text) = 0;
  // The wait window of a step that cannot be stopped: a caption and one line of text, no
  // button; it stands, drawn, until the caller closes the returned object (or drops it).
  virtual std::unique_ptr<Progress> startWait(const std::string& caption, const std::string& text) {
    return startProgress(caption, text);
  }
  // The wait window of a step the user may end: a caption, one line of text and a Cancel
  // button; stopRequested() turns true once Cancel was pressed (or the window was closed by
  // Escape, its close box or the window manager: these press Cancel).
  virtual std::unique_ptr<Progress> startCancellableWait(const std::string& caption,
                                                         const std::string& text) {
    return startProgress(caption, text);
  }
  // A short notice that closes itself after the given time ("Allready open!").
  virtual void notice(const std::string& text, int milliseconds) = 0;
  // A text for the main window's status bar.
  virtual void status(const std::string& text) = 0;
  // The printer dialog; nullopt when the user cancelled.
  virtual std::optional<PrintSetup> choosePrinter(const std::string& caption,
                                                  const PrintSetup& current) {
    (void)caption;
    (void)current;
    return std::nullopt;
  }
  // A short tone that tells the user a typed value or a check was refused.
  virtual void beep() {}
};

// The prompter in use. Until one is installed, a prompter that answers Cancel/No to every
// question and shows nothing is in place, so core code never dereferences null.
Prompter& prompter();
// Installs a prompter (not owned) and returns the previous one; nullptr restores the silent one.
Prompter* setPrompter(Prompter* p);

// Shorthands for the usual boxes with the program's captions.
void errorBox(const std::string& text, const std::string& caption = "Error...");
void warningBox(const std::string& text, const std::string& caption = "Warning...");
void infoBox(const std::string& text, const std::string& caption = "Info...");
bool askYesNo(const std::string& text, const std::string& caption = "Warning...");

}  // namespace vexa
