/*
 * Core code always reaches a Prompter through prompter(), which falls back to a function-local
 * SilentPrompter until setPrompter() installs another one. The silent one shows nothing. Its
 * dialogs return nullopt, runModal returns 0, and its progress windows never report Stop. The box
 * helpers take (text, caption) but pass them to message() as caption first, then text.
 */
#include "platform/prompt/prompter.h"

namespace vexa {

namespace {

class NullProgress final : public Progress {
 public:
  void step(long) override {}
  bool stopRequested() const override { return false; }
  void close() override {}
};

class SilentPrompter final : public Prompter {
 public:
  Answer message(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
    // Ok boxes answer Ok and YesNo boxes answer No. OkCancel, YesNoCancel and RetryCancel all fall
    // to Cancel.
    switch (buttons) {
      case MsgButtons::Ok: return Answer::Ok;
      case MsgButtons::YesNo: return Answer::No;
      default: return Answer::Cancel;
    }
  }
  int runModal(ModalDialog&) override { return 0; }
  std::optional<std::string> openFile(const FileRequest&) override { return std::nullopt; }
  std::optional<std::string> saveFile(const FileRequest&) override { return std::nullopt; }
  std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
  std::unique_ptr<Progress> startProgress(const std::string&, const std::string&) override {
    return std::make_unique<NullProgress>();
  }
  void notice(const std::string&, int) override {}
  void status(const std::string&) override {}
};

SilentPrompter& silent() {
  static SilentPrompter s;
  return s;
}

// This pointer is not owned by this file; nullptr means the silent prompter is in use.
Prompter* g_current = nullptr;

}  // namespace

Prompter& prompter() { return g_current ? *g_current : silent(); }

Prompter* setPrompter(Prompter* p) {
  Prompter* old = g_current;
  g_current = p;
  return old;
}

void errorBox(const std::string& text, const std::string& caption) {
  prompter().message(caption, text, MsgButtons::Ok, MsgIcon::Error);
}

void warningBox(const std::string& text, const std::string& caption) {
  prompter().message(caption, text, MsgButtons::Ok, MsgIcon::Warning);
}

void infoBox(const std::string& text, const std::string& caption) {
  prompter().message(caption, text, MsgButtons::Ok, MsgIcon::Information);
}

// Only Yes counts as true, so under the silent prompter this is always false.
bool askYesNo(const std::string& text, const std::string& caption) {
  return prompter().message(caption, text, MsgButtons::YesNo, MsgIcon::Question) == Answer::Yes;
}

}  // namespace vexa
