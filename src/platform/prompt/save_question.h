#pragma once
// The question whether to save changes before they are left (a window closes, a file closes,
// the program ends): Yes saves, No leaves them unsaved, and a Yes/No box closed without either
// (Escape, its close box: Cancel) keeps the work and whatever was about to close. The question
// about the open problem also offers Cancel as a button (WithCancel), so that a mouse user can
// step back from closing the problem or ending the program.
#include <functional>
#include <string>

namespace vexa {

enum class SaveAnswer { Save, Discard, Keep };
// The buttons of a save question: Yes and No, or Yes, No and Cancel.
enum class SaveButtons { YesNo, WithCancel };
SaveAnswer askSaveChanges(const std::string& text, const std::string& caption = "Warning...",
                          SaveButtons buttons = SaveButtons::YesNo);

// The question before changed work is left: true when the caller may go on (Yes and `save`
// went through, or No), false when the work stays (Cancel, Escape, or a save that failed and has
// said why).
bool askToSaveBeforeLeaving(const std::string& text, const std::function<bool()>& save,
                            SaveButtons buttons = SaveButtons::YesNo);

}  // namespace vexa
