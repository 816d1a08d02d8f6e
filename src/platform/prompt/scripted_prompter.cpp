/*
 * Implements the test prompter. Each dialog call appends a Shown record to shown_, then takes the
 * front of the matching queue that the builder methods filled, so scripted choices are used
 * strictly in call order. When a queue is empty, the call counts as unanswered and returns the
 * dialog's cancel outcome. Progress and wait windows are local Progress objects that write into
 * the prompter's counters by reference, so they must not outlive it. Construction installs the
 * prompter and destruction puts back the one it replaced, so nested instances must be destroyed in
 * reverse order of creation.
 */
#include "platform/prompt/scripted_prompter.h"

#include <optional>
#include <utility>

namespace vexa {

namespace {

// Stores each reported count in the prompter's progressSteps_ and asks to stop once stepped
// stopAfter_ times: with 2, the second step makes stopRequested true, 0 stops before any step, and
// -1 never stops.
class ScriptedProgress final : public Progress {
 public:
  ScriptedProgress(long stopAfter, long& counter) : stopAfter_(stopAfter), counter_(counter) {}
  void step(long count) override {
    // Keeps the last count, not a sum: step(10) then step(25) leaves progressSteps() at 25.
    counter_ = count;
    ++steps_;
  }
  bool stopRequested() const override { return stopAfter_ >= 0 && steps_ >= stopAfter_; }
  void close() override {}

 private:
  long stopAfter_;
  long steps_ = 0;
  long& counter_;
};

// A wait window: open until closed or dropped; Cancel pressed at `cancelAt` when set.
class ScriptedWait final : public Progress {
 public:
  // Counts itself open at once in the prompter's waitsOpen_.
  explicit ScriptedWait(int& open,
                        std::optional<std::chrono::steady_clock::time_point> cancelAt = std::nullopt)
      : open_(&open), cancelAt_(cancelAt) {
    ++*open_;
  }
  ~ScriptedWait() override { close(); }
  void step(long) override {}
  bool stopRequested() const override {
    // With no cancelAt_, it never asks to stop; otherwise it asks once real time reaches the
    // instant fixed when the window opened.
    return cancelAt_ && std::chrono::steady_clock::now() >= *cancelAt_;
  }
  void close() override {
    // Clearing open_ makes a second close, and the destructor after an explicit close, do nothing,
    // so a window is never taken off twice.
    if (open_) --*open_;
    open_ = nullptr;
  }

