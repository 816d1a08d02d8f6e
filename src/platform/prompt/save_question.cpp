/*
 * Turns a question box's answer into save, discard or keep, and runs the caller's save on Yes to
 * decide whether leaving may go on.
 */
#include "platform/prompt/save_question.h"

#include "platform/prompt/prompter.h"

namespace vexa {

SaveAnswer askSaveChanges(const std::string& text, const std::string& caption,
                          SaveButtons buttons) {
  const MsgButtons shown =
      buttons == SaveButtons::WithCancel ? MsgButtons::YesNoCancel : MsgButtons::YesNo;
  switch (prompter().message(caption, text, shown, MsgIcon::Question)) {
    case Answer::Yes: return SaveAnswer::Save;
    case Answer::No: return SaveAnswer::Discard;
    // Cancel, or any other answer the box returns, keeps the work.
    default: return SaveAnswer::Keep;
  }
}

bool askToSaveBeforeLeaving(const std::string& text, const std::function<bool()>& save,
                            SaveButtons buttons) {
  switch (askSaveChanges(text, "Warning...", buttons)) {
    // The save's own result decides, so a failed save keeps the work.
    case SaveAnswer::Save: return save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Keep: break;
  }
  return false;
}

}  // namespace vexa
