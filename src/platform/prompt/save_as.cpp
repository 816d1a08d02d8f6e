/*
 * Splits a Save As into two steps: the prompter's save dialog picks a name without asking
 * anything, and a Yes/No warning about replacing is asked only when the file exists.
 */
#include "platform/prompt/save_as.h"

#include <system_error>

namespace vexa {

std::optional<std::string> chooseSaveAsName(FileRequest request) {
  request.confirmOverwrite = false;
  return prompter().saveFile(request);
}

bool mayReplace(const std::filesystem::path& file, const std::string& question, MsgIcon icon) {
  std::error_code ec;
  // When the existence check fails, it sets ec instead of throwing and counts as no file, so no
  // question is asked.
  if (!std::filesystem::exists(file, ec)) return true;
  return prompter().message("Warning...", question, MsgButtons::YesNo, icon) == Answer::Yes;
}

}  // namespace vexa
