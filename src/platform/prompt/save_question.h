#pragma once
// The question whether to save changes before they are left (a window closes, a file closes,
// the program ends): Yes saves, No leaves them unsaved, and a Yes/No box closed without either
// (Escape, its close box: Cancel) keeps the work and whatever was about to close.
#include <functional>
#include <string>

namespace vexa {

enum class SaveAnswer { Save, Discard, Keep };
SaveAnswer askSaveChanges(const std::string& text, const std::string& caption = "Warning...");

// The question before changed work is left: true when the caller may go on (Yes and `save`
// went through, or No), false when the work stays (Escape, or a save that failed and has said
// why).
bool askToSaveBeforeLeaving(const std::string& text, const std::function<bool()>& save);

}  // namespace vexa
