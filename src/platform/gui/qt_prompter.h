#pragma once
// The Prompter of the running program: message boxes, modal dialogs, file, folder, font and
// printer dialogs, the progress window, self-closing notices and status texts, shown with Qt.
// The program installs one at start-up; tests use a ScriptedPrompter instead.
#include <QString>
#include <functional>
#include <memory>

#include "platform/prompt/prompter.h"

class QPrinter;
class QTimer;
class QWidget;

namespace vexa::gui {

class QtPrompter final : public vexa::Prompter {
 public:
  using StatusSink = std::function<void(const std::string&)>;
  // Makes the window of a short notice (owner, text); the prompter shows it, lets it stand for
  // the notice's time and deletes it.
  using NoticeWindow = std::function<QWidget*(QWidget* owner, const std::string& text)>;

  // Installs itself as the prompter; the destructor puts the previous one back.
  QtPrompter();
  ~QtPrompter() override;
  QtPrompter(const QtPrompter&) = delete;
  QtPrompter& operator=(const QtPrompter&) = delete;

  // Where status texts go (the main window sets it); without one they are dropped.
  void setStatusSink(StatusSink sink) { statusSink_ = std::move(sink); }
  // The window of the notices; without one a plain framed text is shown.
  void setNoticeWindow(NoticeWindow make) { noticeWindow_ = std::move(make); }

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
  std::unique_ptr<Progress> startWait(const std::string& caption, const std::string& text) override;
  std::unique_ptr<Progress> startCancellableWait(const std::string& caption,
                                                 const std::string& text) override;
  void notice(const std::string& text, int milliseconds) override;
  void status(const std::string& text) override;
  std::optional<PrintSetup> choosePrinter(const std::string& caption,
                                          const PrintSetup& current) override;
  void beep() override;

 private:
  Prompter* previous_ = nullptr;
  std::unique_ptr<QTimer> openerWatch_;
  StatusSink statusSink_;
  NoticeWindow noticeWindow_;
};

// Lets a shown window stand for a while: the events keep running (painting, timers) while the
// program clock measures the time, so a test's clock ends the wait at once.
void standFor(int milliseconds);

// The window that owns a box or dialog shown now: the active modal dialog, else the active
// window (nullptr when there is none).
QWidget* ownerWindow();

// The Qt file-dialog filter of a request: "label (patterns)" entries joined by ";;". Patterns
// are matched without regard to case, as the Windows dialogs did: "*.DBF" also finds "x.dbf";
// "*.*" is every file.
QString fileDialogFilter(const FileRequest& request);
QString caseInsensitivePatterns(const QString& patterns);

// Applies a print setup to a printer.
void applyPrintSetup(const PrintSetup& setup, QPrinter& printer);

}  // namespace vexa::gui