 private:
  int* open_;
  std::optional<std::chrono::steady_clock::time_point> cancelAt_;
};

}  // namespace

ScriptedPrompter::ScriptedPrompter() { previous_ = setPrompter(this); }

ScriptedPrompter::~ScriptedPrompter() { setPrompter(previous_); }

// Each scripting method appends to its queue and returns the prompter so calls chain:
// answer(Answer::Yes).answer(Answer::No) answers the next two questions Yes, then No.
ScriptedPrompter& ScriptedPrompter::answer(Answer a) {
  answers_.push_back(a);
  return *this;
}

ScriptedPrompter& ScriptedPrompter::modal(ModalAction action) {
  modals_.push_back(std::move(action));
  return *this;
}

ScriptedPrompter& ScriptedPrompter::path(std::optional<std::string> p) {
  // A path without a filter records filter 0, keeping pathFilters_ as long as paths_.
  return path(std::move(p), 0);
}

ScriptedPrompter& ScriptedPrompter::path(std::optional<std::string> p, int filter) {
  paths_.push_back(std::move(p));
  pathFilters_.push_back(filter);
  return *this;
}

std::optional<std::string> ScriptedPrompter::nextPath(const char* kind, const std::string& caption,
                                                      int* chosenFilter) {
  // A filter is popped even when the caller passes no chosenFilter (folder dialogs), so the filter
  // queue stays in step with the path queue.
  if (!pathFilters_.empty()) {
    if (chosenFilter) *chosenFilter = pathFilters_.front();
    pathFilters_.pop_front();
  }
  return next(paths_, kind, caption);
}

ScriptedPrompter& ScriptedPrompter::font(std::optional<FontChoice> f) {
  fonts_.push_back(std::move(f));
  return *this;
}

ScriptedPrompter& ScriptedPrompter::printer(std::optional<PrintSetup> p) {
  printers_.push_back(std::move(p));
  return *this;
}

ScriptedPrompter& ScriptedPrompter::stopProgressAfter(long steps) {
  progressStops_.push_back(steps);
  return *this;
}

std::vector<std::string> ScriptedPrompter::messages() const {
  std::vector<std::string> out;
  for (const auto& s : shown_) {
    // OK-only boxes are included because every message is recorded before it is answered.
    if (s.kind == "message") out.push_back(s.text);
  }
  return out;
}

bool ScriptedPrompter::exhausted() const {
  // Progress stops and wait cancels are not checked, so entries left from stopProgressAfter or
  // cancelWaitAfter do not stop this returning true.
  return answers_.empty() && modals_.empty() && paths_.empty() && fonts_.empty() &&
         printers_.empty();
}

ScriptedPrompter& ScriptedPrompter::onMessage(std::function<void(const Shown&)> watch) {
  messageWatch_ = std::move(watch);
  return *this;
}

Answer ScriptedPrompter::message(const std::string& caption, const std::string& text,
                                 MsgButtons buttons, MsgIcon icon) {
  shown_.push_back({"message", caption, text, buttons, icon});
  // The watch sees the box after it is recorded and before any answer is taken.
  if (messageWatch_) messageWatch_(shown_.back());
  // A box with only OK never takes a queued answer and never counts as unanswered.
  if (buttons == MsgButtons::Ok) return Answer::Ok;
  if (answers_.empty()) {
    ++unanswered_;
    // With nothing scripted, a Yes/No box gets No and any other box gets Cancel; askSaveChanges
    // therefore yields Discard for YesNo and Keep for WithCancel.
    return buttons == MsgButtons::YesNo ? Answer::No : Answer::Cancel;
  }
  const Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

ScriptedPrompter& ScriptedPrompter::watchModals(std::function<void(ModalDialog&)> watcher) {
  modalWatcher_ = std::move(watcher);
  return *this;
}

int ScriptedPrompter::runModal(ModalDialog& dialog) {
  shown_.push_back({"modal", dialog.dialogName(), "", MsgButtons::Ok, MsgIcon::None});
  // The watcher runs before the scripted action, and also when there is none.
  if (modalWatcher_) modalWatcher_(dialog);
  if (modals_.empty()) {
    ++unanswered_;
    // With no action queued, the dialog is left untouched and 0 is returned; otherwise the
    // action's return value becomes the dialog's result.
    return 0;
  }
  ModalAction action = std::move(modals_.front());
  modals_.pop_front();
  return action(dialog);
}

std::optional<std::string> ScriptedPrompter::openFile(const FileRequest& request) {
  return nextPath("open", request.caption, request.chosenFilter);
}

std::optional<std::string> ScriptedPrompter::saveFile(const FileRequest& request) {
  // Each request is stored before it is answered, so saveRequests() shows, for example, whether
  // confirmOverwrite was cleared.
  saveRequests_.push_back(request);
  return nextPath("save", request.caption, request.chosenFilter);
}

std::optional<std::string> ScriptedPrompter::chooseFolder(const std::string& caption,
                                                          const std::string&) {
  return nextPath("folder", caption, nullptr);
}

std::optional<FontChoice> ScriptedPrompter::chooseFont(const FontChoice&) {
  return next(fonts_, "font", "");
}

std::unique_ptr<Progress> ScriptedPrompter::startProgress(const std::string& caption,
                                                          const std::string& text) {
  shown_.push_back({"progress", caption, text, MsgButtons::Ok, MsgIcon::None});
  // The default -1 makes the window never ask to stop.
  long stopAfter = -1;
  if (!progressStops_.empty()) {
    stopAfter = progressStops_.front();
    progressStops_.pop_front();
  }
  return std::make_unique<ScriptedProgress>(stopAfter, progressSteps_);
}

std::unique_ptr<Progress> ScriptedPrompter::startWait(const std::string& caption,
                                                      const std::string& text) {
  shown_.push_back({"wait", caption, text, MsgButtons::Ok, MsgIcon::None});
  // A plain wait gets no cancel instant and ignores any cancelWaitAfter entry.
  return std::make_unique<ScriptedWait>(waitsOpen_);
}

ScriptedPrompter& ScriptedPrompter::cancelWaitAfter(std::chrono::milliseconds after) {
  waitCancels_.push_back(after);
  return *this;
}

std::unique_ptr<Progress> ScriptedPrompter::startCancellableWait(const std::string& caption,
                                                                 const std::string& text) {
  shown_.push_back({"wait", caption, text, MsgButtons::Ok, MsgIcon::None});
  std::optional<std::chrono::steady_clock::time_point> cancelAt;
  if (!waitCancels_.empty()) {
    // The cancel instant is fixed here: cancelWaitAfter(50ms) makes stopRequested true from 50 ms
    // after this call.
    cancelAt = std::chrono::steady_clock::now() + waitCancels_.front();
    waitCancels_.pop_front();
  }
  return std::make_unique<ScriptedWait>(waitsOpen_, cancelAt);
}

// The display time is ignored; the notice is only recorded.
void ScriptedPrompter::notice(const std::string& text, int) {
  shown_.push_back({"notice", "", text, MsgButtons::Ok, MsgIcon::None});
}

void ScriptedPrompter::status(const std::string& text) {
  shown_.push_back({"status", "", text, MsgButtons::Ok, MsgIcon::None});
}

std::optional<PrintSetup> ScriptedPrompter::choosePrinter(const std::string& caption,
                                                          const PrintSetup&) {
  return next(printers_, "printer", caption);
}

void ScriptedPrompter::beep() {
  shown_.push_back({"beep", "", "", MsgButtons::Ok, MsgIcon::None});
  // Beeps are both recorded in shown_ and counted for beeps().
  ++beeps_;
}

}  // namespace vexa
