#pragma once
// A Prompter for tests: answers from queues set up in advance and records everything shown.
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompt/prompter.h"

namespace vexa {

class ScriptedPrompter final : public Prompter {
 public:
  struct Shown {
    // "message", "modal", "open", "save", "folder", "font", "printer", "progress", "wait",
    // "notice", "status", "beep"
    std::string kind;
    std::string caption;
    std::string text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
  };
  using ModalAction = std::function<int(ModalDialog&)>;

  // Installs itself as the prompter; the destructor puts the previous one back.
  ScriptedPrompter();
  ~ScriptedPrompter() override;
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  // Answers to boxes with more than an OK button, in order. A box with only OK is answered
  // OK without using this queue.
  ScriptedPrompter& answer(Answer a);
  // Actions for modal dialogs, in order; each fills the dialog and returns its result.
  ScriptedPrompter& modal(ModalAction action);
  // Sees every modal dialog as it is run, before the dialog's scripted action (or its Cancel).
  ScriptedPrompter& watchModals(std::function<void(ModalDialog&)> watcher);
  // Paths chosen in file-open, file-save and folder dialogs, in order; nullopt = Cancel.
  ScriptedPrompter& path(std::optional<std::string> p);
  // A path chosen in a file dialog with the filter at `filter` (from 0) left selected.
  ScriptedPrompter& path(std::optional<std::string> p, int filter);
  ScriptedPrompter& font(std::optional<FontChoice> f);
  // Choices made in printer dialogs, in order; nullopt = Cancel.
  ScriptedPrompter& printer(std::optional<PrintSetup> p);
  // Called with each message box as it is shown (before it is answered), to see what stands on
  // the screen at that moment.
  ScriptedPrompter& onMessage(std::function<void(const Shown&)> watch);
  // The next progress window reports Stop after this many steps (-1: never).
  ScriptedPrompter& stopProgressAfter(long steps);

  // The next wait window with a Cancel button has Cancel pressed once this much real time has
  // passed since it opened (the user pressing it while the work waits).
  ScriptedPrompter& cancelWaitAfter(std::chrono::milliseconds after);

  const std::vector<Shown>& shown() const { return shown_; }
  // The requests of the save dialogs shown, in order.
  const std::vector<FileRequest>& saveRequests() const { return saveRequests_; }
  // Texts of all message boxes shown, in order.
  std::vector<std::string> messages() const;
  // Number of questions that found no scripted answer (answered Cancel/No).
  int unanswered() const { return unanswered_; }
  // True when every scripted answer has been used.
  bool exhausted() const;
  long progressSteps() const { return progressSteps_; }
  // Number of tones given.
  int beeps() const { return beeps_; }

  Answer message(const std::string& caption, const std::string& text, MsgButtons buttons,
                 MsgIcon icon) override;
  int runModal(ModalDialog& dialog) override;
  std::optional<std::string> openFile(const FileRequest& request) override;
  std::optional<std::string> saveFile(const FileRequest& request) override;
  std::optional<std::string> chooseFolder(const std::string& caption,
                                          const std::string& startFolder) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  std::unique_ptr<Progress> startProgress(const std::string& caption,
                                          const std::string& text) override;
  // Recorded as kind "wait"; it counts as closed once the returned object is closed or dropped
  // (waitsOpen()).
  std::unique_ptr<Progress> startWait(const std::string& caption, const std::string& text) override;
  int waitsOpen() const { return waitsOpen_; }
  // Recorded as kind "wait" too; Cancel as scripted by cancelWaitAfter, else never.
  std::unique_ptr<Progress> startCancellableWait(const std::string& caption,
                                                 const std::string& text) override;
  void notice(const std::string& text, int milliseconds) override;
  void status(const std::string& text) override;
  std::optional<PrintSetup> choosePrinter(const std::string& caption,
                                          const PrintSetup& current) override;
  void beep() override;

 private:
  // Records the dialog and takes the next scripted choice (nullopt when none is left).
  template <class T>
  std::optional<T> next(std::deque<std::optional<T>>& queue, const char* kind,
                        const std::string& caption) {
    shown_.push_back({kind, caption, "", MsgButtons::Ok, MsgIcon::None});
    if (queue.empty()) {
      ++unanswered_;
      return std::nullopt;
    }
    auto choice = std::move(queue.front());
    queue.pop_front();
    return choice;
  }

  Prompter* previous_ = nullptr;
  std::deque<Answer> answers_;
  std::deque<ModalAction> modals_;
  std::function<void(ModalDialog&)> modalWatcher_;
  std::deque<std::optional<std::string>> paths_;
  std::deque<int> pathFilters_;  // beside paths_: the filter left selected with each path
  std::optional<std::string> nextPath(const char* kind, const std::string& caption,
                                      int* chosenFilter);
  std::deque<std::optional<FontChoice>> fonts_;
  std::deque<std::optional<PrintSetup>> printers_;
  std::deque<long> progressStops_;
  std::deque<std::chrono::milliseconds> waitCancels_;
  std::vector<Shown> shown_;
  std::function<void(const Shown&)> messageWatch_;
  std::vector<FileRequest> saveRequests_;
  int unanswered_ = 0;
  long progressSteps_ = 0;
  int beeps_ = 0;
  int waitsOpen_ = 0;
};

}  // namespace vexa
