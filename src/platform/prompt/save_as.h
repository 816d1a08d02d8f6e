#pragma once
// The Save As of every file command (the problem file, the report editor, the evaluation
// windows' sample rations), so that the user is asked once about a file that exists: the file
// dialog only picks a name and asks nothing, since the file written may differ from the one
// chosen (its case, its extension); once the caller knows the file it will write, it asks with
// mayReplace about that one.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/prompt/prompter.h"

namespace vexa {

// The save dialog of `request`, asking nothing about an existing file; nothing after Cancel.
std::optional<std::string> chooseSaveAsName(FileRequest request);

// True when `file` does not exist, or when the user answered Yes to `question` (a Yes/No box
// captioned "Warning..." with `icon`).
bool mayReplace(const std::filesystem::path& file, const std::string& question, MsgIcon icon);

}  // namespace vexa
